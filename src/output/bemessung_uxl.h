// The check and design sections of the output list: the utilisation diagram of timber and
// steel beams, and for reinforced-concrete beams the diagrams of the required longitudinal
// and shear reinforcement and the proposal of bars and stirrups. Written by the list writer
// from the current check and design results; points that could not be checked or designed
// are reported in a note, never drawn as zero.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

void Write_Ausnutzung_to_UXL(std::FILE* list);
void Write_Laengsbewehrung_to_UXL(std::FILE* list);
void Write_Schubbewehrung_to_UXL(std::FILE* list);
void Write_Bewehrungswahl_to_UXL(std::FILE* list);

// The text of a bar layer that needs no steel, in the list and the results pane.
inline constexpr const char* kKeineBewehrung = "keine Bewehrung erforderlich";

// Cross-section area of a bar of the bar choice stab (0..8), pi d² / 4 in cm² with d in mm;
// -1.0 for another choice.
double Stab_Flaeche(int stab);

// Why the design values a and b (with their maxima) are not known at some points, after the
// point flags in mask: "<titel>: nicht bestimmbar an n von m Bemessungsstellen (reasons)";
// empty when every point is known. A failed shear design names what failed and where: the
// support and the first and last refused point near it. The list and the results pane say it
// alike, the list with its subscript markup (markup), the pane in plain text.
std::string Bemessung_Offen_Text(const char* titel, int maske, const std::vector<double>& a,
                                 double a_max, const std::vector<double>& b, double b_max,
                                 bool markup = true);
// Why the utilisation is not known at some points; empty when it is known everywhere.
std::string Ausnutzung_Offen_Text();

// The runs of the first n points x (m) that are marked, each as "x = a bis b m" ("x = a m"
// where both ends print alike) with no-break spaces, separated by ", "; empty when none is.
std::string Stellen_Bereiche(const std::vector<double>& x, int n,
                             const std::function<bool(int)>& markiert);

// Number of bars of area a (cm²) that provide at least the area A (cm²); 0 for no area.
int Stabanzahl(double A, double a);

// Stirrup spacing (cm, whole centimetres rounded down) of two-legged stirrups of bar area
// a (cm²) for the shear reinforcement asw (cm²/m), at most s_max (cm; 0 or less: no limit);
// 0 when not even a spacing of 1 cm gives asw.
int Buegelabstand(double a, double asw, double s_max);

// Whether k bars of diameter d (mm) fit side by side in one layer of a web of width b (cm)
// with the axis distance r (cm) from its faces (clear spacing of EN 1992-1-1 8.2 (2)).
bool Passt_In_Eine_Lage(int k, double d, double b, double r);
