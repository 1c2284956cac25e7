// Internal forces and tangent of a section for a strain plane, and the integrators over
// points, areas (through their boundary edges) and circles.
#include "section/integration.h"

#include <cmath>
#include <cstring>

namespace {

double skalierung[4] = {1.0, 1.0, 1.0, 1.0};
bool skalierung_aktiv = false;

constexpr double kPi = 3.14159265358979323846;

// Sums of one group's integrals before the group factor and the sign rules: ∫σ, ∫σy, ∫σz and
// ∫Et, ∫Et y, ∫Et z, ∫Et y², ∫Et yz, ∫Et z².
struct Summen {
  double S0 = 0, Sy = 0, Sz = 0;
  double T1 = 0, Ty = 0, Tz = 0, Tyy = 0, Tyz = 0, Tzz = 0;
};

// Adds the sums with factor w into the record; a field adds X = ∫σ f.
void Eintragen(const Summen& s, const BTN_Gruppenebene* feld, double w,
               BTN_Schnittgroessen_Tangente* out, uint32_t bits) {
  if (bits & kBTN_Kraefte) {
    out->kraefte.N += w * s.S0;
    out->kraefte.My += w * s.Sz;
    out->kraefte.Mz -= w * s.Sy;
    if (feld) out->kraefte.X += w * (feld->c0 * s.S0 + feld->c1 * s.Sy + feld->c2 * s.Sz);
  }
  if (bits & kBTN_Tangente) {
    double(*b)[4] = out->block;
    b[0][0] += w * s.T1;
    b[0][1] += w * s.Tz;
    b[0][2] -= w * s.Ty;
    b[1][0] += w * s.Ty;
    b[1][1] += w * s.Tyz;
    b[1][2] -= w * s.Tyy;
    b[2][0] += w * s.Tz;
    b[2][1] += w * s.Tzz;
    b[2][2] -= w * s.Tyz;
  }
}

const BTN_Gruppenebene* Angenommenes_Feld(const BTN_Gruppenebene* feld) {
  return Check_BTN_Lineares_Feld(feld) ? feld : nullptr;
}

constexpr double kGauss3_x[3] = {0.11270166537926, 0.5, 0.88729833462074};
constexpr double kGauss3_w[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};
constexpr double kGauss5_x[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                                 0.9530899229693319};
constexpr double kGauss5_w[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                 0.239314335249683, 0.1184634425280945};

// One piece of an edge from (y1, z1) to (y2, z2) inside one segment: the negated line
// integrals of σz, σz²/2, σyz (and Et times z, yz, y²z, z²/2, yz²/2, z³/3).
void Kantenstueck(const BTN_Linienabschnitt& s, double eps0, double kappa, double y1, double z1,
                  double y2, double z2, Summen& sum, uint32_t bits) {
  const double Dy = y2 - y1;
  if (s.form == kBTN_Form_Konstant) {
    if (!(bits & kBTN_Kraefte)) return;
    const double a = s.a;
    sum.S0 -= a * Dy * (z1 + z2) / 2.0;
    sum.Sz -= a * Dy * (z1 * z1 + z1 * z2 + z2 * z2) / 3.0 / 2.0;
    sum.Sy -= a * Dy * ((z1 + z2) * (y1 + y2) + z1 * y1 + z2 * y2) / 6.0;
    return;
  }
  double IN = 0, Iz = 0, Iy = 0, J1 = 0, Jy = 0, Jyy = 0, Jz = 0, Jyz = 0, Jzz = 0;
  for (int j = 0; j < 3; ++j) {
    const double y = y1 + kGauss3_x[j] * Dy;
    const double z = z1 + kGauss3_x[j] * (z2 - z1);
    double Et;
    const double sig = BTN_Abschnitt_Wert(s, eps0 + kappa * y, &Et);
    const double ws = kGauss3_w[j] * sig * z;
    IN += ws;
    Iz += ws * z;
    Iy += ws * y;
    const double K = kGauss3_w[j] * Et * z;
    J1 += K;
    Jy += y * K;
    Jyy += y * y * K;
    Jz += z * K;
    Jyz += y * z * K;
    Jzz += z * z * K;
  }
  if (bits & kBTN_Kraefte) {
    sum.S0 -= Dy * IN;
    sum.Sz -= Dy * Iz / 2.0;
    sum.Sy -= Dy * Iy;
  }
  if (bits & kBTN_Tangente) {
    sum.T1 -= Dy * J1;
    sum.Ty -= Dy * Jy;
    sum.Tyy -= Dy * Jyy;
    sum.Tz -= Dy * Jz / 2.0;
    sum.Tyz -= Dy * Jyz / 2.0;
    sum.Tzz -= Dy * Jzz / 3.0;
  }
}

// One angle interval phi_a .. phi_b of a disc (centre yc, zc, radius R > 0).
void Kreisstueck(const BTN_Linienabschnitt& s, double eps0, double kappa, double yc, double zc,
                 double R, double pa, double pb, Summen& sum, uint32_t bits) {
  const double D = pb - pa;
  if (s.form == kBTN_Form_Konstant) {
    if (!(bits & kBTN_Kraefte)) return;
    const double flaeche = R * R * (D - std::sin(D) * std::cos(pa + pb));
    const double sa = std::sin(pa), sb = std::sin(pb);
    const double ydA = R * R *
                       (yc * (D - std::sin(D) * std::cos(pa + pb)) +
                        (2.0 * R / 3.0) * (sa * sa * sa - sb * sb * sb));
    sum.S0 += s.a * flaeche;
    sum.Sy += s.a * ydA;
    sum.Sz += s.a * zc * flaeche;
    return;
  }
  double F = 0, Fy = 0, K = 0, Ky = 0, Kyy = 0, Kzz = 0;
  for (int j = 0; j < 5; ++j) {
    const double phi = pa + kGauss5_x[j] * D;
    const double y = yc - R * std::cos(phi);
    const double h2 = (y - (yc - R)) * ((yc + R) - y);  // R² sin² phi
    const double W = kGauss5_w[j] * h2;
    double Et;
    const double sig = BTN_Abschnitt_Wert(s, eps0 + kappa * y, &Et);
    F += sig * W;
    Fy += sig * W * y;
    const double k = Et * W;
    K += k;
    Ky += y * k;
    Kyy += y * y * k;
    Kzz += h2 * k;
  }
  if (bits & kBTN_Kraefte) {
    sum.S0 += 2.0 * D * F;
    sum.Sy += 2.0 * D * Fy;
    sum.Sz += zc * 2.0 * D * F;
  }
  if (bits & kBTN_Tangente) {
    const double T1 = 2.0 * D * K, Ty = 2.0 * D * Ky;
    sum.T1 += T1;
    sum.Ty += Ty;
    sum.Tyy += 2.0 * D * Kyy;
    sum.Tz += zc * T1;
    sum.Tyz += zc * Ty;
    sum.Tzz += zc * zc * T1 + (2.0 * D / 3.0) * Kzz;
  }
}

// Turns forces and tangent back from a system turned by the angle c into the axes before
// the turn. with4: the fourth-component pairs turn as well.
void Zurueckdrehen(BTN_Schnittgroessen_Tangente* r, double c, uint32_t bits, bool with4) {
  const double C = std::cos(c), S = -std::sin(c);
  auto drehe = [C, S](double& a, double& b) {
    const double a0 = a, b0 = b;
    a = a0 * C + b0 * S;
    b = b0 * C - a0 * S;
  };
  if (bits & kBTN_Kraefte) drehe(r->kraefte.My, r->kraefte.Mz);
  if (bits & kBTN_Tangente) {
    for (int i = 0; i < 3; ++i) drehe(r->block[i][1], r->block[i][2]);
    for (int j = 0; j < 3; ++j) drehe(r->block[1][j], r->block[2][j]);
    if (with4) {
      drehe(r->block[1][3], r->block[2][3]);
      drehe(r->block[3][1], r->block[3][2]);
    }
  }
}

void Addiere(BTN_Schnittgroessen_Tangente* out, const BTN_Schnittgroessen_Tangente& a) {
  Add_BTN_Schnittgroessen_Tangente(out, &a, out);
}

bool Ist_Stahl(const BTN_Spannungsdehnungslinie* l) {
  return l && (l->typ & kBTN_ArtMaske) == kBTN_Stahl;
}

int Calc_BTN_Gruppe_Linie(BTN_Querschnitt* q, BTN_Spannungsdehnungslinie* law,
                          const BTN_Dehnungsebene* ebene, const BTN_Querschnittsgruppe* g, double w,
                          BTN_Schnittgroessen_Tangente* out, uint32_t bits) {
  if (w == 0.0) return 1;
  const BTN_Dehnungsebene P = ebene ? *ebene : BTN_Dehnungsebene{0, 0, 0, 0};
  const BTN_Transformation T = q->trafo_soll;
  const BTN_Dehnungsebene& vd = law->satz.vordehnung;
  const bool vd_zaehlt = vd.eps0 != 0.0 || vd.kappa != 0.0;
  const bool feld_mit =
      (q->optionen.flags & kBTN_Opt_Gruppenebenen) && Check_BTN_Lineares_Feld(&g->feld);
  BTN_Gruppenebene F = {0, 0, 0, 0};
  if (feld_mit) Transform_BTN_Gruppenebene(&g->feld, T.y0, T.z0, T.winkel, &F);

  BTN_Dehnungsebene W = P;
  bool gedreht = false;
  if (vd_zaehlt || (feld_mit && P.faktor != 0.0)) {
    // The pre-strain plane and -t f are given in the working axes like the plane: both join
    // the plane in its own turned system.
    const BTN_Dehnungsebene P1 = {0.0, P.eps0, P.kappa, 0.0};
    BTN_Dehnungsebene P2 = {0, 0, 0, 0};
    if (vd_zaehlt) P2 = {vd.winkel - P.winkel, vd.eps0, vd.kappa, 0.0};
    if (feld_mit) {
      BTN_Dehnungsebene G;
      Calc_BTN_Feldebene(&F, P.faktor, &G);
      if (vd_zaehlt) {
        Add_BTN_Dehnungsebene(&G, &P2, &P2);
      } else {
        P2 = G;
      }
    }
    Add_BTN_Dehnungsebene(&P1, &P2, &W);
    if (W.kappa != 0.0 && std::fabs(W.winkel) > 1e-10) {
      Set_BTN_Transformation_Werte(q, T.y0, T.z0, T.winkel + W.winkel, 0);
      Prepare_BTN_Querschnitt(q, 0);
      gedreht = true;
      if (feld_mit) Transform_BTN_Gruppenebene(&F, 0.0, 0.0, W.winkel, &F);
    }
  }
  law->satz.arbeitsebene = {0.0, W.eps0, W.kappa, 0.0};

  BTN_Schnittgroessen_Tangente eigen;
  BTN_Schnittgroessen_Tangente* ziel = out;
  if (gedreht || feld_mit) {
    std::memset(&eigen, 0, sizeof eigen);
    ziel = &eigen;
  }
  int r = 0;
  switch (g->art) {
    case kBTN_Punktgruppe:
      r = Integrate_BTN_Punktgruppe(nullptr, &law->satz, g, w, ziel, bits);
      break;
    case kBTN_Flaeche: r = Integrate_BTN_Flaeche(nullptr, &law->satz, g, w, ziel, bits); break;
    case kBTN_Kreis: r = Integrate_BTN_Kreis(nullptr, &law->satz, g, w, ziel, bits); break;
    default: r = 0; break;
  }
  if (feld_mit) {
    // X and the field column follow from the forces: f = c0 + c1 y' + c2 z'.
    const double c0 = F.c0, c1 = F.c1, c2 = F.c2;
    BTN_Schnittgroessen& k = ziel->kraefte;
    if (bits & kBTN_Kraefte) k.X = c0 * k.N - c1 * k.Mz + c2 * k.My;
    if (bits & kBTN_Tangente) {
      double(*b)[4] = ziel->block;
      for (int i = 0; i < 3; ++i) b[i][3] = c0 * b[i][0] - c1 * b[i][2] + c2 * b[i][1];
      b[3][0] = -b[0][3];
      b[3][1] = -b[2][3];
      b[3][2] = b[1][3];
      b[3][3] = c0 * b[3][0] - c1 * b[3][2] + c2 * b[3][1];
    }
  }
  if (gedreht) {
    Zurueckdrehen(ziel, W.winkel, bits, feld_mit);
    Addiere(out, *ziel);
    Set_BTN_Transformation(q, &T, 0);
    Prepare_BTN_Querschnitt(q, 0);
  } else if (feld_mit) {
    Addiere(out, *ziel);
  }
  return r;
}

int Calc_BTN_Gruppe_Linienpaar(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene,
                               const BTN_Querschnittsgruppe* g, double w,
                               BTN_Schnittgroessen_Tangente* out, uint32_t bits) {
  BTN_Spannungsdehnungslinie* law = g->linie;
  int r = Calc_BTN_Gruppe_Linie(q, law, ebene, g, w, out, bits);
  BTN_Spannungsdehnungslinie* L2 = law->gekoppelt;
  if (r == 1 && L2 && law->gekoppelt_faktor != 0.0 && L2 != law) {
    BTN_Schnittgroessen_Tangente zweit;
    std::memset(&zweit, 0, sizeof zweit);
    r = Calc_BTN_Gruppe_Linie(q, L2, ebene, g, w * law->gekoppelt_faktor, &zweit, bits);
    if (r == 1) Addiere(out, zweit);
  }
  return r;
}

int Calc_BTN_Gruppenschnittgroessen(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene,
                                    const BTN_Querschnittsgruppe* g, double scale,
                                    BTN_Schnittgroessen_Tangente* out, uint32_t bits) {
  if (!g || !g->linie) return 0;
  double w = Ist_Stahl(g->linie) && g->option.variabel ? scale : 1.0;
  w *= g->option.faktor;
  return Calc_BTN_Gruppe_Linienpaar(q, ebene, g, w, out, bits);
}

// Runs the integrator of a member over every member of a point group or an area; 1 when
// every call returned 1.
template <typename T>
int Ueber_Glieder(int (*integrator)(const BTN_Gruppenebene*, const BTN_Integrationssatz*, const T*,
                                    double, BTN_Schnittgroessen_Tangente*, uint32_t),
                  const BTN_Gruppenebene* feld, const BTN_Integrationssatz* satz,
                  const BTN_Querschnittsgruppe* g, double w, BTN_Schnittgroessen_Tangente* out,
                  uint32_t bits) {
  int ok = 1;
  if (!g->glieder) return 1;
  for (int32_t i = 0; i < g->glieder->count; ++i) {
    ok &= integrator(feld, satz, static_cast<const T*>(g->glieder->items[i]), w, out, bits);
  }
  return ok;
}

}  // namespace

