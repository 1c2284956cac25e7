// General cross-section model: a section is a set of nodes, edges between nodes (straight;
// an arc's rise is kept but integrates as its chord), stress-strain laws and groups. A group
// is one material region with one law: a point group (bars, each a node with an area), an
// area bounded by edges, or a circle (centre node and radius; a negative radius is a hole).
// The module owns the records, their creation, insertion, numbering and destruction, the
// stress-strain laws with the 25 built-in grades and their segment tables, and the
// preparation of a section (working coordinates, material limits, segment tables, group
// fields). The integration (section/integration.h) walks the lists directly.
//
// Units: stresses kN/m², strains per mille (compression negative), lengths in the caller's
// unit. Ownership: a section owns its four lists and everything in them, a group its point
// records; edges, points, circles and groups only hold references (reference counts are
// bookkeeping and never free anything). Allocation through the tracked allocation. Not
// reentrant: integration writes into the section and its laws.
#pragma once

#include <cmath>
#include <cstdint>

#include "krvlib/ptrarr.h"

// The model's bound that does not exist: the largest single-precision value.
constexpr double kBTN_FMAX = 3.4028234663852886e38;

// --- headers -------------------------------------------------------------------------

struct BTN_Typ {
  const char* name;  // "Spannungsdehnungslinie", "Querschnittsknoten", ...
  const char* code;  // "M", "N", "E", "G", "Q"
  int32_t kind;      // 0 .. 4
};
extern const BTN_Typ BTN_Typ_Spannungsdehnungslinie;  // kind 0
extern const BTN_Typ BTN_Typ_Querschnittsknoten;      // kind 1
extern const BTN_Typ BTN_Typ_Querschnittskante;       // kind 2
extern const BTN_Typ BTN_Typ_Querschnittsgruppe;      // kind 3
extern const BTN_Typ BTN_Typ_Querschnitt;             // kind 4

struct BTN_Header {
  const BTN_Typ* typ;
  int32_t nummer;          // the creator's number; negative on the built-in laws
  int32_t interne_nummer;  // 0 until inserted; then unique within the section
  int32_t referenzen;      // holders; 1 on the built-in laws
};

// --- strain planes and segment tables --------------------------------------------------

// Polar strain plane: eps = eps0 + kappa (y' cos winkel + z' sin winkel) - faktor f_g.
struct BTN_Dehnungsebene {
  double winkel;  // direction of the gradient, radians from y' towards z'
  double eps0;    // strain at the working origin (per mille)
  double kappa;   // gradient magnitude (per mille per length), not negative
  double faktor;  // t, multiplier of the groups' linear fields
};

// Segment shape codes: stress = a + b f(u), u = (eps - bezug) inv.
enum BTN_Form : int32_t {
  kBTN_Form_Keine = -1,     // no stress
  kBTN_Form_Konstant = 0,   // f = 0
  kBTN_Form_Linear = 1,     // f = u
  kBTN_Form_Parabel = 2,    // f = u (2 - u)
  kBTN_Form_Potenz = 3,     // f = 1 - (1 - u)^n, 1 from u = 1
  kBTN_Form_EC2 = 4,        // f = (k - u) u / ((k - 2) u + 1), EN 1992-1-1 (3.14), 1 from u = 1
  kBTN_Form_EC2_Brand = 5,  // f = 3 u / (u^3 + 2), EN 1992-1-2 3.2.2, 1 from u = 1
  kBTN_Form_Ellipse = 6,    // f = 1 - sqrt(1 - u^2), EN 1992-1-2 Table 3.1 steel, 1 from u = 1
};

struct BTN_Linienabschnitt {
  double bezug;  // strain where u = 0
  double bis;    // upper bound: the segment applies to strains up to and including it
  double a;      // stress offset kN/m²
  double b;      // stress scale kN/m²
  double inv;    // inverse width, per per mille
  double param;  // exponent n (shape 3) or k (shapes 4 and 6)
  int32_t form;  // BTN_Form
};

constexpr int kBTN_MaxAbschnitte = 10;

