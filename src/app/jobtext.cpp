#include "app/jobtext.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "material/holz.h"
#include "output/userblocks.h"
#include "platform/codepage.h"
#include "ui/textfile.h"
#include "zelkextr/profil.h"

namespace {

constexpr int kJobVersion = 8;  // the version this program writes

// The job file's text as the program reads it: code page 850 with LF line ends. A UTF-8
// byte-order mark is skipped, CRLF and CR-only line ends become LF, and a text that is
// well-formed UTF-8 with characters beyond ASCII is taken as UTF-8 (an editor saved it so)
// and converted; a character that code page 850 cannot hold is refused, never replaced.
// Empty error: the text; otherwise why not, with its line.
std::string Normalise_Job_Text(std::string_view raw, std::string* error) {
  raw = Without_Utf8_Bom(raw);
  // Control bytes pass here: the reader refuses them line by line, by the field they stand
  // in (Job_Reader::Next_Line).
  std::string lf;
  lf.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (c == '\r') {
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
      c = '\n';
    }
    lf.push_back(c);
  }
  if (!Is_Utf8_Text(lf)) return lf;
  std::string cp850;
  size_t bad = 0;
  if (!Utf8_To_Cp850_Exact(lf, &cp850, &bad)) {
    // Named by its code point: the messages are code page 850, which lacks it, and a
    // control character (U+009B, the terminal's CSI) must not reach the terminal.
    char code_point[16];
    std::snprintf(code_point, sizeof code_point, "U+%04X",
                  static_cast<unsigned>(Utf8_Code_Point(lf, bad)));
    *error = "line " + std::to_string(std::count(lf.begin(), lf.begin() + bad, '\n') + 1) +
             ": the character " + code_point +
             " has no place in code page 850, the job file's character set";
    return std::string();
  }
  return cp850;
}

bool Is_Blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// A number as the job file writes it: decimal digits with an optional sign, decimal point
// and exponent ("4.500", "-2", "1e3"); never hexadecimal, "inf" or "nan".
bool Is_Decimal(const std::string& token, bool whole) {
  size_t i = 0, digits = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  for (; i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])); ++i) ++digits;
  if (!whole && i < token.size() && token[i] == '.')
    for (++i; i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])); ++i) ++digits;
  if (digits == 0) return false;
  if (!whole && i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    size_t exponent = 0;
    for (; i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])); ++i) ++exponent;
    if (exponent == 0) return false;
  }
  return i == token.size();
}

// A number written with a decimal comma ("4,5"): the hint that names the decimal point the
// job file takes, with the number as it would read; empty for any other token.
std::string Komma_Hinweis(const std::string& token) {
  if (token.find(',') == std::string::npos || token.find('.') != std::string::npos) return "";
  std::string punkt = token;
  std::replace(punkt.begin(), punkt.end(), ',', '.');
  if (!Is_Decimal(punkt, false)) return "";
  return "; the job file takes a decimal point: \"" + punkt + "\"";
}

// The bytes of a line around a position, for a message: at most 20 before it and 20 from
// it on, "..." where the line goes on, control bytes escaped.
std::string Around(std::string_view text, size_t at) {
  const size_t from = at > 20 ? at - 20 : 0;
  const std::string_view part = text.substr(from, at - from + 20);
  return (from > 0 ? "..." : "") + Shown_Bytes(part) +
         (from + part.size() < text.size() ? "..." : "");
}

// Strict reading of the job text line by line: each line holds exactly the fields its
// version has, every field is what it claims to be. The first failure stops the reading
// and is kept with its line. A line is text before it is anything else: a control byte
// the line may not hold is named with the field it stands in, before any fault of the
// line's structure (a NUL byte cut the number it stood in, an ESC made the version line no
// version line, a byte inserted into the comment made it longer than its length).
class Job_Reader {
 public:
  explicit Job_Reader(std::string_view text) : text_(text) {}

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  int Line() const { return line_; }
  // Line of a field read earlier, or 0.
  int Line_Of(const void* field) const {
    auto it = lines_of_.find(field);
    return it == lines_of_.end() ? 0 : it->second;
  }

