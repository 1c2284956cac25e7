// A neighbour who may write the member's folder (0777, or the usual 2775 project folder, no
// sticky bit) renames a file of his own onto the temporary file of the job file, the list or
// the rendered pages between its last write and its rename. The rename then puts his file at
// the name. Before, the run ended with exit 0 and nothing on stderr (15 of 400 attacked runs),
// or said that the list was written; now it fails with exit 1 and names the file replaced
// during the run. He gains nothing he could not do by renaming onto the name himself: what
// matters is that the run never reports a save it did not make.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/jobfile.h"
#include "app/mainwindow_scenario.h"
#include "app/startup.h"
#include "default_job.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "support/testenv.h"
#include "support/window_points.h"

namespace {

const std::string kJob = kDefaultJob;
const char kJobName[] = "M_01.INP";
const char kListName[] = "M_01.UXL";
const char kOldList[] = "the old list\n";
const char kHis[] = "the neighbour's own file\n";

class BatchSwapTest : public TempDirTest {
 protected:
  void TearDown() override {
    Set_Rename_Hook(nullptr);
    TempDirTest::TearDown();
  }
  // Runs the program with the arguments in a child whose rename hook lets the neighbour
  // rename his file "his" onto the temporary file of the target named (none: no swap), the
  // first `swaps` times it is written; its exit status, its stderr in *err.
  int Run_With_Swap(const std::vector<const char*>& args, const std::string& target,
                    std::string* err, int swaps = 1 << 30) {
    const int status = Run_In_Child([&] {
      std::freopen("stderr.txt", "w", stderr);
      std::freopen("/dev/null", "w", stdout);
      Set_Rename_Hook([&](const std::string& temp, const std::string& path) {
        if (path == target && swaps-- > 0) Neighbour_Renames("his", temp);
      });
      std::vector<char*> argv;
      for (const char* a : args) argv.push_back(const_cast<char*>(a));
      argv.push_back(nullptr);
      return Varbx_Main(static_cast<int>(args.size()), argv.data());
    });
    *err = Read_File("stderr.txt");
    std::remove("stderr.txt");
    return status;
  }
  // The rename, as the neighbour makes it: as his user where the tests run as root.
  void Neighbour_Renames(const std::string& from, const std::string& to) const {
    if (!neighbour_) {
      ASSERT_EQ(std::rename(from.c_str(), to.c_str()), 0);
      return;
    }
    ASSERT_EQ(Run_As_User(kNeighbourUid, kNeighbourUid, {kProjectGid},
                          [&] { return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : 1; }),
              0);
  }
  // His file, made by him where the tests run as root.
  void His_File() {
    Write_File("his", kHis);
    if (neighbour_) {
      ASSERT_EQ(chown("his", kNeighbourUid, kNeighbourUid), 0);
    }
  }
  // Where the tests run as root: a folder of the member's owner below the test folder that
  // the neighbour may write (the mode given, the project's group), the member's files the
  // owner's.
  void Shared_Folder(const char* name, mode_t mode) {
    neighbour_ = Running_As_Root();
    std::filesystem::create_directory(name);
    ASSERT_EQ(chdir(name), 0);
    if (!neighbour_) return;
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    ASSERT_EQ(chown(".", kOwnerUid, kProjectGid), 0);
    ASSERT_EQ(chmod(".", mode), 0);
  }
  void Member() {
    std::remove(kJobName);
    std::remove(kListName);
    Write_File(kJobName, kJob);
    Write_File(kListName, kOldList);
    if (!neighbour_) return;
    for (const char* name : {kJobName, kListName}) ASSERT_EQ(chown(name, kOwnerUid, kOwnerUid), 0);
  }
  // Temporary files a writer left in the folder.
  static int Leftovers() {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("."))
      n += e.path().filename().string().back() == '~';
    return n;
  }
  bool neighbour_ = false;
};

const std::vector<const char*> kBatch = {"varbx", "M", "x", "1", "x", "-refresh"};

// The job file or the list swapped, in a 0777 folder and in a 2775 project folder: exit 1,
// the file named, his file left where the rename put it; the other file of the pair as the
// order of the save leaves it (the list is renamed first, the job file last).
TEST_F(BatchSwapTest, SwappedJobFileOrListFailsTheRun) {
  struct Case {
    const char* name;
    const char* swapped;  // the name whose temporary file the neighbour takes
    int status;
    std::string says;  // stderr, whole
    std::string job_after, list_after;
  } const cases[] = {
      {"job file", kJobName, 1,
       "varbx: job file M_01.INP was replaced during the run: the name does not hold the job "
       "this run wrote; the list M_01.UXL was written for the new job\n",
       kHis, "new"},
      {"list", kListName, 1,
       "varbx: Die Drucklistendatei kann nicht geschrieben werden\n"
       "varbx: M_01.UXL: it was replaced during the run: the name does not hold the file this "
       "run wrote\n"
       "varbx: M_01.INP: the list was not written; the job file is left unchanged\n",
       kJob, kHis},
      {"nothing", "", 0, "", kJob, "new"},
  };
  for (const mode_t mode : {mode_t{0777}, mode_t{02775}}) {
    SCOPED_TRACE(mode == 0777 ? "folder 0777" : "folder 2775");
    Shared_Folder(mode == 0777 ? "open" : "project", mode);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Member();
      His_File();
      std::string err;
      EXPECT_EQ(Run_With_Swap(kBatch, c.swapped, &err), c.status) << err;
      EXPECT_EQ(err, c.says);
      EXPECT_EQ(Read_File(kJobName), c.job_after);
      const std::string list = Read_File(kListName);
      if (c.list_after == "new")
        EXPECT_EQ(list.rfind("\n#LIBMASK\n", 0), 0u) << list.substr(0, 40);
      else
        EXPECT_EQ(list, c.list_after);
      EXPECT_EQ(Leftovers(), 0);
      std::remove("his");
    }
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
}

