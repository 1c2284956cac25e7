// Shared fixture of the thin-walled solver tests: a clean solver state and small builders
// of centre-line models.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "zelkextr/dwqb.h"
#include "zelkextr/dwqb_switch.h"

struct Node_Def {
  int id;
  double y, z;
};

struct Wall_Def {
  int id, start, end;
  double t;
};

class DwqbTest : public ::testing::Test {
 public:
  static void Build(std::initializer_list<Node_Def> nodes, std::initializer_list<Wall_Def> walls) {
    for (const Node_Def& n : nodes) Add_DWQB_Node(n.id, n.y, n.z);
    for (const Wall_Def& w : walls) Add_DWQB_Straight_Line(w.id, w.start, w.end, w.t);
  }

 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }

  static void Clean() {
    DWQB_Check_Switch = 0;
    DWQB_Outline_Switch = 0;
    Reset_DWQB();
  }

  static double V(int index) { return DWQB_Section_Values[index]; }
};

// IPE 300 without fillets as five centre-line walls (cm): h 30, b 15, tw 0.71, tf 1.07;
// flange centre lines at +-hs/2 with hs = h - tf = 28.93. Walls: 1 top-left half (tip ->
// web), 2 top-right half (web -> tip), 3 web (top -> bottom), 4 bottom-left half (tip ->
// web), 5 bottom-right half (web -> tip).
namespace ipe300 {
constexpr double h = 30.0, b = 15.0, tw = 0.71, tf = 1.07;
constexpr double hs = h - tf;

inline void Build() {
  const double zt = hs / 2;
  DwqbTest::Build({{1, -b / 2, zt},
                   {2, 0.0, zt},
                   {3, b / 2, zt},
                   {4, -b / 2, -zt},
                   {5, 0.0, -zt},
                   {6, b / 2, -zt}},
                  {{1, 1, 2, tf}, {2, 2, 3, tf}, {3, 2, 5, tw}, {4, 4, 5, tf}, {5, 5, 6, tf}});
}
}  // namespace ipe300

// Hollow section, centre line 20 x 10 cm, corners (+-10, +-5): walls 1 bottom, 2 right,
// 3 top, 4 left, the bottom and top of thickness t_f, the sides t_w.
inline void Build_Hollow_Section(double t_f = 1.0, double t_w = 1.0) {
  DwqbTest::Build({{1, -10, -5}, {2, 10, -5}, {3, 10, 5}, {4, -10, 5}},
                  {{1, 1, 2, t_f}, {2, 2, 3, t_w}, {3, 3, 4, t_f}, {4, 4, 1, t_w}});
}

// Two cells 10 x 10 side by side (outer box 20 x 10), t = 1; wall 7 is the middle web.
inline void Build_Two_Cells() {
  DwqbTest::Build({{1, -10, -5}, {2, 0, -5}, {3, 10, -5}, {4, 10, 5}, {5, 0, 5}, {6, -10, 5}},
                  {{1, 1, 2, 1.0},
                   {2, 2, 3, 1.0},
                   {3, 3, 4, 1.0},
                   {4, 4, 5, 1.0},
                   {5, 5, 6, 1.0},
                   {6, 6, 1, 1.0},
                   {7, 2, 5, 1.0}});
}

// A ladder of two rails 10 cm apart and rungs every 10 cm, t = 1: rungs - 1 cells.
inline void Build_Ladder(int rungs) {
  for (int i = 0; i < rungs; ++i) {
    Add_DWQB_Node(2 * i + 1, 10.0 * i, 5);
    Add_DWQB_Node(2 * i + 2, 10.0 * i, -5);
  }
  int id = 1;
  for (int i = 0; i < rungs; ++i) Add_DWQB_Straight_Line(id++, 2 * i + 1, 2 * i + 2, 1.0);
  for (int i = 0; i + 1 < rungs; ++i) {
    Add_DWQB_Straight_Line(id++, 2 * i + 1, 2 * i + 3, 1.0);
    Add_DWQB_Straight_Line(id++, 2 * i + 2, 2 * i + 4, 1.0);
  }
}
