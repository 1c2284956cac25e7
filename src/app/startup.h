// Start-up of the program: the member's file names, the host folders, the program's stdio
// table for the host library, and the two modes (batch "-refresh" and interactive).
#pragma once

#include "platform/host_env.h"

constexpr int kBaseNameSize = 8;  // at most 7 characters
constexpr int kListFileNameSize = 260;
constexpr int kTitleFileNameSize = 22;
constexpr int kPositionTitleSize = 98;  // at most 97 characters
constexpr int kFolderSize = 260;

struct Job_Files_Struct {
  char base_name[kBaseNameSize];
  char list_file_name[kListFileNameSize];    // "%s_%02d.UXL"
  char title_file_name[kTitleFileNameSize];  // "%s_%02d.TXT"
  char position_title[kPositionTitleSize];   // first line of the title file
};

struct Host_Folders_Struct {
  char program_folder[kFolderSize];  // EXEC
  char data_folder[kFolderSize];     // EXEC\Q7-VARBX\DATA
  char temp_folder[kFolderSize];     // TEMP
  char root_folder[kFolderSize];     // DRAM
};

extern Job_Files_Struct Job_Files;
extern Host_Folders_Struct Host_Folders;
extern const KRV_Stdio_Table Stdio_Fct_Table;

// Resize flag and the return flag handed to the host by the main window.
extern int Resize_Flag;
extern int Return_Flag;

int Register_Stdio_Table();
int Init_Host_Stdio();

// Names the member's files from the base name and the position number; 1 done, 0 when
// the base name is longer than 7 characters or a name does not fit.
int Set_Job_Files(const char* base_name, int position);

// Reads the position title from the title file (empty when the file is missing).
void Read_Position_Title();

// The program. Exit status: 0 after a completed run (in the batch mode: the member was
// analysed and every point checked); 1 when the job file or the national annex was refused
// or a job file or list could not be written (the old files are kept), or a folder of the host is
// missing; 2 for a wrong command line; 3 when the batch mode wrote the list but could not determine
// every result (no results, or points that could not be checked). Every non-zero status comes with
// one line on stderr.
int Varbx_Main(int argc, char** argv);
