// The host job protocol against the stand-in host service running in a thread (and, for the
// race, a second component in a child process): answers, time limits, the lock, replies
// that do not fit, and mappings that must not be trusted.
#include "exchange/hostjob.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "exchange/export_varbb.h"
#include "export_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds_Since(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The record as the host sees it, through the stand-in host's own view of the mapping.
int32_t Word(int offset) {
  int32_t v;
  std::memcpy(&v, Krv_Host_View() + offset, sizeof v);
  return v;
}

const char* Slot(int k) {
  return reinterpret_cast<const char*>(Krv_Host_View() + kXJobCdata + k * kXJobCdataSize);
}

const char* Create() {
  return XJob_CreateObject(34, "von Q7-VARBx", "/exec\\Q7-VARBX\\DATA\\XMaske.msk",
                           "von Q7-VARBx automatisch erzeugt");
}

bool Shown(const std::string& title) {
  for (const auto& m : Recorded_Messages())
    if (m.rfind(title, 0) == 0) return true;
  return false;
}

class HostJobTest : public ExportTest {};

TEST_F(HostJobTest, WorkingHostAnswersTheNewIdentification) {
  Krv_Host_Options o;
  o.working_ms = 4000;  // beyond the 3 s that apply only while the host says nothing
  Host(o);
  const auto t0 = Clock::now();
  const char* id = Create();
  ASSERT_NE(id, nullptr) << Messages();
  EXPECT_GE(Seconds_Since(t0), 4.0);
  EXPECT_EQ(std::string(id), Krv_Host_Last_Id());
  EXPECT_EQ(std::strlen(id), 7u);  // "E" and six digits
  // The job as posted: job 3, the application number, the titles and the mask path; the
  // record unlocked afterwards.
  EXPECT_EQ(Word(kXJobIdata), 34);
  EXPECT_STREQ(Slot(1), "von Q7-VARBx");
  EXPECT_STREQ(Slot(2), "/exec\\Q7-VARBX\\DATA\\XMaske.msk");
  EXPECT_STREQ(Slot(3), "von Q7-VARBx automatisch erzeugt");
  EXPECT_EQ(Word(kXJobLock), 0);
  EXPECT_TRUE(Recorded_Messages().empty()) << Messages();
}

TEST_F(HostJobTest, SilentHostTimesOutAfterThreeSecondsAndUnlocks) {
  Krv_Host_Options o;
  o.answer = 0;
  Host(o);
  const auto t0 = Clock::now();
  EXPECT_EQ(Create(), nullptr);
  EXPECT_GE(Seconds_Since(t0), 3.0);
  EXPECT_TRUE(Shown("KRV reagiert nicht")) << Messages();
  EXPECT_EQ(Word(kXJobLock), 0);
}

TEST_F(HostJobTest, RecordOwnedByAnotherComponentIsLeftByteForByte) {
  Host();
  int32_t other = 4711;
  std::memcpy(Krv_Host_View() + kXJobLock, &other, 4);
  std::strcpy(reinterpret_cast<char*>(Krv_Host_View() + kXJobCdata), "fremd");
  const std::string before(reinterpret_cast<char*>(Krv_Host_View()), kXJobEnd);
  EXPECT_EQ(Create(), nullptr);
  EXPECT_TRUE(Shown("KRV ist gerade beschäftigt")) << Messages();
  EXPECT_EQ(std::string(reinterpret_cast<char*>(Krv_Host_View()), kXJobEnd), before);
}

TEST_F(HostJobTest, StatusStandingFromAnEarlierJobIsBusyNotOurAnswer) {
  // No service runs: the status 2 of an earlier job stands. Taken for an answer it would
  // hand back our own request as the identification.
  Host();
  Krv_Host_Stop();
  std::string error;
  ASSERT_EQ(Krv_Host_Create_Area(dir_ + "/temp", &error), 1);
  int32_t two = 2;
  std::memcpy(Krv_Host_View() + kXJobStatus, &two, 4);
  EXPECT_EQ(Create(), nullptr);
  EXPECT_TRUE(Shown("KRV ist gerade beschäftigt")) << Messages();
  EXPECT_EQ(Word(kXJobLock), 0);
  EXPECT_EQ(Word(kXJobStatus), 2);  // the host's word is the host's
}

