// The shipped profile tables: a fresh generation from the published dimensions equals the
// committed files, both files agree on every value, and every name is found.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "profilgen/profilgen.h"
#include "zelkextr/profil_test_support.h"

namespace {

TEST_F(ProfilTest, CommittedTablesEqualAFreshGeneration) {
  std::string error;
  ASSERT_EQ(Generate_Profil_Files(Source_Path("data/profile_dimensions.csv"), dir_, &error), 1)
      << error;
  for (const char* f : {"ProfilData.bin", "PROFIL"}) {
    std::string fresh = Read_File(dir_ + "/" + f);
    std::string committed = Read_File(Source_Path(std::string("data/") + f));
    EXPECT_FALSE(fresh.empty()) << f;
    EXPECT_TRUE(fresh == committed)
        << f << " differs: run profilgen data/profile_dimensions.csv data";
  }
}

// The names of "PROFIL" in file order.
std::vector<std::string> Table_Names(const std::string& path, int* count) {
  std::vector<std::string> names;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return names;
  std::fseek(f, 0, SEEK_END);
  *count = static_cast<int>(std::ftell(f) / kProfilSatz);
  for (int r = 1; r <= *count; ++r) {
    char name[17];
    Read_PROFIL_Name(f, r, name);
    names.emplace_back(name);
  }
  std::fclose(f);
  return names;
}

TEST_F(ProfilTest, EveryTableNameIsFoundAtItsRecord) {
  int count = 0;
  std::string path = Source_Path("data/PROFIL");
  std::vector<std::string> names = Table_Names(path, &count);
  ASSERT_GT(count, 400);
  for (size_t i = 1; i < names.size(); ++i) ASSERT_LT(names[i - 1], names[i]) << "sorted";
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  for (int r = 1; r <= count; ++r) {
    float werte[kProfilWerte];
    char code[5];
    EXPECT_EQ(Search_PROFIL(names[r - 1].c_str(), f, count, werte, code), r) << names[r - 1];
    EXPECT_NE(code[0], 'E') << names[r - 1];
  }
  std::fclose(f);
}

TEST_F(ProfilTest, DataFileIsSortedAndItsNamesFitTheirField) {
  std::FILE* f = std::fopen(Source_Path("data/ProfilData.bin").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  auto* p = static_cast<ProfilData_Struct*>(std::calloc(1, sizeof(ProfilData_Struct)));
  std::string previous;
  int records = 0;
  while (Read_ProfilData_Record(f, p) == 1) {
    ++records;
    ASSERT_NE(p->name, nullptr);
    EXPECT_LT(previous, std::string(p->name));
    previous = p->name;
    EXPECT_NE(std::strchr("DUTLRK", p->form), nullptr) << p->name;
    EXPECT_GT(p->werte[4], 0.0f) << p->name;
  }
  Free_ProfilData(p);
  std::fclose(f);
  EXPECT_GT(records, 400);
}

TEST_F(ProfilTest, BothTablesHoldTheSameValues) {
  // Each name of "PROFIL" against its record of "ProfilData.bin", value by value through
  // the column table (radii, distances and slopes below 0 in the data file are 0 in
  // "PROFIL", positions 24 to 33).
  int count = 0;
  std::vector<std::string> names = Table_Names(Source_Path("data/PROFIL"), &count);
  for (const std::string& name : names) {
    float werte[kProfilWerte];
    char code[5];
    ASSERT_GT(Get_Profil_Werte(name.c_str(), werte, code), 0) << name;
    const ProfilData_Struct* p = Find_Profil(name.c_str());
    ASSERT_NE(p, nullptr) << name;
    for (int k = 0; k < kProfilGenWerte; ++k) {
      const int i = Profil_Tabellen_Spalte(k);
      if (i < 0) continue;
      const float data = i >= 24 && i <= 33 && p->werte[k] < 0.0f ? 0.0f : p->werte[k];
      EXPECT_NEAR(werte[i], data, 1e-6 * std::fabs(data) + 1e-9) << name << " value " << i;
    }
  }
}

TEST_F(ProfilTest, ColumnTableMatchesTheReadersMapping) {
  // Table positions of the file values as the lookup maps them (0-8, 10-15, 16-27, 29, 30-34).
  const int expected[kProfilGenWerte] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  -1, 9,  10, 11,
                                         12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                         25, 26, -1, 27, 29, 30, 31, 32, 33, -1, -1, -1, -1};
  for (int k = 0; k < kProfilGenWerte; ++k) EXPECT_EQ(Profil_Tabellen_Spalte(k), expected[k]);
  EXPECT_EQ(Profil_Lese_Faktor(12), 0.1);
  EXPECT_EQ(Profil_Lese_Faktor(13), 0.1);
}

// Torsion constants I_t of rolled I, H and U sections in both tables against the published
// section tables (the European section tables as listed in the public data files of
// github.com/waynemaranga/steelsnakes, EU/data/IPE.json, HE.json, UPN.json, which carry the
// producers' catalogue values), cm⁴. I and H sections follow the catalogues' formula
//   I_t = 2/3 (b - 0.63 tf) tf³ + 1/3 (h - 2 tf) tw³ + 2 tw/tf (0.145 + 0.1 r/tf) D⁴,
//   D = ((r + tw/2)² + (r + tf)² - r²) / (2 r + tf);
// e.g. IPE 300 (h 300, b 150, tw 7.1, tf 10.7, r 15): 116999 + 33239 + 50948 mm⁴ = 20.12 cm⁴.
TEST_F(ProfilTest, TorsionConstantsOfRolledSectionsMatchTheCatalogues) {
  struct Fall {
    const char* name;
    double It;
  } faelle[] = {
      {"IPE100", 1.20},  {"IPE300", 20.12}, {"IPE600", 165.4}, {"HE200A", 20.98},
      {"HE300A", 85.17}, {"HE300B", 185.0}, {"HE300M", 1408},  {"UPN100", 2.81},
      {"UPN200", 11.9},  {"UPN300", 37.4},  {"IPE400", 51.3},  {"IPE500", 89.1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    float werte[kProfilWerte];
    char code[5];
    ASSERT_GT(Get_Profil_Werte(f.name, werte, code), 0);
    EXPECT_NEAR(werte[23], f.It, 0.01 * f.It);  // "PROFIL"
    const ProfilData_Struct* p = Find_Profil(f.name);
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->werte[24], f.It, 0.01 * f.It);  // "ProfilData.bin"
  }
}

TEST_F(ProfilTest, GeneratorRefusesImpossibleDimensions) {
  struct Case {
    const char* row;
    const char* reason;
  } cases[] = {
      {"IPE,IPE80,,80,46,3.8,5.2,50,0,0,0,0", "radius"},
      {"IPE,IPE80,,80,46,3.8,5.2,5,0,0,0", "12 fields"},
      {"XYZ,X1,,80,46,3.8,5.2,5,0,0,0,0", "series"},
      {"IPE,ipe80,,80,46,3.8,5.2,5,0,0,0,0", "upper case"},
      {"IPE,IPE80,,80,46,3.8,x,5,0,0,0,0", "number"},
      {"IPE,IPE80,,80,46,3.8,50,5,0,0,0,0", "thicker"},
      // Rows the program would refuse or never find, by the rules of its readers.
      {"IPE,IPE750X137,,753,263,11.5,17,0,0,0,0,0",
       "a rolled I, U, T or L section has a root radius"},
      {"IPE,IPE\xC5\x81"
       "750,,753,263,11.5,17,17,0,0,0,0",
       "U+0141 has no place in code page 850"},
      {"IPE,IPE\xC2\xBB"
       "750,,753,263,11.5,17,17,0,0,0,0",
       "closes the profile name in the job file"},
      {"IPE,IPE\x1B"
       "750,,753,263,11.5,17,17,0,0,0,0",
       "the control byte \\x1B is not text"},
      {"IPE,IPE 750,,753,263,11.5,17,17,0,0,0,0", "follows the blank that ends the name"},
      {"IPE,IPE750X137,I\tPE750,753,263,11.5,17,17,0,0,0,0", "the control byte \\x09 is not text"},
      // A channel named as an I: the steel check would class it by its name.
      {"UPN,IPN999,,200,75,8.5,11.5,11.5,6,0,8,0", "its record IPN999 of PROFIL"},
  };
  for (const Case& c : cases) {
    Write_File("maße.csv", std::string("series,name\n") + c.row + "\n");
    std::string error;
    EXPECT_EQ(Generate_Profil_Files("maße.csv", dir_, &error), 0) << c.row;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  Write_File("maße.csv",
             "IPE,IPE80,,80,46,3.8,5.2,5,0,0,0,0\nIPE,IPE80,,80,46,3.8,5.2,5,0,0,0,0\n");
  std::string error;
  EXPECT_EQ(Generate_Profil_Files("maße.csv", dir_, &error), 0);
  EXPECT_NE(error.find("twice"), std::string::npos);
}

// With the profile manager installed the window's lookups go to "ProfilData.bin": every
// name of "PROFIL" answers with the manager's code and "PROFIL"'s values, through the
// lookup's own order of the manager's values (0-8, 10-15, 16-27, 29, -, 30-34, -).
TEST_F(ProfilTest, ManagerAndTableGiveTheSameValues) {
  int count = 0;
  std::vector<std::string> names = Table_Names(Source_Path("data/PROFIL"), &count);
  std::vector<std::vector<float>> table(names.size(), std::vector<float>(kProfilWerte));
  for (size_t i = 0; i < names.size(); ++i) {
    char code[5];
    ASSERT_GT(Get_Profil_Werte(names[i].c_str(), table[i].data(), code), 0) << names[i];
  }
  Exec_With_Manager();
  Enable_Profilmanager();
  for (size_t i = 0; i < names.size(); ++i) {
    float werte[kProfilWerte];
    char code[5];
    ASSERT_EQ(Get_Profil_Werte(names[i].c_str(), werte, code), kProfilManagerCode) << names[i];
    EXPECT_STREQ(code, "0   ");
    for (int k = 0; k < kProfilWerte; ++k)
      EXPECT_NEAR(werte[k], table[i][k], 1e-6 * std::fabs(table[i][k]) + 1e-9)
          << names[i] << " value " << k;
  }
}

// The generator writes a row as the program reads it, or refuses it with its line and what
// the program would say of its record. IPE 750x137 with r1 = 0: the lookup refuses a rolled
// I without a root radius, and nothing is written. IPE\xC4750 ("IPEÄ750") in a UTF-8 file is
// written as the one byte 0x8E of code page 850 that a job file holds for Ä: the lookup
// finds it.
TEST_F(ProfilTest, GeneratorWritesRowsAsTheProgramReadsThem) {
  const std::string data = Own_Data_Folder();
  const std::string shipped = Read_File(data + "/PROFIL");
  Write_File("dim.csv",
             "series,name,alt_name,h,b,tw,tf,r1,r2,r3,flange_slope,web_slope\n"
             "IPE,IPE750X137,,753,263,11.5,17,0,0,0,0,0\n");
  std::string error;
  EXPECT_EQ(Generate_Profil_Files("dim.csv", data, &error), 0);
  EXPECT_EQ(error,
            "dim.csv:2: \"IPE,IPE750X137,,753,263,11.5,17,0,0,0,0,0\": the lookup would refuse "
            "its record of ProfilData.bin: section value 26 (r1 cm) = 0, not above 0: a rolled "
            "I, U, T or L section has a root radius");
  EXPECT_TRUE(Read_File(data + "/PROFIL") == shipped);

  Write_File("dim.csv",
             "IPE,IPE\xC3\x84"
             "750,,753,263,11.5,17,17,0,0,0,0\n");
  ASSERT_EQ(Generate_Profil_Files("dim.csv", data, &error), 1) << error;
  EXPECT_EQ(Read_File(data + "/PROFIL").substr(0, 16), std::string("IPE\x8E"
                                                                   "750         "));
  float werte[kProfilWerte];
  char code[5];
  EXPECT_EQ(Get_Profil_Werte("IPE\x8E"
                             "750",
                             werte, code),
            1);
  EXPECT_NEAR(werte[4], 174.6, 0.1);  // A of IPE 750x137, EN 10365: 174.6 cm²
  EXPECT_NE(Find_Profil("IPE\x8E"
                        "750"),
            nullptr);
}

}  // namespace
