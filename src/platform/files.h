// Safe replacement of a file that holds the user's work: the new content is written to a
// temporary file in the same folder and renamed over the old file only when every byte
// was written, so a crash or a full disk never leaves half a file.
#pragma once

#include <cstdio>
#include <string>

struct Replace_File {
  std::FILE* file = nullptr;  // stream to write to (the temporary file)
  std::string path;           // the file to replace
  std::string temp_path;      // the temporary file beside it
};

// Opens the temporary file beside path; 1 done, 0 when it cannot be created.
int Open_Replace_File(Replace_File* rf, const std::string& path);

// Flushes, checks the stream, closes and renames over the target; 1 done, 0 when any
// write failed (the old file then stays untouched and the temporary file is removed).
int Commit_Replace_File(Replace_File* rf);

// Closes and removes the temporary file; the old file stays.
void Abandon_Replace_File(Replace_File* rf);