// What the integrators read of a law: the working plane the integration is about to
// integrate (eps0 and kappa along y'), the pre-strain plane and the segment table.
struct BTN_Integrationssatz {
  BTN_Dehnungsebene arbeitsebene;  // scratch of the integration
  BTN_Dehnungsebene vordehnung;    // {angle, eps0, kappa, 0} added to every fibre of the law
  int32_t anzahl;                  // segments in use, 0 .. 10
  BTN_Linienabschnitt abschnitte[kBTN_MaxAbschnitte];
};

// --- stress-strain laws ----------------------------------------------------------------

// Parameter indices of a law.
enum BTN_Parameter {
  kBTN_betaD = 0,      // compressive strength, positive
  kBTN_betaZ = 1,      // tensile strength
  kBTN_epsD = 2,       // strain at the compressive strength (negative)
  kBTN_epsZ = 3,       // strain at the tensile strength (0 = no tension branch)
  kBTN_epsu = 4,       // limit strain: negative for concrete, positive for steel
  kBTN_epsV = 5,       // pre-strain
  kBTN_exponent = 6,   // exponent of the ascending branch (2 parabola, 1 line)
  kBTN_steigung = 7,   // slope beyond the strength
  kBTN_vorkappa = 8,   // pre-curvature
  kBTN_vorwinkel = 9,  // angle of the pre-strain plane
  kBTN_AnzParameter = 10
};

// Type word: bits 0-14 material kind, bit 15 built-in, bits 24-31 the law variant.
constexpr uint32_t kBTN_ArtMaske = 0x7FFF;
constexpr uint32_t kBTN_Beton = 1;
constexpr uint32_t kBTN_Stahl = 2;
constexpr uint32_t kBTN_Standard = 0x8000;
inline uint32_t BTN_Variante(uint32_t typ) { return typ >> 24; }
inline uint32_t BTN_Typwort(uint32_t art, uint32_t variante) { return art | (variante << 24); }

struct BTN_Spannungsdehnungslinie {
  BTN_Header header;
  uint32_t typ;  // type word
  char* name;    // own copy or NULL
  double par[kBTN_AnzParameter];
  BTN_Spannungsdehnungslinie* gekoppelt;  // linked law (held) or NULL
  double gekoppelt_faktor;                // -1.0 at creation
  int32_t gekoppelt_flag;
  BTN_Integrationssatz satz;
};

// --- nodes, edges, groups, section -----------------------------------------------------

struct BTN_Querschnittsknoten {
  BTN_Header header;
  double y, z;    // section coordinates
  double yw, zw;  // working coordinates y', z' of the section's transformation
};

struct BTN_Querschnittskante {
  BTN_Header header;
  int32_t bogen;  // 1 when the rise is not zero
  BTN_Querschnittsknoten* anfang;
  BTN_Querschnittsknoten* ende;
  double stich;  // sagitta of an arc; integrated as the chord
};

struct BTN_Querschnittspunkt {
  BTN_Querschnittsknoten* knoten;  // held
  double flaeche;                  // area in the square of the length unit
};

enum BTN_Gruppenart : int32_t {
  kBTN_Punktgruppe = 0,
  kBTN_Flaeche = 1,
  kBTN_Kreis = 2,
  kBTN_Liniengruppe = 3  // reserved; never created
};

struct BTN_Gruppenoption {
  int32_t variabel;  // 1: the group is variable reinforcement (scaled by the design factor)
  double faktor;     // area factor of the group
};

// Linear strain field of a group, f(y, z) = c0 + c1 y + c2 z; active with bit 16 of flags.
struct BTN_Gruppenebene {
  double c0, c1, c2;
  uint32_t flags;
};
constexpr uint32_t kBTN_Feld_Aktiv = 0x10000;

struct BTN_Querschnittsgruppe {
  BTN_Header header;
  int32_t art;                        // BTN_Gruppenart
  BTN_Spannungsdehnungslinie* linie;  // held, never NULL
  PtrArray* glieder;                  // points (owned) or boundary edges (held)
  BTN_Querschnittsknoten* zentrum;    // circle: centre node (held)
  double radius;                      // circle only
  BTN_Gruppenoption option;
  BTN_Gruppenebene feld;
};

struct BTN_Transformation {
  double y0, z0, winkel;
};

