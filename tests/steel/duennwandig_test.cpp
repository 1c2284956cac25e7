// Thin-walled models of the profile manager's records: the sloped flange, the four-arc
// ellipse, the builders' nodes, walls and radii, and the models of the shipped profile data
// computed by the solver's outline path against the published and tabulated section values.
#include "steel/duennwandig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "steel/profil_outline.h"
#include "steel_fixture.h"
#include "ui/dbgalloc.h"
#include "zelkextr/dwqb.h"
#include "zelkextr/dwqb_switch.h"
#include "zelkextr/profil.h"
#include "zelkextr/profilmanager.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A record of the given shape with the values set by position.
ProfilData_Struct Record(int form, int code, std::initializer_list<std::pair<int, float>> values) {
  ProfilData_Struct p{};
  p.form = form;
  p.code = code;
  for (const auto& [i, v] : values) p.werte[i] = v;
  return p;
}

// Owns a model for the length of a test.
struct Model {
  explicit Model(const ProfilData_Struct* p) : m(Make_Thin_Walled_Model(p)) {}
  ~Model() { Free_Thin_Walled_Model(m); }
  const Thin_Walled_Element& e(int i) const { return *m->elements[i]; }
  const Thin_Walled_Node& n(int i) const { return *m->nodes[i]; }
  bool Counts(int nodes, int elements) const {
    return m && m->node_count == nodes && m->element_count == elements;
  }
  Thin_Walled_Model* m;
};

// DIN 1025-1 I200 flange: e = b/2 = 45 mm, t = 11.3 mm at g = b/4 = 22.5 mm, slope 14 %.
// alpha = atan(0.14) / 2 = 0.0695480 rad = 3.98481 deg; k = 45 tan(alpha) = 45 x 0.0696603
// = 3.13471 mm, F = 0.5: h_a = 5.65 - 1.56736 = 4.08264, h_b = 7.21736; cos(alpha) =
// 0.997583, t_a = 2 h_a / cos(alpha) = 8.18507 (8.185), t_b = 14.46969 (14.470). Without a
// slope the flange keeps t; a flange of no length has F = 0.5.
TEST(SlopedFlange, DinFlangeAndTheLimits) {
  struct Case {
    double e, t, g, p;
    double t_a, t_b, h_a, h_b, angle;
  } cases[] = {
      {45, 11.3, 22.5, 14, 8.18507, 14.46969, 4.08264, 7.21736, 3.98481},
      {45, 11.3, 22.5, 0, 11.3, 11.3, 5.65, 5.65, 0},
      {45, 11.3, 10.0, -5, 11.3, 11.3, 5.65, 5.65, 0},
      // g at the start: the start keeps half of t, the end gains k: 5.65 + 3.13471.
      {45, 11.3, 0.0, 14, 11.3 / 0.997583, 2 * 8.78471 / 0.997583, 5.65, 8.78471, 3.98481},
      // e = 0: k = 0, both half thicknesses t/2, thickness t / cos(alpha).
      {0, 10, 0, 14, 10 / 0.997583, 10 / 0.997583, 5, 5, 3.98481},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.g + 100 * c.p + c.e);
    const Sloped_Flange f = Calc_Sloped_Flange(c.e, c.t, c.g, c.p);
    EXPECT_NEAR(f.t_start, c.t_a, 1e-4);
    EXPECT_NEAR(f.t_end, c.t_b, 1e-4);
    EXPECT_NEAR(f.h_start, c.h_a, 1e-5);
    EXPECT_NEAR(f.h_end, c.h_b, 1e-5);
    EXPECT_NEAR(f.angle, c.angle, 1e-5);
  }
}