  // A fault of a line that holds a control byte it may not hold is told as that byte, with
  // the field it stands in counted from the line's start where no field read has named it.
  void Fail_At(int line, const std::string& what) {
    if (!error_.empty()) return;
    if (line == line_ && control_) {
      // The field of the byte: blank-separated, counted from 1.
      size_t field = 0, start = 0;
      for (size_t i = 0; i <= control_.at; ++i)
        if (!Is_Blank(line_text_[i]) && (i == 0 || Is_Blank(line_text_[i - 1]))) {
          ++field;
          start = i;
        }
      size_t end = start;
      while (end < line_text_.size() && !Is_Blank(line_text_[end])) ++end;
      Fail_Control(field == 1 ? first_ : "field " + std::to_string(field),
                   line_text_.substr(start, end - start), control_.at - start);
      return;
    }
    error_ = "line " + std::to_string(line) + ": " + what;
  }
  void Fail(const std::string& what) { Fail_At(line_, what); }

  // Takes the next line, whose first field is named first; false at the end of the file.
  // The line may hold the control bytes allowed (the blanks between fields), no other.
  bool Next_Line(const char* first, std::string_view allowed = kBlankControlBytes) {
    if (!Ok()) return false;
    if (next_ >= text_.size()) {
      Fail_At(line_ + 1, std::string("the file ends before the ") + first);
      return false;
    }
    size_t end = text_.find('\n', next_);
    if (end == std::string_view::npos) end = text_.size();
    line_text_ = rest_ = text_.substr(next_, end - next_);
    next_ = end + 1;
    ++line_;
    fields_ = 0;
    first_ = first;
    control_ = Find_Control_Byte_In_Line(line_text_, allowed);
    return true;
  }
  // The line taken last is text, as one field of that name (a keyword line, the comment);
  // false, failed, when it holds a control byte it may not hold.
  bool Line_Is_Text(const std::string& field) {
    if (!Ok()) return false;
    if (control_) Fail_Control(field, line_text_, control_.at);
    return Ok();
  }
  // Skips lines that hold nothing but blanks; true when a line with text follows.
  bool Skip_Empty_Lines() {
    while (next_ < text_.size()) {
      size_t end = text_.find('\n', next_);
      if (end == std::string_view::npos) end = text_.size();
      std::string_view line = text_.substr(next_, end - next_);
      if (line.find_first_not_of(" \t\v\f") != std::string_view::npos) return true;
      next_ = end + 1;
      ++line_;
    }
    return false;
  }
  // The rest of the current line with blanks at its end removed.
  std::string_view Rest() const {
    std::string_view r = rest_;
    while (!r.empty() && Is_Blank(r.back())) r.remove_suffix(1);
    return r;
  }

  bool Int(const char* field, int* out) {
    std::string token;
    if (!Token(field, &token)) return false;
    errno = 0;
    long v = Is_Decimal(token, true) ? std::strtol(token.c_str(), nullptr, 10) : 0;
    if (!Is_Decimal(token, true) || errno != 0 || v < INT_MIN || v > INT_MAX) {
      Fail(std::string(field) + " \"" + Shown_Bytes(token) + "\" is not a whole number");
      return false;
    }
    *out = static_cast<int>(v);
    lines_of_[out] = line_;
    return true;
  }

  // A number with at most the three decimals the job file keeps; one with more is rounded
  // to them on reading, so the job computed is the job written back (noted once).
  bool Real(const char* field, double* out) {
    std::string token;
    if (!Token(field, &token)) return false;
    if (!Is_Decimal(token, false)) {
      const bool word = token.find_first_of("0123456789") == std::string::npos;
      Fail(std::string(field) + " \"" + Shown_Bytes(token) + "\" is not " +
           (word && token.find_first_of("iInN") != std::string::npos ? "a finite number"
                                                                     : "a number") +
           Komma_Hinweis(token));
      return false;
    }
    double v = std::strtod(token.c_str(), nullptr);
    if (!std::isfinite(v) || !std::isfinite(Job_Wert_Gespeichert(v))) {
      Fail(std::string(field) + " \"" + Shown_Bytes(token) + "\" is not a finite number");
      return false;
    }
    const double kept = Job_Wert_Gespeichert(v);
    if (kept != v && !(v == 0.0 && kept == 0.0)) {
      if (rounded_ == 0) {
        char note[300];
        std::snprintf(note, sizeof note,
                      "line %d: %s %s has more decimals than the job file keeps: %.3f", line_,
                      field, Shown_Bytes(token).c_str(), kept);
        rounded_note_ = note;
      }
      ++rounded_;
      v = kept;
    }
    *out = v;
    lines_of_[out] = line_;
    return true;
  }

