// Shared set-up of the output-list tests: a clean job, results and text state, the text a
// writer puts into a list stream, and lookups in that text.
#pragma once

#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "app/jobdata.h"
#include "beam/analysis.h"
#include "beam/results.h"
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