// --- module state ----------------------------------------------------------------------

int Set_BTN_Skalierung(const double* faktoren) {
  if (faktoren) {
    std::memcpy(skalierung, faktoren, sizeof skalierung);
    skalierung_aktiv = true;
  } else {
    for (double& s : skalierung) s = 1.0;
    skalierung_aktiv = false;
  }
  return 1;
}

const double* Get_BTN_Skalierung(double* out) {
  if (out) {
    std::memcpy(out, skalierung, sizeof skalierung);
    return skalierung_aktiv ? out : nullptr;
  }
  return skalierung_aktiv ? skalierung : nullptr;
}

void Reset_BTN_Integration() {
  Set_BTN_Modus(0);
  Set_BTN_Skalierung(nullptr);
}

double Calc_BTN_Lineares_Feld(const BTN_Gruppenebene* feld, double y, double z) {
  return Check_BTN_Lineares_Feld(feld) ? feld->c0 + feld->c1 * y + feld->c2 * z : 0.0;
}

int Check_BTN_Gruppenebenen_Aktiv(const BTN_Querschnitt* q) {
  return (Get_BTN_Modus() & kBTN_Modus_Gruppenebenen) && q && (q->gueltig & kBTN_Feld_Vorhanden);
}

// --- planes and force records ------------------------------------------------------------

