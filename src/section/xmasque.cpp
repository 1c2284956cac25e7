// Section objects: creation, insertion with internal numbering, access, group settings and
// destruction.
#include "section/xmasque.h"

#include <cstring>

#include "ui/dbgalloc.h"

const BTN_Typ BTN_Typ_Spannungsdehnungslinie = {"Spannungsdehnungslinie", "M", 0};
const BTN_Typ BTN_Typ_Querschnittsknoten = {"Querschnittsknoten", "N", 1};
const BTN_Typ BTN_Typ_Querschnittskante = {"Querschnittskante", "E", 2};
const BTN_Typ BTN_Typ_Querschnittsgruppe = {"Querschnittsgruppe", "G", 3};
const BTN_Typ BTN_Typ_Querschnitt = {"Querschnitt", "Q", 4};

namespace {

template <typename T>
T* Allocate(const char* function, size_t size = sizeof(T)) {
  void* p = Dbg_Malloc(__FILE__, __LINE__, function, size);
  if (p) std::memset(p, 0, size);
  return static_cast<T*>(p);
}

void Free(const char* function, void* p) { Dbg_Free(__FILE__, __LINE__, function, p); }

// The current section of the check.
struct Aktuell {
  BTN_Querschnitt* q = nullptr;
  int aktiv = 0;
  int im_schwerpunkt = 1;  // loads act at the concrete centroid
};
Aktuell C;

BTN_Header* Header(void* object) { return static_cast<BTN_Header*>(object); }
const BTN_Header* Header(const void* object) { return static_cast<const BTN_Header*>(object); }

// Appends at index count and checks that the slot now holds the item (a failed grow leaves
// the array unchanged).
int Append(PtrArray* liste, void* item) {
  const int32_t index = liste->count;
  SetPtrArrayItem(liste, index, item);
  return GetPtrArrayItem(liste, index) == item ? 1 : 0;
}

BTN_Querschnittsgruppe* Create_Gruppe(int32_t nummer, int32_t art,
                                      BTN_Spannungsdehnungslinie* linie, const char* function) {
  auto* g = Allocate<BTN_Querschnittsgruppe>(function);
  if (!g) return nullptr;
  Init_BTN_Querschnittsgruppe(g, nummer, art, linie);
  return g;
}

}  // namespace

// --- headers ---------------------------------------------------------------------------

void Init_BTN_Header(void* object, const BTN_Typ* typ, int32_t nummer, int32_t referenzen) {
  if (!object) return;
  BTN_Header* h = Header(object);
  h->typ = typ;
  h->nummer = nummer;
  h->interne_nummer = 0;
  h->referenzen = referenzen;
}

int32_t Get_BTN_Nummer(const void* object) { return object ? Header(object)->nummer : 0; }
int32_t Get_BTN_Interne_Nummer(const void* object) {
  return object ? Header(object)->interne_nummer : 0;
}
int Set_BTN_Interne_Nummer(void* object, int32_t nummer) {
  if (!object) return 0;
  Header(object)->interne_nummer = nummer;
  return 1;
}
int32_t Get_BTN_Referenzen(const void* object) { return object ? Header(object)->referenzen : 0; }
void* Reference_BTN_Element(void* object) {
  if (object) ++Header(object)->referenzen;
  return object;
}
void* Release_BTN_Element(void* object) {
  if (object) --Header(object)->referenzen;
  return object;
}

// --- creation --------------------------------------------------------------------------

BTN_Querschnitt* Create_BTN_QuerschnittEx(int32_t nummer, int32_t extra_size) {
  if (extra_size < 0) extra_size = 0;
  auto* q = Allocate<BTN_Querschnitt>("Create_BTN_QuerschnittEx",
                                      sizeof(BTN_Querschnitt) + size_t(extra_size));
  if (!q) return nullptr;
  Init_BTN_Header(q, &BTN_Typ_Querschnitt, nummer, 0);
  // Lists of capacity 0 need no allocation, so they cannot fail here.
  InitPtrArray(&q->knoten, 0);
  InitPtrArray(&q->kanten, 0);
  InitPtrArray(&q->linien, 0);
  InitPtrArray(&q->gruppen, 0);
  q->extra_size = extra_size;
  return q;
}

