// Every text of the input panel, the option sheets, the print sheet and the results pane
// stands whole: measured with the platform's text widths, no text reaches past its area or
// into another item (a button over a label, a label running into its choice list, two
// texts of a row run together). For the three materials, with the options that add rows
// switched on, on the example members, in areas of the sizes the program gives them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/inputpanel.h"
#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/optionsheets.h"
#include "app/resultspane.h"
#include "app/startup.h"
#include "beam/analysis.h"
#include "output/drucksheet.h"
#include "output/userblocks.h"
#include "platform/bitmaps.h"
#include "platform/files.h"
#include "platform/host_fixture.h"
#include "platform/sheets.h"
#include "steel/stahl_check.h"
#include "ui/item_layout.h"
#include "ui/viewarea.h"

namespace {

enum Werkstoff { HOLZ, STAHL, STAHLBETON };
const char* const kWerkstoff[] = {"timber", "steel", "concrete"};

class SheetLayoutTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Reset_View_Areas();
    Reset_Input_Panel();
    Reset_Option_Sheets();
    Reset_Druckausgabe_Sheet();
    Reset_Host_Bitmaps();
    Open_Screen(1280, 800);
    Init_Prop_Sheets_();
  }
  void TearDown() override {
    Reset_View_Areas();
    HostTest::TearDown();
  }
  // The example member of the material; steel is the timber member with the longest
  // profile name of the table and every option that adds a row switched on.
  void Job(Werkstoff m) {
    const char* base = m == STAHLBETON ? "BETN" : "TRAE";
    const std::string folder = m == STAHLBETON ? "BETON" : "TRAEGER";
    for (const char* ext : {".INP", ".TXT"})
      Write_File(std::string(base) + "_01" + ext,
                 Read_File(Source_Path("examples/" + folder + "/" + base + "_01" + ext)));
    ASSERT_EQ(Set_Job_Files(base, 1), 1);
    ASSERT_EQ(Read_Job_File(), 1);
    if (m == STAHL) {
      JobData.material = MATERIAL_STAHL;
      std::strcpy(JobData.profil, "RR400X200X12.5");
      JobData.profil_klasse = 4;
    }
    JobData.eigengewicht_auto = 1;
    JobData.schubbemessung = 1;
    JobData.rissnachweis = 1;
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  }
  // Paints into an area of width x height as a sheet holds it; what is shown cut (texts, or
  // what the checker looks at).
  using Checker = std::vector<std::string> (*)(const Scrollable_View_Area&);
  std::vector<std::string> Cut(int (*painter)(int), int width, int height, int v_slider = 0,
                               Checker cut = Cut_Texts) {
    Define_Prop_Sheet_(0, 0, width + 11, height + 42, 1, 0, "Probe", 9, 1);
    const int area = Create_View_Area(6, 36, 6 + width, 36 + height, 0, v_slider);
    Activate_Prop_Sheet_();
    EXPECT_EQ(painter(area), 0);
    std::vector<std::string> out = cut(*Get_View_Area(area));
    Destroy_View_Area(area);
    Undefine_Prop_Sheet_();
    return out;
  }
};

int Reports(const std::vector<std::string>& v, const std::string& part) {
  int n = 0;
  for (const std::string& l : v) n += l.find(part) != std::string::npos;
  return n;
}

std::string Lines(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& l : v) s += "  " + l + "\n";
  return s;
}

