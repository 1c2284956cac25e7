// Numbers as the list and the results pane print them: rounding half away from zero on the
// decimal value, the same on both signs, and the comparison of a provided with a required
// value that shows the difference.
#include "output/zahlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Each row: the value, the decimals, the text a person rounding the decimal number by hand
// writes (half away from zero: 0.125 -> 0.13, -0.125 -> -0.13). The C library's "%.2f"
// rounds the binary value instead (0.125 -> "0.12" by the tie to even, 1.005 -> "1.00"
// because the double lies below 1.005).
TEST(Zahl, RoundsTheDecimalValueHalfAwayFromZeroOnBothSigns) {
  struct Fall {
    double wert;
    int stellen;
    const char* text;
  };
  // The end reaction of two equal spans of 6 m under g = p = 25 kN/m, 3/8 g L + 7/16 p L
  // = 121.875 kN, as the analysis may leave it: one binary step either side.
  const double r = 121.875;
  const double r_unten = std::nextafter(r, 0.0), r_oben = std::nextafter(r, 200.0);
  const Fall faelle[] = {
      {r, 2, "121.88"},
      {-r, 2, "-121.88"},
      {r_unten, 2, "121.88"},
      {-r_unten, 2, "-121.88"},
      {r_oben, 2, "121.88"},
      {46.875, 2, "46.88"},  // 3/8 g L - 1/16 p L
      {-46.875, 2, "-46.88"},
      {0.125, 2, "0.13"},
      {-0.125, 2, "-0.13"},
      {1.005, 2, "1.01"},  // the double is 1.00499999999999989...
      {-1.005, 2, "-1.01"},
      {2.675, 2, "2.68"},    // the double is 2.67499999999999982...
      {29.125, 2, "29.13"},  // 25 + 0.30 x 0.55 x 25 kN/m, g with its self-weight
      {0.5, 0, "1"},
      {-0.5, 0, "-1"},
      {2.5, 0, "3"},
      {44.49, 0, "44"},
      {9.995, 2, "10.00"},  // the carry runs through every digit
      {-99.95, 1, "-100.0"},
      {123.456, 1, "123.5"},
      {12345.678, 2, "12345.68"},
      {0.0049, 2, "0.00"},
      {-0.004, 2, "0.00"},  // rounds to zero: no sign
      {-0.005, 2, "-0.01"},
      {-0.0, 2, "0.00"},
      {0.0, 0, "0"},
      {1e-20, 2, "0.00"},
      {5.02655, 3, "5.027"},
      {3.0, 1, "3.0"},
      {-1.0, 1, "-1.0"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Zahl(f.wert, f.stellen), f.text) << f.wert;
}

// Where the analysis leaves a value a few binary steps from the decimal tie, both signs
// still print alike: the printed text of -v is the text of v with a minus sign.
TEST(Zahl, BothSignsPrintAlikeNearEveryTie) {
  for (int k = 1; k < 2000; ++k) {
    const double tie = k / 1000.0 + 0.0005;  // x.xxx5
    for (int schritte = -4; schritte <= 4; ++schritte) {
      double v = tie;
      for (int s = 0; s < std::abs(schritte); ++s) v = std::nextafter(v, schritte < 0 ? 0.0 : 9.0);
      const std::string plus = Zahl(v, 3), minus = Zahl(-v, 3);
      ASSERT_EQ(minus, "-" + plus) << v;
      // The decimal tie itself rounds up: x.xxx5 -> x.xx(x+1).
      char hand[32];
      std::snprintf(hand, sizeof hand, "%d.%03d", (k + 1) / 1000, (k + 1) % 1000);
      ASSERT_EQ(plus, hand) << v;
    }
  }
}

// Each row: provided and required value; the texts with as many decimals as it takes to
// tell them apart (one, at most three), and the sign that compares the printed values.
TEST(Vergleich, ShowsTheDifferenceOfEqualLookingValues) {
  struct Fall {
    double vorh, erf;
    const char *vorh_text, *zeichen, *erf_text;
  };
  const Fall faelle[] = {
      // Stirrups Ø8 every 27 cm for 3.68 cm²/m: 200 x 0.502655 / 27 = 3.7234 cm²/m.
      {200.0 * 0.502655 / 27.0, 3.68, "3.72", ">", "3.68"},
      // 14 Ø12 = 14 x 1.130973 = 15.8336 cm² for 15.79 cm².
      {14.0 * 1.130973, 15.79, "15.83", ">", "15.79"},
      // Ø8 every 20 cm for 5.0 cm²/m: 5.02655 provided.
      {200.0 * 0.502655 / 20.0, 5.0, "5.03", ">", "5.00"},
      // Different at one decimal: one decimal.
      {4.0 * 3.141593, 12.3, "12.6", ">", "12.3"},
      {11.17, 10.7, "11.2", ">", "10.7"},
      // Four Ø12 for 4.53 cm² would fall short: 4.5239 < 4.53.
      {4.0 * 1.130973, 4.53, "4.52", "<", "4.53"},
      // Equal to three decimals: at least as much is provided ("≥", 0xF2).
      {5.0, 5.0, "5.000", "\xF2", "5.000"},
      {5.00001, 5.0, "5.000", "\xF2", "5.000"},
      {4.99999, 5.0, "5.000", "=", "5.000"},
  };
  for (const Fall& f : faelle) {
    const Zahl_Vergleich v = Vergleich(f.vorh, f.erf, 1);
    EXPECT_EQ(v.vorh, f.vorh_text) << f.vorh;
    EXPECT_STREQ(v.zeichen, f.zeichen) << f.vorh;
    EXPECT_EQ(v.erf, f.erf_text) << f.vorh;
  }
}

TEST(Untrennbar, EveryBlankBecomesANoBreakSpace) {
  EXPECT_EQ(Untrennbar("g/p = 6.36 / 4.00 kN/m"),
            "g/p\xFF=\xFF"
            "6.36\xFF/\xFF"
            "4.00\xFFkN/m");
  EXPECT_EQ(Untrennbar("r=4.5 cm"),
            "r=4.5\xFF"
            "cm");
  EXPECT_EQ(Untrennbar(""), "");
}

}  // namespace
