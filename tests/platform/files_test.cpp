// The one file-writing helper and its companions: targets it refuses, links it replaces
// without following, the failure hook at every step, regular-file reading that never
// blocks, and the member lock.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/testenv.h"

namespace {

class FilesTest : public TempDirTest {
 protected:
  // Files in the folder besides the ones named: temporary files left behind.
  static int Leftovers() {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("."))
      n += e.path().filename().string().find('~') != std::string::npos;
    return n;
  }
};

TEST_F(FilesTest, RefusedTargetsStayWhatTheyAre) {
  mkfifo("fifo", 0644);
  std::filesystem::create_directory("folder");
  Write_File("readonly", "keep");
  chmod("readonly", 0444);
  struct Case {
    const char* path;
    const char* says;
  } cases[] = {
      {"fifo", "it is a FIFO"},
      {"folder", "it is a folder"},
      {"/dev/full", "it is a device"},
      {"/dev/null", "it is a device"},
      {"readonly", "the file is read-only"},
      {"no/such/folder/file", "no temporary file in no/such/folder"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Replace_File_Bytes(c.path, "new", &error), 0) << c.path;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
  }
  struct stat st;
  ASSERT_EQ(lstat("fifo", &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(Read_File("readonly"), "keep");
  EXPECT_EQ(Leftovers(), 0);
}

TEST_F(FilesTest, LinkAtTheTargetIsReplacedItsDestinationUntouched) {
  Write_File("destination", "precious");
  ASSERT_EQ(symlink("destination", "target"), 0);
  ASSERT_EQ(Replace_File_Bytes("target", "new"), 1);
  EXPECT_EQ(Read_File("destination"), "precious");
  struct stat st;
  ASSERT_EQ(lstat("target", &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(Read_File("target"), "new");
}

// Every temporary file is a new one: a name already taken (by a file or a planted link)
// is never opened, so two writers never share one and no link is followed.
TEST_F(FilesTest, TemporaryFilesAreCreatedExclusively) {
  Write_File("destination", "precious");
  Replace_File a, b;
  ASSERT_EQ(Open_Replace_File(&a, "target"), 1);
  ASSERT_EQ(Open_Replace_File(&b, "target"), 1);
  EXPECT_NE(a.temp_path, b.temp_path);
  EXPECT_EQ(a.temp_path.rfind("./.target.", 0), 0u) << a.temp_path;
  Abandon_Replace_File(&a);
  Abandon_Replace_File(&b);
  // The name the next replacement tries first holds a planted link to the destination.
  Seed_Temp_Names(42);
  ASSERT_EQ(Open_Replace_File(&a, "target"), 1);
  const std::string first = a.temp_path;
  Abandon_Replace_File(&a);
  ASSERT_EQ(symlink("destination", first.c_str()), 0);
  Seed_Temp_Names(42);
  ASSERT_EQ(Open_Replace_File(&b, "target"), 1);
  EXPECT_NE(b.temp_path, first);
  std::fputs("new", b.file);
  ASSERT_EQ(Commit_Replace_File(&b), 1);
  EXPECT_EQ(Read_File("target"), "new");
  EXPECT_EQ(Read_File("destination"), "precious");
  EXPECT_EQ(std::filesystem::read_symlink(first).string(), "destination");
  std::filesystem::remove(first);
}

// Temporary files of a killed writer go, and nothing else: other names, other targets,
// folders and links stay.
TEST_F(FilesTest, StaleTemporaryFilesOfATargetAreRemoved) {
  Replace_File left;
  ASSERT_EQ(Open_Replace_File(&left, "target"), 1);
  std::fclose(left.file);  // as a killed writer leaves it
  Write_File(".target.0123456789ab~", "stale");
  Write_File(".target.0123456789ab", "no tilde");
  Write_File(".target.xyz~", "not hex");
  Write_File(".other.0123456789ab~", "other target");
  std::filesystem::create_directory(".target.aaaaaaaaaaaa~");
  ASSERT_EQ(symlink("target", ".target.bbbbbbbbbbbb~"), 0);
  EXPECT_EQ(Remove_Stale_Temp_Files("target"), 2);
  EXPECT_FALSE(File_Exists(left.temp_path));
  EXPECT_FALSE(File_Exists(".target.0123456789ab~"));
  for (const char* kept :
       {".target.0123456789ab", ".target.xyz~", ".other.0123456789ab~", ".target.aaaaaaaaaaaa~"})
    EXPECT_TRUE(File_Exists(kept)) << kept;
  EXPECT_TRUE(std::filesystem::is_symlink(".target.bbbbbbbbbbbb~"));
}

TEST_F(FilesTest, ModeOfTheOldFileIsKept) {
  Write_File("target", "old");
  ASSERT_EQ(chmod("target", 0604), 0);
  ASSERT_EQ(Replace_File_Bytes("target", "new"), 1);
  struct stat st;
  ASSERT_EQ(stat("target", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0604u);
}

// The hook fails one step of one replacement; the old file stays whole and no temporary
// file is left. skip lets the first replacements pass.
TEST_F(FilesTest, FailureHookFailsTheChosenStep) {
  struct Case {
    File_Fault fault;
    long budget;
    const char* says;
  } cases[] = {
      {File_Fault::kWrite, 0, "a write failed"},
      {File_Fault::kWrite, 3, "a write failed"},
      {File_Fault::kFlush, 0, "the flush failed"},
      {File_Fault::kRename, 0, "the rename failed"},
  };
  const std::string big(100000, 'n');
  for (const Case& c : cases) {
    Write_File("target", "old");
    Set_File_Fault(c.fault, 1, c.budget);
    std::string error;
    EXPECT_EQ(Replace_File_Bytes("first", "passes", &error), 1) << error;
    EXPECT_EQ(Replace_File_Bytes("target", big, &error), 0);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(Read_File("target"), "old");
    EXPECT_EQ(Read_File("first"), "passes");
    EXPECT_EQ(Leftovers(), 0);
    // The hook fired once: the next replacement succeeds.
    EXPECT_EQ(Replace_File_Bytes("target", big), 1);
    EXPECT_EQ(Read_File("target"), big);
  }
}

// A write budget the content stays within is no failure: the replacement completes and is
// flushed to the disk like any other.
TEST_F(FilesTest, WriteBudgetNotReachedReplacesTheFile) {
  Write_File("target", "old");
  Set_File_Fault(File_Fault::kWrite, 0, 1000);
  std::string error;
  EXPECT_EQ(Replace_File_Bytes("target", "new content", &error), 1) << error;
  EXPECT_EQ(Read_File("target"), "new content");
  EXPECT_EQ(Leftovers(), 0);
}

TEST_F(FilesTest, ReadingRefusesWhatIsNotARegularFileWithoutBlocking) {
  mkfifo("fifo", 0644);
  std::filesystem::create_directory("folder");
  (void)!symlink("nowhere", "dangling");
  Write_File("file", "text");
  struct Case {
    const char* path;
    int result;
    const char* says;
  } cases[] = {
      {"fifo", -1, "not a regular file"},
      {"folder", -1, "folder"},
      {"dangling", -1, "cannot be opened"},
      {"/dev/zero", -1, "not a regular file"},
      {"missing", 0, ""},
      {"file", 1, ""},
  };
  auto start = std::chrono::steady_clock::now();
  for (const Case& c : cases) {
    std::string bytes, error;
    EXPECT_EQ(Read_Regular_File(c.path, &bytes, &error), c.result) << c.path;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
    if (c.result == 1) {
      EXPECT_EQ(bytes, "text");
    }
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  std::string bytes, error;
  Write_File("big", std::string(2000, 'x'));
  EXPECT_EQ(Read_Regular_File("big", &bytes, &error, 1000), -1);
  EXPECT_NE(error.find("larger than 1000 bytes"), std::string::npos);
}

// A second holder waits the bounded time, then fails with a message naming the lock; the
// process that holds it may take it again.
TEST_F(FilesTest, LockKeepsASecondHolderOutForABoundedTime) {
  File_Lock held;
  std::string error;
  ASSERT_EQ(held.Acquire("M.LCK", 100, &error), 1) << error;
  {
    File_Lock again;
    EXPECT_EQ(again.Acquire("M.LCK", 100, &error), 1);  // same process: nested
  }
  EXPECT_TRUE(held.Held());
  // Another holder: a separate open file description, as a second run has.
  int other = open("M.LCK", O_RDWR);
  ASSERT_GE(other, 0);
  EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);  // still held after the nested release
  held.Release();
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  auto start = std::chrono::steady_clock::now();
  File_Lock second;
  EXPECT_EQ(second.Acquire("M.LCK", 200, &error), 0);
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(200));
  EXPECT_LT(waited, std::chrono::seconds(2));
  EXPECT_NE(error.find("another run of the member holds M.LCK for more than 0.2 s"),
            std::string::npos)
      << error;
  close(other);
  EXPECT_EQ(second.Acquire("M.LCK", 200, &error), 1);
}

}  // namespace

namespace {

// A file planted with set-uid, set-gid and sticky bits keeps its permission bits when it is
// replaced, never the other three: the new file belongs to whoever runs the program.
TEST_F(FilesTest, ReplacedFileKeepsNoSetUidSetGidOrStickyBit) {
  for (mode_t planted : {06777, 01644, 04755, 0640}) {
    SCOPED_TRACE(planted);
    Write_File("list.UXL", "old");
    ASSERT_EQ(chmod("list.UXL", planted), 0);
    std::string error;
    ASSERT_EQ(Replace_File_Bytes("list.UXL", "new", &error), 1) << error;
    struct stat st;
    ASSERT_EQ(stat("list.UXL", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, planted & 0777);
    EXPECT_EQ(Read_File("list.UXL"), "new");
  }
}

}  // namespace
