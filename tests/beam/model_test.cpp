// Beam model: nodes, supports, point loads, elements and the job data it must not trust.
#include "beam/model.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/jobfile.h"
#include "app/startup.h"
#include "beam/beam_fixture.h"
#include "beam/envelopes.h"
#include "output/uxlgraf.h"
#include "zelkextr/profil.h"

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

// Statical indeterminacy n = interior supports + end reactions - 2 (a cantilever's free end 0,
// a pinned end 1, a clamped end 2): indeterminate for n > 0.
TEST_F(ModelTest, StaticallyIndeterminateBeams) {
  const int K = LAGER_KRAGARM, G = LAGER_GELAGERT, E = LAGER_EINGESPANNT;
  struct Fall {
    int spans, links, rechts;
    bool unbestimmt;  // n > 0
  } faelle[] = {
      {1, G, G, false},  // 0 + 1 + 1 - 2 = 0: simply supported span
      {2, K, G, false},  // 1 + 0 + 1 - 2 = 0: span with a cantilever
      {3, K, K, false},  // 2 + 0 + 0 - 2 = 0: span with two cantilevers
      {1, E, K, false},  // 0 + 2 + 0 - 2 = 0: a clamped cantilever
      {2, G, G, true},   // 1 + 1 + 1 - 2 = 1: two spans
      {1, E, G, true},   // 0 + 2 + 1 - 2 = 1: propped cantilever
      {1, E, E, true},   // 0 + 2 + 2 - 2 = 2: fixed at both ends
      {2, K, E, true},   // 1 + 0 + 2 - 2 = 1: cantilever and a span clamped at its end
      {6, G, G, true},   // 5 + 1 + 1 - 2 = 5
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.spans << " " << f.links << " " << f.rechts);
    JobData.n_felder_m1 = f.spans - 1;
    Supports(f.links, f.rechts);
    EXPECT_EQ(Statisch_Unbestimmt(), f.unbestimmt);
  }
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

