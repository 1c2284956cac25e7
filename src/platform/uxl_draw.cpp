#include "platform/uxl_draw.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/host_env.h"
#include "platform/path.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb Rgb_Of(const std::vector<double>& n) {
  auto c = [](double v) { return std::clamp(v, 0.0, 255.0) / 255.0; };
  return {c(n[0]), c(n[1]), c(n[2])};
}

void Set_Rgb(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// Draws runs on a baseline; run_x holds each run's x.
void Draw_Runs(cairo_t* cr, const std::vector<Uxl_Run>& runs, const std::vector<double>& run_x,
               double baseline, Uxl_Face face, double size) {
  for (size_t k = 0; k < runs.size() && k < run_x.size(); ++k) {
    Uxl_Run_Font f = Uxl_Font_Of_Run(runs[k], face, size);
    Uxl_Select_Font(cr, f.face, f.size);
    cairo_move_to(cr, run_x[k], baseline + f.dy);
    cairo_show_text(cr, runs[k].utf8.c_str());
  }
}

// x of each run when the runs follow one another from x; the total width in *width.
std::vector<double> Run_Positions(const std::vector<Uxl_Run>& runs, double x, Uxl_Face face,
                                  double size, double* width) {
  std::vector<double> xs;
  double start = x;
  for (const Uxl_Run& r : runs) {
    xs.push_back(x);
    Uxl_Run_Font f = Uxl_Font_Of_Run(r, face, size);
    x += Uxl_Text_Width(f.face, f.size, r.utf8);
  }
  *width = x - start;
  return xs;
}

// ---- figures -------------------------------------------------------------------------

// The drawing state of one figure; every figure starts from these values.
struct Figure_State {
  Rgb pen;                       // 50: lines and texts
  Rgb fill{1, 1, 1};             // 51: fills and text backgrounds
  double line_width = 0.01;      // 6, cm
  int text_step = 2;             // 7
  int dash = 0;                  // 4
  int fill_mode = -1;            // 20; -1 until set: the line colour
  bool outline = false;          // 21
  bool text_background = false;  // 23
  double background_pad = 0.0;   // 23, in text sizes
};

class Figure_Painter {
 public:
  Figure_Painter(cairo_t* cr, const Uxl_Grafic& g, double x, double y, double w, double h)
      : cr_(cr), g_(g), x_(x), y_(y) {
    sx_ = w / (g.frame[1] - g.frame[0]);
    sy_ = h / (g.frame[2] - g.frame[3]);
    box_w_ = w;
    box_h_ = h;
  }

  void Paint() {
    cairo_save(cr_);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    Uxl_For_Each_Command(g_, [this](const Uxl_Gcmd& c) { Command(c); });
    cairo_restore(cr_);
  }

 private:
  cairo_t* cr_;
  const Uxl_Grafic& g_;
  double x_, y_, sx_, sy_, box_w_, box_h_;
  Figure_State s_;

  double X(double x) const { return x_ + (x - g_.frame[0]) * sx_; }
  double Y(double y) const { return y_ + (y - g_.frame[3]) * sy_; }
  double Text_Size() const { return Uxl_Figure_Text_Size(s_.text_step); }

  void Stroke_Style() {
    Set_Rgb(cr_, s_.pen);
    cairo_set_line_width(cr_, s_.line_width);
    if (s_.dash == 2) {
      double d[] = {0.12, 0.06};
      cairo_set_dash(cr_, d, 2, 0);
    } else if (s_.dash == 3) {
      double d[] = {0.02, 0.04};
      cairo_set_dash(cr_, d, 2, 0);
    } else {
      cairo_set_dash(cr_, nullptr, 0, 0);
    }
  }

  // Fill shade of command 20: until it is given the line colour; 0 the fill colour; 1..50
  // the line colour at that percentage over white; above 50 the line colour itself.
  Rgb Fill_Colour() const {
    if (s_.fill_mode < 0 || s_.fill_mode > 50) return s_.pen;
    if (s_.fill_mode == 0) return s_.fill;
    double t = s_.fill_mode / 100.0;
    return {1 - t * (1 - s_.pen.r), 1 - t * (1 - s_.pen.g), 1 - t * (1 - s_.pen.b)};
  }

  void Fill_And_Outline() {
    Set_Rgb(cr_, Fill_Colour());
    if (s_.outline) {
      cairo_fill_preserve(cr_);
      Stroke_Style();
      cairo_stroke(cr_);
    } else {
      cairo_fill(cr_);
    }
  }

  void Line(double x1, double y1, double x2, double y2) {
    Stroke_Style();
    cairo_move_to(cr_, X(x1), Y(y1));
    cairo_line_to(cr_, X(x2), Y(y2));
    cairo_stroke(cr_);
  }

  // A figure text in the current size: its runs, their x from 0 and its width.
  struct Figure_Text {
    std::vector<Uxl_Run> runs;
    std::vector<double> xs;
    double width = 0.0;
  };

  Figure_Text Lay_Text(const std::string& cp850) const {
    Figure_Text t;
    t.runs = Uxl_Text_Runs(cp850);
    t.xs = Run_Positions(t.runs, 0.0, UXL_SANS, Text_Size(), &t.width);
    return t;
  }

  // A text at the baseline point (x, y) on paper, with the background of command 23.
  void Text_At(const Figure_Text& t, double x, double y) {
    double size = Text_Size();
    if (s_.text_background && t.width > 0) {
      double pad = s_.background_pad * size;
      Set_Rgb(cr_, s_.fill);
      cairo_rectangle(cr_, x - pad, y - 0.78 * size - pad, t.width + 2 * pad,
                      0.98 * size + 2 * pad);
      cairo_fill(cr_);
    }
    Set_Rgb(cr_, s_.pen);
    std::vector<double> xs = t.xs;
    for (double& v : xs) v += x;
    Draw_Runs(cr_, t.runs, xs, y, UXL_SANS, size);
  }

  // Command 9: a text placed in a box by its style number (see uxl_view.h).
  void Box_Text(const Uxl_Gcmd& c) {
    double x1 = std::min(X(c.num[0]), X(c.num[2])), x2 = std::max(X(c.num[0]), X(c.num[2]));
    double y1 = std::min(Y(c.num[1]), Y(c.num[3])), y2 = std::max(Y(c.num[1]), Y(c.num[3]));
    long style = static_cast<long>(c.num[4]);
    bool beside = (style & 0x10000) != 0;
    style &= 0xFFFF;
    int horizontal = static_cast<int>((style / 100) % 10);
    int vertical = static_cast<int>((style / 10) % 10);
    bool framed = style % 10 == 1;
    double size = Text_Size();
    Figure_Text text = Lay_Text(c.text);
    double width = text.width;
    double cap = 0.72 * size;
    double x = horizontal == 2 ? 0.5 * (x1 + x2 - width) : horizontal == 1 ? x2 - width : x1;
    double y = vertical == 1 ? 0.5 * (y1 + y2 + cap) : vertical == 2 ? y2 : y1 + cap;
    if (beside) {
      x += 0.5 * width + 0.1;
      y -= 0.5 * cap + 0.05;
    }
    if (framed) {
      Stroke_Style();
      cairo_rectangle(cr_, x1, y1, x2 - x1, y2 - y1);
      cairo_stroke(cr_);
    }
    Text_At(text, x, y);
  }

  void Polygon(const Uxl_Gcmd& c) {
    size_t n = static_cast<size_t>(c.num[0]);
    for (size_t k = 0; k < n; ++k) {
      double px = X(c.num[1 + 2 * k]), py = Y(c.num[2 + 2 * k]);
      if (k == 0)
        cairo_move_to(cr_, px, py);
      else
        cairo_line_to(cr_, px, py);
    }
    cairo_close_path(cr_);
    Fill_And_Outline();
  }

  // Command 19: a circular segment over the chord from the first to the second point with
  // the radius |r|, bulging to the left of the chord's direction on paper for r > 0 and to
  // the right for r < 0, filled in the line colour (a bar's section is drawn as two).
  void Segment(const Uxl_Gcmd& c) {
    double ax = X(c.num[0]), ay = Y(c.num[1]), bx = X(c.num[2]), by = Y(c.num[3]);
    double chord = std::hypot(bx - ax, by - ay);
    double radius = std::fabs(c.num[4]) * std::sqrt(std::fabs(sx_ * sy_));
    if (!(chord > 1e-9) || !(radius > 0)) return;
    radius = std::max(radius, 0.5 * chord);
    double mx = 0.5 * (ax + bx), my = 0.5 * (ay + by);
    double ux = (bx - ax) / chord, uy = (by - ay) / chord;
    // The side the arc bulges to: left of the direction as the page is seen.
    double side = c.num[4] > 0 ? 1.0 : -1.0;
    double nx = side * uy, ny = -side * ux;
    double d = std::sqrt(std::max(0.0, radius * radius - 0.25 * chord * chord));
    double cx = mx - nx * d, cy = my - ny * d;  // the shorter arc: the centre lies behind
    double a1 = std::atan2(ay - cy, ax - cx), a2 = std::atan2(by - cy, bx - cx);
    cairo_move_to(cr_, ax, ay);
    if (side > 0)
      cairo_arc(cr_, cx, cy, radius, a1, a2);
    else
      cairo_arc_negative(cr_, cx, cy, radius, a1, a2);
    cairo_close_path(cr_);
    Set_Rgb(cr_, s_.pen);
    cairo_fill(cr_);
  }

  void Rectangle(const Uxl_Gcmd& c) {
    double x1 = X(c.num[0]), y1 = Y(c.num[1]), x2 = X(c.num[2]), y2 = Y(c.num[3]);
    cairo_rectangle(cr_, std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1),
                    std::fabs(y2 - y1));
    Fill_And_Outline();
  }

  void Command(const Uxl_Gcmd& c) {
    switch (c.code) {
      case 1: return Line(c.num[0], c.num[1], c.num[2], c.num[3]);
      case 2: return Text_At(Lay_Text(c.text), X(c.num[0]), Y(c.num[1]));
      case 4: s_.dash = static_cast<int>(c.num[0]); return;
      case 6: s_.line_width = std::clamp(c.num[0], 0.0, 1.0); return;
      case 7: s_.text_step = static_cast<int>(std::clamp(c.num[0], 0.0, 99.0)); return;
      case 9: return Box_Text(c);
      case 18: return Polygon(c);
      case 19: return Segment(c);
      case 20: s_.fill_mode = static_cast<int>(std::clamp(c.num[0], 0.0, 1000.0)); return;
      case 21: s_.outline = c.num[0] != 0; return;
      case 23:
        s_.text_background = c.num[0] == 1;
        s_.background_pad = std::clamp(c.num[1], 0.0, 100.0) / 100.0;
        return;
      case 24: return Rectangle(c);
      case 27: return Picture(c);
      case 34: return Mask_Symbol(c);
      case 35: return Macro_Symbol(c);
      case 50: s_.pen = Rgb_Of(c.num); return;
      case 51: s_.fill = Rgb_Of(c.num); return;
      default: return;  // 60 and 61 bracket colour changes and draw nothing
    }
  }

  // ---- symbols -----------------------------------------------------------------------

  void Mask_Symbol(const Uxl_Gcmd& c) {
    if (strcasecmp(c.text.c_str(), "ML_DOT") != 0) return;
    Set_Rgb(cr_, s_.pen);
    cairo_arc(cr_, X(c.num[0]), Y(c.num[1]), 0.045, 0, 2 * kPi);
    cairo_fill(cr_);
  }

  // Supports of the system sketch at the beam point, in units of the symbol scale s (cm):
  // a pinned support is a triangle on a hatched ground line, a fixed end a wall hatched on
  // its outer side.
  void Macro_Symbol(const Uxl_Gcmd& c) {
    const std::string& name = c.text;
    bool pinned = strcasecmp(name.c_str(), "P-Fest") == 0;
    bool left = strcasecmp(name.c_str(), "Links-Fest") == 0;
    bool right = strcasecmp(name.c_str(), "Rechts-Fest") == 0;
    if (!pinned && !left && !right) return;
    double u = c.num[2] > 0 ? std::min(c.num[2], 10.0) : 0.5;
    cairo_save(cr_);
    cairo_translate(cr_, X(c.num[0]), Y(c.num[1]));
    cairo_rotate(cr_, -c.num[3] * kPi / 180.0);
    cairo_scale(cr_, u, u);
    cairo_set_dash(cr_, nullptr, 0, 0);
    Set_Rgb(cr_, s_.pen);
    if (pinned) {
      cairo_move_to(cr_, 0, 0);
      cairo_line_to(cr_, -0.34, 0.55);
      cairo_line_to(cr_, 0.34, 0.55);
      cairo_close_path(cr_);
      cairo_set_source_rgb(cr_, 1, 1, 1);
      cairo_fill_preserve(cr_);
      Set_Rgb(cr_, s_.pen);
      cairo_set_line_width(cr_, 0.04);
      cairo_stroke(cr_);
      cairo_arc(cr_, 0, 0, 0.06, 0, 2 * kPi);
      cairo_fill(cr_);
      cairo_move_to(cr_, -0.48, 0.55);
      cairo_line_to(cr_, 0.48, 0.55);
      cairo_set_line_width(cr_, 0.04);
      cairo_stroke(cr_);
      for (double hx = -0.33; hx <= 0.5; hx += 0.16) {
        cairo_move_to(cr_, hx, 0.55);
        cairo_line_to(cr_, hx - 0.15, 0.75);
      }
      cairo_set_line_width(cr_, 0.02);
      cairo_stroke(cr_);
    } else {
      double out = left ? -1.0 : 1.0;  // the side of the wall away from the beam
      cairo_move_to(cr_, 0, -0.6);
      cairo_line_to(cr_, 0, 0.6);
      cairo_set_line_width(cr_, 0.06);
      cairo_stroke(cr_);
      for (double hy = -0.5; hy <= 0.61; hy += 0.2) {
        cairo_move_to(cr_, 0, hy);
        cairo_line_to(cr_, out * 0.22, hy + 0.22);
      }
      cairo_set_line_width(cr_, 0.02);
      cairo_stroke(cr_);
    }
    cairo_restore(cr_);
  }

  // ---- pictures ----------------------------------------------------------------------

  // Command 27: a PNG file is drawn into the rest of the frame from (x, y), keeping its
  // shape; the comment logo, a file of the host's own picture format, is drawn by the
  // viewer; any other picture it cannot read shows as a crossed-out box. A list may come
  // from elsewhere: only regular files inside the list's folder or DATA are opened.
  void Picture(const Uxl_Gcmd& c) {
    double px = X(c.num[0]), py = Y(c.num[1]);
    double pw = x_ + box_w_ - px, ph = y_ + box_h_ - py;
    if (!(pw > 0.01) || !(ph > 0.01)) return;
    std::string path = Uxl_Picture_Path(c.text);
    size_t dot = path.rfind('.');
    if (dot != std::string::npos && strcasecmp(path.c_str() + dot, ".png") == 0 &&
        Host_Path_Exists(path)) {
      cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
      int iw = cairo_image_surface_get_width(image), ih = cairo_image_surface_get_height(image);
      if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS && iw > 0 && ih > 0) {
        double scale = std::min(pw / iw, ph / ih);
        cairo_save(cr_);
        cairo_translate(cr_, px, py);
        cairo_scale(cr_, scale, scale);
        cairo_set_source_surface(cr_, image, 0, 0);
        cairo_paint(cr_);
        cairo_restore(cr_);
        cairo_surface_destroy(image);
        return;
      }
      cairo_surface_destroy(image);
    }
    size_t slash = c.text.find_last_of("\\/");
    std::string base = c.text.substr(slash == std::string::npos ? 0 : slash + 1);
    if (strcasecmp(base.c_str(), "UserCommentLogo.ocm") == 0) return Comment_Logo(px, py, pw, ph);
    cairo_save(cr_);
    cairo_set_source_rgb(cr_, 0.6, 0.6, 0.6);
    cairo_set_line_width(cr_, 0.01);
    cairo_rectangle(cr_, px, py, pw, ph);
    cairo_move_to(cr_, px, py);
    cairo_line_to(cr_, px + pw, py + ph);
    cairo_move_to(cr_, px + pw, py);
    cairo_line_to(cr_, px, py + ph);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }

  // The comment logo: a speech bubble with three lines of writing.
  void Comment_Logo(double px, double py, double pw, double ph) {
    double s = std::min(pw, ph);
    cairo_save(cr_);
    cairo_translate(cr_, px, py);
    cairo_scale(cr_, s, s);
    double r = 0.12;
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0.08 + r, 0.08 + r, r, kPi, 1.5 * kPi);
    cairo_arc(cr_, 0.92 - r, 0.08 + r, r, 1.5 * kPi, 2 * kPi);
    cairo_arc(cr_, 0.92 - r, 0.68 - r, r, 0, 0.5 * kPi);
    cairo_line_to(cr_, 0.42, 0.68);
    cairo_line_to(cr_, 0.22, 0.9);
    cairo_line_to(cr_, 0.26, 0.68);
    cairo_arc(cr_, 0.08 + r, 0.68 - r, r, 0.5 * kPi, kPi);
    cairo_close_path(cr_);
    cairo_set_source_rgb(cr_, 1.0, 0.984, 0.941);
    cairo_fill_preserve(cr_);
    cairo_set_source_rgb(cr_, 0.0, 0.39, 0.0);
    cairo_set_line_width(cr_, 0.04);
    cairo_stroke(cr_);
    for (int k = 0; k < 3; ++k) {
      double ly = 0.24 + 0.15 * k;
      cairo_move_to(cr_, 0.22, ly);
      cairo_line_to(cr_, k == 2 ? 0.55 : 0.78, ly);
    }
    cairo_set_line_width(cr_, 0.05);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }
};

