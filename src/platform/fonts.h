// Raster fonts of the host: a selection stack (Pop_RFont_ selects a font, Push_RFont_
// restores the previous one, as the host names them) and text measurement. Fonts load on
// first use, so the batch mode measures text without a window.
#pragma once

// Selects the raster font with the given code (0x1000, 0x1003, ...); 1.
int Pop_RFont_(int font_code);
// Restores the font selected before the last Pop_RFont_; 1.
int Push_RFont_();
// Code of the current raster font (0x1000 when none was selected).
int Current_RFont();

// Extent of length bytes of CP850 text in the current font: left and right edge in
// pixels (right - left is the width); returns the width.
int pxQTxX_(const char* text, int length, int* left, int* right);
