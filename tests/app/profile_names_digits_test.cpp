// Two ways a user meets the profile tables besides damage: a profile typed in from a
// catalogue, whose values carry the catalogue's four digits, and a name that one table holds
// and the other lacks. The run refuses both as before (exit 3), but says what it is: before,
// the catalogue's right area was blamed ("A cm2 = 174.6, not the 174.522 that G = 0.785 A
// gives") and the list called the profile damaged; a name one table lacks ended with "the
// list marks results as "nicht bestimmbar"" alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "profilgen/profilgen.h"
#include "steel_run.h"
#include "support/testenv.h"
#include "zelkextr/profil.h"

namespace {

class ProfileNamesDigitsTest : public SteelRunTest {
 protected:
  // Both tables made by tools/profilgen from one row of data/profile_dimensions.csv:
  // IPE 750x137 of EN 10365 (h 753, b 263, tw 11.5, tf 17, r 17 mm).
  void Generate_IPE750(std::string* profil, std::string* profil_data) {
    Write_File("dimensions.csv",
               "series,name,alt_name,h,b,tw,tf,r1,r2,r3,flange_slope,web_slope\n"
               "IPE,IPE750X137,,753,263,11.5,17,17,0,0,0,0\n");
    std::string error;
    ASSERT_EQ(Generate_Profil_Files("dimensions.csv", dir_, &error), 1) << error;
    *profil = Read_File(dir_ + "/PROFIL");
    *profil_data = Read_File(dir_ + "/ProfilData.bin");
  }
  // Writes a value (its place in "ProfilData.bin", as the lookup reads it) into a record of
  // both tables (numbered from 1; the first by default), as the files store it.
  static void Put(std::string* profil, std::string* profil_data, int wert, double value,
                  long data_record = 1, long table_record = 1) {
    const float stored = static_cast<float>(value / Profil_Lese_Faktor(wert));
    const size_t data_at = static_cast<size_t>(data_record - 1) * kProfilDataSatz;
    std::memcpy(&profil_data->at(data_at + 44 + 4 * wert), &stored, 4);
    const int spalte = Profil_Tabellen_Spalte(wert);
    if (spalte < 0) return;
    const float cm = static_cast<float>(value);
    const size_t table_at = static_cast<size_t>(table_record - 1) * kProfilSatz;
    std::memcpy(&profil->at(table_at + 16 + 4 * spalte), &cm, 4);
  }
  // The values of IPE 750x137 with the digits a catalogue prints (A, G and Iy as EN 10365
  // gives them, the others as profilgen computes them rounded to four significant digits,
  // Iw and AL as printed to three), written into both tables.
  static void Catalogue_Digits(std::string* profil, std::string* profil_data) {
    const struct {
      int wert;
      double value;
    } printed[] = {
        {4, 174.6},  {5, 137.0},  {10, 159900}, {14, 159900}, {15, 4246},  {16, 4246},
        {18, 4865},  {17, 4865},  {12, 30.26},  {11, 5166},   {19, 5166},  {20, 392.8},
        {21, 392.8}, {23, 614.1}, {22, 614.1},  {13, 5.44},   {24, 137.1}, {25, 6.98e6},
        {29, 92.90}, {30, 91.90}, {31, 80.64},  {34, 2433},   {36, 2.51},  {9, 18.28},
    };
    for (const auto& p : printed) Put(profil, profil_data, p.wert, p.value);
  }
  std::string Said_By(const char* table) const {
    return "varbx: profile table " + data_ + "/" + table;
  }
  static std::string First_Line(const std::string& text) {
    return text.substr(0, text.find('\n') + 1);
  }
};

// Made through tools/profilgen, IPE 750x137 designs (exit 0, nothing on stderr). With a
// catalogue's digits in both tables it is refused, and stderr and the list say that its
// values carry too few digits and how a profile is added. The first relation it misses:
// W1 = I1/(h - zc) = 159900 / (75.3 - 37.65) = 4247.01 cm3 against the printed 4246.
// A catalogue value typed wrong is named as damage: A 147.6 for 174.6, where
// G = 0.785 A gives 137.0 / 0.785 = 174.522.
TEST_F(ProfileNamesDigitsTest, ProfileOfACatalogueSaysHowToAddIt) {
  std::string profil, profil_data;
  Generate_IPE750(&profil, &profil_data);
  const Run made = Run_Steel_Tables("IPE750X137", profil, profil_data);
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.err, "");

