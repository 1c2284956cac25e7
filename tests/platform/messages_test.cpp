#include "platform/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "host_fixture.h"

namespace {

using MessagesTest = HostTest;

TEST_F(MessagesTest, BoxesGoToStderrInUtf8AndAreRecordedWithoutAWindow) {
  testing::internal::CaptureStderr();
  Init_Message_();
  Set_Message_Title_("Sorry");
  Fill_Message_("Das gew\x84hlte Zielprogramm ist");
  Fill_Message_("nicht unter KRV installiert.");
  EXPECT_EQ(Draw_Message_(), 1);
  Init_Message_("Abbruch");
  Fill_Message_("Soll die Temperaturermittlung abgebrochen werden?");
  EXPECT_NE(Answer_is_Yes_(), 0);  // the default answer
  std::string err = testing::internal::GetCapturedStderr();
  // The title and each line on a line of their own: one language a line.
  EXPECT_EQ(err,
            "varbx: Sorry\n"
            "varbx: Das gew\xC3\xA4hlte Zielprogramm ist\n"
            "varbx: nicht unter KRV installiert.\n"
            "varbx: Abbruch\n"
            "varbx: Soll die Temperaturermittlung abgebrochen werden? -> Ja\n");
  ASSERT_EQ(Recorded_Messages().size(), 2u);
  EXPECT_EQ(Recorded_Messages()[0],
            "Sorry | Das gew\x84hlte Zielprogramm ist | nicht unter KRV installiert.");
  // A new message starts empty.
  Init_Message_();
  Fill_Message_("Datenzustand");
  Fill_Message_("gesichert");
  testing::internal::CaptureStderr();
  Draw_Message_();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Recorded_Messages()[2], "Datenzustand | gesichert");
}

TEST_F(MessagesTest, WaitBoxStaysDrawnWhileAQuestionIsAskedAndLeavesNoTrace) {
  Open_Screen(640, 480);
  std::vector<int> before;
  for (int y = 0; y < 480; y += 2)
    for (int x = 0; x < 640; x += 2) before.push_back(Screen_Pixel(x, y));
  int cx = 320, cy = 240;
  Init_Message_("Temperaturfeld");
  Set_Message_Position_(cx - 165, cy - 50);
  Set_Message_Font_(4096, 1);
  Set_Message_Symbol_(4);
  Fill_Message_("  Bitte      ");
  Fill_Message_("  etwas      ");
  Fill_Message_("  Geduld ....");
  testing::internal::CaptureStderr();
  Show_Message_();
  // The box spans (cx - 165, cy - 50) to (cx + 164, cy + 49); its title and lines stand
  // right of the animation field, which stays empty.
  EXPECT_EQ(Screen_Pixel(cx - 165, cy - 50), 0x404040);
  EXPECT_EQ(Screen_Pixel(cx + 164, cy + 49), 0x404040);
  EXPECT_GT(Dark(cx - 165 + 60, cy - 50 + 5, cx - 165 + 200, cy + 49), 40);
  EXPECT_EQ(Count(cx - 150, cy - 45, cx - 119, cy + 16, kDialogRgb), 32 * 62);
  Shot("waitbox.png");
  Init_Message_();
  Fill_Message_("Soll die Temperaturermittlung abgebrochen werden?");
  EXPECT_EQ(Answer_is_Yes_(), 1);
  EXPECT_EQ(Screen_Pixel(cx - 165, cy - 50), 0x404040);  // still there
  Quit_Message_();
  testing::internal::GetCapturedStderr();
  std::vector<int> after;
  for (int y = 0; y < 480; y += 2)
    for (int x = 0; x < 640; x += 2) after.push_back(Screen_Pixel(x, y));
  EXPECT_EQ(before, after);
  EXPECT_EQ(Recorded_Messages()[0],
            "Temperaturfeld |   Bitte       |   etwas       |   Geduld ....");
}

TEST_F(MessagesTest, HelpTopicsAreRecordedAndFoundInTheShippedHelpFile) {
  EXPECT_EQ(Helpview_("EXPORT"), 1);
  EXPECT_EQ(Helpview_("Index"), 1);
  EXPECT_EQ(Recorded_Help_Topics(), (std::vector<std::string>{"EXPORT", "Index"}));
  std::string path = Source_Path("data/ZadoZara.HLP");
  for (const char* topic : {"Index", "EXPORT", "USER_COMMENT", "export"}) {
    std::string text;
    EXPECT_TRUE(Read_Help_Topic(path, topic, &text)) << topic;
    EXPECT_GT(text.size(), 100u) << topic;
    EXPECT_EQ(text.find('['), std::string::npos) << topic;
    EXPECT_EQ(text.find("Code-Seite"), std::string::npos) << topic;  // the comment
  }
  std::string text;
  EXPECT_FALSE(Read_Help_Topic(path, "NOTHING", &text));
  EXPECT_FALSE(Read_Help_Topic("missing.hlp", "Index", &text));
}

// The help file is text: a line with a NUL byte (which cut the paragraph before) or another
// control byte refuses the file with its line; a tab is text.
TEST_F(MessagesTest, HelpFileWithANulOrControlByteShowsNoText) {
  using namespace std::string_literals;
  struct Case {
    std::string file;
    bool found;
    const char* says;
  } const cases[] = {
      {"[Index]\r\nErste Zeile\r\nzweite\0Zeile\r\n"s, false, "line 3: a NUL byte is not text"},
      {"[Index]\nText\n[EXPORT]\n\x1B]0;x\a\n", false,
       "line 4: the control byte \\x1B is not text"},
      {"[Index]\nSpalte\tSpalte\n", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    Write_File("hilfe.hlp", c.file);
    std::string text, refused = "old";
    EXPECT_EQ(Read_Help_Topic("hilfe.hlp", "Index", &text, &refused), c.found);
    EXPECT_EQ(refused, c.says);
    EXPECT_EQ(text, c.found ? "Spalte\tSpalte" : "");
  }
}

}  // namespace
