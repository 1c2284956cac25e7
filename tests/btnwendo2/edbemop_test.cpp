// Grade lists of the design options: every family's concrete and reinforcement list is
// walked both ways against its layout, written out here independently of the code.
#include "btnwendo2/edbemop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "material/stbwerte.h"
#include "support/testenv.h"

namespace {

const char* const kSep = " ------------";

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// --- concrete layouts --------------------------------------------------------------------

const std::vector<std::string> kB = {" B15", " B25", " B35", " B45", " B55"};
const std::vector<std::string> kC = {" C12/15", " C16/20", " C20/25", " C25/30",  " C30/37",
                                     " C35/45", " C40/50", " C45/55", " C50/60",  " C55/67",
                                     " C60/75", " C70/85", " C80/95", " C90/105", " C100/115"};
const std::vector<std::string> kLC = {" LC12/13", " LC16/18", " LC20/22", " LC25/28",
                                      " LC30/33", " LC35/38", " LC40/44", " LC45/50",
                                      " LC50/55", " LC55/60", " LC60/66"};
const std::vector<std::string> kOe = {" \x99-B15",    " \x99-B20", " \x99-B25",    " \x99-B30",
                                      " \x99-C30/37", " \x99-B40", " \x99-C35/45", " \x99-B50",
                                      " \x99-C45/55", " \x99-B60"};
const std::vector<std::string> kS = {kSep};
const std::vector<std::string> kF = {" frei"};

std::vector<std::string> Beton_Layout(int family) {
  switch (family) {
    case 0: return kB;
    case 1:
    case 2: return Concat({kB, kS, kC, kS, kLC, kS, kF});
    case 3: return Concat({kC, kS, kOe, kS, kF});
    case 4:
    case 8:
    case 9: return Concat({kB, kS, kC, kS, kF});
    case 5: return kC;
    case 6: return Concat({kC, kS, kF});
    case 7: return Concat({kB, kS, kC, kS, kLC});
    default: return Concat({kB, kS, kC, kS, kLC, kS, kOe, kS, kF});
  }
}

// The grade number an entry text stands for, found through the grade names; LC entries
// through the C grade of the same f_ck.
int Grade_Of(const std::string& text, int* lightweight) {
  *lightweight = 0;
  if (text.rfind(" LC", 0) == 0) {
    *lightweight = 1;
    double f_ck = std::atof(text.c_str() + 3);
    for (int g = 5; g <= 19; ++g)
      if (Get_Beton_fck(kFamilieEN, g) == f_ck) return g;
    return -99;
  }
  for (int g = 0; g <= 30; ++g)
    if (text == Get_Beton_Name(g)) return g;
  return -99;
}

class GradeLists : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Use_Host(99);
  }
  void TearDown() override {
    unsetenv("VARBX_APP");
    Reset_Bewehrung_Listen();
    TempDirTest::TearDown();
  }
  void Use_Host(int app) {
    setenv("VARBX_APP", std::to_string(app).c_str(), 1);
    Reset_Bewehrung_Listen();
  }
};

TEST_F(GradeLists, EveryConcreteListBothWays) {
  for (int family = 0; family < kListenFamilien; ++family) {
    SCOPED_TRACE("family " + std::to_string(family));
    std::vector<std::string> layout = Beton_Layout(family);
    ASSERT_EQ(Get_Beton_Listenlaenge(family), static_cast<int>(layout.size()));
    for (int p = 0; p < static_cast<int>(layout.size()); ++p) {
      SCOPED_TRACE("position " + std::to_string(p));
      ASSERT_NE(Get_Beton_Listentext(family, p), nullptr);
      EXPECT_EQ(layout[p], Get_Beton_Listentext(family, p));
      if (layout[p] == kSep) continue;
      int lw_expected = 0;
      int grade = Grade_Of(layout[p], &lw_expected);
      int lw = -1;
      EXPECT_EQ(Get_Beton_Index(p, family, &lw), grade);
      EXPECT_EQ(lw, lw_expected);
      // The other way: the grade's name is what the list shows (LC entries: their C grade).
      if (!lw_expected) {
        EXPECT_EQ(layout[p], Get_Beton_Name(grade));
      }
    }
    EXPECT_EQ(Get_Beton_Listentext(family, static_cast<int>(layout.size())), nullptr);
  }
  EXPECT_EQ(Get_Beton_Listenlaenge(11), 0);
}

