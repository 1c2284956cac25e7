#include "platform/uxl_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr double kCmPerPoint = 2.54 / 72.0;
constexpr double kBlockGap = 0.25;      // below every figure, plot and text
constexpr double kTableTop = 0.15;      // above a table
constexpr double kTableGap = 0.5;       // below a table
constexpr double kLinePitch = 1.3;      // line distance in text sizes
constexpr double kCompactPitch = 1.15;  // table lines under layout code ...2
constexpr double kMinWidth = 2.0;       // narrowest text column the margins may leave

constexpr int kFlagKeepWhole = 0x200;
constexpr int kFlagGroupBegin = 0x1000000;
constexpr int kFlagGroupEnd = 0x2000000;
constexpr int kFlagActions = 0x7F000000;
constexpr int kTextEndMark = 0x2000;
constexpr int kCharBetween = 0x4;
constexpr int kSlots = 9;

struct Stored_Y {
  int page = -1;
  double y = 0.0;
};

// Everything the layout carries from block to block; copied whole to retry a group.
struct Layout_State {
  int flags = 0;
  int layout_code = 0;
  double left = kUxlTextLeft;
  double right = kUxlTextRight;
  std::vector<std::pair<double, double>> margin_stack;
  int page = 0;
  double y = kUxlTextTop;
  double lowest = kUxlTextTop;  // lowest bottom on the page since the last stored position
  Stored_Y stored[kSlots];
  std::string header;
};

struct Group_Mark {
  bool open = false;
  size_t block = 0;  // the block that opened the group
  Layout_State state;
  size_t pages = 0, items = 0, placed = 0, bookmarks = 0;
};

class Layouter {
 public:
  explicit Layouter(const Uxl_Document& doc) : doc_(doc) { out_.pages.emplace_back(); }

  Uxl_Layout Run() {
    std::vector<bool> retried(doc_.blocks.size(), false);
    for (size_t b = 0; b < doc_.blocks.size() && !out_.truncated; ++b) {
      const Uxl_Block& block = doc_.blocks[b];
      if (block.kind == Uxl_Kind::SetFlags && (block.ival & kFlagGroupEnd) && group_.open) {
        group_.open = false;
        bool moved = s_.page != group_.state.page;
        bool at_top = group_.state.y <= kUxlTextTop + 1e-9;
        if (moved && !at_top && !retried[group_.block]) {
          // The group does not fit on the rest of its page: lay it out again on a new one.
          retried[group_.block] = true;
          Restore(group_);
          New_Page();
          b = group_.block;
          continue;
        }
      }
      Do_Block(b);
    }
    return std::move(out_);
  }

 private:
  const Uxl_Document& doc_;
  Uxl_Layout out_;
  Layout_State s_;
  Group_Mark group_;

  Uxl_Page& Page() { return out_.pages[s_.page]; }
  double Width() const { return s_.right - s_.left; }

  void New_Page() {
    if (static_cast<int>(out_.pages.size()) >= kUxlMaxPages) {
      out_.truncated = true;
      return;
    }
    out_.pages.emplace_back();
    s_.page = static_cast<int>(out_.pages.size()) - 1;
    Page().header = s_.header;
    s_.y = kUxlTextTop;
    s_.lowest = kUxlTextTop;
  }

  // A new page when the height does not fit below y (and y is not the top already).
  void Make_Room(double height) {
    if (s_.y + height > kUxlTextBottom + 1e-9 && s_.y > kUxlTextTop + 1e-9) New_Page();
  }

  void Restore(const Group_Mark& g) {
    s_ = g.state;
    out_.pages.resize(g.pages);
    out_.pages[s_.page].items.resize(g.items);
    out_.placed.resize(g.placed);
    out_.bookmarks.resize(g.bookmarks);
  }

  void Advance_To(double bottom) {
    s_.y = bottom;
    s_.lowest = std::max(s_.lowest, bottom);
  }

  void Record(size_t block, int page, double top, double bottom) {
    out_.placed.push_back({static_cast<int>(block), page, top, bottom});
  }

