#include "app/startup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/testenv.h"

namespace {

class StartupTest : public TempDirTest {};

TEST_F(StartupTest, FileNamesFromBaseNameAndPosition) {
  ASSERT_EQ(Set_Job_Files("ABCD", 7), 1);
  EXPECT_STREQ(Job_Files.title_file_name, "ABCD_07.TXT");
  EXPECT_STREQ(Job_Files.list_file_name, "ABCD_07.UXL");
  ASSERT_EQ(Set_Job_Files("ABCD", 123), 1);
  EXPECT_STREQ(Job_Files.title_file_name, "ABCD_123.TXT");
  EXPECT_EQ(Set_Job_Files("ABCDEFGH", 1), 0);
}

TEST_F(StartupTest, PositionTitleIsTheFirstLine) {
  struct Case {
    std::string content;
    std::string title;
  } cases[] = {
      {"Decke \x81"
       "ber EG\nzweite Zeile\n",
       "Decke \x81"
       "ber EG"},
      {"Decke \x81"
       "ber EG",
       "Decke \x81"
       "ber EG"},
      {"Decke\r\n", "Decke"},
      {std::string(120, 'x') + "\n", std::string(97, 'x')},
      {"", ""},
  };
  ASSERT_EQ(Set_Job_Files("T", 1), 1);
  for (const Case& c : cases) {
    Write_File("T_01.TXT", c.content);
    Read_Position_Title();
    EXPECT_EQ(std::string(Job_Files.position_title), c.title);
  }
  std::remove("T_01.TXT");
  Read_Position_Title();
  EXPECT_STREQ(Job_Files.position_title, "");
}

// A title an editor saved in UTF-8 (with or without its byte-order mark) is read as UTF-8
// and kept in the program's code page 850 (ä 0x84, ü 0x81); a title in code page 850 stays
// as it is. Only the first line counts, and the 97 characters are counted after the
// conversion, never cutting a character in two.
TEST_F(StartupTest, TitleInUtf8IsReadAsUtf8) {
  struct Case {
    std::string content;
    std::string title;
  } cases[] = {
      {"Deckentr\xC3\xA4ger IPE 270 S235, vier Felder\n",
       "Deckentr\x84ger IPE 270 S235, vier Felder"},
      {"\xEF\xBB\xBFPfette BSH GL24h 14/36, f\xC3\xBCnf Felder\r\n",
       "Pfette BSH GL24h 14/36, f\x81nf Felder"},
      {"\xEF\xBB\xBFUnterzug\n", "Unterzug"},  // the mark alone goes
      {"Tr\x84ger \x81"
       "ber EG\n",
       "Tr\x84ger \x81"
       "ber EG"},                                   // code page 850 as it is
      {"Tr\xC3\xA4ger\nTr\x84ger\n", "Tr\x84ger"},  // the first line decides
      {"Decke\rzweite Zeile", "Decke"},             // a CR alone ends the line
      {"Preis 5 \xE2\x82\xAC\n", "Preis 5 ?"},      // € is not in code page 850
      {std::string(60, 'x') + std::string(60, '\xC3') /* no UTF-8 */ + "\n",
       std::string(60, 'x') + std::string(37, '\xC3')},
  };
  std::string lang;
  for (int k = 0; k < 120; ++k) lang += "\xC3\xA4";  // 120 x ä, 240 bytes
  ASSERT_EQ(Set_Job_Files("T", 1), 1);
  for (const Case& c : cases) {
    Write_File("T_01.TXT", c.content);
    Read_Position_Title();
    EXPECT_EQ(std::string(Job_Files.position_title), c.title) << c.content;
  }
  Write_File("T_01.TXT", lang + "\n");
  Read_Position_Title();
  EXPECT_EQ(std::string(Job_Files.position_title), std::string(97, '\x84'));
}

// The title is text: a first line that holds a NUL byte (which cut it before: "Decke" NUL
// "über EG" gave the title "Decke") or another control byte (an escape sequence, a tab) gives
// no title and one line naming the file, the line and the byte; the run goes on. Later lines
// are not read.
TEST_F(StartupTest, TitleWithANulOrControlByteIsNoTitle) {
  using namespace std::string_literals;
  struct Case {
    std::string content;
    std::string title;
    std::string says;
  } const cases[] = {
      {"Decke\0\x81"
       "ber EG\n"s,
       "",
       "varbx: title file T_01.TXT line 1: a NUL byte is not text; the position has no title\n"},
      {"Decke \x1B]0;x\a EG\r\n", "",
       "varbx: title file T_01.TXT line 1: the control byte \\x1B is not text; the position has "
       "no title\n"},
      {"Decke\tEG\n", "",
       "varbx: title file T_01.TXT line 1: the control byte \\x09 is not text; the position has "
       "no title\n"},
      {"Decke EG\nzweite\0Zeile\n"s, "Decke EG", ""},
  };
  ASSERT_EQ(Set_Job_Files("T", 1), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    Write_File("T_01.TXT", c.content);
    const int status = Run_In_Child([] {
      std::freopen("stderr.txt", "w", stderr);
      std::strcpy(Job_Files.position_title, "old");
      Read_Position_Title();
      Write_File("title.txt", Job_Files.position_title);
      return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read_File("stderr.txt"), c.says);
    EXPECT_EQ(Read_File("title.txt"), c.title);
  }
}

// Four arguments run the interactive mode, which needs EXEC, DRAM and TEMP; a fifth must
// be the batch switch, and more are a usage error.
TEST_F(StartupTest, ModesByArgumentCount) {
  unsetenv("EXEC");
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  } cases[] = {
      {{"M", "x", "1"}, 2, "usage"},
      {{}, 2, "usage"},
      {{"M", "x", "1", "-refresh"}, 2, "usage"},  // one "x" short: not the window
      {{"M", "x", "1", "x"}, 1, "EXEC"},
      {{"M", "x", "1", "x", "-refresh", "y"}, 2, "usage"},
      {{"M", "x", "1", "x", "-REFRESH"}, 2, "unknown switch \"-REFRESH\""},
      {{"M", "x", "1", "x", "refresh"}, 2, "usage"},
      {{"../M", "x", "1", "x", "-refresh"}, 2, "plain name"},
      {{"A\\B", "x", "1", "x", "-refresh"}, 2, "plain name"},
      {{"", "x", "1", "x", "-refresh"}, 2, "plain name"},
      {{"M", "x", "eins", "x", "-refresh"}, 2, "not a number"},
      {{"M", "x", "12x", "x", "-refresh"}, 2, "\"12x\" is not a number"},
      {{"M", "x", "0.5", "x", "-refresh"}, 2, "\"0.5\" is not a whole number"},
      // Out of range as written, not as an int made of it (4294967297 is 1 in 32 bits,
      // 3000000000 negative, 99999999999999999999 beyond even 64 bits).
      {{"M", "x", "1000000", "x", "-refresh"}, 2, "position number 1000000 outside"},
      {{"M", "x", "-1", "x", "-refresh"}, 2, "position number -1 outside"},
      {{"M", "x", "3000000000", "x", "-refresh"}, 2, "position number 3000000000 outside"},
      {{"M", "x", "4294967297", "x", "-refresh"}, 2, "position number 4294967297 outside"},
      {{"M", "x", "99999999999999999999", "x", "-refresh"},
       2,
       "position number 99999999999999999999 outside"},
      {{"ZUVIELEN", "x", "1", "x", "-refresh"}, 2, "longer than 7"},
      {{"M", "x", "1", "x", "-refresh"}, 0, ""},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(Run_Varbx(c.args, &err), c.status) << c.args.size() << " " << err;
    if (*c.says) {
      EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
  }
  EXPECT_TRUE(File_Exists("M_01.INP"));
  EXPECT_TRUE(File_Exists("M_01.UXL"));
}

TEST_F(StartupTest, InteractiveModeWithFoldersEndsCleanly) {
  setenv("EXEC", dir_.c_str(), 1);
  std::string err;
  EXPECT_EQ(Run_Varbx({"M", "x", "2", "x"}, &err), 0) << err;
  unsetenv("EXEC");
}

TEST_F(StartupTest, UnwritableListIsAFailure) {
  std::filesystem::create_directory("L_01.UXL");
  std::string err;
  EXPECT_EQ(Run_Varbx({"L", "x", "1", "x", "-refresh"}, &err), 1);
  // The box's German text and the English reason that names the file, each a line of its
  // own (before, both stood on one line).
  EXPECT_NE(err.find("varbx: Die Drucklistendatei kann nicht ge\xC3\xB6"
                     "ffnet werden\n"
                     "varbx: L_01.UXL: it is a folder, not a file; the old list is kept\n"),
            std::string::npos)
      << err;
  // The list is written before the job file: without its list the job is not written.
  EXPECT_NE(err.find("the job file is left unchanged"), std::string::npos) << err;
  EXPECT_FALSE(File_Exists("L_01.INP"));
}

TEST_F(StartupTest, StdioTableOrder) {
  ASSERT_EQ(Register_Stdio_Table(), 1);
  ASSERT_EQ(_KRV_STDIO_FCT, &Stdio_Fct_Table);
  EXPECT_EQ(Stdio_Fct_Table.count, 18);
  // The print-list layer calls fprintf as word 7 (word 0 is the count).
  EXPECT_EQ(Stdio_Fct_Table.fct[KRV_STDIO_FPRINTF - 1],
            reinterpret_cast<KRV_Stdio_Fct>(&std::fprintf));
  EXPECT_EQ(KRV_STDIO_FPRINTF, 7);
  EXPECT_EQ(Stdio_Fct_Table.fct[KRV_STDIO_SPRINTF - 1],
            reinterpret_cast<KRV_Stdio_Fct>(&std::sprintf));
}

}  // namespace
