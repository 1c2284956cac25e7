#include "steel/skav_import.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/codepage.h"
#include "steel/profil_modul.h"
#include "ui/textfile.h"
#include "zelkextr/dwqb.h"
#include "zelkextr/qimport.h"

namespace {

constexpr int kMax_Items = 100;     // nodes and edges
constexpr int kTitle_Length = 27;   // characters of the title kept as the name
constexpr int kElement_Items = 13;  // items of an element line of the extension
constexpr int kGiven_Items = 9;     // flag word and eight values

// Reads a whole line without its end (LF, CR LF or CR); false at the end of the file with
// nothing read.
bool Read_Line(std::FILE* f, std::string* line) {
  line->clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') return true;
    if (c == '\r') {
      const int next = std::fgetc(f);
      if (next != '\n' && next != EOF) std::ungetc(next, f);
      return true;
    }
    line->push_back(static_cast<char>(c));
  }
  return any;
}

// The lines of the file, each text: numbers separated by blanks and tabs, a title between
// quotes. A line that holds a NUL byte (which would cut a number or the title where it
// stands) or another control byte is not read: false, with a message naming its line.
struct Lines {
  std::FILE* f;
  std::FILE* messages;

  bool Next(std::string* line) {
    const long start = std::ftell(f);
    if (!Read_Line(f, line)) return false;
    const Control_Byte control = Find_Control_Byte_In_Line(*line, "\t");
    if (!control) return true;
    const int number = start >= 0 ? Line_Of_Offset(f, start + static_cast<long>(control.at)) : 0;
    const std::string byte = (*line)[control.at] == '\0'
                                 ? std::string("ein NUL-Byte")
                                 : "das Steuerzeichen " + Shown_Bytes(line->substr(control.at, 1));
    const std::string text = "Das Q7-SKAV-Profil enth\x84lt in Zeile " + std::to_string(number) +
                             " " + byte + " und wird nicht eingelesen.";
    Print_Profil_Message(messages, 0, text.c_str());
    return false;
  }
};

// The numbers of a line in sequence, as scanf would convert them: the count converted before
// the first item that is not a number of its kind, is out of range or not finite.
class Items {
 public:
  explicit Items(const std::string& line) : p_(line.c_str()) {}
  // An int; base 0 reads decimal, octal and hexadecimal (%i), base 10 decimal (%d).
  bool Int(int* out, int base = 10) {
    errno = 0;
    char* end;
    const long v = std::strtol(p_, &end, base);
    if (end == p_ || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    p_ = end;
    *out = static_cast<int>(v);
    return true;
  }
  // A finite double, or with as_float one within the range of a float.
  bool Double(double* out, bool as_float = false) {
    errno = 0;
    char* end;
    const double v = std::strtod(p_, &end);
    if (end == p_ || !std::isfinite(v) || (as_float && std::fabs(v) > FLT_MAX)) return false;
    p_ = end;
    *out = v;
    return true;
  }

 private:
  const char* p_;
};

// One count line: a single number from 0 to 100; the message when beyond.
bool Count(Lines& in, const char* too_many, int* n) {
  std::string line;
  if (!in.Next(&line)) return false;
  Items items(line);
  if (!items.Int(n) || *n < 0) return false;
  if (*n > kMax_Items) {
    Print_Profil_Message(in.messages, 0, too_many);
    return false;
  }
  return true;
}

}  // namespace

