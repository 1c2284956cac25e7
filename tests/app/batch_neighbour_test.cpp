// The batch mode among other users and programs: links a neighbour plants at the member's
// names in a shared folder, a run as root in the owner's folder, an editor saving the job
// while a run is at work, and a caller that left the standard descriptors closed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/jobfile.h"
#include "app/startup.h"
#include "default_job.h"
#include "support/testenv.h"

namespace {

const std::string kJob = kDefaultJob;
const char kJobName[] = "M_01.INP";
const char kListName[] = "M_01.UXL";
const char kOldList[] = "the old list\n";

unsigned Owner_Of(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 ? st.st_uid : ~0u;
}

bool Is_Link(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Temporary files a writer left in the folder.
int Leftovers() {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator("."))
    n += e.path().filename().string().back() == '~';
  return n;
}

// The line a run writes for a link of the user uid at the title's or the job's name.
std::string Link_Refused(const std::string& name, unsigned uid) {
  const std::string link =
      ": it is a symbolic link of another user (uid " + std::to_string(uid) + "), not followed; ";
  return name == kJobName ? "varbx: " + name + link + "the job file is left unchanged\n"
                          : "varbx: title file " + name + link + "the position has no title\n";
}

class BatchNeighbourTest : public TempDirTest {
 protected:
  static int Run(std::string* err) { return Run_Varbx({"M", "x", "1", "x", "-refresh"}, err); }

  // A folder of the member's owner below the test folder, which everyone may enter.
  void Owners_Folder(const char* name, mode_t mode) {
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    std::filesystem::create_directory(name);
    ASSERT_EQ(chown(name, kOwnerUid, kOwnerUid), 0);
    ASSERT_EQ(chmod(name, mode), 0);
    ASSERT_EQ(chdir(name), 0);
  }
  // A file of the owner in the current folder.
  static void Owners_File(const char* name, const std::string& bytes, mode_t mode) {
    Write_File(name, bytes);
    ASSERT_EQ(chown(name, kOwnerUid, kOwnerUid), 0);
    ASSERT_EQ(chmod(name, mode), 0);
  }
};

// Links planted at the member's title and job names in the owner's shared folder, to a file
// only root may read and to another member's 0600 job, by a neighbour or by the folder's
// owner. Root's run follows none of them: the title's first line would stand in the list,
// the other job would be copied into a job file given to the folder's owner (before, the
// owner's links were followed).
TEST_F(BatchNeighbourTest, LinksOfOtherUsersAreNotFollowed) {
  if (!Running_As_Root()) GTEST_SKIP() << "a second user needs root";
  Write_File("secret", "Geheim: nur root\n");
  ASSERT_EQ(chmod("secret", 0600), 0);
  std::filesystem::create_directory("other");
  Write_File("other/OTHER_01.INP", kJob);
  ASSERT_EQ(chmod("other/OTHER_01.INP", 0600), 0);
  const std::string secret = dir_ + "/secret", other = dir_ + "/other/OTHER_01.INP";
  Owners_Folder("shared", 01777);
  struct Case {
    const char* name;
    const char* link;         // the name the link is planted at
    std::string destination;  // where it points
    unsigned uid;             // who plants it
    int status;
    std::string says;  // stderr, whole
  } cases[] = {
      {"title linked by a neighbour", "M_01.TXT", secret, kNeighbourUid, 0,
       Link_Refused("M_01.TXT", 65534)},
      {"job linked by a neighbour", kJobName, other, kNeighbourUid, 1,
       Link_Refused(kJobName, 65534)},
      {"title linked by the folder's owner", "M_01.TXT", secret, kOwnerUid, 0,
       Link_Refused("M_01.TXT", 65533)},
      {"job linked by the folder's owner", kJobName, other, kOwnerUid, 1,
       Link_Refused(kJobName, 65533)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"M_01.TXT", kJobName, kListName}) std::remove(name);
    if (std::string(c.link) != kJobName) Owners_File(kJobName, kJob, 0644);
    ASSERT_EQ(Run_As_User(c.uid, [&] { return symlink(c.destination.c_str(), c.link); }), 0);
    ASSERT_EQ(Owner_Of(c.link), c.uid);
    std::string err;
    EXPECT_EQ(Run(&err), c.status) << err;
    EXPECT_EQ(err, c.says);
    const std::string list = Read_File(kListName);
    EXPECT_EQ(list.find("Geheim"), std::string::npos);
    EXPECT_EQ(File_Exists(kListName), c.status == 0);
    EXPECT_TRUE(Is_Link(c.link));  // a refused link stays as it was planted
  }
  EXPECT_EQ(Read_File(other), kJob);
  EXPECT_EQ(Read_File(secret), "Geheim: nur root\n");
}

