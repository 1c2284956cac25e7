#include "platform/spawn.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/path.h"

extern char** environ;

namespace {
std::vector<std::string> g_windows;  // titles of the windows the window layer shows
}

int KRVSpawnv_(int mode, const char* path, const char* const* argv) {
  if (!path || !argv || !argv[0]) return -1;
  std::string program = Host_Path(path);
  std::vector<std::string> args;
  for (const char* const* a = argv; *a; ++a) args.emplace_back(*a);
  args[0] = program;
  std::vector<char*> vector;
  for (std::string& a : args) vector.push_back(a.data());
  vector.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, vector.data(), environ) != 0) return -1;
  if (mode != KRV_P_WAIT) return static_cast<int>(pid);
  int status = 0;
  pid_t r;
  do {
    r = waitpid(pid, &status, 0);
  } while (r < 0 && errno == EINTR);
  if (r < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Is_Spawned_Program_Running(int process_id) {
  if (process_id <= 0) return 0;
  int status = 0;
  pid_t r = waitpid(static_cast<pid_t>(process_id), &status, WNOHANG);
  return r == 0 ? 1 : 0;
}

int FindKRVWindow_(const char* title, int n) {
  if (!title || n <= 0) return 0;
  for (const std::string& w : g_windows)
    if (std::strncmp(w.c_str(), title, static_cast<size_t>(n)) == 0) return 1;
  return 0;
}

void Register_KRV_Window(const char* title) {
  if (title) g_windows.emplace_back(title);
}

void Unregister_KRV_Window(const char* title) {
  if (!title) return;
  auto it = std::find(g_windows.begin(), g_windows.end(), std::string(title));
  if (it != g_windows.end()) g_windows.erase(it);
}