  // A text between the bytes 0xAE and 0xAF at the end of the line, of at most max_chars
  // characters, without control bytes.
  bool Quoted(const char* field, size_t max_chars, std::string* out) {
    Skip_Blanks();
    if (!rest_.empty() && static_cast<unsigned char>(rest_[0]) == kQuoteOpen) {
      // The text is text of one line: not even the blanks between numbers stand in it.
      const size_t close = rest_.find(static_cast<char>(kQuoteClose), 1);
      const std::string_view text =
          rest_.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
      if (const Control_Byte control = Find_Control_Byte_In_Line(text)) {
        Fail_Control(field, text, control);
        return false;
      }
    }
    if (rest_.empty() || static_cast<unsigned char>(rest_[0]) != kQuoteOpen) {
      Fail(rest_.empty() ? std::string("the line ends before the ") + field
                         : std::string("the ") + field + " is not a quoted text");
      return false;
    }
    size_t close = rest_.find(static_cast<char>(kQuoteClose), 1);
    if (close == std::string_view::npos) {
      Fail(std::string(next_ >= text_.size() ? "the file" : "the line") + " ends inside the " +
           field);
      return false;
    }
    if (close - 1 > max_chars) {
      Fail(std::string("the ") + field + " of " + std::to_string(close - 1) +
           " characters is longer than " + std::to_string(max_chars));
      return false;
    }
    out->assign(rest_.substr(1, close - 1));
    rest_.remove_prefix(close + 1);
    ++fields_;
    return true;
  }

  // The line is complete: nothing but blanks after its last field.
  bool End(const char* expected) {
    if (!Ok()) return false;
    Skip_Blanks();
    if (rest_.empty()) return true;
    if (control_ && control_.at >= Column()) {
      Fail_Control("the text after the last field", rest_, control_.at - Column());
      return false;
    }
    size_t length = std::min<size_t>(rest_.find_first_of(" \t"), 20);
    Fail("\"" + Shown_Bytes(rest_.substr(0, length)) + "\" after the last field; expected " +
         expected);
    return false;
  }

  // The next line with text holds exactly the keyword line (blanks at its end aside).
  bool Keyword_Line(std::string_view keyword) {
    if (!Ok()) return false;
    Skip_Empty_Lines();
    if (!Next_Line(std::string("\"").append(keyword).append("\" line").c_str()) ||
        !Line_Is_Text(first_))
      return false;
    const bool ok = Rest() == keyword;
    if (!ok) Fail("expected the line \"" + std::string(keyword) + "\"");
    return ok;
  }

  bool At_End() { return !Skip_Empty_Lines(); }
  void Skip_Blanks() {
    while (!rest_.empty() && Is_Blank(rest_.front())) rest_.remove_prefix(1);
  }
  // Tabs of the comment, read as blanks: noted once, with the line of the first.
  void Note_Tabs(size_t count) {
    if (tabs_ == 0) tab_line_ = line_;
    tabs_ += count;
  }
  size_t Tabs() const { return tabs_; }
  int Tab_Line() const { return tab_line_; }
  int Rounded() const { return rounded_; }
  const std::string& Rounded_Note() const { return rounded_note_; }

 private:
  bool Token(const char* field, std::string* token) {
    if (!Ok()) return false;
    Skip_Blanks();
    if (rest_.empty()) {
      Fail("the line ends before the " + std::string(field) + " (field " +
           std::to_string(fields_ + 1) + ")");
      return false;
    }
    size_t length = 0;
    while (length < rest_.size() && !Is_Blank(rest_[length])) ++length;
    token->assign(rest_.substr(0, length));
    if (control_ && control_.at >= Column() && control_.at < Column() + length) {
      Fail_Control(field, *token, control_.at - Column());
      return false;
    }
    rest_.remove_prefix(length);
    ++fields_;
    return true;
  }

  // Where the rest of the current line begins in it.
  size_t Column() const { return static_cast<size_t>(rest_.data() - line_text_.data()); }

  // The refusal of a control byte of the current line: the field it stands in, its text and
  // the byte (its offset in that text).
  void Fail_Control(const std::string& field, std::string_view text, const Control_Byte& byte) {
    if (error_.empty())
      error_ = "line " + std::to_string(line_) + ": " + field + " \"" + Around(text, byte.at) +
               "\": " + byte.what;
  }
  // The same for the first control byte the line may not hold, at the offset of text.
  void Fail_Control(const std::string& field, std::string_view text, size_t at) {
    Control_Byte byte = control_;
    byte.at = at;
    Fail_Control(field, text, byte);
  }

  std::string_view text_;
  size_t next_ = 0;             // where the next line starts
  int line_ = 0;                // number of the current line
  std::string_view line_text_;  // the current line
  std::string first_;           // the name of its first field
  Control_Byte control_;        // the first control byte it may not hold
  std::string_view rest_;       // what the current line holds after the fields read
  int fields_ = 0;
  int rounded_ = 0;
  std::string rounded_note_;
  size_t tabs_ = 0;
  int tab_line_ = 0;
  std::string error_;
  std::map<const void*, int> lines_of_;
};

