#include "app/jobfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "app/jobdata.h"
#include "app/startup.h"
#include "material/holz.h"
#include "output/druckliste.h"
#include "output/userblocks.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "ui/textfile.h"
#include "zelkextr/profil.h"

namespace {

// The title file's name without ".TXT": the member's BASE_NN.
std::string Member_Stem() {
  const std::string title = Job_Files.title_file_name;
  return title.substr(0, title.find_last_of('.'));
}

}  // namespace

std::string Job_File_Name() { return Member_Stem() + ".INP"; }

std::string Legacy_Job_File_Name() {
  const std::string title = Job_Files.title_file_name;
  if (Member_Stem().size() > 8) return Job_File_Name();
  return title.substr(0, 8) + "INP";
}

namespace {

int g_lock_wait_ms = 10000;
std::string g_refused_file;  // job file refused at reading: never saved over

// The job file's text as the program reads it: code page 850 with LF line ends. A UTF-8
// byte-order mark is skipped, CRLF and CR-only line ends become LF, and a text that is
// well-formed UTF-8 with characters beyond ASCII is taken as UTF-8 (an editor saved it so)
// and converted; a character that code page 850 cannot hold is refused, never replaced.
// Empty error: the text; otherwise why not, with its line.
std::string Normalise_Job_Text(std::string_view raw, std::string* error) {
  if (raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
  std::string lf;
  lf.reserve(raw.size());
  bool ascii = true;
  for (size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (c == '\r') {
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
      c = '\n';
    }
    if (c == '\0') {
      *error = "line " + std::to_string(std::count(lf.begin(), lf.end(), '\n') + 1) +
               ": a NUL byte is not text";
      return std::string();
    }
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    lf.push_back(c);
  }
  if (ascii || !Is_Valid_Utf8(lf)) return lf;
  std::string cp850;
  size_t bad = 0;
  if (!Utf8_To_Cp850_Exact(lf, &cp850, &bad)) {
    int length = 1;
    while (bad + length < lf.size() &&
           (static_cast<unsigned char>(lf[bad + length]) & 0xC0) == 0x80)
      ++length;
    *error = "line " + std::to_string(std::count(lf.begin(), lf.begin() + bad, '\n') + 1) +
             ": the character \"" + lf.substr(bad, length) +
             "\" has no place in code page 850, the job file's character set";
    return std::string();
  }
  return cp850;
}

bool Is_Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f'; }

// Strict reading of the job text: every field must be there and be what it claims to be.
// The first failure stops the reading and is kept with its line.
class Job_Reader {
 public:
  explicit Job_Reader(std::string_view text) : text_(text) {}

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  size_t Pos() const { return pos_; }
  void Seek(size_t pos) { pos_ = pos; }
  std::string_view Text() const { return text_; }

  int Line(size_t at) const {
    at = std::min(at, text_.size());
    return static_cast<int>(std::count(text_.begin(), text_.begin() + at, '\n')) + 1;
  }
  // Line of a field read earlier, or 0.
  int Line_Of(const void* field) const {
    auto it = lines_.find(field);
    return it == lines_.end() ? 0 : it->second;
  }

  void Fail_At(int line, const std::string& what) {
    if (error_.empty()) error_ = "line " + std::to_string(line) + ": " + what;
  }
  void Fail(const std::string& what) { Fail_At(Line(pos_), what); }

  bool Int(const char* field, int* out) {
    std::string token;
    if (!Token(field, &token)) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(token.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || v < INT_MIN || v > INT_MAX) {
      Fail_At(token_line_, std::string(field) + " \"" + token + "\" is not a whole number");
      return false;
    }
    *out = static_cast<int>(v);
    lines_[out] = token_line_;
    return true;
  }

  bool Real(const char* field, double* out) {
    std::string token;
    if (!Token(field, &token)) return false;
    char* end = nullptr;
    double v = std::strtod(token.c_str(), &end);
    if (*end != '\0' || end == token.c_str()) {
      Fail_At(token_line_, std::string(field) + " \"" + token + "\" is not a number");
      return false;
    }
    if (!std::isfinite(v)) {
      Fail_At(token_line_, std::string(field) + " \"" + token + "\" is not a finite number");
      return false;
    }
    *out = v;
    lines_[out] = token_line_;
    return true;
  }

  // A text between the bytes 0xAE and 0xAF of at most max_chars characters. A chunk of the
  // comment block ends only at a 0xAF followed by a line end or the end of the file, so a
  // "»" (0xAF) inside the comment stays text (chunk_end).
  bool Quoted(const char* field, size_t max_chars, std::string* out, bool chunk_end = false) {
    Skip_Blanks();
    if (pos_ >= text_.size()) {
      Fail(std::string("the file ends before the ") + field);
      return false;
    }
    if (static_cast<unsigned char>(text_[pos_]) != kQuoteOpen) {
      Fail(std::string("the ") + field + " is not a quoted text");
      return false;
    }
    size_t open = pos_++;
    size_t close = text_.find(static_cast<char>(kQuoteClose), pos_);
    while (chunk_end && close != std::string_view::npos && close + 1 < text_.size() &&
           text_[close + 1] != '\n' && text_[close + 1] != '\r')
      close = text_.find(static_cast<char>(kQuoteClose), close + 1);
    if (close == std::string_view::npos) {
      Fail_At(Line(open), std::string("the file ends inside the ") + field);
      return false;
    }
    if (close - pos_ > max_chars) {
      Fail_At(Line(open), std::string("the ") + field + " of " + std::to_string(close - pos_) +
                              " characters is longer than " + std::to_string(max_chars));
      return false;
    }
    out->assign(text_.substr(pos_, close - pos_));
    pos_ = close + 1;
    return true;
  }

  // Places the reader behind the first line from the current place on that begins with
  // the keyword; false when there is none.
  bool Find_Line(std::string_view keyword) {
    size_t at = pos_;
    while (at < text_.size()) {
      size_t line_start = at == 0 || text_[at - 1] == '\n' ? at : text_.find('\n', at);
      if (line_start == std::string_view::npos) return false;
      if (line_start != at) line_start += 1;
      size_t line_end = text_.find('\n', line_start);
      if (line_end == std::string_view::npos) line_end = text_.size();
      if (text_.substr(line_start, keyword.size()) == keyword) {
        keyword_rest_ =
            text_.substr(line_start + keyword.size(), line_end - line_start - keyword.size());
        pos_ = line_end;
        return true;
      }
      at = line_end + 1;
    }
    return false;
  }
  std::string_view Keyword_Rest() const { return keyword_rest_; }

  void Skip_Blanks() {
    while (pos_ < text_.size() && Is_Blank(text_[pos_])) ++pos_;
  }

 private:
  bool Token(const char* field, std::string* token) {
    Skip_Blanks();
    if (pos_ >= text_.size()) {
      Fail(std::string("the file ends before the ") + field);
      return false;
    }
    token_line_ = Line(pos_);
    size_t start = pos_;
    while (pos_ < text_.size() && !Is_Blank(text_[pos_])) ++pos_;
    token->assign(text_.substr(start, pos_ - start));
    return true;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int token_line_ = 1;
  std::string error_;
  std::string_view keyword_rest_;
  std::map<const void*, int> lines_;
};

// Shape class of a profile from its letter and second moments (job files before 6).
void Derive_Profil_Klasse(JobData_Struct& j) {
  const int klasse = Profil_Klasse_Von(j.profil);
  if (klasse >= 0) j.profil_klasse = klasse;  // unknown profile: the class keeps its value
}

constexpr int kJobVersion = 8;  // the version this program writes

// The beam data of the job file behind its version line.
bool Read_Job_Body(Job_Reader& in, int version, JobData_Struct& j) {
  in.Int("left support", &j.lager_links) && in.Int("span count - 1", &j.n_felder_m1) &&
      in.Int("right support", &j.lager_rechts) && in.Int("material", &j.material) &&
      in.Int("timber group", &j.holz_gruppe) && in.Int("timber class", &j.holz_klasse) &&
      in.Int("point-load count", &j.n_einzellasten) && in.Int("steel grade", &j.stahl_guete) &&
      in.Int("uniform-load switch", &j.gleichlast) &&
      in.Int("timber bending switch", &j.holz_biegung) &&
      in.Int("timber shear switch", &j.holz_schub) && in.Int("service class", &j.nutzungsklasse) &&
      in.Int("load duration", &j.kled) && in.Int("steel method", &j.stahl_methode) &&
      in.Int("c/t switch", &j.stahl_ct);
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
  in.Real("h", &j.h) && in.Real("b", &j.b) && in.Real("g", &j.g) && in.Real("p", &j.p);
  const int felder = Anz_Felder(j);
  for (int k = 0; k < felder && in.Ok(); ++k) in.Real("span length", &j.L[k]);
  for (int k = 0; k < felder && in.Ok(); ++k) in.Real("span g", &j.g_feld[k]);
  for (int k = 0; k < felder && in.Ok(); ++k) in.Real("span p", &j.p_feld[k]);
  for (int k = 0; k < j.n_einzellasten && in.Ok(); ++k) {
    Point_Load& l = j.last[k];
    in.Int("point-load span", &l.feld) && in.Real("point-load distance", &l.a) &&
        in.Real("point load G", &l.G) && in.Real("point load P", &l.P);
  }
  if (version >= 2 && in.Ok()) {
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
  if (!in.Ok() || !in.Quoted("profile name", kProfilNameSize - 1, &name)) return false;
  std::memcpy(j.profil, name.c_str(), name.size() + 1);
  if (version < 6) Derive_Profil_Klasse(j);
  if (version >= 7) {
    in.Int("self-weight switch", &j.eigengewicht_auto);
    for (Wichten_Row& row : j.wichten) {
      if (!in.Ok()) break;
      in.Int("unit-weight switch", &row.use_standard) && in.Real("unit weight", &row.wichte);
    }
  }
  if (version >= 8 && in.Ok())
    in.Int("top bar", &j.stab_oben) && in.Int("bottom bar", &j.stab_unten) &&
        in.Int("stirrup bar", &j.stab_buegel);
  return in.Ok();
}

// The comment block: flag, "TXB<length>" and quoted chunks of the text; absent, the
// comment keeps its initial state.
constexpr long kMaxCommentLength = 1000000;

bool Read_Comment_Block(Job_Reader& in, int* flag, std::string* text, bool* present) {
  *present = false;
  if (!in.Find_Line("GLOBALUSERTEXT")) return true;
  *present = true;
  if (!in.Int("comment switch", flag)) return false;
  in.Skip_Blanks();
  std::string_view rest = in.Text().substr(in.Pos());
  if (rest.substr(0, 3) != "TXB") {
    in.Fail(rest.empty() ? "the file ends before the comment" : "the comment has no TXB length");
    return false;
  }
  in.Seek(in.Pos() + 3);
  int length = 0;
  if (!in.Int("comment length", &length)) return false;
  if (length < 0 || length > kMaxCommentLength) {
    in.Fail_At(in.Line_Of(&length), "comment length " + std::to_string(length) + " outside 0.." +
                                        std::to_string(kMaxCommentLength));
    return false;
  }
  text->clear();
  while (static_cast<int>(text->size()) < length) {
    std::string chunk;
    if (!in.Quoted("comment", 255, &chunk, true)) return false;
    text->append(chunk);
  }
  if (static_cast<int>(text->size()) > length) {
    in.Fail("the comment is longer than its length " + std::to_string(length));
    return false;
  }
  for (char& c : *text)
    if (c == '\x01') c = '\n';
  return true;
}

// The list switches: ten and a flag, with the flag set four more and a flag.
bool Read_Switch_Block(Job_Reader& in, int switches[PROPTS_COUNT]) {
  if (!in.Find_Line("PROPTS")) return true;
  int more = 0;
  for (int k = 0; k < 10 && in.Ok(); ++k) in.Int("list switch", &switches[k]);
  if (in.Ok()) in.Int("list switch", &more);
  if (more) {
    int next = 0;
    for (int k = 10; k < PROPTS_COUNT && in.Ok(); ++k) in.Int("list switch", &switches[k]);
    if (in.Ok()) in.Int("list switch", &next);
  }
  return in.Ok();
}

// Index fields: in the window a value outside its list takes its default with a message
// (the job is not rewritten unless the user saves it); in the batch mode it is refused.
class Index_Check {
 public:
  Index_Check(Job_Reader& in, const std::string& file, int mode)
      : in_(in), file_(file), mode_(mode) {}
  bool operator()(int* value, const char* field, int low, int high, int fallback) {
    if (*value >= low && *value <= high) return true;
    std::string what = std::string(field) + " " + std::to_string(*value) + " outside " +
                       std::to_string(low) + ".." + std::to_string(high);
    if (mode_ == JOB_READ_BATCH) {
      in_.Fail_At(in_.Line_Of(value), what);
      return false;
    }
    std::fprintf(stderr, "varbx: %s line %d: %s, default %d used\n", file_.c_str(),
                 in_.Line_Of(value), what.c_str(), fallback);
    *value = fallback;
    return true;
  }

 private:
  Job_Reader& in_;
  const std::string& file_;
  int mode_;
};

bool Check_Indices(Job_Reader& in, const std::string& file, int mode, JobData_Struct& j) {
  const JobData_Struct& d = JobData_Defaults();
  Index_Check check(in, file, mode);
  bool ok = check(&j.lager_links, "left support", 0, 2, d.lager_links) &&
            check(&j.lager_rechts, "right support", 0, 2, d.lager_rechts) &&
            check(&j.material, "material", 0, 2, d.material) &&
            check(&j.holz_gruppe, "timber group", 0, 2, d.holz_gruppe);
  if (!ok) return false;
  int klassen = Get_Holz_Klassen_Anzahl(Get_Holz_Tabelle(j.holz_gruppe));
  ok = check(&j.holz_klasse, "timber class", 0, klassen - 1, d.holz_klasse) &&
       check(&j.stahl_guete, "steel grade", 0, 11, d.stahl_guete) &&
       check(&j.beton_klasse, "concrete class", 0, 8, d.beton_klasse) &&
       check(&j.stab_oben, "top bar", 0, kAnzStabDurchmesser - 1, d.stab_oben) &&
       check(&j.stab_unten, "bottom bar", 0, kAnzStabDurchmesser - 1, d.stab_unten) &&
       check(&j.stab_buegel, "stirrup bar", 0, kAnzStabDurchmesser - 1, d.stab_buegel) &&
       check(&j.stab_riss, "crack bar", 0, kAnzStabDurchmesser - 1, d.stab_riss) &&
       check(&j.nutzungsklasse, "service class", 0, 2, d.nutzungsklasse) &&
       check(&j.kled, "load duration", 0, 4, d.kled) &&
       check(&j.profil_klasse, "shape class", 0, 4, d.profil_klasse) &&
       check(&j.stahl_methode, "steel method", 1, 2, d.stahl_methode);
  for (int k = 0; ok && k < j.n_einzellasten; ++k)
    ok = check(&j.last[k].feld, "point-load span", 0, kMaxFelder - 1, d.last[k].feld);
  return ok;
}

bool Check_Bounds(Job_Reader& in, const JobData_Struct& j) {
  Job_Bound_Violation v;
  if (Check_Job_Bounds(j, &v)) return true;
  char what[200];
  std::snprintf(what, sizeof what, "%s%s%s %g beyond its bounds %g..%g", v.field,
                v.row >= 0 ? " " : "", v.row >= 0 ? std::to_string(v.row + 1).c_str() : "", v.value,
                v.low, v.high);
  in.Fail_At(in.Line_Of(v.where), what);
  return false;
}

// Reads the whole job from the text into the records; on any refusal nothing of the
// records changes. 1 read, -1 refused (*error: "line N: what").
int Read_Job_Text(std::string_view raw, const std::string& file, int mode, std::string* error) {
  std::string text = Normalise_Job_Text(raw, error);
  if (!error->empty()) return -1;
  Job_Reader in(text);
  JobData_Struct j = JobData;
  int version = 0;
  {
    size_t eol = text.find('\n');
    std::string first = text.substr(0, eol);
    char rest = 0;
    if (first.compare(0, 5, "VARBX") != 0 ||
        std::sscanf(first.c_str() + 5, "%d %c", &version, &rest) != 1) {
      *error = "line 1: no version line (\"VARBX\" and the version number)";
      return -1;
    }
    if (version < 1 || version > kJobVersion) {
      *error = "line 1: job file version " + std::to_string(version) + " unknown (1.." +
               std::to_string(kJobVersion) + ")";
      return -1;
    }
    in.Seek(eol == std::string::npos ? text.size() : eol);
  }
  int flag = UserComment.flag;
  std::string comment;
  bool has_comment = false;
  int switches[PROPTS_COUNT];
  std::memcpy(switches, PROPTS_Switches, sizeof switches);
  bool ok = Read_Job_Body(in, version, j) && Check_Indices(in, file, mode, j) &&
            Check_Bounds(in, j) && Read_Comment_Block(in, &flag, &comment, &has_comment) &&
            Read_Switch_Block(in, switches);
  if (!ok) {
    *error = in.Error();
    return -1;
  }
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
  if (has_comment) {
    UserComment.flag = flag;
    Set_UserComment_Text(comment.empty() ? nullptr : comment.c_str());
  }
  std::memcpy(PROPTS_Switches, switches, sizeof switches);
  return 1;
}

void Report_Refusal(int mode, const std::string& text) {
  if (mode == JOB_READ_WINDOW) {
    Init_Message_("Positionsdaten");
    Fill_Message_(text.c_str());
    Draw_Message_();
  } else {
    std::fprintf(stderr, "varbx: %s\n", text.c_str());
  }
}

}  // namespace

int Read_Job_Bytes(std::string_view bytes, const std::string& file, int mode) {
  std::string error;
  if (Read_Job_Text(bytes, file, mode, &error) > 0) return 1;
  g_refused_file = file;
  Report_Refusal(mode, file + " " + error + "; the job file is left unchanged");
  return -1;
}

int Read_Job_File(int mode) {
  g_refused_file.clear();
  const std::string name = Job_File_Name();
  std::string file = name;
  std::string bytes, error;
  int found = Read_Regular_File(file, &bytes, &error, 16u << 20);
  // A member saved under the name of the eight-character cut keeps its job: read from the
  // old name, written under the new one.
  if (found == 0 && Legacy_Job_File_Name() != name) {
    file = Legacy_Job_File_Name();
    found = Read_Regular_File(file, &bytes, &error, 16u << 20);
    if (found != 0)
      std::fprintf(stderr, "varbx: job file %s read under its old name %s; it is saved as %s\n",
                   name.c_str(), file.c_str(), name.c_str());
  }
  if (found == 0) {
    if (mode == JOB_READ_BATCH)
      std::fprintf(stderr,
                   "varbx: no job file %s in %s: a new member with the default job is created "
                   "there\n",
                   name.c_str(), Current_Folder().c_str());
    return 0;
  }
  int result = -1;
  if (found < 0) {
    g_refused_file = file;
    Report_Refusal(mode, file + ": " + error + "; the job file is left unchanged");
  } else {
    result = Read_Job_Bytes(bytes, file, mode);
  }
  // A refused job under the old name is never replaced by one under the new name either.
  if (result < 0) g_refused_file = name;
  return result;
}

void Set_Member_Lock_Wait(int wait_ms) { g_lock_wait_ms = wait_ms; }

std::string Member_Lock_Name() { return Job_File_Name() + ".LCK"; }

int Lock_Member(File_Lock* lock) {
  std::string error;
  if (lock->Acquire(Member_Lock_Name(), g_lock_wait_ms, &error)) return 1;
  std::fprintf(stderr, "varbx: %s: %s; nothing was read or written\n", Job_File_Name().c_str(),
               error.c_str());
  return 0;
}

namespace {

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

}  // namespace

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

int Write_Job_File(int report, int* job_written) {
  if (job_written) *job_written = 0;
  std::string name = Job_File_Name();
  if (!g_refused_file.empty() && g_refused_file == name) {
    std::fprintf(stderr, "varbx: %s was not read completely; it is not saved over\n", name.c_str());
    return 0;
  }
  File_Lock lock;
  if (!Lock_Member(&lock)) return 0;
  Replace_File rf;
  if (!Open_Replace_File(&rf, name)) {
    std::fprintf(stderr, "varbx: job file %s cannot be replaced: %s; the old file is kept\n",
                 name.c_str(), rf.error.c_str());
    return 0;
  }
  Write_Job_Body(rf.file);
  if (!Commit_Replace_File(&rf)) {
    std::fprintf(stderr, "varbx: job file %s cannot be written: %s; the old file is kept\n",
                 name.c_str(), rf.error.c_str());
    return 0;
  }
  if (job_written) *job_written = 1;
  int result = Write_Druckliste();
  if (report && result) {
    Init_Message_();
    Fill_Message_("Datenzustand");
    Fill_Message_("gesichert");
    result = Draw_Message_();
  }
  return result;
}
