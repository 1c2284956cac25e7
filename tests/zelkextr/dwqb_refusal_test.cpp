// Sections that are no sections are refused with their error code on both paths, and leave
// no values behind: a model of weld seams only (nothing carries), a node at an infinite
// coordinate, an arc whose rise is not a number, fillet radii that are negative or larger
// than the wall they sit on leaves room for, a wall whose thickness at one end is not above
// zero (though its mean thickness is).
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

// An angle: a leg of 10 cm along y whose thickness runs linearly from t_start to t_end, and
// a leg of 10 x 1 cm along z from the same corner.
void Tapered_Angle(double t_start, double t_end) {
  Add_DWQB_Node(1, 0.0, 0.0);
  Add_DWQB_Node(2, 10.0, 0.0);
  Add_DWQB_Node(3, 0.0, 10.0);
  DWQB_WALL_PARAM w{};
  w.t_start = t_start;
  w.t_end = t_end;
  Add_DWQB_Line(1, kDWQB_Wall, 1, 2, &w);
  Add_Wall(2, 1, 3, 1.0);
}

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
      // A leg 10 cm long, 1.0 cm thick at its start and -0.5 cm at its end: its mean
      // thickness 0.25 cm is positive, but its outline crosses itself where the thickness
      // passes zero and the leg would count A = 10 x 0.25 = 2.5 cm².
      {"negative thickness at one end", [] { Tapered_Angle(1.0, -0.5); }, kDWQB_Error_Thickness},
      {"negative thickness at the other end", [] { Tapered_Angle(-0.5, 1.0); },
       kDWQB_Error_Thickness},
      // Thickness 0 at an end: the leg runs out into a line that carries nothing.
      {"no thickness at one end", [] { Tapered_Angle(1.0, 0.0); }, kDWQB_Error_Thickness},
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
  // The sound taper, 1.0 to 0.5 cm, is a section on both paths: the centre-line model of
  // the older path counts A = 10 x (1.0 + 0.5) / 2 + 10 x 1 = 17.5 cm², the outline adds the
  // outer corner square 0.5 x 0.5 and loses the inner one where the legs overlap.
  for (const int outline : {0, 1}) {
    SCOPED_TRACE(outline);
    Clean();
    DWQB_Outline_Switch = outline;
    Tapered_Angle(1.0, 0.5);
    EXPECT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_NEAR(DWQB_Section_Values[kDWQB_A], 17.5, outline ? 0.25 : 1e-9);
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
