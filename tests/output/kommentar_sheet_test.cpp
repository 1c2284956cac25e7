// The comment sheet, scripted: confirm, cancel, close box, help, the editor's keys, the
// clipboard and the special-character menu, and a comment with "»" through the job file.
//
// Screen 1280 x 800: the sheet is 600 x 400 around the centre, (340, 200)-(939, 599); its
// area (345, 234)-(934, 594) is 589 x 360. Buttons of 36 x 36 at content (469, 15),
// (509, 15), (549, 15): their middles on the screen are "abbrechen" (832, 267), "Hilfe"
// (872, 267), "bestätigen" (912, 267). The editor spans content (5, 60)-(584, 355), on the
// screen (350, 294)-(929, 589); its first line's baseline is at y 310. Close box (924, 213).
#include "output/kommentar_sheet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/jobfile.h"
#include "app/startup.h"
#include "output/userblocks.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/host_fixture.h"
#include "platform/messages.h"
#include "platform/sheets.h"
#include "ui/png_image.h"
#include "ui/viewarea.h"

namespace {

constexpr const char* kConfirm = "click 912 267\n";
constexpr const char* kCancel = "click 832 267\n";
constexpr const char* kHelp = "click 872 267\n";
constexpr const char* kCloseBox = "click 924 213\n";
constexpr const char* kIntoEditor = "click 352 305\n";  // line 0, before its first character

class CommentSheetTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Reset_View_Areas();
    Reset_Comment_Sheet();
  }
  void TearDown() override {
    Reset_View_Areas();
    HostTest::TearDown();
  }
  // Runs the sheet on a malloc'ed copy of text (null: none) with the script; the result.
  std::string Edit(const char* text, const std::string& script, bool* same_pointer = nullptr,
                   bool* null_result = nullptr) {
    Script(script);
    Open_Screen(1280, 800);
    Init_Prop_Sheets_();
    char* old = text ? strdup(text) : nullptr;
    char* result = Edit_User_Comment(old, "benutzerdefinierte Anmerkungen zum Test");
    if (same_pointer) *same_pointer = result == old;
    if (null_result) *null_result = result == nullptr;
    std::string out = result ? result : "";
    std::free(result);
    return out;
  }
};

TEST_F(CommentSheetTest, ConfirmCancelAndCloseBox) {
  bool same = true, null_result = false;
  // Confirmed unchanged: a new copy (the old text is freed by the sheet: ASan would see a
  // double free or a leak here), equal to the old one byte for byte, with or without a
  // final line feed (the editor's own last line feed stays out).
  EXPECT_EQ(Edit("Hallo\nWelt\n", kConfirm, &same), "Hallo\nWelt\n");
  EXPECT_FALSE(same);
  EXPECT_EQ(Edit("Hallo\nWelt", kConfirm, &same), "Hallo\nWelt");
  EXPECT_FALSE(same);
  // Opened without a text and confirmed at once: an empty text.
  EXPECT_EQ(Edit(nullptr, kConfirm, &same, &null_result), "");
  EXPECT_FALSE(null_result);
  // Typed, then closed with the close box or "abbrechen": the old text, the same pointer.
  EXPECT_EQ(Edit("alt", std::string(kIntoEditor) + "type neu\n" + kCloseBox, &same), "alt");
  EXPECT_TRUE(same);
  EXPECT_EQ(Edit("alt", std::string(kIntoEditor) + "type neu\n" + kCancel, &same), "alt");
  EXPECT_TRUE(same);
  EXPECT_EQ(Edit(nullptr, kCancel, &same, &null_result), "");
  EXPECT_TRUE(null_result);
}

TEST_F(CommentSheetTest, HelpOpensTheTopicAndTheSheetGoesOn) {
  EXPECT_EQ(Edit("x\n", std::string(kIntoEditor) +
                            "type Eine Anmerkung: \nshot comment_sheet.png\n" + kHelp + kConfirm),
            "Eine Anmerkung: x\n");
  ASSERT_EQ(Recorded_Help_Topics().size(), 1u);
  EXPECT_EQ(Recorded_Help_Topics()[0], "USER_COMMENT");
  Keep_Shot("comment_sheet.png");
}