  Catalogue_Digits(&profil, &profil_data);
  const Run typed = Run_Steel_Tables("IPE750X137", profil, profil_data);
  EXPECT_EQ(typed.status, 3);
  EXPECT_EQ(First_Line(typed.err),
            Said_By("ProfilData.bin") +
                ": profile IPE750X137 (record 1): its section values carry fewer digits than the "
                "tables need (W1 = I1/(h - zc): 4246 against 4247.01, as rounding to a "
                "catalogue's digits gives); a profile is added as a row of "
                "data/profile_dimensions.csv through tools/profilgen; the profile is not used\n");
  EXPECT_EQ(typed.err.find("section value 4"), std::string::npos) << typed.err;
  EXPECT_NE(typed.list.find("das Profil IPE750X137 hat in der Profiltabelle Querschnittswerte mit "
                            "zu wenigen Stellen (ein Profil wird mit tools/profilgen "
                            "aufgenommen)"),
            std::string::npos);
  EXPECT_EQ(typed.list.find("besch\x84"
                            "digt"),
            std::string::npos);

  Put(&profil, &profil_data, 4, 147.6);
  const Run typo = Run_Steel_Tables("IPE750X137", profil, profil_data);
  EXPECT_EQ(typo.status, 3);
  EXPECT_EQ(First_Line(typo.err),
            Said_By("ProfilData.bin") +
                ": profile IPE750X137 has section value 4 (A cm2) = 147.6, not the 174.522 that "
                "G = 0.785 A gives (record 1); the profile is not used\n");
  EXPECT_NE(typo.list.find("besch\x84"
                           "digt (unm\x94glicher Querschnittswert)"),
            std::string::npos);
}