BTN_Querschnittsknoten* Create_BTN_Querschnittsknoten(int32_t nummer, double y, double z) {
  auto* k = Allocate<BTN_Querschnittsknoten>("Create_BTN_Querschnittsknoten");
  if (!k) return nullptr;
  Init_BTN_Header(k, &BTN_Typ_Querschnittsknoten, nummer, 0);
  k->y = k->yw = y;
  k->z = k->zw = z;
  return k;
}

BTN_Querschnittskante* Create_BTN_Querschnittskante(int32_t nummer, BTN_Querschnittsknoten* anfang,
                                                    BTN_Querschnittsknoten* ende, double stich) {
  if (!anfang || !ende) return nullptr;
  auto* e = Allocate<BTN_Querschnittskante>("Create_BTN_Querschnittskante");
  if (!e) return nullptr;
  Init_BTN_Header(e, &BTN_Typ_Querschnittskante, nummer, 0);
  e->anfang = static_cast<BTN_Querschnittsknoten*>(Reference_BTN_Element(anfang));
  e->ende = static_cast<BTN_Querschnittsknoten*>(Reference_BTN_Element(ende));
  e->stich = stich;
  e->bogen = stich != 0.0 ? 1 : 0;  // -0.0 compares equal to 0: straight
  return e;
}

void Init_BTN_Querschnittsgruppe(BTN_Querschnittsgruppe* g, int32_t nummer, int32_t art,
                                 BTN_Spannungsdehnungslinie* linie) {
  if (!g) return;
  Init_BTN_Header(g, &BTN_Typ_Querschnittsgruppe, nummer, 0);
  g->art = art;
  g->linie = static_cast<BTN_Spannungsdehnungslinie*>(Reference_BTN_Element(linie));
  g->glieder = nullptr;
  g->zentrum = nullptr;
  g->radius = 0.0;
  g->option = {0, 1.0};
  g->feld = {0.0, 0.0, 0.0, 0};
}

// A group with a member list of its own (points or boundary edges).
static BTN_Querschnittsgruppe* Create_Listengruppe(int32_t nummer, int32_t art,
                                                   BTN_Spannungsdehnungslinie* linie,
                                                   const char* function) {
  if (!linie) return nullptr;
  PtrArray* liste = CreatePtrArray(0);
  if (!liste) return nullptr;
  auto* g = Create_Gruppe(nummer, art, linie, function);
  if (!g) {
    DestroyPtrArray(liste);
    return nullptr;
  }
  g->glieder = liste;
  return g;
}

BTN_Querschnittsgruppe* Create_BTN_Querschnittspunktgruppe(int32_t nummer,
                                                           BTN_Spannungsdehnungslinie* linie) {
  return Create_Listengruppe(nummer, kBTN_Punktgruppe, linie, "Create_BTN_Querschnittspunktgruppe");
}

BTN_Querschnittsgruppe* Create_BTN_Querschnittsflaeche(int32_t nummer,
                                                       BTN_Spannungsdehnungslinie* linie) {
  return Create_Listengruppe(nummer, kBTN_Flaeche, linie, "Create_BTN_Querschnittsflaeche");
}

BTN_Querschnittsgruppe* Create_BTN_Querschnittskreis(int32_t nummer,
                                                     BTN_Spannungsdehnungslinie* linie,
                                                     BTN_Querschnittsknoten* zentrum,
                                                     double radius) {
  if (!linie || !zentrum) return nullptr;
  auto* g = Create_Gruppe(nummer, kBTN_Kreis, linie, "Create_BTN_Querschnittskreis");
  if (!g) return nullptr;
  g->zentrum = static_cast<BTN_Querschnittsknoten*>(Reference_BTN_Element(zentrum));
  g->radius = radius;
  return g;
}

