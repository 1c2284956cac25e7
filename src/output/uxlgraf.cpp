#include "output/uxlgraf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "app/jobdata.h"
#include "beam/results.h"
#include "output/zahlen.h"
#include "platform/uxl_font.h"
#include "platform/uxl_layout.h"
#include "ui/uxltext.h"

bool Get_Uxl_Beam_Axis(Uxl_Beam_Axis* axis) {
  const int felder = Anz_Felder(JobData);
  if (felder < 1 || felder > kMaxFelder) return false;
  double L = 0.0;
  for (int k = 0; k < felder; ++k) L += JobData.L[k];
  if (!(L > 0.0) || !std::isfinite(L)) return false;
  axis->felder = felder;
  axis->L = L;
  axis->scale = (kUxlBeamRight - Druckliste_Options.links) / L;
  return true;
}

std::vector<int> Uxl_Diagram_Points(const Uxl_Beam_Axis& axis, const std::vector<double>& x, int n,
                                    std::initializer_list<const std::vector<double>*> curves,
                                    const std::function<bool(int)>& keep) {
  std::vector<int> points;
  n = std::min(n, static_cast<int>(x.size()));
  for (int i = 0; i < n;) {
    // One step of paper: the points from i up to the first one a step or more to the right.
    int j = i + 1;
    while (j < n && axis.X(x[j]) - axis.X(x[i]) < kUxlPointStep) ++j;
    const size_t first = points.size();
    points.push_back(i);
    if (j - i > 1) {
      points.push_back(j - 1);
      for (const std::vector<double>* v : curves) {
        const auto von = v->begin() + i, bis = v->begin() + std::min<int>(j, v->size());
        if (von >= bis) continue;
        points.push_back(static_cast<int>(std::min_element(von, bis) - v->begin()));
        points.push_back(static_cast<int>(std::max_element(von, bis) - v->begin()));
      }
      for (int k = i + 1; k < j - 1; ++k)
        if (keep(k)) points.push_back(k);
      std::sort(points.begin() + first, points.end());
      points.erase(std::unique(points.begin() + first, points.end()), points.end());
    }
    i = j;
  }
  return points;
}

void Uxl_Diagram_Flags(std::FILE* list) { std::fprintf(list, "#SETFLAGS\n 512\n\n"); }

void Uxl_Begin_Grafic(std::FILE* list, double W, double H) {
  std::fprintf(list, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n %f %f %f %f\n", 0.0, W, H, 0.0);
  if (!Druckliste_Options.rahmen) return;
  // Grey frame just inside the diagram's edges.
  std::fprintf(list, "4 1\n\n50 200 200 200\n\n");
  Uxl_Line(list, 0.01, 0.01, 0.01, H - 0.01);
  Uxl_Line(list, W - 0.01, 0.01, W - 0.01, H - 0.01);
  Uxl_Line(list, 0.01, 0.01, W - 0.01, 0.01);
  Uxl_Line(list, 0.01, H - 0.01, W - 0.01, H - 0.01);
  std::fprintf(list, "50 0 0 0\n\n");
}

void Uxl_End_Grafic(std::FILE* list) { std::fprintf(list, "-1\n"); }

namespace {

// One drawing command: the head, each value as " %f" writes it, the tail. A diagram has
// thousands of these; std::to_chars gives the bytes of "%f" (fixed, six decimals, correctly
// rounded) at a fraction of fprintf's cost.
// Writes v as "%f" does (fixed, six decimals, correctly rounded, "-" for every negative value
// including -0). Coordinates go the short way: v·10⁶ rounded to an integer, taken when an
// exact check (fma) shows that integer is the nearest one; anything else (huge values, a
// decimal tie) goes through std::to_chars, which rounds as printf does.
char* Put_Fixed6(char* at, char* end, double v) {
  if (std::fabs(v) < 1e12) {
    const double r = std::nearbyint(v * 1e6);
    if (std::fabs(std::fma(v, 1e6, -r)) < 0.4999) {
      if (std::signbit(v)) *at++ = '-';
      unsigned long long n = static_cast<unsigned long long>(std::fabs(r));
      char digits[24];
      int k = 0;
      for (; k < 6; ++k, n /= 10) digits[k] = static_cast<char>('0' + n % 10);
      digits[k++] = '.';
      do {
        digits[k++] = static_cast<char>('0' + n % 10);
        n /= 10;
      } while (n > 0);
      while (k > 0) *at++ = digits[--k];
      return at;
    }
  }
  return std::to_chars(at, end, v, std::chars_format::fixed, 6).ptr;
}

void Put_Command(std::FILE* list, const char* head, const double* values, int n, const char* tail) {
  // "%f" of a double takes at most 317 characters (309 digits, sign, point, 6 decimals).
  constexpr int kMaxValues = 8;
  char line[kMaxValues * 320 + 64];
  char* at = line;
  char* const end = line + sizeof line;
  at = std::copy(head, head + std::strlen(head), at);
  for (int k = 0; k < std::min(n, kMaxValues); ++k) {
    *at++ = ' ';
    if (std::isfinite(values[k])) {
      at = Put_Fixed6(at, end, values[k]);
    } else {  // "nan", "-inf": the C library's own words
      at += std::snprintf(at, static_cast<size_t>(end - at), "%f", values[k]);
    }
  }
  at = std::copy(tail, tail + std::strlen(tail), at);
  std::fwrite(line, 1, static_cast<size_t>(at - line), list);
}

}  // namespace

void Uxl_Line(std::FILE* list, double x1, double y1, double x2, double y2) {
  const double v[4] = {x1, y1, x2, y2};
  Put_Command(list, "1", v, 4, "\n");
}

void Uxl_Dot(std::FILE* list, double x, double y) {
  const double v[2] = {x, y};
  Put_Command(list, "34", v, 2, " ML_DOT\n");
}

void Uxl_Box_Value(std::FILE* list, double x1, double y1, double x2, double y2, double value) {
  std::fprintf(list, "9 %f %f %f %f %d " UXL_TEXT("%s") "\n", x1, y1, x2, y2, 210,
               Zahl(value, 2).c_str());
}

void Uxl_Polygon(std::FILE* list, int corners, const double* xy) {
  if (corners < 0 || corners > 4) return;  // three or four corners; never past the buffer
  const char* head[] = {"18 0", "18 1", "18 2", "18 3", "18 4"};
  Put_Command(list, head[corners], xy, 2 * corners, "\n");
}

void Uxl_Colour_Group(std::FILE* list, int r, int g, int b) {
  std::fprintf(list, "61\n50 %d %d %d\n60\n", r, g, b);
}

void Uxl_Note(std::FILE* list, const char* format, ...) {
  char text[1000];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  UxlNewParagraph();
  UxlSetParaFormat(4);
  UxlPrintf(list, "%s\n", text);
  UxlEndText(list);
}

namespace {

// Every value of the four envelopes of the list is a number: the checks and the design are
// made from them.
bool Envelopes_Finite() {
  const Beam_Envelopes_Struct& env = Beam_Envelopes;
  for (const Beam_Curve_Set* set : {&env.k_min, &env.k_max, &env.d_min, &env.d_max}) {
    const int n = set->n;
    if (static_cast<int>(set->x.size()) < n || static_cast<int>(set->M.size()) < n ||
        static_cast<int>(set->Q.size()) < n)
      return false;
    if (!All_Finite(set->x.data(), n) || !All_Finite(set->M.data(), n) ||
        !All_Finite(set->Q.data(), n) ||
        !All_Finite(set->w.data(), std::min(n, static_cast<int>(set->w.size()))))
      return false;
  }
  return true;
}

}  // namespace

const char* Beam_Result_Failure() {
  switch (Beam_Results.fehler) {
    case BEAM_OK: break;
    case BEAM_VERSCHIEBLICH: return "das System ist verschieblich (kinematisch)";
    case BEAM_QUERSCHNITT_UNBEKANNT:
      if (!Beam_Results.fehler_text.empty()) return Beam_Results.fehler_text.c_str();
      return "der Querschnitt hat keine Biegesteifigkeit (Profil, Holz- oder Betonklasse "
             "unbekannt)";
    case BEAM_SYSTEM_UNGUELTIG: return "Feldanzahl, Feldlänge oder Belastung ungültig";
    default: return "die Berechnung ist gescheitert";
  }
  if (Beam_Results.kurven[0].n < 2) return "es liegt keine Berechnung vor";
  if (!Envelopes_Finite())
    return "die Schnittgr\x94\xE1"
           "en enthalten Werte, die keine Zahlen sind";
  return nullptr;
}

bool All_Finite(const double* values, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(values[i])) return false;
  return true;
}

