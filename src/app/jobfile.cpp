// The job file as a file: its names, reading it (the text is read by app/jobtext.cpp), the
// member's lock, and saving the job with its list as a pair.
#include "app/jobfile.h"

#include <cstdio>
#include <functional>
#include <string>

#include "app/jobtext.h"
#include "app/startup.h"
#include "output/druckliste.h"
#include "output/userblocks.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/messages.h"

namespace {

// The title file's name without ".TXT": the member's BASE_NN.
std::string Member_Stem() {
  const std::string title = Job_Files.title_file_name;
  return title.substr(0, title.find_last_of('.'));
}

}  // namespace

std::string Job_File_Name() { return Member_Stem() + ".INP"; }

std::string Legacy_Job_File_Name() {
  const std::string title = Job_Files.title_file_name;
  if (Member_Stem().size() > 8) return Job_File_Name();
  return title.substr(0, 8) + "INP";
}

namespace {

constexpr int kLockWaitMs = 10000;  // how long a run waits for another run of its member
int g_lock_wait_ms = kLockWaitMs;
std::string g_refused_file;  // job file refused at reading: never saved over

// The job file as this run read it, so that a save replaces only that file and never an
// edit an editor saved meanwhile.
struct Job_Gelesen {
  bool known = false;       // Read_Job_File has run
  File_Stand job;           // the file at Job_File_Name (exists false: there was none)
  std::string legacy;       // the old name the job was read from, empty when none
  File_Stand legacy_stand;  // that file
  // A save whose job file was replaced during the run (another file renamed onto its
  // temporary file): the file that then stood at the name, which the user was told of and
  // which the next save may replace. job stays the file whose readers the job is for.
  bool replaced = false;
  File_Stand replaced_by;
};
Job_Gelesen g_gelesen;
std::function<void(int)> g_commit_hook;

// What happened to a file since it was read.
const char* Change_Of(const File_Stand& read, const File_Stand& now) {
  if (!read.exists) return "was created";
  if (!now.exists) return "was removed";
  return "was changed";
}

// Why the job may no longer be saved: the job file (or the file under the old name the job
// came from) is not the one this run read. Empty while it is.
std::string Job_Changed_Since_Read() {
  if (!g_gelesen.known) return std::string();
  const std::string name = Job_File_Name();
  const File_Stand now = Current_File_Stand(name);
  const File_Stand& expected = g_gelesen.replaced ? g_gelesen.replaced_by : g_gelesen.job;
  if (!(now == expected)) return name + " " + Change_Of(expected, now);
  if (g_gelesen.legacy.empty()) return std::string();
  const File_Stand old_now = Current_File_Stand(g_gelesen.legacy);
  if (!(old_now == g_gelesen.legacy_stand))
    return g_gelesen.legacy + " " + Change_Of(g_gelesen.legacy_stand, old_now);
  return std::string();
}

// The refusal of the job file: its name, what was refused (code page 850, the file's bytes
// in it with their control bytes escaped) and what follows.
void Report_Refusal(int mode, const std::string& file, const std::string& what,
                    const char* follows) {
  if (mode == JOB_READ_WINDOW) {
    Init_Message_("Positionsdaten");
    Fill_Message_((file + what + follows).c_str());
    Draw_Message_();
  } else {
    std::fprintf(stderr, "varbx: %s%s%s\n", file.c_str(), Cp850_To_Utf8(what).c_str(), follows);
  }
}

}  // namespace

int Read_Job_Bytes(std::string_view bytes, const std::string& file, int mode) {
  std::string error;
  if (Read_Job_Text(bytes, file, mode, &error) > 0) return 1;
  g_refused_file = file;
  Report_Refusal(mode, file, " " + error, "; the job file is left unchanged");
  return -1;
}

int Read_Job_File(int mode) {
  g_refused_file.clear();
  g_gelesen = Job_Gelesen();
  g_gelesen.known = true;
  const std::string name = Job_File_Name();
  std::string file = name;
  std::string bytes, error;
  // A link another user planted at the member's name is not followed (Read_Member_File).
  int found = Read_Member_File(file, &bytes, &error, 16u << 20, &g_gelesen.job);
  // A member saved under the name of the eight-character cut keeps its job: read from the
  // old name, written under the new one.
  if (found == 0 && Legacy_Job_File_Name() != name) {
    file = Legacy_Job_File_Name();
    found = Read_Member_File(file, &bytes, &error, 16u << 20, &g_gelesen.legacy_stand);
    if (found != 0) g_gelesen.legacy = file;
  }
  if (found == 0) {
    if (mode == JOB_READ_BATCH)
      std::fprintf(stderr,
                   "varbx: no job file %s in %s: a new member with the default job is created "
                   "there\n",
                   name.c_str(), Current_Folder().c_str());
    return 0;
  }
  int result = -1;
  if (found < 0) {
    g_refused_file = file;
    Report_Refusal(mode, file, ": " + error, "; the job file is left unchanged");
  } else {
    result = Read_Job_Bytes(bytes, file, mode);
  }
  // A refused job under the old name is never replaced by one under the new name either.
  if (result < 0) g_refused_file = name;
  // Said only of a job that was read and accepted.
  if (result > 0 && file != name)
    std::fprintf(stderr, "varbx: job file %s read under its old name %s; it is saved as %s\n",
                 name.c_str(), file.c_str(), name.c_str());
  return result;
}