// The window's "speichern" after an edit (g 4 -> 7.5), the job file swapped in a 0777 folder:
// the box says what happened, not that the old job is kept. His file stands at the name, the
// list beside it is the list of the edited job (it was renamed before the job file), and the
// edited job is still in the window: "speichern" again writes it over his file.
TEST_F(BatchSwapTest, WindowSaveOfASwappedJobFileSaysWhatHappened) {
  Shared_Folder("open", 0777);
  Headless_Window_Environment(dir_);
  const std::string edit = Enter_Value(kPanelOrigin, 265, 119, "7.5");
  const std::string save = Press(kPanelOrigin, kScreenW - 3 - 167, 2, 29, 29);
  const std::string box = Cp850_To_Utf8(
      "varbx: Speichern\n"
      "varbx: Die Eingabedatei M_01.INP wurde während des Speicherns durch eine andere Datei "
      "ersetzt;\n"
      "varbx: unter ihrem Namen steht jetzt jene Datei, nicht die bearbeitete Position.\n"
      "varbx: Die Druckliste M_01.UXL wurde für die bearbeitete Position geschrieben.\n"
      "varbx: Die bearbeitete Position bleibt im Fenster und kann erneut gespeichert werden.\n");
  const std::vector<const char*> window = {"varbx", "M", "x", "1", "x"};
  for (const int saves : {1, 2}) {
    SCOPED_TRACE(saves == 1 ? "one save" : "saved again");
    Member();
    His_File();
    Write_File("events.txt", edit + save + (saves == 2 ? save : "") + "close\n");
    setenv("VARBX_EVENTS", "events.txt", 1);
    std::string err;
    EXPECT_EQ(Run_With_Swap(window, kJobName, &err, 1), 0) << err;
    unsetenv("VARBX_EVENTS");
    EXPECT_NE(err.find("varbx: job file M_01.INP was replaced during the run"), std::string::npos)
        << err;
    EXPECT_NE(err.find(box), std::string::npos) << err;
    EXPECT_EQ(err.find("bisherige Datei bleibt erhalten"), std::string::npos) << err;
    const std::string list = Read_File(kListName);
    EXPECT_NE(list.find("g/p\xFF=\xFF"
                        "7.50\xFF/\xFF"
                        "2.00"),
              std::string::npos)
        << list.substr(0, 40);
    if (saves == 1) {
      EXPECT_EQ(Read_File(kJobName), kHis);
      EXPECT_EQ(err.find("gesichert"), std::string::npos) << err;
    } else {
      EXPECT_NE(Read_File(kJobName).find(" 26.000 18.000 7.500 2.000\n"), std::string::npos);
      EXPECT_NE(err.find("varbx: Datenzustand\nvarbx: gesichert\n"), std::string::npos) << err;
    }
    EXPECT_EQ(Leftovers(), 0);
    std::remove("his");
  }
}

// After a save whose job file was swapped, the next save replaces the file that then stood
// at the name, but not one put there after the user was told (the window's edits are never
// written over a file it has not seen).
TEST_F(BatchSwapTest, AfterASwappedSaveOnlyTheFileThenAtTheNameIsSavedOver) {
  Shared_Folder("open", 0777);
  Member();
  His_File();
  ASSERT_EQ(Set_Job_Files("M", 1), 1);
  ASSERT_EQ(Read_Job_File(JOB_READ_WINDOW), 1);
  int swaps = 1;
  Set_Rename_Hook([&](const std::string& temp, const std::string& path) {
    if (path == kJobName && swaps-- > 0) Neighbour_Renames("his", temp);
  });
  testing::internal::CaptureStderr();
  int written = -1;
  EXPECT_EQ(Write_Job_File(0, &written), 0);
  EXPECT_EQ(written, JOB_ERSETZT);
  EXPECT_EQ(Read_File(kJobName), kHis);
  // He renames yet another file onto the name: the save leaves it.
  His_File();
  Neighbour_Renames("his", kJobName);
  EXPECT_EQ(Write_Job_File(0, &written), 0);
  EXPECT_EQ(written, JOB_NICHT_GESCHRIEBEN);
  EXPECT_EQ(Read_File(kJobName), kHis);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("varbx: job file M_01.INP was changed while the run was at work; nothing "
                     "was written"),
            std::string::npos)
      << err;
  Reset_Job_File_Module();
  EXPECT_EQ(Leftovers(), 0);
  ASSERT_EQ(chdir(dir_.c_str()), 0);
}

// The rendered pages: the PDF or a PNG page swapped fails the rendering with the file named,
// before anything is said to be written (stdout lists the files only when all are).
TEST_F(BatchSwapTest, SwappedPageFailsTheRendering) {
  Shared_Folder("open", 0777);
  Member();
  std::string err;
  ASSERT_EQ(Run_With_Swap(kBatch, "", &err), 0) << err;
  for (const char* page : {"out.pdf", "out-1.png"}) {
    SCOPED_TRACE(page);
    His_File();
    EXPECT_EQ(Run_With_Swap({"varbx", "--render", kListName, "out.pdf"}, page, &err), 1);
    EXPECT_EQ(err, std::string("varbx: ") + page +
                       " cannot be written: it was replaced during the run: the name does not "
                       "hold the file this run wrote\n");
    EXPECT_EQ(Read_File(page), kHis);
    EXPECT_EQ(Leftovers(), 0);
  }
  EXPECT_EQ(Run_With_Swap({"varbx", "--render", kListName, "out.pdf"}, "", &err), 0) << err;
  EXPECT_EQ(Read_File("out.pdf").rfind("%PDF", 0), 0u);
}

}  // namespace