// The four arcs meet on the ellipse with a common tangent: the point (x, e_z) satisfies
// x^2/c^2 + e_z^2/b^2 = 1, the arc through (0, b) has its centre at (0, b - r_b), the one
// through (c, 0) at (c - r_c, 0), and both centres lie on the normal through the point, on
// the same side (the arcs continue each other instead of forming a cusp).
TEST(EllipseArcs, MeetTangentiallyOnTheEllipse) {
  const double pairs[][2] = {{5, 10}, {10, 5}, {2, 20}, {20, 2}, {7.5, 7.6}, {1, 300}, {4, 4}};
  for (const auto& bc : pairs) {
    const double b = bc[0], c = bc[1];
    SCOPED_TRACE(b * 1000 + c);
    Ellipse_Arcs a{};
    ASSERT_EQ(Calc_Ellipse_Arcs(b, c, &a), 1);
    ASSERT_GT(a.x, 0.0);
    ASSERT_LT(a.x, c);
    EXPECT_NEAR(a.x * a.x / (c * c) + a.e_z * a.e_z / (b * b), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(a.rise_c, c - a.x);
    EXPECT_DOUBLE_EQ(a.rise_b, b - a.e_z);
    const double r_b = (a.x * a.x + a.rise_b * a.rise_b) / (2 * a.rise_b);
    const double r_c = (a.rise_c * a.rise_c + a.e_z * a.e_z) / (2 * a.rise_c);
    const double u_y = a.x, u_z = a.e_z - (b - r_b);     // centre of the b-arc -> point
    const double v_y = a.x - (c - r_c), v_z = a.e_z;     // centre of the c-arc -> point
    EXPECT_NEAR(std::hypot(u_y, u_z), r_b, 1e-9 * r_b);  // the point is on both arcs
    EXPECT_NEAR(std::hypot(v_y, v_z), r_c, 1e-9 * r_c);
    EXPECT_NEAR((u_y * v_z - u_z * v_y) / (r_b * r_c), 0.0, 1e-9);  // common normal
    EXPECT_GT(u_y * v_y + u_z * v_z, 0.0);                          // same side
    if (b == c) {
      EXPECT_NEAR(r_b, b, 1e-9);  // a circle stays a circle
      EXPECT_NEAR(r_c, c, 1e-9);
    }
  }
  Ellipse_Arcs a{};
  EXPECT_EQ(Calc_Ellipse_Arcs(0.0, 5.0, &a), 0);
  EXPECT_EQ(Calc_Ellipse_Arcs(5.0, -1.0, &a), 0);
  EXPECT_EQ(Calc_Ellipse_Arcs(NAN, 5.0, &a), 0);
}

// The builders: nodes, walls, thicknesses, cut angles and radii of each shape letter.
TEST(ThinWalledModel, IBeamWithAndWithoutFlangeSlope) {
  // h 20, b 9, s 0.75, t 1.13, r1 0.75, r2 0.45 (cm), slope 0 and 14 %.
  for (const float slope : {0.0f, 14.0f}) {
    SCOPED_TRACE(slope);
    const ProfilData_Struct p = Record(
        'D', 5, {{0, 20}, {1, 9}, {2, 0.75f}, {3, 1.13f}, {26, 0.75f}, {27, 0.45f}, {37, slope}});
    const Model m(&p);
    ASSERT_TRUE(m.Counts(6, 5));
    const int kinds[6] = {1, 3, 1, 1, 3, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.n(i).kind, kinds[i]);
    const int ends[5][2] = {{0, 1}, {2, 1}, {1, 4}, {3, 4}, {5, 4}};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(m.e(i).start, ends[i][0]);
      EXPECT_EQ(m.e(i).end, ends[i][1]);
      EXPECT_EQ(m.e(i).rise, 0.0);
    }
    const Thin_Walled_Element& tip = m.e(0);
    if (slope == 0.0f) {
      EXPECT_FLOAT_EQ(tip.t_start, 1.13f);
      EXPECT_FLOAT_EQ(tip.t_end, 1.13f);
      EXPECT_EQ(tip.cut_start, 0.0);
      EXPECT_FLOAT_EQ(m.n(0).z, 0.565f);
    } else {
      // Thinner at the tip, angle atan(0.14) / 2 = 3.98481 degrees.
      EXPECT_LT(tip.t_start, tip.t_end);
      EXPECT_NEAR(tip.cut_start, 3.98481, 1e-5);
      EXPECT_NEAR(m.e(1).cut_start, -3.98481, 1e-5);
      EXPECT_NEAR(m.e(3).cut_start, -3.98481, 1e-5);
      EXPECT_NEAR(m.e(4).cut_start, 3.98481, 1e-5);
    }
    // Toe radius at the tips on the inner faces, root radius at the web on both faces.
    EXPECT_EQ(tip.r_start_2 + tip.r_end_2, 0.0);
    EXPECT_FLOAT_EQ(tip.r_start_1, 0.45f);
    EXPECT_FLOAT_EQ(tip.r_end_1, 0.75f);
    EXPECT_FLOAT_EQ(m.e(1).r_start_2, 0.45f);
    EXPECT_FLOAT_EQ(m.e(2).r_start_1, 0.75f);
    EXPECT_FLOAT_EQ(m.e(2).r_end_2, 0.75f);
    EXPECT_FLOAT_EQ(m.e(2).t_start, 0.75f);
    // Symmetric about the half height: node 3 mirrors node 0.
    EXPECT_DOUBLE_EQ(m.n(3).z, 20.0 - m.n(0).z);
    EXPECT_DOUBLE_EQ(m.n(1).y, 4.5);
  }
}

