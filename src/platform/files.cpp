#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace {

File_Fault g_fault = File_Fault::kNone;
int g_fault_skip = 0;
long g_write_budget = 0;
// Tests: called between the last write and the rename (Set_Rename_Hook).
std::function<void(const std::string&, const std::string&)> g_rename_hook;

// The fault armed for this replacement, if any: the hook fires once and clears.
File_Fault Take_Fault() {
  if (g_fault == File_Fault::kNone) return File_Fault::kNone;
  if (g_fault_skip > 0) {
    --g_fault_skip;
    return File_Fault::kNone;
  }
  File_Fault f = g_fault;
  g_fault = File_Fault::kNone;
  return f;
}

std::string Errno_Text(int err) { return std::strerror(err); }

std::string Folder_Of(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string Name_Of(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The stream of a write fault: its writes go to the file until the budget is spent, then
// fail as a full disk does.
struct Budget_Cookie {
  int fd;
  long budget;
};

ssize_t Budget_Write(void* cookie, const char* data, size_t size) {
  auto* c = static_cast<Budget_Cookie*>(cookie);
  if (c->budget <= 0) {
    errno = ENOSPC;
    return -1;
  }
  size_t n = size < static_cast<size_t>(c->budget) ? size : static_cast<size_t>(c->budget);
  ssize_t w = write(c->fd, data, n);
  if (w > 0) c->budget -= w;
  return w;
}

int Budget_Close(void* cookie) {
  auto* c = static_cast<Budget_Cookie*>(cookie);
  int r = close(c->fd);
  delete c;
  return r;
}

std::FILE* Open_Budget_Stream(int fd, long budget) {
  cookie_io_functions_t io = {nullptr, Budget_Write, nullptr, Budget_Close};
  auto* c = new Budget_Cookie{fd, budget};
  std::FILE* f = fopencookie(c, "wb", io);
  if (!f) delete c;
  return f;
}

// The folder that holds path; false when it cannot be told.
bool Folder_Stat(const std::string& path, struct stat* folder) {
  return stat(Folder_Of(path).c_str(), folder) == 0;
}

// The owner of the folder that holds path; false when it cannot be told.
bool Folder_Owner(const std::string& path, uid_t* uid, gid_t* gid) {
  struct stat st;
  if (!Folder_Stat(path, &st)) return false;
  *uid = st.st_uid;
  *gid = st.st_gid;
  return true;
}

// What Open_Replace_File makes at the target: the permission bits of a file found there that
// the new file keeps (-1: the runner's default, from the umask), the bits the new file may
// hold at most, the group it is for (-1: the group a new file of the runner takes in the
// folder) and the owner a program running as root gives it (-1: none known). found:
// something stands at the target.
struct Target_Plan {
  bool found = false;
  int mode = -1;
  int limit = 0777;
  int uid = -1, gid = -1;
};

// Why the target cannot be replaced, or empty when it can; *plan what the new file takes.
// source is the file the content is made from (exists false: none): the new file takes no
// group or other bit it lacks (the owner's read and write it always has, so that the file
// can be replaced again) and is for its group; a program running as root gives the new file
// its owner, or without it the folder's owner and group. A regular file found at the target
// keeps its bits (and, for root, its owner) only when it belongs to someone who may read the
// content anyway: the runner or the source's owner, for root that owner alone; without a
// source such a file passes its group on too. A file of anyone else (a third user's, planted
// in a folder others may write) passes on nothing: the new file is made as if nothing had
// been there. A link at the target is replaced, never followed; the new file takes no group
// or other bit that the file behind it lacks.
std::string Refuse_Target(const std::string& path, const File_Stand& source, Target_Plan* plan) {
  *plan = Target_Plan();
  if (source.exists) plan->limit = static_cast<int>((source.mode | 0600) & 0777);
  struct stat folder;
  const bool folder_known = Folder_Stat(path, &folder);
  const bool root = geteuid() == 0;
  if (source.exists) {
    plan->uid = static_cast<int>(source.uid);
    plan->gid = static_cast<int>(source.gid);
  } else if (folder_known && root) {
    plan->uid = static_cast<int>(folder.st_uid);
    plan->gid = static_cast<int>(folder.st_gid);
  }
  struct stat st;
  const bool exists = lstat(path.c_str(), &st) == 0;
  plan->found = exists || errno != ENOENT;
  if (!exists && errno != ENOENT) return Errno_Text(errno);
  if (!exists) return std::string();
  // In a folder with the sticky bit only the file's owner, the folder's owner and root may
  // replace a file: said before a byte is written, not when the rename fails.
  if (folder_known && (folder.st_mode & S_ISVTX) && !root && st.st_uid != geteuid() &&
      folder.st_uid != geteuid())
    return "it belongs to another user (uid " + std::to_string(st.st_uid) +
           ") in a folder with the sticky bit, which keeps it from being replaced";
  if (S_ISLNK(st.st_mode)) {
    struct stat behind;
    if (stat(path.c_str(), &behind) == 0)
      plan->limit &= static_cast<int>((behind.st_mode & 0077) | 0700);
    return std::string();
  }
  if (!S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) return "it is a folder, not a file";
    if (S_ISFIFO(st.st_mode)) return "it is a FIFO, not a regular file";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device, not a regular file";
    return "it is not a regular file";
  }
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return "the file is read-only";
  const long long found = st.st_uid;
  const bool keeps =
      root ? found == plan->uid : found == geteuid() || (source.exists && found == source.uid);
  if (!keeps) return std::string();
  // The permission bits only: a set-uid, set-gid or sticky bit planted on the old file
  // would otherwise pass to a file now owned by whoever runs the program.
  plan->mode = static_cast<int>(st.st_mode & 0777);
  plan->uid = static_cast<int>(st.st_uid);
  // The group of what the content is made from decides who reads it; only a file made from
  // nothing else keeps the group of the file it replaces.
  if (!source.exists) plan->gid = static_cast<int>(st.st_gid);
  return std::string();
}

File_Stand Stand_Of(const struct stat& st) {
  File_Stand s;
  s.exists = true;
  s.device = static_cast<unsigned long long>(st.st_dev);
  s.inode = static_cast<unsigned long long>(st.st_ino);
  s.size = static_cast<long long>(st.st_size);
  s.mtime_s = static_cast<long long>(st.st_mtim.tv_sec);
  s.mtime_ns = static_cast<long long>(st.st_mtim.tv_nsec);
  s.uid = static_cast<long long>(st.st_uid);
  s.gid = static_cast<long long>(st.st_gid);
  s.mode = static_cast<unsigned>(st.st_mode & 0777);
  return s;
}

std::mt19937_64& Temp_Names() {
  static std::mt19937_64 random{std::random_device{}() ^ static_cast<unsigned long long>(getpid())};
  return random;
}

// The first part of the names of the temporary files beside path: ".<name>.".
std::string Temp_Prefix(const std::string& path) {
  std::string prefix = ".";
  prefix += Name_Of(path);
  prefix += '.';
  return prefix;
}

// Creates a new temporary file beside the target under a name of its own with the
// permission bits mode (less the umask); never follows a link planted at that name (O_EXCL
// fails on any existing name).
int Create_Temp(const std::string& path, int mode, std::string* temp_path, std::string* error) {
  std::mt19937_64& random = Temp_Names();
  const std::string base = Folder_Of(path) + "/" + Temp_Prefix(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "%012llx~",
                  static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
    std::string name = base + suffix;
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  static_cast<mode_t>(mode));
    if (fd >= 0) {
      *temp_path = name;
      return fd;
    }
    if (errno != EEXIST) {
      *error = "no temporary file in " + Folder_Of(path) + ": " + Errno_Text(errno);
      return -1;
    }
  }
  *error = "no free temporary name in " + Folder_Of(path);
  return -1;
}

