// Stress-strain laws: the law record, the 25 built-in grades, the bilinear steel law and the
// segment tables that the integration evaluates.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "ui/dbgalloc.h"
#include "section/xmasque.h"

namespace {

struct Standard_Eintrag {
  const char* name;
  int32_t nummer;
  uint32_t typ;
  double beta, epsD, epsZ, epsu, exponent;
};

// Design strengths of the older and newer German grades (kN/m²), the strain at the
// strength and the limit strain (per mille). DIN 1045 (1988) for "B.." and "BSt ..",
// DIN 1045-1 for "C..": the parabola-rectangle with eps_c2 / eps_c2u of Table 9.
constexpr Standard_Eintrag kStandard[] = {
    {"B15", -15, 0x8001, 10500, -2.0, 0, -3.5, 2.0},
    {"B25", -25, 0x8001, 17500, -2.0, 0, -3.5, 2.0},
    {"B35", -35, 0x8001, 23000, -2.0, 0, -3.5, 2.0},
    {"B45", -45, 0x8001, 27000, -2.0, 0, -3.5, 2.0},
    {"B55", -55, 0x8001, 30000, -2.0, 0, -3.5, 2.0},
    {"BSt 220/340", -220, 0x8002, 220000, -1.048, 1.048, 5.0, 1.0},
    {"BSt 420 S", -420, 0x8002, 420000, -2.0, 2.0, 5.0, 1.0},
    {"BSt 500 S", -500, 0x8002, 500000, -2.381, 2.381, 5.0, 1.0},
    {"C12/15", -1215, 0x8001, 10500, -2.0, 0, -3.5, 2.0},
    {"C16/20", -1620, 0x8001, 10500, -2.0, 0, -3.5, 2.0},
    {"C20/25", -2025, 0x8001, 17500, -2.0, 0, -3.5, 2.0},
    {"C25/30", -2530, 0x8001, 17500, -2.0, 0, -3.5, 2.0},
    {"C30/37", -3037, 0x8001, 17500, -2.0, 0, -3.5, 2.0},
    {"C35/45", -3545, 0x8001, 23000, -2.0, 0, -3.5, 2.0},
    {"C40/50", -4050, 0x8001, 23000, -2.0, 0, -3.5, 2.0},
    {"C45/55", -4555, 0x8001, 23000, -2.0, 0, -3.5, 2.0},
    {"C50/60", -5060, 0x8001, 27000, -2.0, 0, -3.5, 2.0},
    {"C55/67", -5567, 0x8001, 27000, -2.03, 0, -3.1, 2.0},
    {"C60/75", -6075, 0x8001, 30000, -2.06, 0, -2.7, 1.9},
    {"C70/85", -7085, 0x8001, 30000, -2.1, 0, -2.5, 1.8},
    {"C80/95", -8095, 0x8001, 30000, -2.14, 0, -2.4, 1.7},
    {"C90/105", -90105, 0x8001, 30000, -2.17, 0, -2.3, 1.6},
    {"C100/115", -100115, 0x8001, 30000, -2.2, 0, -2.2, 1.55},
    {"BSt 500 SA", -5001, 0x8002, 500000, -2.5, 2.5, 25.0, 1.0},
    {"BSt 500 SB", -5002, 0x8002, 500000, -2.5, 2.5, 25.0, 1.0},
};
constexpr int kAnzStandard = int(sizeof kStandard / sizeof kStandard[0]);

// The built-in law records, filled once from the table. Handed out as const: users copy.
const std::array<BTN_Spannungsdehnungslinie, kAnzStandard>& Standardlinien() {
  static const std::array<BTN_Spannungsdehnungslinie, kAnzStandard> linien = [] {
    std::array<BTN_Spannungsdehnungslinie, kAnzStandard> a{};
    for (int i = 0; i < kAnzStandard; ++i) {
      const Standard_Eintrag& e = kStandard[i];
      BTN_Spannungsdehnungslinie& l = a[i];
      Init_BTN_Header(&l, &BTN_Typ_Spannungsdehnungslinie, e.nummer, 1);
      l.typ = e.typ;
      l.name = const_cast<char*>(e.name);  // never freed: built-in laws are never destroyed
      l.par[kBTN_betaD] = l.par[kBTN_betaZ] = e.beta;
      l.par[kBTN_epsD] = e.epsD;
      l.par[kBTN_epsZ] = e.epsZ;
      l.par[kBTN_epsu] = e.epsu;
      l.par[kBTN_exponent] = e.exponent;
      l.gekoppelt_faktor = -1.0;
    }
    return a;
  }();
  return linien;
}

}  // namespace

