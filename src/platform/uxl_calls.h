// Layout calls of the host's list library: the program's list writers call them between
// their blocks to move the vertical position, change the margins, keep blocks together and
// choose a table layout. Each call writes one keyword block into the list stream, in the
// same text form as the rest of the list, and the list viewer (uxl_view.h) reads it back:
//
//   UXL_setFlags_(s, f)            "#SETFLAGS"     " %d" f             (as the list head)
//   UXL_pushMargins_(s, n)         "#PUSHMARGINS"  " %d" n
//   UXL_popMargins_(s)             "#POPMARGINS"
//   UXL_setMarginsCM_(s, side, v)  "#SETMARGINS"   " %d %.6g" side v
//   UXL_storeYPosition_(s, k)      "#STOREYPOS"    " %d" k
//   UXL_restoreYPosition_(s, k)    "#RESTOREYPOS"  " %d" k
//   UXL_setYPositionCM_(s, m, v)   "#SETYPOS"      " %d %.6g" m v
//   UXL_reserveSpaceCM_(s, v)      "#RESERVESPACE" " %.6g" v
//   UXL_setLayout_(s, code)        "#SETLAYOUT"    " %d" code
//
// Every block is the keyword line, its argument line (none for "#POPMARGINS") and an empty
// line. Lengths are centimetres. What the viewer does with each is told in uxl_view.h.
// Serves the comment writer, the list writers and the fire-design output.
//
// The text goes through the fprintf entry of the stdio table that the program registered
// (host_env.h), so that it lands in the same stream as the program's own list text.
#pragma once

#include <cstdio>

// Each call returns 1 when written, 0 for a null stream or a write error.
int UXL_setFlags_(std::FILE* stream, int flags);
int UXL_pushMargins_(std::FILE* stream, int which);
int UXL_popMargins_(std::FILE* stream);
int UXL_setMarginsCM_(std::FILE* stream, int side, double cm);
int UXL_storeYPosition_(std::FILE* stream, int slot);
int UXL_restoreYPosition_(std::FILE* stream, int slot);
int UXL_setYPositionCM_(std::FILE* stream, int mode, double cm);
int UXL_reserveSpaceCM_(std::FILE* stream, double cm);
int UXL_setLayout_(std::FILE* stream, int code);
