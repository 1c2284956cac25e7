// Relations between the section values of a profile record: every record of both shipped
// tables keeps them, also with any one value moved by the tables' rounding; a damaged value
// breaks them and is the one named, with what its record's other values give for it.
#include "zelkextr/profil_beziehungen.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "profilgen/profilgen.h"
#include "zelkextr/profil_test_support.h"

namespace {

class ProfilBeziehungen : public TempDirTest {
 protected:
  // The records of the shipped "ProfilData.bin", as the lookup reads them.
  static std::vector<Profil_Satzwerte> Data_Records(std::vector<std::string>* names);
  // The records of the shipped "PROFIL": the values it holds in the places of
  // "ProfilData.bin" (the generator's column table), the shape from the name, slopes unknown.
  static std::vector<Profil_Satzwerte> Table_Records(std::vector<std::string>* names);
  // The record of the name in one of the shipped tables.
  static Profil_Satzwerte Record(bool data_file, const std::string& name) {
    std::vector<std::string> names;
    const std::vector<Profil_Satzwerte> records =
        data_file ? Data_Records(&names) : Table_Records(&names);
    for (size_t r = 0; r < names.size(); ++r)
      if (names[r] == name) return records[r];
    ADD_FAILURE() << name << " is not in the table";
    return Profil_Satzwerte();
  }
};

std::vector<Profil_Satzwerte> ProfilBeziehungen::Data_Records(std::vector<std::string>* names) {
  std::vector<Profil_Satzwerte> records;
  std::FILE* f = std::fopen(Source_Path("data/ProfilData.bin").c_str(), "rb");
  if (!f) return records;
  ProfilData_Struct p{};
  while (Read_ProfilData_Record(f, &p) == 1) {
    Profil_Satzwerte s;
    s.form = static_cast<char>(p.form);
    s.geneigt = p.flag_b;
    for (int k = 0; k < kProfilDataWerte; ++k) s.w[k] = p.werte[k], s.da[k] = true;
    records.push_back(s);
    names->emplace_back(p.name);
  }
  std::free(p.name);
  std::free(p.alt_name);
  std::fclose(f);
  return records;
}

std::vector<Profil_Satzwerte> ProfilBeziehungen::Table_Records(std::vector<std::string>* names) {
  std::vector<Profil_Satzwerte> records;
  const std::string bytes = Read_File(Source_Path("data/PROFIL"));
  for (size_t at = 0; at + kProfilSatz <= bytes.size(); at += kProfilSatz) {
    Profil_Satzwerte s;
    float werte[kProfilWerte];
    std::memcpy(werte, bytes.data() + at + 16, sizeof werte);
    for (int k = 0; k < kProfilDataWerte; ++k) {
      const int i = Profil_Tabellen_Spalte(k);
      if (i >= 0) s.w[k] = werte[i], s.da[k] = true;
    }
    const std::string name = bytes.substr(at, bytes.find(' ', at) - at);
    switch (name[0]) {
      case 'H':
      case 'I': s.form = 'D'; break;
      case 'Q': s.form = 'R'; break;
      case 'R': s.form = name[1] == 'R' ? 'R' : 'K'; break;
      default: s.form = name[0];  // U, L, T
    }
    records.push_back(s);
    names->push_back(name);
  }
  return records;
}

std::string Said(const Profil_Befund& b) {
  if (!b) return "holds";
  char text[300];
  std::snprintf(text, sizeof text, "value %d should be %g (%s)", b.wert, b.soll,
                b.beziehung ? b.beziehung : "-");
  return text;
}

// Every record of both shipped tables keeps every relation of its shape, also when any one
// of its values is moved by the most the rounding to six digits can move it (5e-6 of it),
// up or down: the tolerances hold with room.
TEST_F(ProfilBeziehungen, EveryShippedRecordKeepsThemWithRoomForTheRounding) {
  std::vector<std::string> names;
  std::vector<Profil_Satzwerte> records = Data_Records(&names);
  ASSERT_GT(records.size(), 400u);
  const size_t data_records = records.size();
  std::vector<Profil_Satzwerte> table = Table_Records(&names);
  ASSERT_GT(table.size(), 600u);
  records.insert(records.end(), table.begin(), table.end());
  int moved = 0;
  for (size_t r = 0; r < records.size(); ++r) {
    SCOPED_TRACE(names[r] + (r < data_records ? " (ProfilData.bin)" : " (PROFIL)"));
    EXPECT_EQ(Said(Pruefe_Profil_Beziehungen(records[r])), "holds");
    for (int k = 0; k < kProfilDataWerte; ++k) {
      if (!records[r].da[k] || records[r].w[k] == 0.0) continue;
      for (double step : {5e-6, -5e-6}) {
        Profil_Satzwerte s = records[r];
        s.w[k] *= 1.0 + step;
        ++moved;
        const Profil_Befund b = Pruefe_Profil_Beziehungen(s);
        ASSERT_FALSE(b) << "value " << k << " moved by " << step << ": " << Said(b);
      }
    }
  }
  EXPECT_GT(moved, 30000);
}

// A damaged value breaks the relations it takes part in; the value named is the one they
// share, and what the record's other values give for it is the published (stored) value.
// Shapes: an H section, an I with sloped flanges, a channel, a tee, equal and unequal
// angles, a square hollow section and a tube.
TEST_F(ProfilBeziehungen, DamagedValueIsNamedWithWhatItShouldBe) {
  struct Fall {
    const char* profile;
    int value;
    double factor;         // the damage: the value times this
    const char* relation;  // named in the outcome; nullptr: any
  } const faelle[] = {
      // off by its exponent
      {"HE220B", 14, 1e-33, "Iy = I1"},            // I1
      {"HE220B", 4, 1e30, "G = 0.785 A"},          // A
      {"HE220B", 24, 1e8, "Wt = It/max(tw, tf)"},  // It
      {"RO168.3X5", 19, 1e-10, "Iz = I2"},         // I2
      // off within its range
      {"HE220B", 4, 1.03, "G = 0.785 A"},                // A
      {"HE220B", 0, 1.01, "W1 = I1/(h - zc)"},           // h
      {"HE220B", 2, 1.05, nullptr},                      // tw
      {"HE220B", 3, 0.97, nullptr},                      // tf
      {"HE220B", 26, 1.2, nullptr},                      // r1
      {"HE220B", 18, 1.02, "Wpl,y = the other Wpl,y"},   // Wpl,y
      {"HE220B", 23, 3.0, "Wpl,z = the other Wpl,z"},    // Wpl,z
      {"HE220B", 25, 0.5, "Iw = tf b^3 (h - tf)^2/24"},  // Iw
      {"HE220B", 6, 1.01, nullptr},                      // zc
      {"IPN200", 4, 1.03, "G = 0.785 A"},                // A, sloped flanges
      {"IPN200", 26, 1.1, nullptr},                      // r1, sloped flanges
      {"UPN200", 7, 1.02, nullptr},                      // yc of a channel
      {"UPN200", 2, 1.05, nullptr},                      // tw of a channel
      {"T100", 6, 1.01, nullptr},                        // zc of a tee
      {"T100", 33, 1.1, "zM = h - zc - tf/2"},           // zM of a tee
      {"L60X40X6", 8, 0.9, nullptr},                     // tan alpha
      {"L60X40X6", 20, 1.01, nullptr},                   // W2
      {"L100X10", 27, 1.5, nullptr},                     // r2 of an angle
      {"L100X10", 10, 1.02, nullptr},                    // Iy of an angle
      {"QR60X5", 26, 1.2, nullptr},                      // outer corner radius
      {"RO168.3X5", 2, 1.02, nullptr},                   // wall of a tube
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.profile) + " value " + std::to_string(f.value));
    Profil_Satzwerte s = Record(true, f.profile);
    const double stored = s.w[f.value];
    s.w[f.value] = static_cast<float>(stored * f.factor);
    const Profil_Befund b = Pruefe_Profil_Beziehungen(s);
    ASSERT_TRUE(b);
    EXPECT_EQ(b.wert, f.value) << Said(b);
    EXPECT_FALSE(b.grenze) << Said(b);
    EXPECT_FALSE(b.stellen) << Said(b);  // a damaged value is no catalogue's rounding
    // Within what the rounding of the other values leaves it (a radius seen through the
    // area alone moves most, 2e-4 of it).
    EXPECT_NEAR(b.soll, stored, 1e-3 * std::fabs(stored)) << Said(b);
    if (f.relation) {
      EXPECT_STREQ(b.beziehung, f.relation);
    }
  }
}

