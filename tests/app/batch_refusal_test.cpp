// The batch mode as a hostile or merely unusual job file meets it: a job file it cannot
// read whole is refused (left byte-identical, no list written over the old one, one stderr
// line with file, line and what, exit 1); text an editor wrote is read; every file is
// replaced whole through a temporary file; the exit status says whether results exist.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "default_job.h"
#include "support/testenv.h"

namespace {

const std::string kJob = kDefaultJob;
const char kJobName[] = "ABCD_01.INP";
const char kListName[] = "ABCD_01.UXL";
const char kOldList[] = "the old list\n";

// kJob with the first occurrence of from replaced by to.
std::string Job_With(const std::string& from, const std::string& to) {
  std::string job = kJob;
  size_t at = job.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) job.replace(at, from.size(), to);
  return job;
}

// What a path is, byte for byte: a link's target, a FIFO, or a regular file's content
// (never opened when it is not a regular file, so a FIFO cannot block the test).
std::string Snapshot(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return "<missing>";
  if (S_ISLNK(st.st_mode)) return "<link to " + std::filesystem::read_symlink(path).string() + ">";
  if (!S_ISREG(st.st_mode)) return "<not a file>";
  std::FILE* f = std::fopen(path.c_str(), "rb");
  std::string text;
  char buffer[4096];
  size_t n;
  while (f && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  if (f) std::fclose(f);
  return text + "<mode " + std::to_string(st.st_mode & 0777) + ">";
}

class BatchRefusalTest : public TempDirTest {
 protected:
  // own: the run's own time (a loaded machine does not count, a blocked open would).
  int Run(std::string* err, double* own = nullptr) {
    return Run_Varbx({"ABCD", "x", "1", "x", "-refresh"}, err, own);
  }
};

// Every case: the job file as it is planted, the stderr text expected (file, line, what).
TEST_F(BatchRefusalTest, JobFilesThatCannotBeReadWholeAreLeftAlone) {
  struct Case {
    const char* name;
    std::function<void()> plant;
    const char* says;
  } cases[] = {
      {"dangling link", [] { (void)!symlink("nowhere.INP", kJobName); },
       "ABCD_01.INP: it cannot be opened"},
      {"FIFO", [] { mkfifo(kJobName, 0644); }, "ABCD_01.INP: it is not a regular file"},
      {"folder", [] { std::filesystem::create_directory(kJobName); },
       "ABCD_01.INP: it is a folder"},
      {"no version line", [] { Write_File(kJobName, kJob.substr(8)); },
       "ABCD_01.INP line 1: no version line"},
      {"newer version", [] { Write_File(kJobName, Job_With("VARBX 8", "VARBX 9")); },
       "line 1: job file version 9 unknown"},
      {"decimal comma", [] { Write_File(kJobName, Job_With(" 4.000 4.000", " 4,5 4.000")); },
       "ABCD_01.INP line 4: span length \"4,5\" is not a number; the job file takes a decimal "
       "point: \"4.5\""},
      {"decimal comma of a negative load",
       [] { Write_File(kJobName, Job_With(" 4.000 2.000\n", " -1,25 2.000\n")); },
       "line 3: g \"-1,25\" is not a number; the job file takes a decimal point: \"-1.25\""},
      {"comma between two numbers", [] { Write_File(kJobName, Job_With(" 26.000", " 26,0,1")); },
       "line 3: h \"26,0,1\" is not a number; the job file is left unchanged"},
      {"word for a number", [] { Write_File(kJobName, Job_With(" 26.000", " abc")); },
       "line 3: h \"abc\" is not a number"},
      {"word for a whole number",
       [] { Write_File(kJobName, Job_With(" 1 1 1 0 0 5", " 1 1 1 0 x 5")); },
       "line 2: timber group \"x\" is not a whole number"},
      {"not finite", [] { Write_File(kJobName, Job_With(" 4.000 2.000\n", " nan 2.000\n")); },
       "line 3: g \"nan\" is not a finite number"},
      {"cut short", [] { Write_File(kJobName, kJob.substr(0, kJob.find(" 0.000 0.000"))); },
       "the file ends before the span g"},
      {"cut inside the profile name",
       [] { Write_File(kJobName, kJob.substr(0, kJob.find("HE220B") + 3)); },
       "line 7: the file ends inside the profile name"},
      {"cut inside the comment",
       [] {
         Write_File(kJobName, kJob.substr(0, kJob.find("TXB0")) +
                                  "TXB50\n\xAE"
                                  "abc\xAF\n");
       },
       "the file ends before the comment"},
      {"7 spans", [] { Write_File(kJobName, Job_With(" 1 1 1 0 0 5", " 1 6 1 0 0 5")); },
       "ABCD_01.INP line 2: span count 7 outside 1..6"},
      {"7 point loads", [] { Write_File(kJobName, Job_With(" 0 5 0 0 1", " 0 5 7 0 1")); },
       "line 2: point-load count 7 outside 0..6"},
      {"profile name of 44 characters",
       [] { Write_File(kJobName, Job_With("HE220B", std::string(44, 'P'))); },
       "line 7: the profile name of 44 characters is longer than 43"},
      {"comment chunk of 256 characters",
       [] {
         Write_File(kJobName,
                    Job_With("TXB0\n", "TXB256\n\xAE" + std::string(256, 'c') + "\xAF\n"));
       },
       "the comment of 256 characters is longer than 255"},
      {"comment longer than its length",
       [] {
         Write_File(kJobName, Job_With("TXB0\n",
                                       "TXB2\n\xAE"
                                       "abc\xAF\n"));
       },
       "the comment is longer than its length 2"},
      {"index outside its list",
       [] { Write_File(kJobName, Job_With(" 1 1 1 0 0 5", " 1 1 1 5 0 5")); },
       "line 2: material 5 outside 0..2"},
      {"span beyond 200 m", [] { Write_File(kJobName, Job_With(" 4.000 4.000", " 4.000 1e8")); },
       "line 4: span length 2 1e+08 beyond its bounds 0.05..200"},
      {"span of 5 mm", [] { Write_File(kJobName, Job_With(" 4.000 4.000", " 4.000 0.005")); },
       "line 4: span length 2 0.005 beyond its bounds 0.05..200"},
      {"h = 0", [] { Write_File(kJobName, Job_With(" 26.000", " 0.000")); },
       "line 3: h 0 beyond its bounds 0.1..1000"},
      {"line load of 1e200 kN/m",
       [] { Write_File(kJobName, Job_With(" 4.000 2.000\n", " 1e200 2.000\n")); },
       "line 3: g 1e+200 beyond its bounds"},
      {"character code page 850 lacks",
       [] {
         std::string utf8 = Job_With("TXB0\n",
                                     "TXB5\n\xC2\xAB"
                                     "5 \xE2\x82\xAC\xC2\xBB\n");
         utf8.replace(utf8.find("\xAE"
                                "HE220B\xAF"),
                      8,
                      "\xC2\xAB"
                      "HE220B\xC2\xBB");
         Write_File(kJobName, utf8);
       },
       "line 14: the character U+20AC has no place in code page 850"},
      // Every field within its documented range, whatever the material: the default job is
      // timber, yet its axis distance, crack width and support width are checked (a switch
      // to concrete in the window would use them), and a steel job's h and b.
      {"timber job with r = -5",
       [] { Write_File(kJobName, Job_With(" 5.000 0.300", " -5.000 0.300")); },
       "line 7: axis distance -5 beyond its bounds 0..100"},
      {"timber job with w_k = 1e300",
       [] { Write_File(kJobName, Job_With(" 5.000 0.300", " 5.000 1e300")); },
       "line 7: crack width 1e+300 beyond its bounds 0..10"},
      {"timber job with a support width of -1",
       [] { Write_File(kJobName, Job_With(" 1 24.000", " 1 -1.000")); },
       "line 7: support width -1 beyond its bounds 0..1000"},
      {"steel job with h = 0",
       [] {
         Write_File(
             kJobName,
             Job_With(" 1 1 1 0 0 5", " 1 1 1 1 0 5").replace(kJob.find(" 26.000"), 7, " 0.000"));
       },
       "line 3: h 0 beyond its bounds 0.1..1000"},
      // The version read like every other whole number, with its range: 4294967304 is not
      // 8 (2^32 + 8), 99999999999 is itself.
      {"version 2^32 + 8", [] { Write_File(kJobName, Job_With("VARBX 8", "VARBX 4294967304")); },
       "line 1: job file version 4294967304 unknown (1..8)"},
      {"version 99999999999",
       [] { Write_File(kJobName, Job_With("VARBX 8", "VARBX 99999999999")); },
       "line 1: job file version 99999999999 unknown (1..8)"},
      {"fraction for a whole number",
       [] { Write_File(kJobName, Job_With(" 1 1 1 0 0 5", " 1 1 1 0 0.5 5")); },
       "line 2: timber group \"0.5\" is not a whole number"},
      // Bytes of the file echoed on the terminal: control bytes escaped (an escape sequence
      // would set the terminal's title), code page 850 shown as UTF-8 (the byte 0x9B is the
      // terminal's CSI, in code page 850 the letter \xC3\xB8), a control character of a
      // UTF-8 file named by its code point.
      {"escape sequence for a number",
       [] { Write_File(kJobName, Job_With(" 26.000", " \x1B]0;x\a")); },
       "line 3: h \"\\x1B]0;x\\x07\": the control byte \\x1B is not text"},
      {"code page 850 byte 0x9B for a number",
       [] {
         Write_File(kJobName, Job_With(" 26.000",
                                       " \x9B"
                                       "2J"));
       },
       "line 3: h \"\xC3\xB8"
       "2J\" is not a number"},
      {"UTF-8 CSI for a number",
       [] {
         std::string utf8 = Job_With(" 26.000",
                                     " \xC2\x9B"
                                     "2J");
         utf8.replace(utf8.find("\xAE"
                                "HE220B\xAF"),
                      8,
                      "\xC2\xAB"
                      "HE220B\xC2\xBB");
         Write_File(kJobName, utf8);
       },
       "line 3: the character U+009B has no place in code page 850"},
      {"NUL byte", [] { Write_File(kJobName, Job_With(" 26.000", std::string(" 26\0", 4))); },
       "line 3: h \"26\\x00\": a NUL byte is not text"},
      {"read-only",
       [] {
         Write_File(kJobName, kJob);
         chmod(kJobName, 0444);
       },
       "ABCD_01.INP cannot be replaced: the file is read-only; the old file is kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(kJobName);
    Write_File(kListName, kOldList);
    c.plant();
    const std::string before = Snapshot(kJobName);
    std::string err;
    double own = 0.0;
    EXPECT_EQ(Run(&err, &own), 1) << err;
    EXPECT_LT(own, 1.0);
    EXPECT_EQ(Snapshot(kJobName), before);
    EXPECT_EQ(Read_File(kListName), kOldList);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    // One line, and it says the job file is kept.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(err.find("left unchanged") != std::string::npos ||
                err.find("the old file is kept") != std::string::npos)
        << err;
  }
}

// Text an editor wrote: BOM, CR-only line ends, UTF-8 with « » and umlauts. Read whole,
// written back in code page 850 with LF.
TEST_F(BatchRefusalTest, EditorTextIsReadAndWrittenBackInCodePage850) {
  const std::string steel = Job_With(" 1 1 1 0 0 5 0 0", " 1 1 1 1 0 5 0 0");
  const std::string comment_cp850 =
      "Tr\x84ger \x81"
      "ber Flur";  // Träger über Flur
  const std::string steel_cp850 =
      Job_With(" 1 1 1 0 0 5 0 0", " 1 1 1 1 0 5 0 0")
          .replace(steel.find("HE220B"), 6, "IPE300")
          .replace(steel.find("TXB0\n"), 5, "TXB16\n\xAE" + comment_cp850 + "\xAF\n");
  std::string cr_only;
  for (char c : kJob) cr_only += c == '\n' ? '\r' : c;
  std::string utf8 = steel_cp850;
  utf8.replace(utf8.find("\xAE"
                         "IPE300\xAF"),
               8,
               "\xC2\xAB"
               "IPE300\xC2\xBB");
  utf8.replace(utf8.find("\xAE"
                         "Tr"),
               1, "\xC2\xAB");
  utf8.replace(utf8.find("\x84ger"), 1, "\xC3\xA4");
  utf8.replace(utf8.find("\x81"
                         "ber"),
               1, "\xC3\xBC");
  utf8.replace(utf8.find("Flur\xAF"), 5, "Flur\xC2\xBB");
  struct Case {
    const char* name;
    std::string planted;
    std::string written;
  } cases[] = {
      {"byte-order mark", "\xEF\xBB\xBF" + kJob, kJob},
      {"CR-only", cr_only, kJob},
      {"CRLF",
       [] {
         std::string t;
         for (char c : kJob) t += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return t;
       }(),
       kJob},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + utf8, steel_cp850},
      {"UTF-8", utf8, steel_cp850},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write_File(kJobName, c.planted);
    std::string err;
    EXPECT_EQ(Run(&err), 0) << err;
    EXPECT_EQ(Read_File(kJobName), c.written);
    EXPECT_EQ(err, "");
  }
  // The list of the UTF-8 job designs the IPE 300 and prints the comment whole.
  std::string list = Read_File(kListName);
  EXPECT_NE(list.find("IPE300"), std::string::npos);
  EXPECT_NE(list.find(comment_cp850), std::string::npos);
}

