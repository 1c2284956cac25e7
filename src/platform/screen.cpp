#include "platform/screen.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/uxl_draw.h"

int _NPIXEL_X = 0;
int _NPIXEL_Y = 0;

namespace {

cairo_surface_t* g_surface = nullptr;
int g_width = 0;
int g_height = 0;
int g_colour = _BLACK_CI;
unsigned g_pattern = 0xFFFFFFFFu;
int g_clip_x1 = 0, g_clip_y1 = 0, g_clip_x2 = -1, g_clip_y2 = -1;
int g_buffered = 0;
std::vector<Screen_Block> g_saved;

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

std::uint32_t* Row(int y) {
  unsigned char* data = cairo_image_surface_get_data(g_surface);
  return reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) *
                                                     cairo_image_surface_get_stride(g_surface));
}

// Orders the corners and holds the rectangle inside the screen; false when nothing is left.
bool Clamp_To_Screen(int* x1, int* y1, int* x2, int* y2) {
  if (*x1 > *x2) std::swap(*x1, *x2);
  if (*y1 > *y2) std::swap(*y1, *y2);
  *x1 = std::max(*x1, 0);
  *y1 = std::max(*y1, 0);
  *x2 = std::min(*x2, g_width - 1);
  *y2 = std::min(*y2, g_height - 1);
  return *x1 <= *x2 && *y1 <= *y2;
}

int Rgb_Of(int handle) { return handle == -1 ? kDialogRgb : (handle & 0xFFFFFF); }

void Fill_Span(int y, int x1, int x2, int rgb) {
  if (!g_surface || y < g_clip_y1 || y > g_clip_y2) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, g_clip_x1);
  x2 = std::min(x2, g_clip_x2);
  if (x1 > x2) return;
  std::uint32_t v = 0xFF000000u | static_cast<std::uint32_t>(rgb);
  std::uint32_t* row = Row(y);
  for (int x = x1; x <= x2; ++x) row[x] = v;
}