// ---- xy plots ------------------------------------------------------------------------

void Format_Number(char* buffer, size_t size, double v) { std::snprintf(buffer, size, "%.4g", v); }

void Draw_Plot(cairo_t* cr, const Uxl_XYPlot& p, const Uxl_Item& item) {
  double fit = item.w / (std::min(p.width, 30.0) + 2.0);
  double text = Uxl_Para_Size();
  double bx = item.x + 1.6 * fit, by = item.y + 0.7 * fit;
  double bw = std::min(p.width, 30.0) * fit, bh = std::min(p.height, 30.0) * fit;
  double y_min = std::min(p.y_min, p.y_max), y_max = std::max(p.y_min, p.y_max);
  if (y_max - y_min < 1e-12) {
    y_min -= 1.0;
    y_max += 1.0;
  }
  auto X = [&](double x) { return bx + (x - p.x_from) / (p.x_to - p.x_from) * bw; };
  auto Y = [&](double y) { return by + (y_max - y) / (y_max - y_min) * bh; };
  double width = 0.0;
  cairo_set_source_rgb(cr, 0, 0, 0);
  std::vector<Uxl_Run> title = Uxl_Text_Runs(p.title);
  Draw_Runs(cr, title, Run_Positions(title, item.x, UXL_SANS_BOLD, text, &width), item.y + 0.35,
            UXL_SANS_BOLD, text);
  cairo_set_line_width(cr, 0.01);
  cairo_rectangle(cr, bx, by, bw, bh);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
  if (y_min < 0 && y_max > 0) {
    cairo_move_to(cr, bx, Y(0));
    cairo_line_to(cr, bx + bw, Y(0));
  }
  double x_lo = std::min(p.x_from, p.x_to), x_hi = std::max(p.x_from, p.x_to);
  if (x_lo < 0 && x_hi > 0) {
    cairo_move_to(cr, X(0), by);
    cairo_line_to(cr, X(0), by + bh);
  }
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0, 0, 0.8);
  cairo_set_line_width(cr, 0.02);
  cairo_save(cr);
  cairo_rectangle(cr, bx, by, bw, bh);
  cairo_clip(cr);
  for (size_t k = 0; k + 1 < p.x.size() && k + 1 < p.y.size(); k += 2) {
    cairo_move_to(cr, X(p.x[k]), Y(p.y[k]));
    cairo_line_to(cr, X(p.x[k + 1]), Y(p.y[k + 1]));
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  double small = Uxl_Figure_Text_Size(2);
  Uxl_Select_Font(cr, UXL_SANS, small);
  char number[32];
  const double ticks[4][3] = {{p.x_from, X(p.x_from), by + bh + 0.35},
                              {p.x_to, X(p.x_to) - 0.6, by + bh + 0.35},
                              {y_max, bx - 1.4, by + 0.2},
                              {y_min, bx - 1.4, by + bh}};
  for (const auto& t : ticks) {
    Format_Number(number, sizeof number, t[0]);
    cairo_move_to(cr, t[1], t[2]);
    cairo_show_text(cr, number);
  }
  double ly = by + bh + 0.8;
  for (const std::string& label : p.labels) {
    std::vector<Uxl_Run> runs = Uxl_Text_Runs(label);
    Draw_Runs(cr, runs, Run_Positions(runs, bx, UXL_SANS, text, &width), ly, UXL_SANS, text);
    ly += 1.3 * text;
  }
}

