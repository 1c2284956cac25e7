// Profile lookup: published section values of the shipped tables, the two searches, the kept
// answer, damaged files and the self-weight of a steel beam.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/jobdata.h"
#include "beam/model.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "zelkextr/profil_test_support.h"

namespace {

// Positions in the 35 values of Get_Profil_Werte.
enum {
  H = 0,
  B = 1,
  A = 4,
  ZC = 6,
  YC = 7,
  TAN = 8,
  IY = 9,
  IZ = 10,
  I1 = 13,
  W1 = 14,
  WPLY = 17,
  I2 = 18,
  W2 = 19,
  WPLZ = 22,
  IT = 23,
  IW = 24,
  AVZ = 27,
  WT = 30
};

struct Published {
  const char* name;
  int position;
  double value;  // published value (cm-based units)
  double step;   // its rounding: the stored value lies within half a step... or a share
};

// Published values: IPE and HE after the producer's tables of EN 10365 sections, IPN and UPN
// after DIN 1025-1 / DIN 1026-1, angles after EN 10056-1, hollow sections after EN 10210-2.
// step > 0: within half the step (the published rounding); step < 0: within |step| relative.
const Published kPublished[] = {
    {"IPE300", A, 53.8, 0.1},      {"IPE300", I1, 8356, 1},         {"IPE300", W1, 557, 1},
    {"IPE300", WPLY, 628, 1},      {"IPE300", I2, 603.8, 0.1},      {"IPE300", WPLZ, 125.2, 0.1},
    {"IPE300", AVZ, 25.68, 0.01},  {"IPE300", IW, 125900, 100},     {"IPE300", IT, 20.12, -0.015},
    {"HE220B", A, 91.0, 0.1},      {"HE220B", I1, 8091, 1},         {"HE220B", WPLY, 827, 1},
    {"HE220B", W1, 735.5, 0.1},    {"HE220B", I2, 2843, 1},         {"HE220B", IW, 295400, 100},
    {"HE220B", IT, 76.57, -0.015}, {"HE300A", A, 112.5, 0.1},       {"HE300A", I1, 18260, 10},
    {"HE300A", WPLY, 1383, 1},     {"HE200M", A, 131.3, 0.1},       {"HE200M", I1, 10640, 10},
    {"HE200M", WPLY, 1135, 1},     {"IPN200", A, 33.4, 0.1},        {"IPN200", I1, 2140, 10},
    {"IPN200", W1, 214, 1},        {"UPN200", A, 32.2, 0.1},        {"UPN200", I1, 1910, 10},
    {"UPN200", W1, 191, 1},        {"UPN200", WPLY, 228, 1},        {"UPN200", I2, 148, 1},
    {"UPN200", YC, 2.01, 0.01},    {"UPN320", A, 75.8, 0.1},        {"UPN320", I2, 597, 1},
    {"UPN320", YC, 2.60, 0.01},    {"L100X10", A, 19.2, 0.1},       {"L100X10", ZC, 2.82, 0.01},
    {"L100X10", IY, 176.7, 0.1},   {"L100X10", TAN, 1.0, 0.000001}, {"L60X40X6", A, 5.68, 0.01},
    {"L60X40X6", ZC, 2.00, 0.01},  {"L60X40X6", YC, 1.01, 0.01},    {"L60X40X6", IY, 20.1, 0.1},
    {"L60X40X6", IZ, 7.12, 0.01},  {"L60X40X6", I1, 23.1, 0.1},     {"L60X40X6", I2, 4.16, 0.01},
    {"L60X40X6", TAN, 0.43, 0.01}, {"T100", A, 20.9, -0.01},        {"T100", I1, 179, -0.01},
    {"T100", I2, 88.3, -0.01},     {"QR60X5", A, 10.7, 0.1},        {"QR60X5", I1, 53.3, 0.1},
    {"QR60X5", W1, 17.8, 0.1},     {"QR60X5", WPLY, 21.9, 0.1},     {"QR60X5", IT, 86.4, 0.1},
    {"QR60X5", WT, 25.7, 0.1},     {"RO168.3X5", A, 25.7, 0.1},     {"RO168.3X5", I1, 856, 1},
    {"RO168.3X5", W1, 102, 1},     {"RO168.3X5", WPLY, 133, 1},     {"RO168.3X5", IT, 1710, 10},
};

TEST_F(ProfilTest, TableValuesMatchPublishedSectionValues) {
  for (const Published& p : kPublished) {
    float werte[kProfilWerte];
    char code[5];
    ASSERT_GT(Get_Profil_Werte(p.name, werte, code), 0) << p.name;
    double tolerance = p.step > 0 ? p.step / 2 + 1e-9 : -p.step * std::fabs(p.value);
    EXPECT_NEAR(werte[p.position], p.value, tolerance) << p.name << " value " << p.position;
  }
}

TEST_F(ProfilTest, DataFileGivesTheBeamModelAreaAndSecondMoments) {
  // Values 4 (area), 14, 15 (Iy, Wy) and 19, 20 (Iz, Wz) of "ProfilData.bin".
  const ProfilData_Struct* ipe = Find_Profil("IPE300");
  ASSERT_NE(ipe, nullptr);
  EXPECT_EQ(ipe->form, 'D');
  EXPECT_NEAR(ipe->werte[0], 30.0, 1e-6);
  EXPECT_NEAR(ipe->werte[4], 53.8, 0.05);
  EXPECT_NEAR(ipe->werte[14], 8356, 0.5);
  EXPECT_NEAR(ipe->werte[15], 557, 0.5);
  EXPECT_NEAR(ipe->werte[19], 603.8, 0.05);
  EXPECT_NEAR(ipe->werte[12], 12.46, 0.005);  // radius of gyration, stored in mm
  const ProfilData_Struct* heb = Find_Profil("he220b");
  ASSERT_NE(heb, nullptr);
  EXPECT_STREQ(heb->name, "HE220B");
  EXPECT_STREQ(heb->alt_name, "HEB220");
  EXPECT_NEAR(heb->werte[4], 91.0, 0.05);
  EXPECT_NEAR(heb->werte[14], 8091, 0.5);
  EXPECT_EQ(Find_Profil("HE220B"), heb) << "kept for the run";
  const ProfilData_Struct* tube = Find_Profil("RO168.3X5");
  ASSERT_NE(tube, nullptr);
  EXPECT_EQ(tube->form, 'K');
  EXPECT_NEAR(tube->werte[36], 16.83 * 3.141592654 * 0.01, 1e-5);  // outer surface m²/m
  EXPECT_EQ(Find_Profil("IPE301"), nullptr);
  EXPECT_EQ(Find_Profil(nullptr), nullptr);
}

TEST_F(ProfilTest, AlternativeNamesAreFoundByTheLinearPass) {
  const ProfilData_Struct* p = Find_Profil("HEB220");
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p->name, "HE220B");
  EXPECT_EQ(Find_Profil("HE220B"), p);
  ASSERT_NE(Find_Profil("L100X100X10"), nullptr);
  EXPECT_STREQ(Find_Profil("L100X100X10")->name, "L100X10");
}

