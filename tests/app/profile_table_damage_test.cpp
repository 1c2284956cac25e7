// A steel member in batch whose profile tables are damaged by one byte: a section value that
// no rolled section of the record's dimensions can have, or that does not fit the record's
// other values, and a name cut by a NUL byte. The run refuses the profile or the table with
// one stderr line, says so in the list and ends with status 3 instead of designing with the
// damaged value; a damage the format allows leaves the list as the intact tables give it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "steel_run.h"
#include "support/testenv.h"
#include "zelkextr/profil.h"

namespace {

class ProfileTableDamageTest : public SteelRunTest {
 protected:
  // The float at a byte of a shipped table, with byte at replaced, as a message shows it.
  std::string Shown_Value(const char* table, size_t value_at, size_t at, char byte) {
    std::string bytes = Read_File(Source_Path(std::string("data/") + table));
    bytes.at(at) = byte;
    float value;
    std::memcpy(&value, bytes.data() + value_at, 4);
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
  }
};

// The list's statement of a refused profile: the beam model reads "ProfilData.bin" (no
// stiffness: the damaged profile is named), the steel check "PROFIL".
const char kBeschaedigt[] =
    "das Profil HE220B ist in der Profiltabelle besch\x84"
    "digt (unm\x94glicher Querschnittswert)";
const char kNichtBestimmbar[] = "nicht bestimmbar";

// Section values of HE220B damaged by one byte, in either table: a value off by its
// exponent (I1 of 8091.04 cm4 as 6.2e-30: exit 0 and deflections of 1e33 mm before) and
// values off within their range by a byte of their mantissa (the area 91.0423 as 91.0013,
// W_pl,y 827.056 as 824.009). Each is named with the value the record's other values give
// for it; the other profiles stay in use.
TEST_F(ProfileTableDamageTest, SectionValueThatDoesNotFitIsRefused) {
  const size_t data_values =
      static_cast<size_t>(Record_Of("ProfilData.bin", "HE220B") - 1) * kProfilDataSatz + 44;
  const size_t table_values =
      static_cast<size_t>(Record_Of("PROFIL", "HE220B") - 1) * kProfilSatz + 16;
  ASSERT_GT(data_values, 44u);
  ASSERT_GT(table_values, 16u);
  struct Case {
    const char* table;
    int value;  // its place in the table's record
    int byte;   // which byte of the float (3 holds the sign and the exponent)
    char by;    // the byte written there
    const char* symbol;
    const char* should;  // what the record's other values give and the relation
    const char* list_says;
  } const cases[] = {
      {"ProfilData.bin", 14, 3, '\x0E', "I1 cm4", "not the 8091.04 that Iy = I1 gives",
       kBeschaedigt},
      {"PROFIL", 13, 3, '\x0E', "I1 cm4", "not the 8091.04 that Iy = I1 gives", kNichtBestimmbar},
      {"ProfilData.bin", 4, 1, '\x00', "A cm2", "not the 91.0423 that G = 0.785 A gives",
       kBeschaedigt},
      {"PROFIL", 17, 1, '\x00', "Wpl,y cm3", "not the 827.056 that Wpl,y = the other Wpl,y gives",
       kNichtBestimmbar},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " value " + std::to_string(c.value));
    const bool data_file = std::strcmp(c.table, "ProfilData.bin") == 0;
    const size_t value_at = (data_file ? data_values : table_values) + 4 * c.value;
    const size_t at = value_at + c.byte;
    const std::string shown = Shown_Value(c.table, value_at, at, c.by);
    const Run run = Run_Steel("HE220B", c.table, at, c.by);
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1),
              "varbx: profile table " + dir_ + "/data-" + std::to_string(runs_) + "/" + c.table +
                  ": profile HE220B has section value " + std::to_string(c.value) + " (" +
                  c.symbol + ") = " + shown + ", " + c.should + " (record " +
                  std::to_string(Record_Of(c.table, "HE220B")) + "); the profile is not used\n");
    EXPECT_NE(run.list.find(c.list_says), std::string::npos);
  }
  // The neighbour is designed as before.
  const Run intact = Run_Steel("HE240B");
  const Run beside = Run_Steel("HE240B", "ProfilData.bin", data_values + 4 * 14 + 3, '\x0E');
  EXPECT_EQ(beside.status, intact.status);
  EXPECT_EQ(beside.err, "");
  EXPECT_TRUE(beside.list == intact.list);
}

