// The option sheets of the main window: the self-weight automatic with its unit weights, the
// concrete design options, the steel and timber check options, the per-span line loads, the
// span lengths and the point loads. Each is a modal sheet opened by a command of the input
// panel, edits JobData in place and, on "abbrechen", puts back the fields it saved when it
// opened; "bestätigen" and the window's close box keep the edits. All seven share one
// runner frame (place, rectangle, saved fields, loop, restore). State for the run: each
// sheet's centre (fixed at first use), its pending button code, and the sheets' colours.
#pragma once

// Runners: each runs its sheet until it is closed; the result of Undefine_Prop_Sheet_.
int Run_Eigengewicht_Sheet();
int Run_Stahlbeton_Options();
int Run_Stahl_Options();
int Run_Holz_Options();
int Run_Feldlasten_Sheet();
int Run_Feldlaengen_Sheet();
int Run_Einzellasten_Sheet();

// Painters: 1 ("abbrechen") or 2 ("bestätigen") when that button was pressed (the code is
// cleared, nothing painted); otherwise the area is laid out anew and 0.
int Paint_Eigengewicht_Sheet(int area);
int Paint_Stahlbeton_Options(int area);
int Paint_Stahl_Options(int area);
int Paint_Holz_Options(int area);
int Paint_Feldlasten_Sheet(int area);
int Paint_Feldlaengen_Sheet(int area);
int Paint_Einzellasten_Sheet(int area);

// The screen rectangle a sheet takes before it is moved onto the screen: the centre (cx, cy)
// and the size, with the lower and right halves taking the odd pixel.
struct Sheet_Rect {
  int x1, y1, x2, y2;
};
Sheet_Rect Option_Sheet_Rect(int cx, int cy, int width, int height);
// Width of the self-weight sheet: 370 pixels, or more where its texts need it.
int Eigengewicht_Sheet_Width();

// The columns of the line-load sheet (g, p, the unit) and of the point-load sheet (a, G, P):
// the content x of each value cell's text, every cell right of the widest value its left
// neighbour takes (g 10000.00 kN/m, G -100000.00 kN), and the sheet's width.
struct Zellen_Spalten {
  int x[3];
  int width;
};
Zellen_Spalten Feldlasten_Spalten();
Zellen_Spalten Einzellasten_Spalten();

// The note of the point-load sheet beside rows that do not act.
extern const char* const kEinzellastenNote;

// Forgets the sheets' places and pending codes (tests).
void Reset_Option_Sheets();