int Convert_BTN_Dehnungsebene_Kartesisch(const BTN_Dehnungsebene* p, double* out) {
  if (!p || !out) return 0;
  const double e = p->eps0, k = p->kappa, a = p->winkel, t = p->faktor;
  out[0] = e;
  out[1] = k * std::cos(a);
  out[2] = k * std::sin(a);
  out[3] = t;
  return 1;
}

BTN_Dehnungsebene Make_BTN_Polarebene(double eps0, double ky, double kz, double faktor) {
  const double kappa = std::sqrt(ky * ky + kz * kz);
  double a = 0.0;
  if (kappa > 0.0) {
    a = std::atan2(kz, ky);
    if (a < 0.0) a += 2.0 * kPi;
  }
  return {a, eps0, kappa, faktor};
}

int Convert_BTN_Dehnungsebene_Polar(const double* k, BTN_Dehnungsebene* out) {
  if (!k || !out) return 0;
  *out = Make_BTN_Polarebene(k[0], k[1], k[2], k[3]);
  return 1;
}

int Add_BTN_Dehnungsebene(const BTN_Dehnungsebene* a, const BTN_Dehnungsebene* b,
                          BTN_Dehnungsebene* out) {
  if (!out) return 0;
  const BTN_Dehnungsebene A = a ? *a : BTN_Dehnungsebene{0, 0, 0, 0};
  const BTN_Dehnungsebene B = b ? *b : BTN_Dehnungsebene{0, 0, 0, 0};
  const double Y = A.kappa * std::cos(A.winkel) + B.kappa * std::cos(B.winkel);
  const double Z = A.kappa * std::sin(A.winkel) + B.kappa * std::sin(B.winkel);
  const double kappa = std::sqrt(Y * Y + Z * Z);
  *out = {kappa > 0.0 ? std::atan2(Z, Y) : 0.0, A.eps0 + B.eps0, kappa, A.faktor + B.faktor};
  return 1;
}

