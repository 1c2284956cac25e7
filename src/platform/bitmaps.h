// Bitmaps of the host: BMP files read by name from the data folder (case-insensitively:
// the program spells "layout.bmp" and "Layout.bmp"), kept once loaded, and drawn 1:1 into
// the screen with a transparent colour. Serves the picture items, picture buttons and
// animations of the program's sheets.
//
// Decisions:
// - Formats: uncompressed BMP with 1, 4, 8 bits (palette), 24 or 32 bits, bottom-up or
//   top-down. Anything else, or a damaged file, counts as missing.
// - Folder: the data folder handed to Init_Helpview_ (EXEC\Q7-VARBX\DATA), else DATA,
//   else the shipped data folder. A name with a separator is a path of its own.
// - Pictures are never scaled: the source is copied from its top-left corner, clipped to
//   the target rectangle (and to the viewport). A transparent colour of r < 0 copies
//   every pixel. The style words of the partial copy are accepted and ignored.
// - A missing bitmap draws a placeholder (white, red frame and cross) into the target
//   rectangle and is reported once per name on stderr; nothing fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Bmp_Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, top row first
};

// Decodes a BMP file held in memory; 1 done, 0 for anything it cannot read.
int Bmp_Decode(const unsigned char* data, std::size_t size, Bmp_Image* image);

// Draws the bitmap from its top-left corner into the rectangle, skipping pixels of the
// colour r, g, b; 1 drawn, 0 when the bitmap is missing (the placeholder is drawn).
int pxDrawTransparentDIB_(const char* file, int x1, int y1, int x2, int y2, int r, int g, int b);
// Copies the source rectangle of the bitmap 1:1 to the target rectangle, skipping pixels
// of the colour r, g, b; 1 drawn, 0 when the bitmap is missing.
int pxDrawPartialTransparentDIB_(const char* file, int sx1, int sy1, int sx2, int sy2, int tx1,
                                 int ty1, int tx2, int ty2, int style1, int style2, int r, int g,
                                 int b);

// The folder the bitmaps and the help file are read from (set by Init_Helpview_).
void Set_Host_Data_Folder(const char* folder);
// Path of a file of the data folder (resolved case-insensitively); empty when missing.
std::string Find_Host_Data_File(const char* name);
// The bitmap of that name, loaded once; null when missing or unreadable.
const Bmp_Image* Load_Host_Bitmap(const char* name);
// Forgets the loaded bitmaps and the missing names already reported.
void Reset_Host_Bitmaps();
