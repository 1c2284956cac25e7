// Painters of the results pane: the system sketch and the pictures of the analysed beam
// (envelopes of moments, shear forces and deflections; utilisation of timber and steel;
// required longitudinal and shear reinforcement of concrete beams). Each is a
// Draw_Area_Callback of a view area's draw item: it gets its scrolled screen rectangle and
// draws into it with the host's pixel graphics, reading JobData and the result records
// directly. None changes anything; none draws a value that could not be determined (-1.0,
// not a number): such points are left out and their runs marked like failed design points.
// The labelled points are chosen by Is_Extremum and the labels placed by Wertmarken_Setzen,
// as in the output list.
//
// Common geometry: L = sum of the span lengths; a beam position x (m) is drawn at
// X = trunc(x1 + (x2 - x1) / L * x). Nothing is drawn when L is not positive or when the
// analysis failed (Beam_Result_Failure).
#pragma once

int Draw_System(int x1, int y1, int x2, int y2, void* user);
int Draw_Momente(int x1, int y1, int x2, int y2, void* user);
int Draw_Querkraefte(int x1, int y1, int x2, int y2, void* user);
int Draw_Verformungen(int x1, int y1, int x2, int y2, void* user);
int Draw_Ausnutzung(int x1, int y1, int x2, int y2, void* user);
int Draw_Laengsbewehrung(int x1, int y1, int x2, int y2, void* user);
int Draw_Schubbewehrung(int x1, int y1, int x2, int y2, void* user);

// Line-load block heights of the sketch in pixels: trunc(28 |q| / reference), at least 3
// for a load that is not zero; 0 when the reference is not positive (an unloaded beam).
int Lastblock_Hoehe(double q, double referenz);

// Points of a result array that could not be determined: a value below 0 or not a number,
// or a point flag in mask (mask 0: values only). Counts them among the first n.
int Anzahl_Unbestimmt(const double* v, const int* flags, int mask, int n);
