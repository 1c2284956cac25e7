// The national annex is checked on reading: a number missing, not a number or outside the
// range of its field refuses the annex with file, line and field, and nothing is designed
// with it (batch: exit 1, job file untouched, no list). The shipped annex and every annex
// the program writes pass the check.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>

#include "nad/annex_text.h"
#include "nad/nad.h"
#include "nad/nadfile.h"
#include "support/testenv.h"

namespace {

using annex_text::Stream;
using annex_text::Written;

std::string Shipped() {
  std::ifstream in(std::string(VARBX_SOURCE_DIR) + "/data/NAD/Deutschland.NAD", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The line of a byte position: 1 and the line ends before it.
int Line_At(const std::string& text, size_t position) {
  int line = 1;
  for (size_t i = 0; i < position && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

// Position of the first occurrence of what behind the keyword line of a section.
size_t Find_In_Section(const std::string& text, const char* keyword, const std::string& what) {
  const size_t section = text.find(std::string("\n") + keyword + "\n");
  EXPECT_NE(section, std::string::npos) << keyword;
  const size_t at = text.find(what, section);
  EXPECT_NE(at, std::string::npos) << what;
  return at;
}

// The first field of the record outside its range ("" when every field lies inside).
std::string First_Out_Of_Range(const NAD_Data& annex) {
  for (const NAD_Field& f : NAD_Fields()) {
    const char* p = reinterpret_cast<const char*>(&annex) + f.offset;
    for (size_t i = 0; i < f.count; ++i) {
      double v =
          f.integer ? reinterpret_cast<const int*>(p)[i] : reinterpret_cast<const double*>(p)[i];
      if (!NAD_In_Range(f, v))
        return std::string(f.section) + " " + f.name + "[" + std::to_string(i) +
               "] = " + std::to_string(v);
    }
  }
  return "";
}

int Read_Checked(const std::string& text, NAD_Data* annex, std::string* error) {
  std::FILE* f = Stream(text);
  int result = Read_NAD_Checked(f, annex, error);
  std::fclose(f);
  return result;
}

// --- the annexes the program itself reads and writes -------------------------------------

TEST(AnnexCheck, ShippedAndWrittenAnnexesPass) {
  NAD_Data standard;
  Init_NAD_Standard(&standard);
  EXPECT_EQ(First_Out_Of_Range(standard), "");
  std::string error;
  NAD_Data back = standard;
  EXPECT_EQ(Read_Checked(Written([&](std::FILE* f) { Write_NAD(f, &standard); }), &back, &error), 1)
      << error;

  NAD_Data shipped = standard;
  ASSERT_EQ(Read_Checked(Shipped(), &shipped, &error), 1) << error;
  EXPECT_EQ(First_Out_Of_Range(shipped), "");
  // Written and read again: the same annex, accepted.
  const std::string written = Written([&](std::FILE* f) { Write_NAD(f, &shipped); });
  NAD_Data again = standard;
  ASSERT_EQ(Read_Checked(written, &again, &error), 1) << error;
  EXPECT_TRUE(again == shipped);
}

// Every row of the field table names a field of its own; the table covers every number
// the writer writes.
TEST(AnnexCheck, TableRowsAreDistinctFieldsWithSaneRanges) {
  const auto fields = NAD_Fields();
  for (size_t i = 0; i < fields.size(); ++i) {
    const NAD_Field& f = fields[i];
    SCOPED_TRACE(std::string(f.section) + " " + f.name);
    EXPECT_LT(f.min, f.max);
    EXPECT_GE(f.count, 1u);
    for (size_t k = 0; k < i; ++k) EXPECT_NE(fields[k].offset, f.offset);
  }
  NAD_Data standard;
  Init_NAD_Standard(&standard);
  const std::string text = Written([&](std::FILE* f) { Write_NAD(f, &standard); });
  // Numbers written: every element of the table, the header version, the 7 section
  // versions (EC0, EC2, EC3-1, EC3-8, EC5, EC6, EC9), the EC5 and EC9 annex codes (read
  // into the section, the header's applies) and the 7 EC5 values written for older readers
  // (line 4 and the three factors read and dropped).
  size_t table = 0;
  for (const NAD_Field& f : fields) table += f.count;
  size_t numbers = 0;
  for (size_t i = 0; i < text.size();) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t end = i;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    if (end > i) {
      char* stop = nullptr;
      const std::string word = text.substr(i, end - i);
      std::strtod(word.c_str(), &stop);
      numbers += *stop == '\0';
    }
    i = end;
  }
  EXPECT_EQ(numbers, table + 7 + 1 + 2 + 7);
}

// The values of a block as texts by field name, for a section generated in the layout of
// any version (annex_text::Options::replace).
template <class Block>
std::map<std::string, std::string> Values_Of(const std::vector<annex_text::Line>& layout,
                                             const Block& block) {
  std::map<std::string, std::string> values;
  for (const annex_text::Line& line : layout)
    for (const annex_text::Item& item : line.items) {
      if (!item.field) continue;
      const annex_text::Field f = item.field(const_cast<Block*>(&block));
      char text[64];
      if (f.i)
        std::snprintf(text, sizeof text, "%d", *f.i);
      else
        std::snprintf(text, sizeof text, "%.6f", *f.d);
      values[item.name] = text;
    }
  return values;
}

// The shipped annex with the numbers of one section replaced.
std::string With_Section(const std::string& annex, const char* keyword, const char* next,
                         const std::string& section) {
  const size_t start = annex.find(std::string(keyword) + "\n") + std::strlen(keyword) + 1;
  const size_t end = annex.find(std::string("\n\n\n") + next) + 1;
  return annex.substr(0, start) + section + annex.substr(end);
}

// A section holds exactly the numbers of its version: older versions hold fewer (the file
// format adds lines with the versions), and the shipped values written in the layout of
// every EC2 version (0..18) and every EC5 version (0..17) are accepted with that version.
// One number more behind the last, or the last one missing, is refused, and the message
// names the version whose numbers were expected.
TEST(AnnexCheck, EverySectionVersionHoldsExactlyItsNumbers) {
  const std::string shipped = Shipped();
  NAD_Data standard;
  Init_NAD_Standard(&standard);
  NAD_Data values = standard;
  std::string error;
  ASSERT_EQ(Read_Checked(shipped, &values, &error), 1) << error;
  struct Kind {
    const char* keyword;
    const char* next;
    int newest;
  } const kinds[] = {{"#EC2", "#EC3", 18}, {"#EC5", "#EC6", 17}};
  for (const Kind& k : kinds) {
    const bool ec2 = std::strcmp(k.keyword, "#EC2") == 0;
    for (int version = 0; version <= k.newest; ++version) {
      SCOPED_TRACE(std::string(k.keyword) + " version " + std::to_string(version));
      annex_text::Options options(version, ec2 ? values.ec2.annex_code : values.ec5.annex_code,
                                  false,
                                  ec2 ? Values_Of(annex_text::EC2_Layout(), values.ec2)
                                      : Values_Of(annex_text::EC5_Layout(), values.ec5));
      options.dropped_from = &values.ec5;
      const std::string section =
          ec2 ? annex_text::EC2_Section(options).text : annex_text::EC5_Section(options).text;
      NAD_Data read = standard;
      ASSERT_EQ(Read_Checked(With_Section(shipped, k.keyword, k.next, section), &read, &error), 1)
          << error;
      EXPECT_EQ(ec2 ? read.ec2.version : read.ec5.version, version);

      const std::string name = std::string(k.keyword + 1) + " version " + std::to_string(version);
      // One number more on the section's last line.
      std::string longer = section;
      longer.insert(longer.size() - 1, " 7");
      read = standard;
      EXPECT_EQ(Read_Checked(With_Section(shipped, k.keyword, k.next, longer), &read, &error), -1);
      EXPECT_NE(error.find("\"7\" after "), std::string::npos) << error;
      EXPECT_NE(error.find(", the last number of " + name + "; expected a section keyword line"),
                std::string::npos)
          << error;
      // The last number missing: the next section's keyword line stands where it belongs.
      std::string shorter = section;
      shorter.erase(shorter.find_last_not_of(" \n") + 1);
      shorter.erase(shorter.find_last_of(" ") + 1);
      shorter += "\n";
      read = standard;
      EXPECT_EQ(Read_Checked(With_Section(shipped, k.keyword, k.next, shorter), &read, &error), -1);
      const std::string found = std::string(" expected") +
                                (version > 0 || !ec2 ? " (" + name + " holds it)" : "") +
                                ", found the line \"" + k.next + "\"";
      EXPECT_NE(error.find(found), std::string::npos) << error;
    }
  }
}

// Sections stand in any order and line ends may be CRLF or CR alone: the file's layout is
// read line by line, whatever ends its lines.
TEST(AnnexCheck, SectionsInAnyOrderAndEveryLineEndAreRead) {
  const std::string shipped = Shipped();
  NAD_Data standard;
  Init_NAD_Standard(&standard);
  NAD_Data expected = standard;
  std::string error;
  ASSERT_EQ(Read_Checked(shipped, &expected, &error), 1) << error;
  // The EC9 section moved in front of the EC0 section.
  const size_t ec0 = shipped.find("#EC0\n"), ec9 = shipped.find("#EC9\n");
  const std::string reordered =
      shipped.substr(0, ec0) + shipped.substr(ec9) + "\n\n" + shipped.substr(ec0, ec9 - ec0);
  std::string crlf, cr;
  for (char c : shipped) {
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    cr += c == '\n' ? '\r' : c;
  }
  for (const std::string& text : {reordered, crlf, cr}) {
    NAD_Data read = standard;
    ASSERT_EQ(Read_Checked(text, &read, &error), 1) << error;
    EXPECT_TRUE(read == expected);
  }
  // A fault in a file with CR line ends is reported on its line as with LF.
  std::string damaged = cr;
  damaged.replace(damaged.find("\r 18\r"), 5, "\r 1\r");
  NAD_Data read = standard;
  ASSERT_EQ(Read_Checked(damaged, &read, &error), -1);
  EXPECT_EQ(
      error.rfind("line " + std::to_string(Line_At(shipped, shipped.find("\n 18\n") + 1) + 2) +
                      ": \"2\" after EC2 par_112",
                  0),
      0u)
      << error;
}

// --- damaged annexes in a batch run -------------------------------------------------------

class AnnexBatchTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    for (const char* name : {"BETN_01.INP", "BETN_01.TXT"})
      Write_File(name, Read_File(Source_Path(std::string("examples/BETON/") + name)));
    job_ = Read_File("BETN_01.INP");
    std::filesystem::create_directories(dir_ + "/data/NAD");
    for (const char* table : {"PROFIL", "ProfilData.bin"})
      if (File_Exists(Source_Path(std::string("data/") + table)))
        std::filesystem::copy_file(Source_Path(std::string("data/") + table),
                                   dir_ + "/data/" + table);
    setenv("DATA", (dir_ + "/data").c_str(), 1);
  }
  int Run_With(const std::string& annex, std::string* err) {
    Write_File(dir_ + "/data/NAD/Deutschland.NAD", annex);
    std::filesystem::remove("BETN_01.UXL");
    return Run_Varbx({"BETN", "x", "1", "x", "-refresh"}, err);
  }
  // The batch run refuses the annex: exit 1, one line on stderr that holds says, the job
  // file as it was and no list.
  void Expect_Refused(const std::string& annex, const std::string& says) {
    std::string err;
    EXPECT_EQ(Run_With(annex, &err), 1) << err;
    EXPECT_NE(err.find(says), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;  // one line
    EXPECT_EQ(Read_File("BETN_01.INP"), job_);
    EXPECT_FALSE(File_Exists("BETN_01.UXL"));
  }
  std::string job_;
};

TEST_F(AnnexBatchTest, ShippedAnnexDesignsTheExampleAsBefore) {
  std::string err;
  ASSERT_EQ(Run_With(Shipped(), &err), 0) << err;
  // The support steel of examples/BETON, 15.1 cm² (tests/beam/rcbeam_test.cpp derives it).
  EXPECT_NE(Read_File("BETN_01.UXL")
                .find("\xAE"
                      "15.1 cm\xFD\xAF"),
            std::string::npos);
  EXPECT_EQ(err, "");
}

// Each damage: the text replaced (in the section named, from its first occurrence there),
// and what stderr says after "Deutschland.NAD line N: " (N the line of the replacement, or
// of the first occurrence of the text fault_at behind it).
TEST_F(AnnexBatchTest, DamagedAnnexIsRefusedAndNothingIsDesigned) {
  const std::string shipped = Shipped();
  struct Case {
    const char* name;
    const char* section;
    std::string from, to;
    std::string says;
    std::string fault_at = "";
  } const cases[] = {
      // Line 16 of the concrete section: gamma_C, gamma_S by design situation.
      {"gamma_c -1.5", "#EC2", " 1.500000 1.150000 1.500000", " -1.5 1.150000 1.500000",
       "EC2 gamma_c[0] -1.5 outside 1..3"},
      {"gamma_c 0.9", "#EC2", " 1.500000 1.150000 1.500000", " 0.9 1.150000 1.500000",
       "EC2 gamma_c[0] 0.9 outside 1..3"},
      {"gamma_c NaN", "#EC2", " 1.500000 1.150000 1.500000", " nan 1.150000 1.500000",
       "EC2 gamma_c[0] \"nan\" is not a number"},
      {"alpha_cc 1.2", "#EC2", " 0.850000 0.700000 0.700000", " 1.2 0.700000 0.700000",
       "EC2 alpha_cc 1.2 outside 0 (excluded)..1"},
      {"switch out of its set", "#EC2", " 2 2 2 2 1 2 2 1 2", " 2 2 2 2 1 2 2 3 2",
       "EC2 nu3_mode 3 outside 1..2"},
      {"timber shear rule 7", "#EC5", " 2 0.67 1.00", " 7 0.67 1.00",
       "EC5 shear_rule 7 outside 1..2"},
      {"section version too large", "#EC2", "\n 18\n", "\n 99\n", "EC2 version 99 outside 0..18"},
      {"a word for a number", "#EC3", " 0.400000 0.750000", " 0.400000 x",
       "EC3-1 beta_lt \"x\" is not a number"},
      // The last number of the concrete section missing: the next keyword line stands where
      // version 18 holds par_67.
      {"a token missing", "#EC2", " 200.000000\n", "\n",
       "EC2 par_67 expected (EC2 version 18 holds it), found the line \"#EC3\"", "#EC3"},
      // A whole number written with a fraction.
      {"a fraction for a switch", "#EC5", " 2 0.67 1.00", " 0.5 0.67 1.00",
       "EC5 shear_rule \"0.5\" is not a whole number"},
      // One damaged byte of the section version, 18 -> 1: version 1 holds lines 1 to 9, so
      // line 10 (" 2 0.150000 2 0.002000") holds numbers version 1 does not have; read, the
      // section would have designed with alpha_cc 1.0 instead of 0.85.
      {"EC2 version 18 cut to 1", "#EC2", "\n 18\n", "\n 1\n",
       "\"2\" after EC2 par_112, the last number of EC2 version 1; expected a section keyword "
       "line or the end of the file",
       " 2 0.150000 2 0.002000"},
      // A line of numbers between two sections.
      {"numbers between sections", "#EC2", " 200.000000\n", " 200.000000\n 1 2 3\n",
       "\"1\" after EC2 par_67, the last number of EC2 version 18; expected a section keyword "
       "line or the end of the file",
       " 1 2 3"},
      // One number too many on the last line of the EC3-1 record.
      {"EC3-1 record one number long", "#EC3", " 0 1.000000 1 1.000000\n",
       " 0 1.000000 1 1.000000 7\n",
       "expected the line \" EC3-8 Parameter\" behind the numbers of EC3-1 version 4, found "
       "\"7\""},
      // Text after the last section.
      {"text after the last section", "#EC9", " 1.200000\n", " 1.200000\nEnde\n",
       "\"Ende\" after EC9 partial_factors[9], the last number of EC9 version 4; expected a "
       "section keyword line or the end of the file",
       "Ende"},
      // A second concrete section behind the last one (a reader taking the first would
      // never see it).
      {"a second #EC2", "#EC9", " 1.200000\n", " 1.200000\n\n#EC2\n 2\n",
       "a second section \"#EC2\" (the first begins on line " +
           std::to_string(Line_At(shipped, shipped.find("\n#EC2\n") + 1)) + ")",
       "#EC2"},
      // A keyword line that holds more than its keyword.
      {"keyword line with more", "#EC6", "#EC6\n", "#EC6 Mauerwerk\n",
       "\"#EC6 Mauerwerk\" is not a section keyword line (\"#EC6\" stands alone on its line)"},
      // A keyword behind a blank: before, "\"#EC0\" after the header's annex code; expected a
      // section keyword line", as though the keyword were not one.
      {"keyword behind a blank", "#EC0", "#EC0\n", " #EC0\n",
       "\" #EC0\" is not a section keyword line (\"#EC0\" stands at the start of its line)"},
      // Text between the header and the first section.
      {"text behind the header", "#EC0", "#EC0\n", "x\n#EC0\n",
       "\"x\" after the header's annex code; expected a section keyword line"},
      // Control bytes of the file are shown escaped: an escape sequence would set the
      // terminal's title. The number that holds one is named with it.
      {"escape sequence for a number", "#EC2", " 0.850000 0.700000 0.700000",
       " \x1B]0;x\a 0.700000 0.700000",
       "EC2 alpha_cc \"\\x1B]0;x\\x07\": the control byte \\x1B is not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string annex = shipped;
    const size_t at = Find_In_Section(annex, c.section, c.from);
    annex.replace(at, c.from.size(), c.to);
    // The line of the damaged token: the first character that differs.
    size_t first = at;
    while (first < at + c.from.size() && annex[first] == shipped[first]) ++first;
    const int line =
        c.fault_at.empty() ? Line_At(annex, first) : Line_At(annex, annex.find(c.fault_at, at));
    Expect_Refused(annex, "Deutschland.NAD line " + std::to_string(line) + ": " + c.says);
  }
}

// A NUL byte or another control byte in the annex text, or a blank other than the space in
// its name: refused with the line (and, inside a number, the field; in the name, the name,
// whatever the byte), nothing designed. Before, the NUL cut gamma_c 1.500000 on line 179 to
// "1." and the example's support steel fell from 15.1 to 14.1 cm² with exit 0 and no
// message; a NUL in the name printed "mit NA Deu".
TEST_F(AnnexBatchTest, NulOrControlByteInTheAnnexIsRefused) {
  using namespace std::string_literals;
  const std::string shipped = Shipped();
  const size_t gamma_c = Find_In_Section(shipped, "#EC2", " 1.500000 1.150000 1.500000") + 1;
  const size_t name = shipped.find("Deutschland");
  struct Case {
    const char* name;
    size_t at;  // where the damage replaces one byte (the end: appended)
    std::string by;
    std::string says;
  } const cases[] = {
      {"NUL inside gamma_c", gamma_c + 2, "\0"s,
       "line 179: EC2 gamma_c[0] \"1.\\x0000000\": a NUL byte is not text"},
      {"NUL as the blank behind gamma_c", gamma_c + 8, "\0"s,
       "line 179: EC2 gamma_c[0] \"1.500000\\x001.150000\": a NUL byte is not text"},
      // Named as the name's: before, these three said only "line 3: ... is not text".
      {"NUL inside the name", name + 3, "\0"s,
       "line 3: the annex name \"Deu\\x00schland\": a NUL byte is not text"},
      {"escape sequence inside the name", name + 3, "\x1B[2J",
       "line 3: the annex name \"Deu\\x1B[2Jschland\": the control byte \\x1B is not text"},
      {"0x01 inside the name", name + 7, "\x01l",
       "line 3: the annex name \"Deutsch\\x01land\": the control byte \\x01 is not text"},
      // Between numbers a tab, vertical tab, form feed or line end is a blank; in the name
      // it would stand in the list ("NA Deutsch land", "NA Deuts chland" once rendered).
      {"tab inside the name", name + 7, "\tl",
       "line 3: the annex name \"Deutsch\\x09land\": the control byte \\x09 is not text"},
      {"vertical tab inside the name", name + 7, "\vl",
       "line 3: the annex name \"Deutsch\\x0Bland\": the control byte \\x0B is not text"},
      {"form feed inside the name", name + 7, "\fl",
       "line 3: the annex name \"Deutsch\\x0Cland\": the control byte \\x0C is not text"},
      // A line end ends the name's quote: what follows stands on the next line.
      {"CR inside the name", name + 7, "\rl",
       "line 3: the annex name \"Deutsch\\x0D\": the control byte \\x0D is not text"},
      {"LF inside the name", name + 7, "\nl",
       "line 3: the annex name \"Deutsch\\x0A\": the control byte \\x0A is not text"},
      // A control byte is named before any other fault of its line: before, the word that
      // came first ("x.500000" no number) or the keyword line that was no longer one ("#EC5"
      // read as text after the EC3 section) was told instead.
      {"a word no number before a control byte on its line", gamma_c, "x.500000 1.1\x1B",
       "line 179: the control byte \\x1B is not text"},
      {"a control byte in a keyword line", shipped.find("#EC5") + 3, "\x1B",
       "line " + std::to_string(Line_At(shipped, shipped.find("#EC5"))) +
           ": the control byte \\x1B is not text"},
      {"Ctrl-Z at the end of the file", shipped.size(), "\x1A",
       "line " + std::to_string(Line_At(shipped, shipped.size())) +
           ": the control byte \\x1A is not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string annex = shipped;
    if (c.at < annex.size())
      annex.replace(c.at, 1, c.by);
    else
      annex += c.by;
    Expect_Refused(annex, "data/NAD/Deutschland.NAD " + c.says +
                              "; the national annex is refused and nothing is computed\n");
  }
}

// A fault of no line, the timber section missing, is named as the others: the file, a
// colon, what (before, the colon was missing).
TEST_F(AnnexBatchTest, MissingSectionIsNamedAfterAColon) {
  std::string annex = Shipped();
  const size_t ec5 = annex.find("\n\n\n#EC5\n");
  annex.erase(ec5, annex.find("\n\n\n#EC6\n") - ec5);
  Expect_Refused(annex, "varbx: " + dir_ +
                            "/data/NAD/Deutschland.NAD: the section \"#EC5\" is missing; the "
                            "national annex is refused and nothing is computed\n");
}

// The header's annex code 0 leaves the national rules off: the example is designed by the
// Eurocode's rules (with the annex's values), and the list's code basis says so instead of
// naming the German annex's rules.
TEST_F(AnnexBatchTest, AnnexCodeZeroIsNamedInTheList) {
  std::string annex = Shipped();
  annex.replace(annex.find("\xAF 1\n"), 4, "\xAF 0\n");
  std::string err;
  ASSERT_EQ(Run_With(annex, &err), 0) << err;
  const std::string list = Read_File("BETN_01.UXL");
  EXPECT_NE(list.find("Bemessung nach EN 1992-1-1: Eurocode-Regeln mit Beiwerten des NA "
                      "Deutschland\n"),
            std::string::npos);
  EXPECT_EQ(list.find("mit NA Deutschland"), std::string::npos);
}

// A file cut anywhere in the sections the design reads, or cut before them, is refused.
TEST_F(AnnexBatchTest, CutAnnexIsRefused) {
  const std::string shipped = Shipped();
  const size_t ec2 = shipped.find("#EC2"), ec3 = shipped.find("#EC3");
  const size_t ec5 = shipped.find("#EC5"), ec6 = shipped.find("#EC6");
  const size_t cuts[] = {shipped.find("\n", shipped.find("Deutschland")) - 3,  // header
                         shipped.find("#EC0") + 200,
                         ec2 - 2,              // before the concrete section
                         ec2 + 100,            // inside it
                         ec3 - 12,             // inside its last number (200 cut to 20)
                         ec3 + 40,             // inside the steel section
                         ec5 + 30,             // inside the timber section
                         ec6 - 10,             // inside its last number
                         shipped.size() - 3};  // inside the file's last number
  for (size_t cut : cuts) {
    SCOPED_TRACE(cut);
    std::string err;
    EXPECT_EQ(Run_With(shipped.substr(0, cut), &err), 1) << err;
    EXPECT_NE(err.find("Deutschland.NAD"), std::string::npos) << err;
    EXPECT_EQ(Read_File("BETN_01.INP"), job_);
    EXPECT_FALSE(File_Exists("BETN_01.UXL"));
  }
}

// The window refuses the annex as the batch does: it says where and designs nothing (the
// program ends with exit 1 before its window is drawn; the job file stays as it was).
TEST_F(AnnexBatchTest, WindowRefusesTheDamagedAnnex) {
  std::string annex = Shipped();
  const size_t at = Find_In_Section(annex, "#EC2", " 1.500000 1.150000 1.500000");
  annex.replace(at, 9, " -1.5");
  Write_File(dir_ + "/data/NAD/Deutschland.NAD", annex);
  setenv("EXEC", dir_.c_str(), 1);
  std::string err;
  EXPECT_EQ(Run_Varbx({"BETN", "x", "1", "x"}, &err), 1) << err;
  unsetenv("EXEC");
  EXPECT_NE(err.find("Deutschland.NAD line " + std::to_string(Line_At(annex, at + 1)) +
                     ": EC2 gamma_c[0] -1.5 outside 1..3"),
            std::string::npos)
      << err;
  EXPECT_EQ(Read_File("BETN_01.INP"), job_);
  EXPECT_FALSE(File_Exists("BETN_01.UXL"));
}

// A value changed within the range of its field is the user's annex: accepted and used.
TEST_F(AnnexBatchTest, ValueInsideItsRangeIsUsed) {
  std::string annex = Shipped();
  const size_t at = Find_In_Section(annex, "#EC2", " 1.500000 1.150000 1.500000");
  annex.replace(at, 9, " 1.8");  // gamma_C 1.8: more support steel than with 1.5
  std::string err;
  ASSERT_EQ(Run_With(annex, &err), 0) << err;
  EXPECT_EQ(Read_File("BETN_01.UXL")
                .find("\xAE"
                      "15.1 cm\xFD\xAF"),
            std::string::npos);
}

// --- random single-value damage -----------------------------------------------------------

// Every number of the shipped annex replaced in turn by a random value (fixed seed): an
// annex that is accepted holds every field inside its range; one that is refused says file
// line and field.
TEST(AnnexCheck, RandomSingleValueDamageIsRefusedOrInRange) {
  const std::string shipped = Shipped();
  std::vector<std::pair<size_t, size_t>> tokens;  // position and length of every number
  for (size_t i = shipped.find("#EC0"); i < shipped.size();) {
    while (i < shipped.size() && std::isspace(static_cast<unsigned char>(shipped[i]))) ++i;
    size_t end = i;
    while (end < shipped.size() && !std::isspace(static_cast<unsigned char>(shipped[end]))) ++end;
    if (end > i && (std::isdigit(static_cast<unsigned char>(shipped[i])) || shipped[i] == '-'))
      tokens.push_back({i, end - i});
    i = end;
  }
  ASSERT_GT(tokens.size(), 500u);
  std::mt19937 random(4711);
  const char* const specials[] = {"nan", "inf", "-0", "1e308", "2147483648", "x", ""};
  int accepted = 0, refused = 0;
  for (int run = 0; run < 600; ++run) {
    const auto [at, length] = tokens[random() % tokens.size()];
    std::string value;
    switch (random() % 4) {
      case 0: value = specials[random() % std::size(specials)]; break;
      case 1: value = std::to_string(static_cast<int>(random() % 21) - 10); break;
      default: value = std::to_string(std::uniform_real_distribution<double>(-3, 5)(random));
    }
    std::string annex = shipped;
    annex.replace(at, length, value);
    SCOPED_TRACE(shipped.substr(at, length) + " -> " + value + " at line " +
                 std::to_string(Line_At(shipped, at)));
    NAD_Data read;
    Init_NAD_Standard(&read);
    std::string error;
    const int result = Read_Checked(annex, &read, &error);
    ASSERT_NE(result, 0);
    if (result == 1) {
      ++accepted;
      EXPECT_EQ(First_Out_Of_Range(read), "");
    } else {
      ++refused;
      EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
    }
  }
  // Both outcomes occur: the damage is neither always harmless nor always caught.
  EXPECT_GT(accepted, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace

namespace {

// The table of docs/annex.md, as the field table gives it: one table per section, one row
// per field with its count of numbers, kind, range and meaning.
std::string Field_Table_Text() {
  std::string text, section;
  for (const NAD_Field& f : NAD_Fields()) {
    if (section != f.section) {
      section = f.section;
      text += "\n### " + section +
              "\n\n| field | numbers | kind | range | meaning |\n|---|---|---|---|---|\n";
    }
    text += std::string("| `") + f.name + "` | " + std::to_string(f.count) + " | " +
            (f.integer ? "whole number" : "number") + " | " +
            NAD_Range_Text(f.min, f.max, f.above_min) + " | " + f.meaning + " |\n";
  }
  return text;
}

// docs/annex.md lists every field with the range the reader enforces (set
// VARBX_REGENERATE_DOC to print the table for the document).
TEST(AnnexCheck, DocumentListsEveryFieldWithItsRange) {
  const std::string table = Field_Table_Text();
  if (std::getenv("VARBX_REGENERATE_DOC")) std::fputs(table.c_str(), stdout);
  std::ifstream in(std::string(VARBX_SOURCE_DIR) + "/docs/annex.md", std::ios::binary);
  const std::string doc(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(doc.find(table), std::string::npos) << "docs/annex.md lacks the field table";
}

}  // namespace
