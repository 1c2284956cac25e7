// Print-list text layer: turns printf-style running text into the paragraph blocks
// ("#SHOWPARA" ... "#END_OF_TEXT") of the UXL output list. Serves the list writer, the
// comment writer and the design output. Everything is written through the fprintf entry of
// the stdio table the program handed to the host, so paragraph text and the host's layout
// commands share one stream.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Writes the formatted text (at most 999 characters; longer text is cut) as paragraph
// text; a text without a final line feed leaves its line open. 0, or -1 for a null
// stream, a formatting error or a write error.
int UxlPrintf(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Ends the running text with "#END_OF_TEXT" and the closing character block; 0, or -1 on
// a write error or when no paragraph block was open.
int UxlEndText(std::FILE* stream);

// The next text starts a new paragraph block with the default parameters.
void UxlNewParagraph();
// Pending paragraph parameters: format code (4 plain lines, 3 indented lines), first
// indent value (cm), added vertical space (cm).
void UxlSetParaFormat(int code);
void UxlSetIndent(double value);
void UxlAddVSpace(double value);
// Marks the open paragraph as the end of a text (bit 0x2000 of the next character block).
void UxlSetTextEndFlag();

// A user's text for the list: every markup byte doubled, so that the viewer prints it as
// written instead of reading it with the next byte as a style code.
std::string Uxl_Literal_Text(std::string_view text);

// Back to the state of program start (for tests).
void Reset_Uxl_Text();
