// Shared by the fuzz targets that read files: a temporary folder for the run, removed when the
// run ends, and the input written as one of its files.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// The run's temporary folder (empty before Enter_Fuzz_Folder).
inline std::string& Fuzz_Folder() {
  static std::string dir;
  return dir;
}

// A file of the run's folder, by its absolute path. The working folder never changes, so the
// fuzzer's relative corpus and artifact paths keep their meaning.
inline std::string Fuzz_Path(const char* name) { return Fuzz_Folder() + "/" + name; }

// Makes a new temporary folder (under TMPDIR) for the run and removes it, with what the run
// wrote there, when the run ends. The folder's path.
inline const char* Enter_Fuzz_Folder() {
  std::string& dir = Fuzz_Folder();
  std::error_code ec;
  dir = (std::filesystem::temp_directory_path(ec) / "varbx-fuzz-XXXXXX").string();
  if (ec || !mkdtemp(dir.data())) std::abort();
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(Fuzz_Folder(), ignored);
  });
  return dir.c_str();
}

// The same, the folder being also the DATA and EXEC folder of the host.
inline bool Enter_Fuzz_Data_Folder() {
  const char* dir = Enter_Fuzz_Folder();
  setenv("DATA", dir, 1);
  setenv("EXEC", dir, 1);
  return true;
}

// Writes the input as the named file of the folder; false when it cannot be written.
inline bool Write_Fuzz_File(const char* name, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(Fuzz_Path(name).c_str(), "wb");
  if (!f) return false;
  if (size > 0) std::fwrite(data, 1, size, f);
  return std::fclose(f) == 0;
}