namespace {

// Advance of a character of the list's sans face in em, rounded up (DejaVu Sans: digits
// 0.64, "m" 0.97, "%" 0.95, capitals up to 0.84), so that a box is never narrower than its
// text; the batch mode measures without loading a font library.
double Zeichenbreite(unsigned char c) {
  if (c == ' ' || c == '.' || c == ',' || c == ':') return 0.34;
  if (c == '(' || c == ')' || c == '-' || c == 'i' || c == 'l') return 0.4;
  if (c == 'm' || c == 'M' || c == 'W' || c == 'w' || c == '%') return 1.0;
  if (c >= 'A' && c <= 'Z') return 0.84;
  return 0.66;
}

}  // namespace

double Uxl_Figure_Text_Width(int step, const char* text) {
  const double size = Uxl_Figure_Text_Size(step);
  double w = 0.0;
  for (const char* p = text; *p; ++p) w += Zeichenbreite(static_cast<unsigned char>(*p)) * size;
  return w;
}

Uxl_Text_Box Uxl_Figure_Text_Box(double x, double y, int step, const char* text) {
  const double size = Uxl_Figure_Text_Size(step);
  // Ascent and descent as the list viewer draws a text's background.
  return {x, y - 0.78 * size, x + Uxl_Figure_Text_Width(step, text), y + 0.2 * size};
}

Uxl_Text_Box Uxl_Caption_Box(double y, int step, const char* text) {
  return Uxl_Figure_Text_Box(0.01, y, step, text);
}

Uxl_Text_Box Uxl_Centred_Text_Box(double x1, double y1, double x2, double y2, int step,
                                  const char* text) {
  // Centred both ways (operand 210): the baseline lies half the capital height below the
  // box's middle.
  const double w = Uxl_Figure_Text_Width(step, text);
  const double y = 0.5 * (y1 + y2 + 0.72 * Uxl_Figure_Text_Size(step));
  return Uxl_Figure_Text_Box(0.5 * (x1 + x2 - w), y, step, text);
}

double Uxl_Figure_Next_Column(double before_x, const char* before, int step, double column) {
  const double size = Uxl_Figure_Text_Size(step);
  const double ende = before_x + Uxl_Text_Width(UXL_SANS, size, Uxl_Plain_Text(before));
  return std::max(column, ende + Uxl_Text_Width(UXL_SANS, size, " "));
}

bool Uxl_Boxes_Overlap(const Uxl_Text_Box& a, const Uxl_Text_Box& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}
