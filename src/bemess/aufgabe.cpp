// Task codes, task settings, partial factors of the run and prefixed file names.
#include "bemess/aufgabe.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "btnwendo2/stbemop.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace {

constexpr unsigned kPfadLaenge = 260;

// Built-in partial factors (gamma_c, gamma_s) of the four design situations: EN 1992-1-1
// Table 2.1N persistent/transient 1.5/1.15, accidental 1.3/1.0 (the program's second pair),
// then 1.5/1.15 twice.
constexpr double kPaareStandard[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};

double paare[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
bool datei_gelesen = false;
char prefix[kPfadLaenge] = "";
char pfad_puffer[kPfadLaenge];

// A partial factor of these codes is never below 1.0; anything else (0 divides by zero)
// is refused.
bool Faktor_Brauchbar(double g) { return std::isfinite(g) && g >= 1.0; }

// A line of the factor file that holds words: its blank-separated words, its number and its
// text.
struct Zeile {
  std::vector<std::string_view> woerter;
  int nummer;
  std::string_view text;
};

// The lines of the factor file that hold words; lines of blanks carry nothing and are passed
// over (the file was read by scanf, to which a line end is a blank).
std::vector<Zeile> Zeilen(std::string_view text) {
  std::vector<Zeile> zeilen;
  const std::vector<std::string_view> lines = Text_Lines(text);
  for (size_t n = 0; n < lines.size(); ++n) {
    Zeile z{{}, static_cast<int>(n + 1), lines[n]};
    const std::string_view line = lines[n];
    for (size_t i = 0; i < line.size();) {
      if (std::isspace(static_cast<unsigned char>(line[i]))) {
        ++i;
        continue;
      }
      const size_t start = i;
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      z.woerter.push_back(line.substr(start, i - start));
    }
    if (!z.woerter.empty()) zeilen.push_back(z);
  }
  return zeilen;
}

// A line of the file as a message quotes it: its first 40 bytes, control bytes escaped.
std::string Zeilentext(std::string_view line) {
  return Shown_Bytes(line.substr(0, 40)) + (line.size() > 40 ? "..." : "");
}

// Reads pairs 1..count of the factor file from the lines behind the version line, one pair a
// line; a line that holds more or fewer than two values, or values that are not numbers,
// keeps the built-in pairs from there on (a value too many or too few would shift every later
// pair), a pair refused by its values keeps its built-in values; each with one stderr line
// naming file and line.
void Lies_Paare(const char* path, const std::vector<Zeile>& zeilen, int count) {
  for (int k = 0; k < count && static_cast<size_t>(k) + 1 < zeilen.size(); ++k) {
    const Zeile& z = zeilen[k + 1];
    if (z.woerter.size() != 2) {
      std::fprintf(stderr,
                   "varbx: %s line %d: \"%s\" holds %zu value%s where a line holds one pair "
                   "(pair %d: gamma_c and gamma_s); the built-in pairs from here on are kept\n",
                   path, z.nummer, Zeilentext(z.text).c_str(), z.woerter.size(),
                   z.woerter.size() == 1 ? "" : "s", k + 1);
      return;
    }
    const std::string c(z.woerter[0]), s(z.woerter[1]);
    char* end_c = nullptr;
    char* end_s = nullptr;
    const double gc = std::strtod(c.c_str(), &end_c);
    const double gs = std::strtod(s.c_str(), &end_s);
    if (*end_c != '\0' || *end_s != '\0') {
      std::fprintf(stderr,
                   "varbx: %s line %d: partial factors \"%s %s\" (pair %d) are not numbers; "
                   "the built-in pairs from here on are kept\n",
                   path, z.nummer, Shown_Bytes(c).c_str(), Shown_Bytes(s).c_str(), k + 1);
      return;
    }
    if (!Faktor_Brauchbar(gc) || !Faktor_Brauchbar(gs)) {
      std::fprintf(stderr,
                   "varbx: %s line %d: partial factors %g %g (pair %d) refused: below 1.0 "
                   "or not finite; the built-in pair is kept\n",
                   path, z.nummer, gc, gs, k + 1);
      continue;
    }
    paare[2 * k] = gc;
    paare[2 * k + 1] = gs;
  }
}

// Where a byte of the factor file stands, for a message: the value it belongs to (gamma_c or
// gamma_s of its pair, or the version line) and that value quoted, control bytes escaped
// ("gamma_s of pair 2 \"1.\x1B00\"").
std::string Ort_Im_Text(std::string_view text, const std::vector<Zeile>& zeilen, size_t at) {
  for (size_t n = 0; n < zeilen.size(); ++n) {
    const std::vector<std::string_view>& woerter = zeilen[n].woerter;
    for (size_t w = 0; w < woerter.size(); ++w) {
      const size_t from = static_cast<size_t>(woerter[w].data() - text.data());
      if (at < from || at >= from + woerter[w].size()) continue;
      // Built front to back by appending: nothing is put in front of a string already made.
      std::string ort;
      if (n == 0) {
        ort = "the version line";
      } else if (n > 4) {
        ort = "text after the last pair";  // no version holds more than 4
      } else {
        if (w < 2) {
          ort = w == 0 ? "gamma_c of pair " : "gamma_s of pair ";
        } else {
          ort = "value ";
          ort += std::to_string(w + 1);
          ort += " of the line of pair ";
        }
        ort += std::to_string(n);
      }
      ort += " \"";
      ort += Zeilentext(woerter[w]);
      ort += '"';
      return ort;
    }
  }
  return "a value";  // not reached: a byte that is no text is no blank, so a word holds it
}

void Lies_BOP_Datei() {
  const char* path = Get_Prefixed_Path("_BOP.EIN");
  if (!path) return;
  // Regular files only, read without blocking and bounded: a few pairs of numbers.
  std::string text, refused;
  const int found = Read_Regular_File(path, &text, &refused, 64u << 10);
  if (found < 0)
    std::fprintf(stderr, "varbx: %s: %s; the built-in partial factors are used\n", path,
                 refused.c_str());
  if (found <= 0) return;
  // Numbers separated by blanks and line ends: a NUL byte would cut a factor ("1." NUL "5"
  // read as 1), a control byte is no part of the file.
  const std::vector<Zeile> zeilen = Zeilen(text);
  if (const Control_Byte control = Find_Control_Byte(text, kBlankControlBytes)) {
    std::fprintf(stderr, "varbx: %s line %d: %s: %s; the built-in partial factors are used\n", path,
                 control.line, Ort_Im_Text(text, zeilen, control.at).c_str(), control.what.c_str());
    return;
  }
  // The version line: "V" and the version alone. A file that does not begin so is no factor
  // file and leaves the built-in pairs without a word.
  int version = 0;
  if (zeilen.empty()) return;
  const std::string erstes(zeilen[0].woerter[0]);
  if (erstes.size() < 2 || erstes[0] != 'V' || std::sscanf(erstes.c_str(), "V%d", &version) != 1)
    return;
  if (zeilen[0].woerter.size() != 1) {
    std::fprintf(stderr,
                 "varbx: %s line %d: \"%s\": the version line holds \"V\" and the version "
                 "alone; the built-in partial factors are used\n",
                 path, zeilen[0].nummer, Zeilentext(zeilen[0].text).c_str());
    return;
  }
  Lies_Paare(path, zeilen, version > 1 ? 4 : 3);
}

}  // namespace

