// Hot section of the fire design.
#include "stbnch/heiss_15.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "material/stbmat.h"
#include "section/bemessung.h"
#include "stbem/dru_brand.h"
#include "stbnch/btn015.h"
#include "section/xmasque.h"

namespace {

const char* const kStahlNamen[5] = {"BSt 220/340", "BSt 420 S", "BSt 500 S", "BSt 500 SA",
                                    "BSt 500 SB"};
const char* const kBetonNamen[20] = {"B15",    "B25",    "B35",    "B45",     "B55",
                                     "C12/15", "C16/20", "C20/25", "C25/30",  "C30/37",
                                     "C35/45", "C40/50", "C45/55", "C50/60",  "C55/67",
                                     "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};

// A user's copy of a built-in law: not built-in, not yet inserted.
BTN_Spannungsdehnungslinie* Kopie(const char* name) {
  BTN_Spannungsdehnungslinie* l = Copy_BTN_Spannungsdehnungslinie(Get_BTN_Standardlinie(name));
  if (!l) return nullptr;
  l->typ &= ~kBTN_Standard;
  l->header.interne_nummer = 0;
  l->header.referenzen = 0;
  return l;
}

void Variante_Setzen(BTN_Spannungsdehnungslinie* l, int variant) {
  l->typ = (l->typ & 0x00FFFFFFu) | (static_cast<uint32_t>(variant & 0xFF) << 24);
}

bool Ist_Stahl(const BTN_Querschnittsgruppe* g) {
  return g && g->linie && (g->linie->typ & 0x3FFF) == kBTN_Stahl;
}

// Reinforcement item of the k-th steel group: item k where the material has it; otherwise
// the first ring's groups (0 .. 31) take item 0 and the later ones item 1.
int Stahl_Item(const StahlBeton_Struct& m, int k) {
  if (k < m.n_bewehrung) return k;
  const int i = k < kHeissRing ? 0 : 1;
  return std::min(i, m.n_bewehrung - 1);
}

// Builds one section; every object goes into the section at once, so that a failure
// leaves nothing but the section to destroy.
struct Bauer {
  BTN_Querschnitt* q;
  int nKnoten = 0, nKanten = 0, nGruppen = 0;
  bool ok = true;

  BTN_Querschnittsknoten* Knoten(double y, double z) {
    if (!ok) return nullptr;
    BTN_Querschnittsknoten* k = Create_BTN_Querschnittsknoten(++nKnoten, y, z);
    if (!k || !Insert_BTN_Querschnittsknoten(q, k)) {
      Destroy_BTN_Querschnittsknoten(k);
      ok = false;
      return nullptr;
    }
    return k;
  }
  BTN_Spannungsdehnungslinie* Linie(BTN_Spannungsdehnungslinie* l) {
    if (!ok || !l || !Insert_BTN_Spannungsdehnungslinie(q, l)) {
      Destroy_BTN_Spannungsdehnungslinie(l);
      ok = false;
      return nullptr;
    }
    return l;
  }
  BTN_Querschnittsgruppe* Gruppe(BTN_Querschnittsgruppe* g) {
    if (!ok || !g || !Insert_BTN_Querschnittsgruppe(q, g)) {
      Destroy_BTN_Querschnittsgruppe(g);
      ok = false;
      return nullptr;
    }
    return g;
  }
  // A closed polygon through the points (y, z) as one area group.
  void Polygon(const std::vector<std::pair<double, double>>& p, BTN_Spannungsdehnungslinie* l) {
    if (!ok) return;
    std::vector<BTN_Querschnittsknoten*> k;
    for (auto [y, z] : p) k.push_back(Knoten(y, z));
    if (!ok) return;
    BTN_Querschnittsgruppe* g = Gruppe(Create_BTN_Querschnittsflaeche(++nGruppen, l));
    for (size_t i = 0; ok && i < k.size(); ++i) {
      BTN_Querschnittskante* e =
          Create_BTN_Querschnittskante(++nKanten, k[i], k[(i + 1) % k.size()], 0.0);
      if (!e || !Insert_BTN_Querschnittskante(q, e)) {
        Destroy_BTN_Querschnittskante(e);
        ok = false;
        return;
      }
      if (!Add_BTN_Flaechenkante(g, e)) ok = false;
    }
  }
  // A point group of bars of 1 cm² each.
  void Staebe(const std::vector<std::pair<double, double>>& p, BTN_Spannungsdehnungslinie* l) {
    if (!ok) return;
    BTN_Querschnittsgruppe* g = Gruppe(Create_BTN_Querschnittspunktgruppe(++nGruppen, l));
    for (auto [y, z] : p) {
      BTN_Querschnittsknoten* k = Knoten(y, z);
      if (!ok || !Add_BTN_Querschnittspunkt(g, k, 0.0001)) {
        ok = false;
        return;
      }
    }
  }
};

BTN_Spannungsdehnungslinie* Stahllinie(const StahlBeton_Struct& m, int item, int variant) {
  const Bewehrung_Struct& b = m.bewehrung[item];
  return Get_Stahl_Linie(m.new_codes, b.type, b.f_yd, b.f_td, b.eps_uk, b.reserve, b.E_s, variant);
}

}  // namespace

BTN_Spannungsdehnungslinie* Get_Stahl_Linie(int family, int index, double d0, double d1, double d2,
                                            double d3, double d4, int variant) {
  const bool eingebaut = index >= 0 && index <= 4;
  BTN_Spannungsdehnungslinie* l = Kopie(eingebaut ? kStahlNamen[index] : "BSt 500 S");
  if (!l) return nullptr;
  if (family != 0 || index >= 3 || !eingebaut) {
    double* p = l->par;
    p[0] = p[1] = 1000.0 * d0;
    const double epsy = d4 != 0.0 ? 1000.0 * d0 / d4 : 0.0;
    p[2] = -epsy;
    p[3] = epsy;
    p[4] = d2;
    const double verfestigung = d2 - epsy != 0.0 ? 1000.0 * (d1 - d0) / (d2 - epsy) : 0.0;
    if (eingebaut) {
      p[6] = 1.0;
    } else {
      p[5] = d3;
    }
    p[7] = verfestigung;
  }
  Variante_Setzen(l, variant);
  return l;
}

BTN_Spannungsdehnungslinie* Get_Beton_Linie(int family, int index, double d0, double d1, double d2,
                                            double d3, double d4, double d5, double d6,
                                            int variant) {
  const bool eingebaut = index >= 0 && index <= 19;
  BTN_Spannungsdehnungslinie* l = Kopie(eingebaut ? kBetonNamen[index] : "B35");
  if (!l) return nullptr;
  double* p = l->par;
  if (!eingebaut || family != 0 || index >= 5) {
    p[0] = 1000.0 * d0;
    p[2] = d1;
    p[4] = d2;
    p[5] = d3;
    p[6] = d4;
  }
  p[1] = p[3] = p[7] = 0.0;
  p[8] = eingebaut ? 0.0 : d5;
  p[9] = eingebaut ? 0.0 : d6;
  Variante_Setzen(l, variant);
  return l;
}

BTN_Querschnitt* Create_Heiss_Querschnitt(Btn015_Struct* wp, const void*,
                                          const StahlBeton_Struct* mp, double zoneTop,
                                          double zoneBottom, double zoneSide, int cvar, int svar,
                                          int* barCount, double* barAreas, const double*,
                                          int mode) {
  const Btn015_Struct& w = *wp;
  const StahlBeton_Struct& m = *mp;
  if (m.n_beton != 1 || w.elementType < 0 || w.elementType > 3 || 2 * kHeissRing >= 128)
    return nullptr;
  if (m.n_bewehrung < 1) return nullptr;
  BTN_Querschnitt* q = Create_BTN_QuerschnittEx(1, 0);
  if (!q) return nullptr;
  Bauer B{q};
  const Beton_Struct& c = m.beton[0];
  BTN_Spannungsdehnungslinie* beton =
      B.Linie(Get_Beton_Linie(m.new_codes, c.grade, c.f_cd, c.eps_c2, c.eps_cu2, c.eps_imposed, c.n,
                              c.reserve_2, c.reserve_3, cvar));
  const double* d = w.dims;
  const double h = 0.01 * d[0], s = 0.01 * zoneSide, z1 = 0.01 * zoneTop, z2 = 0.01 * zoneBottom;
  const double dist = 0.01 * w.fireBarDist;
  int n = 0;
  if (w.elementType != 3) {
    double Y = 0.0, zb = 0.0, zt = 0.0;
    if (w.elementType == 0) {
      const double b = 0.01 * d[3];
      B.Polygon({{b / 2 - s, h / 2 - z2},
                 {s - b / 2, h / 2 - z2},
                 {s - b / 2, z1 - h / 2},
                 {b / 2 - s, z1 - h / 2}},
                beton);
      Y = b / 2 - dist;
      zb = h / 2 - 0.01 * d[7];
      zt = 0.01 * d[6] - h / 2;
    } else if (w.elementType == 1) {
      const double bf = 0.01 * d[4], bw = 0.01 * d[3], hf = 0.01 * d[1];
      if (bf >= bw)
        B.Polygon({{bf / 2, z1},
                   {bf / 2, hf - s},
                   {bw / 2 - s, hf - s},
                   {bw / 2 - s, h - z2},
                   {s - bw / 2, h - z2},
                   {s - bw / 2, hf - s},
                   {-bf / 2, hf - s},
                   {-bf / 2, z1}},
                  beton);
      else
        B.Polygon({{bf / 2 - s, z1},
                   {bf / 2 - s, hf + s},
                   {bw / 2, hf + s},
                   {bw / 2, h - z2},
                   {-bw / 2, h - z2},
                   {-bw / 2, hf + s},
                   {s - bf / 2, hf + s},
                   {s - bf / 2, z1}},
                  beton);
      Y = std::min(bf, bw) / 2 - dist;
      zb = h - 0.01 * d[7];
      zt = 0.01 * d[6];
    } else {
      const double bt = 0.01 * d[4], ht = 0.01 * d[1], bb = 0.01 * d[5], hb = 0.01 * d[2];
      const double bw = 0.01 * d[3];
      B.Polygon({{bt / 2 - s, z1},
                 {bt / 2 - s, ht - s},
                 {bw / 2 - s, ht - s},
                 {bw / 2 - s, h - hb + s},
                 {bb / 2 - s, h - hb + s},
                 {bb / 2 - s, h - z2},
                 {s - bb / 2, h - z2},
                 {s - bb / 2, h - hb + s},
                 {s - bw / 2, h - hb + s},
                 {s - bw / 2, ht - s},
                 {s - bt / 2, ht - s},
                 {s - bt / 2, z1}},
                beton);
      Y = bw / 2 - dist;
      zb = h - 0.01 * d[7];
      zt = 0.01 * d[6];
    }
    const bool zweiter = zoneTop > 0.001 || zoneBottom > 0.001;
    std::vector<std::pair<double, double>> unten{{Y, zb}}, oben{{-Y, zt}};
    if (zweiter) {
      unten.push_back({-Y, zb});
      oben.push_back({Y, zt});
    }
    B.Staebe(unten, B.Linie(Stahllinie(m, Stahl_Item(m, 0), svar)));
    B.Staebe(oben, B.Linie(Stahllinie(m, Stahl_Item(m, 1), svar)));
    n = 2;
    barAreas[0] = barAreas[1] = 1.0;
  } else {
    const double R = 0.01 * d[0], Ri = 0.01 * d[1];
    BTN_Querschnittsknoten* mitte = B.Knoten(0.0, 0.0);
    if (B.ok) B.Gruppe(Create_BTN_Querschnittskreis(++B.nGruppen, beton, mitte, R - z2));
    if (B.ok && d[1] > 0.0) B.Gruppe(Create_BTN_Querschnittskreis(++B.nGruppen, beton, mitte, -Ri));
    const double schritt = 2.0 * std::numbers::pi / kHeissRing;
    const bool ring = d[1] > 0.001;
    const int anzahl = ring ? 2 * kHeissRing : kHeissRing;
    for (int j = 0; j < anzahl && B.ok; ++j) {
      const bool aussen = j < kHeissRing;
      const double r = aussen ? R - 0.01 * d[7] : Ri + 0.01 * d[6];
      int item;
      if (aussen) {
        item = m.n_bewehrung >= kHeissRing ? j : 0;
      } else if (m.n_bewehrung >= 2 * kHeissRing) {
        item = j;
      } else {
        item = m.n_bewehrung >= kHeissRing ? kHeissRing - 1 : 1;
      }
      item = std::min(item, m.n_bewehrung - 1);
      B.Staebe({{r * std::cos(j * schritt), r * std::sin(j * schritt)}},
               B.Linie(Stahllinie(m, item, svar)));
      barAreas[j] = 1.0 / kHeissRing;
    }
    n = anzahl;
  }
  if (!B.ok) {
    Destroy_BTN_Querschnitt(q);  // nothing half-built reaches the caller
    return nullptr;
  }
  if (barCount) *barCount = n;
  if (g_PlotHeiss && mode != 0) {
    Brand_Punktnummern = 0;
    Print_Brand_Querschnitt(g_PlotHeiss, q, w.elementType == 3 && d[1] > 0.0 ? 1 : 0, n, 0, 0,
                            "'heißer' Querschnitt:");
    std::fclose(g_PlotHeiss);
    g_PlotHeiss = nullptr;
  }
  return q;
}

int Set_Heiss_Material(const StahlBeton_Struct* mp, BTN_Querschnitt* q, int cvar, int svar) {
  const StahlBeton_Struct& m = *mp;
  const int ng = Count_BTN_Querschnittsgruppen(q);
  int k = 0;
  for (int g = 0; g < ng; ++g) {
    BTN_Querschnittsgruppe* grp = Get_BTN_Querschnittsgruppe(q, g);
    if (!grp || !grp->linie) continue;
    const uint32_t art = grp->linie->typ & 0x3FFF;
    double p[kBTN_AnzParameter], alt[kBTN_AnzParameter];
    Get_BTN_Gruppenlinie_Parameter(grp, p);
    if (art == 0 || art == kBTN_Beton) {
      if (m.n_beton < 1) continue;
      const Beton_Struct& c = m.beton[0];
      p[0] = 1000.0 * c.f_cd;
      p[1] = 0.0;
      p[2] = c.eps_c2;
      p[3] = 0.0;
      p[4] = c.eps_cu2;
      p[5] = c.eps_imposed;
      p[6] = c.n;
      p[8] = c.reserve_2;
      p[9] = c.reserve_3;
      Swap_BTN_Gruppenlinie_Parameter(grp, p, alt);
      Variante_Setzen(grp->linie, cvar);
    } else if (art == kBTN_Stahl) {
      if (m.n_bewehrung < 1) continue;
      const Bewehrung_Struct& b = m.bewehrung[Stahl_Item(m, k++)];
      if (svar == 5) {
        p[0] = 1000.0 * b.f_yk;
        p[1] = 1000.0 * b.f_y;
        p[2] = 20.0;
        p[3] = b.eps_lim;
        p[4] = b.eps_uk;
        p[5] = b.reserve;
        p[6] = 1000.0 * b.cleared;
        p[7] = b.E_s;
      } else {
        p[0] = p[1] = 1000.0 * b.f_yk;
        p[2] = b.E_s != 0.0 ? -1000.0 * b.f_yk / b.E_s : 0.0;
        p[3] = -p[2];
        p[4] = b.eps_uk;
        p[5] = b.reserve;
        p[6] = 1.0;
        p[7] = 0.0;
      }
      Swap_BTN_Gruppenlinie_Parameter(grp, p, alt);
      Variante_Setzen(grp->linie, svar);
    }
  }
  Invalidate_BTN_Querschnitt(q, kBTN_Gueltig_Alle);
  return ng;
}

int Set_Heiss_Bewehrung(const double* areas, BTN_Querschnitt* q) {
  const int ng = Count_BTN_Querschnittsgruppen(q);
  int k = 0;
  for (int g = 0; g < ng; ++g) {
    BTN_Querschnittsgruppe* grp = Get_BTN_Querschnittsgruppe(q, g);
    if (!Ist_Stahl(grp)) continue;
    const double a = areas[k++];
    BTN_Gruppenoption neu{0, 0.0}, alt{};
    if (a >= 0.0001) {
      const int np = Count_BTN_Querschnittspunkte(grp);
      neu = {1, np > 0 ? a / np : 0.0};
    }
    Swap_BTN_Gruppenoption(grp, &neu, &alt);
  }
  Invalidate_BTN_Querschnitt(q, kBTN_Gueltig_Material);
  return ng;
}

int Calc_Heiss_Dehnung(double* areas, BTN_Querschnitt* q, const BTN_Nachweis_Eingabe* S,
                       BTN_Nachweis_Ergebnis* res) {
  if (std::fabs(S->N) < 0.001 && std::fabs(S->My) < 0.001 && std::fabs(S->Mz) < 0.001) {
    res->winkel_grad = res->lastfaktor = res->faktor = res->eps0 = 0.0;
    return 5;
  }
  Set_Heiss_Bewehrung(areas, q);
  if (Calc_BTN_Querschnittsnachweis(4, S, res) == 0) return 6;
  if (res->lastfaktor < 1e-08) return 3;
  if (res->lastfaktor < 0.995) return 7;
  const int ng = Count_BTN_Querschnittsgruppen(q);
  int k = 0;
  for (int g = 0; g < ng; ++g)
    if (Ist_Stahl(Get_BTN_Querschnittsgruppe(q, g))) areas[k++] *= res->faktor;
  return 0;
}

void Init0_Brand_Elemente(int count, Brand_Punkt* p) {
  for (int i = 0; i < count; ++i) p[i] = Brand_Punkt{0, 0.0, 0.0, 0.0};
}
