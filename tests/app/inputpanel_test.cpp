// The input panel: its items by material and job, the commands (per-span loads, rotate,
// save, save and end, print), the choice of another profile through the profile manager
// (the profile chooser installed as the host's manager, or a stand-in script), a failed save
// that keeps the program open, and the concrete scenario in the whole main window.
#include "app/inputpanel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/mainsheet.h"
#include "app/mainwindow_scenario.h"
#include "app/resultspane.h"
#include "app/startup.h"
#include "beam/analysis.h"
#include "beam/results.h"
#include "output/drucksheet.h"
#include "output/kommentar_sheet.h"
#include "output/userblocks.h"
#include "platform/bitmaps.h"
#include "platform/files.h"
#include "platform/host_fixture.h"
#include "platform/sheets.h"
#include "steel/stahl_check.h"
#include "ui/textfile.h"
#include "ui/viewarea.h"
#include "zelkextr/profil.h"
#include "zelkextr/profilmanager.h"

namespace {

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

class InputPanelTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Reset_View_Areas();
    Reset_Input_Panel();
    Reset_Option_Sheets();
    Reset_Druckausgabe_Sheet();
    Reset_Comment_Sheet();
    Reset_Profilmanager();
    Reset_Host_Bitmaps();
    setenv("EXEC", (dir_ + "/exec").c_str(), 1);
    std::filesystem::create_directories(dir_ + "/exec");
    Open_Screen(kScreenW, kScreenH);
    Init_Prop_Sheets_();
    ASSERT_EQ(Set_Job_Files("PANEL", 1), 1);
  }
  void TearDown() override {
    if (area_ >= 0) {
      Destroy_View_Area(area_);
      Undefine_Prop_Sheet_();
    }
    Reset_View_Areas();
    Reset_Profilmanager();
    unsetenv("VARBX_PROFIL_EVENTS");
    HostTest::TearDown();
  }
  // The panel's area as the main window makes it; the panel laid out once.
  int Panel(int command = 0) {
    if (area_ < 0) {
      Define_Prop_Sheet_(0, 0, kScreenW - 1, kScreenH - 1, 0, 0, "", 20, -2);
      area_ = Create_View_Area(1, 1, kScreenW - 2, 134, 0, 0);
      Activate_Prop_Sheet_();
    }
    Set_Panel_Command(command);
    return Do_Input_Panel(area_);
  }
  // The picture button of the command, or null.
  const View_Item* Button(int code) const {
    for (const View_Item& it : Get_View_Area(area_)->items)
      if (it.type == VIEW_PICTURE_BUTTON && it.value == code) return &it;
    return nullptr;
  }
  const View_Item* Cell_Of(const void* variable) const {
    for (const View_Item& it : Get_View_Area(area_)->items)
      if (it.number == variable || it.variable == variable) return &it;
    return nullptr;
  }
  // Installs a program as the host's profile manager EXEC/Seltrix (with its presence file).
  void Install_Manager(const std::string& program_text_or_path, bool is_script) {
    const std::string target = dir_ + "/exec/Seltrix";
    if (is_script) {
      Write_File(target, program_text_or_path);
      chmod(target.c_str(), 0755);
    } else {
      std::filesystem::create_symlink(program_text_or_path, target);
    }
    Write_File(dir_ + "/exec/Seltrix.exe", "");
  }
  void Steel(const char* profil, int klasse) {
    JobData.material = MATERIAL_STAHL;
    std::snprintf(JobData.profil, sizeof JobData.profil, "%s", profil);
    JobData.profil_klasse = klasse;
  }
  int area_ = -1;
};

TEST_F(InputPanelTest, PerSpanLoadsStartFromTheUniformLoadsAndSwitchingBackKeepsThem) {
  JobData.gleichlast = 1;
  JobData.g = 3.5;
  JobData.p = 2.5;
  ASSERT_EQ(Panel(PANEL_GLEICHLAST), 0);
  EXPECT_EQ(JobData.gleichlast, 0);
  for (int k = 0; k < kMaxFelder; ++k) {
    EXPECT_DOUBLE_EQ(JobData.g_feld[k], 3.5) << k;
    EXPECT_DOUBLE_EQ(JobData.p_feld[k], 2.5) << k;
  }
  EXPECT_NE(Button(PANEL_FELDLASTEN), nullptr);
  EXPECT_EQ(Cell_Of(&JobData.g), nullptr);
  JobData.g_feld[2] = 5.0;
  ASSERT_EQ(Panel(PANEL_GLEICHLAST), 0);
  EXPECT_EQ(JobData.gleichlast, 1);
  EXPECT_DOUBLE_EQ(JobData.g, 3.5);
  EXPECT_DOUBLE_EQ(JobData.g_feld[2], 5.0);
  EXPECT_NE(Cell_Of(&JobData.g), nullptr);
  EXPECT_NE(Cell_Of(&JobData.p), nullptr);
}

