#include "platform/fonts.h"

#include <array>
#include <cstdio>
#include <vector>

#include "platform/codepage.h"
#include "platform/font_files.h"
#include "platform/font_metrics.h"
#include "platform/screen.h"

int _RFONT_WIDTH = 7;
int _RFONT_SPACE = 1;
int _RFONT_HEIGHT = 13;

namespace {

struct Font_Spec {
  const char* file;
  int pixels;
};

constexpr int kFontCount = 8;
constexpr Font_Spec kFonts[kFontCount] = {{"DejaVuSans.ttf", 11},      {"DejaVuSans.ttf", 12},
                                          {"DejaVuSans-Bold.ttf", 11}, {"DejaVuSans.ttf", 12},
                                          {"DejaVuSans-Bold.ttf", 15}, {"DejaVuSansMono.ttf", 12},
                                          {"DejaVuSans.ttf", 10},      {"DejaVuSans-Bold.ttf", 12}};

// Fallback cell when the font files are missing.
constexpr int kFallbackAdvance = 7;
constexpr int kFallbackAscent = 10;
constexpr int kFallbackDescent = 3;

struct Glyph {
  bool loaded = false;
  bool own = false;      // the face has this character
  bool outline = false;  // drawn from the face (index), rendered on first drawing
  bool rendered = false;
  FT_UInt index = 0;
  int advance = 0;
  int left = 0, top = 0, width = 0, rows = 0;
  std::vector<unsigned char> alpha;
};

// Measuring reads the file's tables (metrics); the FreeType face is opened only when a glyph
// is drawn, so a batch run that wraps a comment never loads FreeType.
struct Font {
  bool tried = false;
  bool found = false;  // the font file was read (tables or face)
  Font_Metrics metrics;
  bool measured = false;  // metrics read from the tables
  bool face_tried = false;
  FT_Face face = nullptr;
  int ascent = kFallbackAscent, descent = kFallbackDescent;
  std::array<Glyph, 256> glyphs;
};

bool g_missing_reported = false;
std::array<Font, kFontCount> g_fonts;
std::vector<int> g_stack;
int g_current = 0x1000;

int Font_Index(int code) {
  int n = code & 0xFFF;
  return (n >= 0 && n < kFontCount) ? n : 0;
}

void Report_Missing(const char* file) {
  if (g_missing_reported) return;
  g_missing_reported = true;
  std::fprintf(stderr,
               "varbx: font file %s not found (install fonts-dejavu-core); texts are "
               "measured with a fixed cell and drawn as boxes\n",
               file);
}

// The FreeType face at the font's pixel size, opened on first need; null without one.
FT_Face Face(Font& font, int index) {
  if (font.face_tried) return font.face;
  font.face_tried = true;
  const Font_Spec& spec = kFonts[index];
  font.face = Open_Font_File_Face(spec.file);
  if (font.face && FT_Set_Pixel_Sizes(font.face, 0, spec.pixels) != 0) {
    FT_Done_Face(font.face);
    font.face = nullptr;
  }
  return font.face;
}

Font& Load_Font(int code) {
  const int index = Font_Index(code);
  Font& font = g_fonts[index];
  if (font.tried) return font;
  font.tried = true;
  const Font_Spec& spec = kFonts[index];
  const unsigned char* bytes = nullptr;
  size_t size = 0;
  if (Font_File_Bytes(spec.file, &bytes, &size))
    font.measured = Read_Font_Metrics(bytes, size, &font.metrics);
  int em = 0, ascender = 0, descender = 0;
  if (font.measured) {
    em = font.metrics.units_per_em;
    ascender = font.metrics.ascender;
    descender = font.metrics.descender;
  } else if (FT_Face face = Face(font, index)) {  // a font our table reader does not take
    em = face->units_per_EM;
    ascender = face->ascender;
    descender = face->descender;
  } else {
    Report_Missing(spec.file);
    return font;
  }
  font.found = true;
  // Line metrics from the design units, so they do not depend on hinting.
  font.ascent = (ascender * spec.pixels + em - 1) / em;
  font.descent = (-descender * spec.pixels + em - 1) / em;
  return font;
}

// The glyph of a byte with its advance: all that measuring needs.
const Glyph& Get_Glyph(Font& font, unsigned char byte) {
  Glyph& g = font.glyphs[byte];
  if (g.loaded) return g;
  g.loaded = true;
  if (byte == '\n' || byte == '\r' || byte == 0) return g;  // zero wide, invisible
  if (!font.found) {
    g.advance = kFallbackAdvance;
    return g;
  }
  char32_t cp = byte == '\t' ? U' ' : RFont_Code_Point(byte);
  g.outline = true;
  if (font.measured) {
    const int pixels = kFonts[&font - g_fonts.data()].pixels;
    g.index = Font_Glyph_Index(font.metrics, cp);
    g.own = g.index != 0;
    if (!g.own) g.index = Font_Glyph_Index(font.metrics, U'?');
    g.advance = Font_Pixel_Advance(font.metrics, g.index, pixels);
    return g;
  }
  FT_Face face = font.face;
  g.index = FT_Get_Char_Index(face, cp);
  g.own = g.index != 0;
  if (!g.own) g.index = FT_Get_Char_Index(face, U'?');
  if (FT_Load_Glyph(face, g.index, FT_LOAD_NO_HINTING) == 0)
    g.advance = static_cast<int>((face->glyph->linearHoriAdvance + 0x8000) >> 16);
  return g;
}

// The glyph of a byte with its bitmap, rendered when it is first drawn.
const Glyph& Get_Drawn_Glyph(Font& font, unsigned char byte) {
  Glyph& g = font.glyphs[byte];
  Get_Glyph(font, byte);
  if (g.rendered || !g.outline) return g;
  g.rendered = true;
  FT_Face face = Face(font, static_cast<int>(&font - g_fonts.data()));
  if (face && FT_Load_Glyph(face, g.index, FT_LOAD_TARGET_LIGHT) == 0 &&
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
    const FT_Bitmap& bm = face->glyph->bitmap;
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    g.alpha.resize(static_cast<size_t>(g.width) * g.rows);
    for (int r = 0; r < g.rows; ++r)
      for (int c = 0; c < g.width; ++c)
        g.alpha[static_cast<size_t>(r) * g.width + c] = bm.buffer[r * bm.pitch + c];
  }
  return g;
}

void Update_Metrics() {
  Font& font = Load_Font(g_current);
  _RFONT_WIDTH = Get_Glyph(font, '0').advance;
  if (_RFONT_WIDTH <= 0) _RFONT_WIDTH = kFallbackAdvance;
  _RFONT_SPACE = 1;
  _RFONT_HEIGHT = font.ascent + font.descent;
}

}  // namespace