int Calc_BTN_Feldebene(const BTN_Gruppenebene* feld, double t, BTN_Dehnungsebene* out) {
  if (!feld || !out) return 0;
  *out = Make_BTN_Polarebene(-t * feld->c0, -t * feld->c1, -t * feld->c2, 0.0);
  return 1;
}

int Add_BTN_Schnittgroessen(const BTN_Schnittgroessen* a, const BTN_Schnittgroessen* b,
                            BTN_Schnittgroessen* out) {
  if (!out) return 0;
  const BTN_Schnittgroessen A = a ? *a : BTN_Schnittgroessen{0, 0, 0, 0};
  const BTN_Schnittgroessen B = b ? *b : BTN_Schnittgroessen{0, 0, 0, 0};
  *out = {A.N + B.N, A.My + B.My, A.Mz + B.Mz, A.X + B.X};
  return 1;
}

int Add_BTN_Schnittgroessen_Tangente(const BTN_Schnittgroessen_Tangente* a,
                                     const BTN_Schnittgroessen_Tangente* b,
                                     BTN_Schnittgroessen_Tangente* out) {
  if (!out) return 0;
  BTN_Schnittgroessen_Tangente r;
  std::memset(&r, 0, sizeof r);
  Add_BTN_Schnittgroessen(a ? &a->kraefte : nullptr, b ? &b->kraefte : nullptr, &r.kraefte);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      r.block[i][j] = (a ? a->block[i][j] : 0.0) + (b ? b->block[i][j] : 0.0);
    }
  }
  *out = r;
  return 1;
}

