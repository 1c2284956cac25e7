// Shared by the fuzz targets of the profile files: a temporary folder that is the DATA (and
// EXEC) folder of the run, and the input written as one of its files.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

// Makes a temporary folder the working, DATA and EXEC folder; stderr goes nowhere.
inline bool Enter_Fuzz_Folder() {
  static char dir[] = "/tmp/varbx-fuzz-XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) std::abort();
  std::freopen("/dev/null", "w", stderr);
  setenv("DATA", dir, 1);
  setenv("EXEC", dir, 1);
  return true;
}

// Writes the input as the named file of the folder; false when it cannot be written.
inline bool Write_Fuzz_File(const char* name, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(name, "wb");
  if (!f) return false;
  if (size > 0) std::fwrite(data, 1, size, f);
  return std::fclose(f) == 0;
}
