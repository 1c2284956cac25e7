// Fixture of the profile tests: a temporary folder (TempDirTest), the profile lookup and the
// profile manager back at their start state, no EXEC folder; helpers for files and programs.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/testenv.h"
#include "zelkextr/profil.h"
#include "zelkextr/profilmanager.h"

class ProfilTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    unsetenv("EXEC");
    Reset_Profil_State();
    Reset_Profilmanager();
  }
  void TearDown() override {
    Reset_Profil_State();
    Reset_Profilmanager();
    unsetenv("EXEC");
    TempDirTest::TearDown();
  }

  // A DATA folder of its own holding copies of the shipped profile files.
  std::string Own_Data_Folder() {
    std::string data = dir_ + "/data";
    std::filesystem::create_directories(data);
    for (const char* f : {"PROFIL", "ProfilData.bin"})
      std::filesystem::copy_file(Source_Path(std::string("data/") + f), data + "/" + f);
    setenv("DATA", data.c_str(), 1);
    return data;
  }

  // An EXEC folder with "Seltrix.exe", so that an enabled profile manager counts as installed.
  std::string Exec_With_Manager() {
    std::string exec = dir_ + "/exec";
    std::filesystem::create_directories(exec);
    Write_File(exec + "/Seltrix.exe", "");
    setenv("EXEC", exec.c_str(), 1);
    return exec;
  }

 public:
  // Writes an executable shell script.
  static void Write_Script(const std::string& path, const std::string& body) {
    Write_File(path, "#!/bin/sh\n" + body);
    chmod(path.c_str(), 0755);
  }
};

// The record of a profile data file that holds the name (numbered from 1, its names read
// as the program reads them); 0 when none.
inline long Data_Record(const std::string& path, const std::string& name) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0;
  ProfilData_Struct p{};
  long record = 0;
  for (long i = 1; record == 0 && Read_ProfilData_Record(f, &p) == 1; ++i)
    if (p.name && name == p.name) record = i;
  std::free(p.name);
  std::free(p.alt_name);
  std::fclose(f);
  return record;
}
