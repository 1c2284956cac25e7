// The rules behind the printed numbers: the lines of the list's opening block that name the
// combination, the self-weight and the rules of each material with the values the checks
// took, every expected value derived by hand from the clause or the published table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "beam/checks.h"
#include "list_support.h"
#include "output/bemessung_uxl.h"
#include "output/system_uxl.h"

namespace {

// The Greek gamma of the list font and a subscript: "γ_G".
std::string Gamma(const char* index) { return std::string("\xC0\xCE\\") + index + "\xCEr"; }
std::string Index(const char* name, const char* index) {
  return std::string(name) + "\xCE\\" + index + "\xCEr";
}

// EN 1990 (6.10) with Table A1.2(B): gamma_G,sup 1.35, gamma_G,inf 1.00, gamma_Q 1.50.
const std::string kKombination = " Kombination EN 1990 (6.10): " + Fest(Gamma("G") + " = 1.35") +
                                 " (günstig 1.00), " + Fest(Gamma("Q") + " = 1.50") +
                                 ", Nutzlast feldweise ungünstig";

// The end of the compression-bar note: what its stretches cover.
const std::string kJeBereich =
    " (je Bereich bis zu den benachbarten Bemessungsstellen ohne Druckbewehrung)";

class RulesList : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    JobData.eigengewicht_auto = 1;
  }
  // The section "System" of the analysed job.
  static std::string System() {
    EXPECT_EQ(Calc_Durchlauftraeger(), 1);
    return Capture(Write_System_to_UXL);
  }
  // A steel beam of S460 N/NL with its c/t limits checked, without self-weight.
  static void Stahl_S460_Mit_Ct() {
    JobData.material = MATERIAL_STAHL;
    JobData.stahl_guete = 7;  // S460 N/NL
    JobData.stahl_ct = 1;
    JobData.eigengewicht_auto = 0;
  }
  // The eps' of EN 1993-1-1 5.5.2(9) as the list writes it.
  static std::string Eps_Strich() {
    return "\xBE' = \xBE · (" + Index("f", "yd") + "/" + Index("\xCC", "com,Ed") + ")\xCE/0.5\xCEr";
  }
  // The line of a section held in class 3 by 5.5.2(9).
  static std::string Rettung() {
    return " Querschnitt jenseits Klasse 3 mit \xBE, als Klasse 3 mit " + Eps_Strich() +
           " (EC3-1-1 5.5.2(9))";
  }
  // The self-weight line: value (kN/m), unit weight (kN/m³) and the area it multiplies.
  static std::string Eigengewicht(const char* sw, const char* wichte, const std::string& flaeche) {
    return " g enthält das Eigengewicht " + Fest(std::string(sw) + " kN/m") + " (" +
           Fest(std::string("Wichte ") + wichte + " kN/m³") + " · " + flaeche + ")";
  }
};

