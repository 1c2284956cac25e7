// Stand-in font layer: a fixed cell of 7 pixels per character until the raster fonts
// of the window layer are built. The interface is the host's.
#include "platform/fonts.h"

#include <vector>

namespace {
std::vector<int> g_font_stack;
int g_current_font = 0x1000;
}  // namespace

int Pop_RFont_(int font_code) {
  g_font_stack.push_back(g_current_font);
  g_current_font = font_code;
  return 1;
}

int Push_RFont_() {
  if (!g_font_stack.empty()) {
    g_current_font = g_font_stack.back();
    g_font_stack.pop_back();
  }
  return 1;
}

int Current_RFont() { return g_current_font; }

int pxQTxX_(const char* text, int length, int* left, int* right) {
  int width = (text && length > 0) ? 7 * length : 0;
  if (left) *left = 0;
  if (right) *right = width;
  return width;
}
