#include "ui/textfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A read-only stream over bytes.
std::FILE* Stream(const std::string& bytes) {
  std::FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

TEST(ReadQuotedText, SkipsWhiteSpaceBeforeTheOpeningByte) {
  std::FILE* f = Stream(
      "  \n\t\xAE"
      "abc\xAF"
      "rest");
  char buf[256];
  EXPECT_EQ(Read_Quoted_Text(f, buf), 3);
  EXPECT_STREQ(buf, "abc");
  EXPECT_EQ(std::fgetc(f), 'r');
  std::fclose(f);
}

TEST(ReadQuotedText, EmptyPairThenNextString) {
  std::FILE* f = Stream(
      "\xAE\xAF \xAE"
      "x\xAF");
  char buf[256];
  EXPECT_EQ(Read_Quoted_Text(f, buf), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(Read_Quoted_Text(f, buf), 1);
  EXPECT_STREQ(buf, "x");
  std::fclose(f);
}

TEST(ReadQuotedText, MissingOpeningByteConsumesTheCharacter) {
  std::FILE* f = Stream("xabc");
  char buf[256];
  EXPECT_EQ(Read_Quoted_Text(f, buf), -1);
  EXPECT_EQ(std::fgetc(f), 'a');
  std::fclose(f);
}

TEST(ReadQuotedText, TextCutByEndOfFileAndCarriageReturnsSkipped) {
  std::FILE* f = Stream(
      "\r\n\xAE"
      "abc");
  char buf[256];
  EXPECT_EQ(Read_Quoted_Text(f, buf), 3);
  EXPECT_STREQ(buf, "abc");
  std::fclose(f);
}

TEST(ReadQuotedText, LongTextKeeps255AndSkipsToTheClosingByte) {
  std::string text(300, 'a');
  std::FILE* f = Stream("\xAE" + text +
                        "\xAF"
                        "\xAE"
                        "b\xAF");
  char buf[256];
  EXPECT_EQ(Read_Quoted_Text(f, buf), 255);
  EXPECT_EQ(std::string(buf), std::string(255, 'a'));
  EXPECT_EQ(Read_Quoted_Text(f, buf), 1);
  EXPECT_STREQ(buf, "b");
  std::fclose(f);
}

TEST(ReadQuotedString, Keeps99AndLeavesTheRest) {
  char buf[100];
  std::FILE* f = Stream(
      "   \xAE"
      "abc\xAF");
  EXPECT_EQ(Read_Quoted_String(f, buf), 3);
  EXPECT_STREQ(buf, "abc");
  std::fclose(f);
  f = Stream("   x");
  EXPECT_EQ(Read_Quoted_String(f, buf), 0);
  EXPECT_STREQ(buf, "");
  std::fclose(f);
  f = Stream("\xAE" + std::string(99, 'a') + "bcd\xAF");
  EXPECT_EQ(Read_Quoted_String(f, buf), 99);
  EXPECT_EQ(std::fgetc(f), 'c');  // the 100th character is dropped
  std::fclose(f);
}

TEST(FindKeywordLine, VersionsAndContinuedKeywords) {
  struct Case {
    const char* text;
    int found;
    int version;  // expected version, starting from -1
  } cases[] = {
      {"x\nVARBX 8\n 1 2\n", 1, 8}, {"VARBX\n", 1, -1},   {"VARBXY 3\n", 1, -1},
      {"VARBX 7\r\n", 1, 7},        {"NOTHING\n", 0, -1},
  };
  for (const Case& c : cases) {
    std::FILE* f = Stream(c.text);
    int version = -1;
    EXPECT_EQ(Find_Keyword_Line("VARBX", f, &version), c.found) << c.text;
    EXPECT_EQ(version, c.version) << c.text;
    std::fclose(f);
  }
  std::FILE* f = Stream("VARBX 8\n 1 2\n");
  ASSERT_EQ(Find_Keyword_Line("VARBX", f, nullptr), 1);
  int a = 0;
  EXPECT_EQ(std::fscanf(f, "%d", &a), 1);
  EXPECT_EQ(a, 1);
  std::fclose(f);
}

TEST(TrimBlanks, OnlyBlanksAreTrimmed) {
  EXPECT_STREQ(Trim_Blanks("   ab  "), "ab");
  EXPECT_STREQ(Trim_Blanks("\tab\t"), "\tab\t");
  EXPECT_EQ(std::string(Trim_Blanks(std::string(600, 'x').c_str())).size(), 511u);
}

TEST(CopyTrimText, FlagsAndBounds) {
  char dst[16];
  EXPECT_EQ(Copy_Trim_Text("  ab ", dst, 6, 7), 5);
  EXPECT_STREQ(dst, "ab   ");
  EXPECT_EQ(Copy_Trim_Text("  ab ", dst, 3, 0), 2);
  EXPECT_STREQ(dst, "  ");
  EXPECT_EQ(Copy_Trim_Text(nullptr, dst, 4, kPadBlanks), 3);
  EXPECT_STREQ(dst, "   ");
  EXPECT_EQ(Copy_Trim_Text("ab", nullptr, 4, 0), 0);
  EXPECT_EQ(Copy_Trim_Text("ab", dst, 0, 0), 0);
  EXPECT_EQ(Copy_Trim_Text("\t a b\r\n", dst, 16, kTrimLeading | kTrimTrailing), 3);
  EXPECT_STREQ(dst, "a b");
}

TEST(WriteQuotedString, WritesTheGuillemets) {
  std::FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Quoted_String(f, "HE220B"), 0);
  EXPECT_EQ(Write_Quoted_String(f, nullptr), 0);
  EXPECT_EQ(Write_Quoted_String(nullptr, "x"), 1);
  std::rewind(f);
  char buf[32] = {};
  size_t n = std::fread(buf, 1, sizeof buf, f);
  EXPECT_EQ(std::string(buf, n),
            "\xAE"
            "HE220B\xAF\xAE\xAF");
  std::fclose(f);
}

}  // namespace
