// The external profile manager: the enable switch and presence test, the call with its
// argument vector, the answer file, and the spawning of programs without a shell.
#include <filesystem>
#include <string>

#include "platform/messages.h"
#include "platform/spawn.h"
#include "zelkextr/dwqb_switch.h"
#include "zelkextr/profil_test_support.h"

namespace {

// A manager that records its arguments one a line and answers with the given text.
void Write_Manager(const std::string& path, const std::string& answer) {
  ProfilTest::Write_Script(
      path,
      "for a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > \"$TEMP/args\"\n"
      "printf '" +
          answer + "' > \"$TEMP/PROFIL\"\n");
}

TEST_F(ProfilTest, ManagerIsInstalledOnlyWhenEnabledAndPresent) {
  std::string exec = dir_ + "/exec";
  std::filesystem::create_directories(exec);
  setenv("EXEC", exec.c_str(), 1);
  EXPECT_EQ(Is_Profilmanager_Installed(), 0);
  Write_File(exec + "/Seltrix.exe", "");
  EXPECT_EQ(Is_Profilmanager_Installed(), 0) << "not enabled: no test, nothing kept";
  EXPECT_EQ(Enable_Profilmanager(), 1);
  EXPECT_EQ(Is_Profilmanager_Installed(), 1);
  std::filesystem::remove(exec + "/Seltrix.exe");
  EXPECT_EQ(Is_Profilmanager_Installed(), 1) << "the first test is kept";
  EXPECT_EQ(Enable_Profilmanager(), 1);
  EXPECT_EQ(Is_Profilmanager_Installed(), 1);
  // The window checks its sections on the solver path of the batch mode.
  EXPECT_EQ(DWQB_Outline_Switch, 0);
}

TEST_F(ProfilTest, EnabledWithoutProgramFileIsNotInstalled) {
  Enable_Profilmanager();
  EXPECT_EQ(Is_Profilmanager_Installed(), 0);  // no EXEC folder
  Reset_Profilmanager();
  setenv("EXEC", dir_.c_str(), 1);
  Enable_Profilmanager();
  EXPECT_EQ(Is_Profilmanager_Installed(), 0);
}

TEST_F(ProfilTest, NewManagerGetsDefaultAndFilterAndAnswersWithAName) {
  std::string exec = Exec_With_Manager();
  Write_Manager(exec + "/Seltrix", "  HE240A  \\r\\n");
  Enable_Profilmanager();
  Set_Profilmanager_Default("HE 220 B");
  Set_Profilmanager_Filter("DTRKU");
  char* answer = Call_Profilmanager(1);
  ASSERT_NE(answer, nullptr);
  EXPECT_STREQ(answer, "HE240A");
  EXPECT_EQ(Read_File(dir_ + "/temp/args"),
            exec + "/Seltrix\nTRANSFER\nDEFAULT=HE~220~B\nFILTER=DTRKU\n");
  EXPECT_FALSE(File_Exists(dir_ + "/temp/PROFIL")) << "the answer file is deleted";
  EXPECT_TRUE(Recorded_Messages().empty());
  // Cleared texts are not passed.
  Set_Profilmanager_Default(nullptr);
  Set_Profilmanager_Filter(nullptr);
  ASSERT_NE(Call_Profilmanager(1), nullptr);
  EXPECT_EQ(Read_File(dir_ + "/temp/args"), exec + "/Seltrix\nTRANSFER\n");
}

TEST_F(ProfilTest, OldManagerGetsOnlyPathAndTransfer) {
  std::string exec = dir_ + "/exec";
  std::filesystem::create_directories(exec);
  setenv("EXEC", exec.c_str(), 1);
  Write_Manager(exec + "/PROFILE", "IPE300\\n");
  Enable_Profilmanager();  // no "Seltrix.exe": the old manager
  Set_Profilmanager_Default("HE220B");
  Set_Profilmanager_Filter("DTRKU");
  char* answer = Call_Profilmanager(1);
  ASSERT_NE(answer, nullptr);
  EXPECT_STREQ(answer, "IPE300");
  EXPECT_EQ(Read_File(dir_ + "/temp/args"), exec + "/PROFILE\nTRANSFER\n");
}

TEST_F(ProfilTest, ManagerNotInstalledLeavesTheProfile) {
  EXPECT_EQ(Call_Profilmanager(1), nullptr);  // no EXEC folder
  EXPECT_TRUE(Recorded_Messages().empty());
  // EXEC without any manager program: nothing starts, an old answer is not taken.
  setenv("EXEC", dir_.c_str(), 1);
  Enable_Profilmanager();
  Write_File(dir_ + "/temp/PROFIL", "HE300B\n");
  EXPECT_EQ(Call_Profilmanager(1), nullptr);
  EXPECT_FALSE(File_Exists(dir_ + "/temp/PROFIL"));
  ASSERT_EQ(Recorded_Messages().size(), 1u);
  EXPECT_NE(Recorded_Messages()[0].find("nicht gestartet"), std::string::npos);
}

TEST_F(ProfilTest, RunningManagerIsNotStartedTwice) {
  std::string exec = Exec_With_Manager();
  Write_Manager(exec + "/Seltrix", "IPE300\\n");
  Enable_Profilmanager();
  Register_KRV_Window("KRV - Profilmanager 2.0 - HE220B");
  EXPECT_EQ(Call_Profilmanager(1), nullptr);
  Unregister_KRV_Window("KRV - Profilmanager 2.0 - HE220B");
  EXPECT_FALSE(File_Exists(dir_ + "/temp/args")) << "not started";
  ASSERT_EQ(Recorded_Messages().size(), 1u);
  EXPECT_NE(Recorded_Messages()[0].find("bereits aktiv"), std::string::npos);
  EXPECT_NE(Call_Profilmanager(1), nullptr);
}

TEST_F(ProfilTest, ManagerWithoutAnswerOrTempGivesNull) {
  std::string exec = Exec_With_Manager();
  Write_Script(exec + "/Seltrix", "exit 0\n");
  Enable_Profilmanager();
  EXPECT_EQ(Call_Profilmanager(1), nullptr);  // no answer file
  Write_Manager(exec + "/Seltrix", "   \\n");
  EXPECT_EQ(Call_Profilmanager(1), nullptr);  // an empty answer is no profile
  unsetenv("TEMP");
  Write_Script(exec + "/Seltrix", "exit 0\n");
  EXPECT_EQ(Call_Profilmanager(1), nullptr);
}

TEST_F(ProfilTest, ProfileTableIsNeverTakenForTheAnswer) {
  // TEMP and DATA are one folder: TEMP\PROFIL is the program's own table.
  std::string data = Own_Data_Folder();
  setenv("TEMP", data.c_str(), 1);
  std::string exec = Exec_With_Manager();
  Write_Script(exec + "/Seltrix", "exit 0\n");
  Enable_Profilmanager();
  std::string before = Read_File(data + "/PROFIL");
  EXPECT_EQ(Call_Profilmanager(1), nullptr);
  EXPECT_EQ(Read_File(data + "/PROFIL"), before);
}

TEST_F(ProfilTest, AnswerLineIsTheBareName) {
  struct Case {
    const char* text;
    const char* name;  // null: no answer
  } cases[] = {{"  IPE300  \n", "IPE300"},
               {"HE220B\r\nHE240B\n", "HE220B"},
               {"RO168.3X5", "RO168.3X5"},
               {"\n", nullptr},
               {"", nullptr},
               {"   \r\n", nullptr}};
  for (const Case& c : cases) {
    Write_File("antwort", c.text);
    std::FILE* f = std::fopen("antwort", "rb");
    char answer[101];
    int found = Read_Profilmanager_Answer(f, answer, sizeof answer);
    std::fclose(f);
    EXPECT_EQ(found, c.name ? 1 : 0) << c.text;
    if (c.name) {
      EXPECT_STREQ(answer, c.name);
    }
  }
  Write_File("antwort", std::string(150, 'X') + "\n");
  std::FILE* f = std::fopen("antwort", "rb");
  char answer[101];
  EXPECT_EQ(Read_Profilmanager_Answer(f, answer, sizeof answer), 1);
  std::fclose(f);
  EXPECT_EQ(std::string(answer), std::string(100, 'X'));
}

// The answer is text: a line that holds a NUL byte (which cut "IPE" NUL "300" to "IPE"
// before) or another control byte (a carriage return or a tab inside the name, which the job
// file then could not be read back with, an escape sequence) is no answer; nor is a name
// with "»" (0xAF), which would close the job file's quoted name early: «HE260A»X» is refused
// by the job file's reader. The profile stays as it was and one message names the file, the
// line and the byte.
TEST_F(ProfilTest, AnswerWithANulOrControlByteIsNoAnswer) {
  const std::string exec = Exec_With_Manager();
  Enable_Profilmanager();
  struct Case {
    const char* answer;  // as printf writes it
    const char* says;
  } const cases[] = {
      {"IPE\\000300\\n", "line 1: a NUL byte is not text"},
      {"IPE\\r300\\r\\n", "line 1: the control byte \\x0D is not text"},
      {"IPE\\t300\\n", "line 1: the control byte \\x09 is not text"},
      {"IPE300\\033]0;x\\n", "line 1: the control byte \\x1B is not text"},
      {"HE260A\\257X\\n",
       "line 1 \"HE260A\xAFX\": the byte \xAF (0xAF) closes the profile name in the job file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Reset_Recorded_Messages();
    Write_Manager(exec + "/Seltrix", c.answer);
    EXPECT_EQ(Call_Profilmanager(1), nullptr);
    ASSERT_EQ(Recorded_Messages().size(), 1u);
    EXPECT_NE(
        Recorded_Messages()[0].find("answer of the profile manager " + dir_ + "/temp/PROFIL " +
                                    c.says + "; the profile stays as it was"),
        std::string::npos)
        << Recorded_Messages()[0];
    EXPECT_FALSE(File_Exists(dir_ + "/temp/PROFIL"));
  }
}

TEST_F(ProfilTest, SpawnPassesArgumentsVerbatimAndReportsTheExitStatus) {
  Write_Script(dir_ + "/prog",
               "for a in \"$0\" \"$@\"; do printf '[%s]' \"$a\"; done > out\nexit 3\n");
  std::string prog = dir_ + "/prog";
  const char* argv[] = {prog.c_str(), "a b", "x; touch boese", "$HOME", "*", nullptr};
  EXPECT_EQ(KRVSpawnv_(KRV_P_WAIT, prog.c_str(), argv), 3);
  EXPECT_EQ(Read_File("out"), "[" + prog + "][a b][x; touch boese][$HOME][*]");
  EXPECT_FALSE(File_Exists("boese"));
  const char* missing[] = {"fehlt", nullptr};
  EXPECT_EQ(KRVSpawnv_(KRV_P_WAIT, (dir_ + "/fehlt").c_str(), missing), -1);
  EXPECT_EQ(KRVSpawnv_(KRV_P_NOWAIT, (dir_ + "/fehlt").c_str(), missing), -1);
  int id = KRVSpawnv_(KRV_P_NOWAIT, prog.c_str(), argv);
  ASSERT_GT(id, 0);
  while (Is_Spawned_Program_Running(id)) {
  }
  EXPECT_EQ(Is_Spawned_Program_Running(id), 0);
}

TEST_F(ProfilTest, WindowsAreFoundByTheLeadingCharactersOfTheirTitle) {
  EXPECT_EQ(FindKRVWindow_("KRV - Profilmanager", 19), 0);
  Register_KRV_Window("KRV - Profilmanager");
  EXPECT_EQ(FindKRVWindow_("KRV - Profilmanager 2.0", 19), 1);
  EXPECT_EQ(FindKRVWindow_("KRV - Profilmanager 2.0", 23), 0);
  Unregister_KRV_Window("KRV - Profilmanager");
  EXPECT_EQ(FindKRVWindow_("KRV - Profilmanager", 19), 0);
}

}  // namespace
