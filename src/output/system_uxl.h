// The section "System" of the output list: the sketch of the static system with its
// supports, span dimensions, line-load blocks and point loads, followed by the paragraphs of
// the loads, the material and the design options. Written by the list writer.
#pragma once

#include <cstdio>
#include <string>

// Writes the section; nothing when the beam has no positive total length.
void Write_System_to_UXL(std::FILE* list);

// The code basis the list names for the material (MATERIAL_HOLZ, _STAHL, _STAHLBETON):
// "Bemessung nach DIN EN 1992-1-1 mit NA Deutschland" with the annex loaded, the Eurocode's
// rules with the annex's values where the annex's code is 0 (its national rules off), or the
// Eurocode standard values where the annex asked for could not be loaded.
std::string Bemessungsgrundlage(int material);
