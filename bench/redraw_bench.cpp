// One edit in the main window as the user waits for it: g changed by 0.01 kN/m, then the
// analysis with the material's check, the input panel laid out and drawn, the results pane
// laid out and drawn, both at 1280 x 800 as in the main window. The worst beam of each
// material: six spans with six point loads; in steel HE220B with the c/t limits; in
// reinforced concrete C30/37 with the shear design and the crack check. The target is one
// frame (16 ms) per edit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "app/inputpanel.h"
#include "app/jobdata.h"
#include "app/resultspane.h"
#include "beam/analysis.h"
#include "beam/results.h"
#include "platform/sheets.h"
#include "platform/window.h"
#include "ui/viewarea.h"
#include "zelkextr/profilmanager.h"

// The worst beam per material, shared with the tests of the main window.
#include "../tests/support/worst_beam.h"

namespace {

struct Window_Areas {
  int panel = -1, pane = -1;
};

// The main window's two areas on a headless screen of 1280 x 800.
Window_Areas Main_Window() {
  static Window_Areas areas = [] {
    setenv("VARBX_SCREEN", "1280x800", 1);
    unsetenv("VARBX_EVENTS");
    Init_Grafik_Mode_();
    Init_Prop_Sheets_();
    // As the window does at its start.
    Enable_Profilmanager();
    Set_NoFrameFlag_to_Next_PropSheet_();
    Define_Prop_Sheet_(0, 0, 1279, 799, 0, 0, "", 20, -2);
    Window_Areas a;
    a.panel = Create_View_Area(1, 1, 1278, 134, 0, 0);
    Set_View_Area_Frame(a.panel, 0);
    a.pane = Create_View_Area(3, 137, 1274, 795, 0, 1);
    Activate_Prop_Sheet_();
    return a;
  }();
  return areas;
}

void BM_Edit_Analyse_Redraw(benchmark::State& state) {
  const Window_Areas w = Main_Window();
  Worst_Beam(static_cast<int>(state.range(0)));
  Calc_Durchlauftraeger();
  // Edit 0 goes back and forth by 0.01 kN/m; from the second edit on it meets the member
  // design's cache of earlier points. Edit 1 gives g a value not met before in the run, as a
  // user typing a new value does: steps of 0.0001 over 1000 values, so that the beam stays
  // the same beam (g within 0.1 kN/m) while no design point repeats.
  const bool neu = state.range(1) == 1;
  const double g0 = JobData.g;
  double step = 0.01;
  int k = 0;
  for (auto _ : state) {
    if (neu) {
      k = (k + 1) % 1000;
      JobData.g = g0 + 0.0001 * k;
    } else {
      JobData.g += step;
      step = -step;
    }
    Calc_Durchlauftraeger();
    Do_Input_Panel(w.panel);
    Paint_Results_Pane(w.pane);
  }
  // What the edit produced: result points, and the largest utilisation (-1 not determined).
  state.counters["points"] =
      JobData.material == MATERIAL_STAHLBETON ? Beam_Results.bem_n : Beam_Results.ausn_n;
  if (JobData.material != MATERIAL_STAHLBETON) state.counters["max_util"] = Beam_Results.ausn_max;
  // Evidence that the concrete design ran: the largest bottom and stirrup reinforcement, cm2
  // and cm2/m (negative: not determined).
  if (JobData.material == MATERIAL_STAHLBETON) {
    state.counters["as_unten_max"] = Beam_Results.bem_as_unten_max;
    state.counters["asw_max"] = Beam_Results.bem_asw_max;
  }
}
BENCHMARK(BM_Edit_Analyse_Redraw)
    ->ArgNames({"material", "edit"})
    ->ArgsProduct({{MATERIAL_HOLZ, MATERIAL_STAHL, MATERIAL_STAHLBETON}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
