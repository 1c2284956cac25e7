#include "app/usage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/testenv.h"

namespace {

class CommandLineTest : public TempDirTest {
 protected:
  // Runs "varbx ARGS" through the shell with stderr going to a file; what it wrote on
  // stdout, its exit status in status.
  std::string Stdout_Of(const std::string& args, int* status, const char* env = "") {
    const std::string command =
        std::string(env) + " " + VARBX_PROGRAM + " " + args + " 2>varbx-stderr.txt";
    const std::string out = Command_Output(command, status);
    err_ = Read_File("varbx-stderr.txt");
    return out;
  }
  std::string err_;
};

// The usage names every argument, the mode switches, the folder the program runs in and
// every exit status; --help prints it on stdout and ends 0, a call without arguments on
// stderr and ends 2.
TEST_F(CommandLineTest, HelpAndBareCallPrintTheUsage) {
  int status = -1;
  const std::string help = Stdout_Of("--help", &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(err_, "");
  for (const char* word : {"varbx BASE x POSITION x [-refresh]", "--render LIST.UXL", "BASE ",
                           "POSITION ", "placeholders", "-refresh ", "member's folder",
                           "current folder", "Exit status", "  0 ", "  1 ", "  2 ", "  3 "}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
  EXPECT_EQ(Stdout_Of("-h", &status), help);
  EXPECT_EQ(status, 0);

  EXPECT_EQ(Stdout_Of("", &status), "");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err_, help);

  EXPECT_EQ(Stdout_Of("--help extra", &status), "");  // not a help request: a wrong call
  EXPECT_EQ(status, 2);
}

// A batch call one argument short ("x" left out before -refresh, or a switch in any other
// place) gets the usage and status 2; it neither opens the window nor asks for its folders.
TEST_F(CommandLineTest, BatchCallMissingAPlaceholderGetsTheUsage) {
  int status = -1;
  const std::string usage = Stdout_Of("--help", &status);
  for (const char* args :
       {"TRAE x 1 -refresh", "TRAE 1 x -refresh", "-refresh TRAE x 1", "TRAE x -refresh x"}) {
    EXPECT_EQ(Stdout_Of(args, &status, "env -u DRAM -u TEMP -u EXEC"), "") << args;
    EXPECT_EQ(status, 2) << args;
    EXPECT_NE(err_.find("\"-refresh\" stands in place"), std::string::npos) << args << err_;
    EXPECT_NE(err_.find(usage), std::string::npos) << args << err_;
    EXPECT_EQ(err_.find("is not set"), std::string::npos) << args << err_;
  }
  EXPECT_FALSE(File_Exists("TRAE_01.INP"));
}

// A batch run writes its files and says nothing on stdout, which belongs to the caller
// (a script, a benchmark's JSON); without DRAM there is no annex store to convert and
// nothing to report either.
TEST_F(CommandLineTest, BatchRunOfTheExampleIsSilent) {
  for (const char* name : {"TRAE_01.INP", "TRAE_01.TXT"}) {
    std::filesystem::copy_file(Source_Path(std::string("examples/TRAEGER/") + name), name);
  }
  int status = -1;
  EXPECT_EQ(Stdout_Of("TRAE x 1 x -refresh", &status, "env -u DRAM -u TEMP -u EXEC"), "");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(err_, "");
  EXPECT_TRUE(File_Exists("TRAE_01.UXL"));
}

// Without the annex file the member is designed with the Eurocode's recommended values:
// the list says so in the material paragraph, stderr names the annex, and the status is 3,
// not 0. With the annex the same run ends 0 and the list names it.
TEST_F(CommandLineTest, BatchRunWithoutItsAnnexEndsWithStatus3) {
  for (const char* name : {"TRAE_01.INP", "TRAE_01.TXT"}) {
    std::filesystem::copy_file(Source_Path(std::string("examples/TRAEGER/") + name), name);
  }
  std::filesystem::create_directory("nodata");
  int status = -1;
  Stdout_Of("TRAE x 1 x -refresh", &status, "DATA=nodata");
  EXPECT_EQ(status, 3);
  EXPECT_NE(err_.find("national annex \"Deutschland\""), std::string::npos) << err_;
  EXPECT_NE(Read_File("TRAE_01.UXL")
                .find("Bemessung nach EN 1995-1-1: Eurocode-Standardwerte "
                      "(kein Nationaler Anhang geladen)"),
            std::string::npos);
  Stdout_Of("TRAE x 1 x -refresh", &status);
  EXPECT_EQ(status, 0) << err_;
  EXPECT_NE(Read_File("TRAE_01.UXL").find("Bemessung nach DIN EN 1995-1-1 mit NA Deutschland"),
            std::string::npos);
}

}  // namespace