// Section options: flag bits and the residual factor.
struct BTN_Querschnittsoptionen {
  uint32_t flags;
  double wert;
};
constexpr uint32_t kBTN_Opt_Reststeifigkeit = 0x1;     // residual slope beyond the limits
constexpr uint32_t kBTN_Opt_NichtBeton = 0x2;          // ... not for concrete-kind laws
constexpr uint32_t kBTN_Opt_NichtStahl = 0x4;          // ... not for steel-kind laws
constexpr uint32_t kBTN_Opt_KeineVordehnung = 0x1000;  // no pre-strain plane from the laws
constexpr uint32_t kBTN_Opt_Gruppenebenen = 0x2000;    // group fields take part

// Material extremes (per mille).
struct BTN_Materialgrenzen {
  double beton_unten, beton_oben, stahl_unten, stahl_oben;
};

// Validity bits of a section.
constexpr uint32_t kBTN_Gueltig_Trafo = 0x1;
constexpr uint32_t kBTN_Gueltig_Material = 0x2;
constexpr uint32_t kBTN_Gueltig_Tabellen = 0x4;
constexpr uint32_t kBTN_Gueltig_Felder = 0x10000;
constexpr uint32_t kBTN_Feld_Vorhanden = 0x20000;
constexpr uint32_t kBTN_Gueltig_Alle = 0x10007;

struct BTN_Querschnitt {
  BTN_Header header;
  int32_t max_nummer;  // largest internal number given out
  PtrArray knoten;
  PtrArray kanten;
  PtrArray linien;
  PtrArray gruppen;
  BTN_Transformation trafo_soll;  // requested
  BTN_Transformation trafo_ist;   // applied to the working coordinates
  BTN_Materialgrenzen grenzen;
  BTN_Querschnittsoptionen optionen;
  uint32_t gueltig;    // validity word
  int32_t extra_size;  // caller bytes that follow the record (zeroed at creation)
};
// The caller's bytes behind a section.
inline void* BTN_Extra(BTN_Querschnitt* q) { return q ? static_cast<void*>(q + 1) : nullptr; }

// --- headers ---------------------------------------------------------------------------

void Init_BTN_Header(void* object, const BTN_Typ* typ, int32_t nummer, int32_t referenzen);
int32_t Get_BTN_Nummer(const void* object);
int32_t Get_BTN_Interne_Nummer(const void* object);
int Set_BTN_Interne_Nummer(void* object, int32_t nummer);
int32_t Get_BTN_Referenzen(const void* object);
void* Reference_BTN_Element(void* object);  // +1, returns the object
void* Release_BTN_Element(void* object);    // -1, returns the object, never frees

// --- creation (reference count 0, internal number 0; NULL on failure) ------------------

BTN_Querschnitt* Create_BTN_QuerschnittEx(int32_t nummer, int32_t extra_size);
BTN_Querschnittsknoten* Create_BTN_Querschnittsknoten(int32_t nummer, double y, double z);
BTN_Querschnittskante* Create_BTN_Querschnittskante(int32_t nummer, BTN_Querschnittsknoten* anfang,
                                                    BTN_Querschnittsknoten* ende, double stich);
BTN_Querschnittsgruppe* Create_BTN_Querschnittspunktgruppe(int32_t nummer,
                                                           BTN_Spannungsdehnungslinie* linie);
BTN_Querschnittsgruppe* Create_BTN_Querschnittsflaeche(int32_t nummer,
                                                       BTN_Spannungsdehnungslinie* linie);
BTN_Querschnittsgruppe* Create_BTN_Querschnittskreis(int32_t nummer,
                                                     BTN_Spannungsdehnungslinie* linie,
                                                     BTN_Querschnittsknoten* zentrum,
                                                     double radius);
void Init_BTN_Querschnittsgruppe(BTN_Querschnittsgruppe* g, int32_t nummer, int32_t art,
                                 BTN_Spannungsdehnungslinie* linie);
// Appends a point {node, area}; the point record, or NULL for another group kind or a failed
// append (nothing changes).
BTN_Querschnittspunkt* Add_BTN_Querschnittspunkt(BTN_Querschnittsgruppe* g,
                                                 BTN_Querschnittsknoten* knoten, double flaeche);
