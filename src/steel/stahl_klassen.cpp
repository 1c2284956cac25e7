#include "steel/stahl_klassen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "steel/profil_punkte.h"
#include "steel/stahl_section.h"

namespace {

// EN 1999-1-1 Table 6.2: beta/eps of classes 1, 2, 3 by part (internal part and tube,
// outstand), buckling class (A, B) and welding (not welded, welded).
constexpr double kBeta[2][2][2][3] = {
    {{{11, 16, 22}, {9, 13, 18}}, {{13, 16.5, 18}, {10, 13.5, 15}}},
    {{{3, 4.5, 6}, {2.5, 4, 5}}, {{3.5, 4.5, 5}, {3, 3.5, 4}}}};

bool Outstand(int kind) { return kind == kPlate_Free_First || kind == kPlate_Free_Last; }

// Buckling factor k_sigma of the plate kind for the stress ratio psi (EN 1993-1-5 Tables 4.1
// and 4.2).
double K_Sigma(int kind, double psi) {
  switch (kind) {
    // Outstand, free edge at the more compressed end.
    case kPlate_Free_First: return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    // Outstand, free edge at the less compressed end.
    case kPlate_Free_Last:
      return psi >= 0.0 ? 0.578 / (psi + 0.34) : 1.7 - 5.0 * psi + 17.1 * psi * psi;
    case kPlate_Internal:
      return psi > 0.0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
    default: return 1.0;  // tube
  }
}

// EN 1993-1-1 Table 5.2, classes 1 and 2: by the compressed fraction alpha (the tip of an
// outstand compressed or in tension).
void Limits_EC3_12(int kind, const Plate_Result& p, double lim[3]) {
  const double e = p.eps, a = p.alpha;
  switch (kind) {
    case kPlate_Internal:
      lim[0] = a > 0.5 ? 396.0 * e / (13.0 * a - 1.0) : 36.0 * e / a;
      lim[1] = a > 0.5 ? 456.0 * e / (13.0 * a - 1.0) : 41.5 * e / a;
      break;
    case kPlate_Free_First:  // tip in compression
      lim[0] = 9.0 * e / a;
      lim[1] = 10.0 * e / a;
      break;
    case kPlate_Free_Last:  // tip in tension
      lim[0] = 9.0 * e / (a * std::sqrt(a));
      lim[1] = 10.0 * e / (a * std::sqrt(a));
      break;
    default:  // tube: d/t
      lim[0] = 50.0 * e * e;
      lim[1] = 70.0 * e * e;
      break;
  }
}

// EN 1993-1-1 Table 5.2, class 3: by the stress ratio psi and k_sigma of the elastic stresses.
void Limits_EC3_3(int kind, const Plate_Result& p, double lim[3]) {
  const double e3 = p.eps_3, psi = p.psi, ks = std::sqrt(p.k_sigma);
  switch (kind) {
    case kPlate_Internal: lim[2] = 42.0 * e3 / (0.67 + 0.33 * psi); break;
    case kPlate_Free_First:
    case kPlate_Free_Last: lim[2] = 21.0 * e3 * ks; break;
    default: lim[2] = 90.0 * e3 * e3; break;  // tube: d/t
  }
}

// DIN 18800.
void Limits_DIN(int kind, const Plate_Result& p, double lim[3]) {
  const double e = p.eps, e3 = p.eps_3, a = p.alpha, psi = p.psi, ks = std::sqrt(p.k_sigma);
  switch (kind) {
    case kPlate_Internal:
      lim[0] = 32.0 * e / a;
      lim[1] = 37.0 * e / a;
      lim[2] = 27.1367 * e3 * ks;
      if (psi > 0.0) lim[2] *= 1.0 - 0.278 * psi - 0.025 * psi * psi;
      break;
    case kPlate_Free_First:
      lim[0] = 9.0 * e;
      lim[1] = 11.0 * e;
      lim[2] = 19.6876 * e3 * ks;
      break;
    case kPlate_Free_Last:
      lim[0] = 9.0 * e / (a * std::sqrt(a));
      lim[1] = 11.0 * e / (a * std::sqrt(a));
      lim[2] = 19.6876 * e3 * ks;
      break;
    default:
      lim[0] = 50.0 * e * e;
      lim[1] = 70.0 * e * e;
      lim[2] = (90.0 - 10.0 * (1.0 + psi)) * e3 * e3;
      break;
  }
}

// EN 1999-1-1 Table 6.2 (beta <= beta_j eps with eta for stress gradients).
void Limits_EC9(int kind, int flags, const Plate_Result& p, double lim[3]) {
  const double(&beta)[3] =
      kBeta[Outstand(kind) ? 1 : 0][flags & kClass_Alu_B ? 1 : 0][flags & kClass_Welded ? 1 : 0];
  if (kind == kPlate_Tube) {
    for (int j = 0; j < 3; ++j) {
      const double be = beta[j] * (j == 2 ? p.eps_3 : p.eps);
      lim[j] = be * be / 9.0;
    }
    return;
  }
  const double eta = kind == kPlate_Free_First ? 1.0 : 0.7 + 0.3 * p.psi;
  for (int j = 0; j < 3; ++j) lim[j] = beta[j] * p.eps / eta;
}

// The outstand kind with the free edge at the other end.
int Swapped(int kind) {
  return kind == kPlate_Free_First  ? kPlate_Free_Last
         : kind == kPlate_Free_Last ? kPlate_Free_First
                                    : kind;
}

// The end values (tension positive) as compressions a >= b with the kind ordered alike:
// kPlate_Free_First then has its free edge at the more compressed end.
void Order_By_Compression(double v1, double v2, int* kind, double* a, double* b) {
  *a = -v1, *b = -v2;
  if (*a < *b) {
    std::swap(*a, *b);
    *kind = Swapped(*kind);
  }
}

// The compressed fibre of a compressed plate whose ordered kind and end compressions are given.
int Edge(int kind, double a, double b) {
  if (kind != kPlate_Free_First && kind != kPlate_Free_Last) return kEdge_None;
  if (a - b <= 1e-9 * std::fabs(a)) return kEdge_Uniform;
  return kind == kPlate_Free_First ? kEdge_Free : kEdge_Supported;
}

}  // namespace

