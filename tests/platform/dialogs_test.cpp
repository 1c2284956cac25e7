#include "platform/dialogs.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "platform/fonts.h"
#include "platform/sheets.h"
#include "ui/png_image.h"

namespace {

class DialogsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Open_Screen(400, 300);
  }
  // An edit: the script, the editor's result and the value it leaves.
  struct Case {
    const char* script;
    int result;
    double value;
  };
  // The editor of a "%5.2f" cell at (100, 100) holding start, run on each case's script.
  void Expect_Edits(double start, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      Script(c.script);
      double value = start;
      Pop_RFont_(0x1003);
      EXPECT_EQ(Short_Edit_Float_(100, 100, "%5.2f", &value), c.result) << c.script;
      Push_RFont_();
      EXPECT_DOUBLE_EQ(value, c.value) << c.script;
    }
  }
};

TEST_F(DialogsTest, InPlaceEditorAcceptsDecimalCommaAndTellsWhetherToGoOn) {
  Expect_Edits(
      1.5, {
               {"type 2,5\nkey Enter\n", 0, 2.5},
               {"type 7\nkey Tab\n", 1, 7.0},
               {"type -0.75\nkey Down\n", 1, -0.75},
               {"type 9\nkey Esc\n", 0, 1.5},                   // unchanged
               {"key Backspace\ntype 3\nkey Enter\n", 0, 3.0},  // Backspace clears the selection
               {"key End\nkey Backspace\ntype 25\nkey Enter\n", 0, 1.525},  // "1.50" -> "1.525"
               {"key Home\nkey Delete\ntype 4\nkey Enter\n", 0, 4.5},       // "1.50" -> "4.50"
               // A word is shown (red) and not taken by the keys; Esc leaves the value.
               {"type abc1e3\nkey Enter\nkey Tab\nkey Esc\n", 0, 1.5},
               {"type -\nkey Enter\nkey Tab\nkey Esc\n", 0, 1.5}  // not a number: kept open
           });
}

// A text that is no finite number, for a caller that asks for it: handed over as typed by
// Enter, Tab or a press outside (the value unchanged, the result 0, so that no next field
// follows); a number too small for a double is its nearest one. Without the request the keys
// keep such a text in the editor (above).
TEST_F(DialogsTest, InPlaceEditorHandsOverATextThatIsNoNumber) {
  struct Case {
    const char* script;
    const char* unreadable;
    double value;
  } const cases[] = {
      {"type nan\nkey Enter\n", "nan", 1.5},
      {"type inf\nkey Tab\n", "inf", 1.5},
      {"type 1e400\nkey Down\n", "1e400", 1.5},
      {"type 1,000.5\nkey Enter\n", "1,000.5", 1.5},
      {"type 0x10\nkey Enter\n", "0x10", 1.5},   // no hexadecimal numbers
      {"type  -2 \nclick 300 250\n", "", -2.0},  // blanks around a number
      {"type 1e-400\nkey Enter\n", "", 0.0},
      {"key Backspace\nkey Enter\nkey Esc\n", "", 1.5},  // nothing to hand over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Script(c.script);
    double value = 1.5;
    std::string unreadable = "old";
    Pop_RFont_(0x1003);
    EXPECT_EQ(Short_Edit_Float_(100, 100, "%5.2f", &value, &unreadable), 0);
    Push_RFont_();
    EXPECT_EQ(unreadable, c.unreadable);
    EXPECT_DOUBLE_EQ(value, c.value);
  }
}

