#include "support/testenv.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "beam/results.h"
#include "bemess/stab_bemessung.h"
#include "output/userblocks.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "steel/stahl_check.h"
#include "zelkextr/profil.h"
#include "zelkextr/profilmanager.h"

std::string Readable_Name(const std::string& description) {
  std::string name;
  for (char c : description) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? std::string("unnamed") : name;
}

void Reset_Program_State() {
  Reset_JobData();
  Reset_Job_File_Module();
  Reset_Beam_Results();
  Reset_UserBlocks();
  Reset_Recorded_Messages();
  Reset_Stahlbeton_Bemessung();
  Reset_Profil_State();
  Reset_Profilmanager();
  Use_Steady_Clock();
}

Process_State Current_Process_State() {
  Process_State state;
  for (char** e = environ; e && *e; ++e) state.environment.emplace_back(*e);
  std::sort(state.environment.begin(), state.environment.end());
  char cwd[4096];
  state.cwd = getcwd(cwd, sizeof cwd) ? cwd : "";
  const mode_t mask = umask(0);
  umask(mask);
  state.umask = static_cast<unsigned>(mask);
  return state;
}

namespace {

std::string Name_Of(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// The entries of the environment that were there and are no longer (gone), and the entries
// that are new (added); a changed value is in both.
void Environment_Changes(const Process_State& was, const Process_State& now,
                         std::vector<std::string>* gone, std::vector<std::string>* added) {
  std::set_difference(was.environment.begin(), was.environment.end(), now.environment.begin(),
                      now.environment.end(), std::back_inserter(*gone));
  std::set_difference(now.environment.begin(), now.environment.end(), was.environment.begin(),
                      was.environment.end(), std::back_inserter(*added));
}

}  // namespace

std::string Process_State_Changes(const Process_State& was) {
  const Process_State now = Current_Process_State();
  std::string changes;
  std::vector<std::string> gone, added;
  Environment_Changes(was, now, &gone, &added);
  for (const std::string& e : gone) changes += "environment: " + e + " no longer\n";
  for (const std::string& e : added) changes += "environment: " + e + " new\n";
  if (now.cwd != was.cwd) changes += "working folder: " + now.cwd + " for " + was.cwd + "\n";
  if (now.umask != was.umask) {
    char line[64];
    std::snprintf(line, sizeof line, "umask: %03o for %03o\n", now.umask, was.umask);
    changes += line;
  }
  return changes;
}

void Restore_Process_State(const Process_State& was) {
  // Only what changed is touched: the entries that stayed keep their storage.
  const Process_State now = Current_Process_State();
  std::vector<std::string> gone, added;
  Environment_Changes(was, now, &gone, &added);
  for (const std::string& e : added) unsetenv(Name_Of(e).c_str());
  for (const std::string& e : gone) {
    const std::size_t eq = e.find('=');
    if (eq != std::string::npos) setenv(e.substr(0, eq).c_str(), e.c_str() + eq + 1, 1);
  }
  if (!was.cwd.empty()) (void)!chdir(was.cwd.c_str());
  umask(static_cast<mode_t>(was.umask));
}

std::string Make_Temp_Folder() {
  char pattern[] = "/tmp/varbx-test-XXXXXX";
  const char* made = mkdtemp(pattern);
  return made ? made : "";
}

void TempDirTest::SetUp() {
  before_ = Current_Process_State();
  dir_ = Make_Temp_Folder();
  ASSERT_FALSE(dir_.empty());
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  std::filesystem::create_directories(dir_ + "/dram");
  std::filesystem::create_directories(dir_ + "/temp");
  setenv("DATA", (std::string(VARBX_SOURCE_DIR) + "/data").c_str(), 1);
  setenv("DRAM", (dir_ + "/dram").c_str(), 1);
  setenv("TEMP", (dir_ + "/temp").c_str(), 1);
  Reset_Program_State();
}

void TempDirTest::TearDown() {
  Restore_Process_State(before_);
  if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

std::string TempDirTest::Source_Path(const std::string& relative) {
  return std::string(VARBX_SOURCE_DIR) + "/" + relative;
}

void TempDirTest::Write_File(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary);
  out << bytes;
}

std::string TempDirTest::Read_File(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool TempDirTest::File_Exists(const std::string& name) { return std::filesystem::exists(name); }

bool Running_As_Root() { return geteuid() == 0; }

namespace {

// The time a thread or process has waited for a processor (the second field of its
// schedstat, ns), in s; 0 where the kernel does not keep it.
double Waited_For_Processor(const std::string& schedstat) {
  std::ifstream in(schedstat);
  long long ran = 0, waited = 0;
  return in >> ran >> waited ? waited * 1e-9 : 0.0;
}

double Steady_Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Own_Time::Own_Time()
    : wall_(Steady_Seconds()), waited_(Waited_For_Processor("/proc/thread-self/schedstat")) {}

void Own_Time::Take_Off_Child(pid_t pid) {
  children_ += Waited_For_Processor("/proc/" + std::to_string(pid) + "/schedstat");
}

double Own_Time::Seconds() const {
  const double waited = Waited_For_Processor("/proc/thread-self/schedstat") - waited_;
  return Steady_Seconds() - wall_ - waited - children_;
}

int Wait_Child(pid_t pid, Own_Time* own) {
  siginfo_t info{};
  if (own && waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) == 0)
    own->Take_Off_Child(pid);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Run_In_Child(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const int status = body();
    std::fflush(nullptr);  // _exit leaves the streams as they are
    _exit(status);
  }
  return Wait_Child(pid);
}

int Run_As_User(unsigned uid, const std::function<int()>& body) {
  return Run_As_User(uid, uid, {}, body);
}

int Run_As_User(unsigned uid, unsigned gid, const std::vector<unsigned>& groups,
                const std::function<int()>& body) {
  return Run_In_Child([&] {
    const std::vector<gid_t> list(groups.begin(), groups.end());
    if (setgroups(list.size(), list.data()) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
      return 126;
    return body();
  });
}

std::string Command_Output(const std::string& command, int* status) {
  std::string out;
  std::FILE* p = popen(command.c_str(), "r");
  if (!p) {
    if (status) *status = -1;
    return out;
  }
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
  const int raw = pclose(p);
  if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

int Run_Varbx(const std::vector<std::string>& args, std::string* stderr_text, double* own_seconds) {
  std::string err_file = "varbx-stderr.txt";
  Own_Time own;
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    std::freopen(err_file.c_str(), "w", stderr);
    std::freopen("/dev/null", "w", stdout);
    std::vector<char*> argv;
    std::string program = VARBX_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  const int status = Wait_Child(pid, &own);
  if (own_seconds) *own_seconds = own.Seconds();
  if (stderr_text) {
    std::ifstream in(err_file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    *stderr_text = ss.str();
  }
  std::remove(err_file.c_str());
  return status;
}

int Stahl_Guete_Index(const std::string& anfang) {
  int anzahl = 0;
  const Choice_Entry* grades = Get_Stahl_Grade_List(&anzahl);
  for (int k = 0; k < anzahl; ++k)
    if (std::string(grades[k].text).rfind(anfang, 0) == 0) return k;
  return -1;
}
