// The output list (the printed calculation) in the host's UXL list text: rewritten whole
// from the job and the analysis results after every save and batch run.
#pragma once

#include <cstdio>

// Writes the list to Job_Files.list_file_name through a temporary file renamed over the
// old list. job: the job file the list is made from, as it stands (Job_File_Source of
// app/jobfile.h; exists false for a member without one): the list shows the whole job, so it
// is made for that file's readers and no one else (owner, group and bits as
// platform/files.h gives them). 1 when the list was written; 0 when the target is refused (a
// folder, a device, a read-only file) or a write failed: the old list then stays whole and a
// message box says so.
struct File_Stand;
int Write_Druckliste(const File_Stand& job);

// The same in two steps, for a caller that checks something between writing and replacing:
// Prepare_Druckliste writes the list into its temporary file, made for the readers of
// rf->source, which the caller sets to the job file as above (0 when it cannot be opened,
// with the message box); Commit_Druckliste replaces the old list with it (0 after a failed
// write, with the message box, or when rf->may_rename held it back, without; the old list
// stays). Abandon_Replace_File drops a prepared list.
struct Replace_File;
int Prepare_Druckliste(Replace_File* rf);
int Commit_Druckliste(Replace_File* rf);

// Writes the list's text to the stream; 1 done, 0 after a write error.
int Write_Druckliste_To(std::FILE* list);
