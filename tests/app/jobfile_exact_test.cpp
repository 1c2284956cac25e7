// The job file read exactly as written: each line holds the fields of its version and
// nothing else, keyword lines are what they claim, a cut anywhere is refused, and a file the
// batch mode accepts is written back with the values it held. Batch cases run the program;
// the cuts and the random changes call the reader in the process (fast).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/startup.h"
#include "output/userblocks.h"
#include "support/testenv.h"

namespace {

const char kJobName[] = "ABCD_01.INP";
const char kListName[] = "ABCD_01.UXL";

class JobFileExactTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    traeger_ = Read_File(Source_Path("examples/TRAEGER/TRAE_01.INP"));
    beton_ = Read_File(Source_Path("examples/BETON/BETN_01.INP"));
    ASSERT_FALSE(traeger_.empty());
    ASSERT_FALSE(beton_.empty());
  }
  std::string traeger_, beton_;
};

// text with the first occurrence of from replaced by to.
std::string With(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Reads bytes as the batch mode would, from a clean start; 1 accepted, -1 refused.
int Read_Quietly(const std::string& bytes) {
  Reset_Program_State();
  testing::internal::CaptureStderr();
  int result = Read_Job_Bytes(bytes, kJobName, JOB_READ_BATCH);
  testing::internal::GetCapturedStderr();
  return result;
}

// The lines of a job text that hold something, each split into its blank-separated fields.
std::vector<std::vector<std::string>> Fields(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    size_t at = 0;
    // A quoted text is one field, blanks and all.
    while ((at = line.find_first_not_of(" \t", at)) != std::string::npos) {
      size_t stop = line[at] == '\xAE' ? line.find('\xAF', at) : line.find_first_of(" \t", at);
      stop = stop == std::string::npos ? line.size() : stop + (line[at] == '\xAE');
      fields.push_back(line.substr(at, stop - at));
      at = stop;
    }
    if (!fields.empty()) lines.push_back(fields);
    start = end + 1;
  }
  return lines;
}

// Whether the written text holds the input's values line for line: numbers equal once the
// input is taken to the three decimals the job file keeps, every other field byte for byte
// (a tab in the comment, read as a blank, as a blank).
bool Same_Content(const std::string& input, const std::string& written, std::string* why) {
  auto a = Fields(input), b = Fields(written);
  if (a.size() != b.size()) {
    *why = "line count " + std::to_string(a.size()) + " became " + std::to_string(b.size());
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) {
      *why = "line with text " + std::to_string(i + 1) + ": field count changed";
      return false;
    }
    for (size_t k = 0; k < a[i].size(); ++k) {
      const std::string &x = a[i][k], &y = b[i][k];
      if (x == y) continue;
      std::string blanks = x;
      std::replace(blanks.begin(), blanks.end(), '\t', ' ');
      if (x[0] == '\xAE' && blanks == y) continue;
      char* end_x = nullptr;
      char* end_y = nullptr;
      double vx = std::strtod(x.c_str(), &end_x), vy = std::strtod(y.c_str(), &end_y);
      char kept_x[400], kept_y[400];
      std::snprintf(kept_x, sizeof kept_x, "%.3f", vx);
      std::snprintf(kept_y, sizeof kept_y, "%.3f", vy);
      if (*end_x == '\0' && *end_y == '\0' && !x.empty() &&
          (vx == vy || std::string(kept_x) == kept_y))
        continue;
      *why = "line with text " + std::to_string(i + 1) + ": \"" + x + "\" became \"" + y + "\"";
      return false;
    }
  }
  return true;
}

