// The member's job file: "VARBX 8" text in code page 850 with the beam data, then the
// blocks GLOBALUSERTEXT and PROPTS. Read once at start-up, written on saving and by the
// batch mode, always replacing the old file whole.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/jobdata.h"
#include "platform/files.h"

// The job file's name: the member's BASE_NN and ".INP" ("ABCD_07.TXT" gives "ABCD_07.INP",
// "M_01.TXT" gives "M_01.INP").
std::string Job_File_Name();

// The name earlier saves gave the job file: the first eight characters of the title file
// name and "INP" ("M_01.TXINP", "ABCDE_07INP"), or Job_File_Name where that cut would drop
// digits of the position. Read_Job_File reads it when only it exists.
std::string Legacy_Job_File_Name();

// How the reader treats an index outside its list (a support type, a class, a bar choice):
// the batch mode refuses the job file; the window gives the field its default with a
// message, and the job is rewritten only when the user saves it.
enum Job_Read_Mode { JOB_READ_BATCH = 0, JOB_READ_WINDOW = 1 };

// Reads the job file into JobData and the comment and list-switch blocks. The job file
// must be a regular file with the version line and every field its version has, each a
// number where a number belongs, the counts and texts within their tables and every value
// within its bounds (Check_Job_Bounds). A UTF-8 file (with or without byte-order mark) is
// read as such; CR-only and CRLF line ends read as LF. A symbolic link at the name is
// followed only where it belongs to the running user (a link of anyone else, the folder's
// owner included, is refused). The stand of the file read is kept for Write_Job_File.
// Where only the file under Legacy_Job_File_Name exists, that one is read (one stderr
// line says so once it is accepted) and the job is saved under Job_File_Name.
// 1 read; 0 no job file (the defaults stand; the batch mode says on stderr that a new member
// is created, with the file and folder); -1 refused:
// nothing of the job changes, one line names the file, the line and what is wrong (stderr
// in the batch mode, a message box in the window), and Write_Job_File then never replaces
// that file.
int Read_Job_File(int mode = JOB_READ_BATCH);

// The same for the bytes of a job file named file (for messages) held in memory.
int Read_Job_Bytes(std::string_view bytes, const std::string& file, int mode = JOB_READ_BATCH);

// What a save did to the job file (*job_written of Write_Job_File).
enum Job_Geschrieben {
  JOB_NICHT_GESCHRIEBEN = 0,  // not replaced: the old job file stands (or none)
  JOB_GESCHRIEBEN = 1,        // replaced by the job written
  // Renamed, but the name then held another file (one renamed onto the temporary file): the
  // list was written for the job, the job file not; the old job file is gone.
  JOB_ERSETZT = 2,
};

// Writes the output list and then the job file, under the member's lock, so that a job
// file is never newer than its list; with report nonzero then shows "Datenzustand" /
// "gesichert". 0 when the list or the job file cannot be written (the old job file is
// kept; stderr says which file was written), when either was replaced during the run (the
// name does not hold the file written; stderr names it), the job was refused at reading, or
// the job breaks a rule of the job file (Check_Job_Rules; one stderr line, nothing written);
// otherwise 1 (or the message box's answer). *job_written, when given, says what became of
// the job file (Job_Geschrieben).
// Neither file is replaced when the job file is no longer the file that was read (an
// editor saved it, removed it or made it while the run was at work; checked just before
// each rename): 0 then, with one stderr line; the job file stays as it is now (the list too,
// unless the change came after the list was renamed: the line then says so). After a save
// whose job file was replaced during the run, the file that then stood at the name counts as
// the one read: the next save replaces it while it stays as it was.
int Write_Job_File(int report, int* job_written = nullptr);

// The job file as it was read (the file under the old name when the job came from there),
// with its owner and permission bits as they are now while it is still that file: what the
// job, its list and its exports are made from, and so who may read them (platform/files.h).
// exists false: no job file was read.
File_Stand Job_File_Source();

// For tests: a function Write_Job_File calls with 1 once both files are written to their
// temporary files, before the list is renamed, and with 2 after the list was renamed,
// before the job file is; each time before the check that the job file is still the one
// read (null: none).
void Set_Job_Commit_Hook(std::function<void(int step)> hook);

// Back to program start: no job file read or refused, no hook, the lock wait of 10 s
// (tests).
void Reset_Job_File_Module();

// A rule of the job file that a job breaks: what the reader says of it (code page 850,
// "point-load span 6 outside 0..5", "axis distance 5 is not below h 4"), the field, and which
// rule it is.
enum Job_Regel {
  JOB_REGEL_LISTE = 1,        // an index or switch outside its list
  JOB_REGEL_GRENZEN = 2,      // a value beyond its bounds (bound)
  JOB_REGEL_ACHSABSTAND = 3,  // the axis distance of a concrete section not below its height
};
struct Job_Regel_Verstoss {
  std::string what;
  const void* where = nullptr;  // the field in the job
  int* index = nullptr;         // JOB_REGEL_LISTE: the index or switch ...
  int fallback = 0;             // ... and its default
  int regel = 0;                // Job_Regel
  Job_Bound_Violation bound{};  // JOB_REGEL_GRENZEN: the value and its bounds
};
// The rules the job-file reader checks once every field is read, in its order: every index
// and switch within its list (the job's, the comment switch and the PROPTS_COUNT list
// switches), every value within its bounds whatever the material (Check_Job_Bounds), the axis
// distance of a concrete section below its height. The reader and the window's "speichern"
// both ask it, so that the window never saves a job the reader refuses. 1 when the job keeps
// every rule; 0 with the first one broken in *v (nothing is changed).
int Check_Job_Rules(JobData_Struct& job, int* comment_flag, int* switches, Job_Regel_Verstoss* v);

// The job file's text as Write_Job_File writes it for the job in the records.
std::string Job_File_Text();

// Shape class of the named profile: 1 'D', 2 'U', 3 'T', 4 'R' with Iy and Iz apart by
// 0.01 % of Iy or more, 0 for every other shape; -1 when the profile is not found.
int Profil_Klasse_Von(const char* name);

// The member's lock: a file beside the job file ("<job file>.LCK"). Lock_Member waits up
// to the lock wait (10 s unless set) for another run of the member; 0 with one stderr line
// when that run keeps it longer.
class File_Lock;
std::string Member_Lock_Name();
int Lock_Member(File_Lock* lock);
void Set_Member_Lock_Wait(int wait_ms);
