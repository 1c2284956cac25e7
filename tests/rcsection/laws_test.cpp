// Section record, stress-strain laws and internal forces of a strain plane, checked
// against hand integration of the parabola-rectangle law.
#include "rcsection/laws.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rcfixture.h"
#include "rcsection/qm.h"

TEST(Init_Qm, DefaultsAndOnlyStripZeroWritten) {
  Qm_Struct qm{};
  qm.nStrips = 5;
  qm.zTop[3] = 7.0;
  Init_Qm(&qm);
  EXPECT_EQ(qm.nStrips, 1);
  EXPECT_EQ(qm.zTop[3], 7.0);
  EXPECT_EQ(qm.h, 0.2);
  EXPECT_EQ(qm.zRef, 0.1);
  EXPECT_EQ(qm.concrete.fc, 17500.0);
  EXPECT_EQ(qm.steel[3].E_t, 2.1e8);
  EXPECT_EQ(qm.steel[2].eps_u_c, 0.005);
  EXPECT_EQ(qm.designPar2, 100.0);
  EXPECT_EQ(qm.circleOffset, 0.0);
  // Default record, uniform -2 ‰: N = -17500·0.2, no moment about the middle.
  double N, M;
  Calc_Qm_Schnittgroessen(&qm, nullptr, nullptr, 0, -0.002, -0.002, 0, &N, &M);
  EXPECT_NEAR(N, -3500.0, 1e-9);
  EXPECT_NEAR(M, 0.0, 1e-9);
}

TEST(Get_Betonspannung, ParabolaRectangleAndTension) {
  Qm_Betonlinie law{17000.0, -0.0035, -0.002, 2.0, 0.0, 0.0, 0.0, 0.0, 0};
  EXPECT_DOUBLE_EQ(Get_Betonspannung(&law, -0.001), -17000.0 * 0.75);
  EXPECT_EQ(Get_Betonspannung(&law, -0.002), -17000.0);
  EXPECT_EQ(Get_Betonspannung(&law, -0.01), -17000.0);  // no cut at eps_cu
  EXPECT_EQ(Get_Betonspannung(&law, 0.001), 0.0);
  EXPECT_EQ(Get_Betonspannung(&law, 0.0), 0.0);
  law.fct = 2000.0;
  law.eps_ct = 0.0001;
  law.eps_ct_u = 0.0002;
  EXPECT_DOUBLE_EQ(Get_Betonspannung(&law, 0.00005), 1000.0);
  EXPECT_EQ(Get_Betonspannung(&law, 0.00015), 2000.0);
  EXPECT_EQ(Get_Betonspannung(&law, 0.00025), 0.0);
  law.eps_0 = -0.001;  // initial strain added before the law
  EXPECT_DOUBLE_EQ(Get_Betonspannung(&law, 0.0), -17000.0 * 0.75);
  // EN 1992-1-1 (3.14) with k = 2: x(2 - x)/(1 + 0) = 0.75 at x = 0.5.
  Qm_Betonlinie ec2{17000.0, -0.0035, -0.002, 2.0, 0.0, 0.0, 0.0, 0.0, 1};
  EXPECT_DOUBLE_EQ(Get_Betonspannung(&ec2, -0.001), -17000.0 * 0.75);
  EXPECT_DOUBLE_EQ(Betonkurve_EC2(1.0, 2.2, 0.4), 0.4 * 1.8 / 1.08);
}

TEST(Get_Stahlspannung, Branches) {
  Qm_Stahllinie law{435000.0, 1.08, 0.025, 0.003, 2.0e8, 435000.0, 1.0, 0.025, 2.0e8, 0, 0};
  const double ey = 435000.0 / 2.0e8;
  EXPECT_DOUBLE_EQ(Get_Stahlspannung(&law, nullptr, 0.001), 200000.0);
  EXPECT_DOUBLE_EQ(Get_Stahlspannung(&law, nullptr, ey), 435000.0);  // still elastic
  EXPECT_DOUBLE_EQ(Get_Stahlspannung(&law, nullptr, 0.025), 1.08 * 435000.0);
  EXPECT_NEAR(Get_Stahlspannung(&law, nullptr, 0.05),
              435000.0 + 0.08 * 435000.0 / (0.025 - ey) * (0.05 - ey), 1e-6);  // no cut-off
  EXPECT_DOUBLE_EQ(Get_Stahlspannung(&law, nullptr, -0.01), -435000.0);
  // Hardening line of zero length: fy for k = 1, else no finite stress.
  Qm_Stahllinie rigid{435000.0, 1.0, ey, 0.003, 2.0e8, 435000.0, 1.2, ey, 2.0e8, 0, 0};
  EXPECT_EQ(Get_Stahlspannung(&rigid, nullptr, 0.01), 435000.0);
  EXPECT_EQ(Get_Stahlspannung(&rigid, nullptr, -0.01), -1e100);
  // Net stress of the bar minus the displaced concrete.
  Qm_Betonlinie concrete{17000.0, -0.0035, -0.002, 2.0, 0.0, 0.0, 0.0, 0.0, 0};
  law.subtractConcrete = 1;
  EXPECT_DOUBLE_EQ(Get_Stahlspannung(&law, &concrete, -0.002), -400000.0 + 17000.0);
  EXPECT_DOUBLE_EQ(Get_Stahlspannung(&law, nullptr, -0.002), -400000.0);
}