// --- integration of a section ----------------------------------------------------------

int Calc_BTN_Schnittgroessen_Tangente(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene,
                                      double scale, BTN_Schnittgroessen_Tangente* out,
                                      uint32_t bits) {
  if (!out) return 0;
  std::memset(out, 0, sizeof *out);
  if (!q || !ebene) return 0;
  const BTN_Transformation T = q->trafo_soll;
  const double c = ebene->winkel;
  // Turning the section by the plane's angle leaves a strain that varies along y' only.
  if (c != 0.0) Set_BTN_Transformation_Werte(q, T.y0, T.z0, T.winkel + c, 0);
  Prepare_BTN_Querschnitt(q, 0);
  int ok = 1;
  for (int32_t i = 0; i < q->gruppen.count; ++i) {
    ok &= Calc_BTN_Gruppenschnittgroessen(
        q, ebene, static_cast<const BTN_Querschnittsgruppe*>(q->gruppen.items[i]), scale, out,
        bits);
  }
  if (c != 0.0) {
    Zurueckdrehen(out, c, bits, (q->optionen.flags & kBTN_Opt_Gruppenebenen) != 0);
    Set_BTN_Transformation(q, &T, 0);
  }
  if (skalierung_aktiv) {
    const double* s = skalierung;
    if (bits & kBTN_Kraefte) {
      out->kraefte.N *= s[0];
      out->kraefte.My *= s[1];
      out->kraefte.Mz *= s[2];
      out->kraefte.X *= s[3];
    }
    if (bits & kBTN_Tangente) {
      // Block 1 (ky) belongs to Mz, block 2 (kz) to My; a switched-off component keeps
      // a non-singular tangent through 1e-6 on its diagonal entry.
      constexpr int p[4] = {0, 2, 1, 3};
      for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) out->block[i][j] *= s[p[i]] * s[j];
        if (s[p[i]] == 0.0) out->block[i][p[i]] = 1e-6;
      }
    }
  }
  return ok;
}