// A value beyond a bound: what the record's other values allow is named. A tee's walls meet
// in one point, so it warps only across their thickness: I_w <= (I1 + I2) t^2/3, for T100
// (179.664 + 87.9737) 1.1^2/3 = 107.95 cm6; the table gives 0 (the solver forms it).
TEST_F(ProfilBeziehungen, ValueBeyondABoundNamesTheBound) {
  Profil_Satzwerte s = Record(true, "T100");
  EXPECT_EQ(s.w[25], 0.0);
  s.w[25] = 100.0;
  EXPECT_FALSE(Pruefe_Profil_Beziehungen(s));
  s.w[25] = 1e6;
  const Profil_Befund b = Pruefe_Profil_Beziehungen(s);
  ASSERT_TRUE(b);
  EXPECT_EQ(b.wert, 25);
  EXPECT_TRUE(b.grenze);
  EXPECT_NEAR(b.soll, (179.664 + 87.9737) * 1.21 / 3, 0.01);
  EXPECT_STREQ(b.beziehung, "Iw <= (I1 + I2) max(tw, tf)^2/3");
}

// The shear centre of a doubly symmetric I lies at its centroid: a y_M of 0.5 cm (or of a
// denormal's 1e-39) is named with the 0 it must be.
TEST_F(ProfilBeziehungen, ValueThatMustBeZeroIsNamedWithZero) {
  for (double y_m : {0.5, 1e-39}) {
    Profil_Satzwerte s = Record(true, "HE220B");
    s.w[32] = y_m;
    const Profil_Befund b = Pruefe_Profil_Beziehungen(s);
    ASSERT_TRUE(b);
    EXPECT_EQ(b.wert, 32);
    EXPECT_EQ(b.soll, 0.0);
    EXPECT_STREQ(b.beziehung, "yM = 0");
  }
}

