// Fixture of the batch tests of the steel profile tables: the default job run as a steel
// member of a profile, with DATA at a folder of its own that holds the annex and the two
// profile tables (the shipped ones with a byte replaced, or tables the test made), and the
// record of a name in a shipped table.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "default_job.h"
#include "support/testenv.h"
#include "zelkextr/profil.h"
#include "zelkextr/profil_test_support.h"

class SteelRunTest : public TempDirTest {
 protected:
  struct Run {
    int status = -1;
    std::string err, list;
  };

  // The record of the name in a shipped table, numbered from 1 (the names of
  // "ProfilData.bin" are stored rotated: read them as the program does).
  long Record_Of(const char* table, const std::string& name) {
    const std::string path = Source_Path(std::string("data/") + table);
    if (std::strcmp(table, "PROFIL") == 0) {
      const std::string bytes = Read_File(path);
      const std::string field = name + std::string(16 - name.size(), ' ');
      for (size_t at = 0; at + kProfilSatz <= bytes.size(); at += kProfilSatz)
        if (bytes.compare(at, 16, field) == 0) return static_cast<long>(at / kProfilSatz) + 1;
      return 0;
    }
    return Data_Record(path, name);
  }

  // Runs the default job as a steel member of the profile, with DATA at a folder of its own
  // (the annex and both shipped tables) whose table has byte at replaced by the byte given;
  // the job file must come back unchanged.
  Run Run_Steel(const std::string& profile, const char* table = nullptr, size_t at = 0,
                char byte = 0) {
    std::string tables[2];
    const char* names[2] = {"PROFIL", "ProfilData.bin"};
    for (int t = 0; t < 2; ++t) {
      tables[t] = Read_File(Source_Path(std::string("data/") + names[t]));
      if (table && std::strcmp(table, names[t]) == 0) tables[t].at(at) = byte;
    }
    return Run_Steel_Tables(profile, tables[0], tables[1]);
  }

  // The same with the tables given: the bytes of "PROFIL" and of "ProfilData.bin".
  Run Run_Steel_Tables(const std::string& profile, const std::string& profil,
                       const std::string& profil_data) {
    data_ = dir_ + "/data-" + std::to_string(++runs_);
    std::filesystem::create_directories(data_ + "/NAD");
    std::filesystem::copy_file(Source_Path("data/NAD/Deutschland.NAD"),
                               data_ + "/NAD/Deutschland.NAD");
    Write_File(data_ + "/PROFIL", profil);
    Write_File(data_ + "/ProfilData.bin", profil_data);
    setenv("DATA", data_.c_str(), 1);
    std::string job = kDefaultJob;
    job.replace(job.find(" 1 1 1 0 0 5"), 12, " 1 1 1 1 0 5");  // steel
    job.replace(job.find("HE220B"), 6, profile);
    Write_File("ABCD_01.INP", job);
    Run run;
    run.status = Run_Varbx({"ABCD", "x", "1", "x", "-refresh"}, &run.err);
    run.list = Read_File("ABCD_01.UXL");
    EXPECT_EQ(Read_File("ABCD_01.INP"), job);
    return run;
  }

  int runs_ = 0;
  std::string data_;  // the DATA folder of the last run
};
