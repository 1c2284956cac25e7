#include "steel/stahl_nachweis.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <initializer_list>

#include "steel/profil_modul.h"
#include "steel/profil_punkte.h"
#include "steel/stahl_elastisch.h"
#include "steel/stahl_flags.h"
#include "steel/stahl_interaktion.h"
#include "steel/stahl_klassen.h"
#include "steel/stahl_knicken.h"
#include "steel/stahl_section.h"
#include "steel/tsv_iteration.h"
#include "steel/tsv_plates.h"
#include "zelkextr/alguete.h"
#include "zelkextr/dwqb.h"
#include "zelkextr/profil.h"

namespace {

std::FILE* report = nullptr;
const char* const kIndent = "   ";

// Greek letters of the list font.
const char* const kSigma = "\xCC";
const char* const kTau = "\xD6";
const char* const kEps = "\xBE";
const char* const kGamma = "\xC0";

void Report(const char* format, ...) {
  if (!report) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(report, format, args);
  va_end(args);
}

double Positive_Inverse(double scale, double W) { return W > 0.0 ? scale / W : 0.0; }

// Class demand of a plastic method with utilisation u: a utilised section needs class 1 (2
// with bit 4 of the demand bits), one that has yielded elastically class 2.
int Class_Demand(double u, int class_bits, double fyd, double sigma_v) {
  if (u > 0.999) return (class_bits & 4) ? 2 : 1;
  return 1.001 * fyd < sigma_v ? 1 : 0;
}

void Report_Forces(const Stahl_Mode& mode, const double* F, double gamma_M0, int full) {
  const Stahl_Labels& L = Get_Stahl_Labels();
  if (mode.w2 & 0xffff) {
    Report(
        "%sau\xE1"
        "ergew\x94hnliche Kombination:  %s\xCE\\M\xCEr = %.2f\n",
        kIndent, kGamma, gamma_M0);
  }
  if (full) {
    Report(
        "%sSchnittkr\x84"
        "fte:  N = %.2f kN,  %s\xCE\\\xC1\xCEr = %.2f kN,  %s\xCE\\\xD3\xCEr = %.2f kN\n"
        "%sMomente:  T = %.3f kNm,  M\xCE\\\xC1\xCEr = %.2f kNm,  M\xCE\\\xD3\xCEr = %.2f kNm\n",
        kIndent, F[0], L.shear, F[1], L.shear, F[2], kIndent, F[3] + F[6], F[4], F[5]);
    if (F[6] != 0.0 || F[7] != 0.0) {
      Report("%sW\x94lbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm\xCE/2\xCEr\n",
             kIndent, L.torsion_p, F[3], L.torsion_s, F[6], L.bimoment, F[7]);
    }
  } else {
    Report(
        "%sSchnittgr\x94\xE1"
        "en:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n",
        kIndent, F[0], L.shear, F[2], F[4]);
  }
}

// Names of the plastic methods in the report lines of a method that could not run.
const char* const kPLO_Method = "im Verfahren der Dehnungsiteration";
const char* const kTSV_EX_Method =
    "im Teilschnittgr\x94\xE1"
    "en-Verfahren";
const char* const kTSV_Method =
    "in Teilschnittgr\x94\xE1"
    "enverfahren";

void Report_Unknown_Error(const char* method) {
  Report(
      "%s\xCE"
      "bUnbekannter Fehler\xCEr %s !!!\n",
      kIndent, method);
}

// Reason why the partial-internal-forces method did not carry the section.
void Report_TSV_Reason(int32_t f, int plate_class) {
  if (!(f & 0x10)) {
    Report(
        "%s\xCE"
        "bDer Querschnitt kann nicht nachgewiesen werden !!!\xCEr\n",
        kIndent);
  } else if (!(f & 0x1)) {
    Report(
        "%s\xCE"
        "bDie Schubspannungen k\x94nnen vom Querschnitt nicht aufgenommen werden "
        "!!!\xCEr\n",
        kIndent);
  } else if (!(f & 0x2)) {
    const bool whole = plate_class == 1 || plate_class == 14 || plate_class == 15;
    Report(whole ? "%s\xCE"
                   "bDie Biegemomente k\x94nnen vom Querschnitt (mit Schub) nicht "
                   "aufgenommen werden !!!\xCEr\n"
                 : "%s\xCE"
                   "bDie Gurtbiegemomente k\x94nnen vom Querschnitt (mit Schub) nicht "
                   "aufgenommen werden !!!\xCEr\n",
           kIndent);
  } else if (!(f & 0x4)) {
    Report(
        "%s\xCE"
        "bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht "
        "aufgenommen werden !!!\xCEr\n",
        kIndent);
  } else if (!(f & 0x8)) {
    Report(
        "%s\xCE"
        "bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und "
        "Normalkraft) nicht aufgenommen werden !!!\xCEr\n",
        kIndent);
  }
}

// Forces of the plastic methods (kN, kNcm, kNcm²), turned as the stress mode asks.
void Plastic_Forces(const double* F, double* P) {
  const double f[8] = {F[0],         F[1],         F[2],         100.0 * F[3],
                       100.0 * F[4], 100.0 * F[5], 100.0 * F[6], 10000.0 * F[7]};
  std::copy(f, f + 8, P);
  if (Profil_Tables.mode != 1) {
    Transform_Profil_Forces(&P[0], &P[1], &P[2], &P[3], &P[4], &P[5], &P[6], &P[7],
                            DWQB_Section_Values[kDWQB_Alpha], Profil_Tables.mode);
  }
}

// What the steps of one section check read: the mode, the forces, the member section and
// the strengths, fixed before the first step.
struct Check_Context {
  Stahl_Mode mode;
  int code;
  bool aluminium;
  int full;
  int class_bits;
  const double* Fo;  // N, Vy, Vz, Tt, My, Mz, Tw [kN, kNm], Mw [kNm²]
  Stahl_Section* section;
  const char* name;
  float* d;
  double gamma_M0;
  int32_t F;  // elastic fall-back set of the design code
  Stahl_Check_Result* record;
  const double* S;               // section values of the thin-walled solver
  double fy, E, k, fyd, tau_Rd;  // N/mm²
  double sigma_x, tau, sigma_v;  // largest elastic stresses, N/mm²
};

// What the steps of one section check change: the check flag word (the steps clear and set
// its rule bits as they decide), the status word, the nine results, the utilisation and the
// class demand found so far and the buckling utilisation.
struct Check_State {
  int32_t G = 0;
  int32_t status = 0;
  double r[kResult_Count] = {};
  double U = 0.0;
  int V = 0;  // class demand
  double buckling_u = 0.0;
};

// The record before the check: zero, not classified, with the mode pair.
void Start_Record(Stahl_Check_Result* record, const Stahl_Mode& mode) {
  if (!record) return;
  *record = Stahl_Check_Result{};
  record->class_code = -1;
  record->mode[0] = mode.w1;
  record->mode[1] = mode.w2;
}

// Hands the nine results and the buckling utilisation out (each pointer may be null) and
// closes the record; the status word.
int32_t Finish_Check(const Check_State& s, double* const results[kResult_Count], double* buckling,
                     Stahl_Check_Result* record) {
  for (int i = 0; i < kResult_Count; ++i) {
    if (results && results[i]) *results[i] = s.r[i];
  }
  if (buckling) *buckling = s.buckling_u;
  if (record) {
    record->flags_end = s.G;
    record->status = s.status;
    record->utilisation = s.r[kResult_Utilisation];
    record->buckling = s.buckling_u;
    // A utilisation that could not be determined leaves the whole check undetermined.
    record->overall = record->utilisation < 0.0
                          ? -1.0
                          : std::max({record->utilisation, record->class_ratio_max, s.buckling_u});
  }
  return s.status;
}

// Extreme elastic stresses of the section in N/mm²: the profile module computes them at its
// points in kN/cm² from the forces in kN, kNcm and kNcm².
struct Elastic_Stresses {
  double sigma_min, sigma_max;
  double sigma_x, tau, sigma_v;  // largest |sigma|, |tau|, comparison stress
};

Elastic_Stresses Calc_Elastic_Stresses(const double* Fo) {
  Calc_Profil_Point_Stresses(Fo[0], Fo[1], Fo[2], 100.0 * Fo[3], 100.0 * Fo[4], 100.0 * Fo[5],
                             100.0 * Fo[6], 10000.0 * Fo[7]);
  const PROFIL_STRESS_EXTREMES& X = Profil_Stress_Extremes;
  return {10.0 * X.sigma_min, 10.0 * X.sigma_max, 10.0 * X.sigma_abs, 10.0 * X.tau_abs,
          10.0 * X.sigma_v_abs};
}

void Report_Elastic_Stresses(const Elastic_Stresses& e) {
  Report(
      "%sNormalspannungen (elast.):  %s\xCE\\max\xCEr = %.2f MN/m\xCE/2\xCEr,  "
      "%s\xCE\\min\xCEr = %.2f MN/m\xCE/2\xCEr\n",
      kIndent, kSigma, e.sigma_max, kSigma, e.sigma_min);
  Report(
      "%sextr. Spannungen (elast.):  %s = %.2f MN/m\xCE/2\xCEr,  %s = %.2f MN/m\xCE/2\xCEr,  "
      "%s\xCE\\v\xCEr = %.2f MN/m\xCE/2\xCEr\n",
      kIndent, kSigma, e.sigma_x, kTau, e.tau, kSigma, e.sigma_v);
}

// Strengths of the check in N/mm²: f_y for the thickest plate (the section values in cm, the
// grade tables by mm), scaled by the description's factor where the flags reduce it (then
// k = 0.85 for the classification), f_yd = f_y / gamma_M0 and tau_Rd = f_yd / sqrt(3) (von
// Mises).
struct Strengths {
  double fy, E, k, fyd, tau_Rd;
};

Strengths Get_Strengths(const Stahl_Mode* mode_in, int32_t material, const double* S, int32_t G,
                        const float* d, double gamma_M0) {
  double fy = Get_Material_fy(mode_in, material, 10.0 * S[kDWQB_T_Max]);
  double k = 1.0;
  const double E = Get_Material_E_G(mode_in, material, nullptr);
  if (G & kCheck_Reduced_fy) {
    fy *= d[kSlot_fy_Factor];
    k = 0.85;
  }
  const double fyd = fy / gamma_M0;
  const double tau_Rd = fyd / std::sqrt(3.0);
  return {fy, E, k, fyd, tau_Rd};
}

// Stress per force of the plastic moduli (N/mm² per kN, kNm or kNm²), for the rule of DIN
// 18800-1, El. 750; zero where the section has no table code (or the full output asks no
// z and warping terms).
struct Plastic_Factors {
  double nA, ty, tz, tw;
};

// 10^6 / W_pl about one axis; DIN 18800 takes at most 1.25 times the smaller elastic modulus
// of that axis.
double Plastic_Modulus_Factor(const double* S, int code, int wpl, int w_max, int w_min) {
  double W = S[wpl];
  if (code == kCode_DIN) {
    W = std::min(W, 1.25 * std::min(std::fabs(S[w_max]), std::fabs(S[w_min])));
  }
  return Positive_Inverse(1e6, W);
}

Plastic_Factors Calc_Plastic_Factors(const double* S, int code, int32_t table_code, int full) {
  Plastic_Factors p = {S[kDWQB_A] > 0.0 ? 10000.0 / S[kDWQB_A] : 0.0, 0.0, 0.0, 0.0};
  if (table_code > 0) {
    p.ty = Plastic_Modulus_Factor(S, code, kDWQB_Wpl_Y, kDWQB_W1_Max, kDWQB_W1_Min);
    if (full) {
      p.tz = Plastic_Modulus_Factor(S, code, kDWQB_Wpl_Z, kDWQB_W2_Max, kDWQB_W2_Min);
      if (S[kDWQB_Iw] > 0.0) {
        p.tw = 1e8 * std::min(std::fabs(S[kDWQB_Omega_Min]), std::fabs(S[kDWQB_Omega_Max])) /
               S[kDWQB_Iw];
      }
    }
  }
  return p;
}

// The plastic-modulus rule of DIN 18800-1, El. 750 is for rolled I profiles only.
bool El750_Applies(const Plastic_Factors& p, int32_t table_code, const char* name) {
  return p.ty > 0.0 && table_code > 0 && Get_Profil_Art(name + 4) == 1;
}

// Edge stresses: the upper edge is the compressed one under a positive moment (the short
// output swaps the extremes where the moment's sign asks).
struct Edge_Stresses {
  double upper, lower;
};

Edge_Stresses Calc_Edge_Stresses(const Elastic_Stresses& e, double My, int full) {
  double upper = e.sigma_max, lower = e.sigma_min;
  if (!full && (e.sigma_min - e.sigma_max) * My < 0.0) std::swap(upper, lower);
  return {upper, lower};
}

// The plastic methods of the check flags.
constexpr int32_t kCheck_Plastic_Methods =
    kCheck_Interaction | kCheck_TSV | kCheck_PLO | kCheck_TSV_EX;

// The plastic methods off and the elastic fall-back set on, without El. 750 (that rule is the
// elastic check's).
void Plastic_Off(const Check_Context& c, Check_State& s, int32_t bits) {
  s.G &= ~bits;
  s.G |= c.F;
  s.G &= ~kCheck_El750;
}

// A plastic method that did not run: off as above, and the status word says it failed.
void Plastic_Failed(const Check_Context& c, Check_State& s, int32_t bit) {
  Plastic_Off(c, s, bit);
  s.status |= kStatus_Plastic_Failed;
}

void Method_Failed(const Check_Context& c, Check_State& s, int32_t bit, const char* method) {
  Plastic_Failed(c, s, bit);
  Report_Unknown_Error(method);
}

// A plastic method's utilisation u and limit moment [kNm], and the class it demands.
void Plastic_Done(const Check_Context& c, Check_State& s, double u, double M_limit) {
  s.V = std::max(s.V, Class_Demand(u, c.class_bits, c.fyd, c.sigma_v));
  s.U = u;
  s.r[kResult_M_Limit] = M_limit;
  s.status |= kStatus_Limit_Moment | kStatus_Utilisation;
}

// Why the plastic interaction of a standard shape refused the forces (rc of the method).
void Report_Interaction_Error(int rc, const double error[2], const Stahl_Labels& L) {
  Report(
      "%s\xCE"
      "bFehler\xCEr in Interaktion:  ",
      kIndent);
  switch (rc) {
    case 1: Report("N / N\xCE\\pl\xCEr = %.2f > %.2f", error[0], error[1]); break;
    case 2:
      Report("%s / %s\xCE\\pl\xCEr = %.2f > %.2f", L.shear, L.shear, error[0], error[1]);
      break;
    case 3: Report("N\xCE\\0\xCEr / N\xCE\\pl\xCEr = %.2f > %.2f", error[0], error[1]); break;
    case 4: Report("M / M\xCE\\pl\xCEr = %.2f > %.2f", error[0], error[1]); break;
    default: Report("unbekannter Fehler !!!"); break;
  }
  Report("\n");
}

// Plastic interaction of N, M_y and V_z on a standard shape (the shape values of the
// description block, the plastic moment divided by gamma_M0).
void Check_Interaction(const Check_Context& c, Check_State& s) {
  const Stahl_Labels& L = Get_Stahl_Labels();
  double sv[6];
  for (int i = 0; i < 6; ++i) sv[i] = c.d[kSlot_Shape_Values + i];
  sv[4] /= c.gamma_M0;
  double M_gr, u, error[2];
  int exceeded;
  const int rc = Calc_Plastic_Interaction(c.Fo[0], c.Fo[4], c.Fo[2], sv, c.section->standard_shape,
                                          &M_gr, &exceeded, &u, error);
  if (rc != 0) {
    Plastic_Failed(c, s, kCheck_Interaction);
    Report_Interaction_Error(rc, error, L);
  } else {
    Plastic_Done(c, s, u, M_gr);
    Report("%sAusnutzung aus Interaktion:  M\xCE\\gr\xCEr = %.2f kNm  %s  U\xCE\\%s\xCEr = %.3f\n",
           kIndent, M_gr, u <= 1.0 ? "<" : ">", "pl", u);
  }
}

// Strain iteration over the plates of the three-plate model.
void Check_PLO(const Check_Context& c, Check_State& s) {
  double P[8];
  Plastic_Forces(c.Fo, P);
  const Stahl_PLO_Forces pf = {P[0], P[1], P[2], P[3], P[4], P[5], P[6], P[7]};
  const double* S = c.S;
  // The method's own options: warping by the stiffness criterion, the general start,
  // tolerance 0.001, limit strain 150 per mille, no hardening, scale 1. The description
  // block offers none: the method runs only on a valid three-plate model, whose flag word
  // (slot 41, plate class in its low bits) and plate values (slots 42-57) fill the slots,
  // and a plate class read as option bits would drop the bimoment of every I section.
  const Stahl_PLO_Options options = {
      0, S[kDWQB_Alpha], S[kDWQB_Ys], S[kDWQB_Zs], S[kDWQB_YM], S[kDWQB_ZM], 0.001, 100.0, 0.0};
  Stahl_PLO_Section ps = {};
  ps.fy = 0.1 * c.fyd;
  ps.E = 0.1 * c.E;
  ps.eps_u = 150.0;
  ps.k = 0.0;
  ps.value = 0.0;
  ps.scale = 1.0;
  const double carried = 0.1 * c.fy;  // carried for the caller, not read by the method
  std::memcpy(ps.unread, &carried, sizeof carried);
  Stahl_PLO_Result res;
  Stahl_PLO_Lines_Result* lines = nullptr;
  if (!Calc_Stahl_PLO_Result(&pf, &ps, &options, &res, report ? &lines : nullptr)) {
    Method_Failed(c, s, kCheck_PLO, kPLO_Method);
  } else {
    if (c.record) c.record->plo = res;
    Print_Stahl_PLO_Result(report, kIndent, &pf, &res, lines);
    if (res.flags & 0x1000000) Plastic_Done(c, s, res.U_pl, std::fabs(res.My) / 100.0);
  }
  if (res.U_pl > 0.99e6) Report("  pl: U > 0.99e6\n");
  Delete_Stahl_PLO_Lines_Result(lines);
}

// Extended partial-internal-forces method.
void Check_TSV_EX(const Check_Context& c, Check_State& s) {
  double P[8];
  Plastic_Forces(c.Fo, P);
  const double material_values[2] = {0.1 * c.fy, 0.1 * c.fyd};
  TSV_EX_Result res;
  TSV_EX_Lines lines = {0, nullptr};  // the array stays the extension's
  if (!Calc_Stahl_TSV_EX(P, material_values, nullptr, &res, report ? &lines : nullptr)) {
    Method_Failed(c, s, kCheck_TSV_EX, kTSV_EX_Method);
  } else {
    if (c.record) c.record->tsv_ex = res;
    Print_Stahl_TSV_EX_Result(report, kIndent, P, &res, &lines);
    if (res.flags & kTSV_EX_Plastic) Plastic_Done(c, s, res.U_pl, std::fabs(res.My_limit) / 100.0);
  }
  if (res.U_pl > 0.99e6) Report("  pl: U > 0.99e6\n");
}

// Elastic variant of the partial-internal-forces method: the moments scaled to the elastic
// limit by the shape factors of the plate model (where they exceed 1.25).
void Scale_To_Elastic_Limit(TSV_Forces& tf, float* d) {
  const float* plates = Get_TSV_Plate_Values(d);
  const double ay = plates[kTSV_Shape_Factor_Y], az = plates[kTSV_Shape_Factor_Z];
  if (ay > 1.25) tf.My *= 0.8 * ay;
  if (az > 1.25) tf.Mz *= 0.8 * az, tf.Mw *= 0.8 * az;
}

// Partial-internal-forces method; where it gives no utilisation the check goes on
// elastically and the report says which step failed.
void Check_TSV(const Check_Context& c, Check_State& s) {
  double P[8];
  Plastic_Forces(c.Fo, P);
  TSV_Forces tf = {P[0], P[1], P[2], P[3], P[4], P[5], P[6], P[7]};
  if (!(s.G & kCheck_Plastic_Variant)) Scale_To_Elastic_Limit(tf, c.d);
  const TSV_Material material_values = {0.1 * c.fy, 0.1 * c.fyd};
  TSV_Result res;
  if (!Calc_TSV(&tf, &material_values, c.section, c.d, c.name, &res)) {
    Method_Failed(c, s, kCheck_TSV, kTSV_Method);
    return;
  }
  if (c.record) c.record->tsv = res;
  Print_TSV_Result(report, kIndent, &res);
  const int plate_class = Get_TSV_Plate_Word(c.d) & 0xf;
  if (!(res.flags & kTSV_U_Set)) {
    Plastic_Failed(c, s, kCheck_TSV);
    if ((res.flags & 0x1f) == 0x1f) {
      Report_Unknown_Error(kTSV_Method);
    } else {
      Report_TSV_Reason(res.flags, plate_class);
    }
    Report(
        "%s\xCE"
        "bDer Nachweis wird elastisch gef\x81hrt !!!\n",
        kIndent);
  } else {
    const double M_limit = tf.My >= 0.0 ? res.My_s_max : res.My_s_min;
    Plastic_Done(c, s, res.U, std::fabs(M_limit) / 100.0);
    if ((res.flags & 0x1f) != 0x1f) Report_TSV_Reason(res.flags, plate_class);
  }
}

// Ratios of DIN 18800-1, El. 750: the normal stress from the plastic moduli of I profiles,
// sigma_pl = |N n_A| + |M_y t_y| (+ |M_z t_z| with the full output, + |M_w t_w| under a
// bimoment), over sigma_Rd, and its comparison stress sqrt(sigma_pl² + 3 tau²) over
// sigma_v,Rd.
El750_Ratios Calc_El750_Ratios(const double* Fo, const Plastic_Factors& p, int full, double tau,
                               double sigma_Rd, double sigma_v_Rd) {
  const double N = Fo[0], My = Fo[4], Mz = Fo[5], Mw = Fo[7];
  double sigma_pl = std::fabs(N * p.nA) + std::fabs(My * p.ty);
  if (full) sigma_pl += std::fabs(Mz * p.tz);
  if (Mw != 0.0) sigma_pl += std::fabs(Mw * p.tw);
  sigma_pl *= 0.001;
  return {sigma_pl / sigma_Rd, std::sqrt(sigma_pl * sigma_pl + 3.0 * tau * tau) / sigma_v_Rd};
}

// Whether the edge stresses stay within 0.8 sigma_Rd (DIN 18800-1, El. 749): the largest
// normal stress, or with the full output the stresses N/A +- M/W at the four extreme fibres
// (a section with a zero modulus counts as within).
bool Edge_Stresses_Within_08(const Check_Context& c, double nA, double sigma_Rd) {
  bool low = c.sigma_x <= 0.8 * sigma_Rd;
  if (c.full) {
    const double* S = c.S;
    const double N = c.Fo[0], My = c.Fo[4], Mz = c.Fo[5];
    const double n = 0.001 * N * nA;
    low = S[kDWQB_W1_Max] == 0.0 || S[kDWQB_W1_Min] == 0.0 || S[kDWQB_W2_Max] == 0.0 ||
          S[kDWQB_W2_Min] == 0.0;
    if (!low) {
      low = true;
      for (int w : {kDWQB_W1_Max, kDWQB_W1_Min}) {
        if (std::fabs(1000.0 * My / S[w] + n) > 0.8 * sigma_Rd) low = false;
      }
      for (int w : {kDWQB_W2_Max, kDWQB_W2_Min}) {
        if (std::fabs(n - 1000.0 * Mz / S[w]) > 0.8 * sigma_Rd) low = false;
      }
    }
  }
  return low;
}

// The elastic ratios of the check.
struct Elastic_Ratios {
  double sigma, tau, v;
};

void Report_Elastic_Ratios(int32_t G, double sigma_Rd, double tau_Rd, double sigma_v_Rd,
                           const Elastic_Ratios& q) {
  Report("%s", kIndent);
  const char* separator = "";
  if (G & kCheck_Sigma) {
    Report("%s%s/%s\xCE\\R,d\xCEr = %.1f/%.1f = %.3f", separator, kSigma, kSigma,
           sigma_Rd * q.sigma, sigma_Rd, q.sigma);
    separator = ",  ";
  }
  if (G & kCheck_Tau) {
    Report("%s%s/%s\xCE\\R,d\xCEr = %.1f/%.1f = %.3f", separator, kTau, kTau, tau_Rd * q.tau,
           tau_Rd, q.tau);
    separator = ",  ";
  }
  if ((G & kCheck_Sigma_v) && !(G & kCheck_El747)) {
    Report("%s%s\xCE\\v\xCEr/%s\xCE\\vR,d\xCEr = %.1f/%.1f = %.3f", separator, kSigma, kSigma,
           sigma_v_Rd * q.v, sigma_v_Rd, q.v);
  }
  if (G & kCheck_El747) Report("  (El. 747)");
  if (G & kCheck_El749) Report("  (El. 749)");
  if (G & kCheck_El750) Report("  (El. 750)");
  Report("\n");
}

// Elastic stress ratios sigma / sigma_Rd, tau / tau_Rd and sigma_v / sigma_v,Rd with the
// relief rules of DIN 18800-1, El. 747, 749 and 750 the flags allow; aluminium
// (EN 1999-1-1 6.2.1 (5)) allows the comparison stress sqrt(C) f_d with C = 1.2.
void Check_Elastic(const Check_Context& c, Check_State& s, const Plastic_Factors& p) {
  Elastic_Ratios q = {0.0, 0.0, 0.0};
  El750_Ratios r750 = {0.0, 0.0};
  const double sigma_Rd = c.fyd;
  double sigma_v_Rd = c.fyd;
  bool ratios_750 = false;
  if (s.G & kCheck_Sigma) {
    q.sigma = c.sigma_x / sigma_Rd;
    if (s.G & kCheck_El750) {
      r750 = Calc_El750_Ratios(c.Fo, p, c.full, c.tau, sigma_Rd, sigma_v_Rd);
      s.G &= ~kCheck_El750;
      ratios_750 = true;
    }
  }
  if (s.G & kCheck_Tau) q.tau = c.tau / c.tau_Rd;
  if (s.G & kCheck_Sigma_v) {
    const bool within_08 = (s.G & kCheck_El749) && Edge_Stresses_Within_08(c, p.nA, sigma_Rd);
    const Comparison_Limit limit =
        Comparison_Stress_Limit(s.G, c.sigma_x, c.tau, sigma_Rd, c.tau_Rd, within_08);
    s.G &= ~kCheck_El749;
    if (limit.rule != kCheck_El747) {
      s.G |= limit.rule;
      sigma_v_Rd = limit.sigma_v_Rd;
      if (c.aluminium) sigma_v_Rd *= std::sqrt(1.2);
      q.v = c.sigma_v / sigma_v_Rd;
      s.G &= ~kCheck_El747;
    }
  }
  if (ratios_750 && El750_Governs(q.sigma, q.v, r750)) {
    q.sigma = r750.sigma;
    q.v = r750.v;
    sigma_v_Rd = c.fyd;
    s.V = std::max(s.V, 1);
    s.G |= kCheck_El750;
    s.G &= ~kCheck_El747;
  }
  s.U = std::max({s.U, q.sigma, q.tau, q.v});
  s.status |= kStatus_Utilisation;
  if (c.record) {
    c.record->resistance[0] = 0.1 * sigma_Rd;
    c.record->resistance[1] = 0.1 * c.tau_Rd;
    c.record->resistance[2] = 0.1 * sigma_v_Rd;
    c.record->ratio[0] = q.sigma;
    c.record->ratio[1] = q.tau;
    c.record->ratio[2] = q.v;
    c.record->ratio[3] = std::max({q.sigma, q.tau, q.v});
  }
  if (report) Report_Elastic_Ratios(s.G, sigma_Rd, c.tau_Rd, sigma_v_Rd, q);
}

// Classification flags of EN 1999-1-1: alloys of buckling class B, and welded sections (no
// table code).
int32_t Class_Flags(bool aluminium, int32_t material, int32_t table_code) {
  int32_t class_flags = 0;
  if (aluminium) {
    if (Is_AlGuete_Class_B(material)) class_flags |= kClass_Alu_B;
    if (table_code <= 0) class_flags |= kClass_Welded;
  }
  return class_flags;
}

void Report_Classes(int code, int V, double eps, double ri, double ro) {
  const Stahl_Labels& L = Get_Stahl_Labels();
  if (code == kCode_EC3 || code == kCode_EC9) {
    Report(
        "%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s\xCE\\o-o\xCEr = %.3f,  "
        "%s\xCE\\--o\xCEr = %.3f\n",
        kIndent, L.slenderness,
        code == kCode_EC3 ? "EN 1993-1-1, Tab. 5.2" : "EN 1999-1-1, Tab. 6.2", 3 - V, kEps, eps,
        L.slenderness, ri, L.slenderness, ro);
  } else {
    Report(
        "%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s\xCE\\o-o\xCEr = %.3f,  "
        "%s\xCE\\--o\xCEr = %.3f\n",
        kIndent, L.slenderness,
        V == 0   ? "12-14"
        : V == 1 ? "15"
                 : "18",
        kEps, eps, L.slenderness, ri, L.slenderness, ro);
  }
}

// Width-to-thickness ratios of the plates under the point's stresses over the limits of all
// three classes (EN 1993-1-1 Tab. 5.2, EN 1999-1-1 Tab. 6.2, DIN 18800-1 Tab. 12-18), with
// the stress-dependent class-3 limit; formed once per check. Where a plastic method may ask
// for class 1 or 2, alpha of those limits comes from the plastic stress distribution (EN
// 1993-1-1); the elastic check of EN 1993-1-1 asks for class 3 alone.
Plate_Class_Result Classify_Point(const Check_Context& c, int32_t material, int32_t table_code,
                                  bool plastic) {
  Plate_Class_Result r{};
  const int32_t flags =
      Class_Flags(c.aluminium, material, table_code) | (plastic ? kClass_Plastic_Alpha : 0);
  Classify_Stahl_Section(c.code, flags, c.fy, c.E, c.fyd, c.k, true, &r);
  return r;
}

// The ratios over the limits of the class the check demands (class 3 - V).
void Check_Classification(const Check_Context& c, Check_State& s, const Plate_Class_Result& r) {
  const int j = 2 - std::clamp(s.V, 0, 2);
  const double ri = r.internal[j], ro = r.outstand[j], eps = r.eps[j];
  s.r[kResult_Internal] = ri;
  s.r[kResult_Outstand] = ro;
  s.status |= kStatus_Classes;
  if (c.record) {
    c.record->class_code = 2 - s.V;
    c.record->class_ratio[0] = ri;
    c.record->class_ratio[1] = ro;
    c.record->class_ratio_max = std::max(ri, ro);
    if (j == 2) c.record->class_ratio_3_eps = r.overall_3_eps;
    c.record->class_eps = eps;
    c.record->class_eps_0 = r.eps_0;
    c.record->class_governing = r.governing[j];
    c.record->class_upright = Profil_Plate_Upright_Of(&Profil_Tables, r.governing[j].row);
  }
  Report_Classes(c.code, s.V, eps, ri, ro);
}

// EN 1993-1-1, 5.5.2 (1) and 6.2.1 (5), (6): a plastic resistance needs a section of class
// 1 or 2 (DIN 18800-1: the b/t of Table 15; EN 1999-1-1: class 2 of Table 6.2). True when
// the plates under the point's stresses stay within the class-2 limits: the largest c/t over
// its limit at most 1. A section of class 3 or beyond is checked elastically.
bool Plastic_Class_Reached(const Plate_Class_Result& r) {
  return std::max(r.internal[1], r.outstand[1]) <= 1.0;
}

// Where the plates are classified, the plastic methods run only on a section of class 1 or 2;
// a section of class 3 or beyond takes the elastic check in their place.
void Plastic_Class_Check(const Check_Context& c, Check_State& s, const Plate_Class_Result& r) {
  if (!(s.G & kCheck_Classes) || !(s.G & kCheck_Plastic_Methods)) return;
  const bool plastic = Plastic_Class_Reached(r);
  if (c.record) c.record->plastic_class = plastic ? 2 : 3;
  if (plastic) return;
  Plastic_Off(c, s, kCheck_Plastic_Methods);
  Report(
      "%s\xCE"
      "bQuerschnittsklasse 3:\xCEr Der Nachweis wird elastisch gef\x81hrt.\n",
      kIndent);
}

}  // namespace