BTN_Spannungsdehnungslinie* Create_BTN_Spannungsdehnungslinie(int32_t nummer, uint32_t typ,
                                                              const char* name, const double* par) {
  if (!par) return nullptr;
  auto* l = static_cast<BTN_Spannungsdehnungslinie*>(Dbg_Malloc(
      __FILE__, __LINE__, "Create_BTN_Spannungsdehnungslinie", sizeof(BTN_Spannungsdehnungslinie)));
  if (!l) return nullptr;
  std::memset(l, 0, sizeof *l);
  if (name) {
    l->name = Dbg_Strdup(__FILE__, __LINE__, "Create_BTN_Spannungsdehnungslinie", name);
    if (!l->name) {
      Dbg_Free(__FILE__, __LINE__, "Create_BTN_Spannungsdehnungslinie", l);
      return nullptr;
    }
  }
  Init_BTN_Header(l, &BTN_Typ_Spannungsdehnungslinie, nummer, 0);
  l->typ = typ;
  std::memcpy(l->par, par, sizeof l->par);
  l->gekoppelt_faktor = -1.0;
  return l;
}

BTN_Spannungsdehnungslinie* Copy_BTN_Spannungsdehnungslinie(const BTN_Spannungsdehnungslinie* l) {
  if (!l) return nullptr;
  auto* c = static_cast<BTN_Spannungsdehnungslinie*>(Dbg_Malloc(
      __FILE__, __LINE__, "Copy_BTN_Spannungsdehnungslinie", sizeof(BTN_Spannungsdehnungslinie)));
  if (!c) return nullptr;
  *c = *l;
  if (l->name) {
    c->name = Dbg_Strdup(__FILE__, __LINE__, "Copy_BTN_Spannungsdehnungslinie", l->name);
    if (!c->name) {
      Dbg_Free(__FILE__, __LINE__, "Copy_BTN_Spannungsdehnungslinie", c);
      return nullptr;
    }
  }
  Reference_BTN_Element(c->gekoppelt);
  return c;
}

int Set_BTN_Spannungsdehnungslinie(BTN_Querschnitt* q, BTN_Spannungsdehnungslinie* l,
                                   const double* par) {
  if (!l || !par) return 0;
  std::memcpy(l->par, par, sizeof l->par);
  if (q) q->gueltig &= ~kBTN_Gueltig_Tabellen;
  return 1;
}

int Destroy_BTN_Spannungsdehnungslinie(BTN_Spannungsdehnungslinie* l) {
  if (!l) return 0;
  if (l->name) Dbg_Free(__FILE__, __LINE__, "Destroy_BTN_Spannungsdehnungslinie", l->name);
  Release_BTN_Element(l->gekoppelt);
  Dbg_Free(__FILE__, __LINE__, "Destroy_BTN_Spannungsdehnungslinie", l);
  return 1;
}

const BTN_Spannungsdehnungslinie* Find_BTN_Standardlinie(const char* name) {
  if (!name) return nullptr;
  for (const BTN_Spannungsdehnungslinie& l : Standardlinien()) {
    if (std::strcmp(l.name, name) == 0) return &l;
  }
  return nullptr;
}

const BTN_Spannungsdehnungslinie* Get_BTN_Standardlinie(const char* name) {
  return Find_BTN_Standardlinie(name);
}

int Count_BTN_Standardlinien() { return kAnzStandard; }

const BTN_Spannungsdehnungslinie* Get_BTN_Standardlinie_Index(int index) {
  return index >= 0 && index < kAnzStandard ? &Standardlinien()[index] : nullptr;
}

int Get_BTN_Linie_Grenzdehnungen(const BTN_Spannungsdehnungslinie* l, double* unten, double* oben) {
  if (!l || !unten || !oben) return 0;
  uint32_t art = l->typ & kBTN_ArtMaske;
  const double epsu = l->par[kBTN_epsu];
  if (art != kBTN_Beton && art != kBTN_Stahl) art = epsu < 0.0 ? kBTN_Beton : kBTN_Stahl;
  *unten = -std::fabs(epsu);
  *oben = art == kBTN_Beton ? kBTN_FMAX : std::fabs(epsu);
  return int(art);
}

