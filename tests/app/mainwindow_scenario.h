// The timber scenario of the main window as one event script, shared by the headless run
// and the run in the SDL2 window: on a copy of the example member TRAE_01 (two spans, C24,
// one point load) the user sets three spans of 4.5 / 3.8 / 5.0 m, g/p 3.5 / 2.5, per-span
// loads with span 3 at 5 / 3, two point loads, BSH GL24h 32 / 14, service class 3, load
// duration "kurz", no shear check, the glulam self-weight row off at 5.0 kN/m³, saves and
// closes the window. A shot follows every edit.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "app/optionsheets.h"
#include "support/window_points.h"

constexpr int kScreenW = 1280, kScreenH = 800;

// The environment of the program run headless in its window on a script, in the test's
// folder dir: the program folder, the scenarios' screen, no display.
inline void Headless_Window_Environment(const std::string& dir) {
  setenv("EXEC", (dir + "/exec").c_str(), 1);
  setenv("VARBX_SCREEN", "1280x800", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
}

// A shot after an edit; sketch: the edit changes the system sketch.
struct Scenario_Shot {
  std::string file;
  bool sketch;
};

// The origin and the button of an option sheet centred at (cx, cy).
struct Sheet_Place {
  Window_Origin o;
  int area_w;
};
inline Sheet_Place Place_Of(int cx, int cy, int w, int h) {
  Sheet_Rect r = Option_Sheet_Rect(cx, cy, w, h);
  return {Sheet_Origin(r.x1, r.y1), w - 12};
}
// "bestätigen" and "abbrechen" of a sheet.
inline std::string Confirm(const Sheet_Place& s) { return Press(s.o, s.area_w - 35, 5, 29, 29); }
inline std::string Cancel(const Sheet_Place& s) { return Press(s.o, s.area_w - 68, 5, 29, 29); }
// A check box at content (x, y): a click on its box.
inline std::string Toggle(Window_Origin o, int x, int y) {
  return Click_Line(o.x + x - 14, o.y + y - 4);
}

inline std::string Timber_Scenario(std::vector<Scenario_Shot>* shots) {
  const Window_Origin P = kPanelOrigin;
  const int W = kScreenW - 3;  // panel width
  std::string s;
  int n = 0;
  auto shot = [&](bool sketch) {
    std::string f = "a";
    f += std::to_string(++n);
    f += ".png";
    shots->push_back({f, sketch});
    s += "shot " + f + "\n";
  };
  shot(false);
  s += Pick(P, 390, 53, 6, 2, kScreenH);  // three spans
  shot(true);
  const Sheet_Place laengen = Place_Of(kScreenW - 200, 250, 200, 23 * 2 + 125);
  s += Press(P, 432, 40, 83, 19);
  s += Enter_Value(laengen.o, 80, 67, "4.5") + Enter_Value(laengen.o, 80, 90, "3.8") +
       Enter_Value(laengen.o, 80, 113, "5.0") + Confirm(laengen);
  shot(true);
  s += Enter_Value(P, 265, 119, "3.5");  // g
  shot(true);
  s += Enter_Value(P, 343, 119, "2.5");  // p as it was
  shot(false);
  s += Press(P, 120, 106, 81, 19);  // per span
  shot(false);
  const Sheet_Place feldlasten = Place_Of(350, 250, Feldlasten_Spalten().width, 23 * 2 + 135);
  s += Press(P, 220, 106, 84, 19);
  const Zellen_Spalten fl = Feldlasten_Spalten();
  s += Enter_Value(feldlasten.o, fl.x[0], 116, "5") + Enter_Value(feldlasten.o, fl.x[1], 116, "3") +
       Confirm(feldlasten);
  shot(true);
  s += Pick(P, 618, 119, 7, 2, kScreenH);  // two point loads, the new one still empty
  shot(false);
  const Sheet_Place lasten =
      Place_Of(kScreenW - 200, 250, Einzellasten_Spalten().width, 23 * 2 + 170 + 18);
  s += Press(P, 670, 106, 79, 19);
  s += Enter_Value(lasten.o, 66, 133, "1.5");
  s += Pick(lasten.o, 20, 156, 3, 2, kScreenH) + Enter_Value(lasten.o, 66, 156, "2") +
       Enter_Value(lasten.o, 135, 156, "0") +
       Enter_Value(lasten.o, Einzellasten_Spalten().x[2], 156, "10") + Confirm(lasten);
  shot(true);
  s += Pick(P, 230, 86, 3, 2, kScreenH);   // BSH
  s += Pick(P, 330, 86, 14, 2, kScreenH);  // GL24h
  shot(false);
  s += Enter_Value(P, 483, 86, "32");  // h
  shot(false);
  const Sheet_Place holz = Place_Of(600, 230, 290, 220);
  s += Press(P, 635, 73, 115, 19);
  s += Pick(holz.o, 130, 138, 3, 2, kScreenH) + Pick(holz.o, 163, 100, 5, 3, kScreenH) +
       Toggle(holz.o, 40, 63) + Confirm(holz);
  shot(false);
  const Sheet_Place eigen = Place_Of(400, 280, Eigengewicht_Sheet_Width(), 260);
  s += Press(P, 445, 106, 31, 19);
  s += Toggle(eigen.o, 175, 196) + Enter_Value(eigen.o, 205, 196, "5") + Confirm(eigen);
  shot(false);
  s += Press(P, W - 167, 2, 29, 29);  // "speichern"
  s += "close\n";
  return s;
}
