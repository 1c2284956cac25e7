// The job file's text, apart from the file: the strict reader that fills the job records
// from it, and the writer of the text for the job in the records. Serves app/jobfile.cpp,
// which reads and replaces the file; other folders reach both through app/jobfile.h.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Reads the whole job from the text of the job file named file (for messages) into JobData,
// the comment and the list switches, as the mode (Job_Read_Mode of app/jobfile.h) says; on
// any refusal nothing of the records changes. 1 read, -1 refused (*error: "line N: what",
// code page 850). Notes on stderr what it reads otherwise than written (values rounded to
// three decimals, the comment's tabs, point loads that do not act).
int Read_Job_Text(std::string_view raw, const std::string& file, int mode, std::string* error);

// Writes the job file's text (version 8, code page 850, LF) for the job in the records.
void Write_Job_Body(std::FILE* f);
