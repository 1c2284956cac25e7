// The annex's name in the header of an annex file ("NAD/Version 1", then " 49 «Deutschland» 1")
// with one of its quoting bytes lost. The message quotes the name no further than the end of
// its line and only bytes the file holds: before, a control byte in place of the closing »
// quoted the name on through the next eleven lines (about 300 characters), and a tab in place
// of the opening « quoted `header annex_code "eutschland»"`, a word the file does not hold.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "nad/annex_text.h"
#include "nad/nad.h"
#include "nad/nadfile.h"
#include "support/testenv.h"

namespace {

std::string Shipped() {
  std::ifstream in(std::string(VARBX_SOURCE_DIR) + "/data/NAD/Deutschland.NAD", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The checked read of the annex text: 1 read, -1 refused (*error says why).
int Read_Checked(const std::string& text, std::string* error) {
  NAD_Data annex;
  Init_NAD_Standard(&annex);
  std::FILE* f = annex_text::Stream(text);
  const int result = Read_NAD_Checked(f, &annex, error);
  std::fclose(f);
  return result;
}

struct Name_Case {
  const char* name;
  const char* from;  // the header's bytes around the name...
  const char* to;    // ...and what the damage makes of them
  const char* says;  // the whole message
};

class AnnexNameTest : public ::testing::TestWithParam<Name_Case> {};

TEST_P(AnnexNameTest, QuotesTheNameToTheEndOfItsLineAndOnlyWhatTheFileHolds) {
  const Name_Case& c = GetParam();
  std::string annex = Shipped();
  const size_t at = annex.find(c.from);
  ASSERT_NE(at, std::string::npos);
  annex.replace(at, std::string(c.from).size(), c.to);
  std::string error;
  ASSERT_EQ(Read_Checked(annex, &error), -1);
  EXPECT_EQ(error, c.says);
}

// The header line is " 49 «Deutschland» 1" (« 0xAE, » 0xAF in code page 850), line 3.
const Name_Case kCases[] = {
    // The closing byte lost: the name runs on; the first byte of it that is no text is named,
    // quoted up to it where it ends the line, else up to the line's end.
    {"closing byte as 0x01", "\xAF 1\n", "\x01 1\n",
     "line 3: the annex name \"Deutschland\\x01 1\": the control byte \\x01 is not text"},
    {"closing byte as a tab", "\xAF 1\n", "\t 1\n",
     "line 3: the annex name \"Deutschland\\x09 1\": the control byte \\x09 is not text"},
    {"closing byte as a line end", "\xAF 1\n", "\n 1\n",
     "line 3: the annex name \"Deutschland\\x0A\": the control byte \\x0A is not text"},
    {"closing byte missing", "\xAF 1\n", " 1\n",
     "line 3: the annex name \"Deutschland 1\\x0A\": the control byte \\x0A is not text"},
    // The opening byte lost: the word that stands in the name's place, as the file holds it.
    {"opening byte as a tab",
     " \xAE"
     "Deutschland",
     " \tDeutschland",
     "line 3: the annex name is expected between \xAE and \xAF, found \"Deutschland\xAF\""},
    {"opening byte as a blank",
     " \xAE"
     "Deutschland",
     "  Deutschland",
     "line 3: the annex name is expected between \xAE and \xAF, found \"Deutschland\xAF\""},
    {"opening byte as 0x01",
     " \xAE"
     "Deutschland",
     " \x01"
     "Deutschland",
     "line 3: the annex name is expected between \xAE and \xAF, found \"\\x01Deutschland\xAF\": "
     "the control byte \\x01 is not text"},
};

INSTANTIATE_TEST_SUITE_P(Header, AnnexNameTest, ::testing::ValuesIn(kCases), Case_Name<Name_Case>);

// The reader of quoted texts takes a name of at most 99 characters (and the annex keeps the
// first 25 of it, what the list shows). "Deutschland" made 100 characters long was called a
// bad annex code: `line 3: header annex_code "»" is not a number` (the 100th character is
// dropped, the closing » read as the code). The message quotes the name's first 20 bytes.
TEST(AnnexName, NameLongerThanTheReaderTakesIsSaidSo) {
  const std::string too_long =
      "line 3: the annex name beginning \"DeutschlandXXXXXXXXX\" is longer than the 99 "
      "characters the reader takes";
  struct Case {
    size_t length;
    int result;
    std::string says;
  } const cases[] = {{99, 1, ""}, {100, -1, too_long}, {150, -1, too_long}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::string annex = Shipped();
    const std::string name = "Deutschland" + std::string(c.length - 11, 'X');
    annex.replace(annex.find("Deutschland"), 11, name);
    NAD_Data read;
    Init_NAD_Standard(&read);
    std::FILE* f = annex_text::Stream(annex);
    std::string error;
    EXPECT_EQ(Read_NAD_Checked(f, &read, &error), c.result);
    std::fclose(f);
    EXPECT_EQ(error, c.says);
    if (c.result == 1) {
      EXPECT_EQ(std::string(read.name), name.substr(0, 25));
    }
  }
}

// The shipped header is read as it is: the name checks take nothing away from it.
TEST(AnnexName, ShippedHeaderIsRead) {
  std::string error;
  EXPECT_EQ(Read_Checked(Shipped(), &error), 1) << error;
}

}  // namespace
