#include "platform/files.h"

#include <unistd.h>

#include <cstdio>

int Open_Replace_File(Replace_File* rf, const std::string& path) {
  rf->path = path;
  rf->temp_path = path + ".~tmp";
  rf->file = std::fopen(rf->temp_path.c_str(), "wb");
  return rf->file ? 1 : 0;
}

int Commit_Replace_File(Replace_File* rf) {
  if (!rf->file) return 0;
  bool ok = std::fflush(rf->file) == 0 && !std::ferror(rf->file);
  if (ok) ok = fsync(fileno(rf->file)) == 0;
  if (std::fclose(rf->file) != 0) ok = false;
  rf->file = nullptr;
  if (ok && std::rename(rf->temp_path.c_str(), rf->path.c_str()) == 0) return 1;
  std::remove(rf->temp_path.c_str());
  return 0;
}

void Abandon_Replace_File(Replace_File* rf) {
  if (rf->file) std::fclose(rf->file);
  rf->file = nullptr;
  std::remove(rf->temp_path.c_str());
}