int Calc_BTN_Stahlparameter(double E, double f, double eps_u, double h, double* out) {
  if (!out) return 0;
  std::fill(out, out + kBTN_AnzParameter, 0.0);
  if (eps_u <= 0.0) eps_u = 150.0;
  const double fk = 1000.0 * f;  // N/mm² -> kN/m²; E in N/mm² is already kN/m² per per mille
  if (E * eps_u < fk) E = fk / eps_u;  // yield point moved to the limit strain
  h = std::clamp(h, 0.0, 0.9999 * E);
  // The elastic line E eps meets the hardening line through (eps_u, f) at eps_y.
  const double eps_y = (fk - h * eps_u) / (E - h);
  out[kBTN_betaD] = out[kBTN_betaZ] = E * eps_y;
  out[kBTN_epsD] = -eps_y;
  out[kBTN_epsZ] = eps_y;
  out[kBTN_epsu] = eps_u;
  out[kBTN_exponent] = 1.0;
  out[kBTN_steigung] = h;
  return 1;
}

// --- segment tables --------------------------------------------------------------------

namespace {

// Table under construction: every new segment starts from the default row.
struct Tabelle {
  BTN_Linienabschnitt s[kBTN_MaxAbschnitte + 2];
  int n = 0;
  BTN_Linienabschnitt& Neu(double bis, double bezug) {
    BTN_Linienabschnitt& a = s[n++];
    a = {bezug, bis, 0.0, 0.0, 1.0, 0.0, kBTN_Form_Keine};
    return a;
  }
};

// Constant c; a zero constant carries no stress (shape stays -1).
void Konstant(BTN_Linienabschnitt& a, double c) {
  if (c != 0.0) {
    a.a = c;
    a.form = kBTN_Form_Konstant;
  }
}

void Linear(BTN_Linienabschnitt& a, double offset, double b) {
  a.a = offset;
  a.b = b;
  a.inv = 1.0;
  a.param = 1.0;
  a.form = kBTN_Form_Linear;
}

// Beyond a limit: linear with the residual slope r from offset a, or the constant a.
void Rest(BTN_Linienabschnitt& a, double offset, bool rest, double r) {
  if (rest) {
    Linear(a, offset, r);
  } else {
    Konstant(a, offset);
  }
}

inline double Stress_At(const BTN_Linienabschnitt& a, double eps) {
  double Et;
  return BTN_Abschnitt_Wert(a, eps, &Et);
}

// Merges neighbours of shape 0 or 1 that continue each other (same code, no stress jump at
// the kept segment's upper bound, equal slopes for lines); the later one replaces the kept.
int Merge(BTN_Linienabschnitt* s, int n, double stol, double ktol) {
  if (n <= 1) return n;
  int k = 0;
  for (int i = 1; i < n; ++i) {
    const BTN_Linienabschnitt& a = s[k];
    const BTN_Linienabschnitt& b = s[i];
    bool merge = a.form == b.form && (a.form == kBTN_Form_Konstant || a.form == kBTN_Form_Linear);
    if (merge) merge = std::fabs(Stress_At(a, a.bis) - Stress_At(b, a.bis)) <= stol;
    if (merge && a.form == kBTN_Form_Linear) merge = std::fabs(a.b * a.inv - b.b * b.inv) <= ktol;
    if (merge) {
      s[k] = b;
    } else {
      s[++k] = b;
    }
  }
  return k + 1;
}

// Residual slope beyond the limit strains: the given share o.wert of the law's strength per
// strain, unless switched off for concrete or steel laws. false when none.
bool Restneigung(const BTN_Querschnittsoptionen& o, const double* p, int art, double* r) {
  const double pq = std::fabs(p[0]) + std::fabs(p[1]);
  const double eq = std::fabs(p[2]) + std::fabs(p[3]);
  if ((o.flags & kBTN_Opt_Reststeifigkeit) && o.wert > 0.0 &&
      !(art == int(kBTN_Beton) && (o.flags & kBTN_Opt_NichtBeton)) &&
      !(art == int(kBTN_Stahl) && (o.flags & kBTN_Opt_NichtStahl)) && eq > 0.0) {
    *r = pq * o.wert / eq;
    return true;
  }
  return false;
}

// Segments of the symmetric law of variants 5 and 6: a straight part to et, an elliptic arc to
// the peak at ep (the steel law of EN 1992-1-2 Table 3.1), a plateau to p3 and the end at p4
// (variant 6: falling to 0 between p3 and p4), compression C1..C5, then tension T1..T5.
void Abschnitte_Brandstahl(Tabelle& t, const double* p, uint32_t v, bool rest, double r) {
  // Strains p2, p3, p4 as magnitudes.
  const double et = p[7] > 0.0 ? p[1] / p[7] : 0.0;
  double St = p[0], Sc = p[0], Sl = p[1], Ec = p[7], ep = p[2], k = 2.01;
  if (p[1] >= p[0]) {
    St = Sc = p[1];
    ep = et;
  } else if (p[2] <= et) {
    ep = et;
  } else {
    const double x = (p[2] - et) * p[7] / (p[0] - p[1]);
    if (x > 2.01) k = x;  // the arc meets the straight part with the same slope
  }
  if (p[6] < 0.0) {
    Sc = St + p[6];
    if (Sc > 0.0) {
      Sl = std::max(p[1] + p[6], 0.0);
      Ec = Sl / et;
    } else {
      Sc = Sl = Ec = 0.0;
    }
  }
  const double K1 = (k - 1.0) / (k - 2.0);
  const double W = std::sqrt(k * (k - 2.0)) / ((k - 1.0) * (ep - et));
  const bool v6 = v == 6;
  if (p[4] < kBTN_FMAX) Rest(t.Neu(-p[4], -p[4]), v6 ? 0.0 : -Sc, rest, r);  // C1
  if (p[3] < p[4]) {                                                         // C2
    BTN_Linienabschnitt& a = t.Neu(-p[3], -p[4]);
    if (v6) {
      Linear(a, 0.0, -Sc / (p[4] - p[3]));
    } else {
      Konstant(a, -Sc);
    }
  }
  if (ep < p[3]) Konstant(t.Neu(-ep, -ep), -Sc);  // C3
  if (et < ep) {                                  // C4
    BTN_Linienabschnitt& a = t.Neu(-et, -ep);
    a.a = -Sc;
    a.b = (Sc - Sl) * K1;
    a.inv = W;
    a.param = k;
    a.form = kBTN_Form_Ellipse;
  }
  if (et > 0.0) Linear(t.Neu(0.0, 0.0), 0.0, Ec);   // C5
  if (et > 0.0) Linear(t.Neu(et, 0.0), 0.0, p[7]);  // T1
  if (et < ep) {                                    // T2
    BTN_Linienabschnitt& a = t.Neu(ep, ep);
    a.a = St;
    a.b = -(St - p[1]) * K1;
    a.inv = -W;
    a.param = k;
    a.form = kBTN_Form_Ellipse;
  }
  if (ep < p[3]) Konstant(t.Neu(p[3], ep), St);  // T3
  if (p[3] < p[4]) {                             // T4
    BTN_Linienabschnitt& a = t.Neu(p[4], p[4]);
    if (v6) {
      Linear(a, 0.0, -St / (p[4] - p[3]));
    } else {
      Konstant(a, St);
    }
  }
  if (p[4] < kBTN_FMAX) Rest(t.Neu(kBTN_FMAX, p[4]), v6 ? 0.0 : St, rest, r);  // T5
}

// Segments of the standard rule set, compression first: beyond the compression limit (G1),
// beyond the compressive strength (G2; EN 1992-1-1 (3.14) continued for variant 3, falling to
// 0 for variant 4), the rising parts in compression (G3) and tension (G4), the tension
// plateau (G5, none for concrete) and beyond the tension limit (G6).
void Abschnitte_Standard(Tabelle& t, const double* p, uint32_t v, int art, double lo, double hi,
                         bool rest, double r) {
  const double n = p[6];
  auto aufsteigend = [&](BTN_Linienabschnitt& a, double b, double inv) {
    a.b = b;
    a.inv = inv;
    a.param = n;
    if (n == 0.0) {
      a.form = kBTN_Form_Keine;
    } else if (v == 1 || v == 3) {
      a.form = kBTN_Form_EC2;
    } else if (v == 2 || v == 4) {
      a.form = kBTN_Form_EC2_Brand;
    } else if (n == 2.0) {
      a.form = kBTN_Form_Parabel;
    } else if (n == 1.0) {
      a.form = kBTN_Form_Linear;
    } else {
      a.form = kBTN_Form_Potenz;
    }
  };
  if (lo > -kBTN_FMAX) {  // G1 beyond the compression limit
    const double a = v == 4 ? 0.0 : (lo - p[2]) * p[7] - p[0];
    Rest(t.Neu(lo, lo), a, rest, r);
  }
  if (lo < p[2]) {  // G2 beyond the compressive strength
    BTN_Linienabschnitt& a = t.Neu(p[2], p[2]);
    if (v == 3) {
      if (n != 0.0) {  // EN 1992-1-1 (3.14) continued; shape 4 keeps the peak beyond u = 1
        a.bezug = 0.0;
        a.a = 0.0;
        a.b = -p[0];
        a.inv = 1.0 / p[2];
        a.param = n;
        a.form = kBTN_Form_EC2;
      }
    } else if (v == 4) {
      if (n != 0.0) Linear(a, -p[0], -p[0] / (p[2] - lo));  // falling to 0 at lo
    } else if (p[7] != 0.0) {
      Linear(a, -p[0], p[7]);
    } else {
      Konstant(a, -p[0]);
    }
  }
  if (p[2] < 0.0) aufsteigend(t.Neu(0.0, 0.0), -p[0], 1.0 / p[2]);  // G3
  if (p[3] > 0.0) {                                                 // G4
    BTN_Linienabschnitt& a = t.Neu(p[3], 0.0);
    a.inv = 1.0 / p[3];
    if (art == int(kBTN_Beton)) {
      if (p[1] != 0.0) {
        a.b = p[1];
        a.param = 1.0;
        a.form = kBTN_Form_Linear;
      }
    } else {
      aufsteigend(a, p[1], 1.0 / p[3]);
    }
  }
  const double fz = art == int(kBTN_Beton) ? 0.0 : p[1];  // concrete: no tension beyond
  if (hi > p[3]) {                                        // G5
    BTN_Linienabschnitt& a = t.Neu(hi >= kBTN_FMAX ? kBTN_FMAX : hi, p[3]);
    if (p[7] != 0.0) {
      Linear(a, fz, p[7]);
    } else {
      Konstant(a, fz);
    }
  }
  if (hi < kBTN_FMAX) Rest(t.Neu(kBTN_FMAX, hi), (hi - p[3]) * p[7] + fz, rest, r);  // G6
}

}  // namespace