TEST_F(BatchRefusalTest, MissingJobFileMakesANewMember) {
  std::string err;
  EXPECT_EQ(Run(&err), 0);
  EXPECT_EQ(Read_File(kJobName), kJob);
  EXPECT_EQ(err, "varbx: no job file ABCD_01.INP in " + std::filesystem::current_path().string() +
                     ": a new member with the default job is created there\n");
}

// The title file is read before the member is computed: a FIFO or a folder at its name
// must neither hold the run (a FIFO without a writer blocks an ordinary open for ever) nor
// stop it; the member is computed without a title and stderr names the file.
TEST_F(BatchRefusalTest, TitleFileThatIsNoFileNeverHoldsTheRun) {
  struct Case {
    const char* name;
    std::function<void()> plant;
    const char* says;
  } cases[] = {
      {"FIFO", [] { mkfifo("ABCD_01.TXT", 0644); },
       "varbx: title file ABCD_01.TXT: it is not a regular file; the position has no title\n"},
      {"folder", [] { std::filesystem::create_directory("ABCD_01.TXT"); },
       "varbx: title file ABCD_01.TXT: it is a folder, not a file; the position has no title\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all("ABCD_01.TXT");
    c.plant();
    Write_File(kJobName, kJob);
    std::string err;
    double own = 0.0;
    EXPECT_EQ(Run(&err, &own), 0) << err;
    EXPECT_LT(own, 1.0);
    EXPECT_EQ(err, c.says);
    EXPECT_EQ(Read_File(kJobName), kJob);
    EXPECT_NE(Read_File(kListName), "");
  }
}

// A link at the list is replaced by the list; its destination keeps its bytes. A link
// planted at a temporary name the writer might pick redirects nothing.
TEST_F(BatchRefusalTest, LinksAreReplacedNeverFollowed) {
  Write_File("precious.txt", "precious");
  ASSERT_EQ(symlink("precious.txt", kListName), 0);
  ASSERT_EQ(symlink("precious.txt", "ABCD_01.INP.~tmp"), 0);  // the old fixed name
  ASSERT_EQ(symlink("precious.txt", ".ABCD_01.INP.~tmp"), 0);
  Write_File(kJobName, kJob);
  std::string err;
  EXPECT_EQ(Run(&err), 0) << err;
  EXPECT_EQ(Read_File("precious.txt"), "precious");
  struct stat st;
  ASSERT_EQ(lstat(kListName, &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(Read_File(kListName).rfind("\n#LIBMASK\n", 0), 0u);
  // A job file that is a link: replaced by the job, the destination untouched.
  Write_File("elsewhere.INP", kJob);
  std::filesystem::remove(kJobName);
  ASSERT_EQ(symlink("elsewhere.INP", kJobName), 0);
  EXPECT_EQ(Run(&err), 0) << err;
  EXPECT_EQ(Snapshot("elsewhere.INP"), kJob + "<mode 420>");
  ASSERT_EQ(lstat(kJobName, &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
}

// The replaced job file keeps the mode of the old one.
TEST_F(BatchRefusalTest, ReplacedJobKeepsItsMode) {
  Write_File(kJobName, kJob);
  ASSERT_EQ(chmod(kJobName, 0640), 0);
  std::string err;
  EXPECT_EQ(Run(&err), 0) << err;
  EXPECT_EQ(Snapshot(kJobName), kJob + "<mode 416>");  // 0640
}

// 0: analysed and checked; 3: the list was written but has no complete results.
TEST_F(BatchRefusalTest, ExitStatusSaysWhetherResultsExist) {
  struct Case {
    const char* name;
    std::string job;
    int status;
    const char* says;
  } cases[] = {
      {"timber beam", kJob, 0, ""},
      {"unknown profile",
       Job_With(" 1 1 1 0 0 5 0 0", " 1 1 1 1 0 5 0 0").replace(kJob.find("HE220B"), 6, "XYZ999"),
       3, "ABCD_01.UXL: the list has no complete results"},
      {"movable system", Job_With(" 1 1 1 0 0 5", " 0 1 0 0 0 5"), 3, "verschieblich"},
      // A concrete beam 18/26 cm under 10 000 kN/m: the shear design is not possible at any
      // point and the list says "nicht bestimmbar"; so does the status.
      {"design not possible",
       Job_With(" 1 1 1 0 0 5", " 1 1 1 2 0 5")
           .replace(kJob.find(" 4.000 2.000\n"), 13, " 10000 10000\n"),
       3,
       "ABCD_01.UXL: the list has no complete results: the list marks results as \"nicht "
       "bestimmbar\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write_File(kJobName, c.job);
    std::string err;
    EXPECT_EQ(Run(&err), c.status) << err;
    if (*c.says) {
      EXPECT_NE(err.find(c.says), std::string::npos) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    EXPECT_TRUE(File_Exists(kListName));
  }
  // No DATA folder: the profile table cannot be found; the status says so too.
  setenv("DATA", "/nonexistent-data-folder", 1);
  Write_File(kJobName, Job_With(" 1 1 1 0 0 5 0 0", " 1 1 1 1 0 5 0 0"));
  std::string err;
  EXPECT_EQ(Run(&err), 3) << err;
}

}  // namespace
