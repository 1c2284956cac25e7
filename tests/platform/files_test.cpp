// The one file-writing helper and its companions: targets it refuses, links it replaces
// without following, the failure hook at every step, regular-file reading that never
// blocks, and the member lock.
#include "platform/files.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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
  const Own_Time own;
  for (const Case& c : cases) {
    std::string bytes, error;
    EXPECT_EQ(Read_Regular_File(c.path, &bytes, &error), c.result) << c.path;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
    if (c.result == 1) {
      EXPECT_EQ(bytes, "text");
    }
  }
  EXPECT_LT(own.Seconds(), 1.0);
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
  // On the test clock, which only the waits' pauses move.
  Test_Clock_Scope clock;
  File_Lock second;
  EXPECT_EQ(second.Acquire("M.LCK", 200, &error), 0);
  const double waited = Host_Seconds();
  EXPECT_GE(waited, 0.2);
  EXPECT_LT(waited, 2.0);
  EXPECT_NE(error.find("another run of the member holds M.LCK for more than 0.2 s"),
            std::string::npos)
      << error;
  close(other);
  EXPECT_EQ(second.Acquire("M.LCK", 200, &error), 1);
}

// A lock file found at the name and removed by another program just after this run opened
// it is made anew: a lock on a file without a name would keep no second run out. A file that
// is removed every time it is opened ends the attempts with a line that says so. Before, the
// removal read "changed while it was opened" (or, caught by the first look, "a hard link: the
// file has 0 names").
TEST_F(FilesTest, LockFileRemovedWhileItIsOpenedIsMadeAnew) {
  struct Case {
    const char* name;
    bool again;  // the other program puts a file back at the name each time
    const char* says;
  } cases[] = {
      {"removed once", false, ""},
      {"removed every time", true,
       "the lock file M.LCK was removed each time it was opened (3 times); no lock was taken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write_File("M.LCK", "");
    int removals = 0;
    Set_Lock_Open_Hook([&] {
      ++removals;
      std::remove("M.LCK");
      if (c.again) Write_File("M.LCK", "");
    });
    std::string error;
    {
      File_Lock lock;
      EXPECT_EQ(lock.Acquire("M.LCK", 100, &error), *c.says ? 0 : 1);
      Set_Lock_Open_Hook(nullptr);
      EXPECT_EQ(error, c.says);
      EXPECT_EQ(removals, c.again ? 3 : 1);
      if (lock.Held()) {
        // The lock is on the file now at the name: a second run is kept out.
        const int other = open("M.LCK", O_RDONLY);
        ASSERT_GE(other, 0);
        EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
        close(other);
      }
    }
    std::remove("M.LCK");
  }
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

namespace {

// A folder of the member's owner that every user may write to (a shared project folder,
// sticky like /tmp), below a test folder everyone may enter.
class SharedFolderTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    if (!Running_As_Root()) GTEST_SKIP() << "a second user needs root";
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    std::filesystem::create_directory("shared");
    ASSERT_EQ(chown("shared", kOwnerUid, kOwnerUid), 0);
    ASSERT_EQ(chmod("shared", 01777), 0);
  }
  static unsigned Owner_Of(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? st.st_uid : ~0u;
  }
};

// The member's input names: a link is followed when it is the running user's (root's here),
// never when another user planted it, the folder's owner included. Each link is made by a
// child process as its user. The data files' reader still follows links (they are not the
// member's names).
TEST_F(SharedFolderTest, LinkOfAnotherUserAtAMembersNameIsNotFollowed) {
  Write_File("secret", "first line of a root-only file\n");
  ASSERT_EQ(chmod("secret", 0600), 0);
  const std::string target = dir_ + "/secret";
  struct Case {
    const char* name;
    unsigned uid;  // who plants the link; 0 the running user
    int result;
    const char* says;
  } cases[] = {
      {"shared/BY_ROOT.TXT", 0, 1, ""},
      {"shared/BY_OWNER.TXT", kOwnerUid, -1,
       "it is a symbolic link of another user (uid 65533), not followed"},
      {"shared/BY_NEIGHBOUR.TXT", kNeighbourUid, -1,
       "it is a symbolic link of another user (uid 65534), not followed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Run_As_User(c.uid, [&] { return symlink(target.c_str(), c.name) == 0 ? 0 : 1; }), 0);
    ASSERT_EQ(Owner_Of(c.name), c.uid);
    std::string bytes, error;
    File_Stand stand;
    EXPECT_EQ(Read_Member_File(c.name, &bytes, &error, 1000, &stand), c.result);
    EXPECT_EQ(error, c.says);
    EXPECT_EQ(bytes, c.result == 1 ? "first line of a root-only file\n" : "");
    EXPECT_EQ(stand.exists, c.result == 1);
    // Not a member's name: read as before.
    EXPECT_EQ(Read_Regular_File(c.name, &bytes, &error), 1);
  }
}

// Root writing in another user's folder: the file it replaces keeps its owner (and mode),
// a new file and a file in place of a link take the folder's owner; the lock file root
// makes is the folder owner's, so the owner can take the lock and delete it afterwards.
TEST_F(SharedFolderTest, RootKeepsTheOwnerOfWhatItReplaces) {
  ASSERT_EQ(chmod("shared", 0755), 0);
  ASSERT_EQ(chdir("shared"), 0);
  Write_File("M_01.INP", "old job\n");
  ASSERT_EQ(chown("M_01.INP", kOwnerUid, kOwnerUid), 0);
  ASSERT_EQ(chmod("M_01.INP", 0600), 0);
  Write_File("planted", "x");
  ASSERT_EQ(symlink("planted", "M_01.UXL"), 0);
  ASSERT_EQ(lchown("M_01.UXL", kNeighbourUid, kNeighbourUid), 0);
  struct Case {
    const char* name;
    const char* before;
  } cases[] = {{"M_01.INP", "a file of the owner"},
               {"M_01.UXL", "a link of a neighbour"},
               {"M_01.pdf", "nothing"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    std::string error;
    ASSERT_EQ(Replace_File_Bytes(c.name, "new", &error), 1) << error;
    struct stat st;
    ASSERT_EQ(lstat(c.name, &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_uid, kOwnerUid);
    EXPECT_EQ(st.st_gid, kOwnerUid);
  }
  struct stat st;
  ASSERT_EQ(stat("M_01.INP", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The lock root makes.
  {
    File_Lock lock;
    std::string error;
    ASSERT_EQ(lock.Acquire("M_01.INP.LCK", 100, &error), 1) << error;
  }
  EXPECT_EQ(Owner_Of("M_01.INP.LCK"), kOwnerUid);
  EXPECT_EQ(Run_As_User(kOwnerUid,
                        [&] {
                          File_Lock lock;
                          std::string error;
                          if (!lock.Acquire("M_01.INP.LCK", 100, &error)) return 1;
                          lock.Release();
                          return unlink("M_01.INP.LCK") == 0 ? 0 : 2;
                        }),
            0);
}

// Who may read a file written over a file found at its name. The content is made from a
// source (a job file: its owner, group and bits); the new file takes no group or other bit
// that the source lacks, takes the source's group where the runner may give it (root, or a
// member of it) and otherwise no group bit, and a found file passes its bits (and, for root,
// its owner) on only when it belongs to someone who may read the content anyway: the runner
// or the source's owner (for root that owner alone, without a source the folder's owner). A
// third user's file, such as an empty 0666 file planted at a list's name, passes nothing on:
// before, the new file took its 0666 and, written by root, its owner. Root gives the new file
// to the source's owner: before, a job of the neighbour in the owner's folder gave the owner
// its list. Before, a runner outside the source's group gave the file its own group with the
// source's group bits.
TEST_F(SharedFolderTest, FoundFilePassesOnOnlyWhatTheContentsReadersMaySee) {
  constexpr int kThirdUid = 65532, kNone = -1;
  constexpr int kOwner = kOwnerUid, kNeighbour = kNeighbourUid;
  ASSERT_EQ(chdir("shared"), 0);  // the owner's (group too), sticky
  struct Case {
    const char* name;
    int runner;   // 0 root
    bool member;  // the runner is also in the source owner's group
    int source_uid;
    mode_t source_mode;
    int found_uid;
    mode_t found_mode;
    int uid, gid;  // of the file written
    mode_t mode;
  } cases[] = {
      {"root, no source, the folder owner's file", 0, false, kNone, 0, kOwner, 0640, kOwner, kOwner,
       0640},
      {"root, no source, a third user's file", 0, false, kNone, 0, kThirdUid, 0666, kOwner, kOwner,
       0644},
      {"root, the neighbour's 0600 job, nothing", 0, false, kNeighbour, 0600, kNone, 0, kNeighbour,
       kNeighbour, 0600},
      {"root, the neighbour's 0600 job, the folder owner's file", 0, false, kNeighbour, 0600,
       kOwner, 0644, kNeighbour, kNeighbour, 0600},
      {"root, the neighbour's 0640 job, the neighbour's file", 0, false, kNeighbour, 0640,
       kNeighbour, 0660, kNeighbour, kNeighbour, 0640},
      {"root, the neighbour's 0600 job, root's file", 0, false, kNeighbour, 0600, 0, 0644,
       kNeighbour, kNeighbour, 0600},
      {"root, the neighbour's 0644 job, a third user's file", 0, false, kNeighbour, 0644, kThirdUid,
       0666, kNeighbour, kNeighbour, 0644},
      {"owner in the job's group, the neighbour's 0664 job, the neighbour's file", kOwner, true,
       kNeighbour, 0664, kNeighbour, 0664, kOwner, kNeighbour, 0664},
      {"owner in the job's group, the neighbour's 0664 job, a third user's file", kOwner, true,
       kNeighbour, 0664, kThirdUid, 0666, kOwner, kNeighbour, 0644},
      {"owner outside the job's group, the neighbour's 0664 job, the neighbour's file", kOwner,
       false, kNeighbour, 0664, kNeighbour, 0664, kOwner, kOwner, 0604},
      {"owner, own 0600 job, a third user's file", kOwner, false, kOwner, 0600, kThirdUid, 0666,
       kOwner, kOwner, 0600},
  };
  auto plant = [](const char* name, int uid, mode_t mode) {
    std::remove(name);
    if (uid == kNone) return;
    Write_File(name, "old\n");
    ASSERT_EQ(chown(name, uid, uid), 0);
    ASSERT_EQ(chmod(name, mode), 0);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plant("source", c.source_uid, c.source_mode);
    plant("target", c.found_uid, c.found_mode);
    auto write = [&] {
      umask(022);
      const File_Stand source = c.source_uid == kNone ? File_Stand() : Current_File_Stand("source");
      return Replace_File_Bytes("target", "new", nullptr, source) == 1 ? 0 : 1;
    };
    std::vector<unsigned> groups = {static_cast<unsigned>(c.runner)};
    if (c.member) groups.push_back(static_cast<unsigned>(c.source_uid));
    ASSERT_EQ(c.runner == 0 ? Run_In_Child(write) : Run_As_User(c.runner, c.runner, groups, write),
              0);
    struct stat st;
    ASSERT_EQ(lstat("target", &st), 0);
    EXPECT_EQ(st.st_uid, static_cast<unsigned>(c.uid));
    EXPECT_EQ(st.st_gid, static_cast<unsigned>(c.gid));
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    EXPECT_EQ(Read_File("target"), "new");
  }
  EXPECT_EQ(Leftovers(), 0);
}

// The moment between the temporary file's creation and its first byte, in a project folder
// (2775, group kProjectGid) where the owner writes a list of a private job (0640 in the
// owner's own group): the temporary file already has the job's group and its final bits, so
// the neighbour in the project cannot open it, and later read through that descriptor what
// is written. Before, it stood in the project's group with 0640 from its creation on.
TEST_F(SharedFolderTest, TemporaryFileHasItsGroupBeforeItsFirstByte) {
  const unsigned E = kOwnerUid, P = kProjectGid;
  std::filesystem::create_directory("project");
  ASSERT_EQ(chown("project", E, P), 0);
  ASSERT_EQ(chmod("project", 02775), 0);
  ASSERT_EQ(chdir("project"), 0);
  Write_File("M_01.INP", "the job\n");
  ASSERT_EQ(chown("M_01.INP", E, E), 0);
  ASSERT_EQ(chmod("M_01.INP", 0640), 0);
  int opened[2], go_on[2];
  ASSERT_EQ(pipe(opened), 0);
  ASSERT_EQ(pipe(go_on), 0);
  // The owner opens the replacement and waits before writing until the test has looked.
  std::fflush(nullptr);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    const gid_t groups[] = {E, P};
    if (setgroups(2, groups) != 0 || setgid(E) != 0 || setuid(E) != 0) _exit(126);
    umask(022);
    Replace_File rf;
    rf.source = Current_File_Stand("M_01.INP");
    if (!Open_Replace_File(&rf, "M_01.UXL")) _exit(1);
    const std::string name = rf.temp_path + "\n";
    char byte = 0;
    if (write(opened[1], name.data(), name.size()) != static_cast<ssize_t>(name.size()) ||
        read(go_on[0], &byte, 1) != 1)
      _exit(2);
    std::fputs("the list\n", rf.file);
    _exit(Commit_Replace_File(&rf) == 1 ? 0 : 3);
  }
  close(opened[1]);
  close(go_on[0]);
  std::string temp;
  char c = 0;
  while (read(opened[0], &c, 1) == 1 && c != '\n') temp += c;
  close(opened[0]);
  struct stat st {};
  EXPECT_EQ(stat(temp.c_str(), &st), 0) << temp;
  EXPECT_EQ(st.st_gid, E);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_size, 0);
  const std::string path = dir_ + "/project/" + temp;
  EXPECT_NE(Run_As_User(kNeighbourUid, kNeighbourUid, {kNeighbourUid, P},
                        [&] { return open(path.c_str(), O_RDONLY) >= 0 ? 0 : 1; }),
            0)
      << "the neighbour opened the temporary file";
  // A writer that failed before it named its file reads nothing more.
  if (!temp.empty()) {
    EXPECT_EQ(write(go_on[1], "x", 1), 1);
  }
  close(go_on[1]);
  EXPECT_EQ(Wait_Child(writer), 0);
  EXPECT_EQ(Read_File("M_01.UXL"), "the list\n");
  ASSERT_EQ(stat("M_01.UXL", &st), 0);
  EXPECT_EQ(st.st_gid, E);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A third user's file in a folder with the sticky bit that is not the runner's (a shared
// folder like /tmp) only its owner may replace: it is refused with its owner before a byte
// is written. Before, the whole file was written and the rename failed ("Operation not
// permitted"). The runner's own file there is replaced as anywhere.
TEST_F(SharedFolderTest, StickyFolderRefusesAThirdUsersFileBeforeWriting) {
  std::filesystem::create_directory("tmp");
  ASSERT_EQ(chmod("tmp", 01777), 0);  // root's
  Write_File("tmp/list", "the neighbour's\n");
  ASSERT_EQ(chown("tmp/list", kNeighbourUid, kNeighbourUid), 0);
  ASSERT_EQ(chmod("tmp/list", 0666), 0);
  const std::string folder = dir_ + "/tmp";
  ASSERT_EQ(Run_As_User(kOwnerUid,
                        [&] {
                          if (chdir(folder.c_str()) != 0) return 10;
                          std::string error;
                          const int refused = Replace_File_Bytes("list", "new", &error);
                          Write_File("error.txt", error);
                          return refused == 0 && Replace_File_Bytes("own", "new") == 1 ? 0 : 1;
                        }),
            0);
  EXPECT_EQ(Read_File("tmp/error.txt"),
            "it belongs to another user (uid 65534) in a folder with the sticky bit, which keeps "
            "it from being replaced");
  EXPECT_EQ(Read_File("tmp/list"), "the neighbour's\n");
  EXPECT_EQ(Owner_Of("tmp/list"), kNeighbourUid);
  EXPECT_EQ(Read_File("tmp/own"), "new");
  for (const auto& e : std::filesystem::directory_iterator("tmp"))
    EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << e.path();
}

// A lock file found at the lock's name is taken only as a plain file with one name of the
// runner or of the folder's owner, and is never given away: root runs in the owner's shared
// folder (the owner's and the runner's files lock, read-only too: a lock needs the file
// open, not writable). Anything else is refused with its name and stays as it was; before,
// root gave whatever regular file stood there, a neighbour's file hard-linked at the name
// included, to the folder's owner, who could then lock the neighbour out.
TEST_F(SharedFolderTest, FoundLockFileIsTakenOnlyAsAPlainFileOfRunnerOrOwner) {
  ASSERT_EQ(chdir("shared"), 0);
  Write_File("neighbours", "shared with everyone\n");
  ASSERT_EQ(chown("neighbours", kNeighbourUid, kNeighbourUid), 0);
  ASSERT_EQ(chmod("neighbours", 0666), 0);
  struct Case {
    const char* name;
    std::function<void()> plant;
    unsigned owner;    // of the file at the name before and after
    const char* says;  // empty: the lock is taken
  } cases[] = {
      {"root's, left by an older run as root", [] { Write_File("M.LCK", ""); }, 0, ""},
      {"the folder owner's, read-only",
       [] {
         Write_File("M.LCK", "");
         ASSERT_EQ(chmod("M.LCK", 0444), 0);
         ASSERT_EQ(chown("M.LCK", kOwnerUid, kOwnerUid), 0);
       },
       kOwnerUid, ""},
      {"a neighbour's",
       [] {
         Write_File("M.LCK", "");
         ASSERT_EQ(chown("M.LCK", kNeighbourUid, kNeighbourUid), 0);
       },
       kNeighbourUid,
       "the lock file M.LCK belongs to another user (uid 65534), neither to the runner nor to "
       "the folder's owner"},
      {"a hard link of the neighbour's file", [] { ASSERT_EQ(link("neighbours", "M.LCK"), 0); },
       kNeighbourUid, "the lock file M.LCK is a hard link: the file has 2 names, a lock file one"},
      {"a hard link of the owner's second name",
       [] {
         Write_File("M.LCK", "");
         ASSERT_EQ(chown("M.LCK", kOwnerUid, kOwnerUid), 0);
         ASSERT_EQ(link("M.LCK", "second"), 0);
       },
       kOwnerUid, "the lock file M.LCK is a hard link: the file has 2 names, a lock file one"},
      {"a symbolic link", [] { ASSERT_EQ(symlink("neighbours", "M.LCK"), 0); }, 0,
       "the lock file M.LCK is a symbolic link, not a lock file"},
      {"a FIFO", [] { ASSERT_EQ(mkfifo("M.LCK", 0666), 0); }, 0,
       "the lock file M.LCK is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove("M.LCK");
    std::remove("second");
    c.plant();
    std::string error;
    {
      File_Lock lock;
      EXPECT_EQ(lock.Acquire("M.LCK", 100, &error), *c.says ? 0 : 1);
      EXPECT_EQ(error, c.says);
    }
    EXPECT_EQ(Owner_Of("M.LCK"), c.owner);
  }
  EXPECT_EQ(Owner_Of("neighbours"), kNeighbourUid);
  EXPECT_EQ(Read_File("neighbours"), "shared with everyone\n");
}

// The stand of a file tells a file saved meanwhile from the one read: a new inode, another
// size, a later modification time (by a nanosecond), a removed file.
TEST_F(FilesTest, StandTellsAFileSavedMeanwhileFromTheOneRead) {
  struct Case {
    const char* name;
    std::function<void()> edit;
    bool same;
  } cases[] = {
      {"untouched", [] {}, true},
      {"read again by another program", [] { (void)Read_File("job"); }, true},
      {"saved under a new inode",
       [] {
         Write_File("job.new", "content\n");
         std::rename("job.new", "job");
       },
       false},
      {"rewritten in place, longer", [] { Write_File("job", "content!\n"); }, false},
      {"touched by a nanosecond",
       [] {
         struct stat st;
         ASSERT_EQ(stat("job", &st), 0);
         timespec times[2] = {st.st_atim, st.st_mtim};
         if (++times[1].tv_nsec == 1000000000) times[1].tv_nsec = 0, ++times[1].tv_sec;
         ASSERT_EQ(utimensat(AT_FDCWD, "job", times, 0), 0);
       },
       false},
      {"removed", [] { std::remove("job"); }, false},
      // Who may read it comes along, but changes no content.
      {"made private", [] { ASSERT_EQ(chmod("job", 0600), 0); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write_File("job", "content\n");
    std::string bytes, error;
    File_Stand read;
    ASSERT_EQ(Read_Member_File("job", &bytes, &error, 1000, &read), 1) << error;
    EXPECT_TRUE(read == Current_File_Stand("job"));
    c.edit();
    EXPECT_EQ(Current_File_Stand("job") == read, c.same);
  }
  File_Stand none;
  std::string bytes, error;
  EXPECT_EQ(Read_Member_File("missing", &bytes, &error, 1000, &none), 0);
  EXPECT_FALSE(none.exists);
  EXPECT_TRUE(Current_File_Stand("missing") == none);
}

// A program started with descriptors 0-2 closed opens /dev/null on them, so the next file it
// opens gets a descriptor of its own and never becomes its stderr. Run in a child process:
// the test's own descriptors stay.
TEST_F(FilesTest, ClosedStandardDescriptorsAreTakenByDevNull) {
  struct stat null_st;
  ASSERT_EQ(stat("/dev/null", &null_st), 0);
  for (const std::vector<int>& closed : {std::vector<int>{2}, {0, 1, 2}, {1}, {0, 2}}) {
    SCOPED_TRACE(::testing::PrintToString(closed));
    EXPECT_EQ(Run_In_Child([&] {
                for (int fd : closed) close(fd);
                Open_Closed_Standard_Descriptors();
                for (int fd = 0; fd <= 2; ++fd) {
                  struct stat st;
                  if (fstat(fd, &st) != 0) return 10 + fd;
                  const bool was_closed =
                      std::find(closed.begin(), closed.end(), fd) != closed.end();
                  if (was_closed && st.st_rdev != null_st.st_rdev) return 20 + fd;
                }
                const int next = open("lock", O_RDONLY | O_CREAT, 0644);
                return next > 2 ? 0 : 30;
              }),
              0);
  }
}

}  // namespace