// Appends a boundary edge; 1, or 0 for another group kind or a failed append.
int Add_BTN_Flaechenkante(BTN_Querschnittsgruppe* g, BTN_Querschnittskante* kante);

// --- insertion (1 stored, 0 not; insertion adds no reference) ---------------------------

int Insert_BTN_Element(BTN_Querschnitt* q, PtrArray* liste, void* object);
int Insert_BTN_Querschnittsknoten(BTN_Querschnitt* q, BTN_Querschnittsknoten* k);
int Insert_BTN_Querschnittskante(BTN_Querschnitt* q, BTN_Querschnittskante* e);
int Insert_BTN_Spannungsdehnungslinie(BTN_Querschnitt* q, BTN_Spannungsdehnungslinie* l);
int Insert_BTN_Querschnittsgruppe(BTN_Querschnitt* q, BTN_Querschnittsgruppe* g);

// --- access ------------------------------------------------------------------------------

BTN_Querschnittsknoten* Get_BTN_Querschnittsknoten(const BTN_Querschnitt* q, int32_t index);
int32_t Count_BTN_Querschnittsknoten(const BTN_Querschnitt* q);
BTN_Querschnittsgruppe* Get_BTN_Querschnittsgruppe(const BTN_Querschnitt* q, int32_t index);
int32_t Count_BTN_Querschnittsgruppen(const BTN_Querschnitt* q);
BTN_Querschnittsgruppe* Find_BTN_Querschnittsgruppe(const BTN_Querschnitt* q, int32_t nummer);
BTN_Spannungsdehnungslinie* Find_BTN_Spannungsdehnungslinie(const BTN_Querschnitt* q,
                                                            int32_t nummer);
void* Find_BTN_Element(const BTN_Querschnitt* q, const PtrArray* liste, int32_t nummer);
// Predicate of Find_BTN_Element: the item's user number equals *(int32_t*) key.
int Compare_BTN_Nummer(const void* item, const void* key);
BTN_Querschnittspunkt* Get_BTN_Querschnittspunkt(const BTN_Querschnittsgruppe* g, int32_t index);
int32_t Count_BTN_Querschnittspunkte(const BTN_Querschnittsgruppe* g);
BTN_Querschnittskante* Get_BTN_Flaechenkante(const BTN_Querschnittsgruppe* g, int32_t index);
int32_t Count_BTN_Flaechenkanten(const BTN_Querschnittsgruppe* g);
// Line groups are never created: NULL / 0 for every group.
void* Get_BTN_Querschnittslinie(const BTN_Querschnittsgruppe* g, int32_t index);
int32_t Count_BTN_Querschnittslinien(const BTN_Querschnittsgruppe* g);
// Sets y and z only; the caller invalidates the transformation (bit 0). 1, 0 for NULL.
int Set_BTN_Querschnittsknoten(BTN_Querschnittsknoten* k, double y, double z);

// --- group settings --------------------------------------------------------------------

// Stores the field when Check_BTN_Lineares_Feld accepts it (mode bit 0x10000 on, active,
// a coefficient not zero), else the zero field. 1, 0 for a NULL group.
int Set_BTN_Gruppenebene(BTN_Querschnittsgruppe* g, const BTN_Gruppenebene* feld);
// Old option into *alt (default {0, 1.0} for a NULL group or option), the new one stored.
int Swap_BTN_Gruppenoption(BTN_Querschnittsgruppe* g, const BTN_Gruppenoption* neu,
                           BTN_Gruppenoption* alt);
// The ten parameters of the group's law; for a NULL group those of "B35". 1, 0 for NULL out.
int Get_BTN_Gruppenlinie_Parameter(const BTN_Querschnittsgruppe* g, double* out);
// Old parameters into out; new ones (when given) into the group's law. The caller
// invalidates the segment tables (bit 2). 1, 0 for a NULL group.
int Swap_BTN_Gruppenlinie_Parameter(BTN_Querschnittsgruppe* g, const double* neu, double* out);

// --- integration mode and the current section of a check ---------------------------------
// Both are read by the integration and the check (section/); they live here because storing
// a group field and destroying a section depend on them. Reset_BTN_Integration and
// Reset_BTN_Bemessung bring them back to their start values.

