#include "output/zahlen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Significant digits of the decimal value a printed number is rounded from: the results
// carry the rounding noise of the analysis in their last binary digits (121.875 arrives as
// 121.87499999999999), ten digits leave it behind and keep far more than is printed.
constexpr int kGueltigeStellen = 10;

// Adds one to a string of decimal digits.
void Eins_Dazu(std::string* ziffern) {
  for (size_t k = ziffern->size(); k-- > 0;) {
    if ((*ziffern)[k] != '9') {
      ++(*ziffern)[k];
      return;
    }
    (*ziffern)[k] = '0';
  }
  ziffern->insert(ziffern->begin(), '1');
}

}  // namespace

std::string Zahl(double wert, int stellen) {
  stellen = std::clamp(stellen, 0, 9);
  char text[64];
  if (!std::isfinite(wert) || std::fabs(wert) >= 1e9) {
    // No result of a beam; printed as the C library does, in the short form when huge.
    std::snprintf(text, sizeof text, std::fabs(wert) < 1e15 ? "%.*f" : "%.*e", stellen, wert);
    return text;
  }
  // |wert| = d.ddddddddd × 10^exponent, as ten decimal digits.
  std::snprintf(text, sizeof text, "%.*e", kGueltigeStellen - 1, std::fabs(wert));
  std::string mantisse = std::string(1, text[0]) + std::string(text + 2, kGueltigeStellen - 1);
  const int exponent = std::atoi(std::strchr(text, 'e') + 1);
  // |wert| × 10^stellen: its integer digits and the first digit after them.
  const int ganz = exponent + 1 + stellen;
  std::string n;
  char naechste = '0';
  if (ganz <= 0) {
    n = "0";
    if (ganz == 0) naechste = mantisse[0];
  } else if (ganz >= kGueltigeStellen) {
    n = mantisse + std::string(ganz - kGueltigeStellen, '0');
  } else {
    n = mantisse.substr(0, ganz);
    naechste = mantisse[ganz];
  }
  if (naechste >= '5') Eins_Dazu(&n);  // half away from zero: on the magnitude
  n.erase(0, std::min(n.find_first_not_of('0'), n.size()));
  const bool null = n.empty();
  if (n.size() < static_cast<size_t>(stellen) + 1) n.insert(0, stellen + 1 - n.size(), '0');
  if (stellen > 0) n.insert(n.size() - stellen, 1, '.');
  return (wert < 0.0 && !null ? "-" : "") + n;
}

Zahl_Vergleich Vergleich(double vorh, double erf, int stellen) {
  constexpr int kMehrStellen = 2;  // at most this many decimals more than asked
  Zahl_Vergleich v;
  for (int s = stellen;; ++s) {
    v.vorh = Zahl(vorh, s);
    v.erf = Zahl(erf, s);
    if (v.vorh != v.erf || s >= stellen + kMehrStellen) break;
  }
  const double a = std::strtod(v.vorh.c_str(), nullptr), b = std::strtod(v.erf.c_str(), nullptr);
  // Equal even then: "≥" (0xF2 in the list and screen fonts) where the provided value is
  // not below the required one, else "=".
  v.zeichen = a > b ? ">" : a < b ? "<" : vorh >= erf ? "\xF2" : "=";
  return v;
}

std::string Untrennbar(std::string text) {
  std::replace(text.begin(), text.end(), ' ', kFestesLeerzeichen);
  return text;
}