// Timber, three classes (EN 338 and EN 14080 values of the program's tables):
//   C24, service class 2, medium-term: k_mod 0.80, permanent 0.60 (EN 1995-1-1 Table 3.1);
//     h = 260 mm >= 150: k_h = 1.00 (3.2(3)); k_cr = 2.0 / f_v,k = 2.0 / 4.0 = 0.50 (NA to
//     6.1.7(2)); E_0,mean 11000; self-weight 0.26 · 0.18 · 4.8 = 0.2246 kN/m.
//   GL24h, service class 1, short-term: k_mod 0.90, 0.60; h = 360 mm < 600: k_h =
//     (600 / 360)^0.1 = 1.0524 (3.3(3)); k_cr = 2.5 / f_v,k = 2.5 / 3.5 = 0.714;
//     E_0,mean 11500; 0.36 · 0.14 · 4.2 = 0.2117 kN/m.
//   D30, service class 3, long-term: k_mod 0.55, permanent 0.50; rho_k 530 <= 700 and
//     h = 100 mm < 150: k_h = min((150 / 100)^0.2, 1.3) = 1.0845; k_cr of hardwood 0.67;
//     E_0,mean 11000; 0.10 · 0.10 · 7.0 = 0.07 kN/m.
// gamma_M = 1.30 for every timber (German annex, Table NA.2).
TEST_F(RulesList, TimberNamesItsFactors) {
  struct Fall {
    const char* name;
    int gruppe, klasse, nkl, kled;
    double h, b;
    const char *kmod, *dauer, *kmod_g, *kh, *kh_regel, *kcr, *E, *sw, *wichte;
  } faelle[] = {
      {"C24", HOLZ_NADEL, 5, 1, 2, 26.0, 18.0, "0.80", "mittel", "0.60", "1.00", "3.2(3)", "0.50",
       "11000", "0.22", "4.8"},
      {"GL24h", HOLZ_BSH, 2, 0, 3, 36.0, 14.0, "0.90", "kurz", "0.60", "1.05", "3.3(3)", "0.71",
       "11500", "0.21", "4.2"},
      {"D30", HOLZ_LAUB, 2, 2, 1, 10.0, 10.0, "0.55", "lange", "0.50", "1.08", "3.2(3)", "0.67",
       "11000", "0.07", "7.0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    JobData.holz_gruppe = f.gruppe;
    JobData.holz_klasse = f.klasse;
    JobData.nutzungsklasse = f.nkl;
    JobData.kled = f.kled;
    JobData.h = f.h;
    JobData.b = f.b;
    const std::string s = System();
    EXPECT_TRUE(Has_Line(s, kKombination)) << s;
    EXPECT_TRUE(Has_Line(s, Eigengewicht(f.sw, f.wichte, "b · h")));
    EXPECT_TRUE(Has_Line(s, " " + Fest(Index("k", "mod") + " = " + f.kmod) + " (" + f.dauer +
                                ") mit Nutzlast, " + f.kmod_g +
                                " (ständig) für g allein (EN 1995-1-1 Tabelle 3.1)"));
    EXPECT_TRUE(Has_Line(
        s, " " + Fest(Gamma("M") + " = 1.30") + " (EN 1995-1-1 2.4.1, Wert des deutschen NA)"));
    EXPECT_TRUE(Has_Line(s, " " + Fest(Index("k", "h") + " = " + f.kh) + " (EN 1995-1-1 " +
                                f.kh_regel + ") auf " + Index("f", "m,k")));
    EXPECT_TRUE(Has_Line(s, " " + Fest(Index("k", "cr") + " = " + f.kcr) +
                                " (EN 1995-1-1 6.1.7(2), Wert des deutschen NA): " +
                                Index("b", "ef") + " = " + Index("k", "cr") + " · b"));
    EXPECT_TRUE(Has_Line(s, " Verformungen elastisch (" +
                                Fest(Index("E", "0,mean") + " = " + f.E + " N/mm²") +
                                ", ohne Kriechen); kein Grenzwertnachweis"));
  }
  // The size factor belongs to bending, the crack factor to shear: a check that is off
  // leaves its factor out; no check, no factor at all.
  JobData.holz_biegung = 0;
  std::string s = System();
  EXPECT_FALSE(Contains(s, Index("k", "h")));
  EXPECT_TRUE(Contains(s, Index("k", "cr")));
  JobData.holz_schub = 0;
  s = System();
  EXPECT_FALSE(Contains(s, Index("k", "mod")));
  EXPECT_TRUE(Has_Line(s, kKombination));
  // Without the automatic g is the load as entered: no self-weight line.
  JobData.eigengewicht_auto = 0;
  EXPECT_FALSE(Contains(System(), "Eigengewicht"));
}

// Steel, IPE 300 of S235 (EN 10365: A = 2 · 150 · 10.7 + (300 - 2 · 10.7) · 7.1 + (4 - pi)
// 15² = 5381 mm²): self-weight 53.81 cm² · 78.5 kN/m³ = 0.4224 kN/m; gamma_M0 = 1.00
// (EN 1993-1-1 6.1, Note 2B with the German annex); E = 210000 N/mm² (3.2.6).
TEST_F(RulesList, SteelNamesItsFactorsAndWhatItDoesNotCheck) {
  JobData.material = MATERIAL_STAHL;
  std::snprintf(JobData.profil, sizeof JobData.profil, "IPE300");
  JobData.stahl_guete = 0;
  const std::string s = System();
  EXPECT_TRUE(Has_Line(s, kKombination));
  EXPECT_TRUE(Has_Line(s, Eigengewicht("0.42", "78.5", "A, " + Fest("A = 53.8 cm²"))));
  EXPECT_TRUE(Has_Line(s, " " + Fest(Gamma("M0") + " = 1.00") + " (EN 1993-1-1 6.1)"));
  EXPECT_TRUE(Has_Line(s,
                       " kein Biegedrillknicknachweis (EN 1993-1-1 6.3.2): Druckgurt als "
                       "seitlich gehalten angenommen"));
  EXPECT_TRUE(Has_Line(
      s, " Verformungen elastisch (" + Fest("E = 210000 N/mm²") + "); kein Grenzwertnachweis"));
  EXPECT_FALSE(Contains(s, "5.5.2(9)"));
}

// Round hollow sections of S460 (eps² = 235 / 460 = 0.511) in bending: class-2 limit
// 70 eps² = 35.76, class-3 limit 90 eps² = 45.98 (EN 1993-1-1 Table 5.2).
//   RO 508 x 10, d/t = 50.8: beyond class 3 with eps; below f_yd 5.5.2(9) takes eps'² =
//     eps² f_yd / sigma_com,Ed, which holds it in class 3 while sigma <= 460 · 45.98 / 50.8
//     = 416 N/mm². A single span of 8 m under g 30 and p 20 kN/m: M_Ed = (1.35 · 30 + 1.5 ·
//     20) 8² / 8 = 564 kNm, W_el = pi (50.8⁴ - 48.8⁴) / (32 · 50.8) = 1910 cm³, sigma = 295
//     N/mm²: class 3 by 5.5.2(9) along the whole beam, checked elastically.
//   RO 457 x 10, d/t = 45.7: class 3 with eps itself, and named so.
TEST_F(RulesList, SteelSectionHeldInClass3ByItsStresses) {
  Stahl_S460_Mit_Ct();
  Spans({8.0});
  JobData.g = 30.0;
  JobData.p = 20.0;
  const std::string regel = Rettung();
  const std::string elastisch =
      "elastischer Querschnittsnachweis nach EC3-1-1 6.2.1(5) (plastischer Nachweis nur f\x81r "
      "Klasse 1 und 2)";
  for (int methode : {1, 2}) {
    SCOPED_TRACE(methode);
    JobData.stahl_methode = methode;
    std::snprintf(JobData.profil, sizeof JobData.profil, "RO508X10");
    std::string s = System();
    EXPECT_EQ(Beam_Results.stahl_klasse3_spannung, 1);
    EXPECT_TRUE(Has_Line(s, regel)) << s;
    EXPECT_FALSE(Contains(s, "Querschnittsklasse 3"));
    if (methode == 1) {
      EXPECT_TRUE(Contains(s, " " + elastisch + ",  Grenzwerte grenz (c/t)"));
    }
    std::snprintf(JobData.profil, sizeof JobData.profil, "RO457X10");
    s = System();
    EXPECT_EQ(Beam_Results.stahl_klasse3_spannung, 0);
    EXPECT_FALSE(Contains(s, "5.5.2(9)"));
    EXPECT_EQ(Contains(s, "Querschnittsklasse 3: " + elastisch), methode == 1);
  }
}

// A section that 5.5.2(9) does not hold in class 3 is called class 4 where it is, and the
// rescue line is left out; S460 N (eps² = 235 / 460 = 0.51087), one span of 6 m, no
// self-weight, both methods (/work derivation, section values of EN 10210-2).
//   RO 508 x 10, W_el = 1910.25 cm³, d/t = 50.8 > 90 eps² = 45.98. Under g 88.336 and p 44.168:
//     q_d = 185.506 kN/m, M_Ed = 834.78 kNm at mid-span, sigma_com,Ed = 437.0 N/mm² at the
//     outer fibre, eps'² = eps² 460 / 437.0 = 0.53776, 90 eps'² = 48.40 < 50.8: class 4 even
//     with eps', 50.8 / 48.40 = 105.0 %. eps' holds the tube in class 3 while sigma <= 460 x
//     45.98 / 50.8 = 416.3 N/mm², M <= 795.3 kNm: q x (6 - x) / 2 > 795.3 for 2.347 < x <
//     3.653 m, the points 2.40 to 3.60 m. A class-4 tube is left to EN 1993-1-6 (EN 1993-1-1
//     6.2.2.5 (5)).
//     Under g 74.388 and p 37.194: M_Ed = 702.97 kNm, sigma = 368.0 N/mm², 90 eps'² = 57.47,
//     88.4 %: held in class 3 at every point, the rescue line stays.
//   RR 400 x 200 x 10 turned (bent about its weak axis, W_el,z = 808.4 cm³), g 31.481, p 15.74:
//     q_d = 66.109 kN/m, M_Ed = 297.49 kNm, sigma = 368.0 N/mm², eps' = 0.79913; the compressed
//     400 mm wall, c/t = (400 - 3 x 10) / 10 = 37 (the width of the design tables for rolled
//     tubes) over 42 eps' = 33.56: 110.2 %. Held while sigma <= 460 (42 eps / 37)² = 302.8
//     N/mm², M <= 244.80 kNm: beyond it for 1.74 < x < 4.26 m, the points 1.80 to 4.20 m. EN
//     1993-1-5 for plane walls (6.2.2.5 (3)).
TEST_F(RulesList, SteelSectionOfClass4SaysSo) {
  Stahl_S460_Mit_Ct();
  Spans({6.0});
  const auto klasse4 = [](const char* stellen, const char* norm) {
    return " Querschnitt Klasse 4 bei " + Fest(stellen) +
           ": c/t über dem Grenzwert der Klasse 3 auch mit " + Eps_Strich() +
           " (EC3-1-1 5.5.2(9)); kein Nachweis mit wirksamen Querschnittswerten (" + Fest(norm) +
           ")";
  };
  const struct {
    const char* profil;
    int klasse, gedreht;
    double g, p, u;
    const char* stellen;  // points of class 4; null: held in class 3
    const char* norm;
  } kFaelle[] = {
      {"RO508X10", 1, 0, 88.336, 44.168, 1.050, "x = 2.40 bis 3.60 m", "EN 1993-1-6"},
      {"RO508X10", 1, 0, 74.388, 37.194, 0.884, nullptr, nullptr},
      {"RR400X200X10", 4, 1, 31.481, 15.74, 1.102, "x = 1.80 bis 4.20 m", "EN 1993-1-5"},
  };
  for (const auto& f : kFaelle) {
    for (int methode : {1, 2}) {
      SCOPED_TRACE(std::string(f.profil) + " g " + std::to_string(f.g) + " method " +
                   std::to_string(methode));
      JobData.stahl_methode = methode;
      std::snprintf(JobData.profil, sizeof JobData.profil, "%s", f.profil);
      JobData.profil_klasse = f.klasse;
      JobData.profil_gedreht = f.gedreht;
      JobData.g = f.g;
      JobData.p = f.p;
      const std::string s = System();
      EXPECT_NEAR(Beam_Results.ausn_max, f.u, 0.001);
      EXPECT_EQ(Beam_Results.stahl_klasse4, f.stellen ? 1 : 0);
      EXPECT_FALSE(Contains(s, "Querschnittsklasse 3"));
      if (f.stellen) {
        EXPECT_TRUE(Has_Line(s, klasse4(f.stellen, f.norm))) << s;
        EXPECT_FALSE(Contains(s, "jenseits Klasse 3"));
      } else {
        EXPECT_TRUE(Has_Line(s, Rettung())) << s;
        EXPECT_FALSE(Contains(s, "Klasse 4"));
      }
    }
  }
}

// Rolled square and rectangular hollow sections (EN 10210-2, outer corner radius 1.5 t,
// inner radius t) are classified with the walls' widths of the design tables, c = b - 3t
// and h - 3t (EN 1993-1-1 Table 5.2), on both sides of the class-2/3 limit (plastic method)
// and of the 5.5.2(9) limit (elastic method). Two equal spans, no self-weight, every
// expected value derived by hand (/work derivation; section values by integrating the
// rounded outlines, which reproduce the published EN 10210-2 rows):
//   all spans loaded at the inner support: q_d = 1.35 g + 1.5 p, M_B = -q_d L² / 8, V_B = 5/8
//   q_d L. eps = sqrt(235 / f_y): S355 0.81362 (38 eps = 30.92), S420 0.74801 (38 eps =
//   28.42), S460 0.71476 (38 eps = 27.16, 42 eps = 30.02); gamma_M0 = 1.00.
//   A QR 200 x 6.3 (A 48.39 cm², I 3011.2 cm⁴, W_el 301.12, W_pl 350.33 cm³), S355, 2 x 5 m,
//     g 18, p 14: c/t = (200 - 18.9) / 6.3 = 28.75 <= 38 eps: class 2, plastic. M_B =
//     -141.5625 kNm over M_pl = 350.33 x 35.5 = 124.37 kNm: 113.8 % (V/V_pl 28.5 %, no
//     interaction; the three-plate model's M_pl lies 0.25 % lower).
//   B the same in S420 N: 28.75 > 38 eps: class 3 (with the clear width b - 4t = 175.8 mm,
//     27.75 < 28.42, it was class 2 and printed 97.6 % plastically), checked elastically by
//     (6.1) at the corner of the compressed flange: sigma = 141.5625e6 / 301.12e3 = 470.12
//     N/mm² at its outer face, tau = V S / (I t) with the half flange's S = (193.7 / 2) x 6.3 x
//     96.85 mm = 59.09 cm³: 141.5625 x 59.09 / (3011.2 x 0.63) = 44.09 N/mm², sigma_v =
//     sqrt(470.12² + 3 x 44.09²) = 476.28 N/mm², 113.4 % (sigma alone 111.9 %).
//   C QR 400 x 12.5 (W_el 2391.9 cm³), S420 N, 2 x 8 m, g 40, p 30: c/t = (400 - 37.5) / 12.5
//     = 29.0 > 28.42: class 3 (class 2 with b - 4t: 98.5 %). M_B = -792.0 kNm, sigma = 331.1
//     N/mm² < f_y: eps' = 0.74801 sqrt(420 / 331.1) = 0.8425, 29.0 / (42 eps') = 82.0 %
//     governs (sigma_v 80.4 %).
//   D RR 200 x 100 x 6.3 turned (the 200 mm wall compressed, W_el,z 122.51 cm³), S420 N,
//     2 x 3 m, g 12, p 8: c/t 28.75, class 3; M_B = -31.725 kNm, sigma = 259.0 N/mm²,
//     eps' = 0.9526: 71.9 % (c/t; with b - 4t class 2, 97.6 %).
//   E QR 200 x 6.3 in S460 N, the beam of A: class 3 either way; sigma_v = 476.28 / 460 =
//     103.5 %.
//   F QR 150 x 5 (W_el 133.56, W_pl 155.70 cm³), S355, 2 x 4 m, g 8, p 6: c/t = 27.0 <= 30.92,
//     class 2, plastic: M_B = -39.60 kNm, M/M_pl = 39.60 / 55.27 = 71.6 %; below f_y (sigma =
//     296.5 N/mm²) the c/t ratio is taken over the class-3 limit with eps' = 0.8903: 27 /
//     37.39 = 72.2 % governs.
//   G RR 400 x 200 x 10 turned (W_el,z 808.43 cm³), S460 N, 2 x 6 m, elastic: c/t = (400 -
//     30) / 10 = 37 > 42 eps; 5.5.2(9) holds it in class 3 while sigma <= 460 (30.02 / 37)² =
//     302.8 N/mm², |M| <= 244.80 kNm. The c/t ratio (c/t) / (42 eps) sqrt(sigma / f_y) with
//     (c/t) / (42 eps) = 1.2325:
//     g 20, p 12: M_B = -202.50 kNm, sigma 250.5: 90.9 %, held at every point;
//     g 30, p 20: M_B = -317.25 kNm, sigma 392.4: 113.8 %, class 4 for 5.72 < x < 6.28 m,
//       the points 5.80 to 6.20 m;
//     g 25, p 15: M_B = -253.125 kNm, sigma 313.1: 101.7 %, class 4 for 5.96 < x < 6.04 m,
//       the points at the support (with b - 4t it was held: 98.9 %).
TEST_F(RulesList, RolledHollowSectionsTakeTheWidthOfTheDesignTables) {
  JobData.material = MATERIAL_STAHL;
  JobData.stahl_ct = 1;
  JobData.eigengewicht_auto = 0;
  enum Grundlage { kPlastisch, kKlasse3, kElastisch };
  const struct {
    const char* fall;
    const char* profil;
    int guete, klasse, gedreht;
    double L, g, p, u, toleranz;
    Grundlage grundlage;
    const char* klasse4;  // points of class 4; "" held in class 3 by 5.5.2(9); null neither
  } kFaelle[] = {
      {"A", "QR200X6.3", 2, 0, 0, 5.0, 18.0, 14.0, 1.138, 0.005, kPlastisch, nullptr},
      {"B", "QR200X6.3", 6, 0, 0, 5.0, 18.0, 14.0, 1.134, 0.001, kKlasse3, nullptr},
      {"C", "QR400X12.5", 6, 0, 0, 8.0, 40.0, 30.0, 0.820, 0.001, kKlasse3, nullptr},
      {"D", "RR200X100X6.3", 6, 4, 1, 3.0, 12.0, 8.0, 0.719, 0.001, kKlasse3, nullptr},
      {"E", "QR200X6.3", 7, 0, 0, 5.0, 18.0, 14.0, 1.035, 0.001, kKlasse3, nullptr},
      {"F", "QR150X5", 2, 0, 0, 4.0, 8.0, 6.0, 0.722, 0.001, kPlastisch, nullptr},
      {"G1", "RR400X200X10", 7, 4, 1, 6.0, 20.0, 12.0, 0.909, 0.001, kElastisch, ""},
      {"G2", "RR400X200X10", 7, 4, 1, 6.0, 30.0, 20.0, 1.138, 0.001, kElastisch,
       "x = 5.80 bis 6.20 m"},
      {"G3", "RR400X200X10", 7, 4, 1, 6.0, 25.0, 15.0, 1.017, 0.001, kElastisch, "x = 6.00 m"},
  };
  const std::string nachweis[] = {
      " plastischer Querschnittsnachweis nach EC3-1-1 6.2.1(6),  Grenzwerte",
      " Querschnittsklasse 3: elastischer Querschnittsnachweis nach EC3-1-1 6.2.1(5) "
      "(plastischer Nachweis nur f\x81r Klasse 1 und 2),  Grenzwerte",
      " elastischer Querschnittsnachweis nach EC3-1-1 6.2.1(5),  Grenzwerte"};
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(f.fall);
    std::snprintf(JobData.profil, sizeof JobData.profil, "%s", f.profil);
    JobData.stahl_guete = f.guete;
    JobData.profil_klasse = f.klasse;
    JobData.profil_gedreht = f.gedreht;
    JobData.stahl_methode = f.grundlage == kElastisch ? 2 : 1;
    Spans({f.L, f.L});
    JobData.g = f.g;
    JobData.p = f.p;
    const std::string s = System();
    EXPECT_NEAR(Beam_Results.ausn_max, f.u, f.toleranz);
    EXPECT_TRUE(Contains(s, nachweis[f.grundlage])) << s;
    EXPECT_EQ(Contains(s, "Querschnitt Klasse 4 bei " + Fest(f.klasse4 ? f.klasse4 : "-") + ":"),
              f.klasse4 && *f.klasse4);
    EXPECT_EQ(Has_Line(s, Rettung()), f.klasse4 && !*f.klasse4);
  }
  // The page says which width the c/t labels of a tube measure (case B: the c/t ratio sets
  // the labels in the spans, 78.2 % at 2.0 m with eps' = 0.875).
  std::snprintf(JobData.profil, sizeof JobData.profil, "QR200X6.3");
  JobData.stahl_guete = 6;
  JobData.profil_klasse = JobData.profil_gedreht = 0;
  JobData.stahl_methode = 1;
  Spans({5.0, 5.0});
  JobData.g = 18.0;
  JobData.p = 14.0;
  System();
  const std::string a = Capture(Write_Ausnutzung_to_UXL);
  EXPECT_TRUE(Contains(a, "Klasse 3 mit " + Fest("\xBE' = 0.875") +
                              " nach EC3-1-1 Tabelle 5.2 "
                              "und 5.5.2(9) bei " +
                              Fest("x = 2.00 m")))
      << a;
  EXPECT_TRUE(Contains(a, "; Wandbreite c = " + Fest("b - 3t") + " (Walzprofil), nicht aus"));
}

