// The results pane: its items per material at their places, the chosen bars and stirrups
// (the list's rules), the warnings and notes, a failed analysis; screenshots of a timber,
// a steel and a concrete beam.
#include "app/resultspane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/jobdata.h"
#include "beam/analysis.h"
#include "beam/results.h"
#include "output/painters.h"
#include "platform/bitmaps.h"
#include "platform/fonts.h"
#include "platform/host_fixture.h"
#include "platform/sheets.h"
#include "steel/stahl_check.h"
#include "ui/viewarea.h"
#include "zelkextr/profilmanager.h"

namespace {

class ResultsPaneTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Reset_View_Areas();
    Reset_Beam_Results();
    Reset_Host_Bitmaps();
    Open_Screen(1280, 1000);
    Init_Prop_Sheets_();
    Define_Prop_Sheet_(0, 0, 1279, 999, 1, 0, "Ergebnisse", 9, 1);
    area_ = Create_View_Area(6, 36, 1273, 993, 0, 1);
    Activate_Prop_Sheet_();
  }
  void TearDown() override {
    Destroy_View_Area(area_);
    Undefine_Prop_Sheet_();
    Reset_View_Areas();
    HostTest::TearDown();
  }
  void Paint() {
    ASSERT_EQ(Paint_Results_Pane(area_), 0);
    items_ = &Get_View_Area(area_)->items;
  }
  // The text item that reads text, or null.
  const View_Item* Text(const std::string& text) const {
    for (const View_Item& it : *items_)
      if (it.type == VIEW_TEXT && it.text == text) return &it;
    return nullptr;
  }
  bool Text_At(const std::string& text, int x, int y) const {
    const View_Item* it = Text(text);
    return it && it->x1 == x && it->y1 == y;
  }
  // Whether drawing the pane puts the text on the screen (the painters' labels).
  bool Redraw_Shows(const std::string& text) const {
    Record_Drawn_Texts(1);
    Redraw_View_Area(area_);
    Record_Drawn_Texts(0);
    for (const Drawn_Text& t : Recorded_Drawn_Texts())
      if (t.text == text) return true;
    return false;
  }
  // The draw item of the painter, or null.
  const View_Item* Drawn_By(Draw_Area_Callback painter) const {
    for (const View_Item& it : *items_)
      if (it.type == VIEW_DRAW_AREA && it.draw == painter) return &it;
    return nullptr;
  }
  // Concrete design results of five points at 0, 2, 4, 6, 8 m.
  static void Concrete_Results(double as_oben, double asw) {
    Beam_Results_Struct& r = Beam_Results;
    r.bem_n = 5;
    r.bem_x = {0.0, 2.0, 4.0, 6.0, 8.0};
    r.bem_as_oben = {0.0, 0.0, as_oben, 0.0, 0.0};
    r.bem_as_unten = {0.0, 1.5, 0.0, 1.5, 0.0};
    r.bem_asw = {asw, 1.0, asw, 1.0, asw};
    r.bem_flags = {0, 0, 0, 0, 0};
    r.bem_as_oben_max = as_oben;
    r.bem_as_unten_max = 1.5;
    r.bem_asw_max = asw;
    r.bem_s_max = 0.0;  // made by hand: no largest stirrup spacing
    r.bem_as_min = 0.6;
    r.bem_asw_min = 0.8;
    r.bem_flags_alle = 0;
    r.schub_fehler = 0;
    r.grad_fehler = 0;
  }
  void Concrete() {
    JobData.material = MATERIAL_STAHLBETON;
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  }
  int area_ = -1;
  const std::vector<View_Item>* items_ = nullptr;
};