void Line(int x1, int y1, int x2, int y2, int rgb, unsigned pattern) {
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (int step = 0;; ++step) {
    if (pattern & (0x80000000u >> (step & 31))) Screen_Put(x1, y1, rgb);
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

}  // namespace

int Nearest_RGB_Color_(int r, int g, int b) {
  return (Clamp(r, 0, 255) << 16) | (Clamp(g, 0, 255) << 8) | Clamp(b, 0, 255);
}
int Nearest_Color_Index_(int r, int g, int b) { return Nearest_RGB_Color_(r, g, b); }
int GetKRVColor_(int, int) { return kDialogRgb; }

int KRVColor_RGB_(int handle, int* r, int* g, int* b) {
  int rgb = Rgb_Of(handle);
  if (r) *r = (rgb >> 16) & 0xFF;
  if (g) *g = (rgb >> 8) & 0xFF;
  if (b) *b = rgb & 0xFF;
  return 1;
}

int pxFgc_(int handle) {
  int previous = g_colour;
  g_colour = handle;
  return previous;
}
int pxQFgc_() { return g_colour; }

int Screen_In_Clip(int x, int y) {
  return g_surface && x >= g_clip_x1 && x <= g_clip_x2 && y >= g_clip_y1 && y <= g_clip_y2;
}

void Screen_Put(int x, int y, int rgb) {
  if (!Screen_In_Clip(x, y)) return;
  Row(y)[x] = 0xFF000000u | static_cast<std::uint32_t>(rgb & 0xFFFFFF);
}

void Screen_Blend(int x, int y, int rgb, int alpha) {
  if (alpha <= 0 || !Screen_In_Clip(x, y)) return;
  if (alpha >= 255) {
    Screen_Put(x, y, rgb);
    return;
  }
  std::uint32_t& p = Row(y)[x];
  std::uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    int d = static_cast<int>((p >> shift) & 0xFF);
    int s = (rgb >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>((d * (255 - alpha) + s * alpha + 127) / 255) << shift;
  }
  p = out;
}

int pxLine_(int x1, int y1, int x2, int y2) {
  Line(x1, y1, x2, y2, Rgb_Of(g_colour), g_pattern);
  return 1;
}

int pxRect_(int x1, int y1, int x2, int y2) {
  if (y1 > y2) std::swap(y1, y2);
  int rgb = Rgb_Of(g_colour);
  for (int y = std::max(y1, g_clip_y1); y <= std::min(y2, g_clip_y2); ++y)
    Fill_Span(y, x1, x2, rgb);
  return 1;
}

int pxDot_(int x, int y) {
  Screen_Put(x, y, Rgb_Of(g_colour));
  return 1;
}

int pxFill_(int count, const int* xs, const int* ys) {
  if (count < 1 || !xs || !ys) return 0;
  int rgb = Rgb_Of(g_colour);
  int ymin = ys[0], ymax = ys[0];
  for (int k = 1; k < count; ++k) {
    ymin = std::min(ymin, ys[k]);
    ymax = std::max(ymax, ys[k]);
  }
  ymin = std::max(ymin, g_clip_y1);
  ymax = std::min(ymax, g_clip_y2);
  // Even-odd scan lines through the pixel centres, then the outline itself, so that the
  // corners are inclusive as with pxRect_.
  std::vector<double> cuts;
  for (int y = ymin; y <= ymax; ++y) {
    cuts.clear();
    double yc = y + 0.5;
    for (int k = 0; k < count; ++k) {
      int j = (k + 1) % count;
      double ya = ys[k], yb = ys[j];
      if ((ya <= yc && yb > yc) || (yb <= yc && ya > yc))
        cuts.push_back(xs[k] + (yc - ya) * (xs[j] - xs[k]) / (yb - ya));
    }
    std::sort(cuts.begin(), cuts.end());
    for (size_t k = 0; k + 1 < cuts.size(); k += 2) {
      int a = static_cast<int>(cuts[k] + 0.5), b = static_cast<int>(cuts[k + 1] - 0.5);
      if (a <= b) Fill_Span(y, a, b, rgb);
    }
  }
  for (int k = 0; k < count; ++k) {
    int j = (k + 1) % count;
    Line(xs[k], ys[k], xs[j], ys[j], rgb, 0xFFFFFFFFu);
  }
  return 1;
}

int pxMask_(int x1, int y1, int x2, int y2, const unsigned char* mask, int bytes_per_row) {
  if (!mask || bytes_per_row <= 0) return 0;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  int rgb = Rgb_Of(g_colour);
  int width = std::min(x2 - x1 + 1, bytes_per_row * 8);
  for (int r = 0; r <= y2 - y1; ++r) {
    const unsigned char* row = mask + static_cast<size_t>(r) * bytes_per_row;
    for (int c = 0; c < width; ++c)
      if (row[c >> 3] & (0x80 >> (c & 7))) Screen_Put(x1 + c, y1 + r, rgb);
  }
  return 1;
}

unsigned pxLPat_(unsigned pattern) {
  unsigned previous = g_pattern;
  g_pattern = pattern;
  return previous;
}

int pxVwPt_(int x1, int y1, int x2, int y2) {
  Clamp_To_Screen(&x1, &y1, &x2, &y2);
  g_clip_x1 = x1;
  g_clip_y1 = y1;
  g_clip_x2 = x2;
  g_clip_y2 = y2;
  return 1;
}

int pxQVwPt_(int* x1, int* y1, int* x2, int* y2) {
  if (x1) *x1 = g_clip_x1;
  if (y1) *y1 = g_clip_y1;
  if (x2) *x2 = g_clip_x2;
  if (y2) *y2 = g_clip_y2;
  return 1;
}

int pxFullVwPt_() { return pxVwPt_(0, 0, g_width - 1, g_height - 1); }

int pxBuff_(int mode) {
  int previous = g_buffered;
  g_buffered = mode;
  return previous;
}

int pxFlsh_() {
  if (g_surface) Active_Backend()->present();
  Pump_Host_Events();
  return 1;
}

Screen_Block Screen_Save_Block(int x1, int y1, int x2, int y2) {
  Screen_Block block;
  if (!g_surface || !Clamp_To_Screen(&x1, &y1, &x2, &y2)) return block;
  block.x1 = x1;
  block.y1 = y1;
  block.w = x2 - x1 + 1;
  block.h = y2 - y1 + 1;
  block.pixels.resize(static_cast<size_t>(block.w) * block.h);
  for (int r = 0; r < block.h; ++r)
    std::memcpy(block.pixels.data() + static_cast<size_t>(r) * block.w, Row(y1 + r) + x1,
                sizeof(std::uint32_t) * block.w);
  return block;
}

void Screen_Free_Block(Screen_Block* block) {
  block->pixels.clear();
  block->pixels.shrink_to_fit();
  block->w = block->h = 0;
}

void Screen_Restore_Block(Screen_Block* block) {
  if (g_surface && !block->pixels.empty()) {
    // The screen may have shrunk since the block was saved.
    int w = std::min(block->w, g_width - block->x1);
    int h = std::min(block->h, g_height - block->y1);
    for (int r = 0; r < h; ++r)
      std::memcpy(Row(block->y1 + r) + block->x1,
                  block->pixels.data() + static_cast<size_t>(r) * block->w,
                  sizeof(std::uint32_t) * std::max(w, 0));
  }
  Screen_Free_Block(block);
}

int Save_Screen_Rectangle_(int x1, int y1, int x2, int y2) {
  g_saved.push_back(Screen_Save_Block(x1, y1, x2, y2));
  return 1;
}

int Restore_Screen_Rectangle_() {
  if (g_saved.empty()) return 0;
  Screen_Restore_Block(&g_saved.back());
  g_saved.pop_back();
  return 1;
}

void Screen_Frame(int x1, int y1, int x2, int y2) {
  pxLine_(x1, y1, x2, y1);
  pxLine_(x2, y1, x2, y2);
  pxLine_(x2, y2, x1, y2);
  pxLine_(x1, y2, x1, y1);
}

void Screen_3D_Frame(int x1, int y1, int x2, int y2, int raised, int thickness) {
  const int light = 0xFFFFFF, shade = 0xA0A0A0, dark = 0x505050;
  for (int k = 0; k < thickness; ++k) {
    int top = raised ? light : (k == 0 ? shade : dark);
    int bottom = raised ? (k == 0 ? dark : shade) : light;
    int a = x1 + k, b = y1 + k, c = x2 - k, d = y2 - k;
    Line(a, b, c, b, top, 0xFFFFFFFFu);
    Line(a, b, a, d, top, 0xFFFFFFFFu);
    Line(a, d, c, d, bottom, 0xFFFFFFFFu);
    Line(c, b, c, d, bottom, 0xFFFFFFFFu);
  }
}

namespace {
// A new screen image of the size (held to 1..16000 pixels a side) filled with the dialog
// colour; null when it cannot be had.
cairo_surface_t* New_Surface(int* width, int* height) {
  *width = Clamp(*width, 1, 16000);
  *height = Clamp(*height, 1, 16000);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, *width, *height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < *height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    std::fill(row, row + *width, 0xFF000000u | static_cast<std::uint32_t>(kDialogRgb));
  }
  return surface;
}

// Makes the image the screen.
void Use_Surface(cairo_surface_t* surface, int width, int height) {
  g_surface = surface;
  g_width = width;
  g_height = height;
  _NPIXEL_X = width;
  _NPIXEL_Y = height;
}
}  // namespace