// The checker itself: a label under a button and a label running into its list are found,
// a label with its shadow drawn over it is not.
TEST_F(SheetLayoutTest, TheCheckerFindsALabelUnderAButtonAndOneRunningIntoItsList) {
  static int enable = 1, index = 0, flag = 1, code = 0;
  static const Choice_Entry entries[] = {{_BLACK_CI, "kurz"}};
  auto paint = [](int area) {
    Clear_View_Area(area);
    Add_Check_Box(area, 40, 25, "benutzerdef. Anmerkungen", 0x1003, _BLACK_CI, &flag, &enable);
    Add_Text(area, 40, 25, "benutzerdef. Anmerkungen", 0x21003, _BLACK_CI, 0);
    Add_Picture_Button(area, 200, 16, 34, 12, "layout.bmp", 487, 0, 0, "bearbeiten", 1, &code,
                       &enable);
    Add_Text(area, 20, 60, "Lasteinwirkungsdauer", 0x21003, _BLACK_CI, 0);
    Add_Choice_List(area, 150, 60, entries, 0x1003, 6, 1, &index, &enable);
    Add_Text(area, 20, 90, "ganz", 0x21003, _BLACK_CI, 0);  // stands whole
    Update_View_Area(area);
    return 0;
  };
  const std::vector<std::string> cut = Cut(paint, 300, 120);
  // The label and its shadow; the list's frame starts 7 pixels left of its text.
  EXPECT_EQ(Reports(cut, "Anmerkungen\" (40..20"), 2) << Lines(cut);
  EXPECT_EQ(Reports(cut, "runs into button \"bearbeiten\" (200..234, 16..28)"), 2) << Lines(cut);
  EXPECT_EQ(Reports(cut, "\"Lasteinwirkungsdauer\" (20..154, 48..63) runs into choice list"), 1)
      << Lines(cut);
  EXPECT_EQ(cut.size(), 3u) << Lines(cut);
  // An area narrower than the label.
  EXPECT_EQ(Reports(Cut(paint, 170, 120), "Anmerkungen\" ends at 20"), 2);
}

// The option sheets of the three materials, each at its own size.
TEST_F(SheetLayoutTest, EveryOptionSheetShowsItsTextsWhole) {
  struct Fall {
    const char* sheet;
    int (*paint)(int);
    int width, height;  // the sheet's, as the runner opens it
  };
  for (Werkstoff m : {HOLZ, STAHL, STAHLBETON}) {
    Job(m);
    JobData.n_felder_m1 = kMaxFelder - 1;
    JobData.n_einzellasten = kMaxEinzellasten;
    JobData.last[0].feld = kMaxFelder + 2;  // a row that does not act: the red note
    const Fall faelle[] = {
        {"self-weight", Paint_Eigengewicht_Sheet, Eigengewicht_Sheet_Width(), 260},
        {"concrete options", Paint_Stahlbeton_Options, 420, 310},
        {"steel options", Paint_Stahl_Options, 350, 190},
        {"timber options", Paint_Holz_Options, 290, 220},
        {"line loads", Paint_Feldlasten_Sheet, Feldlasten_Spalten().width, 23 * 5 + 135},
        {"span lengths", Paint_Feldlaengen_Sheet, 200, 23 * 5 + 125},
        {"point loads", Paint_Einzellasten_Sheet, Einzellasten_Spalten().width, 23 * 6 + 170 + 18},
    };
    for (const Fall& f : faelle) {
      const std::vector<std::string> cut = Cut(f.paint, f.width - 12, f.height - 43);
      EXPECT_TRUE(cut.empty()) << kWerkstoff[m] << ", " << f.sheet << ":\n" << Lines(cut);
    }
    JobData.eigengewicht_auto = 0;  // the sheet's note instead of the unit weights
    const std::vector<std::string> cut =
        Cut(Paint_Eigengewicht_Sheet, Eigengewicht_Sheet_Width() - 12, 260 - 43);
    EXPECT_TRUE(cut.empty()) << kWerkstoff[m] << ", self-weight off:\n" << Lines(cut);
  }
}

// The print sheet with the comment row and the material's rows.
TEST_F(SheetLayoutTest, ThePrintSheetShowsItsTextsWhole) {
  for (Werkstoff m : {HOLZ, STAHLBETON}) {
    Job(m);
    ASSERT_NE(UserComment.text, nullptr);
    UserComment.flag = 1;
    const std::vector<std::string> cut = Cut(Fill_Druckausgabe_Sheet, 270 - 13, 290 - 42);
    EXPECT_TRUE(cut.empty()) << kWerkstoff[m] << ":\n" << Lines(cut);
  }
}

