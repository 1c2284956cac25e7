// The batch mode killed at any point of its writing, and two runs on one member at once:
// the job file and the list are each complete, old or new, and belong together.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/testenv.h"

namespace {

// A six-span concrete member with point loads: the longest list the program writes.
std::string Six_Span_Job(const char* g, const char* p) {
  return std::string(
             "VARBX 8\n"
             " 2 5 1 2 0 5 3 0 1 1 1 1 2 1 1\n"
             " 60 30 ") +
         g + " " + p +
         "\n"
         " 5 6.5 4 7 5.5 6\n"
         " 0 0 0 0 0 0\n"
         " 0 0 0 0 0 0\n"
         " 0 2.5 40 20\n"
         " 2 1.0 15 10\n"
         " 5 3.0 30 0\n"
         " 4 1 1 0 3 4 0.3 1 24 0 1 1 0 \xAE"
         "HE220B\xAF\n"
         " 1  1 78.5 1 25 1 4.8 1 7 1 4.2\n"
         "6 3 1\n"
         "\nGLOBALUSERTEXT 1\n1\nTXB0\n\n\nPROPTS\n 1 1 1 1 1 1 1 1 1 1 1 1 0 1 0 0\n";
}

// Starts a batch run of the member; its messages go to the file `messages`.
pid_t Start_Batch(const char* messages = "/dev/null") {
  pid_t pid = fork();
  if (pid == 0) {
    std::freopen(messages, "w", stderr);
    std::freopen("/dev/null", "w", stdout);
    execl(VARBX_PROGRAM, VARBX_PROGRAM, "SIXS", "x", "1", "x", "-refresh", (char*)nullptr);
    _exit(127);
  }
  return pid;
}

int Wait_For(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class BatchRaceTest : public TempDirTest {
 protected:
  static constexpr const char* kJob = "SIXS_01.INP";
  static constexpr const char* kList = "SIXS_01.UXL";

  // Removes the files of the member's folder other than the job, the list and the lock:
  // what a run killed while writing leaves behind. Their number.
  static int Remove_Leftovers() {
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || name == kJob || name == kList ||
          name == std::string(kJob) + ".LCK")
        continue;
      std::filesystem::remove(entry.path());
      ++removed;
    }
    return removed;
  }

  // The job file and list that one undisturbed run makes of the job.
  void Reference(const std::string& job, std::string* new_job, std::string* new_list) {
    Write_File(kJob, job);
    std::remove(kList);
    ASSERT_EQ(Wait_For(Start_Batch()), 0);
    *new_job = Read_File(kJob);
    *new_list = Read_File(kList);
    ASSERT_TRUE(*new_job != job);  // the run rewrites the job in its own format
    ASSERT_GT(new_list->size(), 10000u);
  }
};

// A kill falls before the writing (the old list, nothing left behind), during it (a
// temporary file of the writer left behind) or after the list was renamed into place (the
// new list, nothing left behind). Kill times are drawn from 0 to 1.25 times a run (the
// median of three undisturbed runs) until kDuring kills fell during the writing and kEach
// before and after it, in at most kMaxRounds rounds. A block of rounds without a kill after the
// writing says the runs got slower than measured, one without a kill before it that they got
// faster: the range follows them.
TEST_F(BatchRaceTest, KillAtAnyPointLeavesOldOrNewFilesWhole) {
  constexpr int kDuring = 20, kEach = 10, kMaxRounds = 200, kBlock = 20;
  const std::string old_job = Six_Span_Job("10", "5");
  const std::string old_list = "\n#LIBMASK\nthe old list, complete\n";
  std::string new_job, new_list;
  Reference(old_job, &new_job, &new_list);

  std::vector<long> runs_us;
  for (int k = 0; k < 3; ++k) {
    Write_File(kJob, old_job);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Wait_For(Start_Batch()), 0);
    runs_us.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - start)
                          .count());
  }
  std::sort(runs_us.begin(), runs_us.end());
  long range_us = runs_us[1] + runs_us[1] / 4;
  std::mt19937 random(2026);
  int before = 0, during = 0, after = 0, old_seen = 0, new_seen = 0;
  int round = 0, block_before = 0, block_after = 0;
  for (; round < kMaxRounds && (during < kDuring || std::min(before, after) < kEach); ++round) {
    if (round > 0 && round % kBlock == 0) {
      if (block_after == 0)
        range_us += range_us / 2;
      else if (block_before == 0)
        range_us -= range_us / 3;
      block_before = block_after = 0;
    }
    Write_File(kJob, old_job);
    Write_File(kList, old_list);
    pid_t pid = Start_Batch();
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (range_us + 1)));
    kill(pid, SIGKILL);
    Wait_For(pid);
    const std::string job = Read_File(kJob), list = Read_File(kList);
    ASSERT_TRUE(job == old_job || job == new_job) << "round " << round << ":\n" << job;
    ASSERT_TRUE(list == old_list || list == new_list)
        << "round " << round << ": list of " << list.size() << " bytes";
    old_seen += list == old_list;
    new_seen += list == new_list;
    if (Remove_Leftovers() > 0) {
      ++during;
    } else if (list == old_list) {
      ++before;
      ++block_before;
    } else {
      ++after;
      ++block_after;
    }
  }
  // The kills fell before, during and after the writing.
  RecordProperty("rounds", round);
  RecordProperty("before", before);
  RecordProperty("during", during);
  RecordProperty("after", after);
  RecordProperty("run_us", static_cast<int>(runs_us[1]));
  EXPECT_GT(old_seen, 0);
  EXPECT_GT(new_seen, 0);
  EXPECT_GT(during, 0);
}

// Two runs on one member with different jobs: whatever order they take, the job file and
// the list on disk come from one job and belong together.
TEST_F(BatchRaceTest, TwoRunsAtOnceLeaveOneConsistentResult) {
  const std::string job_a = Six_Span_Job("10", "5"), job_b = Six_Span_Job("20", "2");
  std::string new_a, list_a, new_b, list_b;
  Reference(job_a, &new_a, &list_a);
  Reference(job_b, &new_b, &list_b);
  ASSERT_TRUE(list_a != list_b);
  for (int round = 0; round < 20; ++round) {
    Write_File(kJob, job_a);
    std::remove(kList);
    pid_t first = Start_Batch("first.err");
    // The second job arrives whole (renamed into place) while the first run works.
    Write_File("incoming", job_b);
    std::rename("incoming", kJob);
    pid_t second = Start_Batch();
    // Where the first run read the job before the second one arrived, it finds its job
    // replaced when it comes to write and leaves the new one alone: that refusal is the
    // only failure allowed to it. Which of the two it meets depends on the scheduler.
    const int first_status = Wait_For(first);
    const std::string first_err = Read_File("first.err");
    if (first_status != 0) {
      EXPECT_EQ(first_status, 1) << first_err;
      EXPECT_NE(first_err.find("while the run was at work"), std::string::npos) << first_err;
    }
    EXPECT_EQ(Wait_For(second), 0);
    const std::string job = Read_File(kJob), list = Read_File(kList);
    ASSERT_TRUE((job == new_a && list == list_a) || (job == new_b && list == list_b))
        << "round " << round;
  }
}

}  // namespace
