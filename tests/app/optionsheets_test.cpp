// The option sheets run headless on event scripts: "abbrechen" puts back what the sheet
// saved, "bestätigen" and the close box keep the edits; the corrections made when a sheet
// is painted; the places of the sheets; the point-load rows that do not act.
#include "app/optionsheets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/jobdata.h"
#include "app/mainwindow_scenario.h"
#include "platform/bitmaps.h"
#include "platform/host_fixture.h"
#include "platform/sheets.h"
#include "ui/viewarea.h"

namespace {

// The close box of a sheet: 15 pixels left of its right edge, 13 below its top.
std::string Close_Box(const Sheet_Place& s) {
  const int x1 = s.o.x - 6, y1 = s.o.y - 36, x2 = x1 + s.area_w + 11;
  return Click_Line(x2 - 15, y1 + 13);
}

class OptionSheetsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Reset_View_Areas();
    Reset_Option_Sheets();
    Reset_Host_Bitmaps();
    Open_Screen(kScreenW, kScreenH);
    Init_Prop_Sheets_();
  }
  void TearDown() override {
    Reset_View_Areas();
    HostTest::TearDown();
  }
  // Runs a sheet on the script; the script must close the sheet.
  void Run(int (*runner)(), const std::string& script) {
    Script(script);
    runner();
  }
  // Paints a sheet into an area of its own to look at its items; the area's index.
  int Paint_Alone(int (*painter)(int), int width, int height) {
    Define_Prop_Sheet_(0, 0, width - 1, height - 1, 1, 0, "Probe", 9, 1);
    area_ = Create_View_Area(6, 36, width - 6, height - 7, 0, 0);
    Activate_Prop_Sheet_();
    EXPECT_EQ(painter(area_), 0);
    return area_;
  }
  void End_Alone() {
    Destroy_View_Area(area_);
    Undefine_Prop_Sheet_();
  }
  const View_Item* Find_Text(const std::string& text) const {
    for (const View_Item& it : Get_View_Area(area_)->items)
      if (it.type == VIEW_TEXT && it.text == text) return &it;
    return nullptr;
  }
  int area_ = -1;
};

TEST(OptionSheetRect, CentreAndSizeGiveTheRectangle) {
  struct Fall {
    int cx, cy, w, h, x1, y1, x2, y2;
  };
  const Fall faelle[] = {
      {400, 280, 370, 260, 215, 150, 584, 409},  // self-weight
      {600, 230, 420, 310, 390, 75, 809, 384},   // concrete options
      {350, 250, 280, 135, 210, 183, 489, 317},  // line loads of one span: odd height
  };
  for (const Fall& f : faelle) {
    const Sheet_Rect r = Option_Sheet_Rect(f.cx, f.cy, f.w, f.h);
    EXPECT_EQ(r.x1, f.x1);
    EXPECT_EQ(r.y1, f.y1);
    EXPECT_EQ(r.x2, f.x2);
    EXPECT_EQ(r.y2, f.y2);
    EXPECT_EQ(r.x2 - r.x1 + 1, f.w);
    EXPECT_EQ(r.y2 - r.y1 + 1, f.h);
  }
}

