#include "output/userblocks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/testenv.h"

namespace {

class UserBlocksTest : public TempDirTest {
 protected:
  // Writes both blocks, resets the records and reads the blocks back.
  void Round_Trip() {
    std::FILE* f = std::tmpfile();
    Write_GlobalUserText(f);
    Write_PROPTS(f);
    Reset_UserBlocks();
    Read_GlobalUserText(f);
    Read_PROPTS(f);
    std::fclose(f);
  }
};

TEST_F(UserBlocksTest, MissingBlocksKeepTheInitialValues) {
  std::FILE* f = std::tmpfile();
  std::fputs("VARBX 8\n 1 2 3\n", f);
  PROPTS_Switches[0] = 0;
  Reset_UserBlocks();
  EXPECT_EQ(Read_GlobalUserText(f), 0);
  EXPECT_EQ(Read_PROPTS(f), 0);
  std::fclose(f);
  EXPECT_EQ(UserComment.flag, 1);
  EXPECT_EQ(UserComment.text, nullptr);
  const int initial[PROPTS_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0};
  for (int k = 0; k < PROPTS_COUNT; ++k) EXPECT_EQ(PROPTS_Switches[k], initial[k]) << k;
}

TEST_F(UserBlocksTest, LongCommentWithLineBreakRoundTrips) {
  std::string text = std::string(120, 'x') + "\n" + std::string(129, 'y');
  Set_UserComment_Text(text.c_str());
  UserComment.flag = 0;
  Round_Trip();
  ASSERT_NE(UserComment.text, nullptr);
  EXPECT_EQ(std::string(UserComment.text), text);
  EXPECT_EQ(UserComment.flag, 0);
}

TEST_F(UserBlocksTest, AllSwitchesOffRoundTrip) {
  for (int& s : PROPTS_Switches) s = 0;
  Round_Trip();
  for (int k = 0; k < PROPTS_COUNT; ++k) EXPECT_EQ(PROPTS_Switches[k], 0) << k;
}

TEST_F(UserBlocksTest, OlderPROPTSWithoutSecondGroup) {
  std::FILE* f = std::tmpfile();
  std::fputs("\nPROPTS\n 0 1 0 1 0 1 0 1 0 1 0\n 0 0 0 0 0\n", f);
  ASSERT_EQ(Read_PROPTS(f), 1);
  std::fclose(f);
  EXPECT_EQ(PROPTS_Switches[0], 0);
  EXPECT_EQ(PROPTS_Switches[9], 1);
  EXPECT_EQ(PROPTS_Switches[PROPTS_MOMENTE_CHAR], 1);
  EXPECT_EQ(PROPTS_Switches[PROPTS_MOMENTE_BEM], 0);
  EXPECT_EQ(PROPTS_Switches[PROPTS_QUERKRAEFTE_CHAR], 1);
}

TEST_F(UserBlocksTest, BlockTextAsWritten) {
  Set_UserComment_Text("ab");
  std::FILE* f = std::tmpfile();
  Write_GlobalUserText(f);
  Write_PROPTS(f);
  std::rewind(f);
  char buf[256] = {};
  size_t n = std::fread(buf, 1, sizeof buf, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf, n),
            "\nGLOBALUSERTEXT 1\n1\nTXB2\n\xAE"
            "ab\xAF\n\n"
            "\nPROPTS\n 1 1 1 1 1 1 1 1 1 1 1 1 0 1 0 0\n");
}

}  // namespace