File_Stand Job_File_Source() {
  const bool legacy = !g_gelesen.legacy.empty();
  const File_Stand& read = legacy ? g_gelesen.legacy_stand : g_gelesen.job;
  if (!read.exists) return read;
  // Owner and bits as they are now (an owner who made the job private meanwhile is heard),
  // but only of the very file read: a file swapped in at the name lends nothing.
  const File_Stand now = Current_File_Stand(legacy ? g_gelesen.legacy : Job_File_Name());
  return now == read ? now : read;
}

void Set_Job_Commit_Hook(std::function<void(int)> hook) { g_commit_hook = std::move(hook); }

void Reset_Job_File_Module() {
  g_lock_wait_ms = kLockWaitMs;
  g_refused_file.clear();
  g_gelesen = Job_Gelesen();
  g_commit_hook = nullptr;
}

void Set_Member_Lock_Wait(int wait_ms) { g_lock_wait_ms = wait_ms; }

std::string Member_Lock_Name() { return Job_File_Name() + ".LCK"; }

int Lock_Member(File_Lock* lock) {
  std::string error;
  if (lock->Acquire(Member_Lock_Name(), g_lock_wait_ms, &error)) return 1;
  std::fprintf(stderr, "varbx: %s: %s; nothing was read or written\n", Job_File_Name().c_str(),
               error.c_str());
  return 0;
}

namespace {

// The job file was renamed, but the name held another file then: a file renamed onto its
// temporary file between the last write and the rename. The list was renamed before and is
// the new job's. The file at the name now is what the next save may replace: the user knows
// of it and still holds the job (in the window).
void Report_Replaced_Job(const std::string& name, int* job_written) {
  std::fprintf(stderr,
               "varbx: job file %s was replaced during the run: the name does not hold the "
               "job this run wrote; the list %s was written for the new job\n",
               name.c_str(), Job_Files.list_file_name);
  if (g_gelesen.known) {
    g_gelesen.replaced = true;
    g_gelesen.replaced_by = Current_File_Stand(name);
  }
  if (job_written) *job_written = JOB_ERSETZT;
}

}  // namespace

int Write_Job_File(int report, int* job_written) {
  if (job_written) *job_written = JOB_NICHT_GESCHRIEBEN;
  std::string name = Job_File_Name();
  if (!g_refused_file.empty() && g_refused_file == name) {
    std::fprintf(stderr, "varbx: %s was not read completely; it is not saved over\n", name.c_str());
    return 0;
  }
  // A job its own reader would refuse is never written (the window's "speichern" says which
  // field to mend before it gets here).
  Job_Regel_Verstoss verstoss;
  if (!Check_Job_Rules(JobData, &UserComment.flag, PROPTS_Switches, &verstoss)) {
    std::fprintf(stderr, "varbx: %s: %s; the job is not written, its reader would refuse it\n",
                 name.c_str(), Cp850_To_Utf8(verstoss.what).c_str());
    return 0;
  }
  File_Lock lock;
  if (!Lock_Member(&lock)) return 0;
  // Both files are written to their temporary files first. The list is renamed first, the
  // job file last: a failure leaves the old pair, or the new list with the old job, never a
  // new job beside a list that does not belong to it. Before each rename the job file must
  // still be the one read: an edit saved meanwhile is never overwritten.
  // The job, its list and every file made from them are for the job file's readers.
  Replace_File rf;
  rf.source = Job_File_Source();
  if (!Open_Replace_File(&rf, name)) {
    std::fprintf(stderr,
                 "varbx: job file %s cannot be replaced: %s; the old file is kept, no list was "
                 "written\n",
                 name.c_str(), rf.error.c_str());
    return 0;
  }
  Write_Job_Body(rf.file);
  Replace_File list;
  list.source = rf.source;
  if (!Prepare_Druckliste(&list)) {
    Abandon_Replace_File(&rf);
    std::fprintf(stderr, "varbx: %s: the list was not written; the job file is left unchanged\n",
                 name.c_str());
    return 0;
  }
  if (g_commit_hook) g_commit_hook(1);
  // Each rename only while the job file is still the one read, checked just before it.
  list.may_rename = rf.may_rename = Job_Changed_Since_Read;
  if (!Commit_Druckliste(&list)) {
    Abandon_Replace_File(&rf);
    if (list.held_back)
      std::fprintf(stderr,
                   "varbx: job file %s while the run was at work; nothing was written, the job "
                   "file is kept as it is now\n",
                   list.error.c_str());
    else
      std::fprintf(stderr, "varbx: %s: the list was not written; the job file is left unchanged\n",
                   name.c_str());
    return 0;
  }
  if (g_commit_hook) g_commit_hook(2);
  if (!Commit_Replace_File(&rf)) {
    if (rf.held_back)
      std::fprintf(stderr,
                   "varbx: job file %s while the run was at work; it is kept as it is now, the "
                   "list %s was written for the job as it was read\n",
                   rf.error.c_str(), Job_Files.list_file_name);
    else if (rf.replaced)
      Report_Replaced_Job(name, job_written);
    else
      std::fprintf(stderr,
                   "varbx: job file %s cannot be written: %s; the old file is kept, the list %s "
                   "was written for the new job\n",
                   name.c_str(), rf.error.c_str(), Job_Files.list_file_name);
    return 0;
  }
  // The file now on disk is the job this run holds: the next save compares with it.
  if (g_gelesen.known) {
    g_gelesen = Job_Gelesen();
    g_gelesen.known = true;
    g_gelesen.job = rf.written;
  }
  if (job_written) *job_written = JOB_GESCHRIEBEN;
  int result = 1;
  if (report) {
    Init_Message_();
    Fill_Message_("Datenzustand");
    Fill_Message_("gesichert");
    result = Draw_Message_();
  }
  return result;
}