int Calc_BTN_Linienabschnitte(BTN_Spannungsdehnungslinie* l, const BTN_Querschnittsoptionen* opt) {
  if (!l) return 0;
  const BTN_Querschnittsoptionen o = opt ? *opt : BTN_Querschnittsoptionen{0, 0.0};
  const double* p = l->par;
  const uint32_t v = BTN_Variante(l->typ);
  double lo = 0.0, hi = 0.0;
  const int art = Get_BTN_Linie_Grenzdehnungen(l, &lo, &hi);

  // Pre-strain plane from the parameters, unless switched off.
  if (o.flags & kBTN_Opt_KeineVordehnung) {
    l->satz.vordehnung = {0.0, 0.0, 0.0, 0.0};
  } else {
    l->satz.vordehnung = {p[kBTN_vorwinkel], p[kBTN_epsV], p[kBTN_vorkappa], 0.0};
  }
  double r = 0.0;
  const bool rest = Restneigung(o, p, art, &r);
  const double pq = std::fabs(p[0]) + std::fabs(p[1]);
  const double eq = std::fabs(p[2]) + std::fabs(p[3]);

  Tabelle t;
  if (p[kBTN_exponent] >= 10000.0) {
    // Rigid-plastic: -betaD below 0, betaZ above; no merge.
    Konstant(t.Neu(0.0, 0.0), p[0] > 0.0 ? -p[0] : 0.0);
    Konstant(t.Neu(kBTN_FMAX, 0.0), p[1] > 0.0 ? p[1] : 0.0);
    std::copy(t.s, t.s + t.n, l->satz.abschnitte);
    l->satz.anzahl = t.n;
    return 1;
  }
  if (v == 5 || v == 6)
    Abschnitte_Brandstahl(t, p, v, rest, r);
  else
    Abschnitte_Standard(t, p, v, art, lo, hi, rest, r);

  const int n = Merge(t.s, t.n, pq * 1e-10, eq > 0.0 ? pq * 1e-10 / eq : kBTN_FMAX);
  std::copy(t.s, t.s + n, l->satz.abschnitte);
  l->satz.anzahl = n;
  return 1;
}
