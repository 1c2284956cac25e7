#include "platform/uxl_reader.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double kNumberLimit = 1.0e6;  // coordinates beyond this are noise, not drawings
constexpr int kMaxPolygon = 10000;
constexpr char kTextOpen = '\xAE';
constexpr char kTextClose = '\xAF';

// The list as lines; a line is given without its CR/LF.
struct Line_Cursor {
  std::string_view bytes;
  size_t pos = 0;

  bool At_End() const { return pos >= bytes.size(); }

  std::string_view Peek() const {
    if (At_End()) return {};
    size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  void Next() {
    size_t end = bytes.find('\n', pos);
    pos = end == std::string_view::npos ? bytes.size() : end + 1;
  }

  std::string_view Take() {
    std::string_view line = Peek();
    Next();
    return line;
  }
};

bool Is_Keyword_Line(std::string_view line) { return !line.empty() && line[0] == '#'; }

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (Is_Blank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (Is_Blank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool Is_Empty_Line(std::string_view line) { return Trim(line).empty(); }

// A text line of a paragraph or table without the one blank that the writers put first.
std::string Text_Of_Line(std::string_view line) {
  if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  return std::string(line);
}

std::vector<std::string_view> Tokens(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && Is_Blank(s[i])) ++i;
    size_t start = i;
    while (i < s.size() && !Is_Blank(s[i])) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

bool Parse_Number(std::string_view token, double* value) {
  if (token.empty() || token.size() > 60) return false;
  char buffer[64];
  std::memcpy(buffer, token.data(), token.size());
  buffer[token.size()] = '\0';
  char* end = nullptr;
  double v = std::strtod(buffer, &end);
  if (end == buffer || *end != '\0' || !std::isfinite(v)) return false;
  *value = std::fmax(-kNumberLimit, std::fmin(kNumberLimit, v));
  return true;
}

// Decimal or, with "0x", hexadecimal integer.
bool Parse_Int(std::string_view token, long* value) {
  if (token.empty() || token.size() > 30) return false;
  char buffer[32];
  std::memcpy(buffer, token.data(), token.size());
  buffer[token.size()] = '\0';
  char* end = nullptr;
  bool hex = token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X');
  long v = std::strtol(buffer, &end, hex ? 16 : 10);
  if (end == buffer || *end != '\0') return false;
  *value = v;
  return true;
}

int Clamp_Int(long v) {
  if (v > 1000000000L) return 1000000000;
  if (v < -1000000000L) return -1000000000;
  return static_cast<int>(v);
}

// All tokens of the line as numbers; false when one is not a number or there is none.
bool Numbers_Of_Line(std::string_view line, std::vector<double>* out) {
  out->clear();
  for (std::string_view t : Tokens(line)) {
    double v = 0;
    if (!Parse_Number(t, &v)) return false;
    out->push_back(v);
  }
  return !out->empty();
}

// Next line that is not empty, unless a keyword line or the end comes first.
bool Next_Argument_Line(Line_Cursor& c, std::string_view* line) {
  while (!c.At_End()) {
    std::string_view l = c.Peek();
    if (Is_Keyword_Line(l)) return false;
    c.Next();
    if (!Is_Empty_Line(l)) {
      *line = l;
      return true;
    }
  }
  return false;
}

// Length of a unit-coded value in cm: 1 mm, 2 cm, 3 points; any other code counts as cm.
double Length_In_Cm(double unit_code, double value) {
  if (unit_code == 1.0) return value * 0.1;
  if (unit_code == 3.0) return value * 2.54 / 72.0;
  return value;
}

// ---- graphics ------------------------------------------------------------------------

// Operand counts of the known drawing commands (numbers before a text or name); -1 for a
// command the reader does not know.
int Operand_Count(int code) {
  switch (code) {
    case 60:
    case 61: return 0;
    case 4:
    case 6:
    case 7:
    case 20:
    case 21: return 1;
    case 2:
    case 23:
    case 27:
    case 34: return 2;
    case 50:
    case 51: return 3;
    case 1:
    case 24:
    case 35: return 4;
    case 9:
    case 19: return 5;
    case 18: return 1;  // the corner count; its corners follow
    default: return -1;
  }
}

bool Has_Text_Operand(int code) { return code == 2 || code == 9; }
bool Has_Name_Operand(int code) { return code == 27 || code == 34 || code == 35; }

// Reads one drawing command from its line (and, for a polygon, the lines that carry the
// rest of its corners). False when the command is unknown or malformed.
bool Read_Command(std::string_view line, Line_Cursor& c, Uxl_Gcmd* cmd) {
  cmd->num.clear();
  cmd->text.clear();
  std::string numeric_part(line);
  std::string_view text;
  bool has_text = false;
  size_t open = line.find(kTextOpen);
  if (open != std::string_view::npos) {
    numeric_part.resize(open);
    text = line.substr(open + 1);
    size_t close = text.find(kTextClose);
    if (close != std::string_view::npos) text = text.substr(0, close);
    has_text = true;
  }
  // A closing mark without an opening one is a stray byte behind the last operand.
  for (char& ch : numeric_part)
    if (ch == kTextClose) ch = ' ';
  std::string_view numeric = numeric_part;
  std::vector<std::string_view> tokens = Tokens(numeric);
  long code = 0;
  if (tokens.empty() || !Parse_Int(tokens[0], &code)) return false;
  cmd->code = Clamp_Int(code);
  int count = Operand_Count(cmd->code);
  if (count < 0) return false;

  size_t k = 1;
  for (; k < tokens.size() && static_cast<int>(cmd->num.size()) < count; ++k) {
    double v = 0;
    if (!Parse_Number(tokens[k], &v)) return false;
    cmd->num.push_back(v);
  }
  if (static_cast<int>(cmd->num.size()) < count) return false;

  if (cmd->code == 18) {
    double n = cmd->num[0];
    if (n < 1 || n > kMaxPolygon) return false;
    size_t want = 1 + 2 * static_cast<size_t>(n);
    auto take = [&](std::string_view t) {
      double v = 0;
      if (!Parse_Number(t, &v)) return false;
      cmd->num.push_back(v);
      return true;
    };
    for (; k < tokens.size() && cmd->num.size() < want; ++k)
      if (!take(tokens[k])) return false;
    // The corners may continue on the following lines, one pair a line.
    std::vector<double> numbers;
    while (cmd->num.size() < want && !c.At_End()) {
      std::string_view next = c.Peek();
      if (Is_Keyword_Line(next) || !Numbers_Of_Line(next, &numbers)) break;
      c.Next();
      for (double v : numbers)
        if (cmd->num.size() < want) cmd->num.push_back(v);
    }
    return cmd->num.size() == want;
  }
  if (Has_Text_Operand(cmd->code)) {
    if (has_text) {
      cmd->text = std::string(text);
    } else {
      std::string rest;
      for (; k < tokens.size(); ++k) {
        if (!rest.empty()) rest += ' ';
        rest += tokens[k];
      }
      cmd->text = rest;
    }
  } else if (Has_Name_Operand(cmd->code)) {
    std::string_view rest = numeric;
    // The name is what stands after the numeric operands.
    for (size_t t = 0; t < k && t < tokens.size(); ++t) {
      size_t at = rest.find(tokens[t]);
      rest = rest.substr(at + tokens[t].size());
    }
    cmd->text = std::string(Trim(rest));
  }
  return true;
}

// Reads drawing commands up to the figure's "-1", a keyword line or the end, giving each to
// visit (when given); *end (when given) is where the last command line ends. Returns the
// count of commands that are unknown or malformed.
int Read_Commands(Line_Cursor& c, const std::function<void(const Uxl_Gcmd&)>* visit, size_t* end) {
  int skipped = 0;
  Uxl_Gcmd cmd;
  while (!c.At_End()) {
    std::string_view line = c.Peek();
    if (Is_Keyword_Line(line)) break;
    c.Next();
    if (Is_Empty_Line(line)) continue;
    if (Tokens(line)[0] == "-1") break;
    if (Read_Command(line, c, &cmd)) {
      if (visit) (*visit)(cmd);
    } else {
      ++skipped;
    }
    if (end) *end = c.pos;
  }
  return skipped;
}

void Read_Grafic(Line_Cursor& c, Uxl_Document& doc) {
  Uxl_Grafic g;
  std::string_view line;
  std::vector<double> numbers;
  bool header_ok = true;
  for (int k = 0; k < 3 && header_ok; ++k) {
    header_ok = Next_Argument_Line(c, &line);
    if (header_ok && k == 2 && Numbers_Of_Line(line, &numbers))
      g.size_word = static_cast<long>(numbers[0]);
  }
  if (header_ok && Next_Argument_Line(c, &line) && Numbers_Of_Line(line, &numbers) &&
      numbers.size() >= 4) {
    for (int k = 0; k < 4; ++k) g.frame[k] = numbers[k];
    g.frame_ok = g.frame[1] != g.frame[0] && g.frame[2] != g.frame[3];
  }
  const size_t start = c.pos;
  size_t end = start;
  doc.skipped_commands += Read_Commands(c, nullptr, &end);
  g.body = std::string(c.bytes.substr(start, end - start));
  doc.blocks.push_back({Uxl_Kind::Grafic, 0, 0.0, {}, static_cast<int>(doc.grafics.size())});
  doc.grafics.push_back(std::move(g));
}

// ---- running text --------------------------------------------------------------------

// The keyword line that ends a running text or a table. Keyword lines begin in the first
// column, text lines with the blank the writers put first: a line of the user's comment
// that reads "#END_OF_TEXT" stays text (written " #END_OF_TEXT").
bool Is_End_Of_Text(std::string_view line) {
  return Is_Keyword_Line(line) && Trim(line) == "#END_OF_TEXT";
}

// Reads the parameter lines of a paragraph block up to its "-1"; false at a keyword line
// or the end of the list.
bool Read_Para_Params(Line_Cursor& c, Uxl_Para* p) {
  std::string_view line;
  long v = 0;
  if (!Next_Argument_Line(c, &line)) return false;
  std::vector<std::string_view> tokens = Tokens(line);
  if (!Parse_Int(tokens[0], &v)) return false;
  p->flags = Clamp_Int(v);
  if (!Next_Argument_Line(c, &line)) return false;
  tokens = Tokens(line);
  if (Parse_Int(tokens[0], &v)) p->format = Clamp_Int(v);
  std::vector<double> numbers;
  for (int k = 0; k < 4 && !c.At_End(); ++k) {
    line = c.Peek();
    if (Is_Keyword_Line(line)) return false;
    if (Trim(line) == "-1") {
      c.Next();
      return true;
    }
    if (!Numbers_Of_Line(line, &numbers)) return true;  // the text came early
    c.Next();
    if (numbers.size() == 2) p->space_above = Length_In_Cm(numbers[0], numbers[1]);
    if (numbers.size() >= 4) {
      p->indent[0] = Length_In_Cm(numbers[0], numbers[1]);
      p->indent[1] = Length_In_Cm(numbers[2], numbers[3]);
    }
  }
  return true;
}

void Read_Para_Text(Line_Cursor& c, Uxl_Document& doc) {
  for (int guard = 0; guard < 100000 && !c.At_End(); ++guard) {
    Uxl_Para p;
    bool params = Read_Para_Params(c, &p);
    // Within a text the writer closes a paragraph block with one more "-1" (text lines
    // begin with a blank, so a bare "-1" is never text).
    while (params && !c.At_End() && c.Peek() == "-1") c.Next();
    bool closed = false;
    while (params && !c.At_End()) {
      std::string_view line = c.Peek();
      if (Is_End_Of_Text(line)) {
        c.Next();
        closed = true;
        break;
      }
      if (Is_Keyword_Line(line)) break;
      c.Next();
      p.lines.push_back(Text_Of_Line(line));
    }
    bool between = false;
    std::string_view line;
    long v = 0;
    if (closed && Next_Argument_Line(c, &line) && Parse_Int(Tokens(line)[0], &v)) {
      p.char_flags = Clamp_Int(v);
      between = (p.char_flags & 0x4) != 0;
      std::vector<double> numbers;
      if ((p.char_flags & 0x1000) && Next_Argument_Line(c, &line) &&
          Numbers_Of_Line(line, &numbers) && numbers.size() >= 2)
        p.space_below = Length_In_Cm(numbers[0], numbers[1]);
      if (!between && !c.At_End() && Trim(c.Peek()) == "-1") c.Next();
    }
    if (params || !p.lines.empty()) {
      doc.blocks.push_back({Uxl_Kind::Para, 0, 0.0, {}, static_cast<int>(doc.paras.size())});
      doc.paras.push_back(std::move(p));
    }
    if (!between) return;
  }
}

// ---- tables --------------------------------------------------------------------------

void Read_Table(Line_Cursor& c, Uxl_Document& doc) {
  Uxl_Table t;
  std::vector<double> numbers;
  std::string_view line;
  if (!c.At_End() && !Is_Keyword_Line(c.Peek()) && Numbers_Of_Line(c.Peek(), &numbers)) {
    c.Next();
    for (size_t k = 0; k < 3 && k < numbers.size(); ++k) t.head[k] = static_cast<int>(numbers[k]);
  }
  bool in_rows = false;
  while (!c.At_End()) {
    line = c.Peek();
    if (Is_End_Of_Text(line)) {
      c.Next();
      break;
    }
    if (Is_Keyword_Line(line)) break;
    c.Next();
    if (!in_rows) {
      if (Numbers_Of_Line(line, &numbers) && numbers.size() >= 4) {
        t.columns = numbers;
        in_rows = true;
        double count = numbers.size() >= 5 ? numbers[4] : 0.0;
        if (count >= 1 && count <= 64 && !c.At_End() && !Is_Keyword_Line(c.Peek()) &&
            Numbers_Of_Line(c.Peek(), &numbers)) {
          t.widths = numbers;
          c.Next();
        }
      } else {
        t.titles.push_back(Text_Of_Line(line));
      }
      continue;
    }
    t.rows.push_back(Text_Of_Line(line));
  }
  doc.blocks.push_back({Uxl_Kind::Table, 0, 0.0, {}, static_cast<int>(doc.tables.size())});
  doc.tables.push_back(std::move(t));
}

// ---- xy plots ------------------------------------------------------------------------

bool Plot_Numbers(Line_Cursor& c, std::vector<double>* numbers, size_t at_least) {
  std::string_view line;
  return Next_Argument_Line(c, &line) && Numbers_Of_Line(line, numbers) &&
         numbers->size() >= at_least;
}

void Read_XYPlot(Line_Cursor& c, Uxl_Document& doc) {
  Uxl_XYPlot p;
  std::vector<double> n;
  std::string_view line;
  auto finish = [&] {
    doc.blocks.push_back({Uxl_Kind::XYPlot, 0, 0.0, {}, static_cast<int>(doc.plots.size())});
    doc.plots.push_back(std::move(p));
  };
  if (!Plot_Numbers(c, &n, 1) || !Next_Argument_Line(c, &line)) return finish();
  p.title = Text_Of_Line(line);
  if (!Plot_Numbers(c, &n, 4)) return finish();
  p.width = n[2];
  p.height = n[3];
  if (!Plot_Numbers(c, &n, 3) || n[0] < 1 || n[0] > 100000) return finish();
  size_t count = static_cast<size_t>(n[0]);
  p.x_from = n[1];
  p.x_to = n[2];
  for (size_t k = 0; k < count; ++k) {
    if (!Plot_Numbers(c, &n, 4)) return finish();
    p.x.push_back(n[1]);
    p.x.push_back(n[3]);
  }
  if (!Plot_Numbers(c, &n, 1) || !Plot_Numbers(c, &n, 3)) return finish();
  int texts = static_cast<int>(n[1] + n[2]);
  for (int k = 0; k < texts && k < 64; ++k) {
    if (!Next_Argument_Line(c, &line)) return finish();
    p.labels.push_back(Text_Of_Line(line));
  }
  if (!Plot_Numbers(c, &n, 4)) return finish();
  p.y_min = n[2];
  p.y_max = n[3];
  if (!Plot_Numbers(c, &n, 1) || !Plot_Numbers(c, &n, 1)) return finish();
  for (size_t k = 0; k < count; ++k) {
    if (!Plot_Numbers(c, &n, 2)) return finish();
    p.y.push_back(n[0]);
    p.y.push_back(n[1]);
  }
  p.ok = p.width > 0 && p.height > 0 && p.x_to != p.x_from;
  finish();
}

// ---- settings ------------------------------------------------------------------------

// Numbers of the argument line of a setting; empty when there is none.
std::vector<double> Setting_Numbers(Line_Cursor& c) {
  std::string_view line;
  std::vector<double> numbers;
  if (Next_Argument_Line(c, &line)) {
    std::vector<std::string_view> tokens = Tokens(line);
    for (std::string_view t : tokens) {
      long iv = 0;
      double dv = 0;
      if (Parse_Int(t, &iv))
        numbers.push_back(static_cast<double>(iv));
      else if (Parse_Number(t, &dv))
        numbers.push_back(dv);
      else
        break;
    }
  }
  return numbers;
}

void Read_Setting(Uxl_Kind kind, Line_Cursor& c, Uxl_Document& doc, int ints, int doubles) {
  Uxl_Block b{kind, 0, 0.0, {}, -1};
  if (ints + doubles > 0) {
    std::vector<double> n = Setting_Numbers(c);
    if (static_cast<int>(n.size()) < ints + doubles) {
      ++doc.skipped_keywords;
      return;
    }
    if (ints > 0) b.ival = static_cast<int>(std::fmax(-2.0e9, std::fmin(2.0e9, n[0])));
    if (doubles > 0) b.dval = n[ints];
  }
  doc.blocks.push_back(b);
}

void Read_Text_Setting(Uxl_Kind kind, Line_Cursor& c, Uxl_Document& doc) {
  std::string_view line;
  if (!Next_Argument_Line(c, &line)) return;
  Uxl_Block b{kind, 0, 0.0, {}, -1};
  if (kind == Uxl_Kind::Bookmark) {
    std::vector<double> n;
    if (Numbers_Of_Line(line, &n)) {
      b.ival = static_cast<int>(n[0]);
      if (!Next_Argument_Line(c, &line)) return;
    }
  }
  b.text = kind == Uxl_Kind::Contents || kind == Uxl_Kind::Bookmark ? Text_Of_Line(line)
                                                                    : std::string(Trim(line));
  doc.blocks.push_back(b);
}

// The setting keywords: their block kind and arguments (integers, then decimals, or a text).
struct Setting {
  std::string_view keyword;
  Uxl_Kind kind;
  int ints, doubles;
  bool text;
};
constexpr Setting kSettings[] = {
    {"SETFLAGS", Uxl_Kind::SetFlags, 1, 0, false},
    {"CONTENTS", Uxl_Kind::Contents, 0, 0, true},
    {"BOOKMARK", Uxl_Kind::Bookmark, 0, 0, true},
    {"LIBMASK", Uxl_Kind::LibMask, 0, 0, true},
    {"LIBMACRO", Uxl_Kind::LibMacro, 0, 0, true},
    {"PUSHMARGINS", Uxl_Kind::PushMargins, 1, 0, false},
    {"POPMARGINS", Uxl_Kind::PopMargins, 0, 0, false},
    {"SETMARGINS", Uxl_Kind::SetMargins, 1, 1, false},
    {"STOREYPOS", Uxl_Kind::StoreY, 1, 0, false},
    {"RESTOREYPOS", Uxl_Kind::RestoreY, 1, 0, false},
    {"SETYPOS", Uxl_Kind::SetY, 1, 1, false},
    {"RESERVESPACE", Uxl_Kind::ReserveSpace, 0, 1, false},
    {"SETLAYOUT", Uxl_Kind::SetLayout, 1, 0, false},
};

const Setting* Setting_Of(std::string_view keyword) {
  for (const Setting& s : kSettings)
    if (s.keyword == keyword) return &s;
  return nullptr;
}

}  // namespace

int Uxl_For_Each_Command(const Uxl_Grafic& g, const std::function<void(const Uxl_Gcmd&)>& visit) {
  Line_Cursor c{g.body};
  return Read_Commands(c, &visit, nullptr);
}

std::vector<Uxl_Gcmd> Uxl_Commands(const Uxl_Grafic& g) {
  std::vector<Uxl_Gcmd> cmds;
  Uxl_For_Each_Command(g, [&cmds](const Uxl_Gcmd& cmd) { cmds.push_back(cmd); });
  return cmds;
}

namespace {

// Reads the list's blocks up to its end, or up to the first block when first_only.
Uxl_Document Read_Blocks(std::string_view bytes, bool first_only) {
  Uxl_Document doc;
  Line_Cursor c{bytes};
  while (!c.At_End() && !(first_only && !doc.blocks.empty())) {
    std::string_view line = c.Take();
    if (!Is_Keyword_Line(line)) continue;
    std::vector<std::string_view> tokens = Tokens(line.substr(1));
    std::string_view key = tokens.empty() ? std::string_view{} : tokens[0];
    if (key == "SHOWGRAFIC")
      Read_Grafic(c, doc);
    else if (key == "SHOWPARA")
      Read_Para_Text(c, doc);
    else if (key == "SHOWTABLE")
      Read_Table(c, doc);
    else if (key == "SHOWXYPLOT")
      Read_XYPlot(c, doc);
    else if (key == "END_OF_TEXT")
      continue;  // a stray end of a text already closed
    else if (const Setting* setting = Setting_Of(key); setting && setting->text)
      Read_Text_Setting(setting->kind, c, doc);
    else if (setting)
      Read_Setting(setting->kind, c, doc, setting->ints, setting->doubles);
    else
      ++doc.skipped_keywords;
  }
  return doc;
}

}  // namespace

Uxl_Document Uxl_Read(std::string_view bytes) { return Read_Blocks(bytes, false); }

bool Uxl_Has_Block(std::string_view bytes) { return !Read_Blocks(bytes, true).blocks.empty(); }
