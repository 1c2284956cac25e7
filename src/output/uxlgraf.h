// Drawing primitives of the output list: the UXL graphics block ("#SHOWGRAFIC"), its
// drawing commands, the "#SETFLAGS" line before every diagram, the mapping of a beam
// position onto the diagrams and the short notes that stand in a section instead of a
// diagram that cannot be drawn. Serves the section writers of the output list.
//
// Diagram coordinates are centimetres from the top-left corner of the diagram, y downwards.
// Text operands stand between the bytes 0xAE and 0xAF (« and » in code page 850).
#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <vector>

// Opening and closing byte of a text operand, for literals: UXL_TEXT("System").
#define UXL_TEXT(literal) "\xAE" literal "\xAF"

// Constants of the list layout: the left offset of the diagrams (the x at which the beam
// axis begins, also the indent of indented text lines) and the grey frame around every
// diagram (off).
struct Druckliste_Options_Struct {
  double links;  // cm
  int rahmen;
};
inline constexpr Druckliste_Options_Struct Druckliste_Options = {2.3, 0};

// Right end of the beam axis in every diagram, cm.
inline constexpr double kUxlBeamRight = 16.5;

// Where the beam lies in the diagrams: total length L (m) and the drawing scale (cm per m).
struct Uxl_Beam_Axis {
  int felder;    // span count
  double L;      // m
  double scale;  // cm per m
  // Drawing position of a beam position x (m).
  double X(double x) const { return Druckliste_Options.links + scale * x; }
};

// The axis of the job's beam: false when the span count is outside 1..6 or the total span
// length is not a positive finite number (nothing can be drawn then).
bool Get_Uxl_Beam_Axis(Uxl_Beam_Axis* axis);

// Horizontal distance on paper below which a diagram's result points are thinned, cm: the
// width of the diagrams' fill lines, so that filled areas still close up; no detail narrower
// than that shows in print.
inline constexpr double kUxlPointStep = 0.01;

// The result points a diagram draws, in order, out of the first n at the beam positions x (m).
// Points at least kUxlPointStep apart on paper are all kept; where points crowd closer (a long
// beam has more result points than the paper has room for), each step of paper keeps its
// first and last point, the points of every curve's smallest and largest value (so every
// extreme stays exact) and each point that keep(i) names (labelled values, jumps).
std::vector<int> Uxl_Diagram_Points(const Uxl_Beam_Axis& axis, const std::vector<double>& x, int n,
                                    std::initializer_list<const std::vector<double>*> curves,
                                    const std::function<bool(int)>& keep);

// "#SETFLAGS", " 512" and an empty line: written before every diagram section.
void Uxl_Diagram_Flags(std::FILE* list);

// Opens a graphics block of W x H cm (with the grey frame when it is switched on).
void Uxl_Begin_Grafic(std::FILE* list, double W, double H);
// Closes the graphics block ("-1").
void Uxl_End_Grafic(std::FILE* list);

// Command 1: a line.
void Uxl_Line(std::FILE* list, double x1, double y1, double x2, double y2);
// Command 34: a symbol of the mask library, the dot at the end of a dimension segment.
void Uxl_Dot(std::FILE* list, double x, double y);
// Command 9: a text centred in the box (x1, y1)-(x2, y2) with the distance format "%.2f".
void Uxl_Box_Value(std::FILE* list, double x1, double y1, double x2, double y2, double value);
// Command 18: a filled polygon of three or four corners (x0, y0, x1, y1, ...).
void Uxl_Polygon(std::FILE* list, int corners, const double* xy);
// Command 50 in a "61" ... "60" pair: a line and text colour.
void Uxl_Colour_Group(std::FILE* list, int r, int g, int b);

// The box a figure text takes with its baseline point at (x, y) and the text size step of
// command 7, in the figure's cm (y down); texts of code page 850 without markup.
struct Uxl_Text_Box {
  double x1, y1, x2, y2;
};
Uxl_Text_Box Uxl_Figure_Text_Box(double x, double y, int step, const char* text);
// The x of a figure text that follows another one on its line: its column, or a blank's
// width right of the text before it (at before_x, size step as given) where that text reaches
// further, measured in the list font as the viewer prints it.
double Uxl_Figure_Next_Column(double before_x, const char* before, int step, double column);
// The width of such a text, cm (never less than the text takes).
double Uxl_Figure_Text_Width(int step, const char* text);
// The box of a caption at the left edge of a diagram (command 2 at x 0.01, baseline y): the
// value labels keep it free.
Uxl_Text_Box Uxl_Caption_Box(double y, int step, const char* text);
// The box a text of command 9 with the operand 210 takes in the box (x1, y1)-(x2, y2): centred
// both ways.
Uxl_Text_Box Uxl_Centred_Text_Box(double x1, double y1, double x2, double y2, int step,
                                  const char* text);
// True when the two boxes share more than a touching edge.
bool Uxl_Boxes_Overlap(const Uxl_Text_Box& a, const Uxl_Text_Box& b);

// A note in place of a diagram: one plain paragraph of the print-list text layer.
void Uxl_Note(std::FILE* list, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The reason why the beam has no results, for the notes of the result sections; null when
// the analysis succeeded and has results.
const char* Beam_Result_Failure();

// True when every one of the first n values is finite.
bool All_Finite(const double* values, int n);