// The process's umask, without changing it (a second thread may be making a file).
mode_t Current_Umask() {
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status))
      found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
    if (found) return static_cast<mode_t>(mask & 0777);
  }
  const mode_t mask = umask(022);  // a kernel without the Umask line: read it by setting it
  umask(mask);
  return mask;
}

// Whether the runner may give a file of its own the group gid: root may give any, another
// user a group it belongs to (its effective group or one of its supplementary groups).
bool May_Give_Group(gid_t gid) {
  if (geteuid() == 0 || getegid() == gid) return true;
  const int count = getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  const int got = getgroups(count, groups.data());
  return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

// Gives the new (still private) file the group of the plan, then its final permission bits:
// those kept from the old file, or the runner's default (0666 less the umask), within the
// plan's limit. A file that did not get its group (the runner is neither root nor a member,
// or the file system keeps it from taking it) gets no group bit: it is never readable by a
// group that could not read what it is made from. Without a planned group the file keeps
// the group the folder gave it, as any new file of the runner there.
void Give_Group_And_Mode(int fd, const Target_Plan& plan) {
  int mode = (plan.mode >= 0 ? plan.mode : 0666 & ~static_cast<int>(Current_Umask())) & plan.limit;
  if (plan.gid >= 0) {
    const gid_t gid = static_cast<gid_t>(plan.gid);
    if (May_Give_Group(gid)) (void)!fchown(fd, static_cast<uid_t>(-1), gid);
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_gid != gid) mode &= ~070;
  }
  (void)!fchmod(fd, static_cast<mode_t>(mode));
}