// A tee whose stem tip is compressed only under the hogging moments near the inner supports
// is of class 3 there and of class 1 where the flange is compressed: the plastic check stands,
// and the page names the points checked elastically. T 120 (EN 10055; eps of S460 N 0.71476:
// stem c/t = (120 - 13 - 13) / 13 = 7.231 > 10 eps = 7.148 with alpha = 1, the plastic neutral
// axis lying in the flange), spans 3.0 + 3.5 + 3.0 m, g 4, p 3 kN/m, no self-weight
// (/work derivation, three-moment equation with gamma_G 1.35 or 1.00 for all of g and p
// spanwise): the factored envelope hogs (min M_Ed < 0) for 1.81 < x < 4.59 m and 4.91 < x <
// 7.69 m, the points 1.90 to 4.50 m and 5.00 to 7.60 m. Governing: the inner supports,
// M_Ed = -11.16 kNm over W_el at the stem tip (42.0 cm³ in EN 10055, 41.88 by integrating
// the tapered outline) times 460 N/mm²: 57.8 %. Mid-span 1 (x = 1.50 m, sagging only):
// M/M_pl = 7.3585 / (78.72 x 46.0 / 100) = 20.3 %. The same beam with the elastic method, and
// a tube that is class 3 wherever a wall is compressed, keep their own lines.
TEST_F(RulesList, TeeOfClass3OnlyNearTheSupportsIsCheckedPlasticallyElsewhere) {
  Stahl_S460_Mit_Ct();
  JobData.stahl_methode = 1;
  std::snprintf(JobData.profil, sizeof JobData.profil, "T120");
  JobData.profil_klasse = 3;
  Spans({3.0, 3.5, 3.0});
  JobData.g = 4.0;
  JobData.p = 3.0;
  std::string s = System();
  const Beam_Results_Struct& r = Beam_Results;
  EXPECT_NEAR(r.ausn_max, 0.578, 0.01);
  ASSERT_NEAR(r.ausn_x[15], 1.5, 1e-9);
  EXPECT_NEAR(r.ausn[15], 0.203, 0.005);
  EXPECT_TRUE(Contains(s, " plastischer Querschnittsnachweis nach EC3-1-1 6.2.1(6), bei " +
                              Fest("x = 1.90 bis 4.50 m") + ", " + Fest("x = 5.00 bis 7.60 m") +
                              " f\x81r die Momente der Querschnittsklasse 3 elastisch nach "
                              "6.2.1(5),  Grenzwerte"))
      << s;
  EXPECT_FALSE(Contains(s, "Querschnittsklasse 3: elastischer"));
  JobData.stahl_methode = 2;
  s = System();
  EXPECT_TRUE(Contains(s, " elastischer Querschnittsnachweis nach EC3-1-1 6.2.1(5),  Grenzwerte"));
  EXPECT_FALSE(Contains(s, "plastischer"));
  // QR 200 x 6.3 in S460 N (case E above): both flanges have the same c/t, so every moment
  // leaves the section in class 3 and the whole beam is checked elastically.
  JobData.stahl_methode = 1;
  std::snprintf(JobData.profil, sizeof JobData.profil, "QR200X6.3");
  JobData.profil_klasse = 0;
  Spans({5.0, 5.0});
  JobData.g = 18.0;
  JobData.p = 14.0;
  s = System();
  EXPECT_TRUE(Contains(s,
                       " Querschnittsklasse 3: elastischer Querschnittsnachweis nach EC3-1-1 "
                       "6.2.1(5) (plastischer Nachweis nur f\x81r Klasse 1 und 2),"));
}

