// The section "System" of the output list: the sketch of the static system with its
// supports, span dimensions, line-load blocks and point loads, followed by the paragraphs of
// the loads, the material and the design options. Written by the list writer.
#pragma once

#include <cstdio>

// Writes the section; nothing when the beam has no positive total length.
void Write_System_to_UXL(std::FILE* list);