// Whether the name holds the file written: the same device and inode. A file of another user
// renamed onto the temporary name before the rename (in a folder he may write without the
// sticky bit) went over the target in its place; so did one renamed onto the target after it.
bool Holds_Written(const std::string& path, const File_Stand& written) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 &&
         static_cast<unsigned long long>(st.st_dev) == written.device &&
         static_cast<unsigned long long>(st.st_ino) == written.inode;
}

void Sync_Folder(const std::string& path) {
  int fd = open(Folder_Of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

void Seed_Temp_Names(unsigned long long seed) { Temp_Names().seed(seed); }

void Set_Rename_Hook(std::function<void(const std::string&, const std::string&)> hook) {
  g_rename_hook = std::move(hook);
}

void Set_File_Fault(File_Fault fault, int skip, long write_budget) {
  g_fault = fault;
  g_fault_skip = skip;
  g_write_budget = write_budget;
}

int Open_Replace_File(Replace_File* rf, const std::string& path) {
  rf->path = path;
  rf->temp_path.clear();
  rf->error.clear();
  rf->file = nullptr;
  rf->written = File_Stand();
  rf->found = rf->replaced = false;
  Target_Plan plan;
  rf->error = Refuse_Target(path, rf->source, &plan);
  rf->found = plan.found;
  if (!rf->error.empty()) return 0;
  // Made for its owner alone: nobody can open the temporary file (and read on through that
  // descriptor later) until it has the group it is for and its final bits.
  int fd = Create_Temp(path, 0600, &rf->temp_path, &rf->error);
  if (fd < 0) return 0;
  Give_Group_And_Mode(fd, plan);
  // Only root makes files in another user's folder that the user then could not replace.
  const bool root = geteuid() == 0;
  rf->owner_uid = root ? plan.uid : -1;
  rf->owner_gid = root ? plan.gid : -1;
  rf->fault = Take_Fault();
  rf->fd = fd;
  rf->file =
      rf->fault == File_Fault::kWrite ? Open_Budget_Stream(fd, g_write_budget) : fdopen(fd, "wb");
  if (!rf->file) {
    rf->error = Errno_Text(errno);
    close(fd);
    unlink(rf->temp_path.c_str());
    return 0;
  }
  return 1;
}

int Commit_Replace_File(Replace_File* rf) {
  if (!rf->file) {
    if (rf->error.empty()) rf->error = "the file was not opened";
    return 0;
  }
  File_Fault fault = rf->fault;
  rf->fault = File_Fault::kNone;
  bool ok = std::fflush(rf->file) == 0 && !std::ferror(rf->file) && fault != File_Fault::kFlush;
  if (!ok) rf->error = fault == File_Fault::kFlush ? "the flush failed" : "a write failed";
  const int fd = fileno(rf->file) >= 0 ? fileno(rf->file) : rf->fd;
  rf->fd = -1;
  // The owner is given once every byte is in: until then the file is root's (its group, given
  // at the open, is one that may read the content anyway). Where the file system knows no
  // owners (or maps root to nobody) the file stays as made.
  if (ok && rf->owner_uid >= 0)
    (void)!fchown(fd, static_cast<uid_t>(rf->owner_uid), static_cast<gid_t>(rf->owner_gid));
  if (ok && fsync(fd) != 0) {
    ok = false;
    rf->error = "fsync failed: " + Errno_Text(errno);
  }
  // The file written, as the name must hold it after the rename.
  struct stat st;
  if (ok && fstat(fd, &st) != 0) {
    ok = false;
    rf->error = "fstat failed: " + Errno_Text(errno);
  }
  if (ok) rf->written = Stand_Of(st);
  if (std::fclose(rf->file) != 0 && ok) {
    ok = false;
    rf->error = "close failed: " + Errno_Text(errno);
  }
  rf->file = nullptr;
  rf->held_back = rf->replaced = false;
  if (ok && rf->may_rename) {
    // As late as it can be: what the caller checks holds up to the rename itself.
    const std::string why = rf->may_rename();
    if (!why.empty()) {
      ok = false;
      rf->held_back = true;
      rf->error = why;
    }
  }
  if (ok) {
    if (g_rename_hook) g_rename_hook(rf->temp_path, rf->path);
    if (fault == File_Fault::kRename) {
      rf->error = "the rename failed";
    } else if (std::rename(rf->temp_path.c_str(), rf->path.c_str()) != 0) {
      rf->error = "the rename failed: " + Errno_Text(errno);
    } else {
      Sync_Folder(rf->path);
      if (Holds_Written(rf->path, rf->written)) return 1;
      // Reported, never taken for a save. The temporary name was renamed away: whatever
      // stands there now is not this run's to remove.
      rf->replaced = true;
      rf->error = "it was replaced during the run: the name does not hold the file this run wrote";
      return 0;
    }
  }
  unlink(rf->temp_path.c_str());
  return 0;
}

void Abandon_Replace_File(Replace_File* rf) {
  if (rf->file) std::fclose(rf->file);
  rf->file = nullptr;
  rf->fault = File_Fault::kNone;
  rf->fd = -1;
  if (!rf->temp_path.empty()) unlink(rf->temp_path.c_str());
}

int Remove_Stale_Temp_Files(const std::string& path) {
  const std::string folder = Folder_Of(path), prefix = Temp_Prefix(path);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    // Exactly the names Create_Temp makes: the prefix, 12 hex digits and '~'.
    if (name.size() != prefix.size() + 13 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.back() != '~' ||
        name.find_first_not_of("0123456789abcdef", prefix.size()) != name.size() - 1)
      continue;
    std::string full = folder + "/" + name;
    struct stat st;
    if (lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(full.c_str()) == 0)
      ++removed;
  }
  closedir(dir);
  return removed;
}

int Replace_File_Bytes(Replace_File* rf, const std::string& path, std::string_view bytes) {
  if (!Open_Replace_File(rf, path)) return 0;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), rf->file);
  return Commit_Replace_File(rf);
}