TEST_F(HostJobTest, RepliesThatDoNotFitTheBufferAreRefused) {
  struct Case {
    int reply;
    bool accepted;
  } cases[] = {{1, true},    // seven characters: the longest identification
               {2, false},   // eight characters
               {3, false}};  // no terminator within the slot
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    Krv_Host_Stop();
    Reset_Host_Job();
    Reset_Recorded_Messages();
    Krv_Host_Options o;
    o.reply = c.reply;
    Host(o);
    const char* id = Create();
    if (c.accepted) {
      ASSERT_NE(id, nullptr) << Messages();
      EXPECT_EQ(std::string(id), Krv_Host_Last_Id());
    } else {
      EXPECT_EQ(id, nullptr);
      EXPECT_TRUE(Shown("Fehler")) << Messages();
    }
    EXPECT_EQ(Word(kXJobLock), 0);
  }
}

TEST_F(HostJobTest, ErrorBusyAndEndlessWorkingGiveTheirBoxes) {
  struct Case {
    int answer, working_ms;
    const char* box;
  } cases[] = {{3, 0, "Fehler | Der Versuch, ein neues KRV-Bauteil anzulegen,"},
               {4, 0, "KRV ist gerade beschäftigt"},
               {2, 60000, "KRV reagiert nicht"}};  // working beyond the (shortened) limit
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    Krv_Host_Stop();
    Reset_Host_Job();
    Reset_Recorded_Messages();
    Set_XJob_Limits(kXJobKeineAntwort_s, 0.5);
    Krv_Host_Options o;
    o.answer = c.answer;
    o.working_ms = c.working_ms;
    Host(o);
    // On the test clock, which only the component's pauses while the host works move: the
    // answer ends the wait, or the limit of working, never the 3 s without an answer.
    Test_Clock_Scope clock;
    EXPECT_EQ(Create(), nullptr);
    EXPECT_LT(Host_Seconds(), 3.0);
    if (c.working_ms > 0) {
      EXPECT_GE(Host_Seconds(), 0.5);
    }
    EXPECT_TRUE(Shown(c.box)) << Messages();
    EXPECT_EQ(Word(kXJobLock), 0);
  }
}

TEST_F(HostJobTest, MappingsThatCannotBeTrustedAreCommunicationFailures) {
  const std::string area = dir_ + "/temp/Windows_Global_Data_Storage";
  const std::string good = dir_ + "/good";
  auto make = [](const std::string& path, int mode, int size) {
    std::filesystem::remove(path);
    std::ofstream(path) << std::string(size, '\0');
    chmod(path.c_str(), mode);
  };
  struct Case {
    const char* name;
    std::function<bool()> prepare;  // false: not possible here (skipped)
    const char* reason;             // the end of the console line that names the refusal
  } cases[] = {
      {"missing",
       [&] {
         std::filesystem::remove(area);
         return true;
       },
       "No such file or directory"},
      {"group-writable",
       [&] {
         make(area, 0620, 4096);
         return true;
       },
       "writable by other users"},
      {"world-writable",
       [&] {
         make(area, 0602, 4096);
         return true;
       },
       "writable by other users"},
      {"too small",
       [&] {
         make(area, 0600, kXJobEnd - 1);
         return true;
       },
       "2619 bytes (at least 2620 needed)"},
      {"link",
       [&] {
         std::filesystem::remove(area);
         make(good, 0600, 4096);
         std::filesystem::create_symlink(good, area);
         return true;
       },
       "a symbolic link"},
      // A second name of another file of the same user: the job record would be written into
      // that file.
      {"hard link",
       [&] {
         std::filesystem::remove(area);
         make(good, 0600, 4096);
         std::filesystem::create_hard_link(good, area);
         return true;
       },
       "2 links (one expected)"},
      {"fifo",
       [&] {
         std::filesystem::remove(area);
         return mkfifo(area.c_str(), 0600) == 0;
       },
       "not a regular file"},
      {"another user's",
       [&] {
         make(area, 0600, 4096);
         return geteuid() == 0 && chown(area.c_str(), 12345, 12345) == 0;
       },
       "belongs to another user"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Host_Job();
    Reset_Recorded_Messages();
    if (!c.prepare()) continue;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Create(), nullptr);
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Public_Area_Mapped(), 0);
    EXPECT_TRUE(Shown("Kommunikationsfehler")) << Messages();
    // One console line with the program's prefix, the file and the reason (the box is
    // written to the console too when there is no window).
    EXPECT_EQ(console.rfind("varbx: Can't access MapFile: " + area + ": " + c.reason + "\n", 0), 0u)
        << console;
  }
  // The other file behind the hard link was not written.
  std::ifstream in(good, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(4096, '\0'));
  // The same file made trustworthy is opened.
  Reset_Host_Job();
  std::filesystem::remove(area);
  make(area, 0600, 4096);
  Map_Public_Area();
  EXPECT_EQ(Public_Area_Mapped(), 1);
}