// Hand integration of the parabola-rectangle law over the 0.3 m x 0.5 m rectangle.
TEST(Calc_Qm_Schnittgroessen, RectangleAgainstHandIntegration) {
  const Qm_Struct qm = Balken();
  const double fc = 17000.0, b = 0.3, h = 0.5;
  double N, M;
  // Uniform -2 ‰: the whole section at -fc, no moment about the middle.
  Calc_Qm_Schnittgroessen(&qm, nullptr, nullptr, 0, -0.002, -0.002, 0, &N, &M);
  EXPECT_NEAR(N, -fc * b * h, 1e-9);
  EXPECT_NEAR(M, 0.0, 1e-9);
  double Nc, Mc;
  Calc_Betonresultierende(&qm.concrete, qm.nStrips, qm.zTop, qm.zBot, qm.bSlope, qm.b0, -0.002,
                          -0.002, 0.0, h, &Nc, &Mc);
  EXPECT_NEAR(Nc, -2550.0, 1e-9);
  EXPECT_NEAR(Mc, -637.5, 1e-9);
  // -3.5 ‰ / +3.5 ‰: zero line at x = h/2; N = -alphaR·fc·b·x acting ka·x below the top.
  const double x = h / 2;
  const double Nhand = -kAlphaR * fc * b * x;
  Calc_Qm_Schnittgroessen(&qm, nullptr, nullptr, 0, -0.0035, 0.0035, 0, &N, &M);
  EXPECT_NEAR(N, Nhand, 1e-9);
  EXPECT_NEAR(M, Nhand * (kKa * x - qm.zRef), 1e-9);
  EXPECT_GT(M, 0.0);
  // The mirrored plane gives the same force and the opposite moment.
  Calc_Qm_Schnittgroessen(&qm, nullptr, nullptr, 0, 0.0035, -0.0035, 0, &N, &M);
  EXPECT_NEAR(N, Nhand, 1e-9);
  EXPECT_NEAR(M, -Nhand * (kKa * x - qm.zRef), 1e-9);
  // Wholly in tension without tensile strength: nothing from the concrete.
  Calc_Qm_Schnittgroessen(&qm, nullptr, nullptr, 0, 0.001, 0.002, 0, &N, &M);
  EXPECT_EQ(N, 0.0);
  EXPECT_EQ(M, 0.0);
}

// Concrete tension: a linear rise to fct at eps_ct, then fct to eps_ct_u, then nothing.
TEST(Calc_Betonresultierende, TensionBranchAgainstHandIntegration) {
  Qm_Struct qm = Balken();
  qm.concrete.fct = 2000.0;
  qm.concrete.eps_ct = 0.0001;
  qm.concrete.eps_ct_u = 0.0002;
  // Strain 0 at the top to 0.0004 at the bottom: linear over 0..0.125 m, plateau over
  // 0.125..0.25 m, then cracked.
  double N, M;
  Calc_Betonresultierende(&qm.concrete, qm.nStrips, qm.zTop, qm.zBot, qm.bSlope, qm.b0, 0.0, 0.0004,
                          0.0, 0.5, &N, &M);
  const double b = 0.3, fct = 2000.0;
  EXPECT_NEAR(N, fct * b * (0.125 / 2 + 0.125), 1e-9);
  EXPECT_NEAR(M, fct * b * (0.125 * 0.125 / 3 + (0.25 * 0.25 - 0.125 * 0.125) / 2), 1e-9);
}

TEST(Calc_Qm_Schnittgroessen, BarsAndLayersWithTheirLaws) {
  Qm_Struct qm = Balken();
  qm.steel[0].fy_t = qm.steel[0].fy_c = 100000.0;  // law 1
  qm.steel[1].fy_t = qm.steel[1].fy_c = 200000.0;  // law 2
  qm.steel[2].fy_t = qm.steel[2].fy_c = 300000.0;  // law 3
  qm.steel[3].fy_t = qm.steel[3].fy_c = 400000.0;  // law 4 (single bars)
  // Uniform tension 10 ‰: every steel at its yield strength, no concrete.
  const double areas[2] = {1e-4, 2e-4}, depths[2] = {0.45, 0.04};
  double N, M;
  Calc_Qm_Schnittgroessen(&qm, areas, depths, 2, 0.01, 0.01, 0, &N, &M);
  EXPECT_NEAR(N, 1e-4 * 200000.0 + 2e-4 * 100000.0, 1e-9);  // deeper layer law 2
  EXPECT_NEAR(M, 20.0 * 0.45 + 20.0 * 0.04 - N * 0.25, 1e-9);
  Calc_Qm_Schnittgroessen(&qm, areas, depths, 2, 0.01, 0.01, 1, &N, &M);
  EXPECT_NEAR(N, 3e-4 * 300000.0, 1e-9);  // law 3 with the flag
  const double equal[2] = {0.3, 0.3};
  Calc_Qm_Schnittgroessen(&qm, areas, equal, 2, 0.01, 0.01, 0, &N, &M);
  EXPECT_NEAR(N, 1e-4 * 200000.0 + 2e-4 * 100000.0, 1e-9);  // equal depths: layer 0 law 2
  Calc_Qm_Schnittgroessen(&qm, areas, depths, 1, 0.01, 0.01, 0, &N, &M);
  EXPECT_NEAR(N, 1e-4 * 300000.0, 1e-9);  // one layer: law 3
  qm.nBars = 1;
  qm.barArea[0] = 1e-4;
  qm.barZ[0] = 0.45;
  Calc_Qm_Schnittgroessen(&qm, nullptr, nullptr, 0, 0.01, 0.01, 0, &N, &M);
  EXPECT_NEAR(N, 40.0, 1e-9);
  EXPECT_NEAR(M, 40.0 * 0.2, 1e-9);
}