// What a typed text holds: a decimal number with a point or a comma, a word for infinity,
// or nothing the cell can read.
TEST(UserNumber, DecimalNumbersAndInfinityAreRead) {
  struct Case {
    const char* text;
    int kind;
    double value;
  } const cases[] = {
      {"2,5", USER_NUMBER_FINITE, 2.5},
      {" -.5e1 ", USER_NUMBER_FINITE, -5.0},
      {"7.", USER_NUMBER_FINITE, 7.0},
      {"1e-400", USER_NUMBER_FINITE, 0.0},
      {"1e400", USER_NUMBER_INFINITE, HUGE_VAL},
      {"-Infinity", USER_NUMBER_INFINITE, -HUGE_VAL},
      {"inf", USER_NUMBER_INFINITE, HUGE_VAL},
      {"nan", USER_NUMBER_NONE, 0.0},
      {"1,000.5", USER_NUMBER_NONE, 0.0},
      {"0x10", USER_NUMBER_NONE, 0.0},
      {"1e", USER_NUMBER_NONE, 0.0},
      {"-", USER_NUMBER_NONE, 0.0},
      {".", USER_NUMBER_NONE, 0.0},
      {"", USER_NUMBER_NONE, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double value = 0.0;
    EXPECT_EQ(Read_User_Number(c.text, &value), c.kind);
    EXPECT_EQ(value, c.value);
  }
}

// The editor shows 3.125 rounded to its format ("3.12"); left without a change of its text,
// by Enter, Tab or a press outside, after the caret was moved, the value stays whole. A text
// the user typed, the shown one too, is taken.
TEST_F(DialogsTest, InPlaceEditorLeavesAValueWhoseTextWasNotChanged) {
  Expect_Edits(
      3.125,
      {
          {"key Enter\n", 0, 3.125},
          {"key Tab\n", 1, 3.125},
          {"key Home\nkey Right\nkey End\nkey Enter\n", 0, 3.125},
          {"type 3.12\nkey Enter\n", 0, 3.12},
          {"key End\ntype 5\nkey Backspace\nkey Enter\n", 0, 3.12},  // changed and changed back
          {"click 300 250\n", 0, 3.125},  // the press stays pending (Reset_Window_State drops it)
      });
}

TEST_F(DialogsTest, InPlaceEditorDrawsOverTheCellAndRestoresIt) {
  pxFgc_(0xFFFFFF);
  pxRect_(0, 0, 399, 299);
  Script("type 12,7\nshot edit.png\nkey Enter\n");
  double value = 3.0;
  EXPECT_EQ(Short_Edit_Float_(100, 100, "%6.2f", &value), 0);
  EXPECT_DOUBLE_EQ(value, 12.7);
  Keep_Shot("edit.png");
  EXPECT_EQ(Count(0, 0, 399, 299, 0xFFFFFF), 400 * 300);  // restored
}

// The editor covers its own cell and nothing beside it: the input panel's p cell stands 19
// pixels right of the "/" that follows the g cell, and stays readable while g is edited. The
// cell of "%6.2f" with 25.00 is the text " 25.00" wide; its frame reaches 7 pixels beyond
// (x - 7 to x + w + 7), the editor one pixel further on each side.
TEST_F(DialogsTest, InPlaceEditorCoversOnlyItsCell) {
  pxFgc_(0xFFFFFF);
  pxRect_(0, 0, 399, 299);
  Pop_RFont_(0x1003);
  const int X = 100, Y = 100;  // the cell's text
  const int w = RFont_Text_Width(0x1003, " 25.00", 6);
  pxFgc_(0x000000);
  pxRect_(X + w + 9, Y - 14, X + w + 60, Y + 6);  // what stands right of the cell
  const int vorher = Count(X + w + 9, Y - 14, X + w + 60, Y + 6, 0x000000);
  Script("type 123456.75\nshot edit.png\nkey Enter\n");
  double value = 25.0;
  EXPECT_EQ(Short_Edit_Float_(X - 8, Y - 14, "%6.2f", &value), 0);
  Push_RFont_();
  EXPECT_DOUBLE_EQ(value, 123456.75);  // a longer text scrolls inside
  const Png_Image shot("edit.png");
  int schwarz = 0, weiss = 0;
  for (int y = Y - 14; y <= Y + 6; ++y)
    for (int x = X + w + 9; x <= X + w + 60; ++x) schwarz += shot(x, y) == 0x000000;
  for (int y = Y - 14; y <= Y + 6; ++y)
    for (int x = X - 8; x <= X + w + 8; ++x) weiss += shot(x, y) != 0x000000;
  EXPECT_EQ(schwarz, vorher);       // the neighbour untouched
  EXPECT_GT(weiss, (w + 17) * 10);  // the editor over its cell
  Keep_Shot("edit.png", "edit_own_cell.png");
}

TEST_F(DialogsTest, PressOutsideTheEditorAcceptsAndStaysPendingForTheSheet) {
  Define_Prop_Sheet_(0, 0, 399, 299, 1, 0, "Werte", 9, 1);
  Add_Escape_Area_to_PS_(6, 36, 390, 290, 1, 1);
  Activate_Prop_Sheet_();
  Script("type 4\nclick 300 250\n");
  double value = 1.0;
  EXPECT_EQ(Short_Edit_Float_(100, 100, "%5.2f", &value), 0);
  EXPECT_DOUBLE_EQ(value, 4.0);
  msStCu_(10, 10);  // the program moves the pointer back to the cell
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  EXPECT_EQ(_M_XPOS * 1000 + _M_YPOS, 300 * 1000 + 250);
  EXPECT_EQ(_M_LEFT, 1);
  EXPECT_EQ(Get_Mouse_Event_(), KRV_MSG_LEFT_UP);
  Undefine_Prop_Sheet_();
}

TEST_F(DialogsTest, ContextMenuHandsBackTheKeyOfTheChosenEntry) {
  const KRV_Menu_Entry entries[] = {{"Sonderzeichen", "_SPEC"}, {"Zweites", "_TWO"}};
  Script("move 50 50\nrclick 50 50\n");
  GetKRVMessage_(KRV_MSG_RIGHT_DOWN);
  Script("move 60 75\nshot menu.png\nclick 60 75\n");
  const char* key = KRVContextMenu_(entries, 2);
  Keep_Shot("menu.png");
  ASSERT_NE(key, nullptr);
  EXPECT_STREQ(key, "_TWO");
  Script("key Down\nkey Enter\n");
  key = KRVContextMenu_(entries, 2);
  ASSERT_NE(key, nullptr);
  EXPECT_STREQ(key, "_SPEC");
  Script("click 390 290\n");
  EXPECT_EQ(KRVContextMenu_(entries, 2), nullptr);
  Script("key Esc\n");
  EXPECT_EQ(KRVContextMenu_(entries, 2), nullptr);
}

TEST_F(DialogsTest, SpecialCharacterChooserGivesTheCodePage850Code) {
  // The grid starts 8 pixels in and 36 below the chooser's top; 22-pixel cells, 16 a row:
  // cell 0 is the first of 0x80 and up, 0x80 (Ç), cell 1 0x81 (ü). No control byte is
  // offered: the list prints none and the job file's comment refuses them.
  Script("shot special.png\nkey Esc\n");
  EXPECT_EQ(Get_UserSelected_SpecialCharacter_(), -1);
  Keep_Shot("special.png");
  // Find the chooser in its screen shot by its title bar (2 pixels inside its corner).
  cairo_surface_t* shot = cairo_image_surface_create_from_png("special.png");
  ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
  const unsigned char* data = cairo_image_surface_get_data(shot);
  int stride = cairo_image_surface_get_stride(shot);
  int x1 = -1, y1 = -1;
  for (int y = 0; y < 300 && x1 < 0; ++y)
    for (int x = 0; x < 400 && x1 < 0; ++x) {
      std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x);
      if ((p & 0xFFFFFF) == 0x00508C) x1 = x - 2, y1 = y - 2;
    }
  cairo_surface_destroy(shot);
  ASSERT_GE(x1, 0);
  char line[64];
  for (int cell : {0, 1}) {
    std::snprintf(line, sizeof line, "click %d %d\n", x1 + 8 + cell * 22 + 5,
                  y1 + kSheetTitleHeight + 15);
    Script(line);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter_(), 0x80 + cell);
  }
  Script("click 1 1\n");
  EXPECT_EQ(Get_UserSelected_SpecialCharacter_(), -1);
}

}  // namespace