TEST_F(InputPanelTest, PointLoadButtonIsDisabledWithoutPointLoads) {
  JobData.n_einzellasten = 0;
  Panel();
  const View_Item* b = Button(PANEL_EINZELLASTEN);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(View_Item_Enabled(*b), 0);
  JobData.n_einzellasten = 2;
  Panel();
  EXPECT_EQ(View_Item_Enabled(*Button(PANEL_EINZELLASTEN)), 1);
}

TEST_F(InputPanelTest, OneSpanIsEditedInThePanelMoreSpansInTheirSheet) {
  JobData.n_felder_m1 = 0;
  Panel();
  const View_Item* l = Cell_Of(&JobData.L[0]);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->x1, 456);
  EXPECT_EQ(l->y1, 53);
  EXPECT_EQ(Button(PANEL_FELDLAENGEN), nullptr);
  JobData.n_felder_m1 = 1;
  Panel();
  EXPECT_EQ(Cell_Of(&JobData.L[0]), nullptr);
  ASSERT_NE(Button(PANEL_FELDLAENGEN), nullptr);
  EXPECT_EQ(Button(PANEL_FELDLAENGEN)->x1, 432);
}

// The glulam list has 14 classes, the hardwood list fewer: class 12 does not exist there,
// and the rebuilt panel's list starts it over at the first entry, which the analysis uses.
TEST_F(InputPanelTest, AGroupWithAShorterClassListStartsAtItsFirstClass) {
  JobData.holz_gruppe = HOLZ_BSH;
  JobData.holz_klasse = 12;
  Panel();
  JobData.holz_gruppe = HOLZ_LAUB;
  Panel();
  EXPECT_EQ(JobData.holz_klasse, 0);
  EXPECT_EQ(Calc_Durchlauftraeger(), 1);
}

// The rotate button's frames: row 20 x rotated + 40 x shape class + 588; a profile without
// a weak axis to turn to (a tube, shape class 0) has none, and the buttons behind it move
// 30 pixels to the left.
TEST_F(InputPanelTest, RotateButtonOnlyForProfilesWithTwoAxes) {
  Steel("HE220B", 1);
  Panel();
  const int w = Get_Text_Width_in_Font("HE220B", 0x1003);
  const View_Item* turn = Button(PANEL_PROFIL_DREHEN);
  ASSERT_NE(turn, nullptr);
  EXPECT_EQ(turn->bitmap_row, 628);
  EXPECT_EQ(turn->x1, w + 408);
  EXPECT_EQ(Button(PANEL_ANDERES_PROFIL)->x1, w + 438);
  EXPECT_EQ(Button(PANEL_STAHL_OPTIONEN)->x1, w + 539);
  ASSERT_EQ(Panel(PANEL_PROFIL_DREHEN), 0);
  EXPECT_EQ(JobData.profil_gedreht, 1);
  EXPECT_EQ(Button(PANEL_PROFIL_DREHEN)->bitmap_row, 648);

  Steel("RO168.3X5", 0);
  Panel();
  const int w2 = Get_Text_Width_in_Font("RO168.3X5", 0x1003);
  EXPECT_EQ(Button(PANEL_PROFIL_DREHEN), nullptr);
  EXPECT_EQ(Button(PANEL_ANDERES_PROFIL)->x1, w2 + 408);
  EXPECT_EQ(Button(PANEL_STAHL_OPTIONEN)->x1, w2 + 509);
}

// The profile chooser, installed as the host's manager, lists the profiles of the shapes
// D, T, R, K and U with HE220B preselected; the user goes down the list to IPE300.
TEST_F(InputPanelTest, TheProfileChooserGivesIpe300WithItsShapeClass) {
  Install_Manager(VARBX_PROFILWAHL, false);
  Steel("HE220B", 1);
  JobData.profil_gedreht = 1;
  const std::vector<std::string> names = Profil_Namen("DTRKU");
  int from = -1, to = -1;
  for (size_t k = 0; k < names.size(); ++k) {
    if (names[k] == "HE220B") from = static_cast<int>(k);
    if (names[k] == "IPE300") to = static_cast<int>(k);
  }
  ASSERT_GE(from, 0);
  ASSERT_GE(to, 0);
  // The chooser's sheet of 300 x 160 in the middle of the screen; its list at (60, 60).
  const Window_Origin o = Sheet_Origin(kScreenW / 2 - 150, kScreenH / 2 - 80);
  std::string keys = Click_Text(o, 60, 60);
  for (int k = from; k != to; k += to > from ? 1 : -1)
    keys += to > from ? "key Down\n" : "key Up\n";
  keys += "key Enter\nshot chooser.png\n" + Press(o, 300 - 12 - 35, 5, 29, 29);
  Write_File("chooser.txt", keys);
  setenv("VARBX_PROFIL_EVENTS", (dir_ + "/chooser.txt").c_str(), 1);
  Choose_Other_Profile();
  EXPECT_STREQ(JobData.profil, "IPE300");
  EXPECT_EQ(JobData.profil_klasse, 1);
  EXPECT_EQ(JobData.profil_gedreht, 1);  // the rotate switch keeps its value
  Keep_Shot("chooser.png");
  EXPECT_FALSE(File_Exists(dir_ + "/temp/PROFIL"));

  // "abbrechen" in the chooser writes nothing: the profile stays.
  Write_File("chooser.txt", Press(o, 300 - 12 - 68, 5, 29, 29));
  Choose_Other_Profile();
  EXPECT_STREQ(JobData.profil, "IPE300");
}

