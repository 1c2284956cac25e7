// The design of a section is the hot path of the beam's concrete check: it allocates
// nothing. Counts the global operator new of this test program around the calls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "rcfixture.h"
#include "rcsection/design.h"
#include "rcsection/safety.h"

namespace {
long sNew = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++sNew;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TEST(Allocation, DesignAndFailureFactorAllocateNothing) {
  Qm_Struct qm = Balken();
  qm.designPar1 = 0.8;
  QmBemessungRes r{};
  const long before = sNew;
  const double loads[][2] = {{0.0, 200.0}, {0.0, -400.0},   {-3000.0, 60.0},
                             {100.0, 0.0}, {-1000.0, 75.0}, {-500.0, 0.0}};
  for (const auto& l : loads) Calc_Qm_Bemessung(&qm, l[0], l[1], 0.0, 0, &r);
  double lambda, top, bot;
  Calc_Sicherheit(&qm, nullptr, nullptr, 0, -800.0, 120.0, 0, &lambda, &top, &bot);
  EXPECT_EQ(sNew, before);
}