// Shape class of a profile from its letter and second moments (job files before 6).
void Derive_Profil_Klasse(JobData_Struct& j) {
  const int klasse = Profil_Klasse_Von(j.profil);
  if (klasse >= 0) j.profil_klasse = klasse;  // unknown profile: the class keeps its value
}

// One line of reals, one per span.
bool Read_Span_Line(Job_Reader& in, const char* field, const char* expected, int felder,
                    double* row) {
  if (!in.Next_Line(field)) return false;
  for (int k = 0; k < felder && in.Ok(); ++k) in.Real(field, &row[k]);
  return in.End(expected);
}

// The beam data of the job file behind its version line, line by line.
bool Read_Job_Body(Job_Reader& in, int version, JobData_Struct& j) {
  if (!in.Next_Line("left support")) return false;
  in.Int("left support", &j.lager_links) && in.Int("span count - 1", &j.n_felder_m1) &&
      in.Int("right support", &j.lager_rechts) && in.Int("material", &j.material) &&
      in.Int("timber group", &j.holz_gruppe) && in.Int("timber class", &j.holz_klasse) &&
      in.Int("point-load count", &j.n_einzellasten) && in.Int("steel grade", &j.stahl_guete) &&
      in.Int("uniform-load switch", &j.gleichlast) &&
      in.Int("timber bending switch", &j.holz_biegung) &&
      in.Int("timber shear switch", &j.holz_schub) && in.Int("service class", &j.nutzungsklasse) &&
      in.Int("load duration", &j.kled) && in.Int("steel method", &j.stahl_methode) &&
      in.Int("c/t switch", &j.stahl_ct) && in.End("15 whole numbers");
  if (!in.Ok()) return false;
  // The counts size the rows that follow: a count outside its table would shift every
  // later field into the wrong place.
  if (j.n_felder_m1 < 0 || j.n_felder_m1 > kMaxFelder - 1) {
    in.Fail_At(in.Line_Of(&j.n_felder_m1),
               "span count " + std::to_string(j.n_felder_m1 + 1L) + " outside 1..6");
    return false;
  }
  if (j.n_einzellasten < 0 || j.n_einzellasten > kMaxEinzellasten) {
    in.Fail_At(in.Line_Of(&j.n_einzellasten),
               "point-load count " + std::to_string(j.n_einzellasten) + " outside 0..6");
    return false;
  }
  in.Next_Line("h") && in.Real("h", &j.h) && in.Real("b", &j.b) && in.Real("g", &j.g) &&
      in.Real("p", &j.p) && in.End("h, b, g and p");
  const int felder = Anz_Felder(j);
  const std::string per_span = "one number per span (" + std::to_string(felder) + ")";
  Read_Span_Line(in, "span length", per_span.c_str(), felder, j.L) &&
      Read_Span_Line(in, "span g", per_span.c_str(), felder, j.g_feld) &&
      Read_Span_Line(in, "span p", per_span.c_str(), felder, j.p_feld);
  for (int k = 0; k < j.n_einzellasten && in.Ok(); ++k) {
    Point_Load& l = j.last[k];
    in.Next_Line("point-load span") && in.Int("point-load span", &l.feld) &&
        in.Real("point-load distance", &l.a) && in.Real("point load G", &l.G) &&
        in.Real("point load P", &l.P) && in.End("span, distance, G and P of a point load");
  }
  if (!in.Next_Line(version >= 2 ? "concrete class" : "profile name")) return false;
  if (version >= 2) {
    in.Int("concrete class", &j.beton_klasse) && in.Int("shear design switch", &j.schubbemessung) &&
        in.Int("crack check switch", &j.rissnachweis) && in.Int("reserved switch", &j.reserve) &&
        in.Int("crack bar", &j.stab_riss) && in.Real("axis distance", &j.r) &&
        in.Real("crack width", &j.wk);
  }
  if (version >= 3 && in.Ok())
    in.Int("shear reduction switch", &j.schubreduktion) &&
        in.Real("support width", &j.auflagerbreite);
  if (version >= 4 && in.Ok()) in.Int("slab strip switch", &j.plattenstreifen);
  if (version >= 5 && in.Ok()) in.Int("strut angle switch", &j.strebenwinkel_min);
  if (version >= 6 && in.Ok())
    in.Int("shape class", &j.profil_klasse) && in.Int("turned profile switch", &j.profil_gedreht);
  std::string name;
  if (!in.Ok() || !in.Quoted("profile name", kProfilNameSize - 1, &name) ||
      !in.End("the profile name as the line's last field"))
    return false;
  std::memcpy(j.profil, name.c_str(), name.size() + 1);
  if (version < 6) Derive_Profil_Klasse(j);
  if (version >= 7) {
    in.Next_Line("self-weight switch") && in.Int("self-weight switch", &j.eigengewicht_auto);
    for (Wichten_Row& row : j.wichten) {
      if (!in.Ok()) break;
      in.Int("unit-weight switch", &row.use_standard) && in.Real("unit weight", &row.wichte);
    }
    in.End("the self-weight switch and five pairs of switch and unit weight");
  }
  if (version >= 8 && in.Ok())
    in.Next_Line("top bar") && in.Int("top bar", &j.stab_oben) &&
        in.Int("bottom bar", &j.stab_unten) && in.Int("stirrup bar", &j.stab_buegel) &&
        in.End("the three bar choices");
  return in.Ok();
}