char32_t RFont_Code_Point(unsigned char byte) {
  // The PC symbols of the control bytes; 0x05, the font's marker before the section's
  // h/b, is a filled upright rectangle (the section), not the PC club.
  static constexpr char32_t kLow[32] = {
      0,      0x263A, 0x263B, 0x2665, 0x2666, 0x25AE, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
      0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
      0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
  if (byte < 0x20) return kLow[byte];
  switch (byte) {
    case 0x8C: return 0x2300;  // diameter sign
    case 0xCB: return 0x03C1;  // rho
    case 0xFA: return 0x00B3;  // superscript three
    case 0xCC: return 0x03C3;  // sigma
    case 0xBE: return 0x03B5;  // epsilon
    case 0xA3: return 0x0394;  // capital delta
    case 0x89: return 0x2030;  // per mille
    case 0xF2: return 0x2265;  // greater or equal
    case 0xF3: return 0x2264;  // less or equal
    default: return Cp850_Code_Point(byte);
  }
}

int Init_RFont_() {
  for (int n = 0; n < kFontCount; ++n) Load_Font(n);
  Update_Metrics();
  return RFont_Files_Found();
}

int RFont_Files_Found() { return Load_Font(0).found ? 1 : 0; }

int Pop_RFont_(int font_code) {
  g_stack.push_back(g_current);
  g_current = font_code;
  Update_Metrics();
  return 1;
}

int Push_RFont_() {
  if (!g_stack.empty()) {
    g_current = g_stack.back();
    g_stack.pop_back();
  }
  Update_Metrics();
  return 1;
}

int pxSFnt_(int font_code) {
  g_current = font_code;
  Update_Metrics();
  return 1;
}

int Current_RFont() { return g_current; }

void Reset_RFont_Stack() {
  g_stack.clear();
  g_current = 0x1000;
  Update_Metrics();
}

int RFont_Text_Width(int font_code, const char* text, int length) {
  if (!text || length <= 0) return 0;
  Font& font = Load_Font(font_code);
  int width = 0;
  for (int k = 0; k < length; ++k)
    width += Get_Glyph(font, static_cast<unsigned char>(text[k])).advance;
  return width;
}

int RFont_Ascent(int font_code) { return Load_Font(font_code).ascent; }
int RFont_Descent(int font_code) { return Load_Font(font_code).descent; }

int RFont_Has_Glyph(int font_code, unsigned char byte) {
  Font& font = Load_Font(font_code);
  return Get_Glyph(font, byte).own ? 1 : 0;
}

int pxQTxX_(const char* text, int length, int* left, int* right) {
  int width = RFont_Text_Width(g_current, text, length);
  if (left) *left = 0;
  if (right) *right = width;
  return width;
}

namespace {
bool g_recording = false;
std::vector<Drawn_Text> g_drawn;
}  // namespace

void Record_Drawn_Texts(int on) {
  g_recording = on != 0;
  if (on) g_drawn.clear();
}

const std::vector<Drawn_Text>& Recorded_Drawn_Texts() { return g_drawn; }

int pxText_(int x, int y, const char* text, int length) {
  if (text && length > 0 && g_recording)
    g_drawn.push_back({x, y, g_current, std::string(text, static_cast<size_t>(length))});
  if (!text || length <= 0 || !Screen_Is_Open()) return 1;
  Font& font = Load_Font(g_current);
  int rgb = pxQFgc_() == -1 ? kDialogRgb : (pxQFgc_() & 0xFFFFFF);
  int pen = x;
  for (int k = 0; k < length; ++k) {
    unsigned char byte = static_cast<unsigned char>(text[k]);
    const Glyph& g = Get_Drawn_Glyph(font, byte);
    if (!font.found && g.advance > 0 && byte != ' ') {
      // No font: a hollow box per character, so the text's place stays visible.
      for (int i = 1; i < g.advance - 1; ++i) {
        Screen_Put(pen + i, y - font.ascent + 2, rgb);
        Screen_Put(pen + i, y, rgb);
      }
      for (int j = y - font.ascent + 2; j <= y; ++j) {
        Screen_Put(pen + 1, j, rgb);
        Screen_Put(pen + g.advance - 2, j, rgb);
      }
    }
    for (int r = 0; r < g.rows; ++r)
      for (int c = 0; c < g.width; ++c)
        Screen_Blend(pen + g.left + c, y - g.top + r, rgb,
                     g.alpha[static_cast<size_t>(r) * g.width + c]);
    pen += g.advance;
  }
  return 1;
}

int pxBTxt_(int x, int y, const char* text, int) {
  if (!text) return 1;
  int length = 0;
  while (text[length]) ++length;
  return pxText_(x, y, text, length);
}