BTN_Querschnittspunkt* Add_BTN_Querschnittspunkt(BTN_Querschnittsgruppe* g,
                                                 BTN_Querschnittsknoten* knoten, double flaeche) {
  if (!g || !knoten || g->art != kBTN_Punktgruppe || !g->glieder) return nullptr;
  auto* p = Allocate<BTN_Querschnittspunkt>("Add_BTN_Querschnittspunkt");
  if (!p) return nullptr;
  p->knoten = knoten;
  p->flaeche = flaeche;
  if (!Append(g->glieder, p)) {
    Free("Add_BTN_Querschnittspunkt", p);
    return nullptr;
  }
  Reference_BTN_Element(knoten);
  return p;
}

int Add_BTN_Flaechenkante(BTN_Querschnittsgruppe* g, BTN_Querschnittskante* kante) {
  if (!g || !kante || g->art != kBTN_Flaeche || !g->glieder) return 0;
  if (!Append(g->glieder, kante)) return 0;
  Reference_BTN_Element(kante);
  return 1;
}

// --- insertion -------------------------------------------------------------------------

int Insert_BTN_Element(BTN_Querschnitt* q, PtrArray* liste, void* object) {
  if (!q || !liste || !object) return 0;
  BTN_Header* h = Header(object);
  if (h->interne_nummer <= 0) {
    h->interne_nummer = ++q->max_nummer;
  } else if (q->max_nummer < h->interne_nummer) {
    q->max_nummer = h->interne_nummer;
  }
  return Append(liste, object);
}

// An object inserted after a preparation must not meet stale caches: a new node needs its
// working coordinates, a new law its limits and its segment table, a new group the field
// check.
int Insert_BTN_Querschnittsknoten(BTN_Querschnitt* q, BTN_Querschnittsknoten* k) {
  if (!q || !Insert_BTN_Element(q, &q->knoten, k)) return 0;
  q->gueltig &= ~kBTN_Gueltig_Trafo;
  return 1;
}
int Insert_BTN_Querschnittskante(BTN_Querschnitt* q, BTN_Querschnittskante* e) {
  return q ? Insert_BTN_Element(q, &q->kanten, e) : 0;
}
int Insert_BTN_Spannungsdehnungslinie(BTN_Querschnitt* q, BTN_Spannungsdehnungslinie* l) {
  if (!q || !Insert_BTN_Element(q, &q->linien, l)) return 0;
  q->gueltig &= ~(kBTN_Gueltig_Material | kBTN_Gueltig_Tabellen);
  return 1;
}
int Insert_BTN_Querschnittsgruppe(BTN_Querschnitt* q, BTN_Querschnittsgruppe* g) {
  if (!q || !Insert_BTN_Element(q, &q->gruppen, g)) return 0;
  q->gueltig &= ~kBTN_Gueltig_Felder;
  return 1;
}

// --- access ----------------------------------------------------------------------------

BTN_Querschnittsknoten* Get_BTN_Querschnittsknoten(const BTN_Querschnitt* q, int32_t index) {
  return q ? static_cast<BTN_Querschnittsknoten*>(GetPtrArrayItem(&q->knoten, index)) : nullptr;
}
int32_t Count_BTN_Querschnittsknoten(const BTN_Querschnitt* q) { return q ? q->knoten.count : 0; }
BTN_Querschnittsgruppe* Get_BTN_Querschnittsgruppe(const BTN_Querschnitt* q, int32_t index) {
  return q ? static_cast<BTN_Querschnittsgruppe*>(GetPtrArrayItem(&q->gruppen, index)) : nullptr;
}
int32_t Count_BTN_Querschnittsgruppen(const BTN_Querschnitt* q) { return q ? q->gruppen.count : 0; }

