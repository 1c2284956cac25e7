// Numbers as the output list and the results pane print them: a value rounded to its
// printed decimals half away from zero on its decimal value, so that +121.875 and -121.875
// print as 121.88 and -121.88 whatever binary neighbour the analysis left; the comparison
// of a provided with a required value; and the no-break space that keeps a value with its
// unit on one line of running text. Pure functions without state; serve the list writers,
// the result painters and the results pane. Texts are code page 850.
#pragma once

#include <string>

// The value with the decimals (0-9). The value's decimal form at ten significant digits
// (far below the solver's accuracy, far above any printed digit) is rounded half away from
// zero, the same on both signs; a value that rounds to zero prints without a sign. Values
// of 1e9 and more and non-finite values print as the C library does ("%.*f", above 1e15
// "%.*e").
std::string Zahl(double wert, int stellen);

// A provided and a required value side by side. Both with the decimals, or with one or two
// more where the decimals print them equal; the sign compares the printed values: ">" or
// "<", and where even the extra decimals print them equal "≥" (the byte 0xF2 of the list
// and screen fonts) when the provided value is not below the required one, else "=".
struct Zahl_Vergleich {
  std::string vorh, erf;
  const char* zeichen;
};
Zahl_Vergleich Vergleich(double vorh, double erf, int stellen);

// Code page 850 no-break space (U+00A0): the list viewer breaks running text at blanks
// only, never here.
inline constexpr char kFestesLeerzeichen = '\xFF';

// The text with its blanks made no-break spaces: a value with its unit, or a whole load
// entry, stays on one line of running text.
std::string Untrennbar(std::string text);