int Replace_File_Bytes(const std::string& path, std::string_view bytes, std::string* error,
                       const File_Stand& source) {
  Replace_File rf;
  rf.source = source;
  const int ok = Replace_File_Bytes(&rf, path, bytes);
  if (!ok && error) *error = rf.error;
  return ok;
}

namespace {

// Why a symbolic link at a member's input name is not followed, or empty when it may be: it
// belongs to the user running the program. A link of anyone else, the folder's owner
// included, would hand what the runner can read to a file its owner can read.
std::string Refuse_Foreign_Link(const struct stat& link) {
  if (link.st_uid == geteuid()) return std::string();
  return "it is a symbolic link of another user (uid " + std::to_string(link.st_uid) +
         "), not followed";
}

// Opens path for reading when it is a regular file of at most max_size bytes: the
// descriptor, -1 refused (error says why), -2 when nothing exists at path. member: a link
// at the name is followed only as Refuse_Foreign_Link allows, and the name must stay what
// it was (a link or not, the same link) from the first look to the open.
int Open_Regular(const std::string& path, std::string* error, size_t max_size, struct stat* st,
                 bool member = false) {
  struct stat named;
  if (lstat(path.c_str(), &named) != 0) {
    if (errno == ENOENT) return -2;
    *error = "it cannot be opened: " + Errno_Text(errno);
    return -1;
  }
  const bool link = S_ISLNK(named.st_mode);
  if (member && link) {
    *error = Refuse_Foreign_Link(named);
    if (!error->empty()) return -1;
  }
  // O_NONBLOCK: opening a FIFO without a writer must not wait; the type check follows.
  // O_NOFOLLOW: a name that was no link at the first look is opened as it was.
  const int flags =
      O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (member && !link ? O_NOFOLLOW : 0);
  int fd = open(path.c_str(), flags);
  if (fd < 0) {
    *error = member && errno == ELOOP ? "it changed while it was opened"
                                      : "it cannot be opened: " + Errno_Text(errno);
    return -1;
  }
  struct stat again;
  if (member && link &&
      (lstat(path.c_str(), &again) != 0 || again.st_dev != named.st_dev ||
       again.st_ino != named.st_ino || again.st_uid != named.st_uid)) {
    *error = "it changed while it was opened";
    close(fd);
    return -1;
  }
  if (fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
    *error = S_ISDIR(st->st_mode) ? "it is a folder, not a file" : "it is not a regular file";
    close(fd);
    return -1;
  }
  if (static_cast<unsigned long long>(st->st_size) > max_size) {
    *error = "it is larger than " + std::to_string(max_size) + " bytes";
    close(fd);
    return -1;
  }
  return fd;
}

// Reads the open descriptor to its end (a file that grows while being read up to max_size)
// and closes it; false with error when a read fails.
bool Read_All(int fd, std::string* bytes, std::string* error, size_t size, size_t max_size) {
  bytes->resize(size);
  size_t done = 0;
  for (;;) {
    if (done == bytes->size()) {
      if (bytes->size() >= max_size) break;
      bytes->resize(std::min(max_size, bytes->size() + 4096));  // grew while being read
    }
    ssize_t n = read(fd, bytes->data() + done, bytes->size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = "it cannot be read: " + Errno_Text(errno);
      close(fd);
      bytes->clear();
      return false;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  bytes->resize(done);
  close(fd);
  return true;
}

// Read_Regular_File and Read_Member_File: see files.h.
int Read_File_Checked(const std::string& path, std::string* bytes, std::string* error,
                      size_t max_size, bool member, File_Stand* stand) {
  bytes->clear();
  if (stand) *stand = File_Stand();
  struct stat st;
  int fd = Open_Regular(path, error, max_size, &st, member);
  if (fd == -2) return 0;
  if (fd < 0) return -1;
  if (!Read_All(fd, bytes, error, static_cast<size_t>(st.st_size), max_size)) return -1;
  // The stand when the reading began: a write during the read already counts as a change.
  if (stand) *stand = Stand_Of(st);
  return 1;
}

}  // namespace

std::FILE* Open_Regular_File(const std::string& path, std::string* error, size_t max_size) {
  error->clear();
  struct stat st;
  int fd = Open_Regular(path, error, max_size, &st);
  if (fd < 0) return nullptr;
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = fdopen(fd, "rb");
  if (!f) {
    *error = "it cannot be opened: " + Errno_Text(errno);
    close(fd);
  }
  return f;
}

int Read_Regular_File(const std::string& path, std::string* bytes, std::string* error,
                      size_t max_size, File_Stand* stand) {
  return Read_File_Checked(path, bytes, error, max_size, false, stand);
}

int Read_Member_File(const std::string& path, std::string* bytes, std::string* error,
                     size_t max_size, File_Stand* stand) {
  return Read_File_Checked(path, bytes, error, max_size, true, stand);
}

File_Stand Current_File_Stand(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? Stand_Of(st) : File_Stand();
}

void Open_Closed_Standard_Descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open takes the lowest free descriptor: this one, the lower ones being open by now.
    const int opened = open("/dev/null", O_RDWR);
    if (opened >= 0 && opened != fd) close(opened);
  }
}