// A host that truncates the mapping while the job is posted (at once, or after reporting
// "working" for a while) is a host that stopped answering: the window neither dies of
// SIGBUS nor loses the job it shows. The export runs in a child process, so a signal is a
// failure of this test and not the end of the test program.
TEST_F(HostJobTest, MappingTruncatedDuringAPostedJobIsAHostThatStoppedAnswering) {
  Install("Q7-VARBB/APP0032.DEF");
  Beam_4_5();
  JobData.material = MATERIAL_STAHLBETON;
  const std::string area = dir_ + "/temp/Windows_Global_Data_Storage";
  struct Case {
    int truncate_to, working_ms;
  } cases[] = {{0, 0}, {0, 300}, {1200, 0}, {1200, 300}, {2000, 300}};
  enum { DONE = 0, EXPORTED, NO_BOX, JOB_CHANGED, FILE_LEFT };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.truncate_to) + " bytes after " + std::to_string(c.working_ms) +
                 " ms");
    Krv_Host_Stop();
    Reset_Host_Job();
    Krv_Host_Options o;
    o.truncate_to = c.truncate_to;
    o.working_ms = c.working_ms;
    Host(o);
    Own_Time own;  // of this thread and the export's child
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Reset_Recorded_Messages();
      JobData_Struct before;
      std::memcpy(&before, &JobData, sizeof before);
      int code = DONE;
      if (Export_VARBB() != kExportGemeldet) {
        code = EXPORTED;
      } else if (!Shown("KRV reagiert nicht")) {
        code = NO_BOX;
      } else if (std::memcmp(&before, &JobData, sizeof before) != 0) {
        code = JOB_CHANGED;
      } else if (std::filesystem::directory_iterator(member_) !=
                 std::filesystem::directory_iterator()) {
        code = FILE_LEFT;
      }
      _exit(code);
    }
    siginfo_t ended{};
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT), 0);
    own.Take_Off_Child(child);
    const double took = own.Seconds();
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "the export ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), DONE);
    // Noticed when it happens: neither the 3 s without an answer nor the limit of "working"
    // that the status words left in a partly cut record would otherwise run into (the
    // export's own time: a loaded machine does not count).
    EXPECT_LT(took, 3.0);
    EXPECT_EQ(Krv_Host_Jobs(), 1);  // the host truncated
    // The file is left at the host's size, not grown back by the component; where it still
    // holds the lock word, the lock was given back.
    ASSERT_EQ(std::filesystem::file_size(area), static_cast<std::uintmax_t>(c.truncate_to));
    if (c.truncate_to >= kXJobLock + 4) {
      std::ifstream in(area, std::ios::binary);
      in.seekg(kXJobLock);
      int32_t lock = -1;
      in.read(reinterpret_cast<char*>(&lock), sizeof lock);
      EXPECT_EQ(lock, 0);
    }
  }
}