// Every case: the job file planted, the exit status, the job file afterwards (empty: the
// planted bytes unchanged), whether a list is written and a piece of the stderr text.
TEST_F(JobFileExactTest, BadJobFilesAreRefusedAndValidOnesKept) {
  const std::string& b = beton_;
  const std::string& t = traeger_;
  std::string crlf;
  for (char c : t) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const std::string v5 =
      "VARBX 5\n 1 0 1 0 1 2 1 0 1 1 1 1 2 1 1\n 10.000 10.000 1.000 1.000\n 3.000\n 0.000\n"
      " 0.000\n 0 1.500 2.000 1.000\n 4 1 0 1 3 5.000 0.300 1 24.000 0 1 \xAE"
      "HE220B\xAF\n";
  struct Case {
    const char* name;
    std::string job;
    int status;
    std::string after;  // empty: unchanged
    bool list;
    const char* says;
  } cases[] = {
      // One number more at the end of line W would move the bar choices by one field.
      {"extra number on line W", With(b, "1 4.200\n", "1 4.200 5\n"), 1, "", false,
       "line 8: \"5\" after the last field"},
      {"field missing on line 3", With(b, " 60.000 30.000 25.000 25.000", " 60.000 30.000 25.000"),
       1, "", false, "line 3: the line ends before the p"},
      {"text after the last field", With(b, "3 3 1\n", "3 3 1 x\n"), 1, "", false,
       "line 9: \"x\" after the last field"},
      {"damaged GLOBALUSERTEXT line", With(b, "GLOBALUSERTEXT 1", "GLOBALUSERTEXX 1"), 1, "", false,
       "line 11: expected the line \"GLOBALUSERTEXT 1\""},
      {"damaged PROPTS line", With(b, "PROPTS", "PROPTZ"), 1, "", false,
       "line 17: expected the line \"PROPTS\""},
      {"text between the blocks", With(b, "\n\nPROPTS", "\nNOTIZ\n\nPROPTS"), 1, "", false,
       "expected the line \"PROPTS\""},
      {"text after the blocks", b + "1 1\n", 1, "", false, "line 19: text after the last block"},
      {"second comment block", b + "\nGLOBALUSERTEXT 1\n0\nTXB0\n", 1, "", false,
       "text after the last block"},
      {"more list switches than the version has",
       With(b, " 1 1 1 1 1 1 1 1 1 1 1 1 0 1 0 0", " 1 1 1 1 1 1 1 1 1 1 1 1 0 1 0 0 1"), 1, "",
       false, "line 18: \"1\" after the last field"},
      {"cut inside the GLOBALUSERTEXT line", b.substr(0, b.find("USERTEXT")), 1, "", false,
       "line 11: expected the line \"GLOBALUSERTEXT 1\""},
      {"cut before the blocks", b.substr(0, b.find("\nGLOBALUSERTEXT")), 1, "", false,
       "the file ends before the \"GLOBALUSERTEXT 1\" line"},
      {"switch of 2147483647", With(b, " 1 1 1 2 0 5 0 0 1", " 1 1 1 2 0 5 0 0 2147483647"), 1, "",
       false, "line 2: uniform-load switch 2147483647 outside 0..1"},
      {"list switch 2", With(b, " 1 1 1 1 1 1 1 1 1 1 1 1 0", " 1 2 1 1 1 1 1 1 1 1 1 1 0"), 1, "",
       false, "line 18: list switch 2 outside 0..1"},
      {"axis distance at h", With(b, " 5.000 0.300", " 60.000 0.300"), 1, "", false,
       "line 7: axis distance 60 is not below h 60"},
      {"control byte in the profile name",
       With(t, "HE220B",
            "HE\x01"
            "220B"),
       1, "", false, "line 8: profile name \"HE\\x01220B\": the control byte \\x01 is not text"},
      {"hexadecimal float", With(b, " 6.000 6.000", " 0x1.8p2 6.000"), 1, "", false,
       "line 4: span length \"0x1.8p2\" is not a number"},
      // The valid controls.
      {"the steel example", t, 0, "", true, ""},
      {"the concrete example", b, 0, "", true, ""},
      {"CRLF line ends", crlf, 0, t, true, ""},
      {"version 5 without blocks", v5, 0, "VARBX 8\n", true, ""},
      {"one group of list switches",
       With(b, " 1 1 1 1 1 1 1 1 1 1 1 1 0 1 0 0", " 1 1 1 1 1 1 1 1 1 1 0"), 0,
       With(b, " 1 1 1 1 1 1 1 1 1 1 1 1 0 1 0 0", " 1 1 1 1 1 1 1 1 1 1 1 1 0 1 0 0"), true, ""},
      // Computed as it will be written: 4.500 m, one note.
      {"more decimals than kept", With(t, " 4.500 3.800", " 4.5004 3.800"), 0, t, true,
       "line 4: span length 4.5004 has more decimals than the job file keeps: 4.500"},
      // The job stays as it is; the list leaves the load out, the exit status says so.
      {"point load outside its span", With(t, " 0 2.000 5.000 2.000", " 0 7.000 5.000 2.000"), 3,
       "", true, "point load 1 does not act"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(kListName);
    Write_File(kJobName, c.job);
    std::string err;
    double own = 0.0;
    EXPECT_EQ(Run_Varbx({"ABCD", "x", "1", "x", "-refresh"}, &err, &own), c.status) << err;
    EXPECT_LT(own, 20.0);
    const std::string after = Read_File(kJobName);
    if (c.after == "VARBX 8\n")
      EXPECT_EQ(after.rfind("VARBX 8\n", 0), 0u) << after;
    else
      EXPECT_EQ(after, c.after.empty() ? c.job : c.after);
    EXPECT_EQ(File_Exists(kListName), c.list);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    if (c.status == 1) {
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
      EXPECT_EQ(err.rfind(std::string("varbx: ") + kJobName + " line ", 0), 0u) << err;
      EXPECT_NE(err.find("left unchanged"), std::string::npos) << err;
    } else if (c.status == 0 && c.says[0] == '\0') {
      EXPECT_EQ(err, "");
    }
  }
}

// A file cut after any byte is refused, unless the cut only drops the final line end:
// both examples, every length from 0 to the whole file.
TEST_F(JobFileExactTest, FileCutAtAnyByteIsRefused) {
  for (const std::string* example : {&traeger_, &beton_}) {
    const std::string& job = *example;
    ASSERT_EQ(Read_Quietly(job), 1);
    for (size_t length = 0; length < job.size(); ++length) {
      const bool only_line_end = length + 1 == job.size();
      EXPECT_EQ(Read_Quietly(job.substr(0, length)), only_line_end ? 1 : -1)
          << "cut after " << length << " bytes: \"" << job.substr(0, length) << "\"";
    }
  }
}

// Random changes of both examples (a byte replaced, removed or added, a number added): a
// file the reader accepts is written back with the values it held, never with others.
TEST_F(JobFileExactTest, AcceptedChangedFilesAreWrittenBackAsRead) {
  const char kBytes[] = "0123456789 .-+e\n\n\t x\xAE\xAF";
  std::mt19937 random(20261214);
  for (const std::string* example : {&traeger_, &beton_}) {
    int accepted = 0;
    for (int round = 0; round < 2000; ++round) {
      std::string job = *example;
      const size_t at = random() % job.size();
      const char byte = kBytes[random() % (sizeof kBytes - 1)];
      switch (random() % 4) {
        case 0: job[at] = byte; break;
        case 1: job.erase(at, 1); break;
        case 2: job.insert(at, 1, byte); break;
        default: job.insert(at, std::string(" ").append(std::to_string(random() % 10))); break;
      }
      if (Read_Quietly(job) != 1) continue;
      ++accepted;
      std::string why;
      EXPECT_TRUE(Same_Content(job, Job_File_Text(), &why)) << why << "\ninput:\n"
                                                            << job << "\nwritten:\n"
                                                            << Job_File_Text();
    }
    EXPECT_GT(accepted, 100);  // the changes that keep the file valid (digits, blanks)
  }
}

// Reads bytes as the batch mode would, from a clean start; the stderr text.
std::string Refusal_Of(const std::string& bytes, int* result) {
  Reset_Program_State();
  testing::internal::CaptureStderr();
  *result = Read_Job_Bytes(bytes, kJobName, JOB_READ_BATCH);
  return testing::internal::GetCapturedStderr();
}

// A line is text before it is anything else: a control byte the line may not hold is named
// with its line and the field it stands in, before any fault of the line's structure. Before,
// the same files said "no version line", "the comment is longer than its length 75",
// "expected the line "PROPTS"", "h "26\x00..." is not a number" or, for a NUL byte, only
// "line 3: a NUL byte is not text". The comment's one control byte is 0x01, its line break,
// and its tab reads as a blank; every other control byte of the comment was written on into
// the job and the list (the list printed "über wei Felder" for "zwei").
TEST_F(JobFileExactTest, AControlByteIsNamedWithItsFieldBeforeTheLinesStructure) {
  const std::string& t = traeger_;
  const std::string zwei = "ber zwei Felder";  // in line 15, the comment
  struct Case {
    const char* name;
    std::string job;
    std::string says;  // behind "varbx: ABCD_01.INP "
  } const cases[] = {
      {"ESC in the comment", With(t, zwei, "ber \x1Bwei Felder"),
       "line 15: comment \"\xC2\xAB"
       "Deckenbalken \xC3\xBC"
       "ber \\x1Bwei Felder, Abstand...\": the control "
       "byte \\x1B is not text"},
      {"form feed in the comment", With(t, zwei, "ber \fwei Felder"), "\\x0Cwei Felder"},
      {"vertical tab in the comment", With(t, zwei, "ber \vwei Felder"), "\\x0Bwei Felder"},
      {"STX in the comment", With(t, zwei, "ber \x02wei Felder"), "\\x02wei Felder"},
      {"DEL in the comment", With(t, zwei, "ber \x7Fwei Felder"), "\\x7Fwei Felder"},
      // One byte more than the comment's length 75.
      {"ESC added to the comment", With(t, zwei, "ber \x1Bzwei Felder"),
       "line 15: comment \"\xC2\xAB"
       "Deckenbalken \xC3\xBC"
       "ber \\x1Bzwei Felder, Abstan...\": the control "
       "byte \\x1B is not text"},
      {"NUL in the comment", With(t, zwei, std::string("ber \0wei Felder", 15)),
       "line 15: comment \"\xC2\xAB"
       "Deckenbalken \xC3\xBC"
       "ber \\x00wei Felder, Abstand...\": a NUL byte is "
       "not text"},
      {"ESC in the version line",
       With(t, "VARBX 8",
            "VARBX\x1B"
            "8"),
       "line 1: the version line \"VARBX\\x1B8\": the control byte \\x1B is not text"},
      {"ESC in the comment's length",
       With(t, "TXB75",
            "TXB7\x1B"
            "5"),
       "line 14: comment length \"TXB7\\x1B5\": the control byte \\x1B is not text"},
      {"ESC in a keyword line", With(t, "PROPTS", "PRO\x1BTS"),
       "line 18: \"PROPTS\" line \"PRO\\x1BTS\": the control byte \\x1B is not text"},
      {"ESC after the last field", With(t, " 2.500\n", " 2.500 \x1B\n"),
       "line 3: the text after the last field \"\\x1B\": the control byte \\x1B is not text"},
      {"0x01 between numbers", With(t, " 3.200 2.500", " 3.200\x01 2.500"),
       "line 3: g \"3.200\\x01\": the control byte \\x01 is not text"},
      // Two faults on one line: the comma comes first, the control byte is named.
      {"ESC behind a decimal comma",
       With(t, " 30.000 14.000 3.200",
            " 30,000 14.000 3.\x1B"
            "200"),
       "line 3: field 3 \"3.\\x1B200\": the control byte \\x1B is not text"},
      // A NUL byte is named with its field, as every other control byte.
      {"NUL in g",
       With(t, " 3.200",
            std::string(" 3.\0"
                        "00",
                        6)),
       "line 3: g \"3.\\x0000\": a NUL byte is not text"},
      // A blank between numbers is none in the profile name (found by the fuzz target).
      {"form feed in the profile name", With(t, "HE220B", "HE\f220B"),
       "line 8: profile name \"HE\\x0C220B\": the control byte \\x0C is not text"},
      {"tab in the profile name", With(t, "HE220B", "HE\t220B"),
       "line 8: profile name \"HE\\x09220B\": the control byte \\x09 is not text"},
      {"NUL in the profile name",
       With(t, "HE220B",
            std::string("HE\0"
                        "20B",
                        6)),
       "line 8: profile name \"HE\\x0020B\": a NUL byte is not text"},
      {"NUL in a list switch",
       With(t, " 1 1 1 1 1 1 1 1 1 1 1 1 0",
            std::string(" 1 1 1 1 1 1 1 1 1 1 1 1 0", 25) + std::string("\0", 1)),
       "line 19: list switch \"\\x00\": a NUL byte is not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int result = 0;
    const std::string err = Refusal_Of(c.job, &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(err.rfind(std::string("varbx: ") + kJobName + " line ", 0), 0u) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

// A tab in the comment is read as a blank, as the list printed it; a job file that holds one
// (the window's editor took it from the clipboard) stays readable, with one note, and is
// written with the blank. 0x01 stays the comment's line break.
TEST_F(JobFileExactTest, ATabInTheCommentIsReadAsABlank) {
  // Two blanks of the comment become tabs, then a letter: the comment keeps its length 75.
  const std::string job = With(With(traeger_, "ber zwei", "ber\tzwei"), "Abstand", "Abs\tand");
  int result = 0;
  const std::string err = Refusal_Of(job, &result);
  ASSERT_EQ(result, 1) << err;
  EXPECT_EQ(err, std::string("varbx: ") + kJobName +
                     " line 15: the comment's tab is read as a blank (and 1 more tabs); the job is "
                     "written with blanks\n");
  ASSERT_NE(UserComment.text, nullptr);
  const std::string comment = UserComment.text;
  EXPECT_NE(comment.find("ber zwei Felder, Abs and 62,5 cm.\nNutzlast"), std::string::npos)
      << comment;
  EXPECT_EQ(Job_File_Text(), With(traeger_, "Abstand", "Abs and"));
}

// A job of 16 MiB of line ends is refused at its second line, without a scan of the file per
// field (linear reading; CI machines stay well below the second of the reading's own time,
// which a loaded machine does not lengthen).
TEST_F(JobFileExactTest, HugeFileOfLineEndsIsReadInLinearTime) {
  const std::string job = "VARBX 8\n" + std::string(16u << 20, '\n').substr(8);
  const Own_Time own;
  EXPECT_EQ(Read_Quietly(job), -1);
  EXPECT_LT(own.Seconds(), 5.0);
}

}  // namespace
