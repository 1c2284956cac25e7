// What the steel and timber checks assume without checking it, as the list's opening block
// states it: the class of a steel section whose c/t limits are not checked, the torsion of a
// channel loaded in the plane of its web, the lateral-torsional stability and the bearing of a
// timber beam; and which wall of a rolled tube sets its c/t ratio. Every expected value
// derived by hand from the clause or the published table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "list_support.h"
#include "output/bemessung_uxl.h"
#include "output/system_uxl.h"

namespace {

std::string Index(const char* name, const char* index) {
  return std::string(name) + "\xCE\\" + index + "\xCEr";
}

class AssumptionsList : public ListTest {
 protected:
  // The section "System" of the analysed job.
  static std::string System() {
    EXPECT_EQ(Calc_Durchlauftraeger(), 1);
    return Capture(Write_System_to_UXL);
  }
  // A steel beam of the profile and grade (list index), no self-weight.
  static void Stahl(const char* profil, int guete, int methode, int ct) {
    JobData.material = MATERIAL_STAHL;
    std::snprintf(JobData.profil, sizeof JobData.profil, "%s", profil);
    JobData.stahl_guete = guete;
    JobData.stahl_methode = methode;
    JobData.stahl_ct = ct;
    JobData.profil_klasse = 0;
    JobData.profil_gedreht = 0;
    JobData.eigengewicht_auto = 0;
  }
};

const std::string kOhneCt =
    " Grenzwerte grenz (c/t) nach EC3-1-1 Tabelle 5.2 nicht nachgewiesen: Querschnitt als ";

// QR 200 x 6.3 (EN 10210-2: W_el 301.1, W_pl 350.3 cm³, A 48.39 cm²) in S420 N (f_y 420
// N/mm², t <= 40 mm; gamma_M0 1.00), two spans of 5 m, g 18, p 14 kN/m, no self-weight.
//   Both spans loaded: q_d = 1.35 x 18 + 1.5 x 14 = 45.3 kN/m, M_B = -45.3 x 5² / 8 =
//   -141.5625 kNm, V_B = 5/8 x 45.3 x 5 = 141.56 kN.
//   Plastic: M_pl = 350.33 x 42.0 / 100 = 147.14 kNm, 96.2 % (the three-plate model of the
//   plastic check, flat walls without the rounded corners, gives an M_pl 0.25 % lower); A_v = A h /
//   (b + h) = 24.2 cm², V_pl = 24.2 x 42.0 / sqrt 3 = 586.8 kN, V / V_pl = 0.24 < 0.5: no
//   interaction (6.2.8 (2)). Elastic: sigma = 141.5625e6 / 301.12e3 = 470.1 N/mm² at the outer
//   face, with the shear of the flange's corner sigma_v = 476.3 N/mm²: 113.4 %. The flange c/t =
//   (200 - 3 x 6.3) / 6.3 = 28.75 > 38 eps = 38 sqrt(235 / 420) = 28.42: class 3 by EN 1993-1-1
//   Table 5.2, so the plastic verdict holds only for a section of class 1 or 2, the elastic one for
//   class 1 to 3. Without the c/t limits the page says which.
// UPN 200 in S235 (no three-plate model: the plastic method falls back to the elastic check
// everywhere): the verdict is elastic whichever method is asked for.
TEST_F(AssumptionsList, SteelWithoutCtLimitsSaysWhichClassTheVerdictTakes) {
  Spans({5.0, 5.0});
  JobData.g = 18.0;
  JobData.p = 14.0;
  const struct {
    const char* profil;
    int guete, methode, ct;
    double u, toleranz;  // hand value; u < 0: not checked here
    const char* klasse;  // null: no such line
    const char* nachweis;
  } kFaelle[] = {
      {"QR200X6.3", 6, 1, 0, 0.962, 0.005, "Klasse 1 oder 2",
       " plastischer Querschnittsnachweis nach EC3-1-1 6.2.1(6)"},
      {"QR200X6.3", 6, 2, 0, 1.134, 0.001, "Klasse 1, 2 oder 3",
       " elastischer Querschnittsnachweis nach EC3-1-1 6.2.1(5)"},
      {"UPN200", 0, 1, 0, -1.0, 0.0, "Klasse 1, 2 oder 3", " elastischer Nachweis (plastischer"},
      // With the c/t limits checked the class is the check's own (class 3: elastic).
      {"QR200X6.3", 6, 1, 1, 1.134, 0.001, nullptr, " Querschnittsklasse 3: elastischer"},
  };
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(testing::Message() << f.profil << " method " << f.methode << " c/t " << f.ct);
    Stahl(f.profil, f.guete, f.methode, f.ct);
    const std::string s = System();
    if (f.u > 0.0) {
      EXPECT_NEAR(Beam_Results.ausn_max, f.u, f.toleranz);
    }
    EXPECT_TRUE(Contains(s, f.nachweis)) << s;
    if (f.klasse) {
      EXPECT_TRUE(Has_Line(s, kOhneCt + f.klasse + " angenommen")) << s;
    } else {
      EXPECT_FALSE(Contains(s, "nicht nachgewiesen: Querschnitt als"));
    }
  }
  // The heading of the plastic check stays as it was: the line below it holds the assumption.
  Stahl("QR200X6.3", 6, 1, 0);
  EXPECT_TRUE(Has_Line(System(), " plastischer Querschnittsnachweis nach EC3-1-1 6.2.1(6)"));
}