int Compare_BTN_Nummer(const void* item, const void* key) {
  return item && key && Header(item)->nummer == *static_cast<const int32_t*>(key);
}

void* Find_BTN_Element(const BTN_Querschnitt* q, const PtrArray* liste, int32_t nummer) {
  if (!q || !liste) return nullptr;
  return FindPtrArrayItem(liste, &nummer, Compare_BTN_Nummer, nullptr);
}
BTN_Querschnittsgruppe* Find_BTN_Querschnittsgruppe(const BTN_Querschnitt* q, int32_t nummer) {
  return q ? static_cast<BTN_Querschnittsgruppe*>(Find_BTN_Element(q, &q->gruppen, nummer))
           : nullptr;
}
BTN_Spannungsdehnungslinie* Find_BTN_Spannungsdehnungslinie(const BTN_Querschnitt* q,
                                                            int32_t nummer) {
  return q ? static_cast<BTN_Spannungsdehnungslinie*>(Find_BTN_Element(q, &q->linien, nummer))
           : nullptr;
}

BTN_Querschnittspunkt* Get_BTN_Querschnittspunkt(const BTN_Querschnittsgruppe* g, int32_t index) {
  if (!g || g->art != kBTN_Punktgruppe || !g->glieder) return nullptr;
  return static_cast<BTN_Querschnittspunkt*>(GetPtrArrayItem(g->glieder, index));
}
int32_t Count_BTN_Querschnittspunkte(const BTN_Querschnittsgruppe* g) {
  return g && g->art == kBTN_Punktgruppe && g->glieder ? g->glieder->count : 0;
}
BTN_Querschnittskante* Get_BTN_Flaechenkante(const BTN_Querschnittsgruppe* g, int32_t index) {
  if (!g || g->art != kBTN_Flaeche || !g->glieder) return nullptr;
  return static_cast<BTN_Querschnittskante*>(GetPtrArrayItem(g->glieder, index));
}
int32_t Count_BTN_Flaechenkanten(const BTN_Querschnittsgruppe* g) {
  return g && g->art == kBTN_Flaeche && g->glieder ? g->glieder->count : 0;
}
void* Get_BTN_Querschnittslinie(const BTN_Querschnittsgruppe*, int32_t) { return nullptr; }
int32_t Count_BTN_Querschnittslinien(const BTN_Querschnittsgruppe*) { return 0; }

int Set_BTN_Querschnittsknoten(BTN_Querschnittsknoten* k, double y, double z) {
  if (!k) return 0;
  k->y = y;
  k->z = z;
  return 1;
}

// --- integration mode and current section ------------------------------------------------

uint32_t g_BTN_Modus = 0;

uint32_t Set_BTN_Modus(uint32_t m) { return g_BTN_Modus = m; }

int Set_BTN_Aktueller_Querschnitt(BTN_Querschnitt* q, int bezug, int freigeben) {
  if (freigeben && C.aktiv) Release_BTN_Aktueller_Querschnitt();
  if (!q) return 0;
  C.q = q;
  C.aktiv = 1;
  C.im_schwerpunkt = bezug == 1 ? 1 : 0;
  return 1;
}

int Release_BTN_Aktueller_Querschnitt() {
  if (!C.aktiv) return 0;
  C.q = nullptr;
  C.aktiv = 0;
  return 1;
}

BTN_Querschnitt* Get_BTN_Aktueller_Querschnitt() { return C.q; }

int Get_BTN_Last_Im_Schwerpunkt() { return C.im_schwerpunkt; }

void Reset_BTN_Aktueller_Querschnitt() { C = Aktuell{}; }

// --- group settings --------------------------------------------------------------------

int Set_BTN_Gruppenebene(BTN_Querschnittsgruppe* g, const BTN_Gruppenebene* feld) {
  if (!g) return 0;
  g->feld = Check_BTN_Lineares_Feld(feld) ? *feld : BTN_Gruppenebene{0.0, 0.0, 0.0, 0};
  return 1;
}

