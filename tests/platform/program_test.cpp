#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "host_fixture.h"

namespace {

// Width and height of a PNG file from its header; 0 when it is none.
void Png_Size(const std::string& bytes, int* w, int* h) {
  *w = *h = 0;
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return;
  auto be = [&](size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) |
           (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) |
           static_cast<unsigned char>(bytes[at + 3]);
  };
  *w = static_cast<int>(be(16));
  *h = static_cast<int>(be(20));
}

class ProgramTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    setenv("EXEC", (dir_ + "/exec").c_str(), 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
  }
};

TEST_F(ProgramTest, InteractiveModeWithoutDisplayOrScriptEndsCleanly) {
  std::string err;
  EXPECT_EQ(Run_Varbx({"BSP", "x", "1", "x"}, &err), 0);
  EXPECT_EQ(err, "");
  EXPECT_FALSE(File_Exists("BSP_01.INP"));  // closing saves nothing
}

TEST_F(ProgramTest, ScriptedInteractiveRunDrawsAndFollowsAResize) {
  Write_File("events.txt",
             "shot big.png\nresize 800 600\nshot small.png\nresize 200 100\nshot min.png\n");
  setenv("VARBX_EVENTS", "events.txt", 1);
  std::string err;
  EXPECT_EQ(Run_Varbx({"BSP", "x", "1", "x"}, &err), 0);
  EXPECT_EQ(err, "");
  int w, h;
  Png_Size(Read_File("big.png"), &w, &h);
  EXPECT_EQ(w * 10000 + h, 1280 * 10000 + 800);
  Png_Size(Read_File("small.png"), &w, &h);
  EXPECT_EQ(w * 10000 + h, 800 * 10000 + 600);
  Png_Size(Read_File("min.png"), &w, &h);  // held at the main window's minimum
  EXPECT_EQ(w * 10000 + h, 380 * 10000 + 320);
}

TEST_F(ProgramTest, ScreenSizeSettingAndUnknownBackendFallBackToHeadless) {
  Write_File("events.txt", "shot s.png\n");
  setenv("VARBX_EVENTS", "events.txt", 1);
  setenv("VARBX_SCREEN", "640x480", 1);
  setenv("VARBX_BACKEND", "teletype", 1);
  std::string err;
  EXPECT_EQ(Run_Varbx({"BSP", "x", "1", "x"}, &err), 0);
  EXPECT_NE(err.find("VARBX_BACKEND \"teletype\" unknown; running headless"), std::string::npos);
  int w, h;
  Png_Size(Read_File("s.png"), &w, &h);
  EXPECT_EQ(w * 10000 + h, 640 * 10000 + 480);
}

TEST_F(ProgramTest, WindowBackendWithoutDisplayRunsHeadless) {
  Write_File("events.txt", "shot s.png\n");
  setenv("VARBX_EVENTS", "events.txt", 1);
  setenv("VARBX_BACKEND", "window", 1);
  std::string err;
  EXPECT_EQ(Run_Varbx({"BSP", "x", "1", "x"}, &err), 0);
  EXPECT_NE(err.find("running headless"), std::string::npos);
  EXPECT_TRUE(File_Exists("s.png"));
}

}  // namespace
