#include "krvhost/krvhost.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

constexpr int kAreaSize = 4096;
constexpr int kLock = 1168, kJob = 1172, kStatus = 1176, kCdata = 1340, kSlot = 256;

unsigned char* g_view = nullptr;
std::string g_path;  // the mapping file
std::thread g_thread;
volatile int g_stop = 0;
std::atomic<int> g_jobs{0};
std::string g_last_id;
int g_counter = 0;

int32_t* Field(int offset) { return reinterpret_cast<int32_t*>(g_view + offset); }
int Load(int offset) { return __atomic_load_n(Field(offset), __ATOMIC_ACQUIRE); }
void Store(int offset, int value) { __atomic_store_n(Field(offset), value, __ATOMIC_RELEASE); }

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Writes the reply of the options into `cdata`[0].
void Write_Reply(const Krv_Host_Options& o) {
  char* slot = reinterpret_cast<char*>(g_view + kCdata);
  char id[16];
  if (!o.reply_id.empty()) {
    std::memset(slot, 0, kSlot);
    std::memcpy(slot, o.reply_id.data(), std::min<std::size_t>(o.reply_id.size(), kSlot - 1));
    g_last_id = o.reply_id;
    return;
  }
  switch (o.reply) {
    case 1: std::snprintf(id, sizeof id, "E%06d", ++g_counter % 1000000); break;
    case 2: std::snprintf(id, sizeof id, "E%07d", ++g_counter % 10000000); break;
    case 3:
      std::memset(slot, 'E', kSlot);
      g_last_id.assign(slot, kSlot);
      return;
    default: std::snprintf(id, sizeof id, "E%06d", ++g_counter % 1000000); break;
  }
  std::memset(slot, 0, kSlot);
  std::memcpy(slot, id, std::strlen(id));
  g_last_id = id;
}

// Answers one posted job; returns when the component gave the lock back.
void Answer(const Krv_Host_Options& o, const volatile int* stop) {
  const int owner = Load(kLock);
  if (o.answer == 0) {  // silence: the component times out and unlocks
    while (!*stop && Load(kLock) == owner) Pause(o.poll_ms);
    Store(kJob, 0);
    return;
  }
  if (o.working_ms > 0) {
    Store(kStatus, 1);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(o.working_ms);
    while (!*stop && std::chrono::steady_clock::now() < until && Load(kLock) == owner)
      Pause(o.poll_ms);
  }
  // The job is counted before its outcome can be seen: a component that returns on the
  // outcome finds it counted.
  if (o.truncate_to >= 0) {
    // The view holds no bytes beyond the new size: the service does not look again.
    ++g_jobs;
    if (truncate(g_path.c_str(), o.truncate_to) != 0) --g_jobs;
    if (o.after_answer) o.after_answer();
    while (!*stop) Pause(o.poll_ms);
    return;
  }
  if (o.answer == 2) Write_Reply(o);  // the reply first, then the status that announces it
  ++g_jobs;
  Store(kStatus, o.answer);
  if (o.after_answer) o.after_answer();
  while (!*stop && Load(kLock) == owner) Pause(o.poll_ms);
  Store(kJob, 0);
  Store(kStatus, 0);
}

}  // namespace

unsigned char* Krv_Host_View() { return g_view; }

int Krv_Host_Create_Area(const std::string& temp_folder, std::string* error) {
  const std::string path = temp_folder + "/Windows_Global_Data_Storage";
  unlink(path.c_str());
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0 || ftruncate(fd, kAreaSize) != 0) {
    if (error) *error = "cannot create " + path;
    if (fd >= 0) close(fd);
    return 0;
  }
  void* view = mmap(nullptr, kAreaSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);
  if (view == MAP_FAILED) {
    if (error) *error = "cannot map " + path;
    return 0;
  }
  if (g_view) munmap(g_view, kAreaSize);
  g_view = static_cast<unsigned char*>(view);
  g_path = path;
  return 1;
}

void Krv_Host_Run(const Krv_Host_Options& options, const volatile int* stop) {
  while (!*stop) {
    if (Load(kLock) != 0 && Load(kJob) == 3 && Load(kStatus) == 0) {
      Answer(options, stop);
    } else {
      Pause(options.poll_ms);
    }
  }
}

int Krv_Host_Start(const Krv_Host_Options& options) {
  if (!g_view || g_thread.joinable()) return 0;
  g_stop = 0;
  g_jobs = 0;
  g_thread = std::thread([options] { Krv_Host_Run(options, &g_stop); });
  return 1;
}

void Krv_Host_Stop() {
  g_stop = 1;
  if (g_thread.joinable()) g_thread.join();
  if (g_view) munmap(g_view, kAreaSize);
  g_view = nullptr;
}

int Krv_Host_Jobs() { return g_jobs; }
std::string Krv_Host_Last_Id() { return g_last_id; }
