// A profile record written with a catalogue's printed digits (four significant digits, some
// with three) misses the relations of its values by what that rounding explains: the check
// tells it from a damaged record, names no value at fault, but the first relation it misses
// with its two sides. A damaged value (or a catalogue value typed wrong) is still named.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "profilgen/profilgen.h"
#include "zelkextr/profil.h"
#include "zelkextr/profil_beziehungen.h"

namespace {

// Places of the section values in a "ProfilData.bin" record (tools/profilgen lists them).
enum : int { A = 4, G = 5, ZC = 6, YC = 7, AG = 9, IY = 10, IZ = 11, I1R = 12, I2R = 13, I1 = 14 };
enum : int { W1O = 15, W1U, WPLY2, WPLY, I2, W2L, W2R, WPLZ2, WPLZ, IT, IW };
enum : int { AVZ = 29, AVY = 30, WT = 31, S1 = 34, AL = 36, TAN = 8 };

// A rolled I section from its dimensions (mm) as the tables' generator computes it: six
// significant digits. By default IPE 750x137 of EN 10365 (h 753, b 263, tw 11.5, tf 17,
// r 17 mm).
Profil_Satzwerte Generated(const char* reihe = "IPE", const char* name = "IPE750X137",
                           double h = 753, double b = 263, double tw = 11.5, double tf = 17,
                           double r = 17) {
  Profil_Abmessung abm;
  abm.reihe = reihe;
  abm.name = name;
  abm.h = h, abm.b = b, abm.tw = tw, abm.tf = tf, abm.r1 = r;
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
struct Gedruckt {
  int wert;
  double value;
};
Profil_Satzwerte With_Printed(Profil_Satzwerte s, std::initializer_list<Gedruckt> printed) {
  for (const Gedruckt& p : printed) s.w[p.wert] = static_cast<float>(p.value);
  return s;
}

Profil_Satzwerte Catalogue() {
  return With_Printed(
      Generated(),
      {
          {A, 174.6},   {G, 137.0},    {IY, 159900},   {I1, 159900}, {W1O, 4246}, {W1U, 4246},
          {WPLY, 4865}, {WPLY2, 4865}, {I1R, 30.26},   {IZ, 5166},   {I2, 5166},  {W2L, 392.8},
          {W2R, 392.8}, {WPLZ, 614.1}, {WPLZ2, 614.1}, {I2R, 5.44},  {IT, 137.1}, {IW, 6.98e6},
          {AVZ, 92.90}, {AVY, 91.90},  {WT, 80.64},    {S1, 2433},   {AL, 2.51},  {AG, 18.28},
          {ZC, 37.65},  {YC, 13.15},
      });
}

TEST(ProfilStellen, GeneratedRecordKeepsEveryRelation) {
  const Profil_Befund b = Pruefe_Profil_Beziehungen(Generated());
  EXPECT_FALSE(b) << b.wert << " " << (b.beziehung ? b.beziehung : "");
}

// HE 220 B of EN 10365 as a catalogue prints it: A 91.04 cm², G 71.5 kg/m, I_y 8091 cm4,
// W_pl,y 827.0 cm³, i_y 9.43 cm, I_z 2843 cm4, i_z 5.59 cm as published; the others as the
// generator computes them from h 220, b 220, tw 9.5, tf 16, r 18 mm, rounded to four
// significant digits (W_el,y 735.5, W_el,z 258.5, W_pl,z 393.9, I_t 76.57, I_w 295.4e3,
// A_vz 27.92, A_vy 73.18, W_t 47.86, S 413.5, AL 1.270, AG 17.77). zc = yc = 11 cm are the
// halves of h and b.
Profil_Satzwerte Catalogue_HE220B() {
  return With_Printed(
      Generated("HEB", "HE220B", 220, 220, 9.5, 16, 18),
      {
          {A, 91.04},   {G, 71.5},    {IY, 8091},    {I1, 8091},     {IZ, 2843},    {I2, 2843},
          {I1R, 9.43},  {I2R, 5.59},  {W1O, 735.5},  {W1U, 735.5},   {WPLY, 827.0}, {WPLY2, 827.0},
          {W2L, 258.5}, {W2R, 258.5}, {WPLZ, 393.9}, {WPLZ2, 393.9}, {IT, 76.57},   {IW, 295.4e3},
          {AVZ, 27.92}, {AVY, 73.18}, {WT, 47.86},   {S1, 413.5},    {AL, 1.270},   {AG, 17.77},
      });
}

// The first relation a catalogue record misses, with its two sides:
// - IPE 750x137: W1 = I1/(h - zc) gives 159900 / (75.3 - 37.65) = 4247.01 cm3 against the
//   printed 4246, a miss of 1.01 where six digits allow 2 (5e-6 of W1, I1, h and zc, by their
//   sensitivities) + 3e-5 of 4247, 0.34; the printed digits of W1 (+-0.5) and I1 (+-50, 1.33
//   in W1) allow 2 (0.5 + 1.33) = 3.7 (zc = h/2 is exact).
// - HE 220 B: W1 = I1/zc gives 8091 / 11 = 735.545 cm3 against the printed 735.5 (W1 =
//   I1/(h - zc), the same sides, holds within the wider room that rounding both h and zc
//   leaves it at six digits).
TEST(ProfilStellen, CatalogueDigitsAreToldFromDamage) {
  const struct {
    const char* profile;
    Profil_Satzwerte s;
    const char* verfehlt;
    float links;
    double rechts;
  } cases[] = {
      {"IPE750X137", Catalogue(), "W1 = I1/(h - zc)", 4246.0f, 159900.0 / (75.3 - 37.65)},
      {"HE220B", Catalogue_HE220B(), "W1 = I1/zc", 735.5f, 8091.0 / 11.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile);
    const Profil_Befund b = Pruefe_Profil_Beziehungen(c.s);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b.stellen);
    EXPECT_STREQ(b.verfehlt, c.verfehlt);
    EXPECT_EQ(b.links, c.links);
    EXPECT_NEAR(b.rechts, c.rechts, 1e-3);
  }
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

// In a record of a catalogue's digits the value named is the one that misses beyond its
// digits, with what its relation gives. Typos in HE 220 B as printed:
// - I_y 8901 for 8091: Iy = I1 gives 8091. G = 71.5 is right to its digits (0.785 91.04 =
//   71.4664, half a unit of its last digit 0.05), and I1 holds W1 = I1/zc, i1 = sqrt(I1/A):
//   I_y is named, not G.
// - W1 735.5 typed 753.5: W1 = I1/zc gives 8091 / 11 = 735.545. zc = h/2 = 11 cm is what the
//   symmetry makes it, exact, not a value of two digits that would excuse 4.5 %.
// - tan alpha typed -1: an I section's principal angle is 0 (its digits excuse nothing).
TEST(ProfilStellen, ACatalogueRecordNamesTheValueThatMissesBeyondItsDigits) {
  const struct {
    int wert;
    double typed, soll;
    const char* beziehung;
  } typos[] = {
      {IY, 8901, 8091, "Iy = I1"},
      {W1U, 753.5, 8091.0 / 11.0, "W1 = I1/zc"},
      {TAN, -1, 0, "tan alpha = 0"},
  };
  for (const auto& t : typos) {
    SCOPED_TRACE(t.beziehung);
    Profil_Satzwerte s = Catalogue_HE220B();
    s.w[t.wert] = static_cast<float>(t.typed);
    const Profil_Befund b = Pruefe_Profil_Beziehungen(s);
    ASSERT_TRUE(b);
    EXPECT_FALSE(b.stellen);
    EXPECT_EQ(b.wert, t.wert);
    EXPECT_NEAR(b.soll, t.soll, 1e-3);
    EXPECT_STREQ(b.beziehung, t.beziehung);
  }
}

// The same typo where only the values at hand were typed with a catalogue's digits into a
// record the generator made (A 91.04 for 91.0423, G 71.5 for 71.4682, I_y 8901 for
// 8091.04): the record carries six digits, so it is refused as damage, but G, whose digits
// explain each relation it misses (G = 0.785 A = 71.4664, AG = 1000 AL/G), is not named;
// I_y is, with the 8091.04 of I1. Without the typo a value is still named (a record of six
// digits is never excused by digits), one of the two typed in.
TEST(ProfilStellen, ATypoBesideACataloguesDigitsInAGeneratedRecordIsNamed) {
  Profil_Satzwerte s = Generated("HEB", "HE220B", 220, 220, 9.5, 16, 18);
  s.w[A] = 91.04f;
  s.w[G] = 71.5f;
  Profil_Befund b = Pruefe_Profil_Beziehungen(s);
  ASSERT_TRUE(b);
  EXPECT_FALSE(b.stellen);
  EXPECT_TRUE(b.wert == A || b.wert == G) << b.wert;

  s.w[IY] = 8901.0f;
  b = Pruefe_Profil_Beziehungen(s);
  ASSERT_TRUE(b);
  EXPECT_FALSE(b.stellen);
  EXPECT_EQ(b.wert, IY);
  EXPECT_NEAR(b.soll, 8091.04, 0.01);
  EXPECT_STREQ(b.beziehung, "Iy = I1");
}

}  // namespace