TEST_F(ResultsPaneTest, TimberPaneItemsStandAtTheirPlaces) {
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  Paint();
  int A = 0;
  Get_View_Area_Size(area_, &A, nullptr);
  const View_Item* sketch = Drawn_By(Draw_System);
  ASSERT_NE(sketch, nullptr);
  EXPECT_EQ(sketch->x1, 120);
  EXPECT_EQ(sketch->y1, 20);
  EXPECT_EQ(sketch->x2, A - 35);
  EXPECT_EQ(sketch->y2, 140);
  struct Bild {
    Draw_Area_Callback painter;
    int y1, y2;
  };
  for (const Bild& b : {Bild{Draw_Momente, 165, 290}, Bild{Draw_Querkraefte, 315, 420},
                        Bild{Draw_Verformungen, 455, 510}, Bild{Draw_Ausnutzung, 555, 620}}) {
    const View_Item* it = Drawn_By(b.painter);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->y1, b.y1);
    EXPECT_EQ(it->y2, b.y2);
  }
  EXPECT_EQ(Drawn_By(Draw_Laengsbewehrung), nullptr);
  EXPECT_TRUE(Text_At("Ausnutzung", 10, 600));
  EXPECT_TRUE(Text_At("(prozentual)", 10, 613));
  EXPECT_TRUE(Text_At("Querkräfte", 10, 355));
  EXPECT_TRUE(Text_At("faktorisiert", 28, 267));
  // The radio buttons of the moment diagram write the job's diagram mode.
  int radios = 0;
  for (const View_Item& it : *items_)
    if (it.type == VIEW_RADIO_BUTTON && it.variable == &JobData.diagramm_momente) {
      EXPECT_EQ(it.x1, 30);
      EXPECT_EQ(it.y1, it.value == 1 ? 252 : 267);
      ++radios;
    }
  EXPECT_EQ(radios, 2);
  Redraw_View_Area(area_);
  Shot("pane_timber.png");
}

TEST_F(ResultsPaneTest, SteelPaneShowsTheUtilisation) {
  JobData.material = MATERIAL_STAHL;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  Paint();
  EXPECT_NE(Drawn_By(Draw_Ausnutzung), nullptr);
  EXPECT_EQ(Text("gewählt:"), nullptr);
  Redraw_View_Area(area_);
  Shot("pane_steel.png");
}

// The steel beam as the window computes it (the profile manager enabled, as the window's
// start does), turned and checked elastically: the pane's utilisation
// is the factored support moment over the elastic weak-axis resistance. 2 x 4 m, g 4, p 2
// (self-weight off): M_B = -(1.35 x 4 + 1.5 x 2) x 4^2 / 8 = -16.80 kNm. The shear at B,
// 5/8 x 8.4 x 4 = 21 kN, is carried by the flanges, where the bending stress is nearly
// zero; the flange tips carry M / W_el,z alone. Weak-axis moduli after EN 10365: IPE 300
// W_el,z = 80.50 cm3, HE 220 B W_el,z = 258.5 cm3 (I_z 2843 cm4 / 11 cm); f_y after
// EN 10025-2 for t <= 40 mm; gamma_M0 = 1.0.
TEST_F(ResultsPaneTest, TurnedSteelSectionUtilisationIsTheWeakAxisStress) {
  struct Fall {
    const char* profil;
    const char* guete;
    double u;
    const char* label;
  };
  const Fall faelle[] = {
      {"IPE300", "S355", 16.8e3 / (80.50 * 355.0), "59 %"},  // 208.7 / 355 = 0.588
      {"HE220B", "S235", 16.8e3 / (258.5 * 235.0), "28 %"},  // 65.0 / 235 = 0.277
  };
  Enable_Profilmanager();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.profil);
    Reset_JobData();
    JobData.material = MATERIAL_STAHL;
    std::snprintf(JobData.profil, sizeof JobData.profil, "%s", f.profil);
    JobData.profil_klasse = 1;
    JobData.profil_gedreht = 1;
    JobData.stahl_methode = 2;
    JobData.stahl_guete = Stahl_Guete_Index(f.guete);
    ASSERT_GE(JobData.stahl_guete, 0);
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
    EXPECT_NEAR(Beam_Results.ausn_max, f.u, 0.005 * f.u);
    Paint();
    EXPECT_TRUE(Redraw_Shows(f.label)) << f.label;
  }
  Reset_Profilmanager();
}