// A beam that cannot be analysed (two spans 0.55 + 2.58 m whose ends are both free: one
// support, a mechanism) checks no point; without the c/t limits the page then names the class
// the method asked for assumes, as the same beam on its three supports does. HEM 340 (EN
// 10365: h 377, b 309, t_w 21, t_f 40, r 27 mm) in S275 (eps = sqrt(235 / 275) = 0.924): the
// flange's c/t = (309 - 21 - 2 · 27) / 2 / 40 = 2.93 <= 9 eps = 8.32, the web's (377 - 2 · 40
// - 2 · 27) / 21 = 11.6 <= 72 eps = 66.6: class 1 (EN 1993-1-1 Table 5.2), so the plastic
// method's assumption holds.
TEST_F(AssumptionsList, BeamWithoutResultsNamesTheClassOfItsMethod) {
  Spans({0.55, 2.58});
  JobData.g = 13.83;
  JobData.p = 2.4;
  const struct {
    int links, rechts, methode;
    bool ergebnisse;
    const char *klasse, *nachweis;
  } kFaelle[] = {
      {LAGER_KRAGARM, LAGER_KRAGARM, 1, false, "Klasse 1 oder 2",
       " plastischer Querschnittsnachweis nach EC3-1-1 6.2.1(6)"},
      {LAGER_GELAGERT, LAGER_GELAGERT, 1, true, "Klasse 1 oder 2",
       " plastischer Querschnittsnachweis nach EC3-1-1 6.2.1(6)"},
      {LAGER_KRAGARM, LAGER_KRAGARM, 2, false, "Klasse 1, 2 oder 3",
       " elastischer Querschnittsnachweis nach EC3-1-1 6.2.1(5)"},
  };
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(testing::Message()
                 << "supports " << f.links << "/" << f.rechts << " method " << f.methode);
    Stahl("HEM340", 1, f.methode, 0);
    JobData.lager_links = f.links;
    JobData.lager_rechts = f.rechts;
    EXPECT_EQ(Calc_Durchlauftraeger(), f.ergebnisse ? 1 : 0);
    EXPECT_EQ(Beam_Results.stahl_plastisch, f.ergebnisse && f.methode == 1 ? 1 : 0);
    const std::string s = Capture(Write_System_to_UXL);
    EXPECT_TRUE(Has_Line(s, f.nachweis)) << s;
    EXPECT_TRUE(Has_Line(s, kOhneCt + f.klasse + " angenommen")) << s;
  }
}