// An angle's legs are outstand flanges of Table 5.2 sheet 2 in bending: the page says so
// where the c/t limits are checked, and only for an angle; and which axis it is bent about.
TEST_F(RulesList, AngleLegsAreOutstandFlanges) {
  Stahl_S460_Mit_Ct();
  JobData.stahl_methode = 2;
  Spans({2.5, 2.5});
  JobData.g = 1.5;
  JobData.p = 1.0;
  const std::string regel =
      " Winkelschenkel als einseitig gestützte Flansche nach EC3-1-1 Tabelle 5.2 Blatt 2 (die "
      "Winkelzeile des Blatts 3 gilt nur für Druck): \xBA der Klassen 1 und 2 aus der "
      "plastischen, \xD2 und " +
      Index("k", "\xCC") + " der Klasse 3 aus der elastischen Spannungsverteilung";
  // The beam bends an angle about the geometric axis along its leg, not about its inclined
  // principal axes: that holds only for an angle held against twisting and moving sideways.
  const std::string achse =
      " Winkel um die geometrische Achse parallel zum Schenkel gebogen (nicht um die "
      "Hauptachsen): als gegen Verdrehen und seitliches Ausweichen gehalten angenommen";
  std::snprintf(JobData.profil, sizeof JobData.profil, "L150X10");
  std::string s = System();
  EXPECT_TRUE(Has_Line(s, regel));
  EXPECT_TRUE(Has_Line(s, achse));
  JobData.stahl_ct = 0;
  s = System();
  EXPECT_FALSE(Contains(s, "Winkelschenkel"));
  EXPECT_TRUE(Has_Line(s, achse));
  JobData.stahl_ct = 1;
  std::snprintf(JobData.profil, sizeof JobData.profil, "T140");
  s = System();
  EXPECT_FALSE(Contains(s, "Winkelschenkel"));
  EXPECT_FALSE(Contains(s, "geometrische Achse"));
}