TEST_F(ProfilTest, SteelSelfWeightUsesTheProfileArea) {
  JobData.material = MATERIAL_STAHL;
  JobData.eigengewicht_auto = 1;
  std::strcpy(JobData.profil, "IPE300");
  double wichte = JobData.wichten[WICHTE_STAHL].wichte;
  EXPECT_NEAR(Get_Eigengewicht(), 53.8e-4 * wichte, 0.05e-4 * wichte);  // kN/m
  std::strcpy(JobData.profil, "HE220B");
  EXPECT_NEAR(Get_Eigengewicht(), 91.0e-4 * wichte, 0.05e-4 * wichte);
  std::strcpy(JobData.profil, "KEIN PROFIL");
  EXPECT_EQ(Get_Eigengewicht(), 0.0);
}

TEST_F(ProfilTest, SteelBendingStiffnessUsesTheProfileSecondMoments) {
  // E = 210000 N/mm²: EI = 2.1 I kNm² with I in cm⁴.
  JobData.material = MATERIAL_STAHL;
  std::strcpy(JobData.profil, "HE220B");
  JobData.profil_klasse = 1;
  JobData.profil_gedreht = 0;
  double ei = 0;
  ASSERT_EQ(Get_Beam_Biegesteifigkeit(&ei), 1);
  EXPECT_NEAR(ei, 2.1 * 8091, 2.1 * 0.5);
  JobData.profil_gedreht = 1;
  ASSERT_EQ(Get_Beam_Biegesteifigkeit(&ei), 1);
  EXPECT_NEAR(ei, 2.1 * 2843, 2.1 * 0.5);
}

