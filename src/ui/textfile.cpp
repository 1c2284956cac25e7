#include "ui/textfile.h"

#include <cctype>
#include <cstring>
#include <string>

#include "platform/codepage.h"
#include "platform/fonts.h"

int Skip_Blanks(std::FILE* file) {
  int c;
  do {
    c = std::fgetc(file);
  } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  return c;
}

int Read_Quoted_Text(std::FILE* file, char* buffer) {
  buffer[0] = '\0';
  if (Skip_Blanks(file) != kQuoteOpen) return -1;
  int n = 0;
  int c;
  while ((c = std::fgetc(file)) != EOF && c != kQuoteClose) {
    if (n < 255) {
      buffer[n++] = static_cast<char>(c);
    }
    // Beyond 255 characters the rest of the text is skipped up to its closing byte, so
    // the stream stays aligned for the fields that follow.
  }
  buffer[n] = '\0';
  return n;
}

int Read_Quoted_String(std::FILE* file, char* buffer) {
  buffer[0] = '\0';
  if (Skip_Blanks(file) != kQuoteOpen) return 0;
  int n = 0;
  for (int count = 0; count <= kQuotedStringMax; ++count) {
    int c = std::fgetc(file);
    if (c == EOF || c == kQuoteClose) break;
    // The character behind the longest text is dropped, the rest stays in the file.
    if (count == kQuotedStringMax) break;
    buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return n;
}

int Write_Quoted_String(std::FILE* file, const char* text) {
  if (!file) return 1;
  std::fputc(kQuoteOpen, file);
  if (text) std::fputs(text, file);
  std::fputc(kQuoteClose, file);
  return std::ferror(file) ? 1 : 0;
}

int Line_Of_Offset(std::FILE* file, long offset) {
  const long here = std::ftell(file);
  if (here < 0 || offset < 0 || std::fseek(file, 0, SEEK_SET) != 0) return 0;
  // The bytes up to the offset and the one at it (the LF of a CRLF ends the line of its CR).
  std::string text;
  for (long i = 0; i <= offset; ++i) {
    const int c = std::fgetc(file);
    if (c == EOF) break;
    text.push_back(static_cast<char>(c));
  }
  std::fseek(file, here, SEEK_SET);
  return Line_Of_Offset(std::string_view(text), static_cast<size_t>(offset));
}

int Find_Keyword_Line(const char* keyword, std::FILE* file, int* version) {
  std::rewind(file);
  char line[511];
  size_t len = std::strlen(keyword);
  while (std::fgets(line, sizeof line, file)) {
    if (std::strncmp(line, keyword, len) != 0) continue;
    if (version) {
      int v;
      if (std::sscanf(line + len, "%d", &v) == 1) *version = v;
    }
    return 1;
  }
  return 0;
}

char* Trim_Blanks(const char* text) {
  static char buffer[512];
  std::strncpy(buffer, text, 511);
  buffer[511] = '\0';
  char* start = buffer;
  while (*start == ' ') ++start;
  size_t n = std::strlen(start);
  while (n > 0 && start[n - 1] == ' ') start[--n] = '\0';
  return start;
}

namespace {
bool Is_White(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
}  // namespace

int Copy_Trim_Text(const char* source, char* destination, int size, int flags) {
  if (!destination || size <= 0) return 0;
  destination[0] = '\0';
  if (source) {
    size_t n = std::strlen(source);
    if (n > static_cast<size_t>(size - 1)) n = static_cast<size_t>(size - 1);
    std::memcpy(destination, source, n);
    destination[n] = '\0';
  }
  size_t len = std::strlen(destination);
  if (flags & kTrimTrailing) {
    while (len > 0 && Is_White(destination[len - 1])) destination[--len] = '\0';
  }
  if (flags & kTrimLeading) {
    size_t lead = 0;
    while (lead < len && Is_White(destination[lead])) ++lead;
    std::memmove(destination, destination + lead, len - lead + 1);
    len -= lead;
  }
  if (flags & kPadBlanks) {
    while (len < static_cast<size_t>(size - 1)) destination[len++] = ' ';
    destination[len] = '\0';
  }
  return static_cast<int>(len);
}

int Get_Text_Width(const char* text) {
  if (!text) return 0;
  int left = 0, right = 0;
  pxQTxX_(text, static_cast<int>(std::strlen(text)), &left, &right);
  return right - left;
}

int Get_Text_Width_in_Font(const char* text, int font_code) {
  Pop_RFont_(font_code);
  int width = Get_Text_Width(text);
  Push_RFont_();
  return width;
}