// Each sheet with one edit, ended three ways: "abbrechen" restores the field exactly,
// "bestätigen" and the window's close box keep it.
TEST_F(OptionSheetsTest, CancelRestoresConfirmAndCloseBoxKeep) {
  struct Fall {
    const char* sheet;
    int (*run)();
    Sheet_Place place;
    std::string edit;
    std::function<double()> field;
    double before, after;
  };
  const int W = kScreenW;
  const Fall faelle[] = {
      {"timber", Run_Holz_Options, Place_Of(600, 230, 290, 220), "",
       [] { return JobData.holz_schub; }, 1, 0},
      {"steel", Run_Stahl_Options, Place_Of(600, 230, 350, 190), "",
       [] { return JobData.stahl_methode; }, 1, 2},
      {"concrete", Run_Stahlbeton_Options, Place_Of(600, 230, 420, 310), "",
       [] { return JobData.r; }, 5.0, 3.0},
      {"line loads", Run_Feldlasten_Sheet, Place_Of(350, 250, Feldlasten_Spalten().width, 23 + 135),
       "", [] { return JobData.g_feld[1]; }, 0.0, 7.0},
      {"span lengths", Run_Feldlaengen_Sheet, Place_Of(W - 200, 250, 200, 23 + 125), "",
       [] { return JobData.L[1]; }, 5.0, 6.0},
      {"point loads", Run_Einzellasten_Sheet,
       Place_Of(W - 200, 250, Einzellasten_Spalten().width, 23 + 188), "",
       [] { return JobData.last[0].a; }, 1.0, 2.0},
      {"self-weight", Run_Eigengewicht_Sheet, Place_Of(400, 280, Eigengewicht_Sheet_Width(), 260),
       "", [] { return JobData.eigengewicht_auto; }, 1, 0},
  };
  for (const Fall& f0 : faelle) {
    Fall f = f0;
    if (f.run == Run_Holz_Options) f.edit = Toggle(f.place.o, 40, 63);
    if (f.run == Run_Stahl_Options) f.edit = Click_Text(f.place.o, 40, 76);
    if (f.run == Run_Stahlbeton_Options) f.edit = Enter_Value(f.place.o, 175, 52, "3");
    if (f.run == Run_Feldlasten_Sheet) f.edit = Enter_Value(f.place.o, 80, 93, "7");
    if (f.run == Run_Feldlaengen_Sheet) f.edit = Enter_Value(f.place.o, 80, 90, "6");
    if (f.run == Run_Einzellasten_Sheet) f.edit = Enter_Value(f.place.o, 66, 133, "2");
    if (f.run == Run_Eigengewicht_Sheet) f.edit = Toggle(f.place.o, 35, 30);
    const std::string endings[3] = {Cancel(f.place), Confirm(f.place), Close_Box(f.place)};
    for (int e = 0; e < 3; ++e) {
      Reset_JobData();
      JobData.n_felder_m1 = 1;
      JobData.L[0] = 4.0;
      JobData.L[1] = 5.0;
      JobData.h = 30.0;
      JobData.n_einzellasten = 1;
      JobData.last[0] = {0, 1.0, 2.0, 3.0};
      JobData.eigengewicht_auto = 1;
      ASSERT_DOUBLE_EQ(f.field(), f.before) << f.sheet;
      Run(f.run,
          f.edit + (e == 0 ? "shot sheet_" + std::string(f.sheet) + ".png\n" : "") + endings[e]);
      EXPECT_DOUBLE_EQ(f.field(), e == 0 ? f.before : f.after) << f.sheet << " ending " << e;
      if (e == 0) Keep_Shot("sheet_" + std::string(f.sheet) + ".png");
    }
  }
}

TEST_F(OptionSheetsTest, SwitchingAUnitWeightRowBackOnTakesTheStandardValue) {
  const Sheet_Place s = Place_Of(400, 280, Eigengewicht_Sheet_Width(), 260);
  JobData.eigengewicht_auto = 1;
  JobData.wichten[WICHTE_BSH] = {"Brettschichtholz", 0, 4.2, 5.0};
  JobData.wichten[WICHTE_NADELHOLZ] = {"Nadelholz", 0, 4.8, 6.0};
  Run(Run_Eigengewicht_Sheet, Toggle(s.o, 175, 108 + 22 * WICHTE_BSH) +
                                  Toggle(s.o, 175, 108 + 22 * WICHTE_NADELHOLZ) + Confirm(s));
  EXPECT_EQ(JobData.wichten[WICHTE_BSH].use_standard, 1);
  EXPECT_DOUBLE_EQ(JobData.wichten[WICHTE_BSH].wichte, 4.2);
  EXPECT_DOUBLE_EQ(JobData.wichten[WICHTE_NADELHOLZ].wichte, 4.8);
  // A row switched off keeps its own value and can be edited.
  Run(Run_Eigengewicht_Sheet, Toggle(s.o, 175, 108 + 22 * WICHTE_BSH) +
                                  Enter_Value(s.o, 205, 108 + 22 * WICHTE_BSH, "5.5") + Confirm(s));
  EXPECT_DOUBLE_EQ(JobData.wichten[WICHTE_BSH].wichte, 5.5);
  // While its switch is on, the cell takes no input.
  Run(Run_Eigengewicht_Sheet, Enter_Value(s.o, 205, 108 + 22 * WICHTE_STAHL, "99") + Confirm(s));
  EXPECT_DOUBLE_EQ(JobData.wichten[WICHTE_STAHL].wichte, 78.5);
}

// A length of 0 that the sheet finds becomes 0.2 m; typed, it lies below the shortest span
// the job file takes (0.05 m) and the cell keeps its length.
TEST_F(OptionSheetsTest, ASpanLengthOfZeroBecomesTwentyCentimetres) {
  JobData.n_felder_m1 = 1;
  JobData.L[0] = 4.0;
  JobData.L[1] = 0.0;
  const Sheet_Place s = Place_Of(kScreenW - 200, 250, 200, 23 + 125);
  testing::internal::CaptureStderr();
  Run(Run_Feldlaengen_Sheet, Enter_Value(s.o, 80, 67, "0") + Confirm(s));
  testing::internal::GetCapturedStderr();
  EXPECT_DOUBLE_EQ(JobData.L[0], 4.0);
  EXPECT_DOUBLE_EQ(JobData.L[1], 0.2);
}

