// The main window: a frameless full-window sheet holding the input panel and the results
// pane. After every edit in the panel the beam is analysed again and the pane repainted; so
// is a new choice of the longitudinal bars in the pane, which the concrete design reads. A
// diagram mode or the stirrup bar chosen in the pane only repaints it. A size change ends
// the pass and the next pass builds both areas anew for the new size.
#include "app/mainsheet.h"

#include "app/inputpanel.h"
#include "app/jobdata.h"
#include "app/resultspane.h"
#include "app/startup.h"
#include "beam/analysis.h"
#include "platform/events.h"
#include "platform/screen.h"
#include "platform/sheets.h"
#include "platform/window.h"
#include "ui/viewarea.h"
#include "ui/viewinput.h"

namespace {
constexpr int kPanelEscape = 10;
constexpr int kPaneEscape = 11;

// The bars of the two layers chosen in the pane: the shear design's lever arm takes the cover
// of the thinner one (beam/punkt_checks.cpp), so the results hold only for the choice they
// were designed with.
struct Laengsstaebe {
  int oben, unten;
  bool operator==(const Laengsstaebe&) const = default;
};
Laengsstaebe Gewaehlte_Laengsstaebe() { return {JobData.stab_oben, JobData.stab_unten}; }
}  // namespace

int Run_Main_Sheet() {
  Resize_Flag = 0;
  const int w = _NPIXEL_X, h = _NPIXEL_Y;
  Init_Mouse_Move_Restriction_(0, 0, w - 1, h - 1);
  Set_Prop_Sheet_Screen_Base_(2, 2, w - 10, h - 10);
  Set_NoFrameFlag_to_Next_PropSheet_();
  Define_Prop_Sheet_(0, 0, w - 1, h - 1, 0, 0, "", 20, -2);
  pxFgc_(GetKRVColor_(-1));
  pxRect_(0, 0, w - 1, h - 1);

  const int panel_escape = Add_Escape_Area_to_PS_(1, 1, w - 2, 134, 1, kPanelEscape);
  const int panel = Create_View_Area(1, 1, w - 2, 134, 0, 0);
  Set_View_Area_Frame(panel, 0);
  Set_Escape_Area_to_MouseMoveEvent_(panel_escape, 1);
  const int pane_escape = Add_Escape_Area_to_PS_(3, 137, w - 23, h - 5, 1, kPaneEscape);
  const int pane = Create_View_Area(3, 137, w - 6, h - 5, 0, 1);
  Set_Escape_Area_to_MouseMoveEvent_(pane_escape, 1);
  Activate_Prop_Sheet_();

  bool leave = Do_Input_Panel(panel) == 1;
  if (!leave) Calc_Durchlauftraeger();
  bool paint = !leave;
  while (!leave) {
    if (paint) Paint_Results_Pane(pane);
    paint = false;
    KRVSetMinMaxSize_(380, 320, 3000, 2000);
    const int e = Edit_Prop_Sheet_();
    // While an event is handled (an option sheet may be open) the window keeps its size.
    KRVSetMinMaxSize_(_NPIXEL_X, _NPIXEL_Y, _NPIXEL_X, _NPIXEL_Y);
    if (e == 0) {
      leave = Resize_Flag != 0;
    } else if (e == kPanelEscape) {
      if (!Edit_View_Area(panel)) continue;
      if (Do_Input_Panel(panel) == 1) {
        leave = true;
      } else {
        Calc_Durchlauftraeger();
        paint = true;
      }
    } else if (e == kPaneEscape) {
      const Laengsstaebe vorher = Gewaehlte_Laengsstaebe();
      paint = Edit_View_Area(pane) != 0;
      if (paint && Gewaehlte_Laengsstaebe() != vorher) Calc_Durchlauftraeger();
    }
  }
  Destroy_View_Area(panel);
  Destroy_View_Area(pane);
  Undefine_Prop_Sheet_();
  return 0;
}

// The close box leaves the program as "abbrechen" does: without saving and without a
// question; the job file stays as it was last saved.
int On_Close() {
  Exit_Prop_Sheets_();
  Exit_Grafik_Mode_();
  return 0x8000;
}

int On_Resize(int width, int height) {
  _NPIXEL_X = width;
  _NPIXEL_Y = height;
  Resize_Flag = 1;
  Set_Prop_Sheet_ReturnFlag_(&Return_Flag);
  return 0;
}