// DIN 1026-1 channels of series 15: the nominal thickness lies at b/2 up to a height of
// 300 mm and at (b - s)/2 from the tip above (the record holds the height in cm). With
// b = 10, s = 1, t = 1.6, slope 5 %: e = b - s/2 = 9.5; alpha = atan(0.05)/2 = 0.0249792,
// tan(alpha) = 0.0249844; tip half thickness 0.8 - e tan(alpha) g/e = 0.8 - g tan(alpha), so
// g = b/2 = 5 gives 0.675078 and g = e/2 = 4.75 gives 0.681324.
TEST(ThinWalledModel, ChannelNominalThicknessPosition) {
  struct Case {
    int code;
    float h, slope;
    double h_tip;
  } cases[] = {
      {15, 30, 5, 0.8 - 5.0 * 0.0249844},
      {15, 32, 5, 0.8 - 4.75 * 0.0249844},
      {54, 32, 5, 0.8 - 4.75 * 0.0249844},
      {54, 30, 5, 0.8 - 5.0 * 0.0249844},
      {16, 20, 5, 0.8 - 4.75 * 0.0249844},
      {17, 40, 5, 0.8 - 5.0 * 0.0249844},
      {15, 32, 0, 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code * 1000 + c.h);
    const ProfilData_Struct p = Record(
        'U', c.code, {{0, c.h}, {1, 10}, {2, 1}, {3, 1.6f}, {26, 1.6f}, {27, 0.8f}, {37, c.slope}});
    const Model m(&p);
    ASSERT_TRUE(m.Counts(4, 3));
    EXPECT_NEAR(m.n(0).z, c.h_tip, 1e-6);
    EXPECT_DOUBLE_EQ(m.n(1).y, 9.5);
    EXPECT_DOUBLE_EQ(m.n(3).z, c.h - m.n(0).z);
    // The lower flange runs from the web to its tip: thicknesses and cut reversed.
    EXPECT_EQ(m.e(2).t_start, m.e(0).t_end);
    EXPECT_EQ(m.e(2).cut_end, -m.e(0).cut_start);
    EXPECT_FLOAT_EQ(m.e(1).r_start_2, 1.6f);
    EXPECT_FLOAT_EQ(m.e(2).r_end_2, 0.8f);
    if (c.slope == 0.0f) {
      EXPECT_FLOAT_EQ(m.e(0).t_start, 1.6f);
    }
  }
}