// The beam of 30/65 C30/37 with a cantilever of 2.5 m at the left and spans of 7.5 and 6 m,
// g 25 and p 20 kN/m, self-weight on:
//   self-weight 0.30 · 0.65 · 25 = 4.875 kN/m, g printed 25 + 4.875 = 29.88 kN/m;
//   gamma_c 1.50, gamma_s 1.15 (DIN EN 1992-1-1/NA Table 2.1DE, persistent situation);
//   interior supports B (the cantilever's) and C, rounded by F a / 8 (5.3.2.2(4));
//   stirrups for V_Ed at a/2 + d = 12 + (65 - 5) = 72.0 cm from every support's axis;
//   one degree of indeterminacy (two interior supports and a pinned end less two): x/d <=
//   0.45 up to C50/60 (NCI 5.4 (NA.5));
//   E_cm = 22000 ((30 + 8) / 10)^0.3 = 32837 N/mm² (Table 3.1);
//   B500A on the inclined top branch (3.2.7 (2) a)): f_yd = 500 / 1.15 = 434.8 N/mm², at
//   eps_ud = 25 per mille (NDP 3.2.7 (2)) f_tk,cal / gamma_s = 525 / 1.15 = 456.5 N/mm²;
//   the strut angle minimised: cot theta of (6.7aDE) from V_Ed at a/2 + d.
TEST_F(RulesList, ConcreteNamesItsRules) {
  JobData.material = MATERIAL_STAHLBETON;
  JobData.beton_klasse = 4;  // C30/37
  JobData.h = 65.0;
  JobData.b = 30.0;
  JobData.r = 5.0;
  JobData.auflagerbreite = 24.0;
  JobData.g = 25.0;
  JobData.p = 20.0;
  JobData.schubbemessung = 1;
  JobData.schubreduktion = 1;
  Spans({2.5, 7.5, 6.0});
  JobData.lager_links = LAGER_KRAGARM;
  JobData.lager_rechts = LAGER_GELAGERT;
  const std::string s = System();
  EXPECT_TRUE(Contains(s, Fest("g/p = 29.88 / 20.00 kN/m")));
  EXPECT_TRUE(Has_Line(s, kKombination));
  EXPECT_TRUE(Has_Line(s, Eigengewicht("4.88", "25.0", "b · h")));
  EXPECT_TRUE(Has_Line(s, " " + Fest(Gamma("c") + " = 1.50") + ", " + Fest(Gamma("s") + " = 1.15") +
                              " (EN 1992-1-1 2.4.2.4), Betonstahl B500A"));
  EXPECT_TRUE(
      Has_Line(s, " Betonstahl mit ansteigendem Ast: " + Fest(Index("f", "yd") + " = 434.8 N/mm²") +
                      " bis " + Fest("456.5 N/mm²") + " bei " +
                      Fest(Index("\xBE", "ud") + " = 25.0 \x89") + " (EN 1992-1-1 3.2.7(2) a))"));
  EXPECT_TRUE(Has_Line(s, " Momente an B und C ausgerundet (EN 1992-1-1 5.3.2.2(4)): " +
                              Fest("\xA3M = F · a/8") + ", beide Momentenlinien"));
  const std::string V = Index("V", "Ed");
  EXPECT_TRUE(Has_Line(s, " Bügel für " + V + " im Abstand " + Fest("a/2 + d = 72.0 cm") +
                              " von der Achse jedes Lagers (EN 1992-1-1 6.2.1(8))"));
  EXPECT_TRUE(Has_Line(s, " " + Index("V", "Rd,max") + " nachgewiesen mit " + V +
                              " am Lagerrand, a/2 von der Lagerachse (EN 1992-1-1 6.2.1(8))"));
  const std::string V_max = Index("V", "Rd,max");
  const std::string strebe = " cot \xB0 nach DIN EN 1992-1-1/NA (6.7aDE) mit " + V +
                             " im Abstand a/2 + d, derselbe Winkel für " + V_max +
                             " am Lagerrand; reicht " + V_max +
                             " dort nicht, steilere Druckstreben bis " + Fest(V_max + " = " + V) +
                             " (" + Fest("\xB0 \xF3 45\xF8") + ")";
  EXPECT_TRUE(Has_Line(s, strebe)) << s;
  EXPECT_FALSE(Contains(s, "Einzellasten nahe"));  // no point load
  JobData.strebenwinkel_min = 0;                   // theta = 40°: no such rule
  EXPECT_FALSE(Contains(System(), "cot \xB0"));
  JobData.strebenwinkel_min = 1;
  EXPECT_TRUE(Has_Line(s,
                       " x/d \xF3 0.45 (statisch unbestimmt, DIN EN 1992-1-1/NA 5.4 (NA.5)), "
                       "darüber Druckbewehrung"));
  EXPECT_TRUE(Has_Line(s, " Längsbewehrung mindestens " + Index("A", "s,min") + " = " +
                              Index("M", "cr") + " / (" + Index("f", "yk") +
                              " · z) (Robustheit, DIN EN 1992-1-1/NA 9.2.1.1(1))"));
  EXPECT_TRUE(Has_Line(s, " Verformungen elastisch (Zustand I, " +
                              Fest(Index("E", "cm") + " = 32837 N/mm²") +
                              ", ohne Kriechen); kein Grenzwertnachweis"));

  // The rounding the line names, by statics: over B the permanent column's moment is the
  // cantilever's -g L² / 2 = -29.875 · 2.5² / 2 = -93.36 kNm less F a / 8 with the column's
  // support force F (upward, negative in the model): M = -93.36 + |F| · 0.24 / 8.
  const Beam_Results_Struct& r = Beam_Results;
  const Beam_Node* B = nullptr;
  for (const Beam_Node& k : r.knoten)
    if (std::fabs(k.x - 2.5) < 1e-9) B = &k;
  ASSERT_NE(B, nullptr);
  const double F = B->lagerkraft[0];
  ASSERT_LT(F, -100.0);
  const Beam_Curve_Set& g = r.kurven[0];
  int an_B = 0;
  for (int i = 0; i < g.n; ++i) {
    // The joint's two points (moved 0.1 mm apart by the shear held near the support).
    if (std::fabs(g.x[i] - 2.5) > 2e-4) continue;
    EXPECT_NEAR(g.M[i], -29.875 * 2.5 * 2.5 / 2.0 - F * 0.24 / 8.0, 1e-6);
    ++an_B;
  }
  EXPECT_EQ(an_B, 2);  // both sides of the joint

  // Without the shear reduction the stirrups and the struts take the shear force up to the
  // supports' axes; a single span rounds nothing and is determinate.
  JobData.schubreduktion = 0;
  Spans({6.0});
  JobData.lager_links = LAGER_GELAGERT;
  const std::string e = System();
  EXPECT_TRUE(Has_Line(e, " Bügel und " + Index("V", "Rd,max") + " für " + V +
                              " bis zur Lagerachse (ohne Querkraftabminderung)"));
  EXPECT_FALSE(Contains(e, "ausgerundet"));
  EXPECT_FALSE(Contains(e, "x/d"));
}