// Mode bit of the integration: the groups' linear fields take part.
constexpr uint32_t kBTN_Modus_Gruppenebenen = 0x10000;
// The mode word; Set returns the new word. Read inline: the integration asks at every element.
extern uint32_t g_BTN_Modus;
uint32_t Set_BTN_Modus(uint32_t modus);
inline uint32_t Get_BTN_Modus() { return g_BTN_Modus; }
// 1 when the mode word has bit 0x10000, the field is given and active and a coefficient
// is not zero.
inline int Check_BTN_Lineares_Feld(const BTN_Gruppenebene* feld) {
  return (g_BTN_Modus & kBTN_Modus_Gruppenebenen) && feld && (feld->flags & kBTN_Feld_Aktiv) &&
         (feld->c0 != 0.0 || feld->c1 != 0.0 || feld->c2 != 0.0);
}

// The section the check works on (not copied, not referenced: the caller keeps it alive; a
// destroyed section stops being current). Reference mode 1: loads act at the concrete
// centroid, else at the origin. With freigeben the previous one is released first. 0 for a
// NULL section.
int Set_BTN_Aktueller_Querschnitt(BTN_Querschnitt* q, int bezug, int freigeben);
// 1 released, 0 when none was current.
int Release_BTN_Aktueller_Querschnitt();
BTN_Querschnitt* Get_BTN_Aktueller_Querschnitt();
// 1 when the loads of the current section act at its concrete centroid (reference mode 1).
int Get_BTN_Last_Im_Schwerpunkt();
// No current section, reference at the centroid (program start).
void Reset_BTN_Aktueller_Querschnitt();

// --- destruction (NULL accepted) --------------------------------------------------------

void Destroy_BTN_Querschnitt(BTN_Querschnitt* q);
void Destroy_BTN_Querschnittsgruppe(BTN_Querschnittsgruppe* g);
void Destroy_BTN_Querschnittskante(BTN_Querschnittskante* e);
void Destroy_BTN_Querschnittsknoten(BTN_Querschnittsknoten* k);
int Destroy_BTN_Spannungsdehnungslinie(BTN_Spannungsdehnungslinie* l);

// --- stress-strain laws ----------------------------------------------------------------

// New law with its own copy of the name, no linked law (factor -1.0), no segments; NULL for
// NULL parameters or a failed allocation.
BTN_Spannungsdehnungslinie* Create_BTN_Spannungsdehnungslinie(int32_t nummer, uint32_t typ,
                                                              const char* name, const double* par);
// Copy equal in every field (numbers and reference count included), own name; a reference
// is added to the linked law. NULL for NULL or on failure.
BTN_Spannungsdehnungslinie* Copy_BTN_Spannungsdehnungslinie(const BTN_Spannungsdehnungslinie* l);
// Stores the parameters and clears the section's segment-tables bit (section may be NULL).
int Set_BTN_Spannungsdehnungslinie(BTN_Querschnitt* q, BTN_Spannungsdehnungslinie* l,
                                   const double* par);
// The built-in law of that exact name (case-sensitive), else NULL. Built-in laws are never
// inserted, changed or destroyed: users work on copies.
const BTN_Spannungsdehnungslinie* Find_BTN_Standardlinie(const char* name);
const BTN_Spannungsdehnungslinie* Get_BTN_Standardlinie(const char* name);
// Number of built-in laws and the law at an index (NULL outside).
int Count_BTN_Standardlinien();
const BTN_Spannungsdehnungslinie* Get_BTN_Standardlinie_Index(int index);
// Material kind (1 concrete, 2 steel) and limit strains: concrete -|epsu| .. FMAX, steel
// -|epsu| .. |epsu|; other kinds by the sign of epsu. 0 for a NULL argument.
int Get_BTN_Linie_Grenzdehnungen(const BTN_Spannungsdehnungslinie* l, double* unten, double* oben);
// Parameters of a bilinear steel law from E (N/mm²), f (N/mm²), eps_u (per mille; <= 0 means
// 150) and the hardening slope h (kN/m² per per mille, clamped to [0, 0.9999 E]). The
// hardening line reaches f at eps_u; E is raised to f/eps_u when the elastic line would
// not reach f before eps_u. 1, 0 for NULL out.
int Calc_BTN_Stahlparameter(double E, double f, double eps_u, double h, double* out);