int Calc_Plate_Class(const Plate_Input* in, Plate_Result* out) {
  if (!in || !out) return 0;
  *out = Plate_Result{};
  if (in->kind == kPlate_None) return 1;
  const int code = in->code & 0xffff;
  const bool alu = code == 2;
  // Compression positive; a the more compressed end.
  int kind = in->kind;
  double a, b;
  Order_By_Compression(in->sigma_1, in->sigma_2, &kind, &a, &b);
  const double tolerance = 1e-5 * in->fy;
  const bool elastic = a > tolerance;
  // EN 1993-1-1 Table 5.2 takes alpha of the class-1 and class-2 limits from the plastic
  // stress distribution: a plate may be compressed there and not elastically, or the other
  // way round.
  const bool plastic_alpha = (in->flags & kClass_Plastic_Alpha) && code == 1 && kind != kPlate_Tube;
  int kind_pl = in->kind;
  double a_pl = 0.0, b_pl = 0.0;
  if (plastic_alpha) Order_By_Compression(in->plastic_1, in->plastic_2, &kind_pl, &a_pl, &b_pl);
  const bool plastic = plastic_alpha && a_pl > tolerance;
  if (!elastic && !plastic) {
    // Not compressed: no limits.
    out->psi = -1000.0;
    out->alpha = 0.0;
    return 1;
  }
  double eps = in->flags & kClass_Factor_k ? in->k : 1.0;
  if (in->fy > 0.0) eps *= std::sqrt((code == 0 ? 240.0 : code == 1 ? 235.0 : 250.0) / in->fy);
  if (in->E > 0.0) eps *= std::sqrt(in->E / (alu ? 70000.0 : 210000.0));
  out->eps = out->eps_3 = eps;
  if (elastic) {
    // Class 3 at stresses below the design strength (EN 1993-1-1, 5.5.2(9)), sigma_com,Ed
    // the largest compressive stress in the plate.
    const double sigma_com = std::max(a, in->sigma_com);
    if (!alu && in->fyd > 0.0 && sigma_com < in->fyd &&
        (code == 0 || (code == 1 && (in->flags & kClass_Stress_Dependent)))) {
      out->eps_3 = eps * std::sqrt(in->fyd / sigma_com);
    }
    out->psi = std::max(b / a, -1.0);
    if (!(in->flags & kClass_Keep_Alpha))
      out->alpha = out->psi < 0.0 ? 1.0 / (1.0 - out->psi) : 1.0;
    out->k_sigma = K_Sigma(kind, out->psi);
    out->edge_3 = out->edge_12 = Edge(kind, a, b);
  } else {
    out->psi = -1000.0;
  }
  if (code == 0 && (kind == kPlate_Free_First ||
                    (kind == kPlate_Free_Last && !(in->flags & kClass_Keep_Alpha)))) {
    out->alpha = 1.0;
  }
  if (plastic_alpha) {
    out->alpha = !plastic ? 0.0 : b_pl >= 0.0 ? 1.0 : a_pl / (a_pl - b_pl);
    out->edge_12 = plastic ? Edge(kind_pl, a_pl, b_pl) : kEdge_None;
  }
  const auto grenzen = [&](const Plate_Result& p, double lim[3]) {
    if (code == 0) {
      Limits_DIN(kind, p, lim);
    } else if (alu) {
      Limits_EC9(kind, in->flags, p, lim);
    } else {
      if (p.alpha > 0.0) Limits_EC3_12(plastic_alpha ? kind_pl : kind, p, lim);
      if (elastic) Limits_EC3_3(kind, p, lim);
    }
  };
  grenzen(*out, out->limit);
  out->limit_3_eps = out->limit[2];
  if (out->eps_3 != out->eps) {
    Plate_Result ohne = *out;
    ohne.eps_3 = ohne.eps;
    double lim[3] = {};
    grenzen(ohne, lim);
    out->limit_3_eps = lim[2];
  }
  return 1;
}