TEST(ThinWalledModel, AnglesTeesZedsHollowAndFlatSections) {
  // Angles: series 60 rounds the outer edges too (q2 = r2 at the toes, q3 = r3 at the heel).
  for (const int code : {30, 60}) {
    const ProfilData_Struct p =
        Record('L', code, {{0, 10}, {1, 8}, {2, 1}, {26, 1.2f}, {27, 0.6f}, {28, 0.3f}});
    const Model m(&p);
    ASSERT_TRUE(m.Counts(3, 2));
    EXPECT_DOUBLE_EQ(m.n(1).y, 7.5);
    EXPECT_DOUBLE_EQ(m.n(1).z, 9.5);
    EXPECT_FLOAT_EQ(m.e(0).r_start_2, 0.6f);
    EXPECT_FLOAT_EQ(m.e(0).r_end_2, 1.2f);
    EXPECT_FLOAT_EQ(m.e(1).r_start_2, 1.2f);
    EXPECT_FLOAT_EQ(m.e(0).r_start_1, code == 60 ? 0.6f : 0.0f);
    EXPECT_FLOAT_EQ(m.e(0).r_end_1, code == 60 ? 0.3f : 0.0f);
    EXPECT_FLOAT_EQ(m.e(1).r_end_1, code == 60 ? 0.6f : 0.0f);
  }
  // T with a web slope of 2 %: o = (h - h_b) 0.02 around the nominal web thickness; a
  // negative radius counts as none.
  {
    const ProfilData_Struct p = Record(
        'T', 40, {{0, 10}, {1, 10}, {2, 1}, {3, 1}, {26, 1}, {27, -0.5f}, {28, 0.5f}, {38, 2}});
    const Model m(&p);
    ASSERT_TRUE(m.Counts(4, 3));
    const double o = (10.0 - 0.5) * 0.02;
    EXPECT_NEAR(m.e(2).t_start, 1.0 + o, 1e-12);
    EXPECT_NEAR(m.e(2).t_end, 1.0 - o, 1e-12);
    EXPECT_EQ(m.e(2).r_end_2, 0.5);
    EXPECT_EQ(m.e(0).r_start_1, 0.0);
    EXPECT_EQ(m.n(3).kind, 1);
    EXPECT_EQ(m.n(3).z, 10.0);
  }
  // Z: flanges from the outer tips to the web, the root radius on the inner sides.
  {
    const ProfilData_Struct p = Record('Z', 70, {{0, 16}, {1, 13}, {2, 0.7f}, {3, 1}, {26, 1}});
    const Model m(&p);
    ASSERT_TRUE(m.Counts(4, 3));
    EXPECT_DOUBLE_EQ(m.n(0).y, 13.0);
    EXPECT_DOUBLE_EQ(m.n(2).z, 15.5);
    EXPECT_EQ(m.e(1).r_start_1, 1.0);
    EXPECT_EQ(m.e(1).r_end_2, 1.0);
    EXPECT_EQ(m.e(1).r_start_2 + m.e(1).r_end_1, 0.0);
  }
  // Rectangular hollow: outer radius r1 on the outer faces, inner r2 on the inner ones.
  {
    const ProfilData_Struct p =
        Record('R', 50, {{0, 10}, {1, 6}, {2, 0.5f}, {26, 0.75f}, {27, 0.5f}});
    const Model m(&p);
    ASSERT_TRUE(m.Counts(4, 4));
    EXPECT_EQ(m.e(0).start, 1);
    EXPECT_EQ(m.e(0).r_start_2, 0.5);
    EXPECT_EQ(m.e(3).r_start_2, 0.75);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.n(i).kind, 2);
  }
  // Circular and elliptical tubes: arcs only; a flat bar: one wall as thick as the bar.
  {
    const ProfilData_Struct p = Record('K', 55, {{0, 16.83f}, {1, 16.83f}, {2, 0.5f}});
    const Model m(&p);
    ASSERT_TRUE(m.Counts(2, 2));
    EXPECT_NEAR(m.e(0).rise, -(16.83 - 0.5) / 2, 1e-6);
    EXPECT_EQ(m.e(1).rise, m.e(0).rise);
    EXPECT_EQ(m.e(1).start, 1);
  }
  {
    // Elliptical 20 x 10 with t = 1: semi-axes b = 9.5 (z) and c = 4.5 (y), centre (5, 10).
    const ProfilData_Struct p = Record('E', 80, {{0, 20}, {1, 10}, {2, 1}, {3, 1}});
    const Model m(&p);
    ASSERT_TRUE(m.Counts(4, 4));
    for (int i = 0; i < 4; ++i) {
      const double y = m.n(i).y - 5.0, z = m.n(i).z - 10.0;
      EXPECT_NEAR(y * y / (4.5 * 4.5) + z * z / (9.5 * 9.5), 1.0, 1e-12);
      EXPECT_LT(m.e(i).rise, 0.0);
    }
    EXPECT_NEAR(m.e(0).rise, -(9.5 - (m.n(0).z - 10.0)), 1e-12);
    EXPECT_NEAR(m.e(1).rise, -(4.5 - (m.n(0).y - 5.0)), 1e-12);
    EXPECT_EQ(m.e(2).rise, m.e(0).rise);
  }
  {
    const ProfilData_Struct p = Record('F', 90, {{0, 1}, {1, 10}});
    const Model m(&p);
    ASSERT_TRUE(m.Counts(2, 1));
    EXPECT_EQ(m.e(0).t_start, 1.0);
    EXPECT_EQ(m.n(1).y, 10.0);
    EXPECT_EQ(m.n(1).z, 0.5);
  }
  // Nothing for a missing record, a round bar and a letter that is no shape.
  EXPECT_EQ(Make_Thin_Walled_Model(nullptr), nullptr);
  for (const int form : {int('O'), int('X'), 0}) {
    const ProfilData_Struct p = Record(form, 1, {{0, 10}, {1, 10}, {2, 1}, {3, 1}});
    EXPECT_EQ(Make_Thin_Walled_Model(&p), nullptr);
  }
}

TEST(ThinWalledModel, TraceLinesOnlyWithTheSwitch) {
  const ProfilData_Struct flat = Record('F', 90, {{0, 1}, {1, 10}});
  const ProfilData_Struct none = Record('E', 80, {{0, 1}, {1, 10}, {3, 1}});  // b = 0
  testing::internal::CaptureStderr();
  Free_Thin_Walled_Model(Make_Thin_Walled_Model(&flat));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  Profil_Trace_Switch = 1;
  testing::internal::CaptureStderr();
  Free_Thin_Walled_Model(Make_Thin_Walled_Model(&flat));
  EXPECT_EQ(Make_Thin_Walled_Model(&none), nullptr);
  const ProfilData_Struct bar = Record('O', 90, {{0, 1}});
  EXPECT_EQ(Make_Thin_Walled_Model(&bar), nullptr);
  const std::string text = testing::internal::GetCapturedStderr();
  Profil_Trace_Switch = 0;
  EXPECT_EQ(text, Cp850_To_Utf8("dünnwandigen Querschnitt erzeugt\n"
                                "dünnwandiger Querschnitt konnte nicht erzeugt werden\n"
                                "dünnwandiger Querschnitt konnte nicht erzeugt werden\n"));
  EXPECT_NE(text.find("d\xC3\xBCnnwandig"), std::string::npos);  // UTF-8 on the console
}

