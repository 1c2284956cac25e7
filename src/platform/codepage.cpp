#include "platform/codepage.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Code points of the bytes 0x80..0xFF of code page 850.
constexpr std::array<char32_t, 128> kUpper = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

}  // namespace

void Append_Utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

char32_t Cp850_Code_Point(unsigned char byte) {
  return byte < 0x80 ? static_cast<char32_t>(byte) : kUpper[byte - 0x80];
}

std::string Cp850_To_Utf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() + cp850.size() / 4);
  for (unsigned char c : cp850) Append_Utf8(out, Cp850_Code_Point(c));
  return out;
}

namespace {

// Decodes the UTF-8 character at utf8[i]: its code point and length, or length 0 for a
// malformed sequence (overlong forms, surrogates and values above U+10FFFF included).
char32_t Decode_Utf8(std::string_view utf8, size_t i, int* length) {
  unsigned char c = static_cast<unsigned char>(utf8[i]);
  *length = 0;
  char32_t cp = 0;
  int extra = 0;
  char32_t min = 0;
  if (c < 0x80) {
    *length = 1;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    cp = c & 0x1F;
    extra = 1;
    min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    cp = c & 0x0F;
    extra = 2;
    min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    cp = c & 0x07;
    extra = 3;
    min = 0x10000;
  } else {
    return 0;
  }
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  *length = 1 + extra;
  return cp;
}

// The CP850 byte of a code point, or 0 when the code page lacks it.
char Cp850_Byte(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  for (size_t k = 0; k < kUpper.size(); ++k) {
    if (kUpper[k] == cp) return static_cast<char>(0x80 + k);
  }
  return 0;
}

}  // namespace

bool Is_Valid_Utf8(std::string_view bytes) {
  int length = 0;
  for (size_t i = 0; i < bytes.size(); i += static_cast<size_t>(length)) {
    Decode_Utf8(bytes, i, &length);
    if (length == 0) return false;
  }
  return true;
}

std::string_view Without_Utf8_Bom(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return bytes;
}

bool Is_Utf8_Text(std::string_view bytes) {
  const bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
  return !ascii && Is_Valid_Utf8(bytes);
}

bool Utf8_To_Cp850_Exact(std::string_view utf8, std::string* cp850, size_t* bad) {
  cp850->clear();
  cp850->reserve(utf8.size());
  int length = 0;
  for (size_t i = 0; i < utf8.size(); i += static_cast<size_t>(length)) {
    char32_t cp = Decode_Utf8(utf8, i, &length);
    char byte = length > 0 ? Cp850_Byte(cp) : 0;
    if (length == 0 || (byte == 0 && cp != 0)) {
      *bad = i;
      return false;
    }
    cp850->push_back(byte);
  }
  return true;
}

std::string Utf8_To_Cp850(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  int length = 0;
  for (size_t i = 0; i < utf8.size(); i += static_cast<size_t>(length)) {
    char32_t cp = Decode_Utf8(utf8, i, &length);
    if (length == 0) {
      out.push_back('?');
      length = 1;
      continue;
    }
    char byte = Cp850_Byte(cp);
    out.push_back(byte == 0 && cp != 0 ? '?' : byte);
  }
  return out;
}

std::string Shown_Bytes(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b != 0x7F) {
      out.push_back(c);
      continue;
    }
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02X", b);
    out += escape;
  }
  return out;
}

namespace {

// Length of the line end that begins at text[at]: 2 for CRLF, 1 for LF or a CR alone, 0
// for any other byte.
size_t Line_End_At(std::string_view text, size_t at) {
  if (text[at] == '\n') return 1;
  if (text[at] != '\r') return 0;
  return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

// Find_Control_Byte and Find_Control_Byte_In_Line: lines, the text holds line ends.
Control_Byte First_Control_Byte(std::string_view text, std::string_view allowed, bool lines) {
  Control_Byte found;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (lines && (b == '\n' || b == '\r')) continue;
    if ((b >= 0x20 && b != 0x7F) || (b != 0 && allowed.find(text[i]) != allowed.npos)) continue;
    found.at = i;
    found.line = lines ? Line_Of_Offset(text, i) : 1;
    found.what = b == 0 ? "a NUL byte is not text"
                        : "the control byte " + Shown_Bytes(text.substr(i, 1)) + " is not text";
    return found;
  }
  return found;
}

}  // namespace

int Line_Of_Offset(std::string_view text, size_t offset) {
  int line = 1;
  for (size_t i = 0; i < offset && i < text.size();) {
    const size_t end = Line_End_At(text, i);
    // A CRLF counts at its LF: an offset at that LF still lies on the line it ends.
    if (end > 0 && i + end <= offset) ++line;
    i += end > 0 ? end : 1;
  }
  return line;
}

std::vector<std::string_view> Text_Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t end = Line_End_At(text, i);
    if (end == 0) {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    i += end;
    start = i;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

Control_Byte Find_Control_Byte(std::string_view text, std::string_view allowed) {
  return First_Control_Byte(text, allowed, true);
}

Control_Byte Find_Control_Byte_In_Line(std::string_view line, std::string_view allowed) {
  return First_Control_Byte(line, allowed, false);
}

namespace {
constexpr char kAllButNul[] =
    "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11\x12\x13\x14\x15"
    "\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F\x7F";
}  // namespace

const std::string_view kControlBytesButNul = kAllButNul;

char32_t Utf8_Code_Point(std::string_view utf8, size_t at) {
  int length = 0;
  return at < utf8.size() ? Decode_Utf8(utf8, at, &length) : 0;
}
