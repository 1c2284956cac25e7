#include "steel/tsv_core.h"

#include <algorithm>
#include <cmath>

namespace {

// A flange counts as lying within the height of the web when it is less than 0.99999 h_w / 2
// from the web centre; the factor keeps a flange at the web's end (rolled I: the web reaches
// the flange centre lines) outside despite rounding.
constexpr double kWithin_Web = 0.99999;
// Utilisation of a capacity that is empty (no plastic range left).
constexpr double kEmpty_Capacity = 1000.0;

const double kPi = 4.0 * std::atan(1.0);

TSV_Result Make_Template() {
  TSV_Result r{};
  r.rho_s = -1.0;
  r.U_tau = r.U_tau_o = r.U_tau_u = r.U_tau_s = -1.0;
  r.U_MS = r.U_MS_o = r.U_MS_u = -1.0;
  r.U_N = r.U_My = -1.0;
  return r;
}

const TSV_Result kTemplate = Make_Template();

double Inverse(double x) { return x != 0.0 ? 1.0 / x : 0.0; }

// |x| / capacity; 0 for x = 0, kEmpty_Capacity for a load on a capacity of 0.
double Ratio(double x, double capacity) {
  if (capacity > 0.0) return std::fabs(x) / capacity;
  return x == 0.0 ? 0.0 : kEmpty_Capacity;
}

// Shear utilisation of a rectangular plate b x t under the shear force V and the St. Venant
// torsion share T: the plastic torsional shear stress tau_T = |T| / (t² (2b - t) / 2) at the
// long faces and the shear stress tau_V = V / (b t), combined as tau_T + sqrt(tau_T² +
// tau_V²), over tau_R = f_y / sqrt(3) (von Mises). kN, cm, kNcm, kN/cm².
double Plate_Shear_Utilisation(double b, double t, double V, double T, double tau_R) {
  const double tau_V = V * Inverse(b * t);
  const double tau_T = std::fabs(T) * Inverse(0.5 * t * t * (2.0 * b - t));
  return (tau_T + std::sqrt(tau_T * tau_T + tau_V * tau_V)) / tau_R;
}

// Factor of the yield strength of a plate under the shear utilisation u = tau / tau_R <= 1:
// von Mises sqrt(1 - u²).
double Shear_Reduction_Von_Mises(double u) { return std::sqrt(1.0 - u * u); }

// EN 1993-1-1 6.2.8 (2), (3): 1 - rho with rho = (2 V_Ed / V_pl,Rd - 1)² above half the
// plastic shear resistance, 1 below it.
double Shear_Reduction_EN(double u) {
  if (u <= 0.5) return 1.0;
  const double rho = (2.0 * u - 1.0) * (2.0 * u - 1.0);
  return 1.0 - rho;
}

// In-plane bending of a flange with the plastic normal force N_pl and moment M_pl = b N_pl / 4,
// its centre eta = 2 dy / b off the web: the utilisation |m| / (1 + eta²) with m = M_Sa / M_pl
// and the range of normal forces it carries together with M_Sa.
struct Flange_Bending {
  double U, N_min, N_max;
};

Flange_Bending Calc_Flange_Bending(double M_Sa, double N_pl, double M_pl, double eta) {
  // A flange without plastic capacity (its yield strength used up by shear) carries no moment.
  if (M_pl == 0.0) return {M_Sa == 0.0 ? 0.0 : kEmpty_Capacity, 0.0, 0.0};
  const double m = M_Sa / M_pl;
  const double e2 = 1.0 + eta * eta;
  const double U = std::fabs(m) / e2;
  if (U > 1.0) return {U, 0.0, 0.0};
  const double N_min = (m < 2.0 * eta ? eta - std::sqrt(e2 + m) : -eta - std::sqrt(e2 - m)) * N_pl;
  const double N_max = (-m < 2.0 * eta ? std::sqrt(e2 - m) - eta : eta + std::sqrt(e2 + m)) * N_pl;
  return {U, N_min, N_max};
}

// Forces in the axes of the plate model at its reference point.
struct Reference_Forces {
  double N, Vy, Vz, Mxp;
  double My, Mz;  // turned into the plate axes, at the centroid
  double Mxs_r, My_r, Mz_r, Mw_r;
};

// Plastic moment of a web h_w with the plastic normal force N_pl,w under the normal force x:
// h_w (N_pl,w² - x²) / (4 N_pl,w); 0 for a web without capacity.
double Web_Moment(double hw, double Npw, double x) {
  return Npw > 0.0 ? hw * (Npw * Npw - x * x) / (4.0 * Npw) : 0.0;
}

// The last step passed: U is the largest step utilisation.
void Moment_Step_Passed(TSV_Result& r, double U_max) {
  r.flags |= kTSV_Moment | kTSV_U_Set;
  r.U = std::max(U_max, r.U_My);
}

// Which plates of the three-plate model are present, their centres relative to the reference
// point and the centroid of the plates.
struct Three_Plate_Layout {
  bool upper, lower, web;
  double dyo, dzo, dyu, dzu, dyw, dzw;
  double yc, zc;
};

Three_Plate_Layout Calc_Three_Plate_Layout(const TSV_Input& in) {
  Three_Plate_Layout g;
  g.upper = in.to > 0.0 && in.bo > 0.0;
  g.lower = in.tu > 0.0 && in.bu > 0.0;
  g.web = in.tw > 0.0 && in.hw > 0.0;
  g.dyo = in.yo - in.yr, g.dzo = in.zo - in.zr;
  g.dyu = in.yu - in.yr, g.dzu = in.zu - in.zr;
  g.dyw = in.yw - in.yr, g.dzw = in.zw - in.zr;
  const double Ao = g.upper ? in.bo * in.to : 0.0;
  const double Au = g.lower ? in.bu * in.tu : 0.0;
  const double Aw = g.web ? in.hw * in.tw : 0.0;
  const double A = Ao + Au + Aw;
  g.yc = A > 0.0 ? (Ao * g.dyo + Au * g.dyu + Aw * g.dyw) / A : 0.0;
  g.zc = A > 0.0 ? (Ao * g.dzo + Au * g.dzu + Aw * g.dzw) / A : 0.0;
  return g;
}

// St. Venant torsion shared by the plates' torsion constants b t³ / 3.
void Share_St_Venant_Torsion(double Mxp, const TSV_Input& in, const Three_Plate_Layout& g,
                             TSV_Result& r) {
  const double ITo = g.upper ? in.bo * in.to * in.to * in.to / 3.0 : 0.0;
  const double ITu = g.lower ? in.bu * in.tu * in.tu * in.tu / 3.0 : 0.0;
  const double ITw = g.web ? in.hw * in.tw * in.tw * in.tw / 3.0 : 0.0;
  const double IT = ITo + ITu + ITw;
  r.Mxp_o = Mxp * ITo * Inverse(IT);
  r.Mxp_u = Mxp * ITu * Inverse(IT);
  r.Mxp_s = Mxp * ITw * Inverse(IT);
}

// Partial forces of the plates, with the normal force at the plate model's centroid: the
// flanges carry V_y, M_z, the warping torsion and the bimoment as a couple; the web carries
// V_z.
void Partial_Forces(const Reference_Forces& F, const TSV_Input& in, const Three_Plate_Layout& g,
                    TSV_Result& r) {
  const double My_c = F.My_r + F.N * (g.zc - (in.zs - in.zr));
  const double Mz_c = F.Mz_r - F.N * (g.yc - (in.ys - in.yr));
  if (g.upper && g.lower) {
    const double ia = Inverse(g.dzu - g.dzo);
    r.V_o = (g.dzu * F.Vy + F.Mxs_r) * ia;
    r.MSa_o = (g.dzu * Mz_c - F.Mw_r) * ia;
    r.V_u = (-F.Mxs_r - F.Vy * g.dzo) * ia;
    r.MSa_u = (F.Mw_r - Mz_c * g.dzo) * ia;
  } else if (g.upper) {
    r.V_o = F.Vy;
    r.MSa_o = Mz_c;
  } else {
    r.V_u = F.Vy;
    r.MSa_u = Mz_c;
  }
  r.V_s = F.Vz;
  r.N = F.N;
  r.My = My_c;
  r.My_s = My_c - F.N * g.zc;
}

// Shear utilisation of each plate with its torsion share, tau_R = f_y / sqrt(3) (von Mises).
void Plates_Shear(const TSV_Input& in, const Three_Plate_Layout& g, double fy, TSV_Result& r) {
  const double tau_R = fy / std::sqrt(3.0);
  r.fy = fy;
  r.tau_R = tau_R;
  r.U_tau_o = g.upper ? Plate_Shear_Utilisation(in.bo, in.to, r.V_o, r.Mxp_o, tau_R) : 0.0;
  r.U_tau_u = g.lower ? Plate_Shear_Utilisation(in.bu, in.tu, r.V_u, r.Mxp_u, tau_R) : 0.0;
  // A web with a given shear area (rolled I: A_v of EN 1993-1-1 6.2.6 (3) (a), the fillets
  // included) carries V_z over that area.
  const double web_b = in.Av > 0.0 ? in.Av / in.tw : in.hw;
  r.U_tau_s = Plate_Shear_Utilisation(web_b, in.tw, r.V_s, r.Mxp_s, tau_R);
  r.U_tau = std::max({r.U_tau_o, r.U_tau_u, r.U_tau_s});
}

// Plastic normal forces of the plates with the yield strengths reduced by the shear: von
// Mises, or (1 - rho) of EN 1993-1-1 6.2.8; the factors into the result.
struct Plate_Capacities {
  double Npo, Npu, Npw;
};

Plate_Capacities Reduced_Capacities(const TSV_Input& in, const Three_Plate_Layout& g, double fy,
                                    TSV_Result& r) {
  const auto Reduction = in.en_shear ? Shear_Reduction_EN : Shear_Reduction_Von_Mises;
  r.rho_o = Reduction(r.U_tau_o);
  r.rho_u = Reduction(r.U_tau_u);
  r.rho_s = Reduction(r.U_tau_s);
  const double Npo = g.upper ? in.bo * in.to * fy * r.rho_o : 0.0;
  const double Npu = g.lower ? in.bu * in.tu * fy * r.rho_u : 0.0;
  const double Npw = in.hw * in.tw * fy * r.rho_s;
  return {Npo, Npu, Npw};
}

// In-plane bending of both flanges (M_pl = b N_pl / 4), their utilisations into the result.
struct Flanges_Bending {
  Flange_Bending o, u;
};

Flanges_Bending Calc_Flanges_Bending(const TSV_Input& in, const Three_Plate_Layout& g,
                                     const Plate_Capacities& Np, TSV_Result& r) {
  const double eta_o = in.bo > 0.0 ? 2.0 * g.dyo / in.bo : 0.0;
  const double eta_u = in.bu > 0.0 ? 2.0 * g.dyu / in.bu : 0.0;
  const Flange_Bending none = {0.0, 0.0, 0.0};
  const Flange_Bending fo =
      g.upper ? Calc_Flange_Bending(r.MSa_o, Np.Npo, 0.25 * in.bo * Np.Npo, eta_o) : none;
  const Flange_Bending fu =
      g.lower ? Calc_Flange_Bending(r.MSa_u, Np.Npu, 0.25 * in.bu * Np.Npu, eta_u) : none;
  r.U_MS_o = fo.U;
  r.U_MS_u = fu.U;
  r.U_MS = std::max(fo.U, fu.U);
  return {fo, fu};
}

// Range of normal forces of the plates (the flanges' with their in-plane bending, the web's
// +-N_pl,w) and the utilisation of N within the sum.
void Normal_Force_Range(const Flanges_Bending& f, double Npw, double N, TSV_Result& r) {
  r.No_min = f.o.N_min, r.No_max = f.o.N_max;
  r.Nu_min = f.u.N_min, r.Nu_max = f.u.N_max;
  r.Ns_min = -Npw, r.Ns_max = Npw;
  r.N_min = r.No_min + r.Nu_min + r.Ns_min;
  r.N_max = r.No_max + r.Nu_max + r.Ns_max;
  r.U_N = Calc_Range_Utilization(r.N_min, r.N_max, N);
}

// Range [Ma, Mb] of the moment about y at the reference point under N: the flanges at their
// limits, the web carrying the rest with its plastic moment; where a flange lies within the
// web height, also the web's neutral axis at that flange and the four corners of the flange
// forces.
struct Moment_Range {
  double Ma, Mb;
};

Moment_Range Calc_Moment_Range(double N, double hw, double Npw, double dzo, double dzu,
                               const TSV_Result& r) {
  const double No_min = r.No_min, No_max = r.No_max;
  const double Nu_min = r.Nu_min, Nu_max = r.Nu_max;
  const double Ns_min = r.Ns_min, Ns_max = r.Ns_max;
  const auto Mw = [&](double x) { return Web_Moment(hw, Npw, x); };
  double Ma, Mb;
  if (N < Nu_min + No_max + Ns_min) {
    Ma = dzo * (N - Nu_min - Ns_min) + dzu * Nu_min;
  } else if (N >= Nu_min + No_max + Ns_max) {
    Ma = dzo * No_max + dzu * (N - No_max - Ns_max);
  } else {
    Ma = dzo * No_max + dzu * Nu_min - Mw(N - No_max - Nu_min);
  }
  if (N < Ns_min + No_min + Nu_max) {
    Mb = dzo * No_min + dzu * (N - No_min - Ns_min);
  } else if (N >= No_min + Nu_max + Ns_max) {
    Mb = dzu * Nu_max + dzo * (N - Nu_max - Ns_max);
  } else {
    Mb = dzo * No_min + dzu * Nu_max + Mw(N - No_min - Nu_max);
  }
  // A flange within the web height (dz_f from the web centre): the web's neutral axis at the
  // flange, the web force +-2 dz_f N_pl,w / h_w, the other flange g at either of its limits and
  // the flange f taking the rest within its own.
  const auto Flange_Within = [&](double dzf, double f_min, double f_max, double dzg, double g_min,
                                 double g_max) {
    for (const double sign : {1.0, -1.0}) {
      const double Nw = sign * 2.0 * dzf * Npw / hw;
      for (const double Ng : {g_min, g_max}) {
        const double Nf = N - Nw - Ng;
        if (Nf < f_min || Nf > f_max) continue;
        const double flanges = dzf * Nf + dzg * Ng;
        if (sign > 0.0) {
          Ma = std::min(Ma, flanges - Mw(Nw));
        } else {
          Mb = std::max(Mb, flanges + Mw(Nw));
        }
      }
    }
  };
  const bool o_within = kWithin_Web * hw > std::fabs(2.0 * dzo);
  const bool u_within = kWithin_Web * hw > std::fabs(2.0 * dzu);
  if (o_within) Flange_Within(dzo, No_min, No_max, dzu, Nu_min, Nu_max);
  if (u_within) Flange_Within(dzu, Nu_min, Nu_max, dzo, No_min, No_max);
  if (o_within || u_within) {
    const double corners[4][2] = {
        {Nu_min, No_min}, {Nu_max, No_min}, {Nu_min, No_max}, {Nu_max, No_max}};
    for (const auto& c : corners) {
      const double Nw = N - c[0] - c[1];
      if (std::fabs(Nw) > Npw) continue;
      Ma = std::min(Ma, dzu * c[0] + dzo * c[1] - Mw(Nw));
      Mb = std::max(Mb, dzu * c[0] + dzo * c[1] + Mw(Nw));
    }
  }
  return {Ma, Mb};
}

// Three plates (classes 2 and 3): shear, in-plane bending of the flanges, normal force and
// the moment about y, each step only when the one before passed.
void Three_Plates(const Reference_Forces& F, double fy, const TSV_Input& in, TSV_Result& r) {
  const Three_Plate_Layout g = Calc_Three_Plate_Layout(in);
  if (g.upper) r.flags |= kTSV_Upper;
  if (g.lower) r.flags |= kTSV_Lower;
  if (g.web) r.flags |= kTSV_Web;
  Share_St_Venant_Torsion(F.Mxp, in, g, r);
  if (!g.web || (!g.upper && !g.lower)) return;
  r.flags |= kTSV_Valid;
  Partial_Forces(F, in, g, r);

  Plates_Shear(in, g, fy, r);
  if (r.U_tau > 1.0) return;
  r.flags |= kTSV_Shear;
  double U_max = r.U_tau;

  const Plate_Capacities Np = Reduced_Capacities(in, g, fy, r);
  const Flanges_Bending fb = Calc_Flanges_Bending(in, g, Np, r);
  if (r.U_MS > 1.0) return;
  r.flags |= kTSV_Flange_Bending;
  U_max = std::max(U_max, r.U_MS);

  Normal_Force_Range(fb, Np.Npw, F.N, r);
  if (r.U_N > 1.0) return;
  r.flags |= kTSV_Normal;
  U_max = std::max(U_max, r.U_N);

  const Moment_Range m = Calc_Moment_Range(F.N, in.hw, Np.Npw, g.dzo, g.dzu, r);
  r.M_min = m.Ma;
  r.M_max = m.Mb;
  r.My_s_min = m.Ma - F.N * g.zc;
  r.My_s_max = m.Mb - F.N * g.zc;
  r.U_My = Calc_Range_Utilization(r.My_s_min, r.My_s_max, r.My_s);
  Moment_Step_Passed(r, U_max);
}

// Circular hollow section (class 1) and round bar (class 14): D = h_w, wall t = t_w.
void Round(const Reference_Forces& F, double fy, const TSV_Input& in, TSV_Result& r) {
  const double D = in.hw, t = in.tw;
  if (t <= 0.0 || D <= 0.0 || (D - t) / 2.0 <= 0.0) return;
  const double ra = 0.5 * D, ri = ra - t;
  r.flags |= kTSV_Web | kTSV_Round | kTSV_Valid;
  r.V_s = std::hypot(F.Vy, F.Vz);
  r.Mxp_s = F.Mxp;
  r.N = F.N;
  const double M = std::hypot(F.My_r, F.Mz_r);
  r.My = r.My_s = M;

  // Shear over the plastic shear area 2 (r_a² - r_i²) and plastic torsion
  // (2 pi / 3) (r_a³ - r_i³) tau.
  const double a2 = ra * ra - ri * ri, a3 = ra * ra * ra - ri * ri * ri;
  const double tau_R = fy / std::sqrt(3.0);
  const double tau_V = r.V_s * Inverse(2.0 * a2);
  const double tau_T = std::fabs(F.Mxp) * Inverse(2.0 * kPi / 3.0 * a3);
  r.fy = fy;
  r.tau_R = tau_R;
  r.U_tau = r.U_tau_s = (tau_V + tau_T) / tau_R;
  if (r.U_tau > 1.0) return;
  r.flags |= kTSV_Shear;
  double U_max = r.U_tau;

  r.rho_s = std::sqrt(1.0 - r.U_tau * r.U_tau);
  const double Npl = kPi * a2 * fy * r.rho_s;
  const double Mpl = 4.0 / 3.0 * a3 * fy * r.rho_s;
  r.Ns_max = r.N_max = Npl;
  r.Ns_min = r.N_min = -Npl;
  r.U_N = Ratio(F.N, Npl);
  if (r.U_N > 1.0) return;
  r.flags |= kTSV_Normal | kTSV_Flange_Bending;
  U_max = std::max(U_max, r.U_N);

  // M_N = M_pl sin(pi/2 (1 - n)), and the utilisation n + (2 / pi) asin(m) of the tube whose
  // stress blocks are bounded by two chords.
  const double MN = Mpl * std::sin(0.5 * kPi * (1.0 - r.U_N));
  r.M_max = r.My_s_max = MN;
  r.M_min = r.My_s_min = -MN;
  const double m = Ratio(M, Mpl);
  const double w = m <= 1.0 ? 2.0 / kPi * std::asin(m) : m;
  r.U_My = std::max(m, r.U_N + w);
  Moment_Step_Passed(r, U_max);
}

// Solid rectangle (class 15): sides H = h_w and B = t_w.
void Rectangle(const Reference_Forces& F, double fy, const TSV_Input& in, TSV_Result& r) {
  const double H = in.hw, B = in.tw;
  if (B <= 0.0 || H <= 0.0) return;
  r.flags |= kTSV_Web | kTSV_Rectangle | kTSV_Valid;
  r.V_s = std::hypot(F.Vy, F.Vz);
  r.Mxp_s = F.Mxp;
  r.N = F.N;
  r.MSa_o = r.MSa_u = F.Mz_r;
  r.My = r.My_s = F.My_r;

  const double s = std::min(H, B), l = std::max(H, B);
  const double tau_R = fy / std::sqrt(3.0);
  const double tau_V = r.V_s / (H * B);
  const double tau_T = std::fabs(F.Mxp) / (0.5 * s * s * (2.0 * l - s));
  r.fy = fy;
  r.tau_R = tau_R;
  r.U_tau = r.U_tau_s = (tau_T + std::sqrt(tau_T * tau_T + tau_V * tau_V)) / tau_R;
  r.flags |= kTSV_Shear;

  const double Npl = H * B * fy;
  r.rho_s = 1.0;
  r.N_min = r.Ns_min = -Npl;
  r.N_max = r.Ns_max = Npl;
  r.U_N = std::fabs(F.N) / Npl;
  r.flags |= kTSV_Normal;

  // n² + m = 1 about each axis, the moment with the larger plastic moment nested first.
  const double ky = std::fabs(F.My_r) / (2.0 * Npl * H / 4.0);
  const double kz = std::fabs(F.Mz_r) / (2.0 * Npl * B / 4.0);
  double U;
  if (H >= B) {
    r.U_My = ky + std::sqrt(r.U_N * r.U_N + ky * ky);
    r.U_MS = kz + std::sqrt(r.U_My * r.U_My + kz * kz);
    U = std::sqrt(r.U_tau * r.U_tau + r.U_MS * r.U_MS);
  } else {
    const double U1 = kz + std::sqrt(r.U_N * r.U_N + kz * kz);
    const double U2 = ky + std::sqrt(U1 * U1 + ky * ky);
    U = std::sqrt(r.U_tau * r.U_tau + U2 * U2);
    r.U_My = U2;
    r.U_MS = U1;
  }
  r.flags |= kTSV_Moment | kTSV_Flange_Bending | kTSV_U_Set;
  r.U = U;
}

}  // namespace