// Segment table of a law under the section options (NULL: all zero); also rewrites the
// pre-strain plane. 1, 0 for a NULL law.
int Calc_BTN_Linienabschnitte(BTN_Spannungsdehnungslinie* l, const BTN_Querschnittsoptionen* opt);

// --- preparation -----------------------------------------------------------------------

int Prepare_BTN_Querschnitt(BTN_Querschnitt* q, uint32_t bits);
int Invalidate_BTN_Querschnitt(BTN_Querschnitt* q, uint32_t bits);
// flags bit 0: store the inverse transformation.
int Set_BTN_Transformation(BTN_Querschnitt* q, const BTN_Transformation* t, uint32_t flags);
int Set_BTN_Transformation_Werte(BTN_Querschnitt* q, double y0, double z0, double winkel,
                                 uint32_t flags);
int Copy_BTN_Transformation(const BTN_Transformation* t, BTN_Transformation* out, uint32_t flags);
int Apply_BTN_Transformation(BTN_Querschnitt* q);
// The field in the working system of {y0, z0, winkel}: same value at a point before and
// after the point's transformation. 0 for NULL out; 0 with the zero field for a NULL field.
int Transform_BTN_Gruppenebene(const BTN_Gruppenebene* feld, double y0, double z0, double winkel,
                               BTN_Gruppenebene* out);
int Get_BTN_Querschnittsoptionen(const BTN_Querschnitt* q, BTN_Querschnittsoptionen* out);
int Set_BTN_Querschnittsoptionen(BTN_Querschnitt* q, const BTN_Querschnittsoptionen* opt);
int Calc_BTN_Materialgrenzen(BTN_Querschnitt* q);
int Calc_BTN_Abschnittstabellen(BTN_Querschnitt* q);
int Check_BTN_Gruppenebenen(BTN_Querschnitt* q);

// Stress of one segment at eps, its slope d stress / d eps into *Et (kN/m² per per mille).
// Shapes 3 to 6 stay at their end value from u = 1 on; shapes 1 and 2 are not limited.
inline double BTN_Abschnitt_Wert(const BTN_Linienabschnitt& s, double eps, double* Et) {
  const double u = (eps - s.bezug) * s.inv;
  double g = 0.0, dg = 0.0;
  switch (s.form) {
    case kBTN_Form_Konstant: *Et = 0.0; return s.a;
    case kBTN_Form_Linear:
      g = u;
      dg = 1.0;
      break;
    case kBTN_Form_Parabel:
      g = u * (2.0 - u);
      dg = 2.0 * (1.0 - u);
      break;
    case kBTN_Form_EC2:
      if (u < 1.0) {
        const double d = 1.0 + (s.param - 2.0) * u;
        g = u * (s.param - u) / d;
        dg = (s.param - u * (2.0 + (s.param - 2.0) * u)) / (d * d);
      } else {
        g = 1.0;
      }
      break;
    case kBTN_Form_EC2_Brand:
      if (u < 1.0) {
        const double d = u * u * u + 2.0;
        g = 3.0 * u / d;
        dg = 6.0 * (1.0 - u * u * u) / (d * d);
      } else {
        g = 1.0;
      }
      break;
    case kBTN_Form_Ellipse:
      if (u < 1.0) {
        const double w = std::sqrt(1.0 - u * u);
        g = 1.0 - w;
        dg = u / w;
      } else {
        g = 1.0;
      }
      break;
    default:
      if (s.form < 0) {
        *Et = 0.0;
        return 0.0;
      }
      // Shape 3 and any code above 6: 1 - (1 - u)^n.
      if (u < 1.0) {
        const double v = 1.0 - u;
        g = 1.0 - std::pow(v, s.param);
        dg = s.param <= 1.0 ? s.param / std::pow(v, 1.0 - s.param)
                            : s.param * std::pow(v, s.param - 1.0);
      } else {
        g = 1.0;
      }
      break;
  }
  *Et = s.b * s.inv * dg;
  return s.a + s.b * g;
}
