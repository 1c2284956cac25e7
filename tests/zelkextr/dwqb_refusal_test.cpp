// Sections that are no sections are refused with their error code on both paths, and leave
// no values behind: a model of weld seams only (nothing carries), a node at an infinite
// coordinate, an arc whose rise is not a number, fillet radii that are negative or larger
// than the wall they sit on leaves room for.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "zelkextr/dwqb_fixture.h"
#include "zelkextr/dwqb_model.h"
#include "zelkextr/dwqb_outline_fixture.h"
#include "zelkextr/dwqb_switch.h"

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(DwqbTest, SectionsThatAreNoSectionsAreRefused) {
  const struct {
    const char* name;
    void (*build)();
    int code;
  } kCases[] = {
      {"weld seams only",
       [] {
         Add_DWQB_Node(1, 0.0, 0.0);
         Add_DWQB_Node(2, 0.0, 10.0);
         Add_DWQB_Node(3, 5.0, 10.0);
         Add_Wall(1, 1, 2, 0.5, 0, 0, 0, 0, 0.0, kDWQB_Weld_Seam);
         Add_Wall(2, 2, 3, 0.5, 0, 0, 0, 0, 0.0, kDWQB_Weld_Seam);
       },
       kDWQB_Error_No_Model},
      {"infinite coordinate",
       [] {
         Add_DWQB_Node(1, 0.0, 0.0);
         Add_DWQB_Node(2, 0.0, kInf);
         Add_Wall(1, 1, 2, 1.0);
       },
       kDWQB_Error_Length},
      {"arc rise not a number",
       [] {
         Add_DWQB_Node(1, 0.0, 0.0);
         Add_DWQB_Node(2, 10.0, 0.0);
         Add_Wall(1, 1, 2, 1.0, 0, 0, 0, 0, kNaN);
       },
       kDWQB_Error_Length},
      {"negative fillet radius",
       [] {
         Add_DWQB_Node(1, 0.0, 0.0);
         Add_DWQB_Node(2, 0.0, 10.0);
         Add_DWQB_Node(3, 5.0, 10.0);
         Add_Wall(1, 1, 2, 1.0, 0, 0, -2.0, 0);
         Add_Wall(2, 2, 3, 1.0, -2.0, 0, 0, 0);
       },
       kDWQB_Error_Thickness},
  };
  for (const auto& c : kCases) {
    for (const int outline : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + (outline ? " (outline path)" : " (cell path)"));
      Clean();
      DWQB_Outline_Switch = outline;
      c.build();
      EXPECT_EQ(Calc_DWQB_Section(), c.code);
      EXPECT_EQ(DWQB_Section_Values[kDWQB_A], 0.0);
      EXPECT_EQ(DWQB_Section_Values[kDWQB_Iy], 0.0);
    }
  }
  DWQB_Outline_Switch = 0;
}

// Fillets larger than the walls they sit on: a rolled I of IPE 300 dimensions whose root
// radius exceeds the flange halves (7.5 cm from the web's centre line). The outline of such
// fillets would enclose ever more area (r 10 cm: 137.7 cm² instead of 53.8, r 50 cm: 2198).
TEST_F(DwqbTest, FilletsLargerThanTheirWallsAreRefused) {
  for (const double r : {10.0, 50.0}) {
    for (const int outline : {0, 1}) {
      SCOPED_TRACE(r);
      Clean();
      DWQB_Outline_Switch = outline;
      Build_Rolled_I(30.0, 15.0, 0.71, 1.07, r);
      EXPECT_EQ(Calc_DWQB_Section(), kDWQB_Error_Thickness);
      EXPECT_EQ(DWQB_Section_Values[kDWQB_A], 0.0);
    }
  }
  // The rolled radius, 1.5 cm, is sound: A = 53.81 cm² (EN 10365).
  Clean();
  DWQB_Outline_Switch = 1;
  Build_Rolled_I(30.0, 15.0, 0.71, 1.07, 1.5);
  EXPECT_EQ(Calc_DWQB_Section(), 0);
  EXPECT_NEAR(DWQB_Section_Values[kDWQB_A], 53.81, 0.01);
  DWQB_Outline_Switch = 0;
}

}  // namespace
