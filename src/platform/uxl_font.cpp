#include "platform/uxl_font.h"

#include <cairo-ft.h>

#include <string>

#include "platform/codepage.h"
#include "platform/font_files.h"
#include "platform/uxl_reader.h"

namespace {

constexpr unsigned char kMarkup = kUxl_Markup;

// The small Greek letters of the list font from 0xBA on, in the order a..z.
constexpr char32_t kGreekSmall[26] = {U'α', U'β', U'χ', U'δ', U'ε', U'φ', U'γ', U'η', U'ι',
                                      U'ϕ', U'κ', U'λ', U'μ', U'ν', U'ο', U'π', U'θ', U'ρ',
                                      U'σ', U'τ', U'υ', U'ϖ', U'ω', U'ξ', U'ψ', U'ζ'};

// ---- faces ---------------------------------------------------------------------------

const char* const kFaceFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
                                   "DejaVuSansMono-Bold.ttf"};

struct Font_State {
  bool ready = false;
  bool from_files = false;
  cairo_font_face_t* faces[4] = {nullptr, nullptr, nullptr, nullptr};
  cairo_surface_t* measure_surface = nullptr;
  cairo_t* measure = nullptr;
};
Font_State g_font;

void Load_Fonts() {
  if (g_font.ready) return;
  g_font.ready = true;
  g_font.from_files = true;
  for (int k = 0; k < 4; ++k) {
    if (FT_Face face = Open_Font_File_Face(kFaceFiles[k])) {
      g_font.faces[k] = cairo_ft_font_face_create_for_ft_face(face, 0);
    } else {
      g_font.from_files = false;
      bool mono = k >= UXL_MONO;
      bool bold = k == UXL_SANS_BOLD || k == UXL_MONO_BOLD;
      g_font.faces[k] = cairo_toy_font_face_create(
          mono ? "DejaVu Sans Mono" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
          bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
  }
  // Text is measured at 1000 device units per user unit, unhinted, so that widths do
  // not depend on the resolution of the page they are printed on.
  g_font.measure_surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  g_font.measure = cairo_create(g_font.measure_surface);
  cairo_scale(g_font.measure, 1000.0, 1000.0);
}

}  // namespace

char32_t Uxl_List_Char(unsigned char byte) {
  if (byte == '\t') return U' ';
  if (byte < 0x20 || byte == 0x7F) return 0;
  if (byte < 0x80) return byte;
  if (byte >= 0xBA && byte <= 0xD3 && byte != kMarkup) return kGreekSmall[byte - 0xBA];
  switch (byte) {
    case 0x88: return U'⇒';
    case 0x89: return U'‰';
    case 0x8C: return U'Ø';
    case 0xA3: return U'Δ';
    case 0xB0: return U'θ';
    case 0xD6: return U'τ';
    case 0xF2: return U'≥';
    case 0xF3: return U'≤';
    default: return Cp850_Code_Point(byte);
  }
}

std::vector<Uxl_Run> Uxl_Text_Runs(std::string_view text, bool* rule_above) {
  std::vector<Uxl_Run> runs;
  Uxl_Run run;
  auto set_style = [&](int style) {
    if (style == run.style) return;
    if (run.chars > 0) runs.push_back(run);
    run = Uxl_Run{};
    run.style = style;
  };
  bool in_control = false;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b == kMarkup) {
      if (i + 1 >= text.size()) break;
      char code = text[++i];
      if (static_cast<unsigned char>(code) == kMarkup && !in_control) {
        // The byte doubled: the byte itself, as a text that holds it was written.
        Append_Utf8(run.utf8, Uxl_List_Char(kMarkup));
        ++run.chars;
        continue;
      }
      if (in_control) {
        if (code == 'L' && rule_above) *rule_above = true;
        continue;
      }
      switch (code) {
        case '\\': set_style((run.style & UXL_STYLE_BOLD) | UXL_STYLE_SUB); break;
        case '/': set_style((run.style & UXL_STYLE_BOLD) | UXL_STYLE_SUP); break;
        case 'H':
        case 'b': set_style(run.style | UXL_STYLE_BOLD); break;
        case 'r': set_style(0); break;
        case '{': in_control = true; break;
        default: break;
      }
      continue;
    }
    if (in_control) {
      if (b == '}') in_control = false;
      continue;
    }
    char32_t c = Uxl_List_Char(b);
    if (c == 0) continue;
    Append_Utf8(run.utf8, c);
    ++run.chars;
  }
  if (run.chars > 0) runs.push_back(run);
  return runs;
}

std::string Uxl_Plain_Text(std::string_view cp850) {
  std::string out;
  for (const Uxl_Run& r : Uxl_Text_Runs(cp850)) out += r.utf8;
  return out;
}

cairo_font_face_t* Uxl_Font_Face(Uxl_Face face) {
  Load_Fonts();
  return g_font.faces[face];
}

bool Uxl_Fonts_From_Files() {
  Load_Fonts();
  return g_font.from_files;
}

void Uxl_Select_Font(cairo_t* cr, Uxl_Face face, double size) {
  cairo_set_font_face(cr, Uxl_Font_Face(face));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

double Uxl_Text_Width(Uxl_Face face, double size, std::string_view utf8) {
  if (utf8.empty() || size <= 0) return 0.0;
  Load_Fonts();
  Uxl_Select_Font(g_font.measure, face, size);
  std::string text(utf8);
  cairo_text_extents_t e;
  cairo_text_extents(g_font.measure, text.c_str(), &e);
  return e.x_advance;
}

Uxl_Run_Font Uxl_Font_Of_Run(const Uxl_Run& run, Uxl_Face base, double size) {
  Uxl_Run_Font f{base, size, 0.0};
  if (run.style & UXL_STYLE_BOLD) f.face = base == UXL_MONO ? UXL_MONO_BOLD : UXL_SANS_BOLD;
  if (run.style & UXL_STYLE_SUB) {
    f.size = 0.7 * size;
    f.dy = 0.2 * size;
  } else if (run.style & UXL_STYLE_SUP) {
    f.size = 0.7 * size;
    f.dy = -0.38 * size;
  }
  return f;
}
