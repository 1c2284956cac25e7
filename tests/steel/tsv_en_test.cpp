// The beam's plastic check gives the cross-section resistances of EN 1993-1-1 6.2: M_pl =
// W_pl f_y (6.13), V_pl = A_v f_y / sqrt3 (6.18) with A_v of 6.2.6 (3), and the bending
// resistance under shear of 6.2.8 (6.30), each from published section values; sections whose
// plate model would hold more than the section are bounded by its own W_pl and A_v.
// S235, gamma_M0 = 1.0 (the beam's options); units cm, kN, kNcm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/startup.h"
#include "beam/analysis.h"
#include "beam/beam_fixture.h"
#include "beam/results.h"
#include "steel/stahl_flags.h"
#include "steel_fixture.h"

namespace {

constexpr double kFy = 23.5;  // S235, t <= 40 mm, kN/cm²
const double kSqrt3 = std::sqrt(3.0);

// A rolled I or H of the tables with its published values (EN 10365; IPN after DIN 1025-1):
// A_v = A - 2 b t_f + (t_w + 2 r) t_f of 6.2.6 (3) (a), and the web h_w = h - 2 t_f, t_w that
// (6.30) reduces under shear.
struct Rolled_I {
  const char* name;
  double A, Wpl, h, b, tw, tf, r;  // cm², cm³, cm
  double Av() const { return A - 2.0 * b * tf + (tw + 2.0 * r) * tf; }
  double hw() const { return h - 2.0 * tf; }
};

// Published: IPE 300 A 53.81, W_pl,y 628.4 (A_vz 25.68); HE 200 A 53.83, 429.5 (18.08);
// HE 200 B 78.08, 642.5 (24.83); HE 200 M 131.3, 1135 (41.03); IPN 300 A 69.0, W_pl,y = 2 S_y
// = 2 x 381 = 762 (A_v = 69.0 - 40.5 + 3.24 x 1.62 = 33.75 with the mean flange thickness).
const Rolled_I kRolled[] = {
    {"IPE300", 53.81, 628.4, 30.0, 15.0, 0.71, 1.07, 1.5},
    {"HE200A", 53.83, 429.5, 19.0, 20.0, 0.65, 1.0, 1.8},
    {"HE200B", 78.08, 642.5, 20.0, 20.0, 0.9, 1.5, 1.8},
    {"HE200M", 131.3, 1135.0, 22.0, 20.6, 1.5, 2.5, 1.8},
    {"IPN300", 69.0, 762.0, 30.0, 12.5, 1.08, 1.62, 1.08},
};

class TsvEnTest : public SteelTest {
 protected:
  // The beam's utilisation of M (kNm) and V (kN) with the plastic method.
  static double U(const char* profile, double M, double V) {
    Beam_Options(1, 0);
    EXPECT_EQ(Set_Stahl_Profile(0, profile), 1) << profile;
    Stahl_Utilization_Info info;
    const double u = Get_Stahl_Utilization_Info(0.0, M, V, &info);
    EXPECT_EQ(info.plastic, 1) << profile;
    return u;
  }
  // The load-increase result lies within [u, u / 0.995] of the exact 1 / lambda; 1 % for
  // the section values.
  static void Expect_About(double u, double want) {
    EXPECT_GE(u, 0.99 * want);
    EXPECT_LE(u, 1.01 * want / 0.995);
  }
};

TEST_F(TsvEnTest, RolledISectionsGiveTheResistancesOfTheCode) {
  for (const Rolled_I& s : kRolled) {
    SCOPED_TRACE(s.name);
    const double Mpl = s.Wpl * kFy / 100.0;          // kNm
    const double Vpl = s.Av() * kFy / kSqrt3;        // kN
    const double Ww = s.hw() * s.hw() * s.tw / 4.0;  // A_w² / (4 t_w) of (6.30), cm³
    // (6.13): half the plastic moment; the limit moment is M_pl itself.
    Expect_About(U(s.name, 0.5 * Mpl, 0.0), 0.5);
    const Point p = Check(0.5 * Mpl, 0.0);
    EXPECT_NEAR(p.r[kResult_M_Limit], Mpl, 0.01 * Mpl);
    // (6.18): V alone, 80 % of V_pl.
    Expect_About(U(s.name, 0.0, 0.8 * Vpl), 0.8);
    // 6.2.8 (2): up to V_pl / 2 the moment resistance is not reduced.
    Expect_About(U(s.name, 0.9 * Mpl, 0.45 * Vpl), 0.9);
    // (6.30) on its curve: V = 0.75 V_pl, rho = (2 x 0.75 - 1)² = 0.25, M_V = (W_pl - 0.25 x
    // A_w² / (4 t_w)) f_y; and V = 0.9 V_pl, rho = 0.64. On the curve the utilisation is 1.
    for (const double v : {0.75, 0.9}) {
      const double rho = (2.0 * v - 1.0) * (2.0 * v - 1.0);
      const double MV = (s.Wpl - rho * Ww) * kFy / 100.0;
      Expect_About(U(s.name, MV, v * Vpl), 1.0);
    }
  }
}

// The faults the check had: an IPE 300 under V_Ed = 300 kN showed 108 % where 6.2.6 gives
// 300 / (25.68 x 23.5 / sqrt3) = 300 / 348.4 = 0.861; an IPN 300 at 1.02 W_pl f_y (fails by
// 6.2.5) showed 98 %.
TEST_F(TsvEnTest, ShearOfAnIpeAndBendingOfAnIpnAsTheCodeHasThem) {
  Expect_About(U("IPE300", 0.0, 300.0), 300.0 / (25.68 * kFy / kSqrt3));
  EXPECT_GT(U("IPN300", 1.02 * 762.0 * kFy / 100.0, 0.0), 1.0);
}

// Tees and hollow sections are never given more than the section's own W_pl f_y. T 140 (EN
// 10055, h = b = 140, t = 15 mm): the plates 14 x 1.5 and 12.5 x 1.5 have their plastic axis
// 19.875 / 14 = 1.4196 cm below the top, W_pl = 14 x 1.4196² / 2 + 14 x 0.0804² / 2 + 18.75 x
// (0.0804 + 6.25) = 132.85 cm³, above the section's own (fillets, tapers and rounded toes),
// which the table gives. SHS 100 x 10 hot finished (EN 10210-2): W_pl = 116 cm³ with its
// corner radii; the plates (two flanges 10 x 1 at 4.5, two webs 8 x 1) 2 x 10 x 4.5 + 2 x 8² /
// 4 = 122 cm³. (Both were the resistances of the check before.)
TEST_F(TsvEnTest, TeesAndHollowSectionsStayWithinTheirOwnPlasticModulus) {
  const struct {
    const char* name;
    double W_plates, W_section;  // cm³; W_section 0: the table's
  } kCases[] = {{"T140", 132.85, 0.0}, {"QR100X10", 122.0, 116.0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Table t = Lookup(c.name);
    const double W_table = t.w[17];
    const double W = c.W_section > 0.0 ? c.W_section : W_table;
    if (c.W_section > 0.0) {
      EXPECT_NEAR(W_table, c.W_section, 0.01 * c.W_section);
    }
    EXPECT_LT(W_table, 0.99 * c.W_plates);
    const double Mpl = W_table * kFy / 100.0;
    // Half the section's plastic moment is half used, the section's M_pl fully.
    Expect_About(U(c.name, 0.5 * Mpl, 0.0), 0.5);
    const Point p = Check(0.5 * Mpl, 0.0);
    EXPECT_LE(p.r[kResult_M_Limit], Mpl * 1.0001);
    EXPECT_GE(p.r[kResult_M_Limit], 0.99 * W * kFy / 100.0);
  }
}

// A rolled profile turned in the beam bends about its weak axis: the resistance is never
// above the table's W_pl,z f_y (HE 200 B: the plates 20² x 3.0 / 4 = 300 cm³ below 305.8).
TEST_F(TsvEnTest, TurnedHollowSectionStaysWithinItsPlasticModulus) {
  // RHS 200 x 100 x 10 turned: the table's W_pl,z bounds the plates (flanges 10 x 1 ... ).
  JobData.profil_klasse = 1;
  JobData.profil_gedreht = 1;
  const Table t = Lookup("RR200X100X10");
  const double Mpl = t.w[22] * kFy / 100.0;
  const double u = U("RR200X100X10", 0.5 * Mpl, 0.0);
  JobData.profil_klasse = JobData.profil_gedreht = 0;
  EXPECT_GE(u, 0.5 - 1e-4);
}

// A class-3 section is checked elastically (EN 1993-1-1, 5.5.2 and 6.2.1 (5)): the plastic
// method asks for class 1 or 2, and a section whose compressed plates exceed the class-2 limits
// of Table 5.2 gets the elastic resistance M_el,Rd = W_el,min f_y / gamma_M0 of 6.2.5 (6.14)
// and, with shear, the comparison stress of 6.2.1 (6.1).
// HE 300 A (EN 10365): h 290, b 300, t_w 8.5, t_f 14, r 27 mm; W_el,y 1260 cm³, W_pl,y 1383
// cm³, I_y 18260 cm⁴. S355 with t_f <= 40 mm: f_y = 355 N/mm², eps = sqrt(235 / 355) =
// 0.81362 (Table 3.1, Table 5.2).
//   flange outstand: c = (b - t_w - 2 r) / 2 = (300 - 8.5 - 54) / 2 = 118.75 mm, c / t_f =
//   8.482 > 10 eps = 8.136 (class 2), <= 14 eps = 11.39: class 3;
//   web in bending: c = h - 2 t_f - 2 r = 208 mm, c / t_w = 24.47 <= 72 eps = 58.6: class 1.
//   M_el,Rd = 1260 x 35.5 / 100 = 447.30 kNm, M_pl,Rd = 1383 x 35.5 / 100 = 490.97 kNm.
// M = 290 kNm: 290 / 447.30 = 0.6483 (the plastic check said 290 / 490.97 = 0.591); M = M_el:
// 1.000 and one kNm more 448.30 / 447.30 = 1.0022 (the plastic check said 0.911 and then,
// from the class-2 limit, 8.482 / 8.136 = 1.042). The plates then count against the class-3
// limit 21 eps' sqrt(0.43) (k_sigma 0.43 of EN 1993-1-5 Table 4.2, psi = 1) with eps' = eps
// sqrt(f_y / sigma) of 5.5.2 (9): at M_el the flange's centre line has sigma = 44730 x 13.8 /
// 18260 = 33.805 kN/cm², eps' = 1.02475 eps, 8.482 / (21 x 0.83377 x 0.65574) = 0.7388.
// In S235 (eps = 1) the flange is of class 1 (8.482 <= 9): the plastic check stays, 290 /
// (1383 x 23.5 / 100 = 325.01) = 0.892. Without the c/t check the plastic method stays as
// asked for.
TEST_F(TsvEnTest, Class3SectionIsCheckedElastically) {
  const Table t = Lookup("HE300A");
  EXPECT_NEAR(t.h(), 29.0, 1e-4);
  EXPECT_NEAR(t.b(), 30.0, 1e-4);
  EXPECT_NEAR(t.tw(), 0.85, 1e-4);
  EXPECT_NEAR(t.tf(), 1.4, 1e-4);
  EXPECT_NEAR(t.r(), 2.7, 1e-4);
  EXPECT_NEAR(t.W1(), 1260.0, 0.005 * 1260.0);
  EXPECT_NEAR(t.w[17], 1383.0, 0.005 * 1383.0);
  const double fy = 35.5, eps = std::sqrt(235.0 / 355.0);
  const double ct = (t.b() - t.tw() - 2.0 * t.r()) / (2.0 * t.tf());
  ASSERT_NEAR(ct, 8.482, 0.001);
  ASSERT_GT(ct, 10.0 * eps);
  ASSERT_LT(ct, 14.0 * eps);
  const double M_el = 1260.0 * fy / 100.0, M_pl = 1383.0 * fy / 100.0;
  const auto Info = [](double M, double V) {
    Stahl_Utilization_Info info;
    Get_Stahl_Utilization_Info(0.0, M, V, &info);
    return info;
  };
  Beam_Options(1, 1);
  ASSERT_EQ(Set_Stahl_Profile(2, "HE300A"), 1);  // S355
  for (const double M : {290.0, M_el, M_el + 1.0, -290.0}) {
    SCOPED_TRACE(M);
    const Stahl_Utilization_Info info = Info(M, 0.0);
    EXPECT_NEAR(info.utilisation, std::fabs(M) / M_el, 0.002 * std::fabs(M) / M_el);
    EXPECT_EQ(info.plastic, 0);
    EXPECT_EQ(info.reason, kStahl_Plastic_Class3);
    EXPECT_EQ(info.required_class, 3);
    EXPECT_EQ(info.ct_governs, 0);
  }
  // sigma_com,Ed of 5.5.2(9) is the largest compressive stress in the flange, at its outer
  // face: at M_el it reaches f_y, and eps' = eps.
  const double sigma_f = 100.0 * M_el * t.h() / 2.0 / 18260.0;
  const double eps3 = eps * std::sqrt(std::max(fy / sigma_f, 1.0));
  EXPECT_NEAR(Info(M_el, 0.0).ct, ct / (21.0 * eps3 * std::sqrt(0.43)), 0.002);
  // The elastic check by its own method gives the same.
  const double plastic_asked = Info(290.0, 150.0).utilisation;
  Beam_Options(2, 1);
  EXPECT_NEAR(Info(290.0, 150.0).utilisation, plastic_asked, 1e-12);
  // With shear: the web's top at the flange's centre line, sigma = M z_f / I_y, tau = V b t_f
  // z_f / (I_y t_w), z_f = (h - t_f) / 2 = 13.8 cm: M 290, V 150 -> sigma = 21.917, tau =
  // 5.601 kN/cm², sqrt(sigma² + 3 tau²) / f_y = 0.6752.
  const double zf = (t.h() - t.tf()) / 2.0, I = 18260.0;
  const double sigma = 100.0 * 290.0 * zf / I, tau = 150.0 * t.b() * t.tf() * zf / (I * t.tw());
  EXPECT_NEAR(plastic_asked, std::sqrt(sigma * sigma + 3.0 * tau * tau) / fy, 0.01);
  // Class 1 in S235: plastic.
  Beam_Options(1, 1);
  ASSERT_EQ(Set_Stahl_Profile(0, "HE300A"), 1);
  Stahl_Utilization_Info info = Info(290.0, 0.0);
  EXPECT_EQ(info.plastic, 1);
  Expect_About(info.utilisation, 290.0 / (1383.0 * kFy / 100.0));
  // Without the c/t check: plastic as asked for, also in S355.
  Beam_Options(1, 0);
  ASSERT_EQ(Set_Stahl_Profile(2, "HE300A"), 1);
  info = Info(290.0, 0.0);
  EXPECT_EQ(info.plastic, 1);
  EXPECT_EQ(info.reason, kStahl_Plastic_Ran);
  Expect_About(info.utilisation, 290.0 / M_pl);
}

// The beam hands the steel check the design moments of EN 1990 (6.10) with gamma_G,inf: span
// 6 m with a 2 m cantilever, IPE 300, S235, plastic, per-span loads g = 10 on both and p = 30
// on the cantilever only. At x = 5 m: M0 = 8.3333 and M_p = -50 kNm (R_A 26.6667 and -10 kN),
// V0 = 26.6667 - 50 = -23.3333 and V_p = -10 kN. The governing pair is the minimum:
//   M_d = 1.0 * 8.3333 - 1.5 * 50 = -66.6667 kNm (1.35 on the sagging permanent moment gave
//   -63.75), V_d = 1.35 * -23.3333 - 1.5 * 10 = -46.5 kN < V_pl / 2 = 174.2 kN, so
//   u = 66.6667 / M_pl = 66.6667 / (628.4 * 23.5 / 100) = 0.45144 (before: 0.43169).
TEST_F(TsvEnTest, BeamChecksTheMinimumWithGammaGInf) {
  Reset_JobData();
  JobData.material = MATERIAL_STAHL;
  JobData.stahl_methode = 1;
  JobData.stahl_ct = 0;
  JobData.stahl_guete = 0;
  std::snprintf(JobData.profil, sizeof JobData.profil, "IPE300");
  Feld_Mit_Belastetem_Kragarm();
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  Expect_About(At(Beam_Results.kurven[0], Beam_Results.ausn, 5.0), 66.6667 / (628.4 * kFy / 100.0));
}

// A tee whose stem tip is compressed is of class 3 where the plastic stress distribution puts
// the whole stem in compression (EN 1993-1-1 Table 5.2, alpha = 1): the plastic method gives
// way to the elastic check there, with the elastic method's utilisation. S460 N, f_yd = 460
// N/mm², no self-weight, the section values of the tables (T 140: W_el at the tip 66.28 cm³,
// W_pl 124.7 cm³; T 120: 42.32 cm³), checked against the exact outlines (/work derivation).
//   T 140, two spans of 4 m, g 8, p 4 kN/m: q_d = 1.35 x 8 + 1.5 x 4 = 16.8 kN/m; at the
//     inner support M_Ed = -16.8 x 4² / 8 = -33.6 kNm, the stem's c/t = 7.333 > 10 eps =
//     7.148 (class 3), sigma_tip = 33.6e6 / 66.28e3 = 506.9 N/mm², 110.2 % (the comparison
//     stress peaks at the tip, where tau = 0). In the span (21.217 kNm, p on one span) the
//     stem is in tension and the section of class 1: M / M_pl = 21.217 / (124.7 x 46 / 100) =
//     0.370, plastic (elastically 21.217e6 / 66.28e3 = 320.1 N/mm² at the tip, 0.696).
//   T 120, two spans of 3.5 m, g 6, p 3: M_Ed = -12.6 x 3.5² / 8 = -19.294 kNm, c/t = 7.231
//     > 7.148, sigma_tip = 19.294e6 / 42.32e3 = 455.9 N/mm², 99.1 %.
TEST_F(TsvEnTest, TeeWithItsStemTipCompressedIsCheckedElastically) {
  const struct {
    const char* name;
    double L, g, p, support, span[2];  // span: plastic, elastic method
  } kCases[] = {{"T140", 4.0, 8.0, 4.0, 1.102, {0.370, 0.696}},
                {"T120", 3.5, 6.0, 3.0, 0.991, {0.0, 0.0}}};
  for (const auto& c : kCases) {
    for (int methode : {1, 2}) {
      SCOPED_TRACE(std::string(c.name) + (methode == 1 ? " plastic" : " elastic"));
      Reset_JobData();
      JobData.material = MATERIAL_STAHL;
      JobData.stahl_methode = methode;
      JobData.stahl_ct = 1;
      JobData.stahl_guete = 7;  // S460 N/NL
      JobData.eigengewicht_auto = 0;
      JobData.n_felder_m1 = 1;
      JobData.L[0] = JobData.L[1] = c.L;
      JobData.g = c.g;
      JobData.p = c.p;
      std::snprintf(JobData.profil, sizeof JobData.profil, "%s", c.name);
      ASSERT_EQ(Calc_Durchlauftraeger(), 1);
      const Beam_Results_Struct& r = Beam_Results;
      EXPECT_NEAR(At(r.kurven[0], r.ausn, c.L), c.support, 0.002);
      EXPECT_NEAR(r.ausn_max, c.support, 0.002);
      if (methode == 1) {
        EXPECT_EQ(r.stahl_elastisch_statt_plastisch, 1);
        EXPECT_EQ(r.stahl_plastisch_grund, kStahl_Plastic_Class3);
      }
      if (c.span[0] > 0.0) {
        const double u = r.ausn[Point_At(r.kurven[0], 1.6)];
        if (methode == 1) {
          Expect_About(u, c.span[0]);
        } else {
          EXPECT_NEAR(u, c.span[1], 0.002);
        }
        Set_Stahl_Profile(7, c.name);
        Stahl_Utilization_Info info;
        Get_Stahl_Utilization_Info(0.0, 21.217, 0.0, &info);
        EXPECT_EQ(info.plastic, methode == 1);
      }
    }
  }
}

// The steel beam in batch mode with the plastic method: the list's largest utilisation is
// never below the largest M_Ed / (W_pl f_y) and V_Ed / (A_v f_y / sqrt3) of the factored
// envelopes (the section's own resistances), and not above the interaction of 6.2.8 with the
// largest moment and shear of any point taken together (beyond 1 % and the iteration's band).
class TsvEnBatchTest : public TsvEnTest {
 protected:
  // The job's own spans and loads, or those that setup gives.
  std::string Run(const char* profile, int ct = 0, int grade = 0, void (*setup)() = nullptr) {
    EXPECT_EQ(Set_Job_Files("STAB", 1), 1);
    JobData.material = MATERIAL_STAHL;
    JobData.stahl_methode = 1;
    JobData.stahl_ct = ct;
    JobData.stahl_guete = grade;
    if (setup) setup();
    std::snprintf(JobData.profil, sizeof JobData.profil, "%s", profile);
    Write_Job_File(0);
    std::remove("STAB_01.UXL");
    std::string err;
    EXPECT_EQ(Run_Varbx({"STAB", "x", "1", "x", "-refresh"}, &err), 0) << err;
    return Read_File("STAB_01.UXL");
  }
};

TEST_F(TsvEnBatchTest, BeamListsOfRolledTeeAndHollowSections) {
  const struct {
    const char* name;
    double Wpl, Av, Ww;  // cm³, cm², A_w² / (4 t_w) of the web that shear reduces (cm³)
  } kCases[] = {
      // IPE 300: A_w = 27.86 x 0.71, 27.86² x 0.71 / 4 = 137.77.
      {"IPE300", 628.4, 25.68, 137.77},
      // IPN 300: 26.76² x 1.08 / 4 = 193.34.
      {"IPN300", 762.0, 33.75, 193.34},
      // SHS 100 x 10: A_v = A h / (b + h) = 34.9 / 2 = 17.45 (6.2.6 (3) (d)); two webs 8 x 1:
      // 2 x 8² x 1 / 4 = 32.
      {"QR100X10", 116.0, 17.45, 32.0},
      // T 140: W_pl from the table (below); A_v = A - b t_f + (t_w + 2 r) t_f / 2 = 39.9 - 21
      // + 4.5 x 0.75 = 22.28 (6.2.6 (3) (e)); web 12.5 x 1.5: 12.5² x 1.5 / 4 = 58.59.
      {"T140", 0.0, 22.28, 58.59},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string list = Run(c.name);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.find("nicht bestimmbar"), std::string::npos);
    EXPECT_EQ(list.find("elastischer Nachweis"), std::string::npos) << list;
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
    ASSERT_EQ(Beam_Results.ausn_fehler, 0);
    const double Wpl = c.Wpl > 0.0 ? c.Wpl : Lookup(c.name).w[17];
    const double Mpl = Wpl * kFy / 100.0, Vpl = c.Av * kFy / kSqrt3;
    double lower = 0.0, upper = 0.0;
    for (const Beam_Curve_Set* e : {&Beam_Envelopes.d_min, &Beam_Envelopes.d_max}) {
      for (int i = 0; i < e->n; ++i) {
        lower = std::max({lower, std::fabs(e->M[i]) / Mpl, std::fabs(e->Q[i]) / Vpl});
      }
    }
    const Beam_Curve_Set& a = Beam_Envelopes.d_min;
    const Beam_Curve_Set& b = Beam_Envelopes.d_max;
    for (int i = 0; i < std::min(a.n, b.n); ++i) {
      const double M = std::max(std::fabs(a.M[i]), std::fabs(b.M[i]));
      const double V = std::max(std::fabs(a.Q[i]), std::fabs(b.Q[i]));
      const double v = V / Vpl;
      const double rho = v > 0.5 ? (2.0 * v - 1.0) * (2.0 * v - 1.0) : 0.0;
      upper = std::max({upper, v, M / ((Wpl - rho * c.Ww) * kFy / 100.0)});
    }
    ASSERT_GT(lower, 0.05);
    EXPECT_GE(Beam_Results.ausn_max, 0.99 * lower);
    EXPECT_LE(Beam_Results.ausn_max, 1.01 * upper / 0.995);
  }
}

// The beam of HE 300 A in S355 with the plastic method and the c/t limits: a section of class
// 3 (flange c / t_f = 8.482 > 10 eps = 8.136), so the list says it is checked elastically,
// and every utilisation lies between the elastic bending alone, M_Ed / M_el,Rd with M_el,Rd =
// 1260 x 35.5 / 100 = 447.30 kNm (6.14), and the comparison stress of (6.1) with the largest
// moment and shear of any point taken together: sigma <= M / W_el, tau <= V S_y / (I_y t_w)
// (S_y 692 cm³ of the table, I_y 18260 cm⁴, t_w 0.85 cm).
TEST_F(TsvEnBatchTest, BeamListOfAClass3Section) {
  // Two spans of 6 m under g = 25 and p = 30 kN/m: about 1.35 x 25 + 1.5 x 30 = 78.75 kN/m
  // and M = 78.75 x 6² / 8 = 354 kNm over the middle support, 79 % of M_el.
  const std::string list = Run("HE300A", 1, 2, [] {
    JobData.L[0] = JobData.L[1] = 6.0;
    JobData.g = 25.0;
    JobData.p = 30.0;
  });
  ASSERT_FALSE(list.empty());
  EXPECT_NE(list.find("Querschnittsklasse 3: elastischer Querschnittsnachweis nach EC3-1-1 "
                      "6.2.1(5)"),
            std::string::npos)
      << list;
  EXPECT_EQ(list.find("plastischer Nachweis nicht m\x94glich"), std::string::npos) << list;
  EXPECT_EQ(list.find("nicht bestimmbar"), std::string::npos);
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  ASSERT_EQ(Beam_Results.ausn_fehler, 0);
  EXPECT_EQ(Beam_Results.stahl_elastisch_statt_plastisch, 1);
  EXPECT_EQ(Beam_Results.stahl_plastisch_grund, kStahl_Plastic_Class3);
  const Table t = Lookup("HE300A");
  const double fy = 35.5, M_el = 1260.0 * fy / 100.0;
  const double tau_per_V = t.S1() / (18260.0 * t.tw());  // 1/cm²
  double lower = 0.0, M_max = 0.0, V_max = 0.0;
  for (const Beam_Curve_Set* e : {&Beam_Envelopes.d_min, &Beam_Envelopes.d_max}) {
    for (int i = 0; i < e->n; ++i) {
      lower = std::max(lower, std::fabs(e->M[i]) / M_el);
      M_max = std::max(M_max, std::fabs(e->M[i]));
      V_max = std::max(V_max, std::fabs(e->Q[i]));
    }
  }
  const double sigma = 100.0 * M_max / 1260.0, tau = V_max * tau_per_V;
  const double upper = std::sqrt(sigma * sigma + 3.0 * tau * tau) / fy;
  ASSERT_GT(lower, 0.05);
  EXPECT_GE(Beam_Results.ausn_max, 0.999 * lower);
  EXPECT_LE(Beam_Results.ausn_max, 1.001 * upper);
}

}  // namespace