// The host counts a job before the component can see its outcome. A host held back for
// 20 ms right after it stored the status or truncated the mapping has counted the job by
// the time the component returns; the delay only widens the window a late count would fall
// into.
TEST_F(HostJobTest, JobIsCountedBeforeTheComponentSeesItsOutcome) {
  struct Case {
    const char* name;
    int answer, truncate_to;
    bool created;
  } cases[] = {{"success", 2, -1, true}, {"error", 3, -1, false}, {"truncated", 2, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Krv_Host_Stop();
    Reset_Host_Job();
    Reset_Recorded_Messages();
    Krv_Host_Options o;
    o.answer = c.answer;
    o.truncate_to = c.truncate_to;
    o.after_answer = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
    Host(o);
    const char* id = Create();
    EXPECT_EQ(id != nullptr, c.created) << Messages();
    EXPECT_EQ(Krv_Host_Jobs(), 1);
  }
}

// After a shrunken mapping the next job opens the mapping anew: a host that made its area
// again is answered.
TEST_F(HostJobTest, NextJobAfterAShrunkenMappingOpensItAnew) {
  Krv_Host_Options o;
  o.truncate_to = 0;
  Host(o);
  EXPECT_EQ(Create(), nullptr);
  EXPECT_TRUE(Shown("KRV reagiert nicht")) << Messages();
  EXPECT_EQ(Public_Area_Mapped(), 0);
  Krv_Host_Stop();
  Host();  // a new file under the same name
  Reset_Recorded_Messages();
  const char* id = Create();
  ASSERT_NE(id, nullptr) << Messages();
  EXPECT_EQ(std::string(id), Krv_Host_Last_Id());
}

// The identification of the current member goes to the host as the last part of a path:
// VARBX_OBJECT is taken only when it is an identification, by the same rule as the host's
// replies, and nothing is posted otherwise.
TEST_F(HostJobTest, MemberIdentificationIsCheckedBeforeItIsSent) {
  struct Case {
    const char* object;
    bool sent;
  } cases[] = {{"member", true},
               {"E000001", true},
               {"A", true},
               {"1234567", true},
               {"12345678", false},  // cut to 7 it names another
               {"../../etc/passwd", false},
               {"..", false},
               {".", false},
               {"a/b", false},
               {"a\\b", false},
               {"c:x", false},
               {"a\tb", false},
               {"a\x7f", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    Krv_Host_Stop();
    Reset_Host_Job();
    Reset_Recorded_Messages();
    setenv("VARBX_OBJECT", c.object, 1);
    Host();
    const char* id = Create();
    if (c.sent) {
      ASSERT_NE(id, nullptr) << Messages();
      EXPECT_EQ(std::string(Slot(0)), id);  // the host's reply replaced the source
      EXPECT_EQ(Krv_Host_Jobs(), 1);
    } else {
      EXPECT_EQ(id, nullptr);
      EXPECT_TRUE(
          Shown("Fehler | Der Versuch, ein neues KRV-Bauteil anzulegen, | ist "
                "fehlgeschlagen. | Die Kennung des aktuellen Bauteils ist ungültig."))
          << Messages();
      EXPECT_EQ(Krv_Host_Jobs(), 0);
      EXPECT_EQ(Word(kXJobLock), 0);
      EXPECT_EQ(Word(kXJobJob), 0);
    }
  }
}

TEST_F(HostJobTest, TextsTooLongForTheirSlotAreRefusedBeforeLocking) {
  Host();
  const std::string mask(300, 'x');
  EXPECT_EQ(XJob_CreateObject(34, "von Q7-VARBx", mask.c_str(), "lang"), nullptr);
  EXPECT_TRUE(Shown("Fehler")) << Messages();
  EXPECT_EQ(Word(kXJobLock), 0);
  EXPECT_EQ(Krv_Host_Jobs(), 0);
}

TEST_F(HostJobTest, TwoComponentsRacingForTheRecordOneWins) {
  Krv_Host_Options o;
  o.working_ms = 500;  // the winner keeps the record while the other one knocks
  Host(o);
  Map_Public_Area();
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {  // the second component: its own process, its own window id
    char c;
    (void)!read(go[0], &c, 1);
    _exit(Create() ? 0 : 1);
  }
  close(go[0]);
  (void)!write(go[1], "xx", 2);  // both start now
  const char* mine = Create();
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(go[1]);
  ASSERT_TRUE(WIFEXITED(status));
  const bool child_won = WEXITSTATUS(status) == 0;
  EXPECT_NE(mine != nullptr, child_won) << Messages();
  EXPECT_EQ(Krv_Host_Jobs(), 1);
  EXPECT_EQ(Word(kXJobLock), 0);
}

}  // namespace