// The comment block: keyword line, flag, "TXB<length>" and the text in quoted chunks, one
// a line.
constexpr long kMaxCommentLength = 1000000;

bool Read_Comment_Block(Job_Reader& in, int* flag, std::string* text) {
  if (!in.Keyword_Line("GLOBALUSERTEXT 1")) return false;
  if (!in.Next_Line("comment switch") || !in.Int("comment switch", flag) ||
      !in.End("the comment switch alone"))
    return false;
  if (!in.Next_Line("comment length") || !in.Line_Is_Text("comment length")) return false;
  std::string_view txb = in.Rest();
  long length = -1;
  // "TXB" and the length as written: digits without a leading zero.
  if (txb.size() > 3 && txb.size() <= 10 && txb.substr(0, 3) == "TXB" &&
      txb.find_first_not_of("0123456789", 3) == std::string_view::npos &&
      (txb[3] != '0' || txb.size() == 4))
    length = std::strtol(std::string(txb.substr(3)).c_str(), nullptr, 10);
  if (length < 0) {
    in.Fail("the comment has no TXB length (expected the line \"TXBn\")");
    return false;
  }
  if (length > kMaxCommentLength) {
    in.Fail("comment length " + std::to_string(length) + " outside 0.." +
            std::to_string(kMaxCommentLength));
    return false;
  }
  text->clear();
  while (static_cast<long>(text->size()) < length) {
    // The comment's one control byte is 0x01, its line break; a tab is read as a blank
    // (the list printed it as one), any other control byte is refused.
    if (!in.Next_Line("comment", "\x01\t") || !in.Line_Is_Text("comment")) return false;
    // A chunk ends at the last 0xAF of its line: a "»" inside the comment stays text.
    in.Skip_Blanks();
    std::string_view line = in.Rest();
    if (line.size() < 2 || static_cast<unsigned char>(line.front()) != kQuoteOpen ||
        static_cast<unsigned char>(line.back()) != kQuoteClose) {
      in.Fail("the comment is not a quoted text on a line of its own");
      return false;
    }
    if (line.size() - 2 > 255) {
      in.Fail("the comment of " + std::to_string(line.size() - 2) +
              " characters is longer than 255");
      return false;
    }
    const size_t tabs = std::count(line.begin(), line.end(), '\t');
    if (tabs > 0) in.Note_Tabs(tabs);
    text->append(line.substr(1, line.size() - 2));
  }
  std::replace(text->begin(), text->end(), '\t', ' ');
  if (static_cast<long>(text->size()) > length) {
    in.Fail("the comment is longer than its length " + std::to_string(length));
    return false;
  }
  for (char& c : *text)
    if (c == '\x01') c = '\n';
  return true;
}

// The list switches: ten and a flag 1, four more and a flag 0 (job files before the second
// group: ten and a flag 0).
bool Read_Switch_Block(Job_Reader& in, int switches[PROPTS_COUNT]) {
  if (!in.Keyword_Line("PROPTS") || !in.Next_Line("list switch")) return false;
  int more = 0;
  for (int k = 0; k < 10 && in.Ok(); ++k) in.Int("list switch", &switches[k]);
  if (in.Ok()) in.Int("list switch", &more);
  if (in.Ok() && more != 0 && more != 1) {
    in.Fail("list switch flag " + std::to_string(more) + " is neither 0 nor 1");
    return false;
  }
  if (more) {
    int next = 0;
    for (int k = 10; k < PROPTS_COUNT && in.Ok(); ++k) in.Int("list switch", &switches[k]);
    if (in.Ok()) in.Int("list switch", &next);
    if (in.Ok() && next != 0) {
      in.Fail("list switch flag " + std::to_string(next) + " after the second group is not 0");
      return false;
    }
  }
  return in.End(more ? "ten list switches, 1, four list switches, 0" : "ten list switches and 0");
}