// A six-digit value of a shipped table damaged beside a round one: W1 = I1/zc has zc = h/2
// exact, tan alpha and zM of a doubly symmetric section are 0. Each damage is named with
// what the record gives for the value, never taken for a catalogue's rounding ("its values
// carry fewer digits"), and the list says the profile is damaged (the steel check "nicht
// bestimmbar" for "PROFIL"). By hand, from the records' I1 and I2 (EN 10365 and EN 10210-2
// publish I_y 8091, 2140, 1910 and 3011 cm4):
//   HE220B   W1 = I1/zc       = 8091.04 / (22/2)      = 735.549 cm3 (735.549 as 753.545)
//   IPN200   W1 = I1/zc       = 2137.74 / (20/2)      = 213.774 cm3 (213.774 as 21.3774)
//   UPN200   W1 = I1/zc       = 1910.91 / (20/2)      = 191.091 cm3 (191.091 as 119.091)
//   QR200X6.3 W2 = I2/(b - yc) = 3011.14 / (20 - 20/2) = 301.114 cm3 (301.114 as 310.114)
//   HE1000A  tan alpha = 0 (-1 written); HE500M of "PROFIL": zM = 0 (1 written).
TEST_F(ProfileTableDamageTest, RoundValueBesideADamageExcusesNothing) {
  struct Case {
    const char* table;
    const char* profile;
    int value;  // its place in the table's record
    float written;
    const char* says;  // what follows "has section value N "
  } const cases[] = {
      {"ProfilData.bin", "HE220B", 16, 753.545f,
       "(W1 cm3) = 753.545, not the 735.549 that W1 = I1/zc gives"},
      {"ProfilData.bin", "IPN200", 16, 21.3774f,
       "(W1 cm3) = 21.3774, not the 213.774 that W1 = I1/zc gives"},
      {"ProfilData.bin", "UPN200", 16, 119.091f,
       "(W1 cm3) = 119.091, not the 191.091 that W1 = I1/zc gives"},
      {"ProfilData.bin", "QR200X6.3", 20, 310.114f,
       "(W2 cm3) = 310.114, not the 301.114 that W2 = I2/(b - yc) gives"},
      {"ProfilData.bin", "HE1000A", 8, -1.0f,
       "(tan alpha) = -1, not the 0 that tan alpha = 0 gives"},
      {"PROFIL", "HE500M", 32, 1.0f, "(zM cm) = 1, not the 0 that zM = 0 gives"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    const bool data_file = std::strcmp(c.table, "ProfilData.bin") == 0;
    const long record = Record_Of(c.table, c.profile);
    ASSERT_GT(record, 0);
    std::string tables[2] = {Read_File(Source_Path("data/PROFIL")),
                             Read_File(Source_Path("data/ProfilData.bin"))};
    const size_t at = data_file
                          ? static_cast<size_t>(record - 1) * kProfilDataSatz + 44 + 4 * c.value
                          : static_cast<size_t>(record - 1) * kProfilSatz + 16 + 4 * c.value;
    std::memcpy(&tables[data_file ? 1 : 0].at(at), &c.written, 4);
    const Run run = Run_Steel_Tables(c.profile, tables[0], tables[1]);
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1),
              "varbx: profile table " + data_ + "/" + c.table + ": profile " + c.profile +
                  " has section value " + std::to_string(c.value) + " " + c.says + " (record " +
                  std::to_string(record) + "); the profile is not used\n");
    EXPECT_EQ(run.err.find("fewer digits"), std::string::npos) << run.err;
    // The beam model reads "ProfilData.bin", the steel check "PROFIL".
    const std::string list_says = data_file ? std::string("das Profil ") + c.profile +
                                                  " ist in der Profiltabelle besch\x84"
                                                  "digt (unm\x94glicher Querschnittswert)"
                                            : kNichtBestimmbar;
    EXPECT_NE(run.list.find(list_says), std::string::npos);
    EXPECT_EQ(run.list.find("zu wenigen Stellen"), std::string::npos);
  }
}

// A NUL byte in the name field of "PROFIL" where the name L100X100X12 stands: inside the
// name it cut it to L100X10, whose job then was designed with the values of L 100x100x12
// (exit 0, nothing on stderr); in place of the last letter it cuts it to L100X100X1, out of
// the table's order. Both refuse the table with its record. Behind the name the NUL is
// padding, as the format allows: the list is the intact table's.
TEST_F(ProfileTableDamageTest, NulInAProfileName) {
  const long record = Record_Of("PROFIL", "L100X100X12");
  ASSERT_GT(record, 1);
  const size_t field = static_cast<size_t>(record - 1) * kProfilSatz;
  const std::string refused = "varbx: profile table " + dir_ + "/data-";
  struct Case {
    const char* where;
    size_t at;
    const char* job;   // the profile of the member
    std::string says;  // empty: the run is the intact table's
  } const cases[] = {
      {"inside the name", field + 7, "L100X10",
       "its name field \"L100X10\\x00X12\": \"X12\" follows the NUL byte that ends the name"},
      {"for the last letter", field + 10, "L100X10",
       "its name \"L100X100X1\" does not sort after \"L100X100X10\" of record " +
           std::to_string(record - 1)},
      {"behind the name", field + 11, "L100X100X12", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const Run intact = Run_Steel(c.job);
    const Run run = Run_Steel(c.job, "PROFIL", c.at, '\0');
    if (c.says.empty()) {
      EXPECT_EQ(run.status, intact.status);
      EXPECT_EQ(run.err, intact.err);
      EXPECT_TRUE(run.list == intact.list);
      continue;
    }
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1),
              refused + std::to_string(runs_) + "/PROFIL: record " + std::to_string(record) + ": " +
                  c.says + "; its profiles are not used\n");
    EXPECT_NE(run.list.find(kNichtBestimmbar), std::string::npos);
  }
}

}  // namespace