TEST(Calc_Zugschwerpunkt, TensionOnlyAndNoTension) {
  const Qm_Struct qm = Balken();
  const double areas[2] = {1e-4, 3e-4}, depths[2] = {0.04, 0.45};
  // Both layers yielded in tension: the area-weighted depth.
  EXPECT_NEAR(Calc_Zugschwerpunkt(2, areas, depths, &qm.concrete, qm.steel, 0.01, 0.02, 0.5, 0.0),
              (0.04 + 3 * 0.45) / 4, 1e-12);
  // Only the lower layer in tension.
  EXPECT_NEAR(
      Calc_Zugschwerpunkt(2, areas, depths, &qm.concrete, qm.steel, -0.0035, 0.01, 0.5, 0.0), 0.45,
      1e-12);
  EXPECT_EQ(Calc_Zugschwerpunkt(2, areas, depths, &qm.concrete, qm.steel, -0.002, -0.001, 0.5, 0.0),
            -1.0);
}

// A circle of 128-gon strips has the circle's area; under uniform compression every strip
// carries -fc. The polygon's top lies circleOffset above the true circle.
TEST(Set_Qm_Kreis, AreaAndOffset) {
  Qm_Struct qm{};
  Init_Qm(&qm);
  ASSERT_EQ(Set_Qm_Kreis(&qm, 0.3, 0.0), 1);
  const double alpha = M_PI / 64;
  EXPECT_EQ(qm.nStrips, 64);
  EXPECT_NEAR(qm.h, 0.6 * std::sqrt(alpha / std::sin(alpha)), 1e-15);
  EXPECT_GT(qm.h, 0.6);
  EXPECT_DOUBLE_EQ(qm.zRef, qm.h / 2);
  EXPECT_NEAR(qm.circleOffset, qm.h / 2 - 0.3, 1e-15);
  EXPECT_EQ(qm.bTop[0], 0.0);  // the top strip is a triangle
  double area = 0.0;
  for (int i = 0; i < 64; ++i) area += (qm.zBot[i] - qm.zTop[i]) * (qm.bTop[i] + qm.bBot[i]) / 2;
  EXPECT_NEAR(area, M_PI * 0.09, 1e-12);
  double N, M;
  Calc_Qm_Schnittgroessen(&qm, nullptr, nullptr, 0, -0.002, -0.002, 0, &N, &M);
  EXPECT_NEAR(N, -17500.0 * M_PI * 0.09, 1e-8);
  EXPECT_NEAR(M, 0.0, 1e-9);
  // A ring: the hole is cut out of the strips it crosses.
  ASSERT_EQ(Set_Qm_Kreis(&qm, 0.3, 0.15), 1);
  area = 0.0;
  for (int i = 0; i < 64; ++i) area += (qm.zBot[i] - qm.zTop[i]) * (qm.bTop[i] + qm.bBot[i]) / 2;
  EXPECT_NEAR(area, M_PI * (0.09 - 0.0225), 0.005 * M_PI * 0.0675);
  for (int i = 0; i < 64; ++i) {
    EXPECT_NEAR(qm.bSlope[i] * qm.zTop[i] + qm.b0[i], qm.bTop[i], 1e-12);
    EXPECT_NEAR(qm.bSlope[i] * qm.zBot[i] + qm.b0[i], qm.bBot[i], 1e-12);
  }
}

TEST(Copy_Qm_Betonlinie, WithoutTensionCarriesNoTension) {
  Qm_Betonlinie source{17000.0, -0.0035, -0.002, 2.0, 2000.0, 0.0002, 0.0001, 0.0, 1};
  Qm_Betonlinie target{};
  Copy_Qm_Betonlinie(&target, &source, 0);
  EXPECT_EQ(target.fct, 0.0);
  EXPECT_EQ(target.eps_ct_u, 0.0);
  EXPECT_EQ(target.curveType, 1);
  EXPECT_EQ(Get_Betonspannung(&target, 0.00015), 0.0);
  Copy_Qm_Betonlinie(&target, &source, 1);
  EXPECT_EQ(Get_Betonspannung(&target, 0.00015), 2000.0);
}