TEST_F(ResultsPaneTest, ConcreteRowsBarsAndStirrups) {
  Concrete();
  // 2.27 cm² with 12 mm bars (1.130973 cm²): 2.007 bars, rounded up as in the list to 3,
  // providing 3 x 1.131 = 3.39 cm². 3.0 cm²/m with 8 mm stirrups: s = trunc(100 x 0.502655 /
  // 1.5) = 33 cm, providing 0.502655 x 200 / 33 = 3.046 cm²/m: one decimal would print
  // "3.0 > 3.0", two show the difference.
  Concrete_Results(2.27, 3.0);
  JobData.stab_oben = 3;
  JobData.stab_buegel = 1;
  Paint();
  // Two spans: the labels at 540/555; shear reinforcement drawn, so b = 650; no warnings,
  // so the rows follow at 650 + 120, + 22, + 44.
  EXPECT_TRUE(Text_At("Längsbewehrung", 10, 555));
  EXPECT_TRUE(Text_At("Schubbewehrung", 10, 725));
  ASSERT_NE(Drawn_By(Draw_Schubbewehrung), nullptr);
  EXPECT_TRUE(Text_At("gewählt:", 10, 770));
  EXPECT_TRUE(Text_At("obere Lage:", 120, 770));
  EXPECT_TRUE(Text_At("untere Lage:", 120, 792));
  EXPECT_TRUE(Text_At("Bügel (zweischnittig):", 120, 814));
  const View_Item* n = Text("3");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->y1, 770);  // right-aligned at 258
  EXPECT_TRUE(Text_At("mit vorh. As = 3.4 cm²", 435, 770));
  EXPECT_TRUE(Text_At("> 2.3 cm²", 590, 770));
  EXPECT_TRUE(Text_At("alle 33 cm", 365, 814));
  EXPECT_TRUE(Text_At("mit vorh. As = 3.05 cm²/m", 435, 814));
  // The comparison stands at 590 or, as here, a blank right of the longer text before it.
  const View_Item* vergleich = Text("> 3.00 cm²/m");
  ASSERT_NE(vergleich, nullptr);
  EXPECT_EQ(vergleich->y1, 814);
  const std::string vorh = "mit vorh. As = 3.05 cm²/m";
  EXPECT_EQ(vergleich->x1,
            std::max(590, 435 + RFont_Text_Width(0x1003, vorh.data(), int(vorh.size())) + 5));
  EXPECT_GT(vergleich->x1, 590);
  Redraw_View_Area(area_);
  Shot("pane_concrete.png");
}

// The shear title says when the shear forces near the supports are those at the design
// section (reduced), as the list does: concrete with the shear design and the reduction.
TEST_F(ResultsPaneTest, ShearTitleSaysWhenTheShearIsReduced) {
  struct Fall {
    int material, schubbemessung, reduktion;
    bool abgemindert;
  };
  const Fall faelle[] = {{MATERIAL_STAHLBETON, 1, 0, false},
                         {MATERIAL_STAHLBETON, 0, 1, false},
                         {MATERIAL_HOLZ, 1, 1, false},
                         {MATERIAL_STAHLBETON, 1, 1, true}};  // the shot shows this one
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.material * 100 + f.schubbemessung * 10 + f.reduktion);
    JobData.material = f.material;
    JobData.schubbemessung = f.schubbemessung;
    JobData.schubreduktion = f.reduktion;
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
    Paint();
    EXPECT_TRUE(Text_At("Querkräfte", 10, 355));
    EXPECT_EQ(Text_At("im Auflagerbereich", 10, 404), f.abgemindert);
    EXPECT_EQ(Text_At("abgemindert", 10, 417), f.abgemindert);
    EXPECT_EQ(Text("abgemindert") != nullptr, f.abgemindert);
  }
  Redraw_View_Area(area_);
  Shot("pane_shear_reduced.png");
}

