// A profile record written with a catalogue's printed digits (four significant digits, some
// with three) misses the relations of its values by what that rounding explains: the check
// tells it from a damaged record, names no value at fault, but the first relation it misses
// with its two sides. A damaged value (or a catalogue value typed wrong) is still named.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "profilgen/profilgen.h"
#include "zelkextr/profil.h"
#include "zelkextr/profil_beziehungen.h"

namespace {

// Places of the section values in a "ProfilData.bin" record (tools/profilgen lists them).
enum : int { A = 4, G = 5, ZC = 6, YC = 7, AG = 9, IY = 10, IZ = 11, I1R = 12, I2R = 13, I1 = 14 };
enum : int { W1O = 15, W1U, WPLY2, WPLY, I2, W2L, W2R, WPLZ2, WPLZ, IT, IW };
enum : int { AVZ = 29, AVY = 30, WT = 31, S1 = 34, AL = 36 };

// IPE 750x137 of EN 10365 from its dimensions (h 753, b 263, tw 11.5, tf 17, r 17 mm) as the
// tables' generator computes it: six significant digits.
Profil_Satzwerte Generated() {
  Profil_Abmessung abm;
  abm.reihe = "IPE";
  abm.name = "IPE750X137";
  abm.h = 753, abm.b = 263, abm.tw = 11.5, abm.tf = 17, abm.r1 = 17;
  Profil_Satz satz;
  std::string error;
  EXPECT_EQ(Compute_Profil_Satz(abm, &satz, &error), 1) << error;
  Profil_Satzwerte s;
  s.form = satz.form;
  s.geneigt = 0;
  for (int k = 0; k < kProfilDataWerte; ++k) {
    // As the lookup reads a record: floats, the radii of gyration in cm.
    s.w[k] = static_cast<float>(satz.werte[k] * Profil_Lese_Faktor(k));
    s.da[k] = true;
  }
  return s;
}

// The same profile with the digits a catalogue prints: A 174.6 cm², G 137.0 kg/m and
// Iy 159900 cm4 as EN 10365 gives them; the other values as the generator computes them
// (Iy 159879, Wel,y 4246.44, ...), rounded to four significant digits as a catalogue prints
// them (Iw 6.98e6 cm6 and AL 2.51 m²/m, as printed, to three). zc and yc are h/2 and b/2.
Profil_Satzwerte Catalogue() {
  Profil_Satzwerte s = Generated();
  const struct {
    int wert;
    double value;
  } printed[] = {
      {A, 174.6},   {G, 137.0},    {IY, 159900},   {I1, 159900}, {W1O, 4246}, {W1U, 4246},
      {WPLY, 4865}, {WPLY2, 4865}, {I1R, 30.26},   {IZ, 5166},   {I2, 5166},  {W2L, 392.8},
      {W2R, 392.8}, {WPLZ, 614.1}, {WPLZ2, 614.1}, {I2R, 5.44},  {IT, 137.1}, {IW, 6.98e6},
      {AVZ, 92.90}, {AVY, 91.90},  {WT, 80.64},    {S1, 2433},   {AL, 2.51},  {AG, 18.28},
      {ZC, 37.65},  {YC, 13.15},
  };
  for (const auto& p : printed) s.w[p.wert] = static_cast<float>(p.value);
  return s;
}

TEST(ProfilStellen, GeneratedRecordKeepsEveryRelation) {
  const Profil_Befund b = Pruefe_Profil_Beziehungen(Generated());
  EXPECT_FALSE(b) << b.wert << " " << (b.beziehung ? b.beziehung : "");
}

// The first relation the catalogue record misses: W1 = I1/(h - zc) gives
// 159900 / (75.3 - 37.65) = 159900 / 37.65 = 4247.01 cm3 against the printed 4246, a miss of
// 1.01 where six digits allow 2 (5e-6 of W1, I1, h and zc, by their sensitivities) + 3e-5 of
// 4247, 0.34; the printed digits of W1 (+-0.5), I1 (+-50, 1.33 in W1) and zc (+-0.005, 0.56
// in W1) allow 2 (0.5 + 1.33 + 0.56) = 4.8.
TEST(ProfilStellen, CatalogueDigitsAreToldFromDamage) {
  const Profil_Befund b = Pruefe_Profil_Beziehungen(Catalogue());
  ASSERT_TRUE(b);
  EXPECT_TRUE(b.stellen);
  EXPECT_STREQ(b.verfehlt, "W1 = I1/(h - zc)");
  EXPECT_EQ(b.links, 4246.0);
  EXPECT_NEAR(b.rechts, 159900.0 / (75.3 - 37.65), 1e-3);
}

// A catalogue value typed wrong is damage, not rounding: A 147.6 for 174.6 is named with
// what G = 0.785 A gives for it, 137.0 / 0.785 = 174.522 cm². So is a value of the tables'
// six digits off by 0.1 % (A 174.762 for 174.587): rounding to six digits moves it by 5e-6.
TEST(ProfilStellen, DamageIsNamedInACatalogueRecordAndInAGeneratedOne) {
  Profil_Satzwerte typo = Catalogue();
  typo.w[A] = 147.6f;
  Profil_Befund b = Pruefe_Profil_Beziehungen(typo);
  ASSERT_TRUE(b);
  EXPECT_FALSE(b.stellen);
  EXPECT_EQ(b.wert, A);
  EXPECT_NEAR(b.soll, 137.0 / 0.785, 1e-3);
  EXPECT_STREQ(b.beziehung, "G = 0.785 A");

  Profil_Satzwerte off = Generated();
  const double a = off.w[A];
  off.w[A] = static_cast<float>(a * 1.001);
  b = Pruefe_Profil_Beziehungen(off);
  ASSERT_TRUE(b);
  EXPECT_FALSE(b.stellen);
  EXPECT_EQ(b.wert, A);
  EXPECT_NEAR(b.soll, a, 1e-5 * a);
}

}  // namespace
