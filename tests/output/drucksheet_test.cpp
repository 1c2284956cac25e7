// The print sheet, laid out and scripted: rows and switches, the comment row, the buttons,
// and the list with the comment in the viewer's PDF.
//
// Screen 1280 x 800: the sheet is (465, 25)-(734, 314) (centre 600, 170 minus 135 / 145,
// plus 134 / 144); its area (471, 61)-(728, 308) is 257 wide. Content (x, y) lies at
// (471 + x, 61 + y). The buttons of 40 x 40 at content x 207, y 40 / 83 / 126 have their
// middles at (698, 121) "abbrechen", (698, 164) "im Viewer einsehen" and (698, 207)
// "Druckmanager aufrufen". The close box is at (719, 38). The rows start at
// content y 25 (screen 86), 17 apart; the comment's edit button is 34 x 12 at content
// (200, 16), its middle at (688, 83).
#include "output/drucksheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/startup.h"
#include "beam/analysis.h"
#include "beam/results.h"
#include "output/kommentar_sheet.h"
#include "output/userblocks.h"
#include "platform/bitmaps.h"
#include "platform/host_fixture.h"
#include "platform/sheets.h"
#include "ui/viewarea.h"

namespace {

constexpr const char* kCloseBox = "click 719 38\n";
constexpr const char* kAbbrechen = "click 698 121\n";
constexpr const char* kViewer = "click 698 164\n";
constexpr const char* kEditComment = "click 688 83\n";
// The comment sheet (as in kommentar_sheet_test.cpp): into the editor, then "bestätigen".
constexpr const char* kIntoEditor = "click 352 305\n";
constexpr const char* kConfirmComment = "click 912 267\n";

// UTF-8 text (event scripts and pdftotext are UTF-8; the program's literals are CP850).
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

class DruckSheetTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Reset_View_Areas();
    Reset_Druckausgabe_Sheet();
    Reset_Comment_Sheet();
    Reset_Beam_Results();
    Reset_Host_Bitmaps();
    ASSERT_EQ(Set_Job_Files("DRUCK", 1), 1);
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  }
  void TearDown() override {
    Reset_View_Areas();
    HostTest::TearDown();
  }
  int Run(const std::string& script) {
    Script(script);
    Open_Screen(1280, 800);
    Init_Prop_Sheets_();
    return Run_Druckausgabe_Sheet(File_Stand());
  }
  // Lays the sheet's rows out in an area of the same size and returns its items.
  const std::vector<View_Item>& Layout() {
    if (area_ < 0) {
      Open_Screen(1280, 800);
      Init_Prop_Sheets_();
      Define_Prop_Sheet_(465, 25, 734, 314, 1, 0, "Druckausgabe", 9, 1);
      area_ = Create_View_Area(471, 61, 728, 308, 0, 0);
      Activate_Prop_Sheet_();
    }
    EXPECT_EQ(Fill_Druckausgabe_Sheet(area_), 0);
    return Get_View_Area(area_)->items;
  }
  // The content y of the check box with the label, -1 when there is none.
  int Row(const std::string& label) {
    for (const View_Item& it : Layout())
      if (it.type == VIEW_CHECK_BOX && it.text == label) return it.y1;
    return -1;
  }
  // Removes the laid-out sheet, so that the next run's sheet is the only one.
  void Forget_Layout() {
    if (area_ < 0) return;
    Destroy_View_Area(area_);
    Undefine_Prop_Sheet_();
    area_ = -1;
  }
  int area_ = -1;
};

TEST_F(DruckSheetTest, SwitchingMomentsOffMovesTheRowsBelowUp) {
  // Rows: comment 25, system 42, moments 59 with 76 and 93, shear 110.
  EXPECT_EQ(Row("extremale Querkräfte"), 110);
  EXPECT_EQ(Row("charakteristisch"), 76);
  PROPTS_Switches[PROPTS_MOMENTE] = 0;
  EXPECT_EQ(Row("extremale Querkräfte"), 110 - 34);
}

TEST_F(DruckSheetTest, MaterialChoosesTheCheckBoxes) {
  struct Fall {
    int material;
    bool ausnutzung, bewehrung;
  };
  for (const Fall& f : {Fall{MATERIAL_STAHLBETON, false, true}, Fall{MATERIAL_STAHL, true, false},
                        Fall{MATERIAL_HOLZ, true, false}}) {
    SCOPED_TRACE(f.material);
    JobData.material = f.material;
    EXPECT_EQ(Row("Ausnutzungsgrade") >= 0, f.ausnutzung);
    for (const char* label :
         {"erforderl. Längsbewehrung", "erforderl. Querbewehrung", "gewählte Bewehrung"})
      EXPECT_EQ(Row(label) >= 0, f.bewehrung) << label;
  }
}