// The rules of the job file after its fields were read: an index or switch outside its list
// takes its default in the window (with a line on stderr; the job is not rewritten unless the
// user saves it) and refuses the file in the batch mode; any other rule broken refuses it,
// named at the line of its field.
bool Check_Rules(Job_Reader& in, const std::string& file, int mode, JobData_Struct& j,
                 int* comment_flag, int switches[PROPTS_COUNT]) {
  Job_Regel_Verstoss v;
  while (!Check_Job_Rules(j, comment_flag, switches, &v)) {
    // A default outside its list too would stand as broken as the value it replaced.
    if (!v.index || mode != JOB_READ_WINDOW || *v.index == v.fallback) {
      in.Fail_At(in.Line_Of(v.where), v.what);
      return false;
    }
    std::fprintf(stderr, "varbx: %s line %d: %s, default %d used\n", file.c_str(),
                 in.Line_Of(v.where), v.what.c_str(), v.fallback);
    *v.index = v.fallback;
  }
  return true;
}

// An index or switch of the job outside its list: its name, value, list and default.
bool Index_Ausserhalb(int* value, const char* field, int low, int high, int fallback,
                      Job_Regel_Verstoss* v) {
  if (*value >= low && *value <= high) return false;
  *v = Job_Regel_Verstoss();
  v->what = std::string(field) + " " + std::to_string(*value) + " outside " + std::to_string(low) +
            ".." + std::to_string(high);
  v->where = value;
  v->index = value;
  v->fallback = fallback;
  v->regel = JOB_REGEL_LISTE;
  return true;
}

// The first index or switch of the job outside its list.
bool Index_Regeln(JobData_Struct& j, int* comment_flag, int* switches, Job_Regel_Verstoss* v) {
  const JobData_Struct& d = JobData_Defaults();
  auto out = [v](int* value, const char* field, int low, int high, int fallback) {
    return Index_Ausserhalb(value, field, low, high, fallback, v);
  };
  if (out(&j.lager_links, "left support", 0, 2, d.lager_links) ||
      out(&j.lager_rechts, "right support", 0, 2, d.lager_rechts) ||
      out(&j.material, "material", 0, 2, d.material) ||
      out(&j.holz_gruppe, "timber group", 0, 2, d.holz_gruppe))
    return true;
  const int klassen = Get_Holz_Klassen_Anzahl(Get_Holz_Tabelle(j.holz_gruppe));
  if (out(&j.holz_klasse, "timber class", 0, klassen - 1, d.holz_klasse) ||
      out(&j.stahl_guete, "steel grade", 0, 11, d.stahl_guete) ||
      out(&j.beton_klasse, "concrete class", 0, 8, d.beton_klasse) ||
      out(&j.stab_oben, "top bar", 0, kAnzStabDurchmesser - 1, d.stab_oben) ||
      out(&j.stab_unten, "bottom bar", 0, kAnzStabDurchmesser - 1, d.stab_unten) ||
      out(&j.stab_buegel, "stirrup bar", 0, kAnzStabDurchmesser - 1, d.stab_buegel) ||
      out(&j.stab_riss, "crack bar", 0, kAnzStabDurchmesser - 1, d.stab_riss) ||
      out(&j.nutzungsklasse, "service class", 0, 2, d.nutzungsklasse) ||
      out(&j.kled, "load duration", 0, 4, d.kled) ||
      out(&j.profil_klasse, "shape class", 0, 4, d.profil_klasse) ||
      out(&j.stahl_methode, "steel method", 1, 2, d.stahl_methode))
    return true;
  for (int k = 0; k < Anz_Einzellasten(j); ++k)
    if (out(&j.last[k].feld, "point-load span", 0, kMaxFelder - 1, d.last[k].feld)) return true;
  // The switches: 0 or 1.
  struct Switch {
    int* value;
    const char* field;
    int fallback;
  } const job_switches[] = {
      {&j.gleichlast, "uniform-load switch", d.gleichlast},
      {&j.holz_biegung, "timber bending switch", d.holz_biegung},
      {&j.holz_schub, "timber shear switch", d.holz_schub},
      {&j.stahl_ct, "c/t switch", d.stahl_ct},
      {&j.schubbemessung, "shear design switch", d.schubbemessung},
      {&j.rissnachweis, "crack check switch", d.rissnachweis},
      {&j.schubreduktion, "shear reduction switch", d.schubreduktion},
      {&j.plattenstreifen, "slab strip switch", d.plattenstreifen},
      {&j.strebenwinkel_min, "strut angle switch", d.strebenwinkel_min},
      {&j.profil_gedreht, "turned profile switch", d.profil_gedreht},
      {&j.eigengewicht_auto, "self-weight switch", d.eigengewicht_auto},
      {comment_flag, "comment switch", 1},
  };
  for (const Switch& s : job_switches)
    if (out(s.value, s.field, 0, 1, s.fallback)) return true;
  for (int k = 0; k < kAnzWichten; ++k)
    if (out(&j.wichten[k].use_standard, "unit-weight switch", 0, 1, d.wichten[k].use_standard))
      return true;
  for (int k = 0; k < PROPTS_COUNT; ++k)
    if (out(&switches[k], "list switch", 0, 1, PROPTS_Switches[k])) return true;
  return false;
}

}  // namespace

