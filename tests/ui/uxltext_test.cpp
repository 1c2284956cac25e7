#include "ui/uxltext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class UxlTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Uxl_Text();
    stream_ = std::tmpfile();
  }
  void TearDown() override { std::fclose(stream_); }
  std::string Written() {
    std::fflush(stream_);
    std::rewind(stream_);
    std::string out;
    int c;
    while ((c = std::fgetc(stream_)) != EOF) out.push_back(static_cast<char>(c));
    return out;
  }
  std::FILE* stream_ = nullptr;
};

TEST_F(UxlTextTest, IndentedParagraphAsInTheList) {
  UxlNewParagraph();
  UxlSetParaFormat(3);
  UxlSetIndent(2.3);
  EXPECT_EQ(UxlPrintf(stream_, "Belastung:\n"), 0);
  EXPECT_EQ(UxlEndText(stream_), 0);
  EXPECT_EQ(Written(), "\n#SHOWPARA\n0x20\n3\n2 2.3 2 0\n-1\n Belastung:\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(UxlTextTest, LinesAcrossCallsAndEmptyLines) {
  UxlPrintf(stream_, "M = %d", 20);
  UxlPrintf(stream_, " kNm\n");
  UxlPrintf(stream_, "a\n\nb");
  UxlEndText(stream_);
  EXPECT_EQ(Written(), "\n#SHOWPARA\n0x0\n4\n-1\n M = 20 kNm\n a\n \n b\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(UxlTextTest, SpacingOpensOrBreaksTheBlock) {
  UxlAddVSpace(0.3);
  UxlPrintf(stream_, "x\n");
  UxlAddVSpace(0.3);
  UxlPrintf(stream_, "y\n");
  UxlEndText(stream_);
  EXPECT_EQ(Written(),
            "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n x\n"
            "#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n-1\n y\n"
            "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(UxlTextTest, NewParagraphWithSameParametersStillBreaks) {
  UxlPrintf(stream_, "x\n");
  UxlNewParagraph();
  UxlPrintf(stream_, "y");
  UxlSetTextEndFlag();
  UxlEndText(stream_);
  EXPECT_EQ(Written(),
            "\n#SHOWPARA\n0x0\n4\n-1\n x\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n-1\n y\n"
            "#END_OF_TEXT\n0x2000\n-1\n");
}

TEST_F(UxlTextTest, EndWithoutTextAndNullStream) {
  EXPECT_EQ(UxlEndText(stream_), -1);
  EXPECT_EQ(Written(), "");
  EXPECT_EQ(UxlPrintf(nullptr, "x"), -1);
  std::string long_text(1500, 'z');
  EXPECT_EQ(UxlPrintf(stream_, "%s", long_text.c_str()), 0);
  UxlEndText(stream_);
  EXPECT_NE(Written().find(" " + std::string(999, 'z') + "\n#END"), std::string::npos);
}

TEST_F(UxlTextTest, WriteErrorIsReported) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (!full) GTEST_SKIP() << "no /dev/full";
  std::setvbuf(full, nullptr, _IONBF, 0);
  EXPECT_EQ(UxlPrintf(full, "x\n"), -1);
  std::fclose(full);
}

}  // namespace