// User V runs a member in A's shared 0777 folder, where A linked the title to V's 0600 note
// and the job to V's 0600 job: V's run follows neither (before, V's note stood in the 0644
// list and V's job was copied into a 0644 job file, both A's to read). In V's own folder V's
// own links are followed, and the job file that replaces the link keeps the 0600 of the job
// read.
TEST_F(BatchNeighbourTest, SecondUserFollowsOnlyOwnLinks) {
  if (!Running_As_Root()) GTEST_SKIP() << "a second user needs root";
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  const unsigned V = kNeighbourUid, A = kOwnerUid;
  for (const char* folder : {"v_home", "a_shared"}) {
    std::filesystem::create_directory(folder);
    ASSERT_EQ(chown(folder, folder[0] == 'v' ? V : A, folder[0] == 'v' ? V : A), 0);
    ASSERT_EQ(chmod(folder, folder[0] == 'v' ? 0700 : 0777), 0);
  }
  const std::string note = dir_ + "/v_home/note.txt", job = dir_ + "/v_home/job.INP";
  ASSERT_EQ(
      Run_As_User(V,
                  [&] {
                    umask(022);
                    Write_File(note, "V: Kontonummer\n");
                    Write_File(job, kJob);
                    return chmod(note.c_str(), 0600) == 0 && chmod(job.c_str(), 0600) == 0 ? 0 : 1;
                  }),
      0);
  struct Case {
    const char* name;
    const char* folder;
    unsigned planter;
    int status;
    std::string says;
  } cases[] = {
      {"A's links in A's shared folder", "a_shared", A, 1,
       Link_Refused("M_01.TXT", 65533) + Link_Refused(kJobName, 65533)},
      {"V's own links in V's own folder", "v_home", V, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = dir_ + "/" + c.folder;
    ASSERT_EQ(Run_As_User(c.planter,
                          [&] {
                            return chdir(folder.c_str()) == 0 &&
                                           symlink(note.c_str(), "M_01.TXT") == 0 &&
                                           symlink(job.c_str(), kJobName) == 0
                                       ? 0
                                       : 1;
                          }),
              0);
    const int status = Run_As_User(V, [&] {
      umask(022);
      unsetenv("DRAM");  // the test's DRAM folder is root's
      if (chdir(folder.c_str()) != 0) return 100;
      std::string err;
      const int ran = Run(&err);
      Write_File("stderr.txt", err);
      return ran;
    });
    ASSERT_EQ(chdir(folder.c_str()), 0);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Read_File("stderr.txt"), c.says);
    EXPECT_EQ(File_Exists(kListName), c.status == 0);
    struct stat st;
    ASSERT_EQ(lstat(kJobName, &st), 0);
    if (c.status == 0) {
      // The job read through V's own link, written back in its place with the job's 0600.
      EXPECT_TRUE(S_ISREG(st.st_mode));
      EXPECT_EQ(st.st_mode & 0777, 0600u);
      EXPECT_EQ(st.st_uid, V);
      EXPECT_NE(Read_File(kListName).find("V: Kontonummer"), std::string::npos)
          << "the title of V's own link";
    } else {
      EXPECT_TRUE(S_ISLNK(st.st_mode));
    }
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  EXPECT_EQ(Read_File(job), kJob);
}

// Root runs a member in its owner's folder: the job, the list and the lock stay the owner's
// (the job with its mode 0600), a list made new is the owner's too, and the owner can run
// the member afterwards and delete the lock. Before, all three became root's and the owner's
// next run failed at the lock.
TEST_F(BatchNeighbourTest, RootRunLeavesTheMemberToItsOwner) {
  if (!Running_As_Root()) GTEST_SKIP() << "a second user needs root";
  Owners_Folder("member", 0755);
  Owners_File(kJobName, kJob, 0600);
  for (bool old_list : {true, false}) {
    SCOPED_TRACE(old_list ? "old list replaced" : "new list");
    std::remove(kListName);
    if (old_list) Owners_File(kListName, kOldList, 0644);
    std::string err;
    ASSERT_EQ(Run(&err), 0) << err;
    for (const char* name : {kJobName, kListName, "M_01.INP.LCK"}) {
      EXPECT_EQ(Owner_Of(name), kOwnerUid) << name;
      struct stat st;
      ASSERT_EQ(stat(name, &st), 0);
      EXPECT_EQ(st.st_gid, kOwnerUid) << name;
    }
    struct stat st;
    ASSERT_EQ(stat(kJobName, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Run_As_User(kOwnerUid,
                          [] {
                            std::freopen("/dev/null", "w", stderr);
                            const int status = Run_Varbx({"M", "x", "1", "x", "-refresh"});
                            if (status != 0) return 10 + status;
                            return unlink("M_01.INP.LCK") == 0 ? 0 : 1;
                          }),
              0);
  }
}

// The owner's 0600 job in the owner's folder that others may write (0777, or sticky 1777);
// a neighbour puts an empty 0666 file of its own at the list's name. Whether the owner or
// root runs the member, under umask 077 or 022, the list written there is the owner's and
// 0600: the neighbour's file lends it neither owner nor mode, and the run ends with 0 (the
// list is the member's output; a file planted at its name cannot keep the member from being
// computed). Before, the list took the 0666 (and, from root, the neighbour as its owner):
// the neighbour read every number and the comment of the private job.
TEST_F(BatchNeighbourTest, NeighboursFileAtTheListNameLendsTheListNeitherOwnerNorMode) {
  if (!Running_As_Root()) GTEST_SKIP() << "a second user needs root";
  for (mode_t folder : {0777, 01777}) {
    const std::string name = folder == 0777 ? "open" : "sticky";
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    Owners_Folder(name.c_str(), folder);
    for (unsigned runner : {0u, kOwnerUid}) {
      for (mode_t mask : {077, 022}) {
        SCOPED_TRACE(name + (runner ? ", the owner runs" : ", root runs") + ", umask 0" +
                     std::to_string(mask == 077 ? 77 : 22));
        for (const char* file : {kJobName, kListName}) std::remove(file);
        Owners_File(kJobName, kJob, 0600);
        ASSERT_EQ(Run_As_User(kNeighbourUid,
                              [] {
                                Write_File(kListName, "");
                                return chmod(kListName, 0666);
                              }),
                  0);
        auto run = [mask] {
          umask(mask);
          unsetenv("DRAM");  // the test's DRAM folder is root's
          std::string err;
          const int status = Run(&err);
          Write_File("stderr.txt", err);
          return status;
        };
        EXPECT_EQ(runner ? Run_As_User(runner, run) : Run_In_Child(run), 0);
        EXPECT_EQ(Read_File("stderr.txt"), "");
        struct stat st;
        ASSERT_EQ(lstat(kListName, &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_uid, kOwnerUid);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(Read_File(kListName).rfind("\n#LIBMASK\n", 0), 0u);
        ASSERT_EQ(stat(kJobName, &st), 0);
        EXPECT_EQ(st.st_uid, kOwnerUid);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        std::remove("stderr.txt");
      }
    }
  }
}

// A new or replaced list takes no permission bit for group or others that the job file
// lacks, whatever the umask gives, also when the job was read through the runner's own link,
// and over the runner's own wider list; a symbolic link at the list's name is replaced by the
// list (the file behind it stays as it was) and the run ends with 0. The umask still takes
// bits off. Before, a 0600 job under umask 022 gave a 0644 list.
TEST_F(BatchNeighbourTest, ListTakesNoPermissionBitTheJobLacks) {
  if (!Running_As_Root()) GTEST_SKIP() << "a second user needs root";
  Owners_Folder("member", 0777);
  const std::string folder = dir_ + "/member", stored = folder + "/stored.INP";
  const std::string neighbours = dir_ + "/neighbours";
  Write_File(neighbours, "the neighbour's\n");
  ASSERT_EQ(chown(neighbours.c_str(), kNeighbourUid, kNeighbourUid), 0);
  ASSERT_EQ(chmod(neighbours.c_str(), 0666), 0);
  struct Case {
    const char* name;
    mode_t job;
    bool through_own_link;
    mode_t mask;
    std::function<void()> at_the_list;  // run as the owner
    mode_t list;
  } cases[] = {
      {"0600 job, no list", 0600, false, 022, [] {}, 0600},
      {"0600 job read through the owner's link", 0600, true, 022, [] {}, 0600},
      {"0600 job, the owner's 0644 list", 0600, false, 022,
       [] {
         Write_File(kListName, kOldList);
         chmod(kListName, 0644);
       },
       0600},
      {"0640 job", 0640, false, 022, [] {}, 0640},
      {"0644 job under umask 077", 0644, false, 077, [] {}, 0600},
      {"0600 job, the owner's link at the list name to a 0666 file", 0600, false, 022,
       [&] { (void)!symlink(neighbours.c_str(), kListName); }, 0600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* file : {kJobName, kListName, "stored.INP"}) std::remove(file);
    Owners_File(c.through_own_link ? "stored.INP" : kJobName, kJob, c.job);
    const int status = Run_As_User(kOwnerUid, [&] {
      umask(c.mask);
      unsetenv("DRAM");  // the test's DRAM folder is root's
      if (chdir(folder.c_str()) != 0) return 100;
      if (c.through_own_link && symlink(stored.c_str(), kJobName) != 0) return 101;
      c.at_the_list();
      return Run(nullptr);
    });
    EXPECT_EQ(status, 0);
    struct stat st;
    ASSERT_EQ(lstat(kListName, &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_uid, kOwnerUid);
    EXPECT_EQ(st.st_mode & 07777, c.list);
    ASSERT_EQ(lstat(kJobName, &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, c.job);
  }
  EXPECT_EQ(Read_File(neighbours), "the neighbour's\n");
  EXPECT_EQ(Owner_Of(neighbours), kNeighbourUid);
}

// Root runs the neighbour's private job in the owner's folder: the list is the job's owner's
// and 0600, whether a list was there (the folder owner's) or not; the lock stays the folder
// owner's. Before, the list went to the folder's owner, who then read the private job.
TEST_F(BatchNeighbourTest, RootGivesTheListToTheJobsOwner) {
  if (!Running_As_Root()) GTEST_SKIP() << "a second user needs root";
  Owners_Folder("member", 0755);
  for (bool old_list : {false, true}) {
    SCOPED_TRACE(old_list ? "the folder owner's old list" : "no list");
    for (const char* file : {kJobName, kListName, "M_01.INP.LCK"}) std::remove(file);
    Write_File(kJobName, kJob);
    ASSERT_EQ(chown(kJobName, kNeighbourUid, kNeighbourUid), 0);
    ASSERT_EQ(chmod(kJobName, 0600), 0);
    if (old_list) Owners_File(kListName, kOldList, 0644);
    std::string err;
    ASSERT_EQ(Run(&err), 0) << err;
    struct stat st;
    ASSERT_EQ(stat(kListName, &st), 0);
    EXPECT_EQ(st.st_uid, kNeighbourUid);
    EXPECT_EQ(st.st_gid, kNeighbourUid);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(Owner_Of(kJobName), kNeighbourUid);
    EXPECT_EQ(Owner_Of("M_01.INP.LCK"), kOwnerUid);
  }
}

// The window keeps the member open while its owner makes the job private (chmod 0600): the
// next save writes the list 0600 too, from the job's bits as they are when it saves.
TEST_F(BatchNeighbourTest, SaveAfterTheJobWasMadePrivateWritesAPrivateList) {
  EXPECT_EQ(Run_In_Child([] {
              umask(022);
              if (Set_Job_Files("M", 1) != 1) return 10;
              Write_File(kJobName, kJob);
              Write_File(kListName, kOldList);
              if (chmod(kJobName, 0644) != 0 || chmod(kListName, 0644) != 0) return 11;
              if (Read_Job_File(JOB_READ_WINDOW) != 1) return 12;
              if (chmod(kJobName, 0600) != 0) return 13;
              if (Write_Job_File(0) != 1) return 14;
              struct stat list, job;
              if (stat(kListName, &list) != 0 || stat(kJobName, &job) != 0) return 15;
              return (list.st_mode & 0777) == 0600 && (job.st_mode & 0777) == 0600 ? 0 : 1;
            }),
            0);
}

// A file another user shares (0666) hard-linked, or a link planted, at the member's lock
// name in the owner's shared folder: root's batch run takes neither, says which in one line
// and ends with 1; the shared file stays its owner's. Before, root gave the hard-linked file
// to the folder's owner (who could then lock its owner out), and a link at the lock name
// read "cannot be made: Permission denied".
TEST_F(BatchNeighbourTest, LockNameHoldingAnotherFileIsRefused) {
  if (!Running_As_Root()) GTEST_SKIP() << "a second user needs root";
  Owners_Folder("shared", 01777);
  Owners_File(kJobName, kJob, 0644);
  ASSERT_EQ(Run_As_User(kNeighbourUid,
                        [] {
                          Write_File("neighbours", "V shares this\n");
                          return chmod("neighbours", 0666);
                        }),
            0);
  struct Case {
    const char* name;
    std::function<int()> plant;  // run as the neighbour
    const char* says;
  } cases[] = {
      {"hard link", [] { return link("neighbours", "M_01.INP.LCK"); },
       "varbx: M_01.INP: the lock file M_01.INP.LCK is a hard link: the file has 2 names, a lock "
       "file one; nothing was read or written\n"},
      {"symbolic link", [] { return symlink("neighbours", "M_01.INP.LCK"); },
       "varbx: M_01.INP: the lock file M_01.INP.LCK is a symbolic link, not a lock file; nothing "
       "was read or written\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove("M_01.INP.LCK");
    ASSERT_EQ(Run_As_User(kNeighbourUid, c.plant), 0);
    std::string err;
    EXPECT_EQ(Run(&err), 1);
    EXPECT_EQ(err, c.says);
    EXPECT_FALSE(File_Exists(kListName));
    EXPECT_EQ(Owner_Of("neighbours"), kNeighbourUid);
    EXPECT_EQ(Owner_Of("M_01.INP.LCK"), kNeighbourUid);
  }
  EXPECT_EQ(Read_File(kJobName), kJob);
}

// An editor saves the job while a batch run of the member is at work (the hook stands for
// the moment between the run's reading and its writing, before the list is renamed). The run
// writes nothing, says so in one line and ends with 1; the editor's file and the old list
// stay. Before, the run's rewrite of the old job replaced the edit with exit 0.
TEST_F(BatchNeighbourTest, JobSavedDuringTheRunIsKept) {
  std::string edited = kJob;
  edited.replace(edited.find(" 26.000"), 7, " 126.000");  // h 126 cm: another size
  struct Case {
    const char* name;
    bool job_before;
    std::function<void()> edit;
    int status;
    std::string says;
    std::string job_after;  // "" no job file
  } cases[] = {
      {"not touched", true, [] {}, 0, "", kJob},
      {"saved under a new inode", true,
       [&] {
         Write_File("M_01.INP.new", kJob);
         std::rename("M_01.INP.new", kJobName);
       },
       1,
       "varbx: job file M_01.INP was changed while the run was at work; nothing was written, "
       "the job file is kept as it is now\n",
       kJob},
      {"rewritten in place", true, [&] { Write_File(kJobName, edited); }, 1,
       "varbx: job file M_01.INP was changed while the run was at work; nothing was written, "
       "the job file is kept as it is now\n",
       edited},
      {"touched, same bytes", true,
       [] {
         struct stat st;
         ASSERT_EQ(stat(kJobName, &st), 0);
         timespec times[2] = {st.st_atim, st.st_mtim};
         ++times[1].tv_sec;
         ASSERT_EQ(utimensat(AT_FDCWD, kJobName, times, 0), 0);
       },
       1,
       "varbx: job file M_01.INP was changed while the run was at work; nothing was written, "
       "the job file is kept as it is now\n",
       kJob},
      {"removed", true, [] { std::remove(kJobName); }, 1,
       "varbx: job file M_01.INP was removed while the run was at work; nothing was written, "
       "the job file is kept as it is now\n",
       ""},
      {"made while a new member was computed", false, [&] { Write_File(kJobName, edited); }, 1,
       "varbx: job file M_01.INP was created while the run was at work; nothing was written, "
       "the job file is kept as it is now\n",
       edited},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(kJobName);
    if (c.job_before) Write_File(kJobName, kJob);
    Write_File(kListName, kOldList);
    const int status = Run_In_Child([&] {
      std::freopen("stderr.txt", "w", stderr);
      Set_Job_Commit_Hook([&](int step) {
        if (step == 1) c.edit();
      });
      const char* args[] = {"varbx", "M", "x", "1", "x", "-refresh", nullptr};
      return Varbx_Main(6, const_cast<char**>(args));
    });
    std::string err = Read_File("stderr.txt");
    std::remove("stderr.txt");
    // A new member is announced first; the line that matters is the last.
    if (!c.job_before) err = err.substr(err.find('\n') + 1);
    EXPECT_EQ(status, c.status) << err;
    EXPECT_EQ(err, c.says);
    EXPECT_EQ(File_Exists(kJobName), !c.job_after.empty());
    EXPECT_EQ(Read_File(kJobName), c.job_after);
    EXPECT_EQ(Read_File(kListName) == kOldList, c.status != 0);
    EXPECT_EQ(Leftovers(), 0);
  }
}

// An edit that comes after the list was renamed, just before the job file would be: the
// edit stays, the list is the new one (computed from the job as read) and the line says so.
TEST_F(BatchNeighbourTest, JobSavedAfterTheListWasWrittenIsKept) {
  Write_File(kJobName, kJob);
  Write_File(kListName, kOldList);
  const int status = Run_In_Child([&] {
    std::freopen("stderr.txt", "w", stderr);
    Set_Job_Commit_Hook([](int step) {
      if (step == 2) Write_File(kJobName, "edited elsewhere\n");
    });
    const char* args[] = {"varbx", "M", "x", "1", "x", "-refresh", nullptr};
    return Varbx_Main(6, const_cast<char**>(args));
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Read_File("stderr.txt"),
            "varbx: job file M_01.INP was changed while the run was at work; it is kept as it is "
            "now, the list M_01.UXL was written for the job as it was read\n");
  EXPECT_EQ(Read_File(kJobName), "edited elsewhere\n");
  EXPECT_EQ(Read_File(kListName).rfind("\n#LIBMASK\n", 0), 0u);
  EXPECT_EQ(Leftovers(), 0);
}

// In the window the member is saved again and again: the program's own save is the file it
// compares with next, an editor's save in between is kept.
TEST_F(BatchNeighbourTest, WindowSavesOverItsOwnSaveButNotOverAnEditors) {
  ASSERT_EQ(Set_Job_Files("M", 1), 1);
  Write_File(kJobName, kJob);
  ASSERT_EQ(Read_Job_File(JOB_READ_WINDOW), 1);
  ASSERT_EQ(Write_Job_File(0), 1);
  ASSERT_EQ(Write_Job_File(0), 1);
  Write_File("M_01.INP.new", "edited elsewhere\n");
  ASSERT_EQ(std::rename("M_01.INP.new", kJobName), 0);
  int written = 1;
  EXPECT_EQ(Write_Job_File(0, &written), 0);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(Read_File(kJobName), "edited elsewhere\n");
}

// A caller that closed stdin, stdout or stderr: the program opens /dev/null in their place,
// so the lock file (opened first) never becomes stderr and collects the messages. The
// program runs in a child that closed them; afterwards the child's descriptors 0-2 are
// /dev/null and the lock file is empty.
TEST_F(BatchNeighbourTest, ClosedStandardDescriptorsCollectNothing) {
  struct stat null_st;
  ASSERT_EQ(stat("/dev/null", &null_st), 0);
  for (const std::vector<int>& closed : {std::vector<int>{2}, {1, 2}, {0, 1, 2}}) {
    SCOPED_TRACE(::testing::PrintToString(closed));
    for (const char* name : {kJobName, kListName, "M_01.INP.LCK"}) std::remove(name);
    // A new member: the run says on stderr that it creates one.
    const int status = Run_In_Child([&] {
      for (int fd : closed) close(fd);
      const char* args[] = {"varbx", "M", "x", "1", "x", "-refresh", nullptr};
      if (Varbx_Main(6, const_cast<char**>(args)) != 0) return 1;
      for (int fd : closed) {
        struct stat st;
        if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || st.st_rdev != null_st.st_rdev)
          return 10 + fd;
      }
      return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read_File("M_01.INP.LCK"), "");
    EXPECT_EQ(Read_File(kJobName), kJob);
    EXPECT_EQ(Read_File(kListName).rfind("\n#LIBMASK\n", 0), 0u);
  }
}

}  // namespace