  void Do_Block(size_t b) {
    const Uxl_Block& block = doc_.blocks[b];
    switch (block.kind) {
      case Uxl_Kind::Grafic: return Place_Figure(b, doc_.grafics[block.index]);
      case Uxl_Kind::Para: return Place_Para(b, doc_.paras[block.index]);
      case Uxl_Kind::Table: return Place_Table(b, doc_.tables[block.index]);
      case Uxl_Kind::XYPlot: return Place_Plot(b, doc_.plots[block.index]);
      case Uxl_Kind::SetFlags: return Set_Flags(b, block.ival);
      case Uxl_Kind::Contents: return Set_Contents(block.text);
      case Uxl_Kind::Bookmark:
        out_.bookmarks.push_back({block.ival, Uxl_Plain_Text(block.text), s_.page, s_.y});
        return;
      case Uxl_Kind::PushMargins:
        if (s_.margin_stack.size() < 32) s_.margin_stack.push_back({s_.left, s_.right});
        return;
      case Uxl_Kind::PopMargins:
        if (!s_.margin_stack.empty()) {
          s_.left = s_.margin_stack.back().first;
          s_.right = s_.margin_stack.back().second;
          s_.margin_stack.pop_back();
        }
        return;
      case Uxl_Kind::SetMargins: return Set_Margins(block.ival, block.dval);
      case Uxl_Kind::StoreY:
        if (block.ival >= 0 && block.ival < kSlots) {
          s_.stored[block.ival] = {s_.page, s_.y};
          s_.lowest = s_.y;
        }
        return;
      case Uxl_Kind::RestoreY:
        if (block.ival >= 0 && block.ival < kSlots && s_.stored[block.ival].page == s_.page)
          s_.y = s_.stored[block.ival].y;
        return;
      case Uxl_Kind::SetY: return Set_Y(block.ival, block.dval);
      case Uxl_Kind::ReserveSpace: return Make_Room(std::max(0.0, block.dval));
      case Uxl_Kind::SetLayout: s_.layout_code = block.ival; return;
      case Uxl_Kind::LibMask:
      case Uxl_Kind::LibMacro: return;
    }
  }

  void Set_Flags(size_t b, int value) {
    int word = value & ~kFlagActions;
    if (word != 0) s_.flags = word;
    if ((value & kFlagGroupBegin) && !group_.open) {
      group_.open = true;
      group_.block = b;
      group_.state = s_;
      group_.pages = out_.pages.size();
      group_.items = Page().items.size();
      group_.placed = out_.placed.size();
      group_.bookmarks = out_.bookmarks.size();
    }
  }

  void Set_Contents(const std::string& cp850) {
    s_.header = Uxl_Plain_Text(cp850);
    if (out_.title.empty()) out_.title = s_.header;
    if (Page().items.empty()) Page().header = s_.header;
  }

  void Set_Margins(int side, double v) {
    if (side == 1 || side == 3) s_.left = std::clamp(kUxlTextLeft + v, 0.5, s_.right - kMinWidth);
    if (side == 2 || side == 3)
      s_.right = std::clamp(kUxlTextRight - v, s_.left + kMinWidth, kUxlPageWidth - 0.5);
  }

  void Set_Y(int mode, double v) {
    double y = s_.y;
    switch (mode) {
      case 1: y = s_.y + v; break;
      case 2: y = kUxlTextTop + v; break;
      case 3:
        if (s_.stored[1].page == s_.page) y = s_.stored[1].y + v;
        break;
      case 4: y = std::max(s_.y, s_.lowest) + v; break;
      default: return;
    }
    s_.y = std::max(kUxlTextTop, y);
    if (s_.y > kUxlTextBottom) New_Page();
    s_.lowest = std::max(s_.lowest, s_.y);
  }

  // ---- figures and plots -------------------------------------------------------------

  void Place_Box(size_t b, Uxl_Item_Kind kind, int index, double w, double h) {
    double fit = std::min(1.0, Width() / w);
    fit = std::min(fit, (kUxlTextBottom - kUxlTextTop) / h);
    w *= fit;
    h *= fit;
    Make_Room(h);
    if (out_.truncated) return;
    Uxl_Item item;
    item.kind = kind;
    item.index = index;
    item.x = s_.left;
    item.y = s_.y;
    item.w = w;
    item.h = h;
    Page().items.push_back(std::move(item));
    Record(b, s_.page, s_.y, s_.y + h);
    Advance_To(s_.y + h + kBlockGap);
  }

  void Place_Figure(size_t b, const Uxl_Grafic& g) {
    double w = 0, h = 0;
    if (Uxl_Figure_Size(g, &w, &h)) Place_Box(b, Uxl_Item_Kind::Figure, doc_.blocks[b].index, w, h);
  }

  void Place_Plot(size_t b, const Uxl_XYPlot& p) {
    if (!p.ok) return;
    double w = std::min(p.width, 30.0) + 2.0;
    double h = std::min(p.height, 30.0) + 1.6 + kLinePitch * Uxl_Para_Size() * p.labels.size();
    Place_Box(b, Uxl_Item_Kind::Plot, doc_.blocks[b].index, w, h);
  }