int Calc_BTN_Schnittgroessen(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene, double scale,
                             BTN_Schnittgroessen* out) {
  if (!out) return 0;
  BTN_Schnittgroessen_Tangente t;
  const int r = Calc_BTN_Schnittgroessen_Tangente(q, ebene, scale, &t, kBTN_Kraefte);
  *out = t.kraefte;
  return r;
}

int Calc_BTN_Tangentenmatrix(BTN_Querschnitt* q, const BTN_Dehnungsebene* ebene, double scale,
                             BTN_Schnittgroessen_Tangente* out) {
  return Calc_BTN_Schnittgroessen_Tangente(q, ebene, scale, out, 0xFF);
}

// --- integrators -----------------------------------------------------------------------

int Calc_BTN_Abschnittsspannung(const BTN_Integrationssatz* satz, double eps, double* sigma,
                                double* Et) {
  double s = 0.0, e = 0.0;
  if (satz) {
    const int n = satz->anzahl < kBTN_MaxAbschnitte ? satz->anzahl : kBTN_MaxAbschnitte;
    for (int i = 0; i < n; ++i) {
      const BTN_Linienabschnitt& a = satz->abschnitte[i];
      if (a.bis >= eps) {
        if (a.form >= 0) s = BTN_Abschnitt_Wert(a, eps, &e);
        break;
      }
    }
  }
  if (sigma) *sigma = s;
  if (Et) *Et = e;
  return 1;
}

int Integrate_BTN_Punkt(const BTN_Gruppenebene* feld, const BTN_Integrationssatz* satz,
                        const BTN_Querschnittspunkt* p, double w, BTN_Schnittgroessen_Tangente* out,
                        uint32_t bits) {
  const double y = p->knoten->yw, z = p->knoten->zw;
  double sig, Et;
  Calc_BTN_Abschnittsspannung(satz, satz->arbeitsebene.eps0 + satz->arbeitsebene.kappa * y, &sig,
                              &Et);
  const double A = p->flaeche;
  Summen s;
  s.S0 = sig * A;
  s.Sy = sig * A * y;
  s.Sz = sig * A * z;
  const double k = Et * A;
  s.T1 = k;
  s.Ty = y * k;
  s.Tz = z * k;
  s.Tyy = y * y * k;
  s.Tyz = y * z * k;
  s.Tzz = z * z * k;
  Eintragen(s, Angenommenes_Feld(feld), w, out, bits);
  return 1;
}