int Check_Job_Rules(JobData_Struct& j, int* comment_flag, int* switches, Job_Regel_Verstoss* v) {
  if (Index_Regeln(j, comment_flag, switches, v)) return 0;
  *v = Job_Regel_Verstoss();
  char what[200];
  if (!Check_Job_Bounds(j, &v->bound, 1)) {
    const Job_Bound_Violation& b = v->bound;
    std::snprintf(what, sizeof what, "%s%s%s %g beyond its bounds %g..%g", b.wert->field,
                  b.row >= 0 ? " " : "", b.row >= 0 ? std::to_string(b.row + 1).c_str() : "",
                  b.value, b.wert->low, b.wert->high);
    v->what = what;
    v->where = b.where;
    v->regel = JOB_REGEL_GRENZEN;
    return 0;
  }
  // Two layers at the axis distance from the faces need it below the height.
  if (j.material == MATERIAL_STAHLBETON && !(j.r < j.h)) {
    std::snprintf(what, sizeof what, "axis distance %g is not below h %g", j.r, j.h);
    v->what = what;
    v->where = &j.r;
    v->regel = JOB_REGEL_ACHSABSTAND;
    return 0;
  }
  return 1;
}

int Read_Job_Text(std::string_view raw, const std::string& file, int mode, std::string* error) {
  std::string text = Normalise_Job_Text(raw, error);
  if (!error->empty()) return -1;
  Job_Reader in(text);
  JobData_Struct j = JobData;
  int version = 0;
  {
    // "VARBX", blanks and the version: digits read as a whole number like every other
    // field, however many there are, then checked against the versions this program reads.
    std::string first(text.substr(0, text.find('\n')));
    if (const Control_Byte control = Find_Control_Byte_In_Line(first, kBlankControlBytes)) {
      *error = "line 1: the version line \"" + Around(first, control.at) + "\": " + control.what;
      return -1;
    }
    const size_t digits = first.find_first_not_of(" \t", 5);
    const size_t end = digits == std::string::npos ? digits : first.find_first_of(" \t", digits);
    const std::string token =
        digits == std::string::npos ? std::string() : first.substr(digits, end - digits);
    if (first.compare(0, 5, "VARBX") != 0 || digits == 5 || token.empty() ||
        !std::isdigit(static_cast<unsigned char>(token[0])) || !Is_Decimal(token, true) ||
        (end != std::string::npos && first.find_first_not_of(" \t", end) != std::string::npos)) {
      *error = "line 1: no version line (\"VARBX\" and the version number)";
      return -1;
    }
    errno = 0;
    const long long v = std::strtoll(token.c_str(), nullptr, 10);
    if (errno == ERANGE || v < 1 || v > kJobVersion) {
      *error =
          "line 1: job file version " + token + " unknown (1.." + std::to_string(kJobVersion) + ")";
      return -1;
    }
    version = static_cast<int>(v);
    in.Next_Line("version");
  }
  int flag = UserComment.flag;
  std::string comment;
  int switches[PROPTS_COUNT];
  std::memcpy(switches, PROPTS_Switches, sizeof switches);
  // The program writes both blocks; a file of an older version may end with the beam data.
  bool ok = Read_Job_Body(in, version, j);
  const bool has_blocks = ok && (version >= kJobVersion || !in.At_End());
  if (has_blocks) ok = Read_Comment_Block(in, &flag, &comment) && Read_Switch_Block(in, switches);
  if (ok && !in.At_End()) {
    in.Skip_Empty_Lines();
    if (in.Next_Line("text after the last block") && in.Line_Is_Text("text after the last block"))
      in.Fail("text after the last block (PROPTS)");
    ok = false;
  }
  ok = ok && Check_Rules(in, file, mode, j, &flag, switches);
  if (!ok) {
    *error = in.Error();
    return -1;
  }
  if (in.Rounded() > 0)
    std::fprintf(stderr, "varbx: %s %s%s; the job is computed and written with three decimals\n",
                 file.c_str(), Cp850_To_Utf8(in.Rounded_Note()).c_str(),
                 in.Rounded() > 1
                     ? (" (and " + std::to_string(in.Rounded() - 1) + " more values)").c_str()
                     : "");
  if (in.Tabs() > 0)
    std::fprintf(
        stderr,
        "varbx: %s line %d: the comment's tab is read as a blank%s; the job is written "
        "with blanks\n",
        file.c_str(), in.Tab_Line(),
        in.Tabs() > 1 ? (" (and " + std::to_string(in.Tabs() - 1) + " more tabs)").c_str() : "");
  for (int k = 0; k < j.n_einzellasten; ++k) {
    double x;
    int state = Point_Load_Position(j, k, &x);
    if (state == LAST_WIRKT) continue;
    std::fprintf(stderr, "varbx: %s line %d: point load %d does not act: %s\n", file.c_str(),
                 in.Line_Of(&j.last[k].a), k + 1,
                 state == LAST_FELD_FEHLT ? "its span is not one of the beam's spans"
                                          : "its distance lies outside its span");
  }
  JobData = j;
  if (has_blocks) {
    UserComment.flag = flag;
    Set_UserComment_Text(comment.empty() ? nullptr : comment.c_str());
  }
  std::memcpy(PROPTS_Switches, switches, sizeof switches);
  return 1;
}