// A point load near a support could have its share of V_Ed reduced by beta = a_v / 2d for
// 0.5 d <= a_v <= 2 d from the support's face (EN 1992-1-1 6.2.3 (8)); the design takes it in
// full, and the page says so where such a load acts. Two spans of 5 m, h 60, r 5 (d = 0.55
// m, 2d = 1.10 m), supports 24 cm wide (face 0.12 m from the axis): a load at a from a
// supported end lies within 2d of the face while a - 0.12 <= 1.10, a <= 1.22 m.
TEST_F(RulesList, PointLoadNearASupportIsTakenInFull) {
  JobData.material = MATERIAL_STAHLBETON;
  JobData.eigengewicht_auto = 0;
  JobData.h = 60.0;
  JobData.r = 5.0;
  JobData.auflagerbreite = 24.0;
  JobData.schubbemessung = JobData.schubreduktion = 1;
  Spans({5.0, 5.0});
  const std::string regel = " Einzellasten nahe den Lagern voll in " + Index("V", "Ed") +
                            " (keine Abminderung mit " + Fest("\xBB = " + Index("a", "v") + "/2d") +
                            " nach EN 1992-1-1 6.2.3(8))";
  const struct {
    int feld;
    double a;
    bool nahe;
  } kFaelle[] = {{0, 1.20, true},  {0, 1.25, false}, {1, 3.80, true},
                 {1, 3.70, false}, {0, 4.50, true},  {1, 6.00, false}};  // 6.00: outside
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(testing::Message() << "span " << f.feld + 1 << ", a " << f.a);
    Point(0, f.feld, f.a, 20.0, 10.0);
    EXPECT_EQ(Has_Line(System(), regel), f.nahe);
  }
  // Without the shear held near the supports every load counts up to the axis anyway.
  Point(0, 0, 1.0, 20.0, 10.0);
  JobData.schubreduktion = 0;
  EXPECT_FALSE(Contains(System(), "Einzellasten nahe"));
}

