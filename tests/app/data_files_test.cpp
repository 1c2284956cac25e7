// The readers of data files (annex, both profile tables, the old annex store, "_BOP.EIN")
// meet a FIFO, a device or a folder at a file's name: each is refused with a message and
// none holds the run. The readers run in a child process that must end within a time limit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "bemess/aufgabe.h"
#include "default_job.h"
#include "nad/nad.h"
#include "nad/nadconv.h"
#include "support/testenv.h"
#include "zelkextr/profil.h"

namespace {

class DataFilesTest : public TempDirTest {
 protected:
  // Runs the readers in a child with stderr into a file; the child's exit status, or -1 when
  // it did not end within the limit (it is then killed).
  int Run_Readers(std::string* err) {
    pid_t pid = fork();
    if (pid == 0) {
      std::freopen("readers-stderr.txt", "w", stderr);
      NAD_Data annex;
      Init_NAD_Standard(&annex);
      int loaded = Load_NAD("Deutschland", &annex);
      float werte[64];
      char code[64];
      int found = Read_PROFIL("HE220B", werte, code);
      const ProfilData_Struct* profil = Find_Profil("HE220B");
      Safeguard_Proper_Version();
      Reset_Aufgabe_Modul();
      BOP_Faktoren bop;
      Lies_BOP_Faktoren(41, &bop);
      std::fflush(stderr);
      _exit(loaded == 0 && found == 0 && profil == nullptr && bop.gammaPairs[0] == 1.5 ? 0 : 2);
    }
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    *err = Read_File("readers-stderr.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(DataFilesTest, FifoDeviceOrFolderAtADataFileNeverHoldsTheRun) {
  struct Plant {
    const char* name;
    std::function<void(const std::string&)> make;
  } const plants[] = {
      {"FIFO", [](const std::string& path) { mkfifo(path.c_str(), 0644); }},
      {"link to /dev/zero",
       [](const std::string& path) { (void)!symlink("/dev/zero", path.c_str()); }},
      {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
  };
  for (const Plant& plant : plants) {
    SCOPED_TRACE(plant.name);
    const std::string data = dir_ + "/data-" + std::to_string(&plant - plants);
    const std::string dram = dir_ + "/dram-" + std::to_string(&plant - plants);
    std::filesystem::create_directories(data + "/NAD");
    std::filesystem::create_directories(dram);
    for (const char* file : {"/NAD/Deutschland.NAD", "/PROFIL", "/ProfilData.bin"})
      plant.make(data + file);
    plant.make(dram + "/NADs-EC2.DEF");
    std::filesystem::remove_all("_BOP.EIN");
    plant.make("_BOP.EIN");
    setenv("DATA", data.c_str(), 1);
    setenv("DRAM", dram.c_str(), 1);
    std::string err;
    EXPECT_EQ(Run_Readers(&err), 0) << err;
    // The annex is not loaded (the exit status); its message is the active annex's.
    for (const char* file : {"PROFIL", "ProfilData.bin", "NADs-EC2.DEF", "_BOP.EIN"})
      EXPECT_NE(err.find(file), std::string::npos) << file << "\n" << err;
    EXPECT_NE(err.find("varbx: "), std::string::npos) << err;
  }
}

}  // namespace

namespace {

// A profile record with a section value no section can have (area -1, Iy not finite, h 0)
// is refused for that profile with a message naming the table and the profile; its
// neighbours stay usable.
TEST_F(DataFilesTest, ProfileWithImpossibleSectionValuesIsRefused) {
  const std::string shipped = Read_File(Source_Path("data/ProfilData.bin"));
  ASSERT_EQ(shipped.size() % kProfilDataSatz, 0u);
  // The record of HE220B, found by reading the table record by record.
  long record = -1;
  {
    std::FILE* f = std::fopen(Source_Path("data/ProfilData.bin").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ProfilData_Struct p{};
    for (long i = 0; record < 0 && Read_ProfilData_Record(f, &p) == 1; ++i)
      if (p.name && std::string(p.name) == "HE220B") record = i;
    std::fclose(f);
  }
  ASSERT_GE(record, 0);
  const float nan = std::nanf("");
  struct Case {
    int value;
    float bad;
  } const cases[] = {{kProfilA, -1.0f}, {kProfilIy, nan}, {0, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::string table = shipped;
    std::memcpy(
        &table[static_cast<size_t>(record) * kProfilDataSatz + 5 + kProfilDataNamen + 4 * c.value],
        &c.bad, 4);
    std::filesystem::create_directories("data-bad");
    Write_File("data-bad/ProfilData.bin", table);
    setenv("DATA", (dir_ + "/data-bad").c_str(), 1);
    Reset_Profil_State();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Find_Profil("HE220B"), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("varbx: profile table " + dir_ +
                       "/data-bad/ProfilData.bin: profile HE220B "
                       "has section value " +
                       std::to_string(c.value)),
              std::string::npos)
        << err;
    const ProfilData_Struct* neighbour = Find_Profil("HE240B");
    ASSERT_NE(neighbour, nullptr);
    EXPECT_GT(neighbour->werte[kProfilA], 100.0f);  // HE 240 B: A = 106 cm²
  }
  Reset_Profil_State();
}

}  // namespace

namespace {

// A steel member in batch whose profile record is damaged: the profile is not used (one
// stderr line with table, profile, value and record), the list says the check could not be
// made instead of designing with the damaged value (a plastic modulus of 0 used to switch
// the check to the elastic one, "Querschnittsform ... nicht erfasst"), the job is written
// back unchanged and the status is 3 (results not determinable).
TEST_F(DataFilesTest, DamagedProfileRecordIsNotUsedInBatch) {
  std::string job = kDefaultJob;
  job.replace(job.find(" 1 1 1 0 0 5"), 12, " 1 1 1 1 0 5");  // steel, HE220B
  struct Case {
    const char* table;
    int value;
    float bad;
    const char* says;
    const char* list_says;
  } const cases[] = {
      // The steel check reads "PROFIL" in batch: value 17 is W_pl,y, value 25 the root radius.
      {"PROFIL", 17, 0.0f, "17 (Wpl,y cm3) = 0, not above 0", "nicht bestimmbar"},
      {"PROFIL", 25, -1.0f,
       "25 (r1 cm) = -1, not above 0: a rolled I, U, T or L section has a root radius",
       "nicht bestimmbar"},
      // The beam model reads "ProfilData.bin": the list names the damaged profile.
      {"ProfilData.bin", 4, 1e30f, "4 (A cm2) = 1e+30, above 1e+06",
       "das Profil HE220B ist in der Profiltabelle besch\x84"
       "digt (unm\x94glicher Querschnittswert)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const std::string data = dir_ + "/data-" + std::to_string(&c - cases);
    std::filesystem::create_directories(data + "/NAD");
    std::filesystem::copy_file(Source_Path("data/NAD/Deutschland.NAD"),
                               data + "/NAD/Deutschland.NAD");
    for (const char* table : {"PROFIL", "ProfilData.bin"})
      std::filesystem::copy_file(Source_Path(std::string("data/") + table), data + "/" + table);
    const bool data_file = std::strcmp(c.table, "ProfilData.bin") == 0;
    std::string table = Read_File(data + "/" + c.table);
    // The record of HE220B (numbered from 1).
    size_t record = 0;
    std::FILE* f = std::fopen((data + "/" + c.table).c_str(), "rb");
    ProfilData_Struct p{};
    char name[17] = "";
    for (size_t i = 1; record == 0 && f; ++i) {
      if (data_file && Read_ProfilData_Record(f, &p) != 1) break;
      if (!data_file && (Read_PROFIL_Name(f, static_cast<int>(i), name), name[0] == '\0')) break;
      if (data_file ? p.name && std::string(p.name) == "HE220B" : std::string(name) == "HE220B")
        record = i;
    }
    std::free(p.name);
    std::free(p.alt_name);
    if (f) std::fclose(f);
    ASSERT_GT(record, 0u);
    const size_t size = data_file ? kProfilDataSatz : kProfilSatz;
    const size_t values = data_file ? 5 + kProfilDataNamen : 16;
    std::memcpy(&table[(record - 1) * size + values + 4 * static_cast<size_t>(c.value)], &c.bad, 4);
    Write_File(data + "/" + c.table, table);
    setenv("DATA", data.c_str(), 1);
    Write_File("ABCD_01.INP", job);
    std::string err;
    EXPECT_EQ(Run_Varbx({"ABCD", "x", "1", "x", "-refresh"}, &err), 3) << err;
    EXPECT_EQ(Read_File("ABCD_01.INP"), job);
    EXPECT_EQ(err.substr(0, err.find('\n') + 1), "varbx: profile table " + data + "/" + c.table +
                                                     ": profile HE220B has section value " +
                                                     c.says + " (record " + std::to_string(record) +
                                                     "); the profile is not used\n");
    const std::string list = Read_File("ABCD_01.UXL");
    EXPECT_EQ(list.find("nicht erfasst"), std::string::npos);
    EXPECT_NE(list.find(c.list_says), std::string::npos);
  }
}

}  // namespace

namespace {

// A steel member in batch whose profile table "PROFIL" holds a control byte in a name field:
// the table is refused (one stderr line with the table, the record and the byte), the check
// cannot be made and says so in the list, the job is written back unchanged and the status is
// 3. Before, the damaged name of the member's own profile gave "nicht bestimmbar" with no
// word of the table, and the same byte in another profile's name went unseen (exit 0).
TEST_F(DataFilesTest, ControlByteInAProfileNameRefusesTheTableInBatch) {
  std::string job = kDefaultJob;
  job.replace(job.find(" 1 1 1 0 0 5"), 12, " 1 1 1 1 0 5");  // steel, HE220B
  const std::string shipped = Read_File(Source_Path("data/PROFIL"));
  // The records of the member's profile and of a neighbour, numbered from 1.
  auto record_of = [&](const std::string& name) {
    for (size_t i = 0; i + 16 <= shipped.size(); i += kProfilSatz)
      if (shipped.compare(i, 16, name + std::string(16 - name.size(), ' ')) == 0)
        return i / kProfilSatz + 1;
    return size_t{0};
  };
  struct Case {
    const char* name;
    std::string profile;  // whose name field is damaged
    size_t at;
    std::string shown;
  } const cases[] = {
      {"the member's profile", "HE220B", 2, "HE\\x1B20B"},
      {"another profile", "HE220A", 5, "HE220\\x1B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t record = record_of(c.profile);
    ASSERT_GT(record, 0u);
    const std::string data = dir_ + "/data-name-" + std::to_string(&c - cases);
    std::filesystem::create_directories(data + "/NAD");
    std::filesystem::copy_file(Source_Path("data/NAD/Deutschland.NAD"),
                               data + "/NAD/Deutschland.NAD");
    std::filesystem::copy_file(Source_Path("data/ProfilData.bin"), data + "/ProfilData.bin");
    std::string table = shipped;
    table[(record - 1) * kProfilSatz + c.at] = '\x1B';
    Write_File(data + "/PROFIL", table);
    setenv("DATA", data.c_str(), 1);
    Write_File("ABCD_01.INP", job);
    std::string err;
    EXPECT_EQ(Run_Varbx({"ABCD", "x", "1", "x", "-refresh"}, &err), 3) << err;
    EXPECT_EQ(Read_File("ABCD_01.INP"), job);
    EXPECT_EQ(err.substr(0, err.find('\n') + 1),
              "varbx: profile table " + data + "/PROFIL: record " + std::to_string(record) +
                  ": its name \"" + c.shown +
                  "\": the control byte \\x1B is not text; its profiles are not used\n");
    EXPECT_NE(Read_File("ABCD_01.UXL").find("nicht bestimmbar"), std::string::npos);
  }
}

}  // namespace
