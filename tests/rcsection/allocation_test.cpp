// The design of a section, its strain plane and its failure factor are the hot path of the
// beam's concrete checks: they allocate nothing. Counts the global operator new of this test
// program around the calls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "rcfixture.h"
#include "rcsection/dehnung.h"
#include "rcsection/design.h"
#include "rcsection/safety.h"
#include "support/alloc_count.h"

// The counter sees an allocation, so a count that stays is no accident.
TEST(Allocation, CounterSeesAnAllocation) {
  const long before = New_Count();
  std::string* text = new std::string(100, 'x');
  EXPECT_GT(New_Count(), before);
  delete text;
}

TEST(Allocation, DesignStrainPlaneAndFailureFactorAllocateNothing) {
  Qm_Struct qm = Balken();
  qm.designPar1 = 0.8;
  QmBemessungRes r{};
  const long before = New_Count();
  const double loads[][2] = {{0.0, 200.0}, {0.0, -400.0},   {-3000.0, 60.0},
                             {100.0, 0.0}, {-1000.0, 75.0}, {-500.0, 0.0}};
  for (const auto& l : loads) Calc_Qm_Bemessung(&qm, l[0], l[1], 0.0, 0, &r);
  for (const auto& l : loads) Calc_Qm_Bemessung(&qm, l[0], l[1], 0.0, 1, &r);
  Qm_Struct circle{};
  Init_Qm(&circle);
  Set_Qm_Kreis(&circle, 0.3, 0.0);
  circle.rBarsOuter = 0.25;
  circle.designPar4 = 0.5;
  for (const auto& l : loads) Calc_Qm_Bemessung(&circle, l[0], l[1], 0.0, 3, &r);
  double lambda, top, bot;
  Calc_Sicherheit(&qm, nullptr, nullptr, 0, -800.0, 120.0, 0, &lambda, &top, &bot);
  const double areas[2] = {4e-4, 12e-4}, depths[2] = {0.04, 0.45};
  Calc_Dehnungszustand(&qm, areas, depths, 2, -300.0, 150.0, 0, &top, &bot);
  Calc_Dehnungszustand(&qm, areas, depths, 2, -5000.0, 0.0, 0, &top, &bot);  // search
  EXPECT_EQ(New_Count(), before);
}