  // ---- text lines --------------------------------------------------------------------

  struct Line {
    std::vector<Uxl_Run> runs;
    std::vector<double> run_x;
    Uxl_Face face = UXL_SANS;
    double size = 0.0;
    double height = 0.0;  // line pitch
    double width = 0.0;   // from the first run's x to the end of the last run
    bool rule_above = false;
    bool rule_below = false;
  };

  // Places lines from y on; a page break between lines unless the lines are kept whole
  // (then they move to a new page together when they fit on one).
  void Place_Lines(size_t b, std::vector<Line>& lines, bool keep_whole) {
    double total = 0.0;
    for (const Line& l : lines) total += l.height;
    if (keep_whole && total <= kUxlTextBottom - kUxlTextTop) Make_Room(total);
    if (out_.truncated) return;
    // The block is recorded on the page of its first line, once.
    int first_page = s_.page;
    double top = s_.y;
    bool any = false, recorded = false;
    for (Line& l : lines) {
      if (s_.y + l.height > kUxlTextBottom + 1e-9 && s_.y > kUxlTextTop + 1e-9) {
        if (any && !recorded) Record(b, first_page, top, s_.y);
        recorded = recorded || any;
        New_Page();
        if (out_.truncated) return;
        if (!any) {
          first_page = s_.page;
          top = s_.y;
        }
      }
      any = true;
      double baseline = s_.y + 0.95 * l.size + 0.5 * (l.height - kLinePitch * l.size);
      if (l.rule_above) Add_Rule(s_.left, s_.y + 0.03, Width());
      if (!l.runs.empty()) {
        Uxl_Item item;
        item.kind = Uxl_Item_Kind::Text;
        item.x = l.run_x.front();
        item.y = baseline;
        item.w = l.width;
        item.face = l.face;
        item.size = l.size;
        item.runs = std::move(l.runs);
        item.run_x = std::move(l.run_x);
        Page().items.push_back(std::move(item));
      }
      s_.y += l.height;
      if (l.rule_below) Add_Rule(s_.left, s_.y - 0.04, Width());
    }
    if (!recorded) Record(b, first_page, top, s_.y);
    Advance_To(s_.y);
  }

  void Add_Rule(double x, double y, double w) {
    Uxl_Item item;
    item.kind = Uxl_Item_Kind::Rule;
    item.x = x;
    item.y = y;
    item.w = w;
    item.line_width = 0.015;
    Page().items.push_back(std::move(item));
  }

  // ---- running text ------------------------------------------------------------------

  // A word or a run of blanks of a text line, with its runs, their widths and its width.
  struct Piece {
    std::vector<Uxl_Run> runs;
    std::vector<double> run_w;
    double width = 0.0;
    bool blank = false;
  };

  static int Utf8_Chars(const std::string& utf8) {
    int chars = 0;
    for (unsigned char c : utf8) chars += (c & 0xC0) != 0x80;
    return chars;
  }

  static std::vector<Piece> Pieces(const std::vector<Uxl_Run>& runs, double size) {
    std::vector<Piece> out;
    for (const Uxl_Run& r : runs) {
      size_t i = 0;
      while (i < r.utf8.size()) {
        bool blank = r.utf8[i] == ' ';
        size_t j = i;
        while (j < r.utf8.size() && (r.utf8[j] == ' ') == blank) ++j;
        if (out.empty() || out.back().blank != blank) out.push_back(Piece{{}, {}, 0.0, blank});
        Uxl_Run part{r.utf8.substr(i, j - i), r.style, 0};
        part.chars = Utf8_Chars(part.utf8);
        Uxl_Run_Font f = Uxl_Font_Of_Run(part, UXL_SANS, size);
        double w = Uxl_Text_Width(f.face, f.size, part.utf8);
        out.back().width += w;
        out.back().run_w.push_back(w);
        out.back().runs.push_back(std::move(part));
        i = j;
      }
    }
    return out;
  }