int Split_Norm_Aufgabe(int* task, int* flagDinFb, int* flagEn, int* flagOenorm, int* flagEn2) {
  *flagDinFb = *flagEn = *flagOenorm = *flagEn2 = 0;
  const int c = *task;
  const int u = c % 10;
  const bool einer_1_9 = u >= 1 && u <= 9 && u != 6;  // units 1-5 and 7-9
  if (c == 1 || c == 2 || c == 3 || c == 7 || c == 8 || c == 9) return 0;
  if (c >= 31 && c <= 39 && einer_1_9) {
    *task = c - 30;
    return 1;
  }
  if (c >= 41 && c <= 49 && einer_1_9) {
    *task = c - 40;
    *flagEn = 1;
    return 1;
  }
  if (c >= 61 && c <= 69 && (u <= 4 || u >= 7)) {
    *task = c - 60;
    *flagDinFb = 1;
    return 1;
  }
  if (c == 71 || c == 72) {
    *task = c == 71 ? 11 : 17;
    return 1;
  }
  if (c == 81 || c == 82) {
    *task = c == 81 ? 11 : 17;
    *flagEn = 1;
    return 1;
  }
  if (c >= 91 && c <= 99 && (u <= 4 || u >= 7)) {
    *task = c - 90;
    *flagEn2 = 1;
    return 1;
  }
  *task = 0;
  return 0;
}

int Get_Norm_Familie(int taskCode) {
  int t = taskCode, fb, en, oe, en2;
  if (!Split_Norm_Aufgabe(&t, &fb, &en, &oe, &en2)) return kNormDIN1988;
  if (fb) return kNormDINFb;
  if (en) return kNormEN;
  if (en2) return kNormEN2;
  if (oe) return kNormOENORM;
  return kNormDIN;
}

int Get_Norm_Aufgabe(int taskCode) {
  int t = taskCode, fb, en, oe, en2;
  Split_Norm_Aufgabe(&t, &fb, &en, &oe, &en2);
  return t;
}

