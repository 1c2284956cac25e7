// Shared set-up of the output-list tests: a clean job, results and text state, the text a
// writer puts into a list stream, and lookups in that text.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "app/jobdata.h"
#include "beam/analysis.h"
#include "beam/results.h"
#include "platform/codepage.h"
#include "platform/uxl_font.h"
#include "platform/uxl_layout.h"
#include "support/testenv.h"
#include "ui/uxltext.h"

class ListTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Reset_Uxl_Text();
  }

  // What write puts into a list stream.
  template <typename Writer>
  static std::string Capture(Writer write) {
    return Capture_Stream(write);
  }

  static void Spans(std::initializer_list<double> lengths) {
    JobData.n_felder_m1 = static_cast<int>(lengths.size()) - 1;
    int i = 0;
    for (double L : lengths) JobData.L[i++] = L;
  }
  static void Point(int row, int span, double a, double G, double P) {
    JobData.last[row] = {span, a, G, P};
    if (JobData.n_einzellasten < row + 1) JobData.n_einzellasten = row + 1;
  }
};

// Two concrete spans of 4 m (g 4 + p 2 kN/m of the default job), 26 cm high, axis distance
// 3 cm, supports 24 cm wide, with the shear design: the beam of the reduced-shear tests.
inline void Reduced_Shear_Beam() {
  JobData.n_felder_m1 = 1;
  JobData.L[0] = JobData.L[1] = 4.0;
  JobData.material = MATERIAL_STAHLBETON;
  JobData.h = 26.0;
  JobData.r = 3.0;
  JobData.auflagerbreite = 24.0;
  JobData.schubbemessung = 1;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

inline int Count_Line(const std::string& text, const std::string& line) {
  int n = 0;
  for (const std::string& l : Lines(text)) n += l == line;
  return n;
}

inline bool Has_Line(const std::string& text, const std::string& line) {
  return Count_Line(text, line) > 0;
}

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The text with its blanks made the no-break spaces of the list (code page 850 byte 0xFF):
// how running text keeps a value with its unit, or a load entry, on one line.
inline std::string Fest(std::string text) {
  for (char& c : text)
    if (c == ' ') c = '\xFF';
  return text;
}

// A number printed from a value that is not one: "nan", "inf" with a sign, as a word of
// the list (words end at blanks and at the text bytes 0xAE and 0xAF).
inline bool Has_Nan_Or_Inf(const std::string& text) {
  std::string word;
  auto bad = [](std::string w) {
    if (!w.empty() && (w[0] == '-' || w[0] == '+')) w.erase(0, 1);
    for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return w == "nan" || w == "inf" || w == "infinity" || w.rfind("nan(", 0) == 0;
  };
  for (char c : text + " ") {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == ' ' || c == '\n' || c == '\t' || u == 0xAE || u == 0xAF || u == 0xFF) {
      if (bad(word)) return true;
      word.clear();
    } else {
      word += c;
    }
  }
  return false;
}

// A section that stops after its "#SETFLAGS" lines: the next block is another "#SETFLAGS"
// or the list ends.
inline bool Has_Empty_Section(const std::string& text) {
  const std::string flags = "#SETFLAGS\n 512\n\n";
  for (size_t at = text.find(flags); at != std::string::npos; at = text.find(flags, at + 1)) {
    const size_t after = at + flags.size();
    if (after >= text.size() || text.compare(after, 9, "#SETFLAGS") == 0) return true;
  }
  return false;
}

// The numbers of the table row that begins with name.
inline std::vector<double> Table_Row(const std::string& text, const std::string& name) {
  std::vector<double> values;
  for (const std::string& l : Lines(text)) {
    if (l.rfind(name, 0) != 0) continue;
    std::istringstream in(l.substr(name.size()));
    double v;
    while (in >> v) values.push_back(v);
    break;
  }
  return values;
}

// A text of a figure and the box it takes when the viewer draws it (cm, y downwards).
struct Figure_Text {
  std::string line;
  double x1, y1, x2, y2;
};

// The box of a text at its baseline point in the text size step, as the viewer draws it: its
// advance in the list font, ascent 0.78 and descent 0.2 of the size.
inline Figure_Text Box_Of(const std::string& line, double x, double y, int step,
                          const std::string& cp850) {
  const double size = Uxl_Figure_Text_Size(step);
  const double w = Uxl_Text_Width(UXL_SANS, size, Cp850_To_Utf8(cp850));
  return {line, x, y - 0.78 * size, x + w, y + 0.2 * size};
}

// The texts of every figure of the list except the system sketch: command 2 at its point,
// command 9 with 210 centred in its box.
inline std::vector<std::vector<Figure_Text>> Figure_Texts(const std::string& list) {
  std::vector<std::vector<Figure_Text>> figures;
  const std::vector<std::string> lines = Lines(list);
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] != "#SHOWGRAFIC") continue;
    std::vector<Figure_Text> texts;
    int step = 0;
    bool sketch = false;
    for (size_t j = k + 5; j < lines.size() && lines[j] != "-1"; ++j) {
      const std::string& l = lines[j];
      const size_t open = l.find('\xAE'), close = l.find('\xAF');
      if (l.rfind("7 ", 0) == 0) step = std::atoi(l.c_str() + 2);
      if (open == std::string::npos || close == std::string::npos) continue;
      const std::string text = l.substr(open + 1, close - open - 1);
      if (text == "System") sketch = true;
      double v[5];
      if (l.rfind("2 ", 0) == 0 && std::sscanf(l.c_str(), "2 %lf %lf", &v[0], &v[1]) == 2) {
        texts.push_back(Box_Of(l, v[0], v[1], step, text));
      } else if (l.rfind("9 ", 0) == 0 && std::sscanf(l.c_str(), "9 %lf %lf %lf %lf %lf", &v[0],
                                                      &v[1], &v[2], &v[3], &v[4]) == 5) {
        const double size = Uxl_Figure_Text_Size(step);
        const double w = Uxl_Text_Width(UXL_SANS, size, Cp850_To_Utf8(text));
        const double y = 0.5 * (v[1] + v[3] + 0.72 * size);
        texts.push_back(Box_Of(l, 0.5 * (v[0] + v[2] - w), y, step, text));
      }
    }
    if (!sketch) figures.push_back(texts);
  }
  return figures;
}

// How often a text operand reads exactly text.
inline int Count_Text(const std::string& list, const std::string& text) {
  const std::string operand = "\xAE" + text + "\xAF";
  int n = 0;
  for (size_t at = list.find(operand); at != std::string::npos; at = list.find(operand, at + 1))
    ++n;
  return n;
}

inline bool Overlap(const Figure_Text& a, const Figure_Text& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}