// Memory refused at any of the I section's 14 allocations (model, two tables, six nodes,
// five walls): no model, nothing left allocated; with memory the model is complete.
TEST(ThinWalledModel, RefusedMemoryGivesNoModel) {
  const ProfilData_Struct p = Record('D', 1, {{0, 30}, {1, 15}, {2, 0.71f}, {3, 1.07f}});
  for (int n = 0; n < 14; ++n) {
    Set_Dbg_Alloc_Fehler(n);
    EXPECT_EQ(Make_Thin_Walled_Model(&p), nullptr) << n;
  }
  Set_Dbg_Alloc_Fehler(-1);
  const Model m(&p);
  EXPECT_TRUE(m.Counts(6, 5));
}

// Section values of a record's model, mapped through its shape template (or the given
// one), computed on the solver's outline path.
struct Values {
  int err;
  double A, Iy, Iz, ys, zs, Iyz;
};
Values Solve_Model(const ProfilData_Struct* p, const Thin_Walled_Template* tmpl = nullptr) {
  Reset_DWQB();
  if (!p) return {-1, 0, 0, 0, 0, 0, 0};
  Thin_Walled_Model* model = Make_Thin_Walled_Model(p);
  EXPECT_NE(model, nullptr);
  if (!tmpl) tmpl = Get_Thin_Walled_Template(p->form);
  double ct[100];
  int32_t kind[100], nodes = 0, lines = 0, start[100], end[100];
  int filled = 0;
  float y[100], z[100], t[100];
  const Profil_Model_Out out{ct, kind, &filled, &nodes, y, z, &lines, start, end, t};
  const int mapped = model && tmpl && Map_Thin_Walled_Model(model, tmpl, 0.0, 0.0, out);
  Free_Thin_Walled_Model(model);
  EXPECT_EQ(mapped, 1);
  const int saved = DWQB_Outline_Switch;
  DWQB_Outline_Switch = 1;
  const int err = Calc_DWQB_Section();
  DWQB_Outline_Switch = saved;
  const double* V = DWQB_Section_Values;
  return {err, V[kDWQB_A], V[kDWQB_Iy], V[kDWQB_Iz], V[kDWQB_Ys], V[kDWQB_Zs], V[kDWQB_Iyz]};
}

