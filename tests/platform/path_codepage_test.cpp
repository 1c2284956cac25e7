#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/host_env.h"
#include "platform/path.h"
#include "support/testenv.h"

namespace {

// UTF-8 text (plain literals are code page 850 in this build).
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(Codepage, GermanTextAndListBytesBothWays) {
  const std::string cp850 =
      "\xAE"
      "L\x84nge\xAF \x8E\x99\x9A\xE1 \xF8 \xFD";
  const std::string utf8 = U8(u8"«Länge» ÄÖÜß ° ²");
  EXPECT_EQ(Cp850_To_Utf8(cp850), utf8);
  EXPECT_EQ(Utf8_To_Cp850(utf8), cp850);
  const std::string euro = U8(u8"\u20AC");  // not in code page 850
  EXPECT_EQ(Utf8_To_Cp850(euro), "?");
  EXPECT_EQ(Utf8_To_Cp850("a\xC3"), "a?");  // cut sequence
  for (int b = 0; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8_To_Cp850(Cp850_To_Utf8(one)), one) << b;
  }
}

// The one check every reader of an outside text file makes: the first byte that is no text,
// its line (LF, CRLF and CR each end one) and what it is; the line ends and the control
// bytes a format allows pass.
TEST(Codepage, FirstControlByteOfATextWithItsLine) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    std::string_view allowed;
    size_t at;
    int line;
    const char* what;
  } const cases[] = {
      {"plain text\r\nwith \xAE\x81mlauts\xAF\rand line ends\n", {}, std::string::npos, 0, ""},
      {"1.\0"
       "00000"s,
       {},
       2,
       1,
       "a NUL byte is not text"},
      {"a\r\nb\rc\nd\x1B[2J", {}, 8, 4, "the control byte \\x1B is not text"},
      {" 1\t2\v3\f4\x7F", kBlankControlBytes, 8, 1, "the control byte \\x7F is not text"},
      {" 1\t2", {}, 2, 1, "the control byte \\x09 is not text"},
      // A NUL byte is never allowed, not even where every other control byte is.
      {"x\x01y\0"s, kControlBytesButNul, 3, 1, "a NUL byte is not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown_Bytes(c.text));
    const Control_Byte found = Find_Control_Byte(c.text, c.allowed);
    EXPECT_EQ(static_cast<bool>(found), c.at != std::string::npos);
    EXPECT_EQ(found.at, c.at);
    EXPECT_EQ(found.line, c.line);
    EXPECT_EQ(found.what, c.what);
  }
}

// The one count of lines every reader names: LF, CRLF and a CR alone each end one line, the
// line end belongs to the line it ends, and the lines of a text split alike.
TEST(Codepage, LinesOfATextEndAtLfCrlfAndCr) {
  const std::string_view text = "a\r\nbb\rc\n\nd";
  struct Case {
    size_t offset;
    int line;
  } const cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {5, 2},
                     {6, 3}, {7, 3}, {8, 4}, {9, 5}, {99, 5}};
  for (const Case& c : cases) EXPECT_EQ(Line_Of_Offset(text, c.offset), c.line) << c.offset;
  const std::vector<std::string_view> lines = Text_Lines(text);
  EXPECT_EQ(lines, (std::vector<std::string_view>{"a", "bb", "c", "", "d"}));
  EXPECT_EQ(Text_Lines("V2\r1.5 1.15\r"), (std::vector<std::string_view>{"V2", "1.5 1.15"}));
  EXPECT_TRUE(Text_Lines("").empty());
  // Each line of the split begins on the line Line_Of_Offset tells.
  for (size_t n = 0; n < lines.size(); ++n)
    EXPECT_EQ(Line_Of_Offset(text, static_cast<size_t>(lines[n].data() - text.data())),
              static_cast<int>(n + 1));
}

class HostPathTest : public TempDirTest {};

TEST_F(HostPathTest, WindowsFormJoinsWithSlashAndResolvesCase) {
  EXPECT_EQ(Host_Path_Format("%s\\NAD\\%s.NAD", "/data", "Deutschland"),
            "/data/NAD/Deutschland.NAD");
  Write_File("Layout.bmp", "x");
  EXPECT_EQ(Host_Path_Resolve_Case(dir_ + "/layout.bmp"), dir_ + "/Layout.bmp");
  EXPECT_EQ(Host_Path_Resolve_Case(dir_ + "/none.bmp"), dir_ + "/none.bmp");
}

TEST_F(HostPathTest, DataFallsBackToTheShippedFolder) {
  unsetenv("DATA");
  ASSERT_NE(KRVGetEnv_("DATA"), nullptr);
  EXPECT_STREQ(KRVGetEnv_("DATA"), Shipped_Data_Folder());
  unsetenv("DRAM");
  EXPECT_EQ(KRVGetEnv_("DRAM"), nullptr);
  setenv("DATA", "/elsewhere", 1);
  EXPECT_STREQ(KRVGetEnv_("DATA"), "/elsewhere");
}

TEST(HostEnv, ApplicationNumberSetting) {
  unsetenv("VARBX_APP");
  EXPECT_EQ(CurOb_Application_Number_(), 99);
  setenv("VARBX_APP", "58", 1);
  EXPECT_EQ(CurOb_Application_Number_(), 58);
  unsetenv("VARBX_APP");
}

}  // namespace