// The supports the rounding names: every span end between two spans.
TEST_F(RulesList, RoundingNamesTheInteriorSupports) {
  JobData.material = MATERIAL_STAHLBETON;
  JobData.eigengewicht_auto = 0;
  struct Fall {
    std::vector<double> spans;
    const char* lager;
  } faelle[] = {{{4.0, 4.0}, "B"}, {{4.0, 4.0, 4.0}, "B und C"}, {{4, 4, 4, 4, 4, 4}, "B bis F"}};
  for (const Fall& f : faelle) {
    JobData.n_felder_m1 = static_cast<int>(f.spans.size()) - 1;
    for (size_t k = 0; k < f.spans.size(); ++k) JobData.L[k] = f.spans[k];
    EXPECT_TRUE(Contains(System(), std::string(" Momente an ") + f.lager + " ausgerundet"))
        << f.lager;
  }
  JobData.auflagerbreite = 0.0;
  EXPECT_FALSE(Contains(System(), "ausgerundet"));
}

// The bars the x/d limit brings, from the design of two spans of 5 m, 45/25 C20/25 under
// g 30 and p 20 kN/m (the beam of the design's compression-zone test): over B the factored
// minimum -220.31 kNm takes 5.657 cm² of compression bars in the bottom layer, and the
// longitudinal diagram's note says so with the limit; the cantilever and span (determinate)
// put compression bars over B where x/d passes the yield limit of the steel, 3.5 / (3.5 +
// 434.78 / 200) = 0.617.
TEST_F(RulesList, CompressionBarsOfTheDesignAreMarked) {
  JobData.material = MATERIAL_STAHLBETON;
  JobData.eigengewicht_auto = 0;
  JobData.beton_klasse = 2;  // C20/25
  JobData.h = 45.0;
  JobData.b = 25.0;
  JobData.g = 30.0;
  JobData.p = 20.0;
  Spans({5.0, 5.0});
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  std::string s = Capture(Write_Laengsbewehrung_to_UXL);
  EXPECT_TRUE(Contains(s, " Druckbewehrung (Bewehrung auf der Druckseite, x/d \xF3 0.45): "));
  EXPECT_TRUE(Contains(s, "untere Lage über Lagern bei " + Fest("x = ")));
  EXPECT_NE(Beam_Results.bem_flags_alle & BEM_DRUCK_UNTEN, 0);
  EXPECT_DOUBLE_EQ(Beam_Results.bem_xd_grenze, 0.45);

  JobData.lager_links = LAGER_KRAGARM;
  Spans({2.5, 5.0});
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_DOUBLE_EQ(Beam_Results.bem_xd_grenze, 0.0);
  s = Capture(Write_Laengsbewehrung_to_UXL);
  EXPECT_TRUE(Contains(s, " Druckbewehrung (Bewehrung auf der Druckseite, x/d \xF3 0.617 bei " +
                              Fest("\xBE\xCE\\s\xCEr = \xBE\xCE\\yd\xCEr") + "): "));
  EXPECT_TRUE(Contains(s, "untere Lage über Lagern bei"));
}