TEST_F(CommentSheetTest, TheEditorsKeys) {
  struct Fall {
    const char* what;
    const char* text;
    const char* keys;  // after the click into the editor's first line
    const char* result;
  };
  const Fall faelle[] = {
      // A stored text without a final line feed gets one in the editor, so End reaches
      // behind "Hallo"; the confirmed text leaves it out again.
      {"End appends", "Hallo", "key End\ntype  Welt\n", "Hallo Welt"},
      {"Delete on the last character does nothing", "ab\n", "key Ctrl+End\nkey Delete\n", "ab\n"},
      {"Backspace at the start does nothing", "ab\n", "key Ctrl+Home\nkey Backspace\n", "ab\n"},
      {"Backspace and Delete", "abcd\n", "key Right\nkey Right\nkey Backspace\nkey Delete\n",
       "ad\n"},
      {"typing replaces the selection", "abc\n", "key Ctrl+A\ntype x\n", "x\n"},
      {"Enter inserts a line feed", "ab\n", "key Right\nkey Enter\n", "a\nb\n"},
      // Lines "a\n", "\n" (the empty line of the second line feed), "b\n".
      {"two line feeds give an empty line", "a\n\nb\n", "key Down\nkey Down\ntype Z\n",
       "a\n\nZb\n"},
      {"Up and Home", "eins\nzwei\n", "key Down\nkey End\nkey Up\nkey Home\ntype >\n",
       ">eins\nzwei\n"},
      {"copy and paste", "abc\n", "key Ctrl+A\nkey Ctrl+C\nkey Ctrl+End\nkey Ctrl+V\n", "abcabc\n"},
      {"cut", "abc\n", "key Ctrl+A\nkey Ctrl+X\n", "\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.what);
    Reset_View_Areas();
    EXPECT_EQ(Edit(f.text, std::string(kIntoEditor) + f.keys + kConfirm), f.result);
  }
  char clip[64];
  KRVGetClipboardText_(clip, sizeof clip);
  EXPECT_STREQ(clip, "abc");  // left there by the cut
}

TEST_F(CommentSheetTest, ADragSelectsAndTheSelectionIsCopied) {
  // The first line starts at x 357 (box 350 + 7); a drag from its start to x 420 selects
  // the characters before the boundary nearest to 420.
  std::string script = std::string(kIntoEditor) +
                       "down 357 305\nmove 364 305\nmove 420 305\nshot auswahl.png\nup 420 305\n"
                       "key Ctrl+C\n" +
                       kConfirm;
  EXPECT_EQ(Edit("Eine markierte Zeile\n", script), "Eine markierte Zeile\n");
  char clip[64];
  KRVGetClipboardText_(clip, sizeof clip);
  const std::string copied = clip;
  ASSERT_FALSE(copied.empty());
  EXPECT_EQ(std::string("Eine markierte Zeile").rfind(copied, 0), 0u);  // a prefix
  const int w = RFont_Text_Width(0x1003, copied.data(), static_cast<int>(copied.size()));
  EXPECT_LE(std::abs(357 + w + 2 - 420), RFont_Text_Width(0x1003, "m", 1));
  // The highlight (153, 180, 209) stands behind the selected characters, from 10 px above
  // to 2 px below the first baseline (294 + 16 = 310), and not behind the rest.
  Keep_Shot("auswahl.png");
  const Png_Image shot("auswahl.png");
  int hinter = 0, rest = 0;
  for (int y = 300; y <= 312; ++y) {
    for (int x = 358; x < 357 + w; ++x) hinter += shot(x, y) == 0x99B4D1;
    for (int x = 430; x < 470; ++x) rest += shot(x, y) == 0x99B4D1;
  }
  EXPECT_GT(hinter, 4 * w);
  EXPECT_EQ(rest, 0);
}

TEST_F(CommentSheetTest, TheWheelScrollsAndMovesTheCursorUntilTheLastLines) {
  // 40 lines; the editor shows (295 - 22) / 14 = 19 lines; it scrolls while first shown
  // line + 19 < 40 - 1, so at most to first line 20, and the cursor goes down with it.
  std::string text;
  for (int k = 0; k < 40; ++k) text += "Zeile " + std::to_string(k) + "\n";
  std::string script = kIntoEditor;
  for (int k = 0; k < 25; ++k) script += "wheel -1\n";
  script += "type X\n";
  script += kConfirm;
  std::string result = Edit(text.c_str(), script);
  EXPECT_NE(result.find("\nXZeile 20\n"), std::string::npos);
  EXPECT_EQ(result.size(), text.size() + 1);
}

TEST_F(CommentSheetTest, TheContextMenuInsertsASpecialCharacter) {
  // The chooser lists the characters 128-255 that have a glyph and are no frame or shade
  // (no control byte: the list prints none, the job file's comment refuses them): its cells
  // of 22 px, 16 a row, start 8 px right of its left edge and 36 px below its top; the box
  // is centred on the screen.
  std::vector<int> codes;
  for (int c = 128; c < 256; ++c) {
    char32_t cp = RFont_Code_Point(static_cast<unsigned char>(c));
    if (!(cp >= 0x2500 && cp <= 0x25FF) && RFont_Has_Glyph(0x1003, static_cast<unsigned char>(c)))
      codes.push_back(c);
  }
  int k = static_cast<int>(std::find(codes.begin(), codes.end(), 0x84) - codes.begin());  // ä
  int rows = (static_cast<int>(codes.size()) + 15) / 16;
  int w = 16 * 22 + 16, h = kSheetTitleHeight + 2 + rows * 22 + 16;
  int gx = (1280 - w) / 2 + 8, gy = (800 - h) / 2 + kSheetTitleHeight + 10;
  std::string pick = "click " + std::to_string(gx + (k % 16) * 22 + 10) + " " +
                     std::to_string(gy + (k / 16) * 22 + 10) + "\n";
  std::string script =
      std::string(kIntoEditor) + "key End\nrclick 400 400\nkey Down\nkey Enter\n" + pick + kConfirm;
  EXPECT_EQ(Edit("Gr\x81\xE1"
                 "e",
                 script),
            "Gr\x81\xE1"
            "e\x84");  // Grüße + ä
}

// What the clipboard brings is text when it reaches the comment: a tab becomes a blank, CR,
// LF and CRLF each one line end, and every other control byte (an escape sequence, the PC
// symbol bytes 0x05, 0x7F) is dropped. The job file written from it is read back as it was
// edited, the control bytes it now refuses never reach it.
TEST_F(CommentSheetTest, APasteBringsTextOnly) {
  KRVSetClipboardText_(
      "a\tb\x1B[2J\r\nc\rd\ne\x05\x7F\x01"
      "f");
  const std::string edited = Edit("x\n", std::string(kIntoEditor) + "key Ctrl+V\n" + kConfirm);
  EXPECT_EQ(edited, "a b[2J\nc\nd\nefx\n");
  ASSERT_EQ(Set_Job_Files("KOMM", 1), 1);
  Reset_Program_State();
  Set_UserComment_Text(edited.c_str());
  ASSERT_EQ(Write_Job_File(0), 1);
  Reset_Program_State();
  ASSERT_EQ(Read_Job_File(), 1);
  ASSERT_NE(UserComment.text, nullptr);
  EXPECT_EQ(std::string(UserComment.text), edited);
}

TEST_F(CommentSheetTest, ADoubleAngleQuoteSurvivesTheJobFile) {
  // "»" is 0xAF, the byte that closes a chunk of the comment block (100 characters each).
  const std::string texts[] = {
      "vor \xAF nach\nzweite Zeile",                     // inside a chunk
      std::string(99, 'a') + "\xAF" + "b",               // a chunk's last character
      "am Ende \xAF",                                    // the text's last character
      std::string(99, 'a') + "\xAF\xAF\xAF" + "\n\xAF",  // several, across a chunk end
  };
  ASSERT_EQ(Set_Job_Files("KOMM", 1), 1);
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    Reset_Program_State();
    Set_UserComment_Text(text.c_str());
    ASSERT_EQ(Write_Job_File(0), 1);
    std::string first = Read_File("KOMM_01.INP");
    Reset_Program_State();
    ASSERT_EQ(Read_Job_File(), 1);
    ASSERT_NE(UserComment.text, nullptr);
    EXPECT_EQ(std::string(UserComment.text), text);
    ASSERT_EQ(Write_Job_File(0), 1);
    EXPECT_EQ(Read_File("KOMM_01.INP"), first);
  }
}

}  // namespace
