// Beam model: nodes, supports, point loads, elements and the job data it must not trust.
#include "beam/model.h"

#include <gtest/gtest.h>

#include <cstring>

#include "beam/beam_fixture.h"
#include "beam/envelopes.h"

namespace {

using ModelTest = BeamTest;

std::vector<double> Node_X() {
  std::vector<double> x;
  for (int i = 0; i < Beam_Results.n_knoten; ++i) x.push_back(Beam_Results.knoten[i].x);
  return x;
}

TEST_F(ModelTest, TwoSpansWithoutPointLoads) {
  ASSERT_EQ(Build_Beam_Model(), 1);
  EXPECT_EQ(Node_X(), (std::vector<double>{0.0, 4.0, 8.0}));
  ASSERT_EQ(Beam_Results.n_elemente, 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Beam_Results.knoten[i].w_fest, 1);
    EXPECT_EQ(Beam_Results.knoten[i].phi_fest, 0);
  }
  EXPECT_EQ(Beam_Results.knoten[1].feld, 2);  // an interior support belongs to the right span
  EXPECT_EQ(Beam_Results.knoten[2].feld, 2);
  EXPECT_DOUBLE_EQ(Beam_Results.elemente[1].L, 4.0);
  EXPECT_EQ(Beam_Results.elemente[1].feld, 2);
}

