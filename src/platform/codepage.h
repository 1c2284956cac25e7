// Code page 850 <-> UTF-8. Every file the program reads or writes is code page 850;
// text is converted to UTF-8 only where a person reads it (terminal, screen, PDF).
#pragma once

#include <string>
#include <string_view>

// UTF-8 text of CP850 bytes.
std::string Cp850_To_Utf8(std::string_view cp850);

// CP850 bytes of UTF-8 text; a character that code page 850 lacks becomes '?'.
std::string Utf8_To_Cp850(std::string_view utf8);

// Unicode code point of one CP850 byte.
char32_t Cp850_Code_Point(unsigned char byte);

// Appends the UTF-8 bytes of the code point.
void Append_Utf8(std::string& out, char32_t cp);
