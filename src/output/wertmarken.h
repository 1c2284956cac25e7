// Placement of the value labels of a diagram, for the output list (cm) and the results pane
// (pixels): no label covers another or a fixed text of its diagram. Pure functions of their
// arguments; serve the list's diagram writers and the pane's painters.
#pragma once

#include <functional>
#include <vector>

#include "output/uxlgraf.h"

// Gap kept beside another label in the diagrams of the list, cm.
inline constexpr double kUxlMarkenAbstand = 0.1;

// One value label: where it stands at its usual place and where it may move.
struct Wertmarke {
  Uxl_Text_Box box;  // the text at its usual place (y downwards)
  double anker;      // x of the labelled point: the label moves to this side of another first
  int punkt;         // index of the labelled point: the side at a joint (left point: left)
  double rang;       // the size of the value: larger values are placed first
  double weg;        // shift of one text line away from the curve (negative: upwards)
  // Results.
  bool zeigen = false;        // placed; false: left out, every place would cover a larger label
  double dx = 0.0, dy = 0.0;  // shift from the usual place
};

// Places the labels, the largest value first: each stands at its usual place, or beside the
// box it would cover there (on the side of its own point first, at most its own width away),
// or, where only frei (when given) refuses the usual place, half or a whole width to the left
// or right; failing these, the same one text line further from its curve. A label is left out
// where every one of these places covers a label placed before it or a box of belegt, or is
// refused by frei. abstand: the gap kept beside another box.
void Wertmarken_Setzen(std::vector<Wertmarke>* marken, double abstand,
                       const std::vector<Uxl_Text_Box>& belegt = {},
                       const std::function<bool(const Uxl_Text_Box&)>& frei = nullptr);

// True when the box lies above the polyline through the n points (X, Y) (X ascending, y
// downwards): no part of the line within the box's width reaches up into the box. For labels
// above a filled curve, which must not cross it.
bool Ueber_Kurve(const Uxl_Text_Box& box, const double* X, const double* Y, int n);
