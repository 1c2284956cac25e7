// Rendering a large output list: a list of diagram figures of some 1, 4 and 16 MB (lines,
// pen widths and colours as the list writer draws a long beam's envelopes), read, laid out
// and drawn at 100 dpi in memory as the viewer does. The time should grow in proportion to
// the list's size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/uxl_view.h"

namespace {

std::string Diagram_List(size_t bytes) {
  std::string list = "#SETFLAGS\n 512\n\n";
  char line[96];
  while (list.size() < bytes) {
    list += "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0.000000 17.500000 3.000000 0.000000\n";
    for (int i = 0; i < 12000; ++i) {
      const double x = 2.3 + 14.2 * i / 12000.0;
      std::snprintf(line, sizeof line, "61\n50 0 0 255\n60\n6 0.01\n1 %f %f %f %f\n", x, 1.5, x,
                    1.5 + (i % 97) / 97.0);
      list += line;
      std::snprintf(line, sizeof line, "6 0.02\n50 0 0 0\n1 %f %f %f %f\n", x, 1.0, x + 0.001,
                    1.0 + (i % 89) / 89.0);
      list += line;
    }
    list += "-1\n";
  }
  return list;
}

void BM_Render_Large_List(benchmark::State& state) {
  const std::string list = Diagram_List(static_cast<size_t>(state.range(0)) << 20);
  Uxl_Render_Report report;
  for (auto _ : state) benchmark::DoNotOptimize(Uxl_Render_In_Memory(list, 100.0, &report));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * list.size()));
  state.counters["pages"] = report.pages;
}
BENCHMARK(BM_Render_Large_List)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
