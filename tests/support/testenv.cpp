#include "support/testenv.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "beam/results.h"
#include "bemess/stab_bemessung.h"
#include "output/userblocks.h"
#include "platform/messages.h"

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
}

void TempDirTest::SetUp() {
  char cwd[4096];
  old_cwd_ = getcwd(cwd, sizeof cwd) ? cwd : ".";
  char pattern[] = "/tmp/varbx-test-XXXXXX";
  char* made = mkdtemp(pattern);
  ASSERT_NE(made, nullptr);
  dir_ = made;
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  std::filesystem::create_directories(dir_ + "/dram");
  std::filesystem::create_directories(dir_ + "/temp");
  setenv("DATA", (std::string(VARBX_SOURCE_DIR) + "/data").c_str(), 1);
  setenv("DRAM", (dir_ + "/dram").c_str(), 1);
  setenv("TEMP", (dir_ + "/temp").c_str(), 1);
  Reset_Program_State();
}

void TempDirTest::TearDown() {
  if (!old_cwd_.empty()) (void)!chdir(old_cwd_.c_str());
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

int Run_In_Child(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const int status = body();
    std::fflush(nullptr);  // _exit leaves the streams as they are
    _exit(status);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Run_As_User(unsigned uid, const std::function<int()>& body) {
  return Run_In_Child([&] {
    if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0) return 126;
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

int Run_Varbx(const std::vector<std::string>& args, std::string* stderr_text) {
  std::string err_file = "varbx-stderr.txt";
  pid_t pid = fork();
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
  int status = 0;
  waitpid(pid, &status, 0);
  if (stderr_text) {
    std::ifstream in(err_file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    *stderr_text = ss.str();
  }
  std::remove(err_file.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