// HE 220 B typed into both shipped tables with a catalogue's digits: A 91.04 cm², G 71.5
// kg/m, I_y 8091 cm4, W_pl,y 827.0 cm³, i_y 9.43 cm, I_z 2843 cm4, i_z 5.59 cm as EN 10365
// catalogues print them, the others as profilgen computes them rounded to four significant
// digits. Refused for its digits: its first miss is W1 = I1/zc = 8091 / 11 = 735.545 against
// the printed 735.5. With I_y typed 8901 for 8091 the typo is named: Iy = I1 gives 8091.
// So it is where only A, G and the mistyped I_y were typed into the shipped record: Iy = I1
// gives the record's 8091.04. G is right to its digits (0.785 91.04 = 71.4664, printed
// 71.5) and is not blamed in either.
TEST_F(ProfileNamesDigitsTest, TypoInACatalogueRecordIsNamedOnTheValueThatMisses) {
  const long data_record = Record_Of("ProfilData.bin", "HE220B");
  const long table_record = Record_Of("PROFIL", "HE220B");
  ASSERT_GT(data_record, 0);
  ASSERT_GT(table_record, 0);
  struct Wert {
    int wert;
    double value;
  };
  const std::vector<Wert> catalogue = {
      {4, 91.04},  {5, 71.5},   {10, 8091},  {14, 8091},  {11, 2843},  {19, 2843},
      {12, 9.43},  {13, 5.59},  {15, 735.5}, {16, 735.5}, {17, 827.0}, {18, 827.0},
      {20, 258.5}, {21, 258.5}, {22, 393.9}, {23, 393.9}, {24, 76.57}, {25, 295.4e3},
      {29, 27.92}, {30, 73.18}, {31, 47.86}, {34, 413.5}, {36, 1.270}, {9, 17.77},
  };
  const std::string where = " (record " + std::to_string(data_record) + ")";
  const std::string beschaedigt =
      "das Profil HE220B ist in der Profiltabelle besch\x84"
      "digt (unm\x94glicher Querschnittswert)";
  const struct {
    const char* typed;
    std::vector<Wert> werte;
    std::string says;  // the first line of stderr, after the table
    const char* list_says;
  } cases[] = {
      {"the whole record", catalogue,
       ": profile HE220B" + where +
           ": its section values carry fewer digits than the tables need (W1 = I1/zc: 735.5 "
           "against 735.545, as rounding to a catalogue's digits gives); a profile is added as "
           "a row of data/profile_dimensions.csv through tools/profilgen; the profile is not "
           "used\n",
       "das Profil HE220B hat in der Profiltabelle Querschnittswerte mit zu wenigen Stellen"},
      {"the whole record, I_y 8901", catalogue,
       ": profile HE220B has section value 10 (Iy cm4) = 8901, not the 8091 that Iy = I1 "
       "gives" +
           where + "; the profile is not used\n",
       beschaedigt.c_str()},
      {"A, G and I_y 8901",
       {{4, 91.04}, {5, 71.5}},
       ": profile HE220B has section value 10 (Iy cm4) = 8901, not the 8091.04 that Iy = I1 "
       "gives" +
           where + "; the profile is not used\n",
       beschaedigt.c_str()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string profil = Read_File(Source_Path("data/PROFIL"));
    std::string profil_data = Read_File(Source_Path("data/ProfilData.bin"));
    for (const Wert& w : c.werte)
      Put(&profil, &profil_data, w.wert, w.value, data_record, table_record);
    if (std::strstr(c.typed, "8901"))
      Put(&profil, &profil_data, 10, 8901, data_record, table_record);
    const Run run = Run_Steel_Tables("HE220B", profil, profil_data);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(First_Line(run.err), Said_By("ProfilData.bin") + c.says);
    EXPECT_EQ(run.err.find("section value 5 "), std::string::npos) << run.err;
    EXPECT_NE(run.list.find(c.list_says), std::string::npos);
  }
}

// A profile named with a letter of the job file's code page, written in a UTF-8 file of
// dimensions: profilgen stores "IPEÄ750" as the job file holds it (Ä is the byte 0x8E of code
// page 850, where the file has the two bytes 0xC3 0x84), and a job of that profile designs.
TEST_F(ProfileNamesDigitsTest, ProfileNamedInTheJobFilesCodePageIsFound) {
  Write_File("dimensions.csv",
             "series,name,alt_name,h,b,tw,tf,r1,r2,r3,flange_slope,web_slope\n"
             "IPE,IPE\xC3\x84"
             "750,,753,263,11.5,17,17,0,0,0,0\n");
  std::string error;
  ASSERT_EQ(Generate_Profil_Files("dimensions.csv", dir_, &error), 1) << error;
  const Run run = Run_Steel_Tables(
      "IPE\x8E"
      "750",
      Read_File(dir_ + "/PROFIL"), Read_File(dir_ + "/ProfilData.bin"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
}

// HE220B of one table changed by one byte into HE220C (the order still holds): the job for
// HE220B is told which table lacks the name the other holds, with the other's record. A name
// neither table holds gets no such line.
TEST_F(ProfileNamesDigitsTest, NameThatOneTableLacksIsNamed) {
  const long table_record = Record_Of("PROFIL", "HE220B");
  const long data_record = Record_Of("ProfilData.bin", "HE220B");
  ASSERT_GT(table_record, 0);
  ASSERT_GT(data_record, 0);
  // The name's last byte in the data file is stored rotated left by the record's count.
  const size_t data_at = static_cast<size_t>(data_record - 1) * kProfilDataSatz;
  const std::string data = Read_File(Source_Path("data/ProfilData.bin"));
  const int n = static_cast<unsigned char>(data[data_at]) & 0x0f;
  const char c_rotated = static_cast<char>(((('C' << n) | ('C' >> (8 - n))) & 0xff));
  struct Case {
    const char* table;  // where HE220B became HE220C
    size_t at;
    char by;
    std::string says;  // the first line of stderr
    const char* list_says;
  } const cases[] = {
      {"PROFIL", static_cast<size_t>(table_record - 1) * kProfilSatz + 5, 'C',
       "/PROFIL: it lacks the profile HE220B that %/ProfilData.bin holds (record " +
           std::to_string(data_record) +
           "); the two tables must hold the same names; the profile's steel check cannot be "
           "made\n",
       "nicht bestimmbar"},
      {"ProfilData.bin", data_at + 5 + 5, c_rotated,
       "/ProfilData.bin: it lacks the profile HE220B that %/PROFIL holds (record " +
           std::to_string(table_record) +
           "); the two tables must hold the same names; the profile is not used\n",
       "das Profil HE220B ist in der Profiltabelle nicht vorhanden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const Run run = Run_Steel("HE220B", c.table, c.at, c.by);
    std::string says = c.says;
    says.replace(says.find('%'), 1, data_);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(First_Line(run.err), "varbx: profile table " + data_ + says);
    EXPECT_NE(run.list.find(c.list_says), std::string::npos);
  }
  const Run neither = Run_Steel("HE225B");
  EXPECT_EQ(neither.status, 3);
  EXPECT_EQ(neither.err.find("lacks"), std::string::npos) << neither.err;
}

}  // namespace