// W_t = I_t/t_max alone ties the torsion modulus to the torsion constant of an I: when one
// is off, the record cannot tell which, and names the first (I_t). The other table, which
// holds W_t otherwise, tells it. The fit of the record's equations of a disputed value
// tells which of two passing records is off: near 0 for the shipped one, more for one
// moved; none for a value in no equation.
TEST_F(ProfilBeziehungen, TheOtherTableTellsWhichOfTwoValuesIsOff) {
  Profil_Satzwerte s = Record(true, "HE220B");
  s.w[31] *= 1.01;  // W_t
  EXPECT_EQ(Pruefe_Profil_Beziehungen(s).wert, 24);
  s.anders[31] = true;
  const Profil_Befund b = Pruefe_Profil_Beziehungen(s);
  EXPECT_EQ(b.wert, 31);
  EXPECT_NEAR(b.soll, 47.855, 1e-3);
  EXPECT_STREQ(b.beziehung, "Wt = It/max(tw, tf)");

  Profil_Satzwerte shipped = Record(true, "HE220B"), moved = shipped;
  moved.w[6] *= 1.0 + 1.2e-5;  // z_c: within what its equations allow, beyond the tables'
  EXPECT_FALSE(Pruefe_Profil_Beziehungen(moved));
  shipped.anders[6] = moved.anders[6] = true;
  EXPECT_LT(Profil_Passung(shipped), 0.01);
  EXPECT_GT(Profil_Passung(moved), 0.1);
  Profil_Satzwerte tee = Record(true, "T100");
  tee.anders[25] = true;  // I_w of a tee: bounded, in no equation
  EXPECT_TRUE(std::isnan(Profil_Passung(tee)));
}