// The concrete pane with the member design run (no fixture): 2 x 4 m, g 4, p 2, C30/37,
// b/h 30/60 with the shear design. The largest factored shear, 5/8 x 8.4 x 4 = 21 kN, lies
// far below what the minimum stirrups carry, so the minimum governs at every point:
// f_ctm = 0.30 x 30^(2/3) = 2.8965 N/mm² (EN 1992-1-1 Table 3.1), rho_w,min = 0.16 f_ctm /
// f_yk = 0.16 x 2.8965 / 500 = 9.269e-4 for beams (German national annex, (9.5aDE)),
// a_sw,min = 9.269e-4 x 30 cm x 100 cm/m = 2.781 cm²/m. With 8 mm stirrups (0.502655 cm²,
// two legs) the area alone would allow s = trunc(100 x 0.502655 / (0.5 x 2.781)) = 36 cm;
// DIN EN 1992-1-1/NA Table NA.9.1 caps it at 0.7 h = 42 cm, at most 30 cm (V_Ed far below
// 0.3 V_Rd,max), providing 200 x 0.502655 / 30 = 3.35 cm²/m.
TEST_F(ResultsPaneTest, ConcreteStirrupRowFromTheDesignIsTheMinimumShearReinforcement) {
  JobData.material = MATERIAL_STAHLBETON;
  JobData.beton_klasse = 4;  // C30/37
  JobData.b = 30.0;
  JobData.h = 60.0;
  JobData.schubbemessung = 1;
  JobData.stab_buegel = 1;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  const double asw_min = 0.16 * 0.30 * std::pow(30.0, 2.0 / 3.0) / 500.0 * 30.0 * 100.0;
  EXPECT_NEAR(Beam_Results.bem_asw_min, asw_min, 0.005 * asw_min);
  EXPECT_NEAR(Beam_Results.bem_asw_max, asw_min, 0.005 * asw_min);
  Paint();
  EXPECT_NEAR(Beam_Results.bem_s_max, 30.0, 1e-12);
  EXPECT_NE(Text("alle 30 cm"), nullptr);
  EXPECT_NE(Text("mit vorh. As = 3.4 cm²/m"), nullptr);
  EXPECT_NE(Text("> 2.8 cm²/m"), nullptr);
  EXPECT_TRUE(Redraw_Shows("Mindestbewehrung: 2.8 cm²/m"));
}

// Bars that cannot stand side by side in one layer are marked in red as in the list: a web
// of b = 30 cm with r = 5 cm leaves b - 2 r = 20 cm between the outer axes; Ø12 bars need
// d + max(d, 20 mm) = 32 mm from axis to axis (EN 1992-1-1 8.2 (2)). Bottom 15.1 cm²:
// 15.1 / 1.131 = 13.35, so 14 bars, 13 x 3.2 = 41.6 cm > 20 cm: "passt nicht in eine Lage"
// in red instead of the provided area, the required area still behind it. Top 2.27 cm²: 3
// bars over 2 x 3.2 = 6.4 cm fit, "mit vorh. As = 3.4 cm²" in black.
TEST_F(ResultsPaneTest, BarsThatDoNotFitInOneLayerAreMarkedRed) {
  Concrete();
  Concrete_Results(2.27, 3.0);
  Beam_Results.bem_as_unten_max = 15.1;
  JobData.b = 30.0;
  JobData.r = 5.0;
  JobData.stab_oben = JobData.stab_unten = 3;
  JobData.stab_buegel = 1;
  Paint();
  const View_Item* mark = Text("passt nicht in eine Lage");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->x1, 435);
  EXPECT_EQ(mark->y1, 792);  // the lower layer's row
  EXPECT_EQ(mark->colour, Results_Pane_Red());
  const View_Item* n = Text("14");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->y1, 792);
  const View_Item* noetig = Text("> 15.1 cm²");
  ASSERT_NE(noetig, nullptr);
  EXPECT_EQ(noetig->y1, 792);
  EXPECT_EQ(Text("mit vorh. As = 15.8 cm²"), nullptr);
  const View_Item* oben = Text("mit vorh. As = 3.4 cm²");
  ASSERT_NE(oben, nullptr);
  EXPECT_EQ(oben->y1, 770);
  EXPECT_EQ(oben->colour, _BLACK_CI);
  // Thicker bars fit: 15.1 / 4.909 = 3.08, so 4 Ø25 (19.6 cm²) over 3 x 5.0 = 15 cm.
  JobData.stab_unten = 7;
  Paint();
  EXPECT_EQ(Text("passt nicht in eine Lage"), nullptr);
  EXPECT_TRUE(Text_At("mit vorh. As = 19.6 cm²", 435, 792));
  JobData.stab_unten = 3;
  Paint();
  Redraw_View_Area(area_);
  Shot("pane_bars_not_in_one_layer.png");
}

TEST_F(ResultsPaneTest, StirrupsThatCannotProvideTheAreaSaySo) {
  Concrete();
  // 60 cm²/m with 6 mm stirrups: 100 x 0.282743 / 30 = 0.94 cm, not even 1 cm.
  Concrete_Results(1.0, 60.0);
  JobData.stab_buegel = 0;
  Paint();
  EXPECT_NE(Text("\x8C"
                 "6 mm reichen nicht aus"),
            nullptr);
  EXPECT_NE(Text("> 60.0 cm²/m"), nullptr);
}

