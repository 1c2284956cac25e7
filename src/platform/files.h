// Safe replacement of every file the program writes (job file, output list, PDF and PNG
// pages, converted annex files, export files): the new content goes to a temporary file
// created exclusively (O_EXCL, unique name, owner-only bits 0600, never the old file's
// set-uid, set-gid or sticky bit) in the target's folder, which takes its group and then its
// final bits before a byte is written, is flushed and fsync'ed and is renamed over the target
// only when every byte was written. A crash, a full disk, a planted link or a second run
// never leaves half a file. After the rename the name must hold the file written (its device
// and inode): a file another user renamed onto the temporary name meanwhile, in a folder he
// may write, makes the replacement fail as replaced during the run, never pass as done.
//
// The target may be missing, a regular file that has a write permission bit, or a symbolic
// link (the link itself is replaced; its destination stays untouched; the new file takes no
// permission bit for group or others that the destination lacks). Anything else (a folder,
// a FIFO, a device such as /dev/full) and a regular file without any write bit are refused
// before a byte is written, and so is a file of another user in a folder whose sticky bit
// keeps the runner from replacing it. The write bits are judged from the mode, since a
// program running as root would otherwise replace a file its owner made read-only.
//
// Who may read the new file. The caller names the file the content is made from (the job
// file for the job, its list and its exports; the list for its PDF and page images): the new
// file takes no permission bit for group or others that this file lacks, and it takes this
// file's group, neither the folder's (set-group-id) group nor the runner's primary group.
// Where the runner may not give it that group (it is neither root nor a member of it) the
// new file gets no group bit at all. Without such a file the new file keeps the group of a
// file it replaces under the same condition, or else takes the group the folder gives any
// new file. A file found at the target passes its permission bits (and, for root, its owner)
// on only when it belongs to someone who may read the content anyway: the user running the
// program or the owner of the file the content is made from. A program running as root
// gives the new file to the owner and group of the file the content is made from, or
// without one to the folder's owner and group: the member stays its owner's to run, edit and
// delete. A third user's file at the target is replaced by a new file like a missing one;
// neither its owner, nor its group, nor its mode ever passes to what is written there.
//
// Also here: a bounded check that a file to be read is a regular file, and the advisory
// lock that keeps two runs of one member apart.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

enum class File_Fault { kNone, kWrite, kFlush, kRename };

// What identifies the content of a file as it was read or written: device, inode, size and
// modification time (to the nanosecond). A file an editor saved meanwhile (under a new inode
// or in place) differs in one of them. exists false: nothing was at the name. Owner and
// permission bits come along (who may read the file) but are no part of the comparison: a
// chmod changes no content.
struct File_Stand {
  bool exists = false;
  unsigned long long device = 0, inode = 0;
  long long size = 0, mtime_s = 0, mtime_ns = 0;
  long long uid = -1, gid = -1;  // owner
  unsigned mode = 0;             // permission bits (0777)
  bool operator==(const File_Stand& o) const {
    return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
           mtime_s == o.mtime_s && mtime_ns == o.mtime_ns;
  }
};

// The stand of the file at path now, following links as the reader does; exists false when
// nothing is there.
File_Stand Current_File_Stand(const std::string& path);

struct Replace_File {
  // Set by the caller before Open_Replace_File, which keeps it: the file the new content is
  // made from, as it stands (see the head of this file). exists false: none.
  File_Stand source;
  std::FILE* file = nullptr;  // stream to write to (the temporary file)
  std::string path;           // the file to replace
  std::string temp_path;      // the temporary file beside it
  std::string error;          // why the replacement failed (English, for messages)
  bool found = false;  // something stood at the target when it was opened (it stays on failure)
  File_Fault fault = File_Fault::kNone;  // the test hook's fault armed for this replacement
  int fd = -1;  // the temporary file's descriptor (a test stream with a write budget has none)
  int owner_uid = -1, owner_gid = -1;  // owner the new file takes (run as root), -1 keep
  File_Stand written;                  // the new file's stand once it is committed
  // Asked by Commit_Replace_File once every byte is on the disk, just before the rename: a
  // reason not to replace the target after all (empty: go on). held_back tells such a
  // refusal from a failed write.
  std::function<std::string()> may_rename;
  bool held_back = false;
  // The rename was made, but the name does not hold the file written (its device and inode,
  // kept in written): another file was renamed onto the temporary name between the last write
  // and the rename, or onto the target right after it. What stands at the name is not this
  // run's; nothing of the old file is left.
  bool replaced = false;
};

// Checks the target and opens the temporary file beside path; 1 done, 0 when the target
// is refused or no temporary file can be created (rf->error says why).
int Open_Replace_File(Replace_File* rf, const std::string& path);

// Flushes, fsyncs, closes and renames over the target; 1 done, 0 when any write failed or
// may_rename held the rename back (the old file then stays untouched, the temporary file is
// removed, rf->error says why), and 0 with rf->replaced when the name does not hold the file
// written after the rename (rf->error says it was replaced during the run).
int Commit_Replace_File(Replace_File* rf);