TEST_F(GradeLists, ConcretePositionsWithoutAnEntry) {
  int lw = 7;
  // Separators map to the position itself, except in families 5 and 7 (-1).
  EXPECT_EQ(Get_Beton_Index(5, 1, &lw), 5);
  EXPECT_EQ(lw, 0);
  EXPECT_EQ(Get_Beton_Index(21, 4, &lw), 21);
  EXPECT_EQ(Get_Beton_Index(15, 6, &lw), 15);
  EXPECT_EQ(Get_Beton_Index(21, 7, &lw), -1);
  // After the last entry: the free grade where the list ends with " frei" (not family 6).
  EXPECT_EQ(Get_Beton_Index(40, 1, &lw), 30);
  EXPECT_EQ(Get_Beton_Index(30, 3, &lw), 30);
  EXPECT_EQ(Get_Beton_Index(23, 8, &lw), 30);
  EXPECT_EQ(Get_Beton_Index(17, 6, &lw), 17);
  EXPECT_EQ(Get_Beton_Index(15, 5, &lw), -1);
  EXPECT_EQ(Get_Beton_Index(33, 7, &lw), -1);
  // Family 0 knows only the old grades: anything else is B25.
  EXPECT_EQ(Get_Beton_Index(7, 0, &lw), 1);
  EXPECT_EQ(Get_Beton_Index(-1, 0, &lw), 1);
  // A family outside 0 to 10: the position.
  EXPECT_EQ(Get_Beton_Index(12, 11, &lw), 12);
  EXPECT_EQ(Get_Beton_Index(12, -1, nullptr), 12);
  // The LC entries of families 1, 2, 7 and 10.
  EXPECT_EQ(Get_Beton_Index(22, 1, &lw), 5);
  EXPECT_EQ(lw, 1);
  EXPECT_EQ(Get_Beton_Index(34, 1, &lw), 30);
  EXPECT_EQ(lw, 0);
  EXPECT_EQ(Get_Beton_Index(32, 10, &lw), 15);
  EXPECT_EQ(lw, 1);
  EXPECT_EQ(Get_Beton_Index(34, 10, &lw), 20);
  EXPECT_EQ(lw, 0);
}

// --- reinforcement layouts -----------------------------------------------------------------

const std::string kWie = "wie L\x84ngsbew.";
const std::string kGitter = "Gittertr\x84ger ";

std::vector<std::string> Bewehrung_Layout(int family, bool newer) {
  const std::vector<std::string> old3 = {" BSt 220/340 ", " BSt 420     ", " BSt 500     "};
  const std::vector<std::string> ab = {" B500A       ", " B500B       "};
  const std::vector<std::string> newer4 = {" B550A       ", " B550B        ", " B600A       ",
                                           " B600B        "};
  const std::vector<std::string> newer2 = {" B550        ", " B600         "};
  const std::vector<std::string> oe = {" \x99-BSt 550   ", " \x99-BSt 600    "};
  switch (family) {
    case 0: return old3;
    case 1:
    case 4:
    case 7:
    case 8:
    case 9: {
      std::vector<std::string> l = {" BSt 220/340 ", " BSt 420     ", " B500        ", kSep};
      if (newer) l = Concat({l, newer2, kS});
      l.push_back(kWie);
      return l;
    }
    case 2:
      return newer ? Concat({old3, kS, ab, kS, newer4, kS, {kWie}})
                   : Concat({old3, kS, ab, kS, {kWie}});
    case 3: return Concat({{" B500        "}, kS, oe, kS, {kWie}});
    case 5:
    case 6:
      return newer ? Concat({{" B500        "}, kS, newer2, kS, {kWie}})
                   : Concat({{" B500        "}, kS, {kWie}});
    default:
      return newer ? Concat({old3, kS, ab, kS, oe, kS, newer4, kS, {kWie}})
                   : Concat({old3, kS, ab, kS, oe, kS, {kWie}});
  }
}

std::string Trim(const char* s) {
  std::string t = s ? s : "";
  size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
  return a == std::string::npos ? "" : t.substr(a, b - a + 1);
}

// The type number an entry text stands for: "wie Längsbew." 13, " B500" the B500B (type 4)
// in families 5 and 6 and the B500A (3) elsewhere, " B550" and " B600" their class-A type,
// every other text the type of that name.
int Type_Of(const std::string& text, int family) {
  if (text == kWie) return 13;
  std::string t = Trim(text.c_str());
  if (t == "B500") return family == 5 || family == 6 ? 4 : 3;
  if (t == "B550") return 7;
  if (t == "B600") return 9;
  for (int type = 0; type < 13; ++type)
    if (t == Trim(Get_Bewehrung_Name(type))) return type;
  return -99;
}