// Every value cell at either bound of its field (docs/jobfile.md: g and p -10000..10000 kN/m,
// G and P -100000..100000 kN, h and b 0.1..1000 cm, the support width 0..1000 cm, ...) shows
// its value whole: before, "-10000.00" in g was covered by p's cell, "-100000.00" in G by P's,
// and a support width of "1000.0" cm by its unit. In the panel of the three materials at the
// full size and at the width of an 800 x 600 window, and in every sheet with a value cell.
TEST_F(SheetLayoutTest, EveryValueAtItsBoundsStandsWhole) {
  auto cut_cells = [this](int (*painter)(int), int width, int height) {
    return Cut(painter, width, height, 0, Cut_Value_Cells);
  };
  testing::internal::CaptureStderr();  // the concrete sheet says what it corrects
  for (Werkstoff m : {HOLZ, STAHL, STAHLBETON}) {
    for (const bool oben : {false, true}) {
      SCOPED_TRACE(std::string(kWerkstoff[m]) + (oben ? ", upper bounds" : ", lower bounds"));
      Job(m);
      JobData.n_einzellasten = kMaxEinzellasten;
      for (Wichten_Row& row : JobData.wichten) row.use_standard = 0;
      for (const Job_Wert& w : Job_Werte)
        for (int row = 0; row < Job_Wert_Zeilen_Max(w); ++row)
          const_cast<double&>(w.at(JobData, row)) = oben ? w.high : w.low;
      for (const int W : {1280, 800}) {
        for (const int spans : {1, 2}) {  // one span: its length in the panel
          JobData.n_felder_m1 = spans - 1;
          for (const int gleich : {1, 0}) {  // the uniform loads in the panel, or their button
            JobData.gleichlast = gleich;
            const std::vector<std::string> cut = cut_cells(Do_Input_Panel, W - 3, 133);
            EXPECT_TRUE(cut.empty()) << W << ", panel:\n" << Lines(cut);
          }
        }
      }
      JobData.n_felder_m1 = kMaxFelder - 1;
      const struct {
        const char* sheet;
        int (*paint)(int);
        int width, height;
      } sheets[] = {
          {"self-weight", Paint_Eigengewicht_Sheet, Eigengewicht_Sheet_Width(), 260},
          {"concrete options", Paint_Stahlbeton_Options, 420, 310},
          {"line loads", Paint_Feldlasten_Sheet, Feldlasten_Spalten().width, 23 * 5 + 135},
          {"span lengths", Paint_Feldlaengen_Sheet, 200, 23 * 5 + 125},
          {"point loads", Paint_Einzellasten_Sheet, Einzellasten_Spalten().width,
           23 * 6 + 170 + 18},
      };
      for (const auto& f : sheets) {
        const std::vector<std::string> cut = cut_cells(f.paint, f.width - 12, f.height - 43);
        EXPECT_TRUE(cut.empty()) << f.sheet << ":\n" << Lines(cut);
      }
    }
  }
  testing::internal::GetCapturedStderr();
}

// The input panel and the results pane of the three materials at the full size and at
// the width of an 800 x 600 window; the panel with a position title of the longest length.
TEST_F(SheetLayoutTest, PanelAndPaneShowTheirTextsWhole) {
  for (int W : {1280, 800}) {
    for (Werkstoff m : {HOLZ, STAHL, STAHLBETON}) {
      Job(m);
      std::memset(Job_Files.position_title, 'W', kPositionTitleSize - 1);
      Job_Files.position_title[kPositionTitleSize - 1] = '\0';
      Define_Prop_Sheet_(0, 0, W - 1, 799, 0, 0, "", 20, -2);
      const int panel = Create_View_Area(1, 1, W - 2, 134, 0, 0);
      const int pane = Create_View_Area(3, 137, W - 6, 795, 0, 1);
      Activate_Prop_Sheet_();
      ASSERT_EQ(Do_Input_Panel(panel), 0);
      ASSERT_EQ(Paint_Results_Pane(pane), 0);
      for (int area : {panel, pane}) {
        const std::vector<std::string> cut = Cut_Texts(*Get_View_Area(area));
        EXPECT_TRUE(cut.empty()) << W << ", " << kWerkstoff[m]
                                 << (area == panel ? ", panel" : ", pane") << ":\n"
                                 << Lines(cut);
      }
      Destroy_View_Area(panel);
      Destroy_View_Area(pane);
      Undefine_Prop_Sheet_();
    }
  }
}

}  // namespace