// A channel bent about its strong axis carries the load in the plane of its web, while its
// shear centre lies behind the web: for UPN 200 (EN 10365: h 200, b 75, t_w 8.5, t_f 11.5 mm,
// I_y 1910 cm⁴) e = b'² h'² t_f / (4 I_y) with b' = 75 - 8.5 / 2 = 70.75 and h' = 200 - 11.5
// = 188.5 mm: e = 70.75² x 188.5² x 11.5 / (4 x 1910e4) = 26.8 mm from the web's centre line,
// away from the flanges. The load twists it, the check takes bending and shear only. Turned
// (bent about its weak axis) the load runs along its axis of symmetry, through the shear
// centre; an I section has its shear centre in its web.
TEST_F(AssumptionsList, ChannelInThePlaneOfItsWebLeavesTorsionOut) {
  Spans({4.0, 4.0});
  JobData.g = 5.0;
  JobData.p = 3.0;
  const std::string torsion =
      " U-Profil in der Stegebene belastet, außerhalb des Schubmittelpunkts: Torsion "
      "(EN 1993-1-1 6.2.7) nicht nachgewiesen, als gegen Verdrehen gehalten angenommen";
  const struct {
    const char* profil;
    int klasse, gedreht;
    bool zeile;
  } kFaelle[] = {
      {"UPN200", 2, 0, true},
      {"UPN200", 0, 1, true},  // the turn switch counts only with the shape class
      {"UPN200", 2, 1, false},
      {"IPE200", 1, 0, false},
  };
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(testing::Message()
                 << f.profil << " class " << f.klasse << " turned " << f.gedreht);
    Stahl(f.profil, 0, 2, 1);
    JobData.profil_klasse = f.klasse;
    JobData.profil_gedreht = f.gedreht;
    EXPECT_EQ(Has_Line(System(), torsion), f.zeile);
  }
}

// RR 400 x 200 x 10 turned (EN 10210-2: h 400, b 200, t 10 mm; bent about its weak axis,
// W_el,z = 808.4 cm³), S460 N (f_y 460 N/mm²), two spans of 6 m, g 20, p 12 kN/m, elastic:
//   q_d = 1.35 x 20 + 1.5 x 12 = 45 kN/m, M_B = -45 x 6² / 8 = -202.5 kNm, sigma_com,Ed =
//   202.5e3 / 808.4 = 250.5 N/mm² in the compressed 400 mm wall, now the flange.
//   Its width as the design tables take it (outer corner radius 1.5 t): c = h - 3t = 370 mm,
//   c/t = 37.0. eps = sqrt(235 / 460) = 0.71476; the class-3 limit of an internal part in
//   compression, 42 eps = 30.02 (Table 5.2), lies below 37; EN 1993-1-1 5.5.2(9) raises eps
//   to eps' = eps sqrt(f_yd / sigma_com,Ed) = 0.71476 sqrt(460 / 250.5) = 0.9686: 42 eps' =
//   40.68, 37.0 / 40.68 = 91.0 % (with b - 3t: 17.0 / 40.68 = 41.8 %).
TEST_F(AssumptionsList, TurnedTubeNamesTheWallThatSetsItsRatio) {
  Stahl("RR400X200X10", 7, 2, 1);
  JobData.profil_klasse = 4;
  JobData.profil_gedreht = 1;
  Spans({6.0, 6.0});
  JobData.g = 20.0;
  JobData.p = 12.0;
  System();
  EXPECT_NEAR(Beam_Results.ausn_max, 0.9095, 0.002);
  std::string a = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_TRUE(Contains(a, "Ausnutzung max. " + Fest("91 %") + ", ma\xE1gebend: c/t")) << a;
  EXPECT_TRUE(Contains(a, "Klasse 3 mit " + Fest("\xBE' = 0.969")));
  EXPECT_TRUE(Contains(a, "; Wandbreite c = " + Fest("h - 3t") + " (Walzprofil), nicht aus"));
  EXPECT_FALSE(Contains(a, "b - 3t"));

  // A tube bent about its strong axis whose ratio a web sets (upright in the section) names
  // h - 3t too; its flanges b - 3t. QR 200 x 6.3 in S420 N under the beam of the first test,
  // plastic with the c/t limits: class 3, c/t labels in the spans (78.2 % at 2.0 m).
  Stahl("QR200X6.3", 6, 1, 1);
  Spans({5.0, 5.0});
  JobData.g = 18.0;
  JobData.p = 14.0;
  System();
  a = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_TRUE(Contains(a, "; Wandbreite c = " + Fest("b - 3t") + " (Walzprofil)")) << a;
  for (Stahl_Ct_Grenze& g : Beam_Results.ausn_ct_grenze) g.senkrecht = 1;
  a = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_TRUE(Contains(a, "; Wandbreite c = " + Fest("h - 3t") + " (Walzprofil)")) << a;
}