int Read_SKAV_Profile(std::FILE* f, std::FILE* messages, int* line_kinds, DWQB_WALL_PARAM* walls,
                      int* flags) {
  DWQB_CONTROL& C = DWQB_Control;
  if (flags) *flags = 0;
  C.node_count = C.line_count = 0;
  C.ident[0] = 1;
  C.ident[1] = C.ident[2] = -1;
  C.control = 0;
  std::memset(C.name, 0, sizeof C.name);
  std::strcpy(C.name, " ?????");
  if (!f) return 1;
  Lines in{f, messages};
  std::string line;

  // Head: the section kind and an optional extension flag.
  if (!in.Next(&line)) return 1;
  int kind = 0, extension = 0;
  {
    Items items(line);
    if (!items.Int(&kind, 0)) return 1;
    int flag;
    if (items.Int(&flag, 0)) extension = flag > 0;
  }
  const bool available = Is_SKAV_Available() && extension;
  C.ident[0] = kind;
  C.ident[1] = C.ident[2] = 0;

  // Title: between the first single quote and the next (or the end of the line).
  if (!in.Next(&line)) return 1;
  const size_t open = line.find('\'');
  if (open != std::string::npos) {
    const size_t close = line.find('\'', open + 1);
    std::string title =
        line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    if (title.size() > kTitle_Length) title.resize(kTitle_Length);
    std::memset(C.name, 0, sizeof C.name);
    std::memcpy(C.name, title.data(), title.size());
  }

  // Nodes.
  int n = 0;
  if (!Count(in, "Es sind zuviele Knoten im Q7-SKAV-Profil vorhanden.", &n)) return 1;
  for (int i = 0; i < n; ++i) {
    if (!in.Next(&line)) return 1;
    Items items(line);
    int id;
    double y, z;
    if (!items.Int(&id) || !items.Double(&y, true) || !items.Double(&z, true)) return 1;
    C.node_id[i] = id;
    C.node_y[i] = static_cast<float>(y);
    C.node_z[i] = static_cast<float>(z);
  }

  // Edges, their nodes as indices of the node table.
  int m = 0;
  if (!Count(in, "Es sind zuviele Kanten im Q7-SKAV-Profil vorhanden.", &m)) return 1;
  for (int i = 0; i < m; ++i) {
    C.line_start[i] = C.line_end[i] = -1;
    if (!in.Next(&line)) return 1;
    Items items(line);
    int id, from, to;
    double t;
    if (!items.Int(&id) || !items.Int(&from) || !items.Int(&to) || !items.Double(&t, true)) {
      return 1;
    }
    for (int j = 0; j < n && (C.line_start[i] < 0 || C.line_end[i] < 0); ++j) {
      if (C.node_id[j] == from && C.line_start[i] < 0) C.line_start[i] = j;
      if (C.node_id[j] == to && C.line_end[i] < 0) C.line_end[i] = j;
    }
    if (C.line_start[i] < 0 || C.line_end[i] < 0) return 1;
    C.line_id[i] = id;
    C.line_t[i] = static_cast<float>(t);
    if (line_kinds) line_kinds[i] = 0;
    if (walls) {
      walls[i] = DWQB_WALL_PARAM{};
      walls[i].t_start = walls[i].t_end = static_cast<float>(t);
    }
  }

  // Extension: wall parameters of the elements.
  if (available && (line_kinds || walls)) {
    int c = 0;
    if (!in.Next(&line)) return 1;
    {
      Items items(line);
      if (!items.Int(&c)) return 1;
    }
    for (int i = 0; i < std::min(c, m); ++i) {
      if (!in.Next(&line)) return 1;
      Items items(line);
      int k[4];
      double v[kElement_Items - 4];
      for (int& x : k) {
        if (!items.Int(&x)) return 1;
      }
      for (double& x : v) {
        if (!items.Double(&x)) return 1;
      }
      if (line_kinds) line_kinds[i] = k[0];
      if (walls) {
        DWQB_WALL_PARAM& w = walls[i];
        w.t_start = v[0], w.t_end = v[1], w.rise = v[2];
        w.cut_start = v[7], w.cut_end = v[8];
        for (int r = 0; r < 4; ++r) w.radius[r] = v[3 + r];
      }
    }
  }

  // Extension: given section values.
  if (available && flags) {
    if (!in.Next(&line)) return 1;
    Items items(line);
    int word = 0;
    if (!items.Int(&word)) return 1;
    double v[kGiven_Items] = {};
    int count = 1;
    while (count < kGiven_Items && items.Double(&v[count])) ++count;
    double* S = DWQB_Section_Values;
    if ((word & kDWQB_Control_Keep_IT) && count >= 2) {
      S[kDWQB_IT] = v[1];
      C.control |= kDWQB_Control_Keep_IT;
    }
    if ((word & kDWQB_Control_Keep_Iw) && count >= 3) {
      S[kDWQB_Iw] = v[2];
      C.control |= kDWQB_Control_Keep_Iw;
    }
    if ((word & kDWQB_Control_Keep_Shear_Centre) && count >= 9) {
      S[kDWQB_Iw_S] = v[3];
      S[kDWQB_YM] = v[4], S[kDWQB_ZM] = v[5];
      S[kDWQB_Wagner] = v[6], S[kDWQB_Izw] = v[7], S[kDWQB_Iyw] = v[8];
      C.control |= kDWQB_Control_Keep_Shear_Centre;
    }
  }
  C.node_count = n;
  C.line_count = m;
  return 0;
}
