// The list font of the printed calculation: its bytes as Unicode characters, the inline
// markup of list texts as styled runs, and the DejaVu faces (loaded from their files
// through FreeType, so that every machine measures and prints with the same glyphs) with
// their measurement. Serves the list viewer's layout and drawing.
//
// List font bytes (code page 850 where nothing else is said):
//   0x88 ⇒ (the sign between a finding and its consequence, and before a utilisation)
//   0x89 ‰   0x8C Ø (bar diameter)   0xA3 Δ   0xB0 θ (strut angle)   0xD6 τ
//   0xF2 ≥   0xF3 ≤   0xF8 °   0xFD ²   0xAE « and 0xAF » inside running text
//   0xBA..0xD3 the small Greek letters in the order of the Latin alphabet a..z:
//     α β χ δ ε φ γ η ι ϕ κ λ μ ν ο π θ ρ σ τ (0xCE is the markup byte) ϖ ω ξ ψ ζ,
//     so 0xBE ε, 0xC0 γ, 0xC1 η, 0xC6 μ, 0xCA θ, 0xCB ρ, 0xCC σ, 0xD0 ω, 0xD3 ζ.
//   Control bytes: a tab prints as a blank, the others print nothing.
//
// Markup: the byte 0xCE and a code. "\" subscript, "/" superscript, "H" highlighted and
// "b" bold (both printed bold), "r" back to normal text. "{" opens a line control that
// runs to the next "}" and prints nothing; inside it "L" (0xCE 'L') asks for a separator
// rule above the line. 0xCE doubled prints the byte itself (as "╬" of code page 850): a
// user's text reaches the page as written. Any other code is dropped with its 0xCE.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

// Unicode character of one list-font byte (0 for a byte that prints nothing).
char32_t Uxl_List_Char(unsigned char byte);

enum Uxl_Style { UXL_STYLE_SUB = 1, UXL_STYLE_SUP = 2, UXL_STYLE_BOLD = 4 };

// A piece of text in one style: UTF-8 text and its character count.
struct Uxl_Run {
  std::string utf8;
  int style = 0;
  int chars = 0;
};

// The runs of a list text (code page 850 with markup); rule_above (when given) is set
// when the text asks for a separator rule.
std::vector<Uxl_Run> Uxl_Text_Runs(std::string_view cp850, bool* rule_above = nullptr);

// All runs' text joined, without styles.
std::string Uxl_Plain_Text(std::string_view cp850);

enum Uxl_Face { UXL_SANS = 0, UXL_SANS_BOLD, UXL_MONO, UXL_MONO_BOLD };

// The face (owned by the module; never null: without the DejaVu files it is cairo's own
// "DejaVu Sans" or "DejaVu Sans Mono" by name).
cairo_font_face_t* Uxl_Font_Face(Uxl_Face face);
// True when all four faces were loaded from their files.
bool Uxl_Fonts_From_Files();

// Selects the face at a size in the user units of cr (the viewer draws in cm).
void Uxl_Select_Font(cairo_t* cr, Uxl_Face face, double size);

// Advance width of UTF-8 text in the face at the size (same units as the size).
double Uxl_Text_Width(Uxl_Face face, double size, std::string_view utf8);

// Face and size of a run in a text of the base face and size (sub- and superscripts are
// smaller and shifted: dy is the shift of the baseline, positive downwards).
struct Uxl_Run_Font {
  Uxl_Face face;
  double size;
  double dy;
};
Uxl_Run_Font Uxl_Font_Of_Run(const Uxl_Run& run, Uxl_Face base, double size);