// One line of the frame: left text at the text area's left edge, right text flush right.
void Draw_Frame_Line(cairo_t* cr, double size, double baseline, const std::string& left,
                     const std::string& right) {
  Uxl_Select_Font(cr, UXL_SANS, size);
  if (!left.empty()) {
    cairo_move_to(cr, kUxlTextLeft, baseline);
    cairo_show_text(cr, left.c_str());
  }
  if (!right.empty()) {
    const double w = Uxl_Text_Width(UXL_SANS, size, right);
    Uxl_Select_Font(cr, UXL_SANS, size);
    cairo_move_to(cr, kUxlTextRight - w, baseline);
    cairo_show_text(cr, right.c_str());
  }
}

void Draw_Rule(cairo_t* cr, double y) {
  cairo_set_line_width(cr, 0.01);
  cairo_move_to(cr, kUxlTextLeft, y);
  cairo_line_to(cr, kUxlTextRight, y);
  cairo_stroke(cr);
}

// Head: position and title left, project right, a rule below. Foot: a rule, then the
// program with its version and the date of the run left, "Seite n von m" right.
void Draw_Frame(cairo_t* cr, const Uxl_Layout& layout, int page, const Uxl_Page_Frame& frame) {
  const double size = 8.0 * 2.54 / 72.0;
  cairo_set_source_rgb(cr, 0, 0, 0);
  const std::string head = Uxl_Frame_Head(layout.pages[page].header, frame.position);
  Draw_Frame_Line(cr, size, kUxlHeaderBaseline, head,
                  frame.project.empty() ? "" : "Projekt " + frame.project);
  Draw_Rule(cr, kUxlHeaderBaseline + 0.2);

  Draw_Rule(cr, kUxlFooterBaseline - 0.35);
  std::string left = frame.program;
  if (!frame.date.empty())
    left += (left.empty() ? "" : ", ") + std::string("berechnet am ") + frame.date;
  char number[48];
  std::snprintf(number, sizeof number, "Seite %d von %d", page + 1,
                static_cast<int>(layout.pages.size()));
  Draw_Frame_Line(cr, size, kUxlFooterBaseline, left, number);
}

