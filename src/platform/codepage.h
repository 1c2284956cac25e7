// Code page 850 <-> UTF-8. Every file the program reads or writes is code page 850;
// text is converted to UTF-8 only where a person reads it (terminal, screen, PDF).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// UTF-8 text of CP850 bytes.
std::string Cp850_To_Utf8(std::string_view cp850);

// CP850 bytes of UTF-8 text; a character that code page 850 lacks becomes '?'.
std::string Utf8_To_Cp850(std::string_view utf8);

// True when the bytes are well-formed UTF-8 (shortest forms, no surrogates).
bool Is_Valid_Utf8(std::string_view bytes);

// The bytes without a leading UTF-8 byte-order mark.
std::string_view Without_Utf8_Bom(std::string_view bytes);

// True when a text read from a file is UTF-8 rather than code page 850: it holds bytes
// beyond ASCII and is well-formed UTF-8 (code page 850 text beyond ASCII practically never
// is: its letters stand alone where UTF-8 needs a lead byte before each continuation byte).
bool Is_Utf8_Text(std::string_view bytes);

// CP850 bytes of well-formed UTF-8 text without replacing anything: false when a
// character has no place in code page 850; *bad then holds the byte offset of that
// character in utf8.
bool Utf8_To_Cp850_Exact(std::string_view utf8, std::string* cp850, size_t* bad);

// Code point of the well-formed UTF-8 character that begins at byte at (0 when none does).
char32_t Utf8_Code_Point(std::string_view utf8, size_t at);

// Unicode code point of one CP850 byte.
char32_t Cp850_Code_Point(unsigned char byte);

// Appends the UTF-8 bytes of the code point.
void Append_Utf8(std::string& out, char32_t cp);

// File bytes echoed in a message: every control byte (0x00-0x1F, 0x7F) written as \xNN, so
// that no byte of a file reaches the terminal or a message box as a command (an escape
// sequence that sets the terminal title, a carriage return that overwrites the line). The
// other bytes stay as they are (code page 850; Cp850_To_Utf8 for the terminal).
std::string Shown_Bytes(std::string_view bytes);

// A byte of a text file that is no text: a NUL byte, or a control byte (0x01-0x1F, 0x7F)
// that is neither a line end (LF, CR) nor one of the control bytes the file's format allows
// (allowed: the tab of a blank-separated format, for instance). Every reader of a text file
// from outside the program refuses the file (or the line) that holds one: a NUL byte cuts
// a C string where it stands (the number "1." NUL "5" reads as 1, a name "Deu" NUL
// "tschland" as "Deu"), and another control byte would reach the terminal, the list or the
// screen as a command.
struct Control_Byte {
  size_t at = std::string_view::npos;  // its offset in the text; npos when there is none
  int line = 0;                        // its line: 1 and the line ends (LF, CRLF, CR) before it
  std::string what;  // "a NUL byte is not text", "the control byte \x1B is not text"
  explicit operator bool() const { return at != std::string_view::npos; }
};

// The line of a byte of a text, for a message that names it: 1 and the line ends before it,
// where LF, CRLF and CR alone each end one line (the line end belongs to the line it ends).
// Every reader that names a line counts with it, so that a file of CR-only lines is told
// by its lines as a file of LF lines is.
int Line_Of_Offset(std::string_view text, size_t offset);

// The lines of a text without their line ends (LF, CRLF, CR alone): line n is element
// n - 1. A line end at the end of the text ends the last line; no empty line follows it.
std::vector<std::string_view> Text_Lines(std::string_view text);

// The first byte of text that is no text, as above; none (at npos) when every byte is text.
Control_Byte Find_Control_Byte(std::string_view text, std::string_view allowed = {});

// The same for one line a reader has taken from its file without the line end: a line feed
// or carriage return inside it is no text either (a carriage return typed as a key, or
// standing inside a profile name).
Control_Byte Find_Control_Byte_In_Line(std::string_view line, std::string_view allowed = {});

// The blanks of a blank-separated format besides the space: tab, vertical tab, form feed.
inline constexpr std::string_view kBlankControlBytes = "\t\v\f";
// Every control byte but NUL: for a reader whose fields judge each other control byte
// themselves (the job file's numbers and profile name refuse it by the field's name).
extern const std::string_view kControlBytesButNul;
