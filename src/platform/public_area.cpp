#include "platform/public_area.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "platform/host_env.h"
#include "platform/path.h"

struct Public_Mapping {
  int fd = -1;
};

namespace {
std::size_t g_min_size = 2620;
std::string g_refusal;

// Why the opened file cannot serve as the mapping; empty when it can.
std::string Untrusted(const struct stat& st) {
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (st.st_uid != geteuid()) return "belongs to another user";
  if (st.st_mode & (S_IWGRP | S_IWOTH)) return "writable by other users";
  if (st.st_nlink != 1) return std::to_string(st.st_nlink) + " links (one expected)";
  if (static_cast<std::size_t>(st.st_size) < g_min_size)
    return std::to_string(st.st_size) + " bytes (at least " + std::to_string(g_min_size) +
           " needed)";
  return std::string();
}

// The file still holds bytes offset..offset+n-1.
bool Holds(int fd, std::size_t offset, std::size_t n) {
  struct stat st;
  return fstat(fd, &st) == 0 && st.st_size >= 0 &&
         static_cast<std::size_t>(st.st_size) >= offset + n;
}

// Sets (F_WRLCK) or releases (F_UNLCK) the advisory record lock on n bytes at offset: 1
// done, 0 another process holds it, -1 the file system keeps no record locks.
int Record_Lock(int fd, short type, std::size_t offset, std::size_t n) {
  struct flock lock = {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(offset);
  lock.l_len = static_cast<off_t>(n);
  if (fcntl(fd, F_SETLK, &lock) == 0) return 1;
  return errno == EACCES || errno == EAGAIN || errno == EINTR ? 0 : -1;
}
}  // namespace

void Set_Public_Area_Min_Size(std::size_t bytes) { g_min_size = bytes; }

const std::string& Public_Area_Refusal() { return g_refusal; }

std::string Public_Area_Path(const char* name) {
  const char* temp = KRVGetEnv_("TEMP");
  if (!temp || !name || !*name) return std::string();
  return Host_Path(std::string(temp) + "\\" + name);
}

HANDLE OpenFileMappingA(unsigned /*access*/, int /*inherit*/, const char* name) {
  g_refusal.clear();
  const std::string path = Public_Area_Path(name);
  if (path.empty()) {
    g_refusal = "TEMP is not set";
    return nullptr;
  }
  // O_NOFOLLOW: a link planted under the name is not followed; O_NONBLOCK: a FIFO planted
  // there does not block the open (it is refused below as not a regular file).
  const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    g_refusal = path + ": " + (errno == ELOOP ? "a symbolic link" : std::strerror(errno));
    return nullptr;
  }
  struct stat st;
  const std::string why = fstat(fd, &st) != 0 ? std::strerror(errno) : Untrusted(st);
  if (!why.empty()) {
    g_refusal = path + ": " + why;
    close(fd);
    return nullptr;
  }
  auto* mapping = new Public_Mapping;
  mapping->fd = fd;
  return mapping;
}

int Public_Area_Holds(HANDLE mapping, std::size_t n) {
  return mapping && mapping->fd >= 0 && Holds(mapping->fd, 0, n);
}

int Read_Public_Area(HANDLE mapping, std::size_t offset, void* out, std::size_t n) {
  if (!mapping || mapping->fd < 0) return 0;
  const ssize_t got = pread(mapping->fd, out, n, static_cast<off_t>(offset));
  return got >= 0 && static_cast<std::size_t>(got) == n;
}

int Write_Public_Area(HANDLE mapping, std::size_t offset, const void* data, std::size_t n) {
  if (!mapping || mapping->fd < 0 || !Holds(mapping->fd, offset, n)) return 0;
  const ssize_t put = pwrite(mapping->fd, data, n, static_cast<off_t>(offset));
  return put >= 0 && static_cast<std::size_t>(put) == n;
}

int Compare_Exchange_Public_Area(HANDLE mapping, std::size_t offset, int32_t expected,
                                 int32_t desired) {
  if (!mapping || mapping->fd < 0) return -1;
  // The record lock is held only for one read and one write: another component that holds
  // it longer than 100 ms has stopped inside the step, and the word counts as taken. Where
  // the file system keeps no record locks the step runs without one.
  int locked = 0;
  for (int tries = 0; tries < 100; ++tries) {
    if ((locked = Record_Lock(mapping->fd, F_WRLCK, offset, 4)) != 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (locked == 0) return 0;
  int32_t word = 0;
  int result;
  if (!Read_Public_Area(mapping, offset, &word, sizeof word)) {
    result = -1;
  } else if (word != expected) {
    result = 0;
  } else {
    result = Write_Public_Area(mapping, offset, &desired, sizeof desired) ? 1 : -1;
  }
  if (locked > 0) Record_Lock(mapping->fd, F_UNLCK, offset, 4);
  return result;
}

int Flush_Public_Mapping(HANDLE mapping) {
  if (!mapping || mapping->fd < 0) return 0;
  return fdatasync(mapping->fd) == 0;
}

int CloseHandle(HANDLE mapping) {
  if (!mapping) return 0;
  if (mapping->fd >= 0) close(mapping->fd);
  delete mapping;
  return 1;
}