// Models without radii and slopes are their rectangles (y across, z down, cm):
// F 10 x 1: A 10, y_s 5, z_s 0.5, I_y 10 x 1³/12 = 0.8333, I_z 1 x 10³/12 = 83.333.
// Z h 10, b 10, s = t = 1: flanges y 4.5..10 at z 0..1 and y 0..5.5 at z 9..10 (5.5 each),
//   web y 4.5..5.5 at z 1..9 (8): A 19, centre (5, 5); I_y = 2 (5.5/12 + 5.5 x 4.5²) + 8³/12
//   = 266.333; I_z = 2 (5.5³/12 + 5.5 x 2.25²) + 8/12 = 84.083; I_yz = 2 x 5.5 x (+-2.25)
//   (-+4.5) = -111.375.
// L a 10, b 8, s 1: leg y 7..8 at z 0..10 (10), leg y 0..7 at z 9..10 (7): A 17,
//   y_s = (75 + 24.5)/17 = 5.8529, z_s = (50 + 66.5)/17 = 6.8529; I_y = 1000/12 + 10 x
//   1.8529² + 7/12 + 7 x 2.6471² = 167.299; I_z = 10/12 + 10 x 1.6471² + 343/12 + 7 x
//   2.3529² = 95.299; I_yz = 10 (1.6471)(-1.8529) + 7 (-2.3529)(2.6471) = -74.118.
// T h 10, b 10, s = t = 1: flange z 0..1 (10), web y 4.5..5.5 at z 1..10 (9): A 19,
//   z_s = (5 + 49.5)/19 = 2.8684; I_y = 10/12 + 10 x 2.3684² + 729/12 + 9 x 2.6316²
//   = 180.004; I_z = 1000/12 + 9/12 = 84.083.
// U h 10, b 5, s = t = 1: flanges y 0..5 (5 each), web y 4..5 at z 1..9 (8): A 18,
//   y_s = (2 x 12.5 + 36)/18 = 3.3889; I_y = 2 (5/12 + 5 x 4.5²) + 512/12 = 246.0;
//   I_z = 2 (125/12 + 5 x 0.8889²) + 8/12 + 8 x 1.1111² = 39.278.
// R h 10, b 6, s 1: A = 60 - 4 x 8 = 28; I_y = (6 x 10³ - 4 x 8³)/12 = 329.333;
//   I_z = (10 x 6³ - 8 x 4³)/12 = 137.333.
TEST(ThinWalledModel, ModelsWithoutRadiiAreTheirRectangles) {
  const Thin_Walled_Template flat = {2, 1, {0, 1}, {{0, 0}}};
  struct Case {
    ProfilData_Struct p;
    double A, ys, zs, Iy, Iz, Iyz;
  } cases[] = {
      {Record('F', 90, {{0, 1}, {1, 10}}), 10, 5, 0.5, 0.83333, 83.3333, 0},
      {Record('Z', 70, {{0, 10}, {1, 10}, {2, 1}, {3, 1}}), 19, 5, 5, 266.333, 84.0833, -111.375},
      {Record('L', 30, {{0, 10}, {1, 8}, {2, 1}}), 17, 5.85294, 6.85294, 167.299, 95.2990,
       -74.1176},
      {Record('T', 40, {{0, 10}, {1, 10}, {2, 1}, {3, 1}}), 19, 5, 2.86842, 180.004, 84.0833, 0},
      {Record('U', 15, {{0, 10}, {1, 5}, {2, 1}, {3, 1}}), 18, 3.38889, 5, 246.0, 39.2778, 0},
      {Record('R', 50, {{0, 10}, {1, 6}, {2, 1}, {3, 1}}), 28, 3, 5, 329.333, 137.333, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<char>(c.p.form));
    const Values v = Solve_Model(&c.p, c.p.form == 'F' ? &flat : nullptr);
    ASSERT_EQ(v.err, 0);
    EXPECT_NEAR(v.A, c.A, 1e-9 * c.A);
    EXPECT_NEAR(v.ys, c.ys, 1e-5);
    EXPECT_NEAR(v.zs, c.zs, 1e-5);
    EXPECT_NEAR(v.Iy, c.Iy, 1e-5 * c.Iy);
    EXPECT_NEAR(v.Iz, c.Iz, 1e-5 * c.Iz);
    EXPECT_NEAR(v.Iyz, c.Iyz, 1e-4);
  }
  Reset_DWQB();
}

// An elliptical tube 200 x 100 x 8 mm on its four arcs: centre-line semi-axes b = 9.6 cm
// (z), c = 4.6 cm (y). The arcs meet at x = 2.3404, e_z = 8.2646 with the radii r_b = 2.7186
// (through the vertex on z) and r_c = 16.2439 (through the vertex on y), both normals at
// phi = 0.53377 rad from the y axis: the centre line is 2 (r_b (pi - 2 phi) + 2 r_c phi) =
// 45.959 cm long, A = t x 45.959 = 36.767 cm²; t int z² ds = 1411.56 cm⁴, t int y² ds =
// 440.97 cm⁴ over the arcs. The solver integrates the arcs as polygons (as for the circular
// tube, about -0.1 %). Against the true ellipse (Ramanujan's perimeter 46.004 cm: A = 36.80;
// thin-ring I_y 1410.9, I_z 454.8 by numerical integration) the arcs keep A and I_y within
// 0.5 %; I_z, set by the flat arcs of the narrow sides, comes out 3 % low.
TEST(ThinWalledModel, EllipticalTubeOnItsFourArcs) {
  const ProfilData_Struct p = Record('E', 80, {{0, 20}, {1, 10}, {2, 0.8f}, {3, 0.8f}});
  const Thin_Walled_Template one_to_one = {4, 4, {0, 1, 2, 3}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}};
  const Values v = Solve_Model(&p, &one_to_one);
  ASSERT_EQ(v.err, 0);
  EXPECT_NEAR(v.A / 36.767, 1.0, 0.003);
  EXPECT_NEAR(v.Iy / 1411.56, 1.0, 0.003);
  EXPECT_NEAR(v.Iz / 440.97, 1.0, 0.003);
  EXPECT_NEAR(v.A / 36.80, 1.0, 0.005);
  EXPECT_NEAR(v.Iy / 1410.9, 1.0, 0.005);
  EXPECT_NEAR(v.Iz / 454.8, 0.97, 0.005);
  EXPECT_NEAR(v.ys, 5.0, 1e-9);
  EXPECT_NEAR(v.zs, 10.0, 1e-9);
  EXPECT_NEAR(v.Iyz, 0.0, 1e-9 * v.Iy);
  Reset_DWQB();
}

// The manager's models of the shipped profile data, computed by the solver's outline path
// (exact wall outlines with the fillets), against the values of the records, which the data
// generator integrates over the exact contour of the published dimensions.
class ManagerModelTest : public SteelTest {
 protected:
  void TearDown() override {
    Reset_Profilmanager();
    Reset_Profil_State();
    SteelTest::TearDown();
  }