std::string g_picture_folder;  // the folder of the list being drawn; empty: none

// The real path of a folder or file, empty when it does not exist.
std::string Real_Path(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return std::string();
  std::string out = real;
  std::free(real);
  return out;
}

bool Inside(const std::string& real, const std::string& folder) {
  if (folder.empty()) return false;
  if (folder == "/") return real.size() > 1;
  return real.size() > folder.size() + 1 && real.compare(0, folder.size(), folder) == 0 &&
         real[folder.size()] == '/';
}

}  // namespace

cairo_status_t Append_To_String(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

int Write_Png_File(cairo_surface_t* surface, const std::string& path, std::string* error,
                   const File_Stand& source) {
  std::string png;
  if (cairo_surface_write_to_png_stream(surface, Append_To_String, &png) != CAIRO_STATUS_SUCCESS) {
    if (error) *error = "the page cannot be drawn as PNG";
    return 0;
  }
  return Replace_File_Bytes(path, png, error, source);
}

void Uxl_Set_Picture_Folder(const std::string& list_folder) { g_picture_folder = list_folder; }

std::string Uxl_Picture_Path(const std::string& name) {
  std::string rest = Host_Path(name);
  std::string base = g_picture_folder;
  static const std::string kData = "%DATA%";
  if (rest.compare(0, kData.size(), kData) == 0) {
    const char* data = KRVGetEnv_("DATA");
    if (!data) return std::string();
    base = data;
    rest.erase(0, kData.size());
    while (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
  }
  if (base.empty() || rest.empty() || rest[0] == '/' || rest.find('%') != std::string::npos)
    return std::string();
  // No ".." component: the name must stay below its folder.
  for (size_t at = 0; at <= rest.size();) {
    size_t end = rest.find('/', at);
    if (end == std::string::npos) end = rest.size();
    if (rest.compare(at, end - at, "..") == 0) return std::string();
    at = end + 1;
  }
  std::string folder = Real_Path(base);
  std::string real = Real_Path(Host_Path_Resolve_Case(base + "/" + rest));
  struct stat st;
  if (real.empty() || !Inside(real, folder) || stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return std::string();
  return real;
}

void Uxl_Draw_Figure(cairo_t* cr, const Uxl_Grafic& g, double x, double y, double w, double h) {
  if (!g.frame_ok || g.frame[1] == g.frame[0] || g.frame[2] == g.frame[3]) return;
  Figure_Painter(cr, g, x, y, w, h).Paint();
}

void Uxl_Draw_Page(cairo_t* cr, const Uxl_Document& doc, const Uxl_Layout& layout, int page,
                   const Uxl_Page_Frame& frame) {
  if (page < 0 || page >= static_cast<int>(layout.pages.size())) return;
  Draw_Frame(cr, layout, page, frame);
  for (const Uxl_Item& item : layout.pages[page].items) {
    switch (item.kind) {
      case Uxl_Item_Kind::Figure:
        Uxl_Draw_Figure(cr, doc.grafics[item.index], item.x, item.y, item.w, item.h);
        break;
      case Uxl_Item_Kind::Plot: Draw_Plot(cr, doc.plots[item.index], item); break;
      case Uxl_Item_Kind::Text:
        cairo_set_source_rgb(cr, 0, 0, 0);
        Draw_Runs(cr, item.runs, item.run_x, item.y, item.face, item.size);
        break;
      case Uxl_Item_Kind::Rule:
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, item.line_width);
        cairo_move_to(cr, item.x, item.y);
        cairo_line_to(cr, item.x + item.w, item.y);
        cairo_stroke(cr);
        break;
    }
  }
}