// Every point whose bending design relies on compression bars is named, whichever sign of the
// moment sets the layer's area. C20/25, 20/60 cm, r 5 cm (d 0.55, d_2 0.05), no self-weight,
// crack check off. Parabola-rectangle block (EN 1992-1-1 3.1.7, Table 3.1): alpha_R = 8.5 /
// 10.5 = 0.80952, k_a = 0.41597 at eps_cu2 3.5 per mille; f_cd = 0.85 · 20 / 1.5 = 11.333
// N/mm², f_yd = 434.78 N/mm².
// - Two spans of 6 m, g = p = 50 kN/m, supports 30 cm wide: indeterminate, x/d <= 0.45
//   (DIN EN 1992-1-1/NA NCI 5.4 (NA.5)): M_lim = alpha_R xi (1 - k_a xi) b d² f_cd = 0.29610
//   · 0.20 · 0.55² · 11 333 = 203.02 kNm. Sagging in span 1, p on span 1 only (M_B = -472.5):
//   M_Ed,max = 348.75 x - 71.25 x², 183.60 at 0.6, 209.21 at 0.7, 207.90 at 4.2, 182.21 at
//   4.3: top compression bars on 0.70 to 4.20 m and, by symmetry, 7.80 to 11.30 m. Hogging
//   near B, p on span 2 only: M_Ed,min = 123.75 x - 33.75 x², -183.60 at 4.8, -203.96 at 4.9
//   (both spans loaded beyond 5.2 m): bottom compression bars on 4.90 to 7.10 m. At 4.0 m
//   to 4.2 m the top layer needs more steel as tension steel under M_Ed,min (at 4.0 m:
//   1.0 · 50 + 1.5 · (-75) = -62.5 kNm, 2.62 cm² against 2.39 cm² of compression bars), and
//   at 4.9 m the bottom layer as tension steel under M_Ed,max; those points stay named.
//   Each run is printed out to the neighbouring points that need none (the moment passes
//   M_lim between them): 0.60 to 4.30 m, 7.70 to 11.40 m and 4.80 to 7.20 m.
// - One span of 6 m, g = p = 40 kN/m: determinate, x/d up to the yield limit 3.5 / (3.5 +
//   2.174) = 0.6169: M_lim = 0.80952 · 0.6169 · (1 - 0.41597 · 0.6169) · 0.20 · 0.55² ·
//   11 333 = 254.6 kNm; M_Ed = 57 x (6 - x), 237.1 at 0.8 and 261.6 at 0.9. The moment
//   never changes sign, so the top layer holds compression bars only: 0.90 to 5.10 m, printed
//   out to 0.80 and 5.20 m, with the yield limit the note names.
TEST_F(RulesList, CompressionBarNoteNamesEveryPointThatReliesOnThem) {
  JobData.material = MATERIAL_STAHLBETON;
  JobData.eigengewicht_auto = 0;
  JobData.rissnachweis = 0;
  JobData.beton_klasse = 2;  // C20/25
  JobData.h = 60.0;
  JobData.b = 20.0;
  JobData.r = 5.0;
  JobData.auflagerbreite = 30.0;
  struct Fall {
    const char* name;
    int felder;
    double last;
    std::string note;
  } faelle[] = {
      {"two spans", 2, 50.0,
       " Druckbewehrung (Bewehrung auf der Druckseite, x/d \xF3 0.45): obere Lage im Feld bei " +
           Fest("x = 0.60 bis 4.30 m") + ", " + Fest("x = 7.70 bis 11.40 m") +
           "; untere Lage über Lagern bei " + Fest("x = 4.80 bis 7.20 m") + kJeBereich},
      {"one span", 1, 40.0,
       " Druckbewehrung (Bewehrung auf der Druckseite, x/d \xF3 0.617 bei " +
           Fest("\xBE\xCE\\s\xCEr = \xBE\xCE\\yd\xCEr") + "): obere Lage im Feld bei " +
           Fest("x = 0.80 bis 5.20 m") + kJeBereich},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    if (f.felder == 2)
      Spans({6.0, 6.0});
    else
      Spans({6.0});
    JobData.g = JobData.p = f.last;
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
    EXPECT_TRUE(Has_Line(Capture(Write_Laengsbewehrung_to_UXL), f.note));
  }
}

}  // namespace
