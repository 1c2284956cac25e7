// The user's comment in the output list: a block with the comment logo and the comment
// text beside it, word-wrapped by the widths of the list's raster font. Serves the list
// writer (the comment section) and the print sheet.
#pragma once

#include <cstdio>

// Writes the comment block; nothing for a missing or empty text, nor for a text that is a
// single blank or a single line feed.
void Write_User_Comment(std::FILE* list, const char* text);

// The comment section of the list (mode 1, the beam's comment): the comment block when the
// comment is switched on and has a text.
void Write_UserComment_to_UXL(std::FILE* list, int mode);

// Width limit of a comment line, pixels of the raster font 0x1000.
inline constexpr int kCommentLineWidth = 600;

// The next line of the wrapped comment starting at text: its length in characters (the
// characters up to a line feed, or up to the blank before the width first exceeds the
// limit, else up to where it exceeds it); *next receives where the following line starts
// (behind a line feed that ended the line). Widths come from Get_Text_Width in the
// current font.
int Next_Comment_Line(const char* text, int limit, const char** next);
