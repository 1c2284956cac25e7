// The main window's passes run in the test process: the concrete scenario (class, options
// sheet cancelled and confirmed, bars and diagram mode chosen in the pane, "speichern und
// Ende") with the number of analyses it caused, and a resize that rebuilds the window with
// the same job.
#include "app/mainsheet.h"

#include <gtest/gtest.h>

#include <string>

#include "app/inputpanel.h"
#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/mainwindow_scenario.h"
#include "app/optionsheets.h"
#include "app/resultspane.h"
#include "app/startup.h"
#include "beam/analysis.h"
#include "beam/results.h"
#include "output/drucksheet.h"
#include "output/uxlgraf.h"
#include "platform/bitmaps.h"
#include "platform/host_fixture.h"
#include "platform/sheets.h"
#include "platform/window.h"
#include "support/worst_beam.h"
#include "ui/png_image.h"
#include "ui/viewarea.h"

namespace {

constexpr int kTallH = 1000;  // room for the concrete pane's bar rows without scrolling

class MainSheetTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Reset_View_Areas();
    Reset_Input_Panel();
    Reset_Option_Sheets();
    Reset_Host_Bitmaps();
    ASSERT_EQ(Set_Job_Files("BETON", 1), 1);
  }
  void TearDown() override {
    Reset_View_Areas();
    HostTest::TearDown();
  }
  // The job of the concrete scenario as read from its file: h 26 cm, r 20 cm, wk 0.
  void Concrete_Job() {
    JobData.material = MATERIAL_STAHLBETON;
    JobData.h = 26.0;
    JobData.b = 30.0;
    JobData.r = 20.0;
    JobData.wk = 0.0;
    JobData.schubbemessung = 0;
    JobData.rissnachweis = 0;
    JobData.g = 10.0;
    JobData.p = 5.0;
    ASSERT_EQ(Write_Job_File(0), 1);
    Reset_JobData();
    ASSERT_EQ(Read_Job_File(JOB_READ_WINDOW), 1);
    ASSERT_DOUBLE_EQ(JobData.r, 20.0);
    ASSERT_DOUBLE_EQ(JobData.wk, 0.0);
  }
  // Where the pane puts the choice list of the variable for the current job: its content
  // position, found by painting the pane once into an area of the main window's place.
  void Pane_Item(const int* variable, int* x, int* y, int w, int h) {
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
    Define_Prop_Sheet_(0, 0, w - 1, h - 1, 0, 0, "", 20, -2);
    const int pane = Create_View_Area(3, 137, w - 6, h - 5, 0, 1);
    Activate_Prop_Sheet_();
    Paint_Results_Pane(pane);
    *x = *y = -1;
    for (const View_Item& it : Get_View_Area(pane)->items)
      if (it.type == VIEW_CHOICE_LIST && it.variable == variable) {
        *x = it.x1;
        *y = it.y1;
      }
    Destroy_View_Area(pane);
    Undefine_Prop_Sheet_();
  }
};

TEST_F(MainSheetTest, ConcreteScenarioCountsItsAnalysesAndSavesAtTheEnd) {
  Open_Screen(kScreenW, kTallH);
  Init_Prop_Sheets_();
  // Where the top bar list stands once the options below are set.
  Concrete_Job();
  JobData.beton_klasse = 4;
  JobData.schubbemessung = 1;
  JobData.rissnachweis = 1;
  JobData.r = 12.5;
  JobData.wk = 0.2;
  JobData.stab_riss = 5;
  int bx = 0, by = 0;
  Pane_Item(&JobData.stab_oben, &bx, &by, kScreenW, kTallH);
  ASSERT_GT(bx, 0);
  ASSERT_LT(137 + by + 5, kTallH - 5) << "the bar row must be visible";
  Concrete_Job();

  const Window_Origin P = kPanelOrigin;
  const Sheet_Place s = Place_Of(600, 230, 420, 310);
  const std::string script =
      Pick(P, 230, 86, 9, 4, kTallH) +                                   // C30/37
      Press(P, 545, 73, 135, 19) + "shot b_options.png\n" + Cancel(s) +  // looked at, undone
      Press(P, 545, 73, 135, 19) + Toggle(s.o, 40, 121) + Toggle(s.o, 40, 208) +
      Enter_Value(s.o, 175, 230, "0.2") + Pick(s.o, 175, 252, 9, 5, kTallH) + Confirm(s) +
      Pick(Pane_Origin(), bx, by, 9, 5, kTallH) +  // top bars 16 mm
      Click_Text(Pane_Origin(), 30, 267) +         // factored moments
      "shot b_final.png\n" + Press(P, kScreenW - 3 - 35, 2, 29, 29);
  Script(script);
  const long before = Analysis_Count();
  EXPECT_EQ(Run_Main_Sheet(), 0);
  EXPECT_EQ(Resize_Flag, 0);
  // The first analysis, then one after the class, one after each closing of the sheet and
  // one after the top bars, which the shear design reads; none for the diagram mode.
  EXPECT_EQ(Analysis_Count() - before, 5);
  EXPECT_EQ(JobData.diagramm_momente, 2);
  EXPECT_EQ(JobData.stab_oben, 5);
  Keep_Shot("b_options.png", "concrete_options.png");
  Keep_Shot("b_final.png", "concrete_window.png");

  Reset_JobData();
  ASSERT_EQ(Read_Job_File(), 1);
  EXPECT_EQ(JobData.beton_klasse, 4);
  EXPECT_DOUBLE_EQ(JobData.r, 12.5);  // corrected by the sheet and confirmed
  EXPECT_DOUBLE_EQ(JobData.wk, 0.2);
  EXPECT_EQ(JobData.schubbemessung, 1);
  EXPECT_EQ(JobData.rissnachweis, 1);
  EXPECT_EQ(JobData.stab_riss, 5);
  EXPECT_EQ(JobData.stab_oben, 5);
  EXPECT_EQ(JobData.diagramm_momente, 1);  // the display mode is not part of the job
}