namespace {
struct Held_Lock {
  int fd;
  int count;
};
std::map<std::string, Held_Lock> g_held;  // lock files this process holds
std::function<void()> g_lock_open_hook;   // tests: the moment after a found lock file is opened

// Opens the lock file read-only (flock needs no more). A lock file this run makes is made
// exclusively, and only such a file is given to the folder's owner when root runs in another
// user's folder. One that is there already is taken only as a plain file with one name, of
// the user running the program or of the folder's owner: any other file of the disk
// hard-linked or symbolically linked at the lock's name is never opened for another user's
// lock, let alone handed over. The descriptor, or -1 with *error naming the lock file.
int Open_Lock_File(const std::string& lock_path, std::string* error) {
  const std::string named = "the lock file " + lock_path;
  constexpr int kAttempts = 3;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    int fd = open(lock_path.c_str(),
                  O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    uid_t folder_uid = 0;
    gid_t folder_gid = 0;
    const bool folder_known = Folder_Owner(lock_path, &folder_uid, &folder_gid);
    if (fd >= 0) {
      // Root running in another user's folder leaves the lock file it made to the folder's
      // owner, who can then run the member and delete the lock.
      struct stat st;
      if (geteuid() == 0 && folder_known && fstat(fd, &st) == 0 && st.st_uid != folder_uid)
        (void)!fchown(fd, folder_uid, folder_gid);
      return fd;
    }
    if (errno != EEXIST) {
      *error = named + " cannot be made: " + Errno_Text(errno);
      return -1;
    }
    // A file removed meanwhile (gone from the folder, or caught by the look with no name
    // left) is made anew.
    struct stat seen;
    if (lstat(lock_path.c_str(), &seen) != 0) {
      if (errno == ENOENT) continue;
      *error = named + " cannot be opened: " + Errno_Text(errno);
      return -1;
    }
    if (seen.st_nlink == 0) continue;
    if (S_ISLNK(seen.st_mode)) {
      *error = named + " is a symbolic link, not a lock file";
      return -1;
    }
    if (!S_ISREG(seen.st_mode)) {
      *error = named + " is not a regular file";
      return -1;
    }
    if (seen.st_nlink != 1) {
      *error = named + " is a hard link: the file has " + std::to_string(seen.st_nlink) +
               " names, a lock file one";
      return -1;
    }
    if (seen.st_uid != geteuid() && !(folder_known && seen.st_uid == folder_uid)) {
      *error = named + " belongs to another user (uid " + std::to_string(seen.st_uid) +
               "), neither to the runner nor to the folder's owner";
      return -1;
    }
    fd = open(lock_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT) continue;
      *error = named + " cannot be opened: " + Errno_Text(errno);
      return -1;
    }
    if (g_lock_open_hook) g_lock_open_hook();
    // Still the file looked at: not swapped for another between the look and the open, and
    // not removed since (a lock on a file without a name keeps no other run out).
    struct stat opened;
    const bool checked = fstat(fd, &opened) == 0;
    if (checked && opened.st_dev == seen.st_dev && opened.st_ino == seen.st_ino &&
        opened.st_nlink == 1 && opened.st_uid == seen.st_uid)
      return fd;
    close(fd);
    if (checked && opened.st_nlink == 0) continue;
    *error = named + " changed while it was opened";
    return -1;
  }
  *error = named + " was removed each time it was opened (" + std::to_string(kAttempts) +
           " times); no lock was taken";
  return -1;
}

}  // namespace