  // Cuts a word that is wider than the line at a character, so it wraps.
  static void Split_Long(std::vector<Piece>& pieces, double avail, double size) {
    for (size_t k = 0; k < pieces.size(); ++k) {
      Piece& p = pieces[k];
      if (p.blank || p.width <= avail || p.runs.size() != 1 || p.runs[0].chars < 2) continue;
      const Uxl_Run& r = p.runs[0];
      Uxl_Run_Font f = Uxl_Font_Of_Run(r, UXL_SANS, size);
      // The longest prefix (at least one character) that fits, by bisection.
      std::vector<size_t> ends;
      for (size_t i = 1; i <= r.utf8.size(); ++i)
        if (i == r.utf8.size() || (static_cast<unsigned char>(r.utf8[i]) & 0xC0) != 0x80)
          ends.push_back(i);
      size_t lo = 0, hi = ends.size() - 1;
      while (lo < hi) {
        size_t mid = (lo + hi + 1) / 2;
        if (Uxl_Text_Width(f.face, f.size, std::string_view(r.utf8).substr(0, ends[mid])) <= avail)
          lo = mid;
        else
          hi = mid - 1;
      }
      size_t cut = ends[lo];
      if (cut >= r.utf8.size()) continue;
      Piece rest{{Uxl_Run{r.utf8.substr(cut), r.style, 0}}, {}, 0.0, false};
      Piece head{{Uxl_Run{r.utf8.substr(0, cut), r.style, 0}}, {}, 0.0, false};
      for (Piece* q : {&head, &rest}) {
        q->runs[0].chars = Utf8_Chars(q->runs[0].utf8);
        q->width = Uxl_Text_Width(f.face, f.size, q->runs[0].utf8);
        q->run_w = {q->width};
      }
      pieces[k] = std::move(head);
      pieces.insert(pieces.begin() + static_cast<long>(k) + 1, std::move(rest));
    }
  }

  void Place_Para(size_t b, const Uxl_Para& p) {
    double size = Uxl_Para_Size();
    double indent = std::clamp(p.indent[0], 0.0, std::max(0.0, Width() - kMinWidth));
    double right =
        s_.right - std::clamp(p.indent[1], 0.0, std::max(0.0, Width() - indent - kMinWidth));
    Advance_To(std::max(kUxlTextTop, s_.y + std::clamp(p.space_above, -5.0, 5.0)));
    std::vector<Line> lines;
    bool first = true;
    for (const std::string& text : p.lines) {
      bool rule = false;
      std::vector<Piece> pieces = Pieces(Uxl_Text_Runs(text, &rule), size);
      bool first_of_text = true;
      size_t k = 0;
      do {
        double x0 = (p.format == 3 || !first) ? s_.left + indent : s_.left;
        double avail = right - x0;
        Split_Long(pieces, avail, size);
        Line line;
        line.face = UXL_SANS;
        line.size = size;
        line.height = kLinePitch * size;
        line.rule_above = rule && first_of_text;
        double x = 0.0;
        bool any = false;
        if (!first_of_text)
          while (k < pieces.size() && pieces[k].blank) ++k;  // a wrapped line drops its blanks
        for (; k < pieces.size(); ++k) {
          const Piece& piece = pieces[k];
          if (any && !piece.blank && x + piece.width > avail + 1e-9) break;
          double rx = x;
          for (size_t n = 0; n < piece.runs.size(); ++n) {
            line.runs.push_back(piece.runs[n]);
            line.run_x.push_back(rx);
            rx += piece.run_w[n];
          }
          x += piece.width;
          any = true;
        }
        double shift = x0;
        if (p.format == 1) shift = x0 + std::max(0.0, (avail - x) / 2);
        if (p.format == 2) shift = x0 + std::max(0.0, avail - x);
        for (double& rx : line.run_x) rx += shift;
        line.width = x;
        lines.push_back(std::move(line));
        first = false;
        first_of_text = false;
      } while (k < pieces.size());
    }
    bool keep = (s_.flags & kFlagKeepWhole) || (p.char_flags & kTextEndMark);
    Place_Lines(b, lines, keep);
    if (out_.truncated) return;
    double below = std::clamp(p.space_below, -5.0, 5.0);
    if (!(p.char_flags & kCharBetween)) below += kBlockGap;
    Advance_To(std::max(kUxlTextTop, s_.y + below));
  }

  // ---- tables ------------------------------------------------------------------------

