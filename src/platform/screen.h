// The screen of the host layer: an ARGB image (cairo image surface) of the program's
// window client area, and the host's pixel calls that draw into it: colours, lines,
// filled rectangles and polygons, dots, 1-bit masks, the line pattern, the clip
// viewport, buffering and flush, and saved screen rectangles. Serves every painter of
// the program and the sheets, fonts and bitmaps of platform/.
//
// Decisions:
// - Coordinates are pixels of the client area, x right, y down; rectangles are corner
//   pairs with both corners inclusive, in either order.
// - A colour handle is the packed colour 0xRRGGBB; -1 stands for the host's dialog colour
//   (the background of sheets and boxes, kDialogRgb). Handles and "indices" are the same.
// - The line pattern is 32 bits, the most significant first, restarted at the first
//   pixel of every line; a set bit draws. 0xFFFFFFFF is solid.
// - Drawing never reaches outside the viewport (pxVwPt_), which is always inside the
//   screen. Without a screen (batch mode) every drawing call does nothing.
// - Buffering: everything is drawn into the image; the window shows it when the program
//   waits, sleeps or flushes. pxBuff_ only records the state the caller restores.
#pragma once

#include <cstdint>
#include <vector>

// Size of the program's window client area in pixels.
extern int _NPIXEL_X;
extern int _NPIXEL_Y;

// The host's dialog colour (sheet and box background), and the handle of black.
constexpr int kDialogRgb = 0xF0F0F0;
constexpr int _BLACK_CI = 0x000000;

// Colour handle of r, g, b (each 0..255, clamped).
int Nearest_RGB_Color_(int r, int g, int b);
int Nearest_Color_Index_(int r, int g, int b);
// Colour of the host: -1 (and any other) gives the dialog colour.
int GetKRVColor_(int which, int unused = 0);
// Red, green and blue of a colour handle; 1.
int KRVColor_RGB_(int handle, int* r, int* g, int* b);

// Sets the current colour; returns the previous one.
int pxFgc_(int handle);
// The current colour.
int pxQFgc_();

int pxLine_(int x1, int y1, int x2, int y2);
// Filled rectangle.
int pxRect_(int x1, int y1, int x2, int y2);
int pxDot_(int x, int y);
// Filled polygon of count corners (3 or more), outline included.
int pxFill_(int count, const int* xs, const int* ys);
// 1-bit mask into the rectangle: rows top to bottom, most significant bit leftmost,
// bytes_per_row bytes a row (a row may be wider than the rectangle); set bits drawn.
int pxMask_(int x1, int y1, int x2, int y2, const unsigned char* mask, int bytes_per_row);

// Sets the line pattern; returns the previous one.
unsigned pxLPat_(unsigned pattern);

// Clip viewport: set (clipped to the screen), query, and back to the whole screen.
int pxVwPt_(int x1, int y1, int x2, int y2);
int pxQVwPt_(int* x1, int* y1, int* x2, int* y2);
int pxFullVwPt_();

// Buffered drawing: -1 on, 0 off; returns the previous state.
int pxBuff_(int mode);
// Shows what was drawn now (outside any event loop).
int pxFlsh_();

// Saves the pixels of a rectangle on a stack; restores (and pops) the last one.
int Save_Screen_Rectangle_(int x1, int y1, int x2, int y2);
int Restore_Screen_Rectangle_();

// --- the screen itself (platform/ and tests) ----------------------------------------

// Opens the screen image of width x height filled with the dialog colour; 1.
int Screen_Open(int width, int height);
void Screen_Close();
int Screen_Is_Open();
// New size; keeps the pixels that still fit, fills the rest with the dialog colour.
int Screen_Resize(int width, int height);
// The colour 0xRRGGBB at x, y; -1 outside the screen.
int Screen_Pixel(int x, int y);
// Writes the screen as PNG; 1 done, 0 failed.
int Screen_Write_Png(const char* path);
// The image rows (0x00RRGGBB words, stride in words) for the window backend.
const uint32_t* Screen_Data(int* stride_words);

// One pixel in the colour, blended with alpha 0..255; clipped to the viewport.
void Screen_Blend(int x, int y, int rgb, int alpha);
// One pixel; clipped to the viewport.
void Screen_Put(int x, int y, int rgb);
// 1 when x, y lies inside the viewport.
int Screen_In_Clip(int x, int y);

// A block of saved pixels (sheets and boxes keep their own).
struct Screen_Block {
  int x1 = 0, y1 = 0, w = 0, h = 0;
  std::vector<std::uint32_t> pixels;
};
Screen_Block Screen_Save_Block(int x1, int y1, int x2, int y2);
void Screen_Restore_Block(Screen_Block* block);  // restores and frees
void Screen_Free_Block(Screen_Block* block);

// Frame helpers shared by sheets, boxes and buttons: a 3D frame (raised or sunken) of
// the given thickness.
void Screen_3D_Frame(int x1, int y1, int x2, int y2, int raised, int thickness);
// Outline of a rectangle in the current colour and pattern.
void Screen_Frame(int x1, int y1, int x2, int y2);

// Keeps colour, line pattern and viewport for a painter that draws inside the viewport it
// was given (a view area's picture stays inside the area) and gives them back at the end of
// the scope; inside, lines are solid.
struct Screen_Pen_State {
  Screen_Pen_State();
  ~Screen_Pen_State();
  Screen_Pen_State(const Screen_Pen_State&) = delete;
  Screen_Pen_State& operator=(const Screen_Pen_State&) = delete;
  int colour, x1, y1, x2, y2;
  unsigned pattern;
};

// The same while the host draws its own parts: the whole screen is its viewport.
struct Screen_Draw_State : Screen_Pen_State {
  Screen_Draw_State();
};

// Back to the start state: colour black, solid lines, whole-screen viewport, empty stack.
void Reset_Screen_State();