// C24 (EN 338: f_m,k 24, f_v,k 4.0, E_0,05 7400 N/mm²), 6 x 30 cm, one span of 6 m under
// g 1.0 kN/m, no self-weight, service class 2 (k_mod 0.60 for g alone), gamma_M 1.3:
//   M_d = 1.35 x 1.0 x 6² / 8 = 6.075 kNm, W = 6 x 30² / 6 = 900 cm³, sigma_m,d = 6.75
//   N/mm²; h = 300 mm: k_h = 1.0; f_m,d = 0.60 x 24 / 1.3 = 11.077 N/mm²: 60.9 %.
//   V_d = 1.35 x 3.0 = 4.05 kN, with k_cr = 2.0 / f_v,k = 0.5 (German annex to 6.1.7 (2))
//   tau_d = 1.5 x 4050 / (0.5 x 60 x 300) = 0.675 N/mm² over f_v,d = 0.60 x 4.0 / 1.3 =
//   1.846: 36.6 %.
// The bending utilisation is sigma_m,d / f_m,d, k_crit = 1. By EN 1995-1-1 6.3.3 the beam, if
// nothing held its compressed edge, would have l_ef = 0.9 x 6 = 5.4 m (Table 6.1), sigma_m,crit
// = 0.78 b² E_0,05 / (h l_ef) = 0.78 x 60² x 7400 / (300 x 5400) = 12.83 N/mm² (6.32),
// lambda_rel,m = sqrt(24 / 12.83) = 1.368 and k_crit = 1.56 - 0.75 x 1.368 = 0.534 (6.34):
// 114 %. The page states the assumption that gives 60.9 %, and that the bearing at the
// supports (compression perpendicular to the grain, 6.1.5) is not checked either.
TEST_F(AssumptionsList, TimberSaysWhatItDoesNotCheck) {
  JobData.material = MATERIAL_HOLZ;
  JobData.holz_gruppe = HOLZ_NADEL;
  JobData.holz_klasse = 5;  // C24
  JobData.nutzungsklasse = 1;
  JobData.eigengewicht_auto = 0;
  JobData.b = 6.0;
  JobData.h = 30.0;
  Spans({6.0});
  JobData.g = 1.0;
  JobData.p = 0.0;
  const std::string kippen =
      " kein Kippnachweis (EN 1995-1-1 6.3.3): Druckrand als seitlich gehalten angenommen, " +
      Fest(Index("k", "crit") + " = 1");
  const std::string pressung =
      " kein Nachweis der Auflagerpressung (EN 1995-1-1 6.1.5): Auflagerlängen als ausreichend "
      "angenommen";
  const struct {
    int biegung, schub;
    double u;
    bool kipp, auflager;
  } kFaelle[] = {
      {1, 1, 0.6094, true, true},
      {1, 0, 0.6094, true, true},
      {0, 1, 0.3656, false, true},
      {0, 0, 0.0, false, false},  // nothing checked, nothing assumed
  };
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(testing::Message() << "bending " << f.biegung << ", shear " << f.schub);
    JobData.holz_biegung = f.biegung;
    JobData.holz_schub = f.schub;
    const std::string s = System();
    EXPECT_NEAR(Beam_Results.ausn_max, f.u, 0.0005);
    EXPECT_EQ(Has_Line(s, kippen), f.kipp) << s;
    EXPECT_EQ(Has_Line(s, pressung), f.auflager);
  }
}

}  // namespace