// A manager answering a name longer than the job's 43 characters: cut, it could name
// another profile, so it is refused with a message and the profile kept. A name without a
// profile record gives shape class 0.
TEST_F(InputPanelTest, ManagerAnswersThatCannotBeTakenAsTheyAre) {
  struct Fall {
    const char* answer;
    const char* profil;
    int klasse;
    bool message;
  };
  const std::string long_name(44, 'X');
  const Fall faelle[] = {
      {long_name.c_str(), "HE220B", 1, true},
      {"KEIN-PROFIL-123", "KEIN-PROFIL-123", 0, false},
  };
  Install_Manager("#!/bin/sh\nprintf '%s\\n' \"$ANSWER\" > \"$TEMP/PROFIL\"\n", true);
  for (const Fall& f : faelle) {
    Reset_Recorded_Messages();
    Steel("HE220B", 1);
    setenv("ANSWER", f.answer, 1);
    Choose_Other_Profile();
    EXPECT_STREQ(JobData.profil, f.profil);
    EXPECT_EQ(JobData.profil_klasse, f.klasse) << f.answer;
    bool said = false;
    for (const std::string& m : Recorded_Messages())
      said |= m.find("länger als 43 Zeichen") != std::string::npos;
    EXPECT_EQ(said, f.message) << f.answer;
  }
  unsetenv("ANSWER");
}

// "speichern und Ende" ends the program only when the job file was written: a write that
// fails (a full disk, a failing rename) shows the box and the program goes on, as does
// "speichern". A list that fails alone has its own message and does not keep the user.
TEST_F(InputPanelTest, SaveAndEndStaysWhenTheJobFileCannotBeWritten) {
  ASSERT_EQ(Write_Job_File(0), 1);
  const std::string before = Read_File(Job_File_Name());
  ASSERT_FALSE(before.empty());
  JobData.g = 4.25;
  const std::string box = "kann nicht geschrieben werden; die bisherige Datei bleibt erhalten.";
  auto box_shown = [&] {
    for (const std::string& m : Recorded_Messages())
      if (m.find(box) != std::string::npos) return true;
    return false;
  };
  struct Fall {
    int command;
    File_Fault fault;
    int skip;
    int result;
    bool box;
    bool saved;
  };
  const Fall faelle[] = {
      {PANEL_SPEICHERN_ENDE, File_Fault::kRename, 0, 0, true, false},
      {PANEL_SPEICHERN_ENDE, File_Fault::kWrite, 0, 0, true, false},
      {PANEL_SPEICHERN, File_Fault::kFlush, 0, 0, true, false},
      // The job file is opened first and renamed after the list: skip 1 fails the list, and
      // the job is then not saved either.
      {PANEL_SPEICHERN_ENDE, File_Fault::kRename, 1, 0, true, false},
      {PANEL_SPEICHERN_ENDE, File_Fault::kNone, 0, 1, false, true},
  };
  for (const Fall& f : faelle) {
    Write_File(Job_File_Name(), before);
    Reset_Recorded_Messages();
    Set_File_Fault(f.fault, f.skip);
    EXPECT_EQ(Panel(f.command), f.result) << f.command << " skip " << f.skip;
    Set_File_Fault(File_Fault::kNone);
    EXPECT_EQ(box_shown(), f.box) << f.command << " skip " << f.skip;
    EXPECT_EQ(Read_File(Job_File_Name()) != before, f.saved) << f.command << " skip " << f.skip;
  }
}

TEST_F(InputPanelTest, PrintWithACommentGivesTheViewersPdf) {
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  Script(std::string("click 688 83\nclick 352 305\n") + U8(u8"type Geprüft im Fenster\n") +
         "click 912 267\nclick 698 164\n");
  ASSERT_EQ(Panel(PANEL_DRUCKEN), 0);
  ASSERT_TRUE(File_Exists("PANEL_01.pdf"));
  ASSERT_EQ(std::system("pdftotext -q PANEL_01.pdf PANEL_01.txt"), 0);
  EXPECT_NE(Read_File("PANEL_01.txt").find(U8(u8"Geprüft im Fenster")), std::string::npos);
}

TEST_F(InputPanelTest, HelpAndLeaving) {
  EXPECT_EQ(Panel(PANEL_HILFE), 0);
  ASSERT_FALSE(Recorded_Help_Topics().empty());
  EXPECT_EQ(Recorded_Help_Topics().back(), "Index");
  JobData.g = 9.0;
  EXPECT_EQ(Panel(PANEL_ABBRECHEN), 1);
  EXPECT_FALSE(File_Exists(Job_File_Name()));  // left without saving
}

}  // namespace
