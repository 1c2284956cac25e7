// Text-file and string routines shared by every reader and writer of the program's text
// files (job file, national-annex files, export files) and by the screen code: quoted
// strings between the bytes 0xAE and 0xAF (« and » in code page 850), keyword lines with
// their block version, trimming copies and text widths in the host's raster fonts.
#pragma once

#include <cstdio>

// Opening and closing byte of a quoted string in the data files.
constexpr int kQuoteOpen = 0xAE;
constexpr int kQuoteClose = 0xAF;

// Skips blanks, tabs, line feeds and carriage returns; returns the first other character
// (consumed) or EOF.
int Skip_Blanks(std::FILE* file);

// Reads one quoted string into buffer (at least 256 bytes): the number of characters
// stored (0..255), or -1 when no opening byte comes (that character is consumed).
// A text of more than 255 characters keeps its first 255; the rest up to the closing
// byte is skipped.
int Read_Quoted_Text(std::FILE* file, char* buffer);

// The longest text Read_Quoted_String takes, in characters.
constexpr int kQuotedStringMax = 99;

// Reads one quoted string into buffer (at least kQuotedStringMax + 1 bytes): its length (at
// most kQuotedStringMax; of a longer text the next character is dropped and the rest stays
// in the file); an empty text and 0 when the character reached is not the opening byte
// (that character is consumed).
int Read_Quoted_String(std::FILE* file, char* buffer);

// Writes the text between the bytes 0xAE and 0xAF (an empty pair for null); 0 done,
// 1 for a null file or a write error.
int Write_Quoted_String(std::FILE* file, const char* text);

// Positions the file behind the first line that begins with the keyword and stores the
// version written behind it when one is given and readable; 1 found, 0 not found.
int Find_Keyword_Line(const char* keyword, std::FILE* file, int* version);

// The line of a file offset, for a message that names it, counted as Line_Of_Offset of a
// text counts (platform/codepage.h). The file keeps its position; 0 when the file cannot be
// repositioned.
int Line_Of_Offset(std::FILE* file, long offset);

// The first 511 characters of text without leading and trailing blanks, in a static
// buffer valid until the next call.
char* Trim_Blanks(const char* text);

// Flags of Copy_Trim_Text.
constexpr int kTrimLeading = 1;
constexpr int kTrimTrailing = 2;
constexpr int kPadBlanks = 4;

// Bounded copy (at most size - 1 characters) with optional trimming and blank fill;
// the length of the destination text, 0 for a null destination or size <= 0.
int Copy_Trim_Text(const char* source, char* destination, int size, int flags);

// Width in pixels of the text in the current raster font; 0 for null.
int Get_Text_Width(const char* text);

// Width in pixels of the text in the given raster font; the current font is kept.
int Get_Text_Width_in_Font(const char* text, int font_code);
