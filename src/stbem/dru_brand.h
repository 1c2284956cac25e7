// The two list blocks of the fire design: the hot section (caption, drawing, point table)
// and the stress-strain line of a law at temperature.
//
// State: the drawing's extents Brand_Bildgrenzen, the point-number switch Brand_Punktnummern
// and the list stream of the hot section g_PlotHeiss (opened by no caller of this program; a
// test may open one). Served: the fire design of a section (stbnch/brand_15.h) and the hot
// section of the fire stage (stbnch/heiss_15.h). The store of computed temperature fields is
// stbnch/brand_speicher.h.
//
// Units: drawing coordinates cm; section-model coordinates m; stresses printed in MN/m².
#pragma once

#include <cstdio>

struct BTN_Querschnitt;
struct BTN_Spannungsdehnungslinie;

// --- list blocks ----------------------------------------------------------------------------

struct Brand_Bildgrenzen_T {
  double ymax, zmax, ymin, zmin;  // cm
  double scale;                   // section cm per cm of paper
};
extern Brand_Bildgrenzen_T Brand_Bildgrenzen;
extern int Brand_Punktnummern;
extern std::FILE* g_PlotHeiss;

// The hot section under its caption: drawing (margin 0.5 cm) and point table (0.4 cm).
// Groups: 0 the outline, 1..nAreas openings, then nBars bar groups, nLines line groups and
// with pointOpenings one group of point openings. Nothing for a null stream or section.
void Print_Brand_Querschnitt(std::FILE* s, BTN_Querschnitt* q, int nAreas, int nBars, int nLines,
                             int pointOpenings, const char* caption);
// Extents and scale of the drawing (16 cm wide, 5 cm high). 0 valid, 1 degenerate.
int Calc_Brand_Bildgrenzen(BTN_Querschnitt* q, int nAreas, int nBars, int nLines);
void Print_Brand_Querschnittsbild(std::FILE* s, BTN_Querschnitt* q, int nAreas, int nBars,
                                  int nLines, int pointOpenings, double margin);
// Only with Brand_Punktnummern on.
void Print_Brand_Punkttabelle(std::FILE* s, BTN_Querschnitt* q, int nAreas, int nBars, int nLines,
                              int pointOpenings, double margin);
// Plot of a law over [from, to] per mille, sampled within its limit strains.
void Print_Brand_Spannungsdehnungslinie(std::FILE* s, double width, double height, double unused,
                                        const BTN_Spannungsdehnungslinie* law, const char* title,
                                        double from, double to);