void Write_Job_Body(std::FILE* f) {
  const JobData_Struct& j = JobData;
  std::fprintf(f, "VARBX %d\n", kJobVersion);
  std::fprintf(f, " %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d\n", j.lager_links, j.n_felder_m1,
               j.lager_rechts, j.material, j.holz_gruppe, j.holz_klasse, j.n_einzellasten,
               j.stahl_guete, j.gleichlast, j.holz_biegung, j.holz_schub, j.nutzungsklasse, j.kled,
               j.stahl_methode, j.stahl_ct);
  std::fprintf(f, " %.3f %.3f %.3f %.3f\n", j.h, j.b, j.g, j.p);
  // Rows never reach past the tables, whatever the counts say (the reader checks them).
  int felder = std::clamp(Anz_Felder(j), 1, kMaxFelder);
  for (const double* row : {j.L, j.g_feld, j.p_feld}) {
    for (int k = 0; k < felder; ++k) std::fprintf(f, " %.3f", row[k]);
    std::fprintf(f, "\n");
  }
  for (int k = 0; k < Anz_Einzellasten(j); ++k)
    std::fprintf(f, " %d %.3f %.3f %.3f\n", j.last[k].feld, j.last[k].a, j.last[k].G, j.last[k].P);
  std::fprintf(f, " %d %d %d %d %d %.3f %.3f", j.beton_klasse, j.schubbemessung, j.rissnachweis,
               j.reserve, j.stab_riss, j.r, j.wk);
  std::fprintf(f, " %d %.3f", j.schubreduktion, j.auflagerbreite);
  std::fprintf(f, " %d %d", j.plattenstreifen, j.strebenwinkel_min);
  std::fprintf(f, " %d %d", j.profil_klasse, j.profil_gedreht);
  std::fprintf(f, " \xAE%s\xAF\n", j.profil);
  std::fprintf(f, " %d ", j.eigengewicht_auto);
  for (const Wichten_Row& row : j.wichten)
    std::fprintf(f, " %d %.3f", row.use_standard, row.wichte);
  std::fprintf(f, "\n");
  std::fprintf(f, "%d %d %d\n", j.stab_oben, j.stab_unten, j.stab_buegel);
  Write_GlobalUserText(f);
  Write_PROPTS(f);
}

std::string Job_File_Text() {
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* f = open_memstream(&buffer, &size);
  if (!f) return std::string();
  Write_Job_Body(f);
  std::fclose(f);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

int Profil_Klasse_Von(const char* name) {
  const ProfilData_Struct* profil = Find_Profil(name);
  if (!profil) return -1;
  switch (profil->form) {
    case 'D': return 1;
    case 'U': return 2;
    case 'T': return 3;
    case 'R': {
      const double iy = profil->werte[kProfilIy], iz = profil->werte[kProfilIz];
      return (iy != 0.0 && std::fabs(iy - iz) / iy >= 0.0001) ? 4 : 0;
    }
    default: return 0;
  }
}
