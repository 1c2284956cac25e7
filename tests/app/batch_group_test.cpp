// The group of the files a batch run writes, with real users: the engineer (kOwnerUid, own
// group kOwnerUid) runs a member in a project folder whose group (kProjectGid) a neighbour
// (kNeighbourUid) shares. The job file keeps its group and bits; the list takes the job's
// group where the runner may give it, and otherwise no group bit: never a group that could
// not read the job, whatever the folder's set-group-id bit or the runner's primary group.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "default_job.h"
#include "support/testenv.h"

namespace {

const char kJobName[] = "M_01.INP";
const char kListName[] = "M_01.UXL";
constexpr unsigned E = kOwnerUid;      // the engineer, and the engineer's own group
constexpr unsigned P = kProjectGid;    // the project
constexpr unsigned N = kNeighbourUid;  // the neighbour, in the project

// Owner, group and permission bits, as "uid:gid 0640".
std::string Stand(unsigned uid, unsigned gid, unsigned mode) {
  char text[64];
  std::snprintf(text, sizeof text, "%u:%u %04o", uid, gid, mode);
  return text;
}
// The same of a file; "none" when it is missing.
std::string Stand(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return "none";
  return Stand(st.st_uid, st.st_gid, st.st_mode & 07777);
}

// Whether the neighbour, a member of the project and of its own group only, can open the
// file for reading.
bool Neighbour_Reads(const std::string& path) {
  return Run_As_User(N, N, {N, P}, [&] {
           const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
           if (fd < 0) return 1;
           close(fd);
           return 0;
         }) == 0;
}

class BatchGroupTest : public TempDirTest {
 protected:
  // A file of the engineer's in the group gid with the bits mode.
  static void Put(const std::string& path, const std::string& bytes, unsigned gid, mode_t mode) {
    Write_File(path, bytes);
    ASSERT_EQ(chown(path.c_str(), E, gid), 0);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
  }
};

// Each case: a folder of the engineer (its mode and group), the job (or none: a new member),
// who runs with which groups and umask, and owner, group and bits of job and list after
// the run. Before, the files took the group the kernel gives a new file (the folder's
// set-group-id group or the runner's primary group): the private job came back as
// engineer:project 0640 and the list as engineer:project 0600 (umask 077) or 0640 (022), both
// the neighbour's to read; in a 0755 folder a run with the project as primary group did the
// same; a job shared with the project came back in the engineer's own group, lost to it.
TEST_F(BatchGroupTest, FilesOfARunTakeTheJobsGroupNeverTheFolders) {
  if (!Running_As_Root()) GTEST_SKIP() << "users and groups of their own need root";
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  const std::vector<unsigned> both = {E, P}, project = {P}, none = {};
  struct Case {
    const char* name;
    mode_t folder_mode;
    unsigned folder_gid;
    bool job;  // false: a new member, no job file yet
    unsigned job_gid;
    const char* old_list;  // an earlier run's list, engineer:project 0644, or none
    unsigned runner;       // 0 root
    unsigned runner_gid;
    std::vector<unsigned> groups;
    mode_t mask;
    std::string job_after, list_after;
    bool neighbour_reads_job, neighbour_reads_list;
  } const cases[] = {
      {"private job, 2775 project folder, umask 077", 02775, P, true, E, nullptr, E, E, both, 077,
       Stand(E, E, 0640), Stand(E, E, 0600), false, false},
      {"private job, 2775 project folder, umask 022", 02775, P, true, E, nullptr, E, E, both, 022,
       Stand(E, E, 0640), Stand(E, E, 0640), false, false},
      {"private job, an earlier list of the project group's", 02775, P, true, E, "old", E, E, both,
       077, Stand(E, E, 0640), Stand(E, E, 0640), false, false},
      {"private job, 0755 folder, the project as primary group", 0755, E, true, E, nullptr, E, P,
       both, 022, Stand(E, E, 0640), Stand(E, E, 0640), false, false},
      {"private job, the project as primary group, no member of the job's group", 0755, E, true, E,
       nullptr, E, P, project, 022, Stand(E, P, 0600), Stand(E, P, 0600), false, false},
      {"job shared with the project, 0755 folder, umask 022", 0755, E, true, P, nullptr, E, E, both,
       022, Stand(E, P, 0640), Stand(E, P, 0640), true, true},
      {"job shared with the project, 2775 folder, umask 077", 02775, P, true, P, nullptr, E, E,
       both, 077, Stand(E, P, 0640), Stand(E, P, 0600), true, false},
      {"job shared with the project, root runs", 0755, E, true, P, nullptr, 0, 0, none, 022,
       Stand(E, P, 0640), Stand(E, P, 0640), true, true},
      // Nothing private yet: a new member's files take what the folder gives a new file.
      {"new member, 2775 project folder, umask 022", 02775, P, false, 0, nullptr, E, E, both, 022,
       Stand(E, P, 0644), Stand(E, P, 0644), true, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = dir_ + "/member" + std::to_string(++n);
    std::filesystem::create_directory(folder);
    ASSERT_EQ(chown(folder.c_str(), E, c.folder_gid), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
    const std::string job = folder + "/" + kJobName, list = folder + "/" + kListName;
    if (c.job) Put(job, kDefaultJob, c.job_gid, 0640);
    if (c.old_list) Put(list, "the old list\n", P, 0644);
    auto run = [&] {
      umask(c.mask);
      unsetenv("DRAM");  // the test's DRAM folder is root's
      if (chdir(folder.c_str()) != 0) return 100;
      std::string err;
      const int status = Run_Varbx({"M", "x", "1", "x", "-refresh"}, &err);
      // A new member is announced; nothing else is said.
      return status != 0 ? status : err.empty() || !c.job ? 0 : 101;
    };
    EXPECT_EQ(c.runner ? Run_As_User(c.runner, c.runner_gid, c.groups, run) : Run_In_Child(run), 0);
    EXPECT_EQ(Stand(job), c.job_after);
    EXPECT_EQ(Stand(list), c.list_after);
    EXPECT_EQ(Neighbour_Reads(job), c.neighbour_reads_job);
    EXPECT_EQ(Neighbour_Reads(list), c.neighbour_reads_list);
    EXPECT_EQ(Read_File(list).rfind("\n#LIBMASK\n", 0), 0u);
    for (const auto& e : std::filesystem::directory_iterator(folder))
      EXPECT_NE(e.path().filename().string().back(), '~') << "a temporary file was left";
  }
}

}  // namespace