  // The record's model through its template (or the given one) on the outline path.
  static Values Solve(const char* name, const Thin_Walled_Template* tmpl = nullptr) {
    const ProfilData_Struct* p = Find_Profil(name);
    EXPECT_NE(p, nullptr) << name;
    return Solve_Model(p, tmpl);
  }
};

// Rolled I sections with parallel flanges: the record's A, I_y, I_z (generator: exact
// contour with the root radius, 64 chords per quarter fillet) to 2e-4. For IPE 300 these are
// the EN 10365 values 53.81 cm², 8356 cm⁴, 603.8 cm⁴, for HE 200 B 78.08, 5696, 2003.
// Hollow sections after EN 10210-2 with outer radius 1.5 t and inner radius t: QHS
// 100 x 5 has A = 18.73 cm², I = 279.4 cm⁴ (published 18.7 / 279). The rectangular tube's
// model carries both radii, so it reproduces the published values.
TEST_F(ManagerModelTest, RolledSectionsReproduceTheirRecords) {
  struct Case {
    const char* name;
    double A, Iy, Iz, tolerance;
  } cases[] = {
      {"IPE300", 53.81, 8356.0, 603.8, 2e-3},
      {"HE200B", 78.08, 5696.0, 2003.0, 2e-3},
      {"QR100X5", 18.73, 279.4, 279.4, 2e-3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProfilData_Struct* p = Find_Profil(c.name);
    ASSERT_NE(p, nullptr);
    const Values v = Solve(c.name);
    ASSERT_EQ(v.err, 0);
    // Against the published values (rounded to four digits in the tables) ...
    EXPECT_NEAR(v.A / c.A, 1.0, c.tolerance);
    EXPECT_NEAR(v.Iy / c.Iy, 1.0, c.tolerance);
    EXPECT_NEAR(v.Iz / c.Iz, 1.0, c.tolerance);
    // ... and against the record's own exact-contour values.
    EXPECT_NEAR(v.A / p->werte[kProfilA], 1.0, 2e-4);
    EXPECT_NEAR(v.Iy / p->werte[kProfilIy], 1.0, 2e-4);
    EXPECT_NEAR(v.Iz / p->werte[kProfilIz], 1.0, 2e-4);
  }
}

// Sloped flanges (DIN 1025-1 I200: slope 14 %; DIN 1026-1 U200: 8 %) are modelled by walls
// whose centre line has half the slope; the model stays within 1 % of the exact contour
// (published: I200 A 33.4 cm², I_y 2140 cm⁴, I_z 117 cm⁴; U200 A 32.2, I_y 1910, I_z 148).
TEST_F(ManagerModelTest, SlopedFlangesWithinOnePercent) {
  struct Case {
    const char* name;
    double A, Iy, Iz;
  } cases[] = {{"IPN200", 33.4, 2140.0, 117.0}, {"UPN200", 32.2, 1910.0, 148.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProfilData_Struct* p = Find_Profil(c.name);
    ASSERT_NE(p, nullptr);
    const Values v = Solve(c.name);
    ASSERT_EQ(v.err, 0);
    EXPECT_NEAR(v.A / p->werte[kProfilA], 1.0, 0.01);
    EXPECT_NEAR(v.Iy / p->werte[kProfilIy], 1.0, 0.01);
    EXPECT_NEAR(v.Iz / p->werte[kProfilIz], 1.0, 0.01);
    EXPECT_NEAR(v.A / c.A, 1.0, 0.01);
    EXPECT_NEAR(v.Iy / c.Iy, 1.0, 0.01);
    EXPECT_NEAR(v.Iz / c.Iz, 1.0, 0.01);
  }
}

// A circular tube has no template (two arc walls match no shape of the outline generator);
// mapped one to one, the solver integrates its arcs as polygons. CHS 168.3 x 5:
// A = pi/4 (16.83² - 15.83²) = 25.651 cm², I = pi/64 (16.83⁴ - 15.83⁴) = 855.85 cm⁴. The
// inscribed polygons lose about (2 pi / n)² / 6 of the area: -0.10 % and -0.21 % here.
TEST_F(ManagerModelTest, CircularTubeAsPolygonOfItsArcs) {
  const Thin_Walled_Template one_to_one = {2, 2, {0, 1}, {{0, 0}, {1, 0}}};
  const Values v = Solve("RO168.3X5", &one_to_one);
  ASSERT_EQ(v.err, 0);
  EXPECT_NEAR(v.A / 25.651 - 1.0, -0.0010, 0.0003);
  EXPECT_NEAR(v.Iy / 855.85 - 1.0, -0.0021, 0.0005);
  EXPECT_NEAR(v.Iz / v.Iy, 1.0, 1e-9);
  EXPECT_EQ(Get_Thin_Walled_Template('K'), nullptr);
  EXPECT_EQ(Get_Thin_Walled_Template('E'), nullptr);
  EXPECT_EQ(Get_Thin_Walled_Template('F'), nullptr);
}

// With the profile manager installed, the profile module's model of a rolled profile is
// the manager's: the record's flange walls with their root fillets, plates from the solver.
class ManagerInstalledTest : public ManagerModelTest {
 protected:
  void SetUp() override {
    ManagerModelTest::SetUp();
    const std::string exec = dir_ + "/exec";
    std::filesystem::create_directories(exec);
    Write_File(exec + "/Seltrix.exe", "");
    setenv("EXEC", exec.c_str(), 1);
    Enable_Profilmanager();  // its models take the solver's outline path
  }
  void TearDown() override {
    unsetenv("EXEC");
    ManagerModelTest::TearDown();
  }
};

TEST_F(ManagerInstalledTest, ProfileModuleTakesTheManagerModel) {
  ASSERT_EQ(Is_Profilmanager_Installed(), 1);
  const float d[36] = {30.0f, 15.0f, 0.71f, 1.07f};
  double ct[100];
  int32_t kind[100], nodes = 0, lines = 0, start[100], end[100];
  int filled = -1;
  float y[100], z[100], t[100];
  Reset_DWQB();
  Build_Profil_Model(1, "  IPE300 ", d, {ct, kind, &filled, &nodes, y, z, &lines, start, end, t},
                     nullptr);
  EXPECT_EQ(filled, 0);
  ASSERT_EQ(nodes, 6);
  ASSERT_EQ(lines, 5);
  // Shifted by (-b, -h): the top flange's tip at (0, -h + t/2).
  EXPECT_FLOAT_EQ(y[0], 0.0f);
  EXPECT_FLOAT_EQ(z[0], -30.0f + 0.535f);
  const DWQB_LINE* web = Find_DWQB_Line(3);
  ASSERT_NE(web, nullptr);
  EXPECT_FLOAT_EQ(static_cast<float>(web->radius[0]), 1.5f);  // root radius 15 mm
}

// A rolled tube on the manager's model is classified as on the generator's, with the walls'
// widths of the design tables: QR 200 x 6.3, c/t = (200 - 3 x 6.3) / 6.3 = 28.746 for every
// wall; RR 400 x 200 x 10, (400 - 30) / 10 = 37 and (200 - 30) / 10 = 17 (the solver's plates
// between the centre lines of the neighbouring walls would give b - t: 30.746, 39, 19).
TEST_F(ManagerInstalledTest, RolledTubeKeepsTheWidthOfTheDesignTables) {
  Beam_Options(1, 1);
  const struct {
    const char* name;
    double ct[4];
  } cases[] = {{"QR200X6.3", {28.746, 28.746, 28.746, 28.746}},
               {"RR400X200X10", {17.0, 37.0, 17.0, 37.0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Set_Stahl_Profile(6, c.name), 1);
    ASSERT_GT(Get_Stahl_Utilization(0.0, 100.0, 0.0), 0.0);
    ASSERT_EQ(Profil_Tables.line_count, 4);
    std::vector<double> ct(Profil_Tables.plate_ct, Profil_Tables.plate_ct + 4);
    std::vector<double> expected(c.ct, c.ct + 4);
    std::sort(ct.begin(), ct.end());
    std::sort(expected.begin(), expected.end());
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Profil_Tables.plate_kind[i], kPlate_Internal);
      EXPECT_NEAR(ct[i], expected[i], 1e-3) << i;
    }
  }
}

// Through the section check: I200 (DIN 1025-1) is computed on the manager's model with its
// sloped flanges (thinner at the tips) and checks like its published W_y = 214 cm³: M = 50 kNm,
// S235: 5000 / (214 x 23.5) = 0.994, within 1 %.
TEST_F(ManagerInstalledTest, SectionCheckOnTheManagerModel) {
  Beam_Options(2, 0);
  ASSERT_EQ(Set_Stahl_Profile(0, "IPN200"), 1);
  const double u = Get_Stahl_Utilization(0.0, 50.0, 0.0);
  EXPECT_NEAR(u, 5000.0 / (214.0 * 23.5), 0.01 * u);
  const DWQB_LINE* flange = Find_DWQB_Line(1);
  ASSERT_NE(flange, nullptr);
  EXPECT_LT(flange->t_start, flange->t_end);
  EXPECT_EQ(Count_DWQB_Lines(), 5);
}

}  // namespace
