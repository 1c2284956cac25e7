// The host's small modal dialogs that the program's widget layer calls: editing a number
// in place, the context menu and the special-character chooser. Each draws over the
// screen, runs its own loop on the host events (keys from the same queue as getkey_)
// and restores the screen when it ends.
//
// Decisions:
// - Short_Edit_Float_ opens a one-line editor whose top-left corner is x, y (the cell's
//   frame lies inside it), as wide as the value in the format and no wider, so that it
//   covers no field beside the cell (a longer text scrolls inside), showing the value in
//   the format, all selected, so typing
//   replaces it. Every printable character typed is shown; a number takes digits, sign,
//   exponent and either decimal mark ("2,5" = 2.5).
//   Tab or the down arrow accept and return 1 (go on to the next field); Enter accepts
//   and returns 0; Esc leaves the value unchanged and returns 0; a press outside accepts
//   and returns 0, and that press stays pending for the sheet. A text that is not a finite
//   number (a word, "nan", "1,000.5", 1e400) is shown red; where the caller asks for such a
//   text, the keys and a press outside hand it over (the value unchanged, the result 0: the
//   caller says why it is not taken); otherwise the keys do not accept it and a press
//   outside leaves the value unchanged. The value is written only when the user changed its
//   text (typed, deleted): the text shown is the value rounded to the format, and a field
//   passed through keeps its value whole. No limits are applied.
// - The context menu opens at the pointer with one row per entry; a click on a row or
//   Enter on the highlighted row chooses it and returns its key; a press elsewhere or
//   Esc returns null.
// - The special-character chooser shows the characters 128-255 of code page 850 that
//   have a glyph, without the frame and shade characters (and the host font's own 0x05,
//   0x06), 16 a row; a click returns the
//   code, Esc, the break button or a click outside returns -1.
#pragma once

#include <string>

// Edits the number in place; 1 when the next field should follow, 0 otherwise. unreadable,
// when given, receives a changed text that is not a finite number, as typed (blanks around it
// taken off); it stays empty otherwise.
int Short_Edit_Float_(int x, int y, const char* format, double* value,
                      std::string* unreadable = nullptr);

struct KRV_Menu_Entry {
  const char* text;  // shown (CP850)
  const char* key;   // handed back when chosen
};
// Modal popup menu at the pointer; the key of the chosen entry, or null.
const char* KRVContextMenu_(const KRV_Menu_Entry* entries, int count);

// Modal chooser of special characters; the CP850 code, -1 for none.
int Get_UserSelected_SpecialCharacter_();

// What a text typed into a number cell holds: a decimal number (a sign, digits with a
// decimal point or comma, an exponent; blanks around) or a word for infinity ("inf",
// "-Infinity"). A number beyond the range of a double (1e400) is infinite, one too small for
// it the nearest double (1e-400 reads as 0).
enum User_Number { USER_NUMBER_NONE = 0, USER_NUMBER_FINITE = 1, USER_NUMBER_INFINITE = 2 };
// The kind of the text, *value set for a finite or infinite number (±HUGE_VAL).
int Read_User_Number(const char* text, double* value);
// A finite number typed by the user; 1 done, 0 (value unchanged) for anything else.
int Parse_User_Number(const char* text, double* value);