void Set_Lock_Open_Hook(std::function<void()> hook) { g_lock_open_hook = std::move(hook); }

int File_Lock::Acquire(const std::string& lock_path, int wait_ms, std::string* error) {
  Release();
  auto it = g_held.find(lock_path);
  if (it != g_held.end()) {
    ++it->second.count;
    fd_ = it->second.fd;
    path_ = lock_path;
    return 1;
  }
  int fd = Open_Lock_File(lock_path, error);
  if (fd < 0) return 0;
  const double deadline = Host_Seconds() + wait_ms / 1000.0;
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || Host_Seconds() >= deadline) {
      char waited[32];
      std::snprintf(waited, sizeof waited, "%.1f s", wait_ms / 1000.0);
      *error = errno == EWOULDBLOCK || errno == EINTR
                   ? "another run of the member holds " + lock_path + " for more than " + waited
                   : "the lock " + lock_path + " cannot be taken: " + Errno_Text(errno);
      close(fd);
      return 0;
    }
    Host_Pause_Ms(10);
  }
  g_held[lock_path] = Held_Lock{fd, 1};
  fd_ = fd;
  path_ = lock_path;
  return 1;
}

void File_Lock::Release() {
  if (fd_ < 0) return;
  auto it = g_held.find(path_);
  if (it != g_held.end() && --it->second.count == 0) {
    flock(it->second.fd, LOCK_UN);
    close(it->second.fd);
    g_held.erase(it);
  }
  fd_ = -1;
  path_.clear();
}

std::string Current_Folder() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}