TEST_F(OptionSheetsTest, SupportWidthIsLockedForOneSpan) {
  JobData.material = MATERIAL_STAHLBETON;
  const Sheet_Place s = Place_Of(600, 230, 420, 310);
  for (int felder : {1, 2}) {
    JobData.n_felder_m1 = felder - 1;
    JobData.auflagerbreite = 30.0;
    Run(Run_Stahlbeton_Options, Enter_Value(s.o, 175, 74, "9") + Confirm(s));
    EXPECT_DOUBLE_EQ(JobData.auflagerbreite, felder == 1 ? 30.0 : 9.0) << felder;
  }
}

// Axis distance 20 cm in a section 26 cm high lies beyond 0.5 h - 0.5 = 12.5 cm, and a crack
// width of 0 below 0.01 mm: the sheet shows the corrected values, "abbrechen" brings back
// the values as read.
TEST_F(OptionSheetsTest, ConcreteSheetCorrectsOnPaintAndCancelRestoresTheValuesAsRead) {
  JobData.material = MATERIAL_STAHLBETON;
  JobData.h = 26.0;
  JobData.r = 20.0;
  JobData.wk = 0.0;
  const Sheet_Place s = Place_Of(600, 230, 420, 310);
  Run(Run_Stahlbeton_Options, Cancel(s));
  EXPECT_DOUBLE_EQ(JobData.r, 20.0);
  EXPECT_DOUBLE_EQ(JobData.wk, 0.0);
  Run(Run_Stahlbeton_Options, Confirm(s));
  EXPECT_DOUBLE_EQ(JobData.r, 12.5);
  EXPECT_DOUBLE_EQ(JobData.wk, 0.01);
}

// A load on span 3 of a two-span beam keeps its span through the sheet: its list runs to
// span 3 with that entry red, a red note says it does not act. Picking span 2 places it.
TEST_F(OptionSheetsTest, PointLoadBeyondTheSpansKeepsItsSpanUntilTheUserPlacesIt) {
  JobData.n_felder_m1 = 1;
  JobData.n_einzellasten = 1;
  JobData.last[0] = {2, 1.0, 5.0, 0.0};
  const Sheet_Place s = Place_Of(kScreenW - 200, 250, Einzellasten_Spalten().width, 23 + 188);
  Run(Run_Einzellasten_Sheet,
      Enter_Value(s.o, 135, 133, "6") + "shot lost_load.png\n" + Confirm(s));
  Keep_Shot("lost_load.png");
  EXPECT_EQ(JobData.last[0].feld, 2);
  EXPECT_DOUBLE_EQ(JobData.last[0].G, 6.0);

  Paint_Alone(Paint_Einzellasten_Sheet, Einzellasten_Spalten().width, 23 + 188);
  const View_Item* list = nullptr;
  for (const View_Item& it : Get_View_Area(area_)->items)
    if (it.type == VIEW_CHOICE_LIST) list = &it;
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count, 3);
  EXPECT_EQ(list->entries[1].farbe, _BLACK_CI);
  EXPECT_EQ(list->entries[2].farbe, 0xC80000);
  EXPECT_NE(Find_Text(kEinzellastenNote), nullptr);
  End_Alone();

  Run(Run_Einzellasten_Sheet, Pick(s.o, 20, 133, 3, 1, kScreenH) + Confirm(s));
  EXPECT_EQ(JobData.last[0].feld, 1);
  Paint_Alone(Paint_Einzellasten_Sheet, Einzellasten_Spalten().width, 23 + 188);
  EXPECT_EQ(Find_Text(kEinzellastenNote), nullptr);
  End_Alone();
}

TEST_F(OptionSheetsTest, PointLoadOutsideItsSpanIsMarkedRed) {
  JobData.n_felder_m1 = 1;
  JobData.L[0] = 4.5;
  JobData.n_einzellasten = 2;
  JobData.last[0] = {0, 9.0, 5.0, 0.0};  // beyond the 4.5 m of span 1
  JobData.last[1] = {1, 1.0, 5.0, 0.0};
  Paint_Alone(Paint_Einzellasten_Sheet, Einzellasten_Spalten().width, 2 * 23 + 188);
  int red = 0, black = 0;
  for (const View_Item& it : Get_View_Area(area_)->items)
    if (it.type == VIEW_VALUE_FIELD) (it.colour == 0xC80000 ? red : black) += 1;
  EXPECT_EQ(red, 3);    // a, G and P of the first row
  EXPECT_EQ(black, 3);  // the second row acts
  EXPECT_NE(Find_Text(kEinzellastenNote), nullptr);
  End_Alone();
}

}  // namespace
