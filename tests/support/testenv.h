// Test environment: every test runs in its own temporary folder with DATA pointing at the
// shipped data, DRAM and TEMP at folders of its own, and the program's global records
// back at their defaults.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"

// What a test leaves as it found it: the environment, the working folder and the umask.
struct Process_State {
  std::vector<std::string> environment;  // "NAME=value", sorted
  std::string cwd;
  unsigned umask = 0;
};
Process_State Current_Process_State();
// What differs now from the state, a line each; empty when nothing does.
std::string Process_State_Changes(const Process_State& was);
// Puts the environment, the working folder and the umask back as they were.
void Restore_Process_State(const Process_State& was);

// Makes a new folder of the test's own, /tmp/varbx-test-XXXXXX; its path, empty when it
// cannot. The caller removes it.
std::string Make_Temp_Folder();

// A test in a temporary folder of its own (the working folder) with DATA at the shipped
// data and DRAM and TEMP at folders of its own; TearDown gives back the environment, the
// working folder and the umask as SetUp found them and removes the folder.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Path of a file in the shipped source tree (relative to the repository root).
  static std::string Source_Path(const std::string& relative);
  // Writes bytes to a file of the temporary folder.
  static void Write_File(const std::string& name, const std::string& bytes);
  // Reads a whole file; empty when missing.
  static std::string Read_File(const std::string& name);
  static bool File_Exists(const std::string& name);

  std::string dir_;
  Process_State before_;
};

// The time a piece of work took of its own: the wall time since the start less the time
// it waited for a processor (the calling thread, and the children taken off). A loaded
// machine does not lengthen it; a wait, a pause, a blocked open or read does. For the
// bounds on what must never hold a run. Start and read it on one thread.
class Own_Time {
 public:
  Own_Time();
  // Takes the waits for a processor of a child off: one that has ended and is not yet
  // reaped (Wait_Child does this).
  void Take_Off_Child(pid_t pid);
  double Seconds() const;

 private:
  double wall_ = 0.0;      // steady clock at the start, s
  double waited_ = 0.0;    // the thread's waits for a processor at the start, s
  double children_ = 0.0;  // the children's waits for a processor, s
};

// Waits for the child to end and reaps it; its exit status, -1 when it did not end
// normally. With own, the child's waits for a processor are taken off own.
int Wait_Child(pid_t pid, Own_Time* own = nullptr);

// Runs the varbx program with the arguments in the current folder; its exit status.
// stderr_text receives what it wrote on stderr, own_seconds the run's own time (Own_Time).
int Run_Varbx(const std::vector<std::string>& args, std::string* stderr_text = nullptr,
              double* own_seconds = nullptr);

// Users of the tests that need a second person on the machine: they run as root and give
// files and child processes these uids (no account needs to exist for them).
constexpr unsigned kOwnerUid = 65533;      // the member's owner
constexpr unsigned kNeighbourUid = 65534;  // another user who can write to a shared folder
// The group of a project that the member's owner and the neighbour share (each also has a
// group of its own, its uid).
constexpr unsigned kProjectGid = 4200;
// True when the tests run as root; a test of a second user skips otherwise.
bool Running_As_Root();
// Runs body in a child process as the user uid (group uid, no other groups); the value it
// returns is the child's exit status, -1 when the child did not end normally (126: the
// user could not be taken on).
int Run_As_User(unsigned uid, const std::function<int()>& body);
// The same with the primary group gid and the supplementary groups (the groups a login of
// the user would have; gid need not be among them).
int Run_As_User(unsigned uid, unsigned gid, const std::vector<unsigned>& groups,
                const std::function<int()>& body);
// Runs body in a child process (for descriptors and process state the test must not lose);
// its exit status as above.
int Run_In_Child(const std::function<int()>& body);

// Runs a shell command and returns what it wrote on stdout; its exit status in status when
// given (-1 when it did not end normally).
std::string Command_Output(const std::string& command, int* status = nullptr);

// A parameterised case's name for the test list: the description's letters and digits,
// every run of other characters one '_' ("zero curve, minima" gives "zero_curve_minima").
std::string Readable_Name(const std::string& description);

// The test-name generator of a suite whose cases carry their description in `name`.
template <typename Case>
std::string Case_Name(const ::testing::TestParamInfo<Case>& info) {
  return Readable_Name(info.param.name);
}

// The test clock for the scope: it stands at 0 s until the test moves it, and the pauses
// (headless, and of the lock waits) move it on instead of sleeping.
class Test_Clock_Scope {
 public:
  Test_Clock_Scope() { Use_Test_Clock(); }
  ~Test_Clock_Scope() { Use_Steady_Clock(); }
  Test_Clock_Scope(const Test_Clock_Scope&) = delete;
  Test_Clock_Scope& operator=(const Test_Clock_Scope&) = delete;
};

// The index in the steel grade list (the job's grade number) of the first grade whose name
// begins with anfang ("S355" gives "S355 N/NL"); -1 when none does.
int Stahl_Guete_Index(const std::string& anfang);

// Resets the global records of the program (job data, list switches, comment, messages)
// and the module state a run keeps (the loaded and refused profiles, the profile manager,
// the steady clock in place of a test clock).
void Reset_Program_State();

// Runs write(FILE*) against a temporary stream and returns the bytes it wrote.
template <typename Writer>
std::string Capture_Stream(Writer write) {
  std::FILE* f = std::tmpfile();
  write(f);
  std::fflush(f);
  std::rewind(f);
  std::string text;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  std::fclose(f);
  return text;
}