TEST_F(ResultsPaneTest, ConcreteWarningsMoveTheRowsDown) {
  Concrete();
  Concrete_Results(2.0, 3.0);
  Beam_Results.schub_fehler = 1;
  Beam_Results.bem_flags[2] = BEM_SCHUB;
  Beam_Results.bem_flags_alle = BEM_SCHUB;
  Paint();
  // b = 650: the warning at 760, the rows from d = 670 on; no stirrup row with the failure.
  EXPECT_TRUE(Text_At("Warnungen:", 10, 760));
  EXPECT_TRUE(
      Text_At("Materialversagen beim Schubnachweis an den gekennzeichneten Stellen!", 120, 760));
  EXPECT_TRUE(Text_At("gewählt:", 10, 790 + 20));  // the counted note adds one line
  EXPECT_EQ(Text("Bügel (zweischnittig):"), nullptr);
}

TEST_F(ResultsPaneTest, UndeterminedValuesGiveTheListsNotesAndNoNumbers) {
  Concrete();
  Concrete_Results(2.0, 3.0);
  Beam_Results_Struct& r = Beam_Results;
  r.bem_as_oben[2] = -1.0;
  r.bem_as_oben_max = -1.0;
  Paint();
  EXPECT_NE(Text("erforderliche Längsbewehrung: nicht bestimmbar an 1 von 5 Bemessungsstellen "
                 "(Ergebnis unvollständig)"),
            nullptr);
  int nicht = 0;
  for (const View_Item& it : *items_)
    nicht += it.type == VIEW_TEXT && it.text == "nicht bestimmbar";
  EXPECT_EQ(nicht, 2);  // both layers
  for (const View_Item& it : *items_)
    if (it.type == VIEW_TEXT) {
      EXPECT_EQ(it.text.find("-1"), std::string::npos) << it.text;
    }
}

TEST_F(ResultsPaneTest, UndeterminedUtilisationIsCounted) {
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  Beam_Results_Struct& r = Beam_Results;
  r.ausn_n = 5;
  r.ausn_x = {0.0, 2.0, 4.0, 6.0, 8.0};
  r.ausn = {0.2, -1.0, 0.5, -1.0, 0.1};
  r.ausn_max = -1.0;
  r.ausn_fehler = 1;
  Paint();
  EXPECT_NE(Text("Ausnutzungen: nicht bestimmbar, der Holznachweis war an 2 von 5 "
                 "Nachweisstellen nicht möglich"),
            nullptr);
}

TEST_F(ResultsPaneTest, FailedAnalysisShowsSketchAndReasonOnly) {
  struct Fall {
    int fehler;
    bool bild;
  };
  for (const Fall& f : {Fall{BEAM_VERSCHIEBLICH, true}, Fall{BEAM_QUERSCHNITT_UNBEKANNT, false},
                        Fall{BEAM_SYSTEM_UNGUELTIG, false}}) {
    SCOPED_TRACE(f.fehler);
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
    Beam_Results.fehler = f.fehler;
    Paint();
    int draws = 0, pictures = 0, red_texts = 0;
    for (const View_Item& it : *items_) {
      draws += it.type == VIEW_DRAW_AREA;
      pictures += it.type == VIEW_PICTURE && it.text == "Verschieblich.bmp";
      red_texts += it.type == VIEW_TEXT && it.colour == Results_Pane_Red();
    }
    EXPECT_EQ(draws, 1);  // the sketch
    EXPECT_EQ(pictures, f.bild ? 1 : 0);
    EXPECT_EQ(red_texts, 1);  // the reason
    if (f.bild) {
      Redraw_View_Area(area_);
      Shot("pane_movable.png");
    }
  }
}

TEST_F(ResultsPaneTest, PointLoadsTheAnalysisLeavesOutAreNamed) {
  JobData.n_einzellasten = 2;
  JobData.last[0] = {4, 1.0, 5.0, 5.0};   // span 5 of a two-span beam
  JobData.last[1] = {0, 99.0, 5.0, 5.0};  // beyond the end of span 1
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  Paint();
  EXPECT_NE(Text("Einzellast 1 (Feld 5, a = 1.00 m) wirkt nicht: Feld nicht vorhanden."), nullptr);
  EXPECT_NE(Text("Einzellast 2 (Feld 1, a = 99.00 m) wirkt nicht: außerhalb des Feldes."), nullptr);
}

}  // namespace