// A "PROFIL" record does not say whether its flanges are sloped: the area of an I is then
// held within 5 %, and a toe radius of an IPN, which only the area sees, may move within
// it. The other table's value is what pins it (ProfilTest.TablesThatDisagreeRefuseTheProfile).
TEST_F(ProfilBeziehungen, SlopedFlangesLeaveTheAreaAWidth) {
  Profil_Satzwerte s = Record(false, "IPN200");
  EXPECT_EQ(s.geneigt, -1);
  s.w[27] *= 1.2;  // r2
  EXPECT_FALSE(Pruefe_Profil_Beziehungen(s));
  s.w[27] *= 10.0;  // beyond 5 % of the area
  const Profil_Befund b = Pruefe_Profil_Beziehungen(s);
  ASSERT_TRUE(b);
  EXPECT_EQ(b.wert, 27);
  EXPECT_EQ(b.breite, 0.05);
}

// The damages a catalogue's digits once excused in a record of the tables' six digits: a
// value rounded to two or three significant digits (735.549 printed 736 or 740) and two of
// its digits swapped (735.549 as 753.549), each moving it by more than 1e-3; and a value of
// 0 made 1 or -1 (tan alpha, a shear centre). In every record of both shipped tables, none
// is taken for a catalogue's rounding: a value of six digits that misses is damage, and a
// round value beside it (zc = 11 cm of HE 220 B, tan alpha = 0) is exact.
TEST_F(ProfilBeziehungen, NoDamageOfASixDigitRecordIsTakenForACataloguesDigits) {
  std::vector<std::string> names;
  std::vector<Profil_Satzwerte> records = Data_Records(&names);
  const std::vector<Profil_Satzwerte> table = Table_Records(&names);
  records.insert(records.end(), table.begin(), table.end());
  int damages = 0, refused = 0;
  for (size_t r = 0; r < records.size(); ++r) {
    for (int k = 0; k < kProfilDataWerte; ++k) {
      if (!records[r].da[k]) continue;
      const double stored = records[r].w[k];
      std::vector<double> damaged;
      if (stored == 0.0) {
        damaged = {1.0, -1.0};
      } else {
        char text[32];
        for (int digits : {2, 3}) {
          std::snprintf(text, sizeof text, "%.*e", digits - 1, stored);
          damaged.push_back(std::strtod(text, nullptr));
        }
        std::snprintf(text, sizeof text, "%g", stored);
        std::string swapped = text;
        for (size_t i = 0; i + 1 < swapped.size(); ++i) {
          if (!std::isdigit(static_cast<unsigned char>(swapped[i])) ||
              !std::isdigit(static_cast<unsigned char>(swapped[i + 1])) ||
              swapped[i] == swapped[i + 1])
            continue;
          std::swap(swapped[i], swapped[i + 1]);
          damaged.push_back(std::strtod(swapped.c_str(), nullptr));
          break;
        }
      }
      for (double value : damaged) {
        if (stored != 0.0 && std::fabs(value - stored) <= 1e-3 * std::fabs(stored)) continue;
        Profil_Satzwerte s = records[r];
        s.w[k] = static_cast<float>(value);
        ++damages;
        const Profil_Befund b = Pruefe_Profil_Beziehungen(s);
        refused += b ? 1 : 0;
        ASSERT_FALSE(b.stellen) << names[r] << " value " << k << " " << stored << " as " << value;
      }
    }
  }
  EXPECT_GT(damages, 60000);
  EXPECT_GT(refused, 55000);
}

}  // namespace
