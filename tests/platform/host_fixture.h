// Fixture of the host-layer tests: a temporary folder, the window layer back at its
// start, no event script, the headless backend, and helpers to write an event script
// and to read pixels.
#pragma once

#include <cstdlib>
#include <string>

#include "platform/events.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "support/testenv.h"

class HostTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    unsetenv("VARBX_EVENTS");
    unsetenv("VARBX_BACKEND");
    unsetenv("VARBX_SCREEN");
    Reset_Window_State();
    Reset_Recorded_Messages();
  }
  void TearDown() override {
    Reset_Window_State();
    unsetenv("VARBX_EVENTS");
    TempDirTest::TearDown();
  }
  // Writes the event script and names it in VARBX_EVENTS (read from the next wait on).
  void Script(const std::string& lines) {
    Write_File("events.txt", lines);
    setenv("VARBX_EVENTS", "events.txt", 1);
    Restart_Event_Script();
  }
  // Opens a headless screen of the size.
  void Open_Screen(int width = 640, int height = 480) {
    setenv("VARBX_SCREEN", (std::to_string(width) + "x" + std::to_string(height)).c_str(), 1);
    ASSERT_EQ(Init_Grafik_Mode_(), 1);
  }
  // Writes the screen as PNG in the test folder, and also into the folder named by
  // VARBX_TEST_SHOTS when set (to look at it).
  void Shot(const std::string& name) {
    ASSERT_EQ(Screen_Write_Png(name.c_str()), 1);
    if (const char* keep = std::getenv("VARBX_TEST_SHOTS"))
      Screen_Write_Png((std::string(keep) + "/" + name).c_str());
  }
  // Copies a screen shot of the script to VARBX_TEST_SHOTS when set (under another name
  // when given).
  void Keep_Shot(const std::string& name, const std::string& as = std::string()) {
    if (const char* keep = std::getenv("VARBX_TEST_SHOTS"))
      Write_File(std::string(keep) + "/" + (as.empty() ? name : as), Read_File(name));
  }
  // Number of pixels of the colour inside the rectangle.
  static int Count(int x1, int y1, int x2, int y2, int rgb) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) == rgb;
    return n;
  }
  // Number of pixels darker than mid-grey inside the rectangle.
  static int Dark(int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        int p = Screen_Pixel(x, y);
        if (p >= 0 && ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255) < 3 * 100) ++n;
      }
    return n;
  }
};
