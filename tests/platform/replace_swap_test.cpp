// A file of someone else renamed onto the temporary file of a replacement between its last
// write and its rename (a folder he may write without the sticky bit): the rename then puts
// his file at the target's name. Before, the replacement said it was done; now it fails,
// says the file was replaced during the run, and leaves what stands there as it is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "support/testenv.h"

namespace {

const char kReplaced[] =
    "it was replaced during the run: the name does not hold the file this run wrote";

class ReplaceSwapTest : public TempDirTest {
 protected:
  void TearDown() override {
    Set_Rename_Hook(nullptr);
    TempDirTest::TearDown();
  }
  // Between the last write and the rename of the target named, the file "his" is renamed
  // onto the temporary file, as the neighbour does; swaps_ counts it.
  void Swap_His_File_In(const std::string& target) {
    Set_Rename_Hook([this, target](const std::string& temp, const std::string& path) {
      if (path != target) return;
      EXPECT_EQ(std::rename("his", temp.c_str()), 0);
      ++swaps_;
    });
  }
  static unsigned long long Inode(const char* path) {
    struct stat st;
    return lstat(path, &st) == 0 ? static_cast<unsigned long long>(st.st_ino) : 0;
  }
  // Names in the folder that a replacement leaves: its temporary files end with '~'.
  static int Leftovers() {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("."))
      n += e.path().filename().string().back() == '~';
    return n;
  }
  int swaps_ = 0;
};

// Over an old file and where there was none: the run fails with the reason, and the name
// holds his file (the run neither hides it nor removes it).
TEST_F(ReplaceSwapTest, SwappedTemporaryFileIsNeverReportedAsWritten) {
  for (const bool old_file : {true, false}) {
    SCOPED_TRACE(old_file ? "over an old file" : "where there was none");
    std::remove("target");
    if (old_file) Write_File("target", "old\n");
    Write_File("his", "his own file\n");
    const unsigned long long his = Inode("his");
    Swap_His_File_In("./target");
    std::string error;
    EXPECT_EQ(Replace_File_Bytes("./target", "new\n", &error), 0);
    EXPECT_EQ(error, kReplaced);
    EXPECT_EQ(Read_File("target"), "his own file\n");
    EXPECT_EQ(Inode("target"), his);
    EXPECT_EQ(Leftovers(), 0);
  }
  EXPECT_EQ(swaps_, 2);
}

// What the caller is told: the rename was made (so neither "held back" nor "the old file is
// kept"), the name holds another file than the one written.
TEST_F(ReplaceSwapTest, CallerLearnsThatTheFileWasReplaced) {
  Write_File("target", "old\n");
  Write_File("his", "his own file\n");
  Swap_His_File_In("target");
  Replace_File rf;
  ASSERT_EQ(Open_Replace_File(&rf, "target"), 1);
  std::fputs("new\n", rf.file);
  EXPECT_EQ(Commit_Replace_File(&rf), 0);
  EXPECT_TRUE(rf.replaced);
  EXPECT_FALSE(rf.held_back);
  EXPECT_EQ(rf.error, kReplaced);
  ASSERT_TRUE(rf.written.exists);
  EXPECT_NE(rf.written.inode, Inode("target"));
  // The same record used again without a swap: a replacement like any other.
  Set_Rename_Hook(nullptr);
  ASSERT_EQ(Open_Replace_File(&rf, "target"), 1);
  std::fputs("newer\n", rf.file);
  EXPECT_EQ(Commit_Replace_File(&rf), 1);
  EXPECT_FALSE(rf.replaced);
  EXPECT_EQ(rf.written.inode, Inode("target"));
  EXPECT_EQ(Read_File("target"), "newer\n");
}

// A hook that swaps nothing leaves the replacement as it is: the file written stands.
TEST_F(ReplaceSwapTest, ReplacementWithoutASwapIsWritten) {
  Write_File("target", "old\n");
  int calls = 0;
  Set_Rename_Hook([&](const std::string& temp, const std::string& path) {
    EXPECT_EQ(path, "target");
    EXPECT_EQ(Read_File(temp), "new\n");  // every byte is in before the rename
    ++calls;
  });
  std::string error;
  EXPECT_EQ(Replace_File_Bytes("target", "new\n", &error), 1) << error;
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Read_File("target"), "new\n");
}

}  // namespace