int Check_Plate_Classes(const Plate_Class_Input* in, Plate_Class_Result* out) {
  if (!in || !out) return 0;
  *out = Plate_Class_Result{};
  const PROFIL_TABLES* table = in->table ? in->table : &Profil_Tables;
  const int n = table->line_count < kProfil_Lines ? table->line_count : kProfil_Lines;
  // EN 1993-1-1: the plastic stress distribution of the point's stresses for alpha, and the
  // largest compression of each plate, its faces included, for 5.5.2(9).
  const bool en = (in->code & 0xffff) == 1;
  Profil_Plastic_Field field;
  const bool plastic =
      en && (in->flags & kClass_Plastic_Alpha) && Get_Profil_Plastic_Field(table, &field);
  const int32_t flags = plastic ? in->flags : in->flags & ~kClass_Plastic_Alpha;
  for (int i = 0; i < n; ++i) {
    Profil_Plate p;
    if (Get_Profil_Plate_Of(table, i, plastic ? &field : nullptr, &p) == kPlate_None) continue;
    Plate_Input plate = {in->code, flags,         p.kind,       in->fy, in->E,
                         in->fyd,  p.sigma_first, p.sigma_last, in->k};
    plate.plastic_1 = p.plastic_first;
    plate.plastic_2 = p.plastic_last;
    if (en) plate.sigma_com = p.sigma_com;
    Plate_Result r;
    Calc_Plate_Class(&plate, &r);
    if (r.alpha > 0.0 || r.psi > -1000.0) out->eps_0 = r.eps;
    const double ct = table->plate_ct[i] < 0.0 ? 0.0 : table->plate_ct[i];
    double* group = Outstand(plate.kind)                                         ? out->outstand
                    : plate.kind == kPlate_Tube || plate.kind == kPlate_Internal ? out->internal
                                                                                 : nullptr;
    if (!group) continue;
    if (r.limit_3_eps > 0.0) out->overall_3_eps = std::max(out->overall_3_eps, ct / r.limit_3_eps);
    for (int j = 0; j < 3; ++j) {
      if (!(r.limit[j] > 0.0)) continue;
      const double ratio = ct / r.limit[j];
      if (ratio > group[j]) {
        group[j] = ratio;
        if (ratio > out->overall[j]) {
          out->overall[j] = ratio;
          out->eps[j] = j == 2 ? r.eps_3 : r.eps;
          out->governing[j] = {i, plate.kind, j == 2 ? r.edge_3 : r.edge_12};
        }
      }
    }
    if ((in->flags & kClass_Stress_Dependent) && r.eps_3 > 0.0) {
      const double q = group[2] * r.eps / r.eps_3;
      if (q > 1.0 && group[2] * group[2] > out->further[2]) out->further[2] = group[2] * group[2];
    }
  }
  return 1;
}

int Classify_Stahl_Section(int32_t code, int32_t flags, double fy, double E, double fyd, double k,
                           bool stress_dependent, Plate_Class_Result* out) {
  Plate_Class_Input in;
  in.code = code;
  in.flags =
      flags | (stress_dependent ? kClass_Stress_Dependent : 0) | (k != 1.0 ? kClass_Factor_k : 0);
  in.fy = fy;
  in.E = E;
  in.fyd = fyd;
  in.k = k;
  return Check_Plate_Classes(&in, out);
}

int Check_Stahl_Classes(int32_t code, int32_t flags, int V, double fy, double E, double fyd,
                        double k, double* internal, double* outstand, double* eps) {
  double ri = 0.0, ro = 0.0, e = 0.0;
  const int demand = V >= 1000 ? V - 1000 : V;
  int done = 0;
  if (demand >= 0 && demand <= 2) {
    Plate_Class_Result r;
    Classify_Stahl_Section(code, flags | kClass_Plastic_Alpha, fy, E, fyd, k, V < 1000, &r);
    const int j = 2 - demand;  // class 3 - V
    ri = r.internal[j];
    ro = r.outstand[j];
    e = r.eps[j];
    done = 1;
  }
  if (internal) *internal = ri;
  if (outstand) *outstand = ro;
  if (eps) *eps = e;
  return done;
}
