// The check and design sections of the output list: the utilisation diagram of timber and
// steel beams, and for reinforced-concrete beams the diagrams of the required longitudinal
// and shear reinforcement and the proposal of bars and stirrups. Written by the list writer
// from the current check and design results; points that could not be checked or designed
// are reported in a note, never drawn as zero.
#pragma once

#include <cstdio>

void Write_Ausnutzung_to_UXL(std::FILE* list);
void Write_Laengsbewehrung_to_UXL(std::FILE* list);
void Write_Schubbewehrung_to_UXL(std::FILE* list);
void Write_Bewehrungswahl_to_UXL(std::FILE* list);

// Number of bars of area a (cm²) that provide at least the area A (cm²); 0 for no area.
int Stabanzahl(double A, double a);

// Stirrup spacing (cm, whole centimetres rounded down) of two-legged stirrups of bar area
// a (cm²) for the shear reinforcement asw (cm²/m); 0 when not even a spacing of 1 cm gives
// asw.
int Buegelabstand(double a, double asw);
