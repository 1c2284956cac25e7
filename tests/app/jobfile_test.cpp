#include "app/jobfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "app/jobdata.h"
#include "app/startup.h"
#include "default_job.h"
#include "output/userblocks.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "support/testenv.h"

namespace {

class JobFileTest : public TempDirTest {
 protected:
  void Use_Member(const char* base, int position) { ASSERT_EQ(Set_Job_Files(base, position), 1); }
};

TEST_F(JobFileTest, BatchModeWritesTheDefaultJobInAnEmptyFolder) {
  std::string err;
  EXPECT_EQ(Run_Varbx({"TEST", "x", "1", "x", "-refresh"}, &err), 0) << err;
  EXPECT_EQ(Read_File("TEST_01.INP"), kDefaultJob);
  std::string list = Read_File("TEST_01.UXL");
  EXPECT_EQ(list.rfind("\n#LIBMASK\n", 0), 0u);
  EXPECT_NE(list.find("#CONTENTS\n Pos. \n"), std::string::npos);
}

// The job file is BASE_NN.INP for every base name; the name of the eight-character cut
// that earlier saves used stays known for reading.
TEST_F(JobFileTest, JobFileNameKeepsEveryPositionApart) {
  struct Case {
    const char* base;
    int position;
    const char* name;
    const char* legacy;
  } cases[] = {
      {"M", 1, "M_01.INP", "M_01.TXTINP"},
      {"UZ", 1, "UZ_01.INP", "UZ_01.TXINP"},
      {"ABC", 7, "ABC_07.INP", "ABC_07.TINP"},
      {"ABCD", 7, "ABCD_07.INP", "ABCD_07.INP"},
      {"ABCD", 123, "ABCD_123.INP", "ABCD_123INP"},
      {"ABCDE", 7, "ABCDE_07.INP", "ABCDE_07INP"},
      {"ABCDEF", 7, "ABCDEF_07.INP", "ABCDEF_07.INP"},
      {"ABCDEFG", 1, "ABCDEFG_01.INP", "ABCDEFG_01.INP"},
      {"ABCDE", 123, "ABCDE_123.INP", "ABCDE_123.INP"},
  };
  for (const Case& c : cases) {
    Use_Member(c.base, c.position);
    EXPECT_EQ(Job_File_Name(), c.name) << c.base << " " << c.position;
    EXPECT_EQ(Legacy_Job_File_Name(), c.legacy) << c.base << " " << c.position;
  }
}

// A member saved under the old name of a short base name is read from it, saved under the
// new name, and stderr says so once; the next run reads the new file and says nothing.
TEST_F(JobFileTest, JobUnderTheOldNameIsReadAndSavedUnderTheNewOne) {
  std::string job = kDefaultJob;
  job.replace(job.find(" 26.000 18.000"), 14, " 28.000 18.000");  // h 28 cm
  Write_File("UZ_01.TXINP", job);
  std::string err;
  ASSERT_EQ(Run_Varbx({"UZ", "x", "1", "x", "-refresh"}, &err), 0) << err;
  EXPECT_EQ(err,
            "varbx: job file UZ_01.INP read under its old name UZ_01.TXINP; it is saved as "
            "UZ_01.INP\n");
  const std::string saved = Read_File("UZ_01.INP");
  EXPECT_NE(saved.find("\n 28.000 18.000"), std::string::npos);  // the old job, not a default
  EXPECT_EQ(Read_File("UZ_01.TXINP"), job);                      // the old file is left as it was
  ASSERT_EQ(Run_Varbx({"UZ", "x", "1", "x", "-refresh"}, &err), 0) << err;
  EXPECT_EQ(err, "");
  EXPECT_EQ(Read_File("UZ_01.INP"), saved);
}

// A refused job under the old name is not replaced by a default job under the new one.
TEST_F(JobFileTest, RefusedJobUnderTheOldNameIsNotSavedOver) {
  Write_File("UZ_01.TXINP", "VARBX 8\n 1 1 1\n");
  std::string err;
  EXPECT_EQ(Run_Varbx({"UZ", "x", "1", "x", "-refresh"}, &err), 1);
  EXPECT_NE(err.find("UZ_01.TXINP"), std::string::npos) << err;
  EXPECT_FALSE(File_Exists("UZ_01.INP"));
  EXPECT_FALSE(File_Exists("UZ_01.UXL"));
}

// A job under the old name that is refused is never said to be saved: the one line names
// the old file and why (before, a line "it is saved as UZ_01.INP" came first, and was false).
TEST_F(JobFileTest, RefusedJobUnderTheOldNameIsNotSaidToBeSaved) {
  struct Case {
    const char* name;
    std::function<void()> plant;
    const char* says;
  } cases[] = {
      {"cut short", [] { Write_File("UZ_01.TXINP", "VARBX 8\n 1 1 1\n"); },
       "varbx: UZ_01.TXINP line 2: "},
      {"FIFO", [] { mkfifo("UZ_01.TXINP", 0644); },
       "varbx: UZ_01.TXINP: it is not a regular file; the job file is left unchanged\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("UZ_01.TXINP");
    c.plant();
    std::string err;
    EXPECT_EQ(Run_Varbx({"UZ", "x", "1", "x", "-refresh"}, &err), 1);
    EXPECT_EQ(err.rfind(c.says, 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.find("saved"), std::string::npos) << err;
    EXPECT_FALSE(File_Exists("UZ_01.INP"));
  }
}

// A job with every field away from its default.
void Fill_Every_Field() {
  JobData_Struct& j = JobData;
  j.lager_links = 2;
  j.n_felder_m1 = 5;
  j.lager_rechts = 0;
  j.material = 2;
  j.holz_gruppe = 1;
  j.holz_klasse = 3;
  j.n_einzellasten = 6;
  j.stahl_guete = 7;
  j.gleichlast = 0;
  j.beton_klasse = 8;
  j.stab_oben = 8;
  j.stab_unten = 0;
  j.stab_buegel = 2;
  j.eigengewicht_auto = 1;
  for (int k = 0; k < 6; ++k) {
    j.L[k] = 1.25 + k;
    j.g_feld[k] = 3.5 + k;
    j.p_feld[k] = 0.75 * k;
    j.last[k] = Point_Load{5 - k, 0.5 + 0.125 * k, 10.0 + k, 2.5 * k};
  }
  j.h = 61.5;
  j.b = 33.25;
  j.g = 7.125;
  j.p = 3.375;
  std::strcpy(j.profil, "IPE300");
  j.profil_klasse = 4;
  j.profil_gedreht = 1;
  j.holz_biegung = 0;
  j.holz_schub = 0;
  j.nutzungsklasse = 2;
  j.kled = 4;
  j.stahl_methode = 2;
  j.stahl_ct = 0;
  j.schubbemessung = 0;
  j.rissnachweis = 0;
  j.reserve = 1;
  j.stab_riss = 6;
  j.schubreduktion = 0;
  j.plattenstreifen = 1;
  j.strebenwinkel_min = 0;
  j.r = 4.5;
  j.wk = 0.2;
  j.auflagerbreite = 30.0;
  for (int k = 0; k < kAnzWichten; ++k) {
    j.wichten[k].use_standard = k % 2;
    j.wichten[k].wichte = 1.5 + k;
  }
  UserComment.flag = 0;
  Set_UserComment_Text(std::string(150, 'a').append("\nzweite Zeile").c_str());
  for (int k = 0; k < PROPTS_COUNT; ++k) PROPTS_Switches[k] = (k + 1) % 2;
}

TEST_F(JobFileTest, WriteReadWriteIsByteIdentical) {
  Use_Member("RT", 3);
  Fill_Every_Field();
  ASSERT_EQ(Write_Job_File(0), 1);
  std::string first = Read_File("RT_03.INP");
  JobData_Struct written = JobData;
  Reset_Program_State();
  ASSERT_EQ(Read_Job_File(), 1);
  EXPECT_EQ(JobData.n_einzellasten, 6);
  EXPECT_EQ(JobData.last[5].feld, written.last[5].feld);
  EXPECT_DOUBLE_EQ(JobData.last[5].a, written.last[5].a);
  EXPECT_DOUBLE_EQ(JobData.g_feld[5], written.g_feld[5]);
  EXPECT_STREQ(JobData.profil, "IPE300");
  EXPECT_EQ(UserComment.flag, 0);
  ASSERT_NE(UserComment.text, nullptr);
  EXPECT_EQ(std::string(UserComment.text), std::string(150, 'a') + "\nzweite Zeile");
  ASSERT_EQ(Write_Job_File(0), 1);
  EXPECT_EQ(Read_File("RT_03.INP"), first);
}

TEST_F(JobFileTest, TwoSpansWithoutPointLoadsWriteThreeRowsOfTwo) {
  Use_Member("ABCD", 7);
  ASSERT_EQ(Write_Job_File(0), 1);
  std::string text = Read_File("ABCD_07.INP");
  EXPECT_NE(text.find("\n 4.000 4.000\n 0.000 0.000\n 0.000 0.000\n 4 1 1"), std::string::npos);
}

// Old job files: each version fills what it holds, the rest keeps its default.
TEST_F(JobFileTest, ReadsEveryVersion) {
  const std::string common =
      " 2 0 2 1 2 3 1 4 0 0 1 0 3 2 0\n"
      " 30.000 20.000 5.000 1.000\n"
      " 5.500\n"
      " 1.500\n"
      " 2.500\n"
      " 0 1.250 7.000 4.000\n";
  const std::string v2 = " 6 0 0 1 5 4.000 0.250";
  const std::string v3 = " 0 30.000";
  const std::string v4 = " 1";
  const std::string v5 = " 0";
  const std::string v6 = " 2 1";
  const std::string name =
      " \xAE"
      "IPE300\xAF\n";
  const std::string v7 = " 1  0 70.000 1 25.000 1 4.800 0 8.000 1 4.200\n";
  const std::string v8 = "5 6 7\n";
  const JobData_Struct& d = JobData_Defaults();
  for (int version = 1; version <= 8; ++version) {
    Reset_Program_State();
    Use_Member("V", version);
    std::string body = "VARBX " + std::to_string(version) + "\n" + common;
    if (version >= 2) body += v2;
    if (version >= 3) body += v3;
    if (version >= 4) body += v4;
    if (version >= 5) body += v5;
    if (version >= 6) body += v6;
    body += name;
    if (version >= 7) body += v7;
    // A file of the current version ends with both blocks; an older one may end here.
    if (version >= 8)
      body += v8 + "\nGLOBALUSERTEXT 1\n1\nTXB0\n\n\nPROPTS\n 1 1 1 1 1 1 1 1 1 1 0\n";
    Write_File(Job_File_Name(), body);
    ASSERT_EQ(Read_Job_File(), 1) << version;
    SCOPED_TRACE("version " + std::to_string(version));
    const JobData_Struct& j = JobData;
    EXPECT_EQ(j.lager_links, 2);
    EXPECT_EQ(j.n_felder_m1, 0);
    EXPECT_EQ(j.material, 1);
    EXPECT_EQ(j.stahl_guete, 4);
    EXPECT_EQ(j.kled, 3);
    EXPECT_EQ(j.stahl_methode, 2);
    EXPECT_DOUBLE_EQ(j.h, 30.0);
    EXPECT_DOUBLE_EQ(j.L[0], 5.5);
    EXPECT_DOUBLE_EQ(j.L[1], 4.0);  // beyond the span count: untouched
    EXPECT_DOUBLE_EQ(j.g_feld[0], 1.5);
    EXPECT_DOUBLE_EQ(j.p_feld[0], 2.5);
    EXPECT_DOUBLE_EQ(j.last[0].a, 1.25);
    EXPECT_STREQ(j.profil, "IPE300");
    EXPECT_EQ(j.beton_klasse, version >= 2 ? 6 : d.beton_klasse);
    EXPECT_DOUBLE_EQ(j.wk, version >= 2 ? 0.25 : d.wk);
    EXPECT_DOUBLE_EQ(j.auflagerbreite, version >= 3 ? 30.0 : d.auflagerbreite);
    EXPECT_EQ(j.plattenstreifen, version >= 4 ? 1 : d.plattenstreifen);
    EXPECT_EQ(j.strebenwinkel_min, version >= 5 ? 0 : d.strebenwinkel_min);
    EXPECT_EQ(j.profil_gedreht, version >= 6 ? 1 : d.profil_gedreht);
    EXPECT_EQ(j.eigengewicht_auto, version >= 7 ? 1 : d.eigengewicht_auto);
    EXPECT_DOUBLE_EQ(j.wichten[0].wichte, version >= 7 ? 70.0 : 78.5);
    EXPECT_EQ(j.stab_oben, version >= 8 ? 5 : d.stab_oben);
    EXPECT_EQ(j.stab_buegel, version >= 8 ? 7 : d.stab_buegel);
  }
}

TEST_F(JobFileTest, CrlfReadsAsLf) {
  Use_Member("CR", 1);
  std::string lf = std::string(kDefaultJob);
  lf.replace(lf.find(" 26.000"), 7, " 31.000");
  lf.replace(lf.find("TXB0\n"), 5,
             "TXB3\n\xAE"
             "a\x01"
             "b\xAF\n");
  std::string crlf;
  for (char c : lf) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  Write_File(Job_File_Name(), crlf);
  ASSERT_EQ(Read_Job_File(), 1);
  EXPECT_DOUBLE_EQ(JobData.h, 31.0);
  EXPECT_STREQ(JobData.profil, "HE220B");
  ASSERT_NE(UserComment.text, nullptr);
  EXPECT_STREQ(UserComment.text, "a\nb");
  EXPECT_EQ(PROPTS_Switches[PROPTS_MOMENTE_BEM], 0);
  EXPECT_EQ(PROPTS_Switches[PROPTS_LAGERREAKTIONEN], 1);
}

// In the window an index outside its list takes its default and stderr says why; the job
// is rewritten only when the user saves it. (The batch mode refuses such a file: see
// batch_refusal_test.cpp.)
TEST_F(JobFileTest, OutOfRangeIndicesTakeTheirDefaultsInTheWindow) {
  Use_Member("BAD", 1);
  std::string job =
      "VARBX 8\n"
      " 7 1 1 5 0 5 0 12 1 1 1 3 9 1 1\n"
      " 26.000 18.000 4.000 2.000\n"
      " 4.000 4.000\n 0.000 0.000\n 0.000 0.000\n"
      " 9 1 1 0 11 5.000 0.300 1 24.000 0 1 1 0 \xAE"
      "IPE300\xAF\n"
      " 0  1 78.500 1 25.000 1 4.800 1 7.000 1 4.200\n"
      "-1 3 9\n"
      "\nGLOBALUSERTEXT 1\n1\nTXB0\n\n\nPROPTS\n 1 1 1 1 1 1 1 1 1 1 1 1 0 1 0 0\n";
  Write_File(Job_File_Name(), job);
  testing::internal::CaptureStderr();
  ASSERT_EQ(Read_Job_File(JOB_READ_WINDOW), 1);
  std::string err = testing::internal::GetCapturedStderr();
  const JobData_Struct& d = JobData_Defaults();
  EXPECT_EQ(JobData.lager_links, d.lager_links);
  EXPECT_EQ(JobData.material, d.material);
  EXPECT_EQ(JobData.stahl_guete, d.stahl_guete);
  EXPECT_EQ(JobData.nutzungsklasse, d.nutzungsklasse);
  EXPECT_EQ(JobData.kled, d.kled);
  EXPECT_EQ(JobData.beton_klasse, d.beton_klasse);
  EXPECT_EQ(JobData.stab_riss, d.stab_riss);
  EXPECT_EQ(JobData.stab_oben, d.stab_oben);
  EXPECT_EQ(JobData.stab_buegel, d.stab_buegel);
  EXPECT_STREQ(JobData.profil, "IPE300");
  EXPECT_NE(err.find(Job_File_Name() + " line 2: left support 7 outside 0..2, default 1 used"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("line 9: top bar -1 outside 0..8"), std::string::npos) << err;
  EXPECT_EQ(Read_File(Job_File_Name()), job);  // reading never writes
}

// A refused file changes nothing of the job: not a field, not the comment, not a switch.
TEST_F(JobFileTest, RefusedFileLeavesTheRecordsAlone) {
  Use_Member("NAN", 1);
  std::string job = kDefaultJob;
  job.replace(job.find(" 26.000 18.000 4.000 2.000"), 26, " 31.000 18.000 inf -inf");
  Write_File(Job_File_Name(), job);
  JobData.L[0] = 7.25;
  Set_UserComment_Text("kept");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read_Job_File(JOB_READ_WINDOW), -1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_DOUBLE_EQ(JobData.h, 26.0);
  EXPECT_DOUBLE_EQ(JobData.L[0], 7.25);
  EXPECT_STREQ(UserComment.text, "kept");
  ASSERT_FALSE(Recorded_Messages().empty());
  EXPECT_NE(Recorded_Messages().back().find(Job_File_Name() +
                                            " line 3: g \"inf\" is not a finite number"),
            std::string::npos)
      << Recorded_Messages().back();
  // The window never saves over a job it could not read.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Write_Job_File(0), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("not saved over"), std::string::npos);
  EXPECT_EQ(Read_File(Job_File_Name()), job);
}

TEST_F(JobFileTest, FileWithoutVersionLineIsRefused) {
  Use_Member("NK", 1);
  Write_File(Job_File_Name(), " 2 2 2\n\nPROPTS\n 0 0 0 0 0 0 0 0 0 0 0\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read_Job_File(), -1);
  EXPECT_NE(
      testing::internal::GetCapturedStderr().find(Job_File_Name() + " line 1: no version line"),
      std::string::npos);
  EXPECT_EQ(JobData.lager_links, JobData_Defaults().lager_links);
  EXPECT_EQ(PROPTS_Switches[0], 1);
}

TEST_F(JobFileTest, BlocksWithoutTheSecondSwitchGroup) {
  Use_Member("PB", 1);
  std::string job = kDefaultJob;
  job.replace(job.find("PROPTS\n"), std::string::npos, "PROPTS\n 0 0 0 0 0 0 0 0 0 0 0\n");
  Write_File(Job_File_Name(), job);
  ASSERT_EQ(Read_Job_File(), 1);
  EXPECT_EQ(PROPTS_Switches[0], 0);
  EXPECT_EQ(PROPTS_Switches[PROPTS_MOMENTE_CHAR], 1);  // second group not announced
  EXPECT_EQ(UserComment.flag, 1);
}

// A point load outside its span is read as it stands (the job keeps it) and stderr says it
// does not act.
TEST_F(JobFileTest, LoadOutsideItsSpanIsKeptAndNamed) {
  Use_Member("OUT", 1);
  std::string job = kDefaultJob;
  job.replace(job.find(" 1 1 1 0 0 5 0 0"), 16, " 1 1 1 0 0 5 2 0");
  job.replace(job.find(" 4 1 1 0 3"), 0, " 0 4.500 5.000 2.000\n 1 2.000 1.000 1.000\n");
  Write_File(Job_File_Name(), job);
  testing::internal::CaptureStderr();
  ASSERT_EQ(Read_Job_File(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "varbx: " + Job_File_Name() +
                " line 7: point load 1 does not act: its distance lies outside its span\n");
  EXPECT_DOUBLE_EQ(JobData.last[0].a, 4.5);
  ASSERT_EQ(Write_Job_File(0), 1);
  EXPECT_EQ(Read_File(Job_File_Name()), job);
}

TEST_F(JobFileTest, MissingJobFileKeepsTheDefaults) {
  Use_Member("NONE", 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read_Job_File(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "no job file NONE_01.INP in " + std::filesystem::current_path().string() +
                ": a new member with the default job is created there\n"),
            std::string::npos);
  EXPECT_EQ(JobData.n_felder_m1, 1);
}

// The job file is renamed last: whichever step of either replacement fails, the old job
// stays whole; a list that fails leaves the old list and the old job, a job file that fails
// after its list leaves the new list beside the old job, and stderr says which was written.
TEST_F(JobFileTest, FailedWriteKeepsTheOldJobAndWritesTheListFirst) {
  Use_Member("KEEP", 1);
  for (File_Fault fault : {File_Fault::kWrite, File_Fault::kFlush, File_Fault::kRename}) {
    // skip 0: the job file (opened first, renamed last); skip 1: the list.
    for (int skip : {0, 1}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(fault)) + " skip " + std::to_string(skip));
      Write_File("KEEP_01.INP", "old job");
      Write_File("KEEP_01.UXL", "old list");
      Set_File_Fault(fault, skip, 40);
      testing::internal::CaptureStderr();
      EXPECT_EQ(Write_Job_File(0), 0);
      std::string err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(Read_File("KEEP_01.INP"), "old job");
      if (skip == 0) {
        EXPECT_NE(err.find("KEEP_01.INP cannot be written"), std::string::npos) << err;
        EXPECT_NE(
            err.find("the old file is kept, the list KEEP_01.UXL was written for the new job"),
            std::string::npos)
            << err;
        EXPECT_EQ(Read_File("KEEP_01.UXL").rfind("\n#LIBMASK\n", 0), 0u);  // the new list
      } else {
        EXPECT_NE(err.find("KEEP_01.INP: the list was not written; the job file is left unchanged"),
                  std::string::npos)
            << err;
        EXPECT_EQ(Read_File("KEEP_01.UXL"), "old list");
      }
    }
  }
  // A job file that cannot be replaced at all is found before the list is written.
  Write_File("KEEP_01.UXL", "old list");
  std::filesystem::remove("KEEP_01.INP");
  std::filesystem::create_directory("KEEP_01.INP");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Write_Job_File(0), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no list was written"), std::string::npos);
  EXPECT_EQ(Read_File("KEEP_01.UXL"), "old list");
  std::filesystem::remove("KEEP_01.INP");
  // Nothing but the list is left in the folder: no temporary file stays behind.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator("."))
    files += e.is_regular_file() && e.path().filename() != "KEEP_01.INP.LCK";
  EXPECT_EQ(files, 1);
}

TEST_F(JobFileTest, SelfWeight) {
  JobData.eigengewicht_auto = 1;
  JobData.material = MATERIAL_STAHLBETON;
  JobData.h = 60.0;
  JobData.b = 30.0;
  EXPECT_NEAR(Get_Eigengewicht(), 0.3 * 0.6 * 25.0, 1e-12);
  JobData.material = MATERIAL_HOLZ;
  JobData.holz_gruppe = HOLZ_BSH;
  EXPECT_DOUBLE_EQ(Get_Wichte(), 4.2);
  EXPECT_NEAR(Get_Eigengewicht(), 0.3 * 0.6 * 4.2, 1e-12);
  JobData.eigengewicht_auto = 0;
  EXPECT_EQ(Get_Eigengewicht(), 0.0);
  EXPECT_EQ(Get_Wichte(), 0.0);
}

}  // namespace