// Closes and removes the temporary file; the old file stays.
void Abandon_Replace_File(Replace_File* rf);

// Removes the temporary files a killed writer left beside path (".<name>.<hex>~"). Call it
// only under the lock that keeps every other writer of path out. The count removed.
int Remove_Stale_Temp_Files(const std::string& path);

// Replaces the file with the bytes in one go; 1 done, 0 as above (error says why). source:
// the file the bytes are made from, as Replace_File::source.
int Replace_File_Bytes(const std::string& path, std::string_view bytes,
                       std::string* error = nullptr, const File_Stand& source = File_Stand());
// The same with the caller's record (its source set), which keeps how it failed: error,
// found, replaced.
int Replace_File_Bytes(Replace_File* rf, const std::string& path, std::string_view bytes);

// Failure hook for tests: the next replacements fail at the given step, as a full disk or
// a failing rename would (a process running as root cannot be kept from writing by file
// permissions). skip replacements pass first; the hook then fires once and clears.
// File_Fault::kWrite makes the stream's writes fail (ENOSPC) after write_budget bytes.
void Set_File_Fault(File_Fault fault, int skip = 0, long write_budget = 0);

// For tests: a function Commit_Replace_File calls between the last write and the rename, with
// the temporary file's path and the target's (null: none); the moment another user may rename
// a file of his own onto the temporary name.
void Set_Rename_Hook(
    std::function<void(const std::string& temp_path, const std::string& path)> hook);

// For tests: restarts the sequence of temporary names, so that a test can plant a file or
// a link at the name the next replacement tries first.
void Seed_Temp_Names(unsigned long long seed);

// Reads a whole regular file into bytes, never blocking: a FIFO, a device or a folder is
// refused before a byte is read, as is a file above max_size bytes. 1 read; 0 when the
// path does not exist at all (not even as a dangling link); -1 refused (error says why).
// stand, when given, receives the stand of the file read (exists false when there was none).
int Read_Regular_File(const std::string& path, std::string* bytes, std::string* error,
                      size_t max_size = 64u << 20, File_Stand* stand = nullptr);

// Reads one of the member's own input files (the title file, the job file) as
// Read_Regular_File does, following a symbolic link at the name only where the link belongs
// to the user running the program: a link of another user, the folder's owner included, is
// refused, never followed (it would copy what the runner can read into files its owner can
// read), and so is a name that changes from or to a link while it is opened. stand, when given,
// receives the stand of the file read (exists false when there was none). Results as
// Read_Regular_File.
int Read_Member_File(const std::string& path, std::string* bytes, std::string* error,
                     size_t max_size, File_Stand* stand = nullptr);

// Opens /dev/null on each of the descriptors 0, 1 and 2 that the caller left closed, so
// that no file the program opens later (a lock file, a list) takes one of them and collects
// what is meant for the terminal. Call it first thing.
void Open_Closed_Standard_Descriptors();

// The absolute path of the current folder, "." when it cannot be told.
std::string Current_Folder();

// Opens a regular file for reading as a stream, never blocking: a FIFO, a device, a folder
// or a link to one is refused before a byte is read, as is a file above max_size bytes.
// Null when refused (error says why) or when the path does not exist (error empty).
std::FILE* Open_Regular_File(const std::string& path, std::string* error,
                             size_t max_size = 64u << 20);

// Advisory lock of a member: flock on a lock file of its own (the job file's inode changes
// with every replacement, so a lock on the job file itself would not keep a second run
// out). Acquire waits up to wait_ms for a run that holds the lock; a lock the process
// already holds is taken again (the count goes up). The lock file is opened for reading
// only (a lock needs no more). A lock file the run makes is made exclusively (O_EXCL), and
// a program running as root gives that one, and only that one, the folder's owner, never
// leaving a member its owner cannot run. A lock file found at the name is taken only when it
// is a plain file with one name that belongs to the user running the program or to the
// folder's owner; a symbolic link, a hard link, a file of a third user or anything but a
// regular file is refused with its name. A lock file removed while it is being opened is made
// anew (a lock on a file without a name would keep no other run out).
class File_Lock {
 public:
  File_Lock() = default;
  File_Lock(const File_Lock&) = delete;
  File_Lock& operator=(const File_Lock&) = delete;
  ~File_Lock() { Release(); }

  // 1 held; 0 when the lock file cannot be made or is refused, or another run keeps the
  // lock beyond the wait (error says which).
  int Acquire(const std::string& lock_path, int wait_ms, std::string* error);
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  std::string path_;
};

// For tests: a function File_Lock::Acquire calls just after it opened a lock file it found at
// the name, before it checks it (null: none); the moment another program may remove it.
void Set_Lock_Open_Hook(std::function<void()> hook);