void Walk_Reinforcement_Lists(bool newer) {
  for (int family = 0; family < kListenFamilien; ++family) {
    SCOPED_TRACE("family " + std::to_string(family) + (newer ? " newer" : ""));
    std::vector<std::string> base = Bewehrung_Layout(family, newer);
    bool lattice_family = family != 0 && family != 3;
    std::vector<std::string> with_lattice = base;
    if (lattice_family) with_lattice = Concat({base, kS, {kGitter}});
    int wie = -1;
    for (size_t k = 0; k < base.size(); ++k)
      if (base[k] == kWie) wie = static_cast<int>(k);
    for (int lattice : {0, 1}) {
      EXPECT_EQ(Get_Bewehrung_WieLaengs_Position(family, lattice), wie);
      const std::vector<std::string>& layout = lattice ? with_lattice : base;
      ASSERT_EQ(Get_Bewehrung_Listenlaenge(family, lattice), static_cast<int>(layout.size()));
      for (int p = 0; p < static_cast<int>(layout.size()); ++p) {
        ASSERT_NE(Get_Bewehrung_Listentext(family, p, lattice), nullptr) << p;
        EXPECT_EQ(layout[p], Get_Bewehrung_Listentext(family, p, lattice)) << p;
      }
      EXPECT_EQ(Get_Bewehrung_Listentext(family, static_cast<int>(layout.size()), lattice),
                nullptr);
    }
    for (int p = 0; p < static_cast<int>(with_lattice.size()); ++p) {
      if (with_lattice[p] == kSep) continue;
      int type = Get_Bewehrung_Index(p, family);
      EXPECT_EQ(type, Type_Of(with_lattice[p], family)) << p;
      // The other way: the type's own name begins with what the list shows.
      if (type != 13) {
        EXPECT_EQ(Trim(Get_Bewehrung_Name(type)).rfind(Trim(with_lattice[p].c_str()), 0), 0u) << p;
      }
    }
  }
}

TEST_F(GradeLists, EveryReinforcementListBothWaysWithoutNewerGrades) {
  ASSERT_EQ(Get_Bewehrung_Neue_Sorten(), 0);
  Walk_Reinforcement_Lists(false);
}

TEST_F(GradeLists, EveryReinforcementListBothWaysWithNewerGrades) {
  for (int app : {32, 50, 56, 58}) {
    Use_Host(app);
    ASSERT_EQ(Get_Bewehrung_Neue_Sorten(), 1) << app;
  }
  Walk_Reinforcement_Lists(true);
}

TEST_F(GradeLists, ReinforcementPositionsByHost) {
  // Position 2 of family 1 is " B500" in any host; position 4 "wie Längsbew." without the
  // newer grades, " B550" with them.
  EXPECT_EQ(Get_Bewehrung_Index(2, 1), 3);
  EXPECT_EQ(Get_Bewehrung_Index(4, 1), 13);
  EXPECT_EQ(Get_Bewehrung_WieLaengs_Position(2, 0), 7);
  Use_Host(56);
  EXPECT_EQ(Get_Bewehrung_Index(2, 1), 3);
  EXPECT_EQ(Get_Bewehrung_Index(4, 1), 7);
  EXPECT_EQ(Get_Bewehrung_WieLaengs_Position(2, 1), 12);
  // Family 8 follows its own layout (formerly the position itself).
  EXPECT_EQ(Get_Bewehrung_Index(2, 8), 3);
  EXPECT_EQ(Get_Bewehrung_Index(7, 8), 13);
  // Family 6 with the newer grades: B550, B600, "wie Längsbew.".
  EXPECT_EQ(Get_Bewehrung_Index(2, 6), 7);
  EXPECT_EQ(Get_Bewehrung_Index(3, 6), 9);
  EXPECT_EQ(Get_Bewehrung_Index(5, 6), 13);
}

TEST_F(GradeLists, ReinforcementPositionsWithoutAnEntry) {
  EXPECT_EQ(Get_Bewehrung_Index(3, 5), -1);  // separator of family 5
  EXPECT_EQ(Get_Bewehrung_Index(9, 7), -1);  // past the end of family 7
  EXPECT_EQ(Get_Bewehrung_Index(3, 1), 3);   // separator: the position itself
  EXPECT_EQ(Get_Bewehrung_Index(5, 0), 2);   // family 0: BSt 500
  EXPECT_EQ(Get_Bewehrung_Index(-1, 0), 2);
  EXPECT_EQ(Get_Bewehrung_Index(6, 3), 6);   // family 3 has no lattice girder
  EXPECT_EQ(Get_Bewehrung_Index(4, 12), 4);  // family outside 0 to 10
  EXPECT_EQ(Get_Bewehrung_WieLaengs_Position(0, 1), -1);
  EXPECT_EQ(Get_Bewehrung_WieLaengs_Position(11, 0), -1);
  EXPECT_EQ(Get_Bewehrung_WieLaengs_Position(-1, 0), -1);
}

TEST_F(GradeLists, PositionIsKeptForTheRun) {
  EXPECT_EQ(Get_Bewehrung_WieLaengs_Position(1, 0), 4);
  setenv("VARBX_APP", "58", 1);  // a host change within a run is not seen
  EXPECT_EQ(Get_Bewehrung_WieLaengs_Position(1, 0), 4);
  EXPECT_EQ(Get_Bewehrung_Index(4, 1), 13);
  Reset_Bewehrung_Listen();
  EXPECT_EQ(Get_Bewehrung_WieLaengs_Position(1, 0), 7);
}

TEST_F(GradeLists, NoPresetConcrete) {
  int value = 42;
  EXPECT_EQ(Get_Beton_Vorgabe(nullptr, &value), -1);
  EXPECT_EQ(value, 42);
}

}  // namespace
