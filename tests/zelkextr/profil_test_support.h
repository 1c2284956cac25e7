// Fixture of the profile tests: a temporary folder (TempDirTest), the profile lookup and the
// profile manager back at their start state, no EXEC folder; helpers for files and programs.
#pragma once

#include <sys/stat.h>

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