// A resize while the window waits ends the pass; the next pass builds the window for the
// new size, with the same job, and analyses it again.
TEST_F(MainSheetTest, ResizeRebuildsTheWindowWithTheSameJob) {
  Open_Screen(kScreenW, kScreenH);
  Init_Prop_Sheets_();
  KRVSetSizeFct_(On_Resize, "ZadoZara.HLP");
  JobData.g = 7.25;
  Script("resize 900 700\nshot small.png\n" + Press(kPanelOrigin, 900 - 3 - 101, 2, 29, 29));
  const long before = Analysis_Count();
  int passes = 0;
  do {
    Run_Main_Sheet();
    ++passes;
  } while (Resize_Flag && passes < 5);
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(Analysis_Count() - before, 2);
  EXPECT_EQ(_NPIXEL_X, 900);
  EXPECT_DOUBLE_EQ(JobData.g, 7.25);
  EXPECT_FALSE(File_Exists(Job_File_Name()));  // "abbrechen" saved nothing
  Keep_Shot("small.png", "window_900x700.png");
}

// A value beyond the bounds of the job file is refused in its panel cell, which keeps its
// value: the analysis that follows computes the job as it was, and the message names the
// field and its range.
TEST_F(MainSheetTest, ThePanelRefusesAValueBeyondItsBoundsAndKeepsTheLastGoodOne) {
  Open_Screen(kScreenW, kScreenH);
  Init_Prop_Sheets_();
  struct Fall {
    int x, y;
    const char* typed;
    const double* field;
    double kept;
    const char* message;
  };
  const Fall faelle[] = {
      {456, 53, "0", &JobData.L[0], 5.0,
       "Eingabe | l = 0 m liegt nicht zwischen 0.05 und 200 m; | der bisherige Wert bleibt."},
      {456, 53, "250", &JobData.L[0], 5.0,
       "Eingabe | l = 250 m liegt nicht zwischen 0.05 und 200 m; | der bisherige Wert bleibt."},
      {483, 86, "2000", &JobData.h, 26.0,
       "Eingabe | h = 2000 cm liegt nicht zwischen 0.1 und 1000 cm; | der bisherige Wert bleibt."},
      {554, 86, "-5", &JobData.b, 18.0,
       "Eingabe | b = -5 cm liegt nicht zwischen 0.1 und 1000 cm; | der bisherige Wert bleibt."},
  };
  for (const Fall& f : faelle) {
    Reset_JobData();
    Reset_Recorded_Messages();
    JobData.n_felder_m1 = 0;
    JobData.L[0] = 5.0;
    Script(Enter_Value(kPanelOrigin, f.x, f.y, f.typed) +
           Press(kPanelOrigin, kScreenW - 3 - 101, 2, 29, 29));
    testing::internal::CaptureStderr();
    Run_Main_Sheet();
    testing::internal::GetCapturedStderr();
    EXPECT_DOUBLE_EQ(*f.field, f.kept) << f.typed;
    EXPECT_EQ(Beam_Results.fehler, 0) << f.typed;
    ASSERT_EQ(Recorded_Messages().size(), 1u) << f.typed;
    EXPECT_EQ(Recorded_Messages()[0], f.message);
  }
}

}  // namespace

namespace {

// The smallest window the main sheet allows (380 x 320) with the largest beam of each
// material (support/worst_beam.h). The pane's pictures then span only a little over
// 200 px; the pass must analyse once, paint into the pane and leave by "abbrechen" with
// the job unsaved.
TEST_F(MainSheetTest, TheSmallestWindowShowsTheLargestBeamOfEachMaterial) {
  struct Fall {
    int material;
    const char* shot;
  };
  const Fall faelle[] = {{MATERIAL_HOLZ, "small_timber.png"},
                         {MATERIAL_STAHL, "small_steel.png"},
                         {MATERIAL_STAHLBETON, "small_concrete.png"}};
  constexpr int W = 380, H = 320;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.shot);
    Reset_View_Areas();
    Reset_Input_Panel();
    Worst_Beam(f.material);
    Open_Screen(W, H);
    Init_Prop_Sheets_();
    // "abbrechen" is the fifth of the six buttons at the panel's right end.
    Script(std::string("shot ") + f.shot + "\n" + Press(kPanelOrigin, W - 3 - 101, 2, 29, 29));
    const long before = Analysis_Count();
    EXPECT_EQ(Run_Main_Sheet(), 0);
    EXPECT_EQ(Resize_Flag, 0);
    EXPECT_EQ(Analysis_Count() - before, 1);
    EXPECT_EQ(Beam_Results.fehler, BEAM_OK);
    EXPECT_FALSE(File_Exists(Job_File_Name()));
    // The shot of the pane (3, 137)-(374, 315) shows the sketch: the black beam line and
    // supports over the sketch's width (x 123 to 339), at least 200 px.
    const Png_Image png(f.shot);
    int black = 0;
    for (int y = 137; y <= H - 5; ++y)
      for (int x = 3; x <= W - 6; ++x) black += png(x, y) == 0x000000;
    EXPECT_GT(black, 200);
    Keep_Shot(f.shot);
  }
}

}  // namespace
