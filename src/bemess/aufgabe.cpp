// Task codes, task settings, partial factors of the run and prefixed file names.
#include "bemess/aufgabe.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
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

// The blank-separated words of a text with the line each stands on.
struct Wort {
  std::string text;
  int zeile;
};
std::vector<Wort> Woerter(const std::string& text) {
  std::vector<Wort> woerter;
  int zeile = 1;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\n') ++zeile;
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    woerter.push_back({text.substr(start, i - start), zeile});
  }
  return woerter;
}

// Reads pairs first..last of the factor file (words from *next on); a pair that cannot be
// parsed or is refused keeps its built-in values, with one stderr line naming file and line.
void Lies_Paare(const char* path, const std::vector<Wort>& w, size_t next, int first, int last) {
  for (int k = first; k <= last && next + 1 < w.size(); ++k, next += 2) {
    char* end_c = nullptr;
    char* end_s = nullptr;
    const double gc = std::strtod(w[next].text.c_str(), &end_c);
    const double gs = std::strtod(w[next + 1].text.c_str(), &end_s);
    if (*end_c != '\0' || *end_s != '\0') {
      std::fprintf(stderr,
                   "varbx: %s line %d: partial factors \"%s %s\" (pair %d) are not numbers; "
                   "the built-in pairs from here on are kept\n",
                   path, w[next].zeile, Shown_Bytes(w[next].text).c_str(),
                   Shown_Bytes(w[next + 1].text).c_str(), k + 1);
      return;
    }
    if (!Faktor_Brauchbar(gc) || !Faktor_Brauchbar(gs)) {
      std::fprintf(stderr,
                   "varbx: %s line %d: partial factors %g %g (pair %d) refused: below 1.0 "
                   "or not finite; the built-in pair is kept\n",
                   path, w[next].zeile, gc, gs, k + 1);
      continue;
    }
    paare[2 * k] = gc;
    paare[2 * k + 1] = gs;
  }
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
  if (const Control_Byte control = Find_Control_Byte(text, kBlankControlBytes)) {
    std::fprintf(stderr, "varbx: %s line %d: %s; the built-in partial factors are used\n", path,
                 control.line, control.what.c_str());
    return;
  }
  const std::vector<Wort> w = Woerter(text);
  int version = 0;
  if (w.empty() || w[0].text.size() < 2 || w[0].text[0] != 'V' ||
      std::sscanf(w[0].text.c_str(), "V%d", &version) != 1)
    return;
  Lies_Paare(path, w, 1, 0, version > 1 ? 3 : 2);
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