namespace {

struct Aufgabe_Zeile {
  int codes[2];
  int s[6];
};

// Task settings of the bar branch, settings [0] to [5].
constexpr Aufgabe_Zeile kAufgabenStab[] = {
    {{1, 1}, {1, 0, 0, 0, 0, 0}},   {{31, 41}, {1, 1, 1, 0, 0, 2}}, {{32, 42}, {4, 0, 1, 1, 1, 2}},
    {{33, 43}, {0, 1, 1, 1, 0, 2}}, {{34, 44}, {1, 1, 0, 1, 0, 0}}, {{37, 47}, {0, 1, 0, 0, 0, 0}},
};

int Aufgabe_Fuellen(int taskCode, Bem_Aufgabe* a, bool shell) {
  if (!a) return 0;
  *a = Bem_Aufgabe{};
  for (const Aufgabe_Zeile& z : kAufgabenStab) {
    if (taskCode != z.codes[0] && taskCode != z.codes[1]) continue;
    if (shell && (taskCode == 37 || taskCode == 47)) return 1;
    for (int k = 0; k < 6; ++k) a->settings[k] = z.s[k];
    if (shell && (taskCode == 31 || taskCode == 41)) {
      a->settings[4] = 2;
      a->settings[5] = 0;
    }
    return 1;
  }
  return 1;
}

}  // namespace

int Set_Aufgabe_stbem(int taskCode, Bem_Aufgabe* a) { return Aufgabe_Fuellen(taskCode, a, false); }

int Set_Aufgabe_fwbem(int taskCode, Bem_Aufgabe* a) { return Aufgabe_Fuellen(taskCode, a, true); }

void Set_Aufgabe_Optionen_stbem(int taskCode, int host, int mode, const Stab_BemeOps* ops,
                                Bem_Aufgabe* a) {
  if (!a || !ops) return;
  int* s = a->settings;
  const int mode_oder_2 = mode != 0 ? mode : 2;
  const bool bauteil = host == 56 || host == 94;  // hosts 58 and 99 otherwise
  switch (taskCode) {
    case 31:
      s[2] = ops->taskSetting31;
      if (bauteil) {
        s[4] = ops->taskSetting31b == 0;
        s[5] = mode_oder_2;
      } else {
        s[3] = ops->taskSetting31b == 0;
        s[4] = mode_oder_2;
      }
      break;
    case 41:
      s[2] = ops->taskSetting41;
      s[bauteil ? 4 : 3] = ops->taskSetting41b == 0;
      break;
    case 32:
      s[0] = ops->taskSetting32;
      s[5] = mode_oder_2;
      break;
    case 42: s[0] = ops->taskSetting42; break;
    default: break;
  }
}

void Lies_BOP_Faktoren(int taskCode, BOP_Faktoren* bop) {
  if (!datei_gelesen) {
    datei_gelesen = true;
    Lies_BOP_Datei();
  }
  if (!bop) return;
  if (taskCode > 30) {
    bop->loadFactor = bop->globalFactor = 1.0;
    for (int k = 0; k < 8; ++k) bop->gammaPairs[k] = paare[k];
  } else if (taskCode == 1 || taskCode == 9) {
    bop->loadFactor = 0.0;
    bop->globalFactor = 1.75;  // DIN 1045 (1988) 17.2.2 global safety factor
    for (double& g : bop->gammaPairs) g = 1.0;
  } else {
    bop->loadFactor = bop->globalFactor = 1.0;
    for (double& g : bop->gammaPairs) g = 1.0;
  }
}

double Get_BOP_Tabelle(int pair, int which) {
  if (pair < 0 || pair > 3 || which < 0 || which > 1) return -1.0;
  return paare[2 * pair + which];
}

std::FILE* Open_Prefixed_File(const char* name, const char* mode) {
  const char* path = Get_Prefixed_Path(name);
  return path ? std::fopen(path, mode) : nullptr;
}

char* Get_Prefixed_Path(const char* name) {
  return Build_Prefixed_Path(pfad_puffer, name, kPfadLaenge);
}

char* Build_Prefixed_Path(char* buffer, const char* name, unsigned size) {
  if (!buffer || size == 0 || !name) return nullptr;
  const size_t lp = std::strlen(prefix), ln = std::strlen(name);
  if (lp + ln > size - 1) {
    const size_t n = lp < size - 1 ? lp : size - 1;
    std::memcpy(buffer, prefix, n);
    buffer[n] = '\0';
    buffer[size - 1] = '\0';
    return nullptr;
  }
  std::memcpy(buffer, prefix, lp);
  std::memcpy(buffer + lp, name, ln + 1);
  return buffer;
}

int Delete_Prefixed_File(const char* path) { return path ? std::remove(path) : 1; }

void Set_Prefix_Pfad(const char* p) {
  if (!p || std::strlen(p) >= kPfadLaenge) {
    prefix[0] = '\0';
    return;
  }
  std::strcpy(prefix, p);
}

void Reset_Aufgabe_Modul() {
  for (int k = 0; k < 8; ++k) paare[k] = kPaareStandard[k];
  datei_gelesen = false;
  prefix[0] = '\0';
}