int Integrate_BTN_Punktgruppe(const BTN_Gruppenebene* feld, const BTN_Integrationssatz* satz,
                              const BTN_Querschnittsgruppe* g, double w,
                              BTN_Schnittgroessen_Tangente* out, uint32_t bits) {
  return Ueber_Glieder<BTN_Querschnittspunkt>(Integrate_BTN_Punkt, feld, satz, g, w, out, bits);
}

int Integrate_BTN_Kreis(const BTN_Gruppenebene* feld, const BTN_Integrationssatz* satz,
                        const BTN_Querschnittsgruppe* g, double w,
                        BTN_Schnittgroessen_Tangente* out, uint32_t bits) {
  double R = g->radius;
  if (R == 0.0) return 1;
  if (R < 0.0) {
    R = -R;
    w = -w;
  }
  const double yc = g->zentrum->yw, zc = g->zentrum->zw;
  const double eps0 = satz->arbeitsebene.eps0, kappa = satz->arbeitsebene.kappa;
  const double e_hi = eps0 + kappa * (yc + R);
  double e = eps0 + kappa * (yc - R);
  double pa = 0.0;
  Summen s;
  for (int i = 0; i < satz->anzahl && i < kBTN_MaxAbschnitte; ++i) {
    const BTN_Linienabschnitt& a = satz->abschnitte[i];
    if (a.bis <= e) continue;
    const bool letzt = a.bis >= e_hi;
    double pb = kPi;
    if (!letzt) {
      const double d = yc - (a.bis - eps0) / kappa;
      const double h2 = R * R - d * d;
      pb = std::atan2(h2 > 0.0 ? std::sqrt(h2) : 0.0, d);
    }
    if (a.form >= 0) Kreisstueck(a, eps0, kappa, yc, zc, R, pa, pb, s, bits);
    if (letzt) break;
    e = a.bis;
    pa = pb;
  }
  Eintragen(s, Angenommenes_Feld(feld), w, out, bits);
  return 1;
}

int Integrate_BTN_Kante(const BTN_Gruppenebene* feld, const BTN_Integrationssatz* satz,
                        const BTN_Querschnittskante* kante, double w,
                        BTN_Schnittgroessen_Tangente* out, uint32_t bits) {
  double y1 = kante->anfang->yw, z1 = kante->anfang->zw;
  double y2 = kante->ende->yw, z2 = kante->ende->zw;
  if (y1 == y2) return 1;
  if (y1 > y2) {
    std::swap(y1, y2);
    std::swap(z1, z2);
    w = -w;
  }
  const double eps0 = satz->arbeitsebene.eps0, kappa = satz->arbeitsebene.kappa;
  const double e_hi = eps0 + kappa * y2;
  double e = eps0 + kappa * y1;
  double cy = y1, cz = z1;
  Summen s;
  for (int i = 0; i < satz->anzahl && i < kBTN_MaxAbschnitte; ++i) {
    const BTN_Linienabschnitt& a = satz->abschnitte[i];
    if (a.bis <= e) continue;
    const bool letzt = a.bis >= e_hi;
    double ny = y2, nz = z2;
    if (!letzt) {
      const double f = (a.bis - e) / (e_hi - e);
      ny = cy + f * (y2 - cy);
      nz = cz + f * (z2 - cz);
    }
    if (a.form >= 0) Kantenstueck(a, eps0, kappa, cy, cz, ny, nz, s, bits);
    if (letzt) break;
    e = a.bis;
    cy = ny;
    cz = nz;
  }
  Eintragen(s, Angenommenes_Feld(feld), w, out, bits);
  return 1;
}

int Integrate_BTN_Flaeche(const BTN_Gruppenebene* feld, const BTN_Integrationssatz* satz,
                          const BTN_Querschnittsgruppe* g, double w,
                          BTN_Schnittgroessen_Tangente* out, uint32_t bits) {
  return Ueber_Glieder<BTN_Querschnittskante>(Integrate_BTN_Kante, feld, satz, g, w, out, bits);
}