int Screen_Open(int width, int height) {
  Screen_Close();
  cairo_surface_t* surface = New_Surface(&width, &height);
  if (!surface) return 0;
  Use_Surface(surface, width, height);
  Reset_Screen_State();
  return 1;
}

void Screen_Close() {
  for (Screen_Block& block : g_saved) Screen_Free_Block(&block);
  g_saved.clear();
  if (g_surface) cairo_surface_destroy(g_surface);
  g_surface = nullptr;
  g_width = g_height = 0;
  g_clip_x2 = g_clip_y2 = -1;
}

int Screen_Is_Open() { return g_surface != nullptr; }

int Screen_Resize(int width, int height) {
  if (!g_surface) return Screen_Open(width, height);
  // The old screen stays whole until the new one exists.
  cairo_surface_t* surface = New_Surface(&width, &height);
  if (!surface) return 0;
  cairo_surface_t* old = g_surface;
  int old_w = g_width, old_h = g_height;
  int old_stride = cairo_image_surface_get_stride(old);
  unsigned char* old_data = cairo_image_surface_get_data(old);
  Use_Surface(surface, width, height);
  for (int y = 0; y < std::min(old_h, g_height); ++y)
    std::memcpy(Row(y), old_data + static_cast<size_t>(y) * old_stride,
                sizeof(std::uint32_t) * std::min(old_w, g_width));
  cairo_surface_destroy(old);
  // Colour, line pattern and saved blocks stay; the viewport is the new screen.
  g_buffered = 0;
  pxFullVwPt_();
  return 1;
}

int Screen_Pixel(int x, int y) {
  if (!g_surface || x < 0 || y < 0 || x >= g_width || y >= g_height) return -1;
  return static_cast<int>(Row(y)[x] & 0xFFFFFF);
}

int Screen_Write_Png(const char* path) {
  if (!g_surface || !path) return 0;
  cairo_surface_mark_dirty(g_surface);
  return Write_Png_File(g_surface, path);
}

const uint32_t* Screen_Data(int* stride_words) {
  if (!g_surface) return nullptr;
  if (stride_words) *stride_words = cairo_image_surface_get_stride(g_surface) / 4;
  return Row(0);
}

Screen_Pen_State::Screen_Pen_State() {
  colour = pxQFgc_();
  pattern = pxLPat_(0xFFFFFFFFu);
  pxQVwPt_(&x1, &y1, &x2, &y2);
}

Screen_Draw_State::Screen_Draw_State() { pxFullVwPt_(); }

Screen_Pen_State::~Screen_Pen_State() {
  pxFgc_(colour);
  pxLPat_(pattern);
  pxVwPt_(x1, y1, x2, y2);
}

void Reset_Screen_State() {
  g_colour = _BLACK_CI;
  g_pattern = 0xFFFFFFFFu;
  g_buffered = 0;
  for (Screen_Block& block : g_saved) Screen_Free_Block(&block);
  g_saved.clear();
  pxFullVwPt_();
}