int Swap_BTN_Gruppenoption(BTN_Querschnittsgruppe* g, const BTN_Gruppenoption* neu,
                           BTN_Gruppenoption* alt) {
  if (!g || !neu) {
    if (alt) *alt = {0, 1.0};
    return 0;
  }
  if (alt) *alt = g->option;
  g->option = *neu;
  return 1;
}

int Get_BTN_Gruppenlinie_Parameter(const BTN_Querschnittsgruppe* g, double* out) {
  if (!out) return 0;
  const BTN_Spannungsdehnungslinie* l = g ? g->linie : Find_BTN_Standardlinie("B35");
  std::memcpy(out, l->par, sizeof l->par);
  return 1;
}

int Swap_BTN_Gruppenlinie_Parameter(BTN_Querschnittsgruppe* g, const double* neu, double* out) {
  if (!g || !g->linie) return 0;
  double alt[kBTN_AnzParameter];
  std::memcpy(alt, g->linie->par, sizeof alt);
  if (neu) std::memcpy(g->linie->par, neu, sizeof alt);
  if (out) std::memcpy(out, alt, sizeof alt);
  return 1;
}

// --- destruction -----------------------------------------------------------------------

void Destroy_BTN_Querschnittsknoten(BTN_Querschnittsknoten* k) {
  if (k) Free("Destroy_BTN_Querschnittsknoten", k);
}

void Destroy_BTN_Querschnittskante(BTN_Querschnittskante* e) {
  if (!e) return;
  Release_BTN_Element(e->anfang);
  Release_BTN_Element(e->ende);
  Free("Destroy_BTN_Querschnittskante", e);
}

void Destroy_BTN_Querschnittsgruppe(BTN_Querschnittsgruppe* g) {
  if (!g) return;
  if (g->art == kBTN_Punktgruppe && g->glieder) {
    for (int32_t i = 0; i < g->glieder->count; ++i) {
      auto* p = static_cast<BTN_Querschnittspunkt*>(g->glieder->items[i]);
      if (!p) continue;
      Release_BTN_Element(p->knoten);
      Free("Destroy_BTN_Querschnittsgruppe", p);
    }
  } else if (g->art == kBTN_Flaeche && g->glieder) {
    for (int32_t i = 0; i < g->glieder->count; ++i) Release_BTN_Element(g->glieder->items[i]);
  }
  if (g->glieder) DestroyPtrArray(g->glieder);
  if (g->art == kBTN_Kreis) Release_BTN_Element(g->zentrum);
  Release_BTN_Element(g->linie);
  Free("Destroy_BTN_Querschnittsgruppe", g);
}

void Destroy_BTN_Querschnitt(BTN_Querschnitt* q) {
  if (!q) return;
  if (C.q == q) Release_BTN_Aktueller_Querschnitt();  // no dangling current section
  for (int32_t i = 0; i < q->gruppen.count; ++i) {
    Destroy_BTN_Querschnittsgruppe(static_cast<BTN_Querschnittsgruppe*>(q->gruppen.items[i]));
  }
  FreePtrArray(&q->gruppen);
  for (int32_t i = 0; i < q->linien.count; ++i) {
    Destroy_BTN_Spannungsdehnungslinie(
        static_cast<BTN_Spannungsdehnungslinie*>(q->linien.items[i]));
  }
  FreePtrArray(&q->linien);
  for (int32_t i = 0; i < q->kanten.count; ++i) {
    Destroy_BTN_Querschnittskante(static_cast<BTN_Querschnittskante*>(q->kanten.items[i]));
  }
  FreePtrArray(&q->kanten);
  for (int32_t i = 0; i < q->knoten.count; ++i) {
    Destroy_BTN_Querschnittsknoten(static_cast<BTN_Querschnittsknoten*>(q->knoten.items[i]));
  }
  FreePtrArray(&q->knoten);
  Free("Destroy_BTN_Querschnitt", q);
}