TEST_F(ModelTest, PointLoadsMakeNodes) {
  struct Fall {
    const char* name;
    double a;
    std::vector<double> knoten;
    double x_last;  // node carrying the load
  };
  const Fall faelle[] = {
      // Closer than 0.01 m to the start: the start's node moves to the load and keeps the
      // support.
      {"near start", 0.005, {0.005, 4.0, 8.0}, 0.005},
      {"on interior support", 4.0, {0.0, 4.0, 8.0}, 4.0},
      {"in span", 1.0, {0.0, 1.0, 4.0, 8.0}, 1.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Reset_JobData();
    Point(0, 0, f.a, 6.0, 3.0);
    ASSERT_EQ(Build_Beam_Model(), 1);
    EXPECT_EQ(Node_X(), f.knoten);
    Beam_Node* kn = Find_Beam_Node(f.x_last);
    ASSERT_NE(kn, nullptr);
    EXPECT_DOUBLE_EQ(kn->G, 6.0);
    EXPECT_DOUBLE_EQ(kn->P, 3.0);
    EXPECT_EQ(Beam_Results.knoten[0].w_fest, 1);
  }
}

TEST_F(ModelTest, LiveLoadOnInteriorSupportBelongsToRightSpan) {
  JobData.g = 0.0;
  Point(0, 0, 4.0, 0.0, 10.0);
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  // The load stands on the support: it goes straight into the support, in column 2.
  EXPECT_NEAR(Beam_Results.knoten[1].lagerkraft[2], -10.0, 1e-9);
  EXPECT_NEAR(Beam_Results.knoten[1].lagerkraft[1], 0.0, 1e-9);
}

TEST_F(ModelTest, SecondLoadAtSamePositionReplacesFirst) {
  Point(0, 0, 2.0, 6.0, 3.0);
  Point(1, 0, 2.0, 1.0, 2.0);
  ASSERT_EQ(Build_Beam_Model(), 1);
  Beam_Node* kn = Find_Beam_Node(2.0);
  ASSERT_NE(kn, nullptr);
  EXPECT_DOUBLE_EQ(kn->G, 1.0);
  EXPECT_DOUBLE_EQ(kn->P, 2.0);
}

TEST_F(ModelTest, LoadJustBeyondTheEndKeepsLastSpanAndItsSupport) {
  Point(0, 1, 4.005, 6.0, 3.0);
  ASSERT_EQ(Build_Beam_Model(), 1);
  EXPECT_EQ(Node_X(), (std::vector<double>{0.0, 4.0, 8.0}));
  EXPECT_EQ(Beam_Results.knoten[2].w_fest, 1);
  EXPECT_DOUBLE_EQ(Beam_Results.knoten[2].G, 0.0);  // the load belongs to no span
  JobData.g = 10.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_NEAR(Beam_Results.knoten[1].lagerkraft[0], -50.0, 1e-9);
}

TEST_F(ModelTest, LoadRowOfARemovedSpanTakesNoPart) {
  // Left over after the span count was lowered from two to one.
  Spans({4.0});
  JobData.L[1] = 4.0;
  Point(0, 1, 2.0, 100.0, 100.0);
  Point(1, 7, 1.0, 100.0, 100.0);
  Point(2, -1, 1.0, 100.0, 100.0);
  JobData.g = 10.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_EQ(Node_X(), (std::vector<double>{0.0, 4.0}));
  EXPECT_NEAR(Beam_Results.knoten[0].lagerkraft[0], -20.0, 1e-9);
  EXPECT_EQ(JobData.n_einzellasten, 3);  // the rows stay in the job
}

TEST_F(ModelTest, PerSpanLoadsAndSelfWeight) {
  Spans({2.0, 3.0, 4.0});
  JobData.gleichlast = 0;
  JobData.g_feld[2] = 7.0;
  JobData.p_feld[2] = 5.0;
  JobData.eigengewicht_auto = 1;
  ASSERT_EQ(Build_Beam_Model(), 1);
  const double sw = 0.18 * 0.26 * 4.8;  // softwood, 18/26 cm
  const Beam_Element& el = Beam_Results.elemente[2];
  EXPECT_EQ(el.feld, 3);
  EXPECT_NEAR(el.g, 7.0 + sw, 1e-12);
  EXPECT_DOUBLE_EQ(el.p, 5.0);
  EXPECT_NEAR(Beam_Results.elemente[0].g, sw, 1e-12);
}

TEST_F(ModelTest, ResultPointsPerElement) {
  Spans({0.25, 4.0});
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_EQ(Beam_Results.elemente[0].n_punkte, 5);
  EXPECT_EQ(Beam_Results.elemente[1].n_punkte, 41);
  EXPECT_EQ(Beam_Results.kurven[0].n, 46);
}

TEST_F(ModelTest, FindSpanNumber) {
  Spans({4.0, 3.0});
  EXPECT_EQ(Find_Span_Number(0.0), 1);
  EXPECT_EQ(Find_Span_Number(4.0), 2);
  EXPECT_EQ(Find_Span_Number(7.01), 2);
  EXPECT_EQ(Find_Span_Number(7.05), 0);
}

TEST_F(ModelTest, LongestElementMid) {
  Spans({4.0, 2.0});
  Point(0, 0, 1.0, 1.0, 0.0);
  ASSERT_EQ(Build_Beam_Model(), 1);
  EXPECT_DOUBLE_EQ(Get_Longest_Element_Mid(1), 2.5);  // 3 m element from 1 to 4 m
  EXPECT_DOUBLE_EQ(Get_Longest_Element_Mid(2), 5.0);
  EXPECT_DOUBLE_EQ(Get_Longest_Element_Mid(0), 2.5);
  EXPECT_DOUBLE_EQ(Get_Longest_Element_Mid(3), 0.0);
}

// Job data that cannot be modelled gives a failure flag and no results, never a stiffness
// of 0 or a read beyond a table.
TEST_F(ModelTest, JobsThatCannotBeModelled) {
  struct Fall {
    const char* name;
    void (*setze)();
    int fehler;
  };
  const Fall faelle[] = {
      {"steel profile unknown",
       [] {
         JobData.material = MATERIAL_STAHL;
         std::strcpy(JobData.profil, "KEIN PROFIL");
       },
       BEAM_QUERSCHNITT_UNBEKANNT},
      {"timber class beyond its group", [] { JobData.holz_klasse = 12; },
       BEAM_QUERSCHNITT_UNBEKANNT},
      {"timber class negative", [] { JobData.holz_klasse = -1; }, BEAM_QUERSCHNITT_UNBEKANNT},
      {"timber group unknown", [] { JobData.holz_gruppe = 3; }, BEAM_QUERSCHNITT_UNBEKANNT},
      {"concrete class unknown",
       [] {
         JobData.material = MATERIAL_STAHLBETON;
         JobData.beton_klasse = 9;
       },
       BEAM_QUERSCHNITT_UNBEKANNT},
      {"material unknown", [] { JobData.material = 3; }, BEAM_QUERSCHNITT_UNBEKANNT},
      {"seven spans", [] { JobData.n_felder_m1 = 6; }, BEAM_SYSTEM_UNGUELTIG},
      {"span of length 0", [] { JobData.L[1] = 0.0; }, BEAM_SYSTEM_UNGUELTIG},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Reset_JobData();
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
    f.setze();
    EXPECT_EQ(Calc_Durchlauftraeger(), 0);
    EXPECT_EQ(Beam_Results.fehler, f.fehler);
    EXPECT_EQ(Beam_Results.n_knoten, 0);
    EXPECT_EQ(Beam_Results.kurven[0].n, 0);
    EXPECT_EQ(Beam_Results.ausn_n, 0);
    EXPECT_DOUBLE_EQ(Beam_Results.ausn_max, -1.0);
  }
}

}  // namespace