  // The head of a table: its rows up to the first that holds a figure with decimals.
  static size_t Head_Rows(const Uxl_Table& t) {
    for (size_t r = 0; r < t.rows.size(); ++r) {
      std::string plain = Uxl_Plain_Text(t.rows[r]);
      for (size_t i = 1; i + 1 < plain.size(); ++i)
        if (plain[i] == '.' && std::isdigit(static_cast<unsigned char>(plain[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(plain[i + 1])))
          return r;
    }
    return 0;
  }

  void Place_Table(size_t b, const Uxl_Table& t) {
    double text_size = Uxl_Para_Size();
    double pitch = (s_.layout_code & 0xF) == 2 ? kCompactPitch : kLinePitch;
    Advance_To(s_.y + kTableTop);
    std::vector<Line> lines;
    for (size_t k = 0; k < t.titles.size(); ++k) {
      Line line;
      line.face = k == 0 ? UXL_SANS_BOLD : UXL_SANS;
      line.size = text_size;
      line.height = kLinePitch * text_size;
      double x = s_.left;
      for (Uxl_Run& r : Uxl_Text_Runs(t.titles[k], &line.rule_above)) {
        Uxl_Run_Font f = Uxl_Font_Of_Run(r, line.face, text_size);
        line.run_x.push_back(x);
        x += Uxl_Text_Width(f.face, f.size, r.utf8);
        line.runs.push_back(std::move(r));
      }
      line.width = x - s_.left;
      lines.push_back(std::move(line));
    }
    // Rows are fixed-pitch text: their blanks align the columns, one cell per character.
    int widest = 1;
    std::vector<std::vector<Uxl_Run>> rows;
    std::vector<bool> rules;
    for (const std::string& row : t.rows) {
      bool rule = false;
      rows.push_back(Uxl_Text_Runs(row, &rule));
      rules.push_back(rule);
      int chars = 0;
      for (const Uxl_Run& r : rows.back()) chars += r.chars;
      widest = std::max(widest, chars);
    }
    double size = Uxl_Table_Size();
    double cell = Uxl_Text_Width(UXL_MONO, size, "0");
    if (cell * widest > Width()) {
      size = std::max(5.0 * kCmPerPoint, size * Width() / (cell * widest));
      cell = Uxl_Text_Width(UXL_MONO, size, "0");
    }
    bool ruled = !t.columns.empty() && t.columns[0] != 0;
    size_t head = (t.columns.size() > 1 && t.columns[1] != 0) ? Head_Rows(t) : 0;
    for (size_t r = 0; r < rows.size(); ++r) {
      Line line;
      line.face = r < head ? UXL_MONO_BOLD : UXL_MONO;
      line.size = size;
      line.height = pitch * size;
      line.rule_above = rules[r] || (ruled && r == 0 && !t.titles.empty());
      line.rule_below = ruled && (r + 1 == head || r + 1 == rows.size());
      int col = 0;
      for (Uxl_Run& run : rows[r]) {
        line.run_x.push_back(s_.left + cell * col);
        col += run.chars;
        line.runs.push_back(std::move(run));
      }
      if (!line.runs.empty()) {
        Uxl_Run_Font f = Uxl_Font_Of_Run(line.runs.back(), line.face, size);
        line.width =
            line.run_x.back() + Uxl_Text_Width(f.face, f.size, line.runs.back().utf8) - s_.left;
      }
      lines.push_back(std::move(line));
    }
    if (!lines.empty())
      Place_Lines(b, lines, (s_.flags & kFlagKeepWhole) != 0);
    else
      Record(b, s_.page, s_.y, s_.y);
    if (out_.truncated) return;
    Advance_To(s_.y + kTableGap);
  }
};

}  // namespace

double Uxl_Para_Size() { return 9.0 * kCmPerPoint; }
double Uxl_Table_Size() { return 8.0 * kCmPerPoint; }

double Uxl_Figure_Text_Size(int step) {
  static const double kPoints[] = {5.5, 5.5, 6.5, 7.0, 8.0, 10.0, 12.0};
  return kPoints[std::clamp(step, 0, 6)] * kCmPerPoint;
}

bool Uxl_Figure_Size(const Uxl_Grafic& g, double* w, double* h) {
  if (!g.frame_ok) return false;
  double fw = std::fabs(g.frame[1] - g.frame[0]);
  double fh = std::fabs(g.frame[2] - g.frame[3]);
  if (!(fw > 1e-6) || !(fh > 1e-6)) return false;
  if (g.size_word > 0) {
    // The area of a one-bit picture of size_word bytes at 300 dpi, in the frame's shape.
    double dots_per_cm = 300.0 / 2.54;
    double area = static_cast<double>(g.size_word) * 8.0 / (dots_per_cm * dots_per_cm);
    double aspect = fw / fh;
    fw = std::sqrt(area * aspect);
    fh = fw / aspect;
  }
  if (!(fw > 1e-3) || !(fh > 1e-3) || fw > 1e4 || fh > 1e4) return false;
  *w = fw;
  *h = fh;
  return true;
}

Uxl_Layout Uxl_Lay_Out(const Uxl_Document& doc) { return Layouter(doc).Run(); }