// Rows at one node act together: the same place, places closer than the 0.01 m clustering,
// or the end of one span and the start of the next (one support).
TEST_F(ModelTest, LoadsAtOneNodeAddUp) {
  struct Fall {
    const char* name;
    Point_Load first, second;
    double x;
  } faelle[] = {
      {"same place", {0, 2.0, 6.0, 3.0}, {0, 2.0, 1.0, 2.0}, 2.0},
      {"closer than the clustering", {0, 2.0, 6.0, 3.0}, {0, 2.006, 1.0, 2.0}, 2.006},
      {"end of span 1, start of span 2", {0, 4.0, 6.0, 3.0}, {1, 0.0, 1.0, 2.0}, 4.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Reset_JobData();
    JobData.n_einzellasten = 2;
    JobData.last[0] = f.first;
    JobData.last[1] = f.second;
    ASSERT_EQ(Build_Beam_Model(), 1);
    Beam_Node* kn = Find_Beam_Node(f.x);
    ASSERT_NE(kn, nullptr);
    EXPECT_DOUBLE_EQ(kn->G, 7.0);
    EXPECT_DOUBLE_EQ(kn->P, 5.0);
  }
}

// The example member (two spans 4.50 / 3.80 m, C24 14/30 cm with self-weight, g/p =
// 3.20 / 2.50 kN/m) with two point loads G/P = 5 / 2 kN at 2.0 m in span 1 (a = 2.0,
// b = 2.5). By the three-moment equation:
//   uniform q on both spans: M_B = -q (L1³ + L2³) / (8 (L1 + L2)) = -2.198753 q,
//     A = q L1 / 2 + M_B / L1 = 1.761388 q
//   q on span 1 only: M_B = -q L1³ / (8 (L1 + L2)) = -1.372364 q, A = 1.945030 q
//   q on span 2 only: M_B = -q L2³ / (8 (L1 + L2)) = -0.826386 q, A = -0.183641 q
//   F at a in span 1: M_B = -F a b (L1 + a) / (2 L1 (L1 + L2)) = -0.435074 F,
//     A = F b / L1 + M_B / L1 = 0.458872 F
// g with self-weight 0.14 * 0.30 * 4.8 = 0.2016: 3.4016 kN/m.
//   permanent A = 1.761388 * 3.4016 + 0.458872 * 10 = 10.5803 kN
//   max A = 10.5803 + 1.945030 * 2.5 + 0.458872 * 4 = 17.2784 kN (17.28)
//   min A = 10.5803 - 0.183641 * 2.5 = 10.1212 kN
TEST_F(ModelTest, TwoLoadsAtOnePlaceOnTheExampleBeam) {
  Write_File("TRAE_01.INP", Read_File(Source_Path("examples/TRAEGER/TRAE_01.INP")));
  ASSERT_EQ(Set_Job_Files("TRAE", 1), 1);
  ASSERT_EQ(Read_Job_File(), 1);
  ASSERT_EQ(JobData.n_einzellasten, 1);
  JobData.n_einzellasten = 2;
  JobData.last[1] = JobData.last[0];
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  double rows[kMaxFelder + 3 + kMaxEinzellasten][3];
  ASSERT_EQ(Get_Lagerreaktionen(rows), 3);
  EXPECT_NEAR(rows[0][0], 10.1212, 5e-4);
  EXPECT_NEAR(rows[0][1], 10.5803, 5e-4);
  EXPECT_NEAR(rows[0][2], 17.2784, 5e-4);
}

// A load whose distance lies outside its own span does not act, and is never moved into
// another span: the reactions are those of the beam without it. Two spans of 4 m,
// g = 10 kN/m: A = 3/8 g L = 15 kN (permanent, default timber without self-weight).
TEST_F(ModelTest, LoadOutsideItsSpanDoesNotAct) {
  struct Fall {
    const char* name;
    Point_Load last;
    int state;
  } faelle[] = {
      {"a beyond L", {0, 5.0, 100.0, 50.0}, LAST_AUSSERHALB},
      {"a negative", {1, -0.5, 100.0, 50.0}, LAST_AUSSERHALB},
      {"a just beyond the end", {1, 4.011, 100.0, 50.0}, LAST_AUSSERHALB},
      {"span removed", {2, 1.0, 100.0, 50.0}, LAST_FELD_FEHLT},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Reset_JobData();
    JobData.g = 10.0;
    JobData.n_einzellasten = 1;
    JobData.last[0] = f.last;
    double x;
    EXPECT_EQ(Point_Load_Position(JobData, 0, &x), f.state);
    EXPECT_NE(Point_Load_Note(JobData, 0), nullptr);
    ASSERT_EQ(Calc_Durchlauftraeger(), 1);
    EXPECT_EQ(Node_X(), (std::vector<double>{0.0, 4.0, 8.0}));
    EXPECT_NEAR(Beam_Results.knoten[0].lagerkraft[0], -15.0, 1e-9);
    EXPECT_NEAR(Beam_Results.knoten[2].lagerkraft[0], -15.0, 1e-9);
  }
}

// Within the 0.01 m tolerance a load stands at its span's end, here on the end support.
TEST_F(ModelTest, LoadJustBeyondTheEndStandsOnTheEndSupport) {
  Point(0, 1, 4.005, 6.0, 3.0);
  ASSERT_EQ(Build_Beam_Model(), 1);
  EXPECT_EQ(Node_X(), (std::vector<double>{0.0, 4.0, 8.0}));
  EXPECT_EQ(Beam_Results.knoten[2].w_fest, 1);
  EXPECT_DOUBLE_EQ(Beam_Results.knoten[2].G, 6.0);
  JobData.g = 10.0;
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_NEAR(Beam_Results.knoten[1].lagerkraft[0], -50.0, 1e-9);
  EXPECT_NEAR(Beam_Results.knoten[2].lagerkraft[0], -15.0 - 6.0, 1e-9);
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

// A section that cannot be formed is flagged as such with its own text, never as a movable
// system; a truly movable system keeps that text.
TEST_F(ModelTest, SectionFailuresNameTheirCause) {
  struct Fall {
    const char* name;
    void (*setze)();
    int fehler;
    const char* text;
  } faelle[] = {
      {"timber h = 0", [] { JobData.h = 0.0; }, BEAM_QUERSCHNITT_UNBEKANNT,
       "der Querschnitt kann nicht gebildet werden: h = 0 cm liegt au\xE1"
       "erhalb von 0.1 bis 1000 cm"},
      {"timber b negative", [] { JobData.b = -12.0; }, BEAM_QUERSCHNITT_UNBEKANNT, "b = -12 cm"},
      {"concrete h = 0",
       [] {
         JobData.material = MATERIAL_STAHLBETON;
         JobData.h = 0.0;
       },
       BEAM_QUERSCHNITT_UNBEKANNT, "h = 0 cm"},
      {"concrete axis distance at the height",
       [] {
         JobData.material = MATERIAL_STAHLBETON;
         JobData.h = 5.0;
       },
       BEAM_QUERSCHNITT_UNBEKANNT, "Achsabstand r = 5.0 cm nicht kleiner als h = 5.0 cm"},
      {"steel profile unknown",
       [] {
         JobData.material = MATERIAL_STAHL;
         std::strcpy(JobData.profil, "IPE 999");
       },
       BEAM_QUERSCHNITT_UNBEKANNT, "das Profil IPE 999 ist in der Profiltabelle nicht vorhanden"},
      {"no profile table",
       [] {
         JobData.material = MATERIAL_STAHL;
         setenv("DATA", "/no/such/folder", 1);
       },
       BEAM_QUERSCHNITT_UNBEKANNT, "die Profiltabelle fehlt"},
      {"movable: both ends free", [] { Supports(LAGER_KRAGARM, LAGER_KRAGARM); },
       BEAM_VERSCHIEBLICH, "das System ist verschieblich"},
  };
  const std::string data = getenv("DATA");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Reset_JobData();
    Reset_Profil_State();
    setenv("DATA", data.c_str(), 1);
    f.setze();
    EXPECT_EQ(Calc_Durchlauftraeger(), 0);
    EXPECT_EQ(Beam_Results.fehler, f.fehler);
    ASSERT_NE(Beam_Result_Failure(), nullptr);
    EXPECT_NE(std::string(Beam_Result_Failure()).find(f.text), std::string::npos)
        << Beam_Result_Failure();
  }
  setenv("DATA", data.c_str(), 1);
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
      // 5 mm: both supports of the span would fall into one node of the 0.01 m clustering.
      {"span of 5 mm", [] { JobData.L[1] = 0.005; }, BEAM_SYSTEM_UNGUELTIG},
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

namespace {

// Point loads a few millimetres apart near a support form one node with the support
// (0.01 m clustering), but a chain of such loads never carries the node away from the
// support: two spans of 4 m, g = 10 kN/m, three loads of G = 0 at 9, 18 and 27 mm in span
// 1. The loads carry nothing, so the reactions are those of the plain beam:
// A = C = 3/8 g L = 15 kN, B = 10/8 g L = 50 kN.
TEST_F(ModelTest, ChainOfCloseLoadsKeepsTheSupport) {
  JobData.g = 10.0;
  JobData.n_einzellasten = 3;
  JobData.last[0] = {0, 0.009, 0.0, 0.0};
  JobData.last[1] = {0, 0.018, 0.0, 0.0};
  JobData.last[2] = {0, 0.027, 0.0, 0.0};
  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  ASSERT_GE(Beam_Results.n_knoten, 3);
  EXPECT_EQ(Beam_Results.knoten[0].w_fest, 1);
  EXPECT_LT(Beam_Results.knoten[0].x, kLastToleranz + 1e-12);
  EXPECT_NEAR(Beam_Results.knoten[0].lagerkraft[0], -15.0, 0.1);
  EXPECT_NEAR(Find_Beam_Node(4.0)->lagerkraft[0], -50.0, 0.1);
}

}  // namespace
