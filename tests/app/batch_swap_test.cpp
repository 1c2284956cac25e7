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

#include "app/startup.h"
#include "default_job.h"
#include "platform/files.h"
#include "support/testenv.h"

namespace {

const std::string kJob = kDefaultJob;
const char kJobName[] = "M_01.INP";
const char kListName[] = "M_01.UXL";
const char kOldList[] = "the old list\n";
const char kHis[] = "the neighbour's own file\n";

class BatchSwapTest : public TempDirTest {
 protected:
  // Runs the program with the arguments in a child whose rename hook lets the neighbour
  // rename his file "his" onto the temporary file of the target named (none: no swap);
  // its exit status, its stderr in *err.
  int Run_With_Swap(const std::vector<const char*>& args, const std::string& target,
                    std::string* err) {
    const int status = Run_In_Child([&] {
      std::freopen("stderr.txt", "w", stderr);
      std::freopen("/dev/null", "w", stdout);
      Set_Rename_Hook([&](const std::string& temp, const std::string& path) {
        if (path == target) Neighbour_Renames("his", temp);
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