void Set_Stahl_Report_Stream(std::FILE* stream) { report = stream; }

std::FILE* Get_Stahl_Report_Stream() { return report; }

void Copy_Extreme_Points(Stahl_Check_Result* record) {
  if (!record) return;
  const PROFIL_STRESS_EXTREMES& X = Profil_Stress_Extremes;
  const PROFIL_TABLES& T = Profil_Tables;
  const int32_t index[7] = {X.i_sigma_min,   X.i_sigma_max,   X.i_tau_min,  X.i_tau_max,
                            X.i_sigma_v_min, X.i_sigma_v_max, X.i_sigma_abs};
  for (int k = 0; k < 7; ++k) {
    Stahl_Extreme_Point& e = record->extremes[k];
    const int p = index[k];
    if (p < 0 || p >= T.point_count) {
      e = Stahl_Extreme_Point{};
      continue;
    }
    e = {T.y[p] - T.reference[1], T.z[p] - T.reference[2], T.sigma[p], T.tau[p], p, p / 33};
  }
}

int32_t _Check_Stahl_Section(const Stahl_Mode* mode_in, const double forces[8],
                             Stahl_Section* section, const char* name, float* d, double gamma_M0,
                             double gamma_M1, double* const results[kResult_Count],
                             double* buckling, Stahl_Check_Result* record, int class_bits, int full,
                             std::FILE* import, std::FILE* messages) {
  // 1. Mode, labels, fall-back set; results zeroed.
  Check_Context c{};
  c.mode = mode_in ? *mode_in : Stahl_Mode{0, 0};
  c.code = c.mode.w1 & 0xffff;
  c.aluminium = c.code == kCode_EC9;
  c.full = full;
  c.class_bits = class_bits;
  c.record = record;
  Select_Stahl_Labels(c.mode.w1);
  Start_Record(record, c.mode);
  c.F = Get_Stahl_Fallback(c.code);
  Check_State s;
  if (!section || !name || !d || !forces) return Finish_Check(s, results, buckling, record);
  c.Fo = forces;
  c.section = section;
  c.name = name;
  c.d = d;
  c.gamma_M0 = gamma_M0;

  // 2. Material, table code, check flags.
  const int32_t material = Get_Material_Id(mode_in, section->grade);
  const int32_t table_code = section->shape == 99 ? 0 : section->table_code;
  s.G = Make_Stahl_Check_Flags(mode_in, section, name, d, full);
  if (record) record->flags_start = s.G;

  // 3. The forces.
  Report_Forces(c.mode, forces, gamma_M0, full);

  // 4. The section.
  if (Calc_Stahl_Profil_Section(section, name, d, Get_Profil_Value_Mode(section->shape, full),
                                import, messages) > 0) {
    s.status = kStatus_Profile_Failed;
    return Finish_Check(s, results, buckling, record);
  }

  // 5. Stresses at the points, their extremes.
  const Elastic_Stresses e = Calc_Elastic_Stresses(forces);
  c.sigma_x = e.sigma_x, c.tau = e.tau, c.sigma_v = e.sigma_v;
  if (record) Copy_Extreme_Points(record);
  Report_Elastic_Stresses(e);

  // 6. Strengths.
  c.S = DWQB_Section_Values;
  const Strengths st = Get_Strengths(mode_in, material, c.S, s.G, d, gamma_M0);
  c.fy = st.fy, c.E = st.E, c.k = st.k, c.fyd = st.fyd, c.tau_Rd = st.tau_Rd;

  // 7. Plastic-modulus factors.
  const Plastic_Factors p = Calc_Plastic_Factors(c.S, c.code, table_code, full);
  if ((s.G & kCheck_El750) && !El750_Applies(p, table_code, name)) s.G &= ~kCheck_El750;

  // 8. Edge stresses.
  const Edge_Stresses edge = Calc_Edge_Stresses(e, forces[4], full);
  s.r[kResult_Upper] = edge.upper;
  s.r[kResult_Lower] = edge.lower;
  s.r[kResult_Tau] = e.tau;
  s.r[kResult_Sigma_v] = e.sigma_v;
  s.status |= kStatus_Edge | kStatus_Shear | kStatus_Comparison;
  // A material without a determined strength (an alloy whose values are not entered has
  // f_0 = -1) has stresses but no utilisation and no classification: -1, never the 0 of
  // ratios to a negative strength.
  if (!(c.fy > 0.0)) {
    s.r[kResult_Utilisation] = -1.0;
    return Finish_Check(s, results, buckling, record);
  }

  // The plates' classes, where the flags ask for them.
  const Plate_Class_Result classes =
      (s.G & kCheck_Classes)
          ? Classify_Point(c, material, table_code, (s.G & kCheck_Plastic_Methods) != 0)
          : Plate_Class_Result{};

  // 9.-12. The plastic methods the flags select, on a section of class 1 or 2 where the
  // plates are classified; each that fails falls back to the elastic set.
  Plastic_Class_Check(c, s, classes);
  if ((s.G & kCheck_Interaction) && !full) Check_Interaction(c, s);
  if (s.G & kCheck_PLO) Check_PLO(c, s);
  if (s.G & kCheck_TSV_EX) Check_TSV_EX(c, s);
  if (s.G & kCheck_TSV) Check_TSV(c, s);

  // 13. Elastic stress ratios.
  if (s.G & kCheck_Elastic_Block) Check_Elastic(c, s, p);

  // 14. Utilisation and design stress.
  if (s.status & kStatus_Utilisation) s.r[kResult_Utilisation] = s.U;
  if (!(s.G & kCheck_Plastic_Methods)) {
    s.r[kResult_Design] = s.U * c.fyd;
    s.status |= kStatus_Design_Stress;
  }

  // 15. Width-to-thickness classification.
  if (s.G & kCheck_Classes) Check_Classification(c, s, classes);

  // 16. Flexural buckling.
  if (s.G & kCheck_Buckling) {
    s.status |= Check_Stahl_Buckling(&c.mode, s.G, forces[0], gamma_M1, section, name, d,
                                     &s.buckling_u, full) &
                kCheck_Buckling;
  }
  return Finish_Check(s, results, buckling, record);
}

int32_t Check_Stahl_Section(const Stahl_Mode* mode, const double forces[8], Stahl_Section* section,
                            const char* name, float* d, double gamma_M,
                            double* const results[kResult_Count], int class_bits, int full_output,
                            std::FILE* import, std::FILE* messages) {
  return _Check_Stahl_Section(mode, forces, section, name, d, gamma_M, gamma_M, results, nullptr,
                              nullptr, class_bits, full_output, import, messages);
}
