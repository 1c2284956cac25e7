#include "platform/events.h"

#include <gtest/gtest.h>

#include <string>

#include "host_fixture.h"
#include "platform/host_env.h"
#include "platform/sheets.h"

namespace {

class EventsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Open_Screen(400, 300);
  }
  static std::vector<int> Keys() {
    std::vector<int> keys;
    while (hitkey_()) keys.push_back(getkey_());
    return keys;
  }
};

TEST_F(EventsTest, KeysOfTheScriptReachTheQueueWithTheHostCodes) {
  Script(
      "key F1\nkey 27\nkey Ctrl+C\nkey Ctrl+End\nkey Delete\n"
      "type \xC3\xA4"
      "b \xC3\x9F\n"  // "äb ß" in UTF-8
      "key PgDn\nkey Up\nkey Home\nkey Left\nkey Right\nkey End\nkey Down\nkey PgUp\n"
      "key Ctrl+Home\nkey Enter\nkey Backspace\nkey Ctrl+V\nkey Ctrl+X\nkey Ctrl+A\n");
  const std::vector<int> expected = {315, 27,  3,   373, 339, 0x84, 'b', ' ', 0xE1, 337, 328, 327,
                                     331, 333, 335, 336, 329, 375,  13,  8,   22,   24,  1};
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(GetKRVMessage_(KRV_MSG_KEY), KRV_MSG_KEY);
  EXPECT_EQ(Keys(), expected);
  EXPECT_EQ(getkey_(), 0);
}

TEST_F(EventsTest, MasksChooseWhatWakesTheWaitAndTheMouseStateFollows) {
  Script("move 5 6\nwheel 2\ndown 7 8\nkey 65\nmove 9 9\nup 9 9\nrclick 3 4\nmods 1\n");
  EXPECT_EQ(GetKRVMessage_(KRV_MSG_WHEEL), KRV_MSG_WHEEL);
  EXPECT_EQ(_M_SCROLL, 2);
  EXPECT_EQ(_M_XPOS * 100 + _M_YPOS, 506);  // the skipped move still moved the pointer
  EXPECT_EQ(GetKRVMessage_(0x84022), KRV_MSG_LEFT_DOWN);
  EXPECT_EQ(_M_SCROLL, 0);
  EXPECT_EQ(_M_LEFT, 1);
  EXPECT_EQ(GetKRVMessage_(0x84022), KRV_MSG_MOVE);  // the key does not wake the hover mask
  EXPECT_EQ(hitkey_(), 1);                           // but it is queued
  EXPECT_EQ(Get_Mouse_Event_(), KRV_MSG_LEFT_UP);
  EXPECT_EQ(_M_LEFT, 0);
  EXPECT_EQ(GetKRVMessage_(0x1400a), KRV_MSG_RIGHT_DOWN);
  EXPECT_EQ(_M_RIGHT, 1);
  EXPECT_EQ(GetKRVMessage_(0x94022), KRV_MSG_MODIFIER);  // the right release passes by
  EXPECT_EQ(_M_RIGHT, 0);
  EXPECT_EQ(getkeymask_(), 1);
  EXPECT_EQ(getkey_(), 'A');
}

TEST_F(EventsTest, WheelSwitchedOffDoesNotReachTheProgram) {
  Script("wheel 1\nmove 1 1\nwheel -2\n");
  Set_MouseWheel_Activity_(0);
  EXPECT_EQ(GetKRVMessage_(0), KRV_MSG_MOVE);
  Set_MouseWheel_Activity_(1);
  EXPECT_EQ(GetKRVMessage_(0), KRV_MSG_WHEEL);
  EXPECT_EQ(_M_SCROLL, -2);
}

TEST_F(EventsTest, PointerIsHeldInsideTheConfinement) {
  Script("move 50 5\nmove 50 5\nmove 500 500\n");
  Init_Mouse_Move_Restriction_(0, 0, 399, 299);
  Pop_Mouse_Move_Restriction_(10, 10, 20, 20);
  GetKRVMessage_(0);
  EXPECT_EQ(_M_XPOS * 1000 + _M_YPOS, 20 * 1000 + 10);
  Push_Mouse_Move_Restriction_();
  GetKRVMessage_(0);
  EXPECT_EQ(_M_XPOS * 1000 + _M_YPOS, 50 * 1000 + 5);
  Push_Mouse_Move_Restriction_();  // the base stays
  GetKRVMessage_(0);
  EXPECT_EQ(_M_XPOS * 1000 + _M_YPOS, 399 * 1000 + 299);
  Save_Mouse_Position_();
  msStCu_(30, 40);
  EXPECT_EQ(_M_XPOS * 1000 + _M_YPOS, 30 * 1000 + 40);
  Restore_Mouse_Position_();
  EXPECT_EQ(_M_XPOS * 1000 + _M_YPOS, 399 * 1000 + 299);
  setMouseCursor_(1);
  EXPECT_EQ(Current_Mouse_Cursor(), 1);
}