TEST_F(DruckSheetTest, CloseBoxAndAbbrechenKeepTheSwitchesAndWriteNoList) {
  // A click on the label "extremale Momente" (row 59, screen y 120) switches it off.
  EXPECT_EQ(Run(std::string("click 540 116\n") + kCloseBox), 0);
  EXPECT_EQ(PROPTS_Switches[PROPTS_MOMENTE], 0);
  EXPECT_EQ(Run(std::string("click 540 116\n") + kAbbrechen), 1);
  EXPECT_EQ(PROPTS_Switches[PROPTS_MOMENTE], 1);
  EXPECT_FALSE(File_Exists("DRUCK_01.UXL"));
}

TEST_F(DruckSheetTest, AFailedAnalysisDisablesViewAndPrint) {
  Beam_Results.fehler = BEAM_VERSCHIEBLICH;
  for (const View_Item& it : Layout())
    if (it.type == VIEW_PICTURE_BUTTON && it.value != 1) {
      EXPECT_EQ(View_Item_Enabled(it), 0);
    }
  // The viewer button takes no click: the sheet stays until the close box.
  EXPECT_EQ(Run(std::string(kViewer) + kCloseBox), 0);
  EXPECT_FALSE(File_Exists("DRUCK_01.UXL"));
  EXPECT_FALSE(File_Exists("DRUCK_01.pdf"));
}

TEST_F(DruckSheetTest, ThePrintManagerGetsTheRewrittenList) {
  EXPECT_EQ(Run("click 698 207\n"), 1);
  EXPECT_TRUE(File_Exists("DRUCK_01.UXL"));
  EXPECT_TRUE(File_Exists("DRUCK_01.pdf"));
}

// A comment of three letters is a comment: it replaces the old one. Only a text of blanks and
// line breaks leaves no comment.
TEST_F(DruckSheetTest, ACommentOfThreeLettersReplacesTheOldOne) {
  const struct {
    const char* what;
    const char* typed;  // after Ctrl+A (the old text but its last line feed)
    const char* comment;
  } kFaelle[] = {
      {"three letters", "type abc\n", "abc\n"},
      {"blanks and line breaks", "type  \nkey Enter\ntype  \n", nullptr},
      {"everything deleted", "key Delete\n", nullptr},
  };
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(f.what);
    Set_UserComment_Text("Alter Kommentar\n");
    EXPECT_EQ(Run(std::string(kEditComment) + kIntoEditor + "key Ctrl+A\n" + f.typed +
                  kConfirmComment + "shot nach.png\n" + kCloseBox),
              0);
    if (f.comment) {
      ASSERT_NE(UserComment.text, nullptr);
      EXPECT_STREQ(UserComment.text, f.comment);
      Keep_Shot("nach.png", "druck_kurzer_kommentar.png");
    } else {
      EXPECT_EQ(UserComment.text, nullptr);
      Keep_Shot("nach.png", "druck_ohne_kommentar.png");
    }
    // The marker stands while a comment does, and the comment's check box is enabled then.
    bool marker = false;
    for (const View_Item& it : Layout()) {
      marker |= it.type == VIEW_TEXT && it.text == "\x06";
      if (it.type == VIEW_CHECK_BOX && it.text == "benutzerdef. Anmerkungen") {
        EXPECT_EQ(View_Item_Enabled(it), f.comment ? 1 : 0);
      }
    }
    EXPECT_EQ(marker, f.comment != nullptr);
    Forget_Layout();
  }
}

TEST_F(DruckSheetTest, ATypedCommentReachesTheViewersPdfAndTheSwitchesTheJobFile) {
  // The comment, "extremale Verformungen" (row 161, screen y 222) switched off, the viewer.
  const int r =
      Run(std::string(kEditComment) + kIntoEditor + U8(u8"type Geprüft von Herrn Maier\n") +
          kConfirmComment + "shot druck.png\nclick 540 218\n" + kViewer);
  EXPECT_EQ(r, 1);
  Keep_Shot("druck.png", "druck_sheet.png");
  ASSERT_NE(UserComment.text, nullptr);
  EXPECT_STREQ(UserComment.text, "Geprüft von Herrn Maier");
  EXPECT_EQ(PROPTS_Switches[PROPTS_VERFORMUNGEN], 0);
  ASSERT_TRUE(File_Exists("DRUCK_01.pdf"));
  ASSERT_EQ(std::system("pdftotext -q DRUCK_01.pdf DRUCK_01.txt"), 0);
  // pdftotext writes UTF-8.
  EXPECT_NE(Read_File("DRUCK_01.txt").find(U8(u8"Geprüft von Herrn Maier")), std::string::npos);
  // The next save writes the switches: the fifth of "PROPTS" is 0.
  ASSERT_EQ(Write_Job_File(0), 1);
  const std::string job = Read_File("DRUCK_01.INP");
  const size_t at = job.find("PROPTS\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(job.substr(at + 7, 10), " 1 1 1 1 0");
}

}  // namespace
