// Outline triangulation of a computed section: slices per strip, refinement, weld seams,
// the areas of the triangles and the point results at their nodes.
#include "zelkextr/dwqbtri.h"

#include <gtest/gtest.h>

#include <cmath>

#include "zelkextr/dwqb_fixture.h"
#include "zelkextr/dwqb_outline_fixture.h"
#include "zelkextr/dwqb_points.h"

namespace {

using DwqbTriangulationTest = DwqbTest;

DWQB_OUTLINE_TRIANGULATION* Triangulate(const DWQB_TRI_OPTIONS* options = nullptr) {
  return Create_DWQB_OUTLINE_TRIANGULATION(0, 1, 0.0, 0.0, 1, 0.0, 2, 0.0, 0.0, options);
}

double Area(const DWQB_OUTLINE_TRIANGULATION* tri) {
  double sum = 0.0;
  for (int i = 0; i < tri->triangle_count; ++i) {
    const int* c = tri->triangles[i].corner;
    const DWQB_TRI_NODE &a = tri->nodes[c[0]], &b = tri->nodes[c[1]], &d = tri->nodes[c[2]];
    sum += 0.5 * std::fabs((b.y - a.y) * (d.z - a.z) - (d.y - a.y) * (b.z - a.z));
  }
  return sum;
}

void Solve_Outline(void (*build)()) {
  Reset_DWQB();
  build();
  DWQB_Outline_Switch = 1;
  ASSERT_EQ(Calc_DWQB_Section(), 0);
}

void Straight_Wall() { DwqbTest::Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1.0}}); }

// A straight wall 10 x 1 with the default options: the end zones have no fillet, so their
// one slice falls on the ends and gives no triangle; the main strip has 10 slices of four
// triangles: 40. Level 2 makes 4 of each (160), level 3 nine (360). The triangles cover the
// wall: area 10.
TEST_F(DwqbTriangulationTest, StraightWallSlicesAndRefinement) {
  Solve_Outline(Straight_Wall);
  struct Case {
    int level, triangles;
  };
  for (const Case& c : {Case{1, 40}, Case{2, 160}, Case{3, 360}}) {
    DWQB_TRI_OPTIONS options;
    options.level = c.level;
    DWQB_OUTLINE_TRIANGULATION* tri = Triangulate(&options);
    ASSERT_NE(tri, nullptr);
    EXPECT_EQ(tri->triangle_count, c.triangles) << c.level;
    EXPECT_NEAR(Area(tri), 10.0, 1e-9);
    Delete_DWQB_OUTLINE_TRIANGULATION(tri);
  }
}

// The triangles of every wall cover its outline: IPE 300 without fillets exactly (51.881
// cm2, its rectangles), with its root radius up to the chords of the fillets.
TEST_F(DwqbTriangulationTest, TrianglesCoverTheSection) {
  Solve_Outline(ipe300::Build);
  DWQB_OUTLINE_TRIANGULATION* tri = Triangulate();
  ASSERT_NE(tri, nullptr);
  EXPECT_NEAR(Area(tri), 2 * 15 * 1.07 + (30 - 2 * 1.07) * 0.71, 1e-9);
  Delete_DWQB_OUTLINE_TRIANGULATION(tri);
  Solve_Outline([] { Build_Rolled_I(30.0, 15.0, 0.71, 1.07, 1.5); });
  tri = Triangulate();
  ASSERT_NE(tri, nullptr);
  EXPECT_NEAR(Area(tri), V(kDWQB_A), 1e-3 * V(kDWQB_A));
  // Every node carries the point result at its place.
  for (int i = 0; i < tri->node_count; i += 7) {
    const DWQB_TRI_NODE& n = tri->nodes[i];
    DWQB_POINT_RESULT r;
    ASSERT_EQ(Calc_DWQB_Point_Result(n.wall_id, n.y, n.z, 0, 1, 0, 0, 1, 0, 2, 0, 0, &r), 1);
    EXPECT_EQ(n.f_M1, r.f_M1);
    EXPECT_EQ(n.tau_V2, r.tau_V2);
    EXPECT_EQ(n.omega, r.omega);
    EXPECT_EQ(n.s, r.s);
  }
  Delete_DWQB_OUTLINE_TRIANGULATION(tri);
}

// Weld seams are triangulated only with option flag 0x1; on the older path there is no
// triangulation. (A section of weld seams alone is no section: a wall carries the seam.)
TEST_F(DwqbTriangulationTest, WeldSeamsAndOlderPath) {
  Solve_Outline(Straight_Wall);
  DWQB_OUTLINE_TRIANGULATION* tri = Triangulate();
  ASSERT_NE(tri, nullptr);
  const int wall_nodes = tri->node_count, wall_triangles = tri->triangle_count;
  Delete_DWQB_OUTLINE_TRIANGULATION(tri);
  Solve_Outline([] {
    Straight_Wall();
    Add_DWQB_Node(3, 10, 10);
    Add_Wall(2, 2, 3, 0.5, 0, 0, 0, 0, 0.0, kDWQB_Weld_Seam);
  });
  tri = Triangulate();
  ASSERT_NE(tri, nullptr);
  EXPECT_EQ(tri->node_count, wall_nodes);
  EXPECT_EQ(tri->triangle_count, wall_triangles);
  Delete_DWQB_OUTLINE_TRIANGULATION(tri);
  DWQB_TRI_OPTIONS options;
  options.flags = kDWQB_Tri_Weld_Seams;
  tri = Triangulate(&options);
  ASSERT_NE(tri, nullptr);
  EXPECT_GT(tri->triangle_count, wall_triangles);
  Delete_DWQB_OUTLINE_TRIANGULATION(tri);

  Reset_DWQB();
  ipe300::Build();
  DWQB_Outline_Switch = 0;
  ASSERT_EQ(Calc_DWQB_Section(), 0);
  EXPECT_EQ(Triangulate(), nullptr);
  Delete_DWQB_OUTLINE_TRIANGULATION(nullptr);
}

}  // namespace
