#include "ui/uxltext.h"

#include <cstdarg>
#include <cstring>

#include "platform/host_env.h"
#include "platform/uxl_reader.h"

namespace {

struct Uxl_Para_Params {
  int flags = 0;
  int format = 4;
  double spacing = 0.0;
  double indent[2] = {0.0, 0.0};

  bool operator==(const Uxl_Para_Params& o) const {
    return flags == o.flags && format == o.format && spacing == o.spacing &&
           indent[0] == o.indent[0] && indent[1] == o.indent[1];
  }
};

constexpr int kUnitCode = 2;
constexpr int kFlagSpacing = 0x10;
constexpr int kFlagIndent = 0x20;
constexpr int kFlagTextEnd = 0x2000;
constexpr int kCharBetween = 0x4;
constexpr int kCharValue = 0x1000;

enum Uxl_State { NOT_READY = 0, NO_BLOCK = 1, LINE_START = 2, IN_LINE = 3 };

struct Uxl_Text_State {
  Uxl_State state = NOT_READY;
  Uxl_Para_Params pending;
  Uxl_Para_Params current;
  int pending_counter = 0;
  int current_counter = 0;
} g;

void Init_Once() {
  if (g.state != NOT_READY) return;
  g = Uxl_Text_State{};
  g.state = NO_BLOCK;
}

// fprintf of the program's stdio table (word 7), as the host library writes.
using Fprintf_Fct = int (*)(std::FILE*, const char*, ...);
Fprintf_Fct Table_Fprintf() {
  if (_KRV_STDIO_FCT)
    return reinterpret_cast<Fprintf_Fct>(_KRV_STDIO_FCT->fct[KRV_STDIO_FPRINTF - 1]);
  return &std::fprintf;
}

// Writes through the table's fprintf; false on a write error.
template <typename... Args>
bool Put(std::FILE* stream, const char* format, Args... args) {
  return Table_Fprintf()(stream, format, args...) >= 0;
}

// Content bits of the paragraph's flag word from its fields.
int Para_Flags(const Uxl_Para_Params& p) {
  int flags = p.flags & ~(kFlagSpacing | kFlagIndent);
  if (p.spacing != 0.0) flags |= kFlagSpacing;
  if (p.indent[0] != 0.0 || p.indent[1] != 0.0) flags |= kFlagIndent;
  return flags;
}

bool Write_Para_Block(std::FILE* s, const Uxl_Para_Params& p, bool opens_text) {
  if (opens_text && !Put(s, "\n#SHOWPARA\n")) return false;
  int flags = Para_Flags(p);
  if (!Put(s, "0x%x\n", flags) || !Put(s, "%d\n", p.format)) return false;
  if ((flags & kFlagSpacing) && !Put(s, "%d %.6g\n", kUnitCode, p.spacing)) return false;
  if ((flags & kFlagIndent) &&
      !Put(s, "%d %.6g %d %.6g\n", kUnitCode, p.indent[0], kUnitCode, p.indent[1]))
    return false;
  return Put(s, "-1\n");
}

// Character block between two paragraphs (between = true) or closing a text.
bool Write_Char_Block(std::FILE* s, bool between) {
  int flags = between ? kCharBetween : 0;
  double value = g.pending.spacing;
  if (value != 0.0) flags |= kCharValue;
  if (g.current.flags & kFlagTextEnd) flags |= kFlagTextEnd;
  g.pending.spacing = 0.0;
  if (!Put(s, "0x%x\n", flags)) return false;
  if ((flags & kCharValue) && !Put(s, "%d %.6g\n", kUnitCode, value)) return false;
  return between || Put(s, "%d\n", -1);
}

}  // namespace

void Reset_Uxl_Text() { g = Uxl_Text_State{}; }

void UxlNewParagraph() {
  Init_Once();
  ++g.pending_counter;
  g.pending = Uxl_Para_Params{};
}

void UxlSetParaFormat(int code) {
  Init_Once();
  g.pending.format = code;
}

void UxlSetIndent(double value) {
  Init_Once();
  g.pending.indent[0] = value;
}

void UxlAddVSpace(double value) {
  Init_Once();
  g.pending.spacing += value;
}

void UxlSetTextEndFlag() {
  Init_Once();
  g.current.flags |= kFlagTextEnd;
}

int UxlPrintf(std::FILE* stream, const char* format, ...) {
  Init_Once();
  if (!stream) return -1;
  char text[1000];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(text, sizeof text, format, args);  // longer text is cut at 999
  va_end(args);
  if (n < 0) return -1;

  if (g.state == NO_BLOCK) {
    if (!Write_Para_Block(stream, g.pending, true)) return -1;
    g.state = LINE_START;
    g.pending.spacing = 0.0;
    g.pending_counter = g.current_counter = 0;
    g.current = g.pending;
  } else if (!(g.pending == g.current) || g.pending_counter != g.current_counter) {
    if (g.state == IN_LINE) {
      if (!Put(stream, "\n")) return -1;
      g.state = LINE_START;
    }
    if (!Put(stream, "#END_OF_TEXT\n") || !Write_Char_Block(stream, true) ||
        !Write_Para_Block(stream, g.pending, false) || !Put(stream, "-1\n"))
      return -1;
    g.current_counter = g.pending_counter;
    g.current = g.pending;
  }

  const char* piece = text;
  while (*piece) {
    const char* lf = std::strchr(piece, '\n');
    size_t len = lf ? static_cast<size_t>(lf - piece) : std::strlen(piece);
    if (g.state != IN_LINE) {
      if (!Put(stream, " ")) return -1;
      g.state = IN_LINE;
    }
    if (!Put(stream, "%.*s", static_cast<int>(len), piece)) return -1;
    if (!lf) break;
    if (!Put(stream, "\n")) return -1;
    g.state = LINE_START;
    piece = lf + 1;
  }
  return 0;
}

int UxlEndText(std::FILE* stream) {
  Init_Once();
  int result = -1;
  if (g.state == IN_LINE || g.state == LINE_START) {
    bool ok = stream != nullptr;
    if (ok && g.state == IN_LINE) ok = Put(stream, "\n");
    ok = ok && Put(stream, "#END_OF_TEXT\n") && Write_Char_Block(stream, false);
    result = ok ? 0 : -1;
  }
  g.state = NO_BLOCK;
  UxlNewParagraph();
  return result;
}

std::string Uxl_Literal_Text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (static_cast<unsigned char>(c) == kUxl_Markup) out += c;
  }
  return out;
}