const TSV_Result& Get_TSV_Result_Template() { return kTemplate; }

double Calc_Range_Utilization(double a, double b, double x) {
  if (b <= a) return kEmpty_Capacity;
  const double c = 0.5 * (a + b), h = 0.5 * (b - a);
  return std::fabs(x - c) / h;
}

int Calc_TSV_Core(const TSV_Forces* forces, const TSV_Material* material, const TSV_Input* input,
                  TSV_Result* result, int* load_increase) {
  if (load_increase) *load_increase = 1;
  if (!result) return 0;
  *result = kTemplate;
  if (!forces || !material || !input) return 1;
  const TSV_Input& in = *input;
  const double fy = material->fy;
  if (!(fy > 0.0)) return 1;  // no strength: nothing can be carried or computed

  // Mean sectorial ordinate of the flanges about the reference point.
  double omega_mean = 0.0;
  if (in.plate_class == kTSV_Class_One_Flange || in.plate_class == kTSV_Class_Two_Flanges) {
    const double Ao = in.bo > 0.0 && in.to > 0.0 ? in.bo * in.to : 0.0;
    const double Au = in.bu > 0.0 && in.tu > 0.0 ? in.bu * in.tu : 0.0;
    const double Aw = in.hw > 0.0 && in.tw > 0.0 ? in.hw * in.tw : 0.0;
    const double A = Ao + Au + Aw;
    if (A > 0.0) {
      omega_mean =
          -(Ao * (in.yo - in.yr) * (in.zo - in.zr) + Au * (in.yu - in.yr) * (in.zu - in.zr)) / A;
    }
  }

  // The forces turned by the principal angle into the plate axes and taken to the reference
  // point.
  const TSV_Forces& f = *forces;
  Reference_Forces F{f.N, f.Vy, f.Vz, f.Mxp, f.My, f.Mz, 0.0, 0.0, 0.0, 0.0};
  if (in.alpha != 0.0) {
    const double c = std::cos(in.alpha), s = std::sin(in.alpha);
    F.Vy = f.Vy * c - f.Vz * s;
    F.Vz = f.Vy * s + f.Vz * c;
    F.My = f.My * c - f.Mz * s;
    F.Mz = f.My * s + f.Mz * c;
  }
  const double dyM = in.yM - in.yr, dzM = in.zM - in.zr;
  F.Mxs_r = f.Mxs - F.Vy * dzM + F.Vz * dyM;
  F.My_r = F.My + f.N * (in.zs - in.zr);
  F.Mz_r = F.Mz - f.N * (in.ys - in.yr);
  F.Mw_r = F.My * dyM + f.Mw + F.Mz * dzM + f.N * omega_mean;

  switch (in.plate_class) {
    case kTSV_Class_One_Flange:
    case kTSV_Class_Two_Flanges: Three_Plates(F, fy, in, *result); break;
    case kTSV_Class_Tube:
    case kTSV_Class_Round: Round(F, fy, in, *result); break;
    case kTSV_Class_Rectangle:
      Rectangle(F, fy, in, *result);
      if (load_increase && (result->flags & kTSV_Rectangle)) *load_increase = 0;
      break;
    default: break;
  }
  return 1;
}