TEST_F(ProfilTest, ProfileKindFromTheNameWithoutManager) {
  struct Case {
    const char* name;
    int art;
  } cases[] = {{"IPE300", 1},
               {"HE220B", 1},
               {"hea200", 1},
               {"UPN200", 3},
               {"U100", 3},
               {"C150", 3},
               {"RR100X5", 4},
               {"QR100X5", 4},
               {"RO168.3X5", 7},
               {"R60", 7},
               {"L100X10", 5},
               {"T100", 2},
               {"1/2IPE300", 2},
               {"\xAB"
                "IPE",
                2},
               {"Z140", 6},
               {"FL100X10", 11},
               {"MSH100", 4},
               {"Q22", 0},
               {"X", 0},
               {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(Get_Profil_Art(c.name), c.art) << c.name;
  EXPECT_EQ(Get_Profil_Art(nullptr), 0);
}

TEST_F(ProfilTest, ProfileKindFromTheShapeLetterWithManager) {
  Exec_With_Manager();
  Enable_Profilmanager();
  ASSERT_EQ(Is_Profilmanager_Installed(), 1);
  EXPECT_EQ(Get_Profil_Art("  HE220B "), 1);
  EXPECT_EQ(Get_Profil_Art("RO168.3X5"), 7);
  EXPECT_EQ(Get_Profil_Art("QR100X5"), 4);
  EXPECT_EQ(Get_Profil_Art("I200"), 1);  // alternative name of IPN200
  EXPECT_EQ(Get_Profil_Art("U200"), 3);
  EXPECT_EQ(Get_Profil_Art("X"), 0);  // unknown: the name rule
}

TEST_F(ProfilTest, TrimmedNamesAndTheKeptAnswer) {
  std::string data = Own_Data_Folder();
  float a[kProfilWerte], b[kProfilWerte];
  char code_a[5], code_b[5];
  int first = Get_Profil_Werte("HE220B", a, code_a);
  ASSERT_GT(first, 0);
  EXPECT_STREQ(code_a, "HEB ");
  // The same name is answered without the file.
  std::filesystem::remove(data + "/PROFIL");
  EXPECT_EQ(Get_Profil_Werte("HE220B", b, code_b), first);
  EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
  EXPECT_STREQ(code_b, "HEB ");
  // A name with blanks around it is the same name; another name needs the file.
  EXPECT_EQ(Get_Profil_Werte("  HE220B   ", b, code_b), first);
  EXPECT_EQ(Get_Profil_Werte("IPE300", b, code_b), 0);
  EXPECT_STREQ(code_b, "ERR");
  for (float v : b) EXPECT_EQ(v, 0.0f);
}

TEST_F(ProfilTest, UnknownNamesEndTheSearchWithErr) {
  const char* names[] = {"A", "HE220C", "IPE", "IPE3000", "ZZZ", "L100X10X", "0"};
  for (const char* name : names) {
    float werte[kProfilWerte];
    char code[5];
    EXPECT_EQ(Get_Profil_Werte(name, werte, code), 0) << name;
    EXPECT_STREQ(code, "ERR") << name;
  }
}

TEST_F(ProfilTest, ManagerRecordsAnswerWithTheirCode) {
  Exec_With_Manager();
  Enable_Profilmanager();
  float werte[kProfilWerte];
  char code[5];
  EXPECT_EQ(Get_Profil_Werte("IPE300", werte, code), kProfilManagerCode);
  EXPECT_STREQ(code, "0   ");
  EXPECT_NEAR(werte[A], 53.8, 0.05);
  EXPECT_NEAR(werte[11], 12.46, 0.005);  // radius of gyration in cm
  EXPECT_EQ(werte[28], 0.0f);
  EXPECT_EQ(werte[34], 0.0f);
  EXPECT_EQ(Get_Profil_Werte("IPE301", werte, code), 0);
  EXPECT_STREQ(code, "ERR");
}

TEST_F(ProfilTest, RotateByteRestoresRotatedNames) {
  EXPECT_EQ(Rotate_Byte(0, 0x48), 0x48);
  EXPECT_EQ(Rotate_Byte(1, 0x91), 0xC8);
  EXPECT_EQ(Rotate_Byte(4, 0x12), 0x21);
  EXPECT_EQ(Rotate_Byte(9, 0x91), 0xC8);  // counts above 7 turn by the count modulo 8
  for (int n = 0; n < 8; ++n)
    for (int b = 0; b < 256; ++b) {
      int stored = ((b << n) | (b >> (8 - n))) & 0xff;
      ASSERT_EQ(Rotate_Byte(n, stored), b);
    }
}

TEST_F(ProfilTest, CompareProfilName) {
  EXPECT_EQ(Compare_PROFIL_Name("ipe300", "IPE330"), 1);
  EXPECT_EQ(Compare_PROFIL_Name("IPE330", "IPE300"), 0);
  EXPECT_EQ(Compare_PROFIL_Name("IPE", "IPE300"), 1);     // a prefix
  EXPECT_EQ(Compare_PROFIL_Name("IPE300", "IPE300"), 1);  // ends equally
  EXPECT_EQ(Compare_PROFIL_Name("IPE3000", "IPE300"), 0);
}

// --- damaged files ----------------------------------------------------------------------

TEST_F(ProfilTest, TruncatedTableIsRefusedWithAMessage) {
  std::string data = Own_Data_Folder();
  std::filesystem::resize_file(data + "/PROFIL", 160 * 10 + 17);
  float werte[kProfilWerte];
  char code[5];
  EXPECT_EQ(Get_Profil_Werte("HE220B", werte, code), 0);
  EXPECT_STREQ(code, "ERR");
  EXPECT_EQ(Get_Profil_Werte("IPE300", werte, code), 0);
  ASSERT_EQ(Recorded_Messages().size(), 1u) << "reported once";
  EXPECT_NE(Recorded_Messages()[0].find("PROFIL"), std::string::npos);
  // One line: table, what is damaged, what follows.
  EXPECT_EQ(Recorded_Messages()[0], "profile table " + data +
                                        "/PROFIL: its 1617 bytes are not whole records of 160 "
                                        "bytes; its profiles are not used");
}

TEST_F(ProfilTest, ShorterTableIsSearchedWithinItsRecords) {
  // The first 40 records only: names in it are found, names behind it are not.
  std::string data = Own_Data_Folder();
  std::filesystem::resize_file(data + "/PROFIL", 160 * 40);
  std::FILE* f = std::fopen((data + "/PROFIL").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char first[17], last[17];
  Read_PROFIL_Name(f, 1, first);
  Read_PROFIL_Name(f, 40, last);
  std::fclose(f);
  float werte[kProfilWerte];
  char code[5];
  EXPECT_EQ(Get_Profil_Werte(first, werte, code), 1);
  EXPECT_EQ(Get_Profil_Werte(last, werte, code), 40);
  EXPECT_EQ(Get_Profil_Werte("RO168.3X5", werte, code), 0);
  EXPECT_TRUE(Recorded_Messages().empty());
}

TEST_F(ProfilTest, DataFileWithOverlongNamesIsRefused) {
  std::string data = Own_Data_Folder();
  std::string bytes = Read_File(data + "/ProfilData.bin");
  bytes[200 * 5 + 1] = 30;  // name and alternative name of record 6: 30 + x > 39 bytes
  bytes[200 * 5 + 2] = 10;
  Write_File(data + "/ProfilData.bin", bytes);
  EXPECT_EQ(Find_Profil("HE220B"), nullptr);
  ASSERT_EQ(Recorded_Messages().size(), 1u);
  EXPECT_NE(Recorded_Messages()[0].find("ProfilData.bin"), std::string::npos);
  EXPECT_EQ(Recorded_Messages()[0], "profile table " + data +
                                        "/ProfilData.bin: record 6: its names of 30 and 10 bytes "
                                        "exceed the name field of 39 bytes; its profiles are not "
                                        "used");
}

// A name of the profile data file is text: a NUL byte in it (which cut the name where it
// stands, so that the profile was found by its first letters) or another control byte
// refuses the table with the record, as a name too long for its field does.
TEST_F(ProfilTest, DataFileWithANulOrControlByteInANameIsRefused) {
  std::string data = Own_Data_Folder();
  const std::string shipped = Read_File(data + "/ProfilData.bin");
  struct Case {
    unsigned char stored;  // the byte stored as the name's third byte of record 6
    const char* says;
  } const cases[] = {{0x00, "a NUL byte is not text"},
                     // 0x1B rotated left by the record's rotation count, as stored.
                     {0x1B, "the control byte \\x1B is not text"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    Reset_Profil_State();
    Reset_Recorded_Messages();
    std::string bytes = shipped;
    const int n = bytes[200 * 5] & 0x0f;
    bytes[200 * 5 + 5 + 2] = static_cast<char>(Rotate_Byte(8 - n, c.stored));
    Write_File(data + "/ProfilData.bin", bytes);
    EXPECT_EQ(Find_Profil("HE220B"), nullptr);
    ASSERT_EQ(Recorded_Messages().size(), 1u);
    const std::string& said = Recorded_Messages()[0];  // HE100M, its third byte damaged
    EXPECT_EQ(said, "profile table " + data + "/ProfilData.bin: record 6: its name \"HE" +
                        Shown_Bytes(std::string(1, static_cast<char>(c.stored))) +
                        "00M\": " + c.says + "; its profiles are not used");
  }
}

// The name field of a "PROFIL" record (16 bytes: the name up to its first blank or NUL byte,
// blanks behind it) holds no control byte, as the names of "ProfilData.bin" do not: an ESC
// in the name of IPE300 made it unfindable ("nicht bestimmbar" and no word of the table),
// the same byte in another name went unseen. Either refuses the table with its record and
// the byte, once, whichever profile is searched. A NUL byte ends a name, as the table's
// format has it, and only blanks and NUL bytes may follow: text behind it was cut off, so
// that the record answered for a shorter name ("L100X10" NUL "X12" for L100X10). A name
// cut at its end keeps the table's order or is refused for breaking it (the search
// bisects), and the 4-byte class code is text.
TEST_F(ProfilTest, TableWithAControlByteInANameFieldIsRefused) {
  using namespace std::string_literals;
  const std::string data = Own_Data_Folder();
  const std::string shipped = Read_File(data + "/PROFIL");
  float werte[kProfilWerte];
  char code[5];
  const int ipe300 = Read_PROFIL("IPE300", werte, code);
  const int he220a = Read_PROFIL("HE220A", werte, code);
  ASSERT_GT(ipe300, 0);
  ASSERT_GT(he220a, 0);
  const int l12 = Read_PROFIL("L100X100X12", werte, code);
  ASSERT_GT(l12, 0);
  struct Case {
    const char* name;
    int record;  // numbered from 1
    int at;      // byte of the record replaced
    char by;
    std::string says;  // empty: the table is used
  } const cases[] = {
      {"ESC in the name searched", ipe300, 3, '\x1B',
       "its name \"IPE\\x1B00\": the control byte \\x1B is not text"},
      {"ESC in another name", he220a, 2, '\x1B',
       "its name \"HE\\x1B20A\": the control byte \\x1B is not text"},
      {"tab behind the name", ipe300, 6, '\t',
       "its name \"IPE300\\x09\": the control byte \\x09 is not text"},
      {"DEL at the field's end", he220a, 15, '\x7F',
       "its name \"HE220A         \\x7F\": the control byte \\x7F is not text"},
      {"NUL behind the name", ipe300, 6, '\0', ""},
      {"NUL at the field's end", he220a, 15, '\0', ""},
      {"NUL inside another name", he220a, 2, '\0',
       "its name field \"HE\\x0020A\": \"20A\" follows the NUL byte that ends the name"},
      {"blank inside the name searched", ipe300, 3, ' ',
       "its name field \"IPE 00\": \"00\" follows the blank that ends the name"},
      {"NUL for the last letter", l12, 10, '\0',
       "its name \"L100X100X1\" does not sort after \"L100X100X10\" of record " +
           std::to_string(l12 - 1)},
      // "HE220" keeps the order: the table is used, and no profile is found for HE220A.
      {"NUL for the last letter, the order kept", he220a, 5, '\0', ""},
      {"control byte in a class code", he220a, 158, '\x01',
       "its class code \"HE\\x01 \": the control byte \\x01 is not text"},
      {"NUL in a class code", ipe300, 159, '\0',
       "its class code \"IPE\\x00\": a NUL byte is not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Profil_State();
    Reset_Recorded_Messages();
    std::string table = shipped;
    table[static_cast<size_t>(c.record - 1) * kProfilSatz + static_cast<size_t>(c.at)] = c.by;
    Write_File(data + "/PROFIL", table);
    const bool refused = !c.says.empty();
    EXPECT_EQ(Get_Profil_Werte("IPE300", werte, code), refused ? 0 : ipe300);
    EXPECT_STREQ(code, refused ? "ERR" : "IPE ");
    EXPECT_EQ(Get_Profil_Werte("HE220B", werte, code) > 0, !refused);
    if (!refused) {
      EXPECT_TRUE(Recorded_Messages().empty());
      continue;
    }
    ASSERT_EQ(Recorded_Messages().size(), 1u) << "reported once";
    EXPECT_EQ(Recorded_Messages()[0], "profile table " + data + "/PROFIL: record " +
                                          std::to_string(c.record) + ": " + c.says +
                                          "; its profiles are not used");
  }
}

TEST_F(ProfilTest, TruncatedDataFileIsRefused) {
  std::string data = Own_Data_Folder();
  std::filesystem::resize_file(data + "/ProfilData.bin", 200 * 100 + 44);
  EXPECT_EQ(Find_Profil("HE100A"), nullptr);
  EXPECT_EQ(Recorded_Messages().size(), 1u);
}

// --- section values no rolled section can have --------------------------------------------

// Every record of both shipped tables passes the value checks, among them the circular
// hollow sections with a root radius of 0 and the I sections without a toe radius.
TEST_F(ProfilTest, EveryShippedRecordPassesTheValueChecks) {
  const std::string data = Own_Data_Folder();
  testing::internal::CaptureStderr();
  std::FILE* f = std::fopen((data + "/ProfilData.bin").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  ProfilData_Struct p{};
  int records = 0, tubes = 0;
  while (Read_ProfilData_Record(f, &p) == 1) {
    ++records;
    tubes += p.form == 'K' && p.werte[26] == 0.0f;
    EXPECT_NE(Find_Profil(p.name), nullptr) << p.name;
  }
  std::free(p.name);
  std::free(p.alt_name);
  std::fclose(f);
  EXPECT_GT(records, 400);
  EXPECT_GT(tubes, 0);  // root radius 0 where the shape has none
  const int count = static_cast<int>(std::filesystem::file_size(data + "/PROFIL") / 160);
  f = std::fopen((data + "/PROFIL").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  for (int record = 1; record <= count; ++record) {
    char name[17];
    Read_PROFIL_Name(f, record, name);
    float werte[kProfilWerte];
    char code[5];
    EXPECT_EQ(Read_PROFIL(name, werte, code), record) << name;
  }
  std::fclose(f);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A record whose section value no rolled section can have is refused for that profile, in
// both tables, with one stderr line naming table, profile, value and record: not finite,
// not above 0 where a section needs it (a plastic modulus of 0 would switch the steel check
// to the elastic one), a negative radius or a rolled I section without root radius (both
// change the c/t limits), beyond a section of 10 m (1000 cm, 1e12 cm4), a principal angle
// beyond 45 degrees. The neighbour stays usable.
TEST_F(ProfilTest, ImplausibleSectionValuesAreRefusedInBothTables) {
  const std::string shipped = Own_Data_Folder();
  struct Case {
    const char* table;
    int value;  // place in the record of that table
    float bad;
    const char* says;  // value, symbol, value as printed and why
  } const cases[] = {
      {"PROFIL", 17, 0.0f, "17 (Wpl,y cm3) = 0, not above 0"},
      {"PROFIL", 17, -1.0f, "17 (Wpl,y cm3) = -1, not above 0"},
      {"PROFIL", 25, -1.0f,
       "25 (r1 cm) = -1, not above 0: a rolled I, U, T or L section has a root radius"},
      {"PROFIL", 25, 0.0f,
       "25 (r1 cm) = 0, not above 0: a rolled I, U, T or L section has a root radius"},
      {"PROFIL", 0, 1e30f, "0 (h cm) = 1e+30, above 1000"},
      {"PROFIL", 9, INFINITY, "9 (Iy cm4) = inf, not a finite number"},
      {"PROFIL", 34, NAN, "34 (not used) = nan, not a finite number"},
      {"ProfilData.bin", 17, 0.0f, "17 (Wpl,y cm3) = 0, not above 0"},
      {"ProfilData.bin", 26, -1.0f,
       "26 (r1 cm) = -1, not above 0: a rolled I, U, T or L section has a root radius"},
      {"ProfilData.bin", 27, -0.5f, "27 (r2 cm) = -0.5, below 0"},
      {"ProfilData.bin", 25, -1.0f, "25 (Iw cm6) = -1, below 0"},
      {"ProfilData.bin", 14, 2e12f, "14 (I1 cm4) = 2e+12, above 1e+12"},
      {"ProfilData.bin", 8, 2.0f, "8 (tan alpha) = 2, outside -1..1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " value " + std::to_string(c.value));
    const bool data_file = std::strcmp(c.table, "ProfilData.bin") == 0;
    const size_t size = data_file ? kProfilDataSatz : kProfilSatz;
    const size_t values = data_file ? 5 + kProfilDataNamen : 16;
    const std::string source = Source_Path(std::string("data/") + c.table);
    const std::string original = Read_File(source);
    // The record of HE220B.
    size_t record = 0;
    float werte[kProfilWerte];
    char code[5];
    if (data_file) {
      std::FILE* f = std::fopen(source.c_str(), "rb");
      ProfilData_Struct p{};
      for (size_t i = 0; Read_ProfilData_Record(f, &p) == 1; ++i)
        if (p.name && std::string(p.name) == "HE220B") record = i + 1;
      std::free(p.name);
      std::free(p.alt_name);
      std::fclose(f);
    } else {
      record = static_cast<size_t>(Read_PROFIL("HE220B", werte, code));
    }
    ASSERT_GT(record, 0u);
    std::string table = original;
    std::memcpy(&table[(record - 1) * size + values + 4 * static_cast<size_t>(c.value)], &c.bad, 4);
    Write_File(shipped + "/" + c.table, table);
    Reset_Profil_State();
    testing::internal::CaptureStderr();
    if (data_file) {
      EXPECT_EQ(Find_Profil("HE220B"), nullptr);
      EXPECT_EQ(Find_Profil("HE220B"), nullptr);
      EXPECT_NE(Find_Profil("HE240B"), nullptr);
    } else {
      EXPECT_EQ(Read_PROFIL("HE220B", werte, code), 0);
      EXPECT_STREQ(code, "ERR");
      EXPECT_EQ(Read_PROFIL("HE220B", werte, code), 0);
      EXPECT_GT(Read_PROFIL("HE240B", werte, code), 0);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "varbx: profile table " + shipped + "/" + c.table +
                  ": profile HE220B has section value " + c.says + " (record " +
                  std::to_string(record) + "); the profile is not used\n");
    EXPECT_EQ(Profil_Verworfen("he220b"), 1);
    EXPECT_EQ(Profil_Verworfen("HE240B"), 0);
    Write_File(shipped + "/" + c.table, original);
    Reset_Profil_State();  // a verdict on a record holds for the run
  }
}

// A record damaged in one table is refused for its own values, and the other table's record
// of the profile, which then disagrees with it, stays in use: the exponent byte of HE220B's
// I1 (0x45 -> 0x0E: 8091.04 becomes 6.2e-30 cm4, whose deflections the beam printed as
// 1e33 mm), in either table. The value and what the record's other values give are named.
TEST_F(ProfilTest, RecordDamagedInOneTableLeavesTheOtherInUse) {
  const std::string data = Own_Data_Folder();
  float werte[kProfilWerte];
  char code[5];
  const size_t table_record = static_cast<size_t>(Read_PROFIL("HE220B", werte, code));
  const size_t data_record = static_cast<size_t>(Data_Record(data + "/ProfilData.bin", "HE220B"));
  ASSERT_GT(table_record, 0u);
  ASSERT_GT(data_record, 0u);
  struct Case {
    const char* table;
    size_t at;        // the exponent byte of I1 (value 14 of "ProfilData.bin", 13 of "PROFIL")
    int shown_value;  // the number the message gives it
  } const cases[] = {
      {"ProfilData.bin", (data_record - 1) * kProfilDataSatz + 5 + kProfilDataNamen + 4 * 14 + 3,
       14},
      {"PROFIL", (table_record - 1) * kProfilSatz + 16 + 4 * 13 + 3, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const bool data_file = std::strcmp(c.table, "ProfilData.bin") == 0;
    const std::string shipped = Read_File(Source_Path(std::string("data/") + c.table));
    std::string table = shipped;
    ASSERT_EQ(static_cast<unsigned char>(table[c.at]), 0x45);
    table[c.at] = '\x0E';
    float damaged;
    std::memcpy(&damaged, &table[c.at - 3], 4);
    Write_File(data + "/" + c.table, table);
    Reset_Profil_State();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Find_Profil("HE220B") != nullptr, !data_file);
    EXPECT_EQ(Read_PROFIL("HE220B", werte, code), data_file ? static_cast<int>(table_record) : 0);
    char value[32];
    std::snprintf(value, sizeof value, "%g", static_cast<double>(damaged));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "varbx: profile table " + data + "/" + c.table +
                  ": profile HE220B has section value " + std::to_string(c.shown_value) +
                  " (I1 cm4) = " + value + ", not the 8091.04 that Iy = I1 gives (record " +
                  std::to_string(data_file ? data_record : table_record) +
                  "); the profile is not used\n");
    Write_File(data + "/" + c.table, shipped);
  }
}

// Where both tables hold a profile, they hold the same values within their rounding. A toe
// radius of IPN 200, which only the area sees (within 5 % for the sloped flanges), moved
// by 20 % in "PROFIL": neither record fails on its own, so neither can be trusted, and each
// lookup refuses it naming the other table's value; the neighbour stays in use. A damaged
// name of the data file that took a lookup to another profile's record (the alternative
// name HEB1000 of HE1000B cut to HEB100 by its length byte) disagrees in the same way.
TEST_F(ProfilTest, TablesThatDisagreeRefuseTheProfile) {
  const std::string data = Own_Data_Folder();
  float werte[kProfilWerte];
  char code[5];
  const long table_record = Read_PROFIL("IPN200", werte, code);
  const long data_record = Data_Record(data + "/ProfilData.bin", "IPN200");
  const long heb100 = Read_PROFIL("HEB100", werte, code);
  ASSERT_GT(table_record, 0);
  ASSERT_GT(data_record, 0);
  ASSERT_GT(heb100, 0);
  Read_PROFIL("IPN200", werte, code);
  EXPECT_FLOAT_EQ(werte[26], 0.45f);
  std::string table = Read_File(data + "/PROFIL");
  const float r2 = 0.54f;
  std::memcpy(&table[(table_record - 1) * kProfilSatz + 16 + 4 * 26], &r2, 4);
  Write_File(data + "/PROFIL", table);
  Reset_Profil_State();
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read_PROFIL("IPN200", werte, code), 0);
  EXPECT_EQ(Find_Profil("IPN200"), nullptr);
  EXPECT_GT(Read_PROFIL("IPN220", werte, code), 0);
  EXPECT_NE(Find_Profil("IPN220"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "varbx: profile table " + data +
                "/PROFIL: profile IPN200 has section value 26 (r2 cm) = 0.54, where " + data +
                "/ProfilData.bin record " + std::to_string(data_record) + " holds 0.45 (record " +
                std::to_string(table_record) +
                "); the profile is not used\n"
                "varbx: profile table " +
                data +
                "/ProfilData.bin: profile IPN200 has section value 27 (r2 cm) = 0.45, where " +
                data + "/PROFIL record " + std::to_string(table_record) + " holds 0.54 (record " +
                std::to_string(data_record) + "); the profile is not used\n");

  Write_File(data + "/PROFIL", Read_File(Source_Path("data/PROFIL")));
  std::string bytes = Read_File(Source_Path("data/ProfilData.bin"));
  const long he1000b = Data_Record(data + "/ProfilData.bin", "HE1000B");
  ASSERT_EQ(bytes[(he1000b - 1) * kProfilDataSatz + 2], 7);  // "HEB1000"
  bytes[(he1000b - 1) * kProfilDataSatz + 2] = 6;
  Write_File(data + "/ProfilData.bin", bytes);
  Reset_Profil_State();
  testing::internal::CaptureStderr();
  EXPECT_EQ(Find_Profil("HEB100"), nullptr);
  EXPECT_NE(Find_Profil("HE100B"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "varbx: profile table " + data +
                "/ProfilData.bin: profile HEB100 has section value 0 (h cm) = 100, where " + data +
                "/PROFIL record " + std::to_string(heb100) + " holds 10 (record " +
                std::to_string(he1000b) + "); the profile is not used\n");
}

// A disagreement that both records pass on their own, by a byte of a mantissa: z_c of HE220B
// as 11.000134 in "PROFIL" against 11 in "ProfilData.bin", where z_c = h/2 = 11. The record
// that keeps its equations of the value worse is the damaged one; the other stays in use.
TEST_F(ProfilTest, SlightDisagreementIsLaidOnTheRecordThatFitsWorse) {
  const std::string data = Own_Data_Folder();
  float werte[kProfilWerte];
  char code[5];
  const int record = Read_PROFIL("HE220B", werte, code);
  ASSERT_GT(record, 0);
  std::string table = Read_File(data + "/PROFIL");
  const float zc = 11.000134f;
  std::memcpy(&table[static_cast<size_t>(record - 1) * kProfilSatz + 16 + 4 * 6], &zc, 4);
  Write_File(data + "/PROFIL", table);
  Reset_Profil_State();
  testing::internal::CaptureStderr();
  EXPECT_NE(Find_Profil("HE220B"), nullptr);
  EXPECT_EQ(Read_PROFIL("HE220B", werte, code), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "varbx: profile table " + data +
                "/PROFIL: profile HE220B has section value 6 (zc cm) = 11.0001, where " + data +
                "/ProfilData.bin record " +
                std::to_string(Data_Record(data + "/ProfilData.bin", "HE220B")) +
                " holds 11 (record " + std::to_string(record) + "); the profile is not used\n");
}

TEST_F(ProfilTest, MissingFilesGiveNothing) {
  setenv("DATA", (dir_ + "/leer").c_str(), 1);
  float werte[kProfilWerte];
  char code[5];
  EXPECT_EQ(Find_Profil("HE220B"), nullptr);
  EXPECT_EQ(Get_Profil_Werte("HE220B", werte, code), 0);
  EXPECT_STREQ(code, "ERR");
  EXPECT_TRUE(Recorded_Messages().empty());
}

}  // namespace
