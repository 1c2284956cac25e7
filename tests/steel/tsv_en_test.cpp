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

// The steel beam in batch mode with the plastic method: the list's largest utilisation is
// never below the largest M_Ed / (W_pl f_y) and V_Ed / (A_v f_y / sqrt3) of the factored
// envelopes (the section's own resistances), and not above the interaction of 6.2.8 with the
// largest moment and shear of any point taken together (beyond 1 % and the iteration's band).
class TsvEnBatchTest : public TsvEnTest {
 protected:
  std::string Run(const char* profile) {
    EXPECT_EQ(Set_Job_Files("STAB", 1), 1);
    JobData.material = MATERIAL_STAHL;
    JobData.stahl_methode = 1;
    JobData.stahl_ct = 0;
    JobData.stahl_guete = 0;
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

}  // namespace
