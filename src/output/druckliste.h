// The output list (the printed calculation) in the host's UXL list text: rewritten whole
// from the job and the analysis results after every save and batch run.
#pragma once

#include <cstdio>

// Writes the list to Job_Files.list_file_name through a temporary file renamed over the
// old list. 1 when the list was written; 0 when the target is refused (a folder, a device,
// a read-only file) or a write failed: the old list then stays whole and a message box
// says so.
int Write_Druckliste();

// The same in two steps, for a caller that checks something between writing and replacing:
// Prepare_Druckliste writes the list into its temporary file (0 when it cannot be opened,
// with the message box); Commit_Druckliste replaces the old list with it (0 after a failed
// write, with the message box, or when rf->may_rename held it back, without; the old list
// stays). Abandon_Replace_File drops a prepared list.
struct Replace_File;
int Prepare_Druckliste(Replace_File* rf);
int Commit_Druckliste(Replace_File* rf);

// Writes the list's text to the stream; 1 done, 0 after a write error.
int Write_Druckliste_To(std::FILE* list);
