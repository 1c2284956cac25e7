// Raster fonts of the host: a selection stack (Pop_RFont_ selects a font, Push_RFont_
// restores the previous one, as the host names them), text measurement and text drawing.
// Serves every text on the screen and the batch mode's word wrap of the list comment:
// fonts load on first use, so text is measured without a window.
//
// Decisions:
// - Each font code is a fixed pixel size and style of DejaVu (Debian fonts-dejavu-core,
//   or the files in DATA\fonts): widths are whole pixels per character, the unhinted
//   advance of the glyph rounded, without kerning. So a text has the same width on every
//   machine, with or without a window, and drawing places each glyph where measuring
//   said it would be.
//       code  face               px   use
//       0     DejaVu Sans        11   default and small texts, tooltips, word wrap
//       1     DejaVu Sans        12
//       2     DejaVu Sans Bold   11   wait box
//       3     DejaVu Sans        12   main screen font, text editor
//       4     DejaVu Sans Bold   15   titles
//       5     DejaVu Sans Mono   12
//       6     DejaVu Sans        10   value labels of the diagrams, notes
//       7     DejaVu Sans Bold   12   sheet titles
//   The codes 0x1000 + n and n are the same font; style bits above 0xFFFF are ignored;
//   an unknown code is font 0.
// - Bytes are code page 850 with the host font's own glyphs: 0x01-0x1F the PC symbols
//   (but 0x05, the marker before the section's h/b, a filled upright rectangle ▮; 0x06
//   the spade), 0x8C the diameter sign, 0xCB rho, 0xFA superscript three (kN/m³), 0xCC
//   sigma, 0xBE epsilon, 0xA3 capital delta, 0x89 per mille, 0xF2 and 0xF3
//   greater-or-equal and less-or-equal. Tab is a blank; line feed and carriage return are
//   zero wide and invisible.
// - Without the font files text is measured with a fixed 7-pixel cell and drawn as
//   boxes; this is reported once on stderr.
#pragma once

#include <string>
#include <vector>

// Character width, spacing and line height of the current raster font (the choice
// lists size their boxes as (width + spacing) x characters).
extern int _RFONT_WIDTH;
extern int _RFONT_SPACE;
extern int _RFONT_HEIGHT;

// Makes the raster fonts available (they also load on first use); 1, 0 when the font
// files are missing.
int Init_RFont_();
// Selects the raster font with the given code (0x1000, 0x1003, ...); 1.
int Pop_RFont_(int font_code);
// Restores the font selected before the last Pop_RFont_; 1.
int Push_RFont_();
// Sets the current font without stacking (replaces the current selection); 1.
int pxSFnt_(int font_code);
// Code of the current raster font (0x1000 when none was selected).
int Current_RFont();

// Extent of length bytes of CP850 text in the current font: left and right edge in
// pixels (right - left is the width); returns the width.
int pxQTxX_(const char* text, int length, int* left, int* right);
// Draws length bytes of text in the current font and colour, y on the baseline,
// transparent background; 1.
int pxText_(int x, int y, const char* text, int length);
// Draws a NUL-terminated text like pxText_ (the mode word is accepted and ignored); 1.
int pxBTxt_(int x, int y, const char* text, int mode);

// --- helpers for platform/ and tests ----------------------------------------------

// Texts drawn with pxText_ while recording is on (tests read what a painter wrote, as
// they read the messages): position, font code and the CP850 bytes.
struct Drawn_Text {
  int x, y, font;
  std::string text;
};
// Recording on (1: the record is emptied first) or off (0).
void Record_Drawn_Texts(int on);
const std::vector<Drawn_Text>& Recorded_Drawn_Texts();

// Width of the text in the font with the code.
int RFont_Text_Width(int font_code, const char* text, int length);
// Pixels above and below the baseline, and the line height, of the font.
int RFont_Ascent(int font_code);
int RFont_Descent(int font_code);
// The code point the screen fonts show for a byte.
char32_t RFont_Code_Point(unsigned char byte);
// 1 when the font has a glyph of its own for the byte (not the replacement mark).
int RFont_Has_Glyph(int font_code, unsigned char byte);
// 1 when the DejaVu files were found.
int RFont_Files_Found();
// Empties the selection stack (font 0x1000 current).
void Reset_RFont_Stack();