TEST_F(EventsTest, WheelThatEndsAnInnerLoopStillScrollsTheSheet) {
  Define_Prop_Sheet_(10, 10, 300, 250, 1, 0, "Rad", 9, 1);
  int esc = Add_Escape_Area_to_PS_(16, 46, 260, 240, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent_(esc, 1);
  int area = Add_Scrollable_Area_to_PS_(16, 46, 260, 240, 1, 0, 10, 10, nullptr, nullptr, 1);
  int slider = Add_VSlider_to_Scrollable_Area_(area, 5, 10, -1, 0);
  Resize_Origin_of_Scrollable_Area_PS_(area, 200, 1000);
  Activate_Prop_Sheet_();
  Script("move 100 100\nwheel -1\nmove 101 100\nwheel -1\nmove 102 100\n");
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  // The hover loop returns on the wheel; the sheet then scrolls by it.
  EXPECT_EQ(GetKRVMessage_(0x84022), KRV_MSG_WHEEL);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  int sy = -1;
  Inquire_Scrollable_Area_PS_(area, nullptr, &sy);
  EXPECT_EQ(sy, 10);  // a slider without speed: one step a notch
  // A wheel turn taken by an inner loop that goes on waiting is not handed on.
  Set_VSlider_Speed_(slider, 0.5);
  EXPECT_EQ(GetKRVMessage_(0x84022), KRV_MSG_WHEEL);
  EXPECT_EQ(GetKRVMessage_(0x84022), KRV_MSG_MOVE);
  Script("move 100 100\n");
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  Inquire_Scrollable_Area_PS_(area, nullptr, &sy);
  EXPECT_EQ(sy, 10);
  Undefine_Prop_Sheet_();
}

TEST_F(EventsTest, ScriptLinesThatMeanNothingAreReportedAndSkipped) {
  Script("jump 1 2\nmove 1\nkey Hyper\n\n# comment\nresize 0 5\nmove 3 4\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(GetKRVMessage_(0), KRV_MSG_MOVE);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("events.txt line 1: unknown event \"jump 1 2\""), std::string::npos);
  EXPECT_NE(err.find("line 2: needs X Y"), std::string::npos);
  EXPECT_NE(err.find("line 3: unknown key"), std::string::npos);
  EXPECT_NE(err.find("line 6: needs W H"), std::string::npos);
  EXPECT_EQ(_M_XPOS * 10 + _M_YPOS, 34);
}

// A script line is text: one that holds a NUL byte (which cut the typed text before) or
// another control byte (which was typed as a key: ESC) is reported with its line and what
// it holds, and skipped as a whole.
TEST_F(EventsTest, ScriptLineWithANulOrControlByteIsSkipped) {
  using namespace std::string_literals;
  Script("type ab\0cd\ntype x\x1B[2J\nmove 3 4\n"s);
  testing::internal::CaptureStderr();
  EXPECT_EQ(GetKRVMessage_(0), KRV_MSG_MOVE);  // no key typed before it
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("events.txt line 1: a NUL byte is not text, the line is skipped: \"type "
                     "ab\\x00cd\"\n"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("events.txt line 2: the control byte \\x1B is not text, the line is "
                     "skipped: \"type x\\x1B[2J\"\n"),
            std::string::npos)
      << err;
}

TEST_F(EventsTest, ClipboardKeepsCodePage850TextAndItsLength) {
  EXPECT_EQ(KRVSetClipboardText_("Gr\x94\xE1"
                                 "e\r\nzwei"),
            1);
  char buffer[5000];
  EXPECT_EQ(KRVGetClipboardText_(buffer, sizeof buffer), 11);
  EXPECT_STREQ(buffer,
               "Gr\x94\xE1"
               "e\r\nzwei");
  char small[4];
  EXPECT_EQ(KRVGetClipboardText_(small, sizeof small), 3);
  EXPECT_STREQ(small, "Gr\x94");
}

TEST_F(EventsTest, PausesTakeNoScriptLines) {
  Script("key 27\n");
  KRVSleep_(1);
  pxFlsh_();
  EXPECT_EQ(hitkey_(), 0);  // the script's key comes only when the program waits
  EXPECT_EQ(GetKRVMessage_(KRV_MSG_KEY), KRV_MSG_KEY);
  EXPECT_EQ(getkey_(), 27);
}

}  // namespace
