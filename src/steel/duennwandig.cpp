#include "steel/duennwandig.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <initializer_list>

#include "platform/codepage.h"
#include "ui/dbgalloc.h"
#include "zelkextr/profil.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// One wall as the builders write it: radii in the record's order (second face at start,
// second face at end, first face at start, first face at end), cut angles in degrees.
struct Wall {
  int start, end;
  double t_start, t_end;
  double cut_start = 0.0, cut_end = 0.0;
  double r[4] = {0.0, 0.0, 0.0, 0.0};
  double rise = 0.0;
};

struct Node {
  int kind;
  double y, z;
};

// One zeroed record of the model, or null when memory is refused.
template <typename T>
T* New_Record(size_t count = 1) {
  return static_cast<T*>(
      Dbg_Calloc(__FILE__, __LINE__, "Make_Thin_Walled_Model", count, sizeof(T)));
}

// A model of the nodes and walls, allocated as one record per node and element so that
// Free_Thin_Walled_Model can release it; null when memory is refused.
Thin_Walled_Model* New_Model(std::initializer_list<Node> nodes, std::initializer_list<Wall> walls) {
  auto* model = New_Record<Thin_Walled_Model>();
  if (!model) return nullptr;
  model->nodes = New_Record<Thin_Walled_Node*>(nodes.size());
  model->elements = New_Record<Thin_Walled_Element*>(walls.size());
  bool complete = model->nodes && model->elements;
  for (auto n = nodes.begin(); complete && n != nodes.end(); ++n) {
    auto* node = New_Record<Thin_Walled_Node>();
    complete = node != nullptr;
    if (node) {
      *node = {n->kind, n->y, n->z};
      model->nodes[model->node_count++] = node;
    }
  }
  for (auto w = walls.begin(); complete && w != walls.end(); ++w) {
    auto* e = New_Record<Thin_Walled_Element>();
    complete = e != nullptr;
    if (!e) break;
    e->start = w->start;
    e->end = w->end;
    e->t_start = w->t_start;
    e->t_end = w->t_end;
    e->cut_start = w->cut_start;
    e->cut_end = w->cut_end;
    e->r_start_2 = w->r[0];
    e->r_end_2 = w->r[1];
    e->r_start_1 = w->r[2];
    e->r_end_1 = w->r[3];
    e->rise = w->rise;
    model->elements[model->element_count++] = e;
  }
  if (!complete) {
    Free_Thin_Walled_Model(model);
    return nullptr;
  }
  return model;
}

// The record's dimensions: h, b, s, t and the three radii (a radius <= 0 is none).
struct Masse {
  double h, b, s, t, r1, r2, r3, slope, web_slope;
};

Masse Read_Masse(const ProfilData_Struct& p) {
  auto radius = [&](int i) { return p.werte[i] > 0.0f ? double(p.werte[i]) : 0.0; };
  return {p.werte[kProfilData_H], p.werte[kProfilData_B],     p.werte[kProfilData_S],
          p.werte[kProfilData_T], radius(kProfilData_R1),     radius(kProfilData_R2),
          radius(kProfilData_R3), p.werte[kProfilData_Slope], p.werte[kProfilData_Slope2]};
}

// I section: two flanges of two sloped halves each, the web between the junctions.
Thin_Walled_Model* Make_I(const Masse& m) {
  const Sloped_Flange f = Calc_Sloped_Flange(m.b / 2, m.t, m.b / 4, m.slope);
  const double r1 = m.r1, r2 = m.r2, h = m.h;
  return New_Model({{1, m.b, f.h_start},
                    {3, m.b / 2, f.h_end},
                    {1, 0.0, f.h_start},
                    {1, m.b, h - f.h_start},
                    {3, m.b / 2, h - f.h_end},
                    {1, 0.0, h - f.h_start}},
                   {{0, 1, f.t_start, f.t_end, f.angle, 0.0, {0, 0, r2, r1}},
                    {2, 1, f.t_start, f.t_end, -f.angle, 0.0, {r2, r1, 0, 0}},
                    {1, 4, m.s, m.s, 0.0, 0.0, {r1, r1, r1, r1}},
                    {3, 4, f.t_start, f.t_end, -f.angle, 0.0, {r2, r1, 0, 0}},
                    {5, 4, f.t_start, f.t_end, f.angle, 0.0, {0, 0, r2, r1}}});
}

// T section: the flange as for the I section, the web tapered by its face slope (the
// nominal web thickness half-way down the web).
Thin_Walled_Model* Make_T(const Masse& m) {
  const Sloped_Flange f = Calc_Sloped_Flange(m.b / 2, m.t, m.b / 4, m.slope);
  double s_flange = m.s, s_tip = m.s;
  if (m.web_slope > 0.0) {
    const double o = (m.h - f.h_end) * m.web_slope * 0.01;
    s_flange = m.s + o;
    s_tip = m.s - o;
  }
  const double r1 = m.r1, r2 = m.r2, r3 = m.r3;
  return New_Model(
      {{1, m.b, f.h_start}, {3, m.b / 2, f.h_end}, {1, 0.0, f.h_start}, {1, m.b / 2, m.h}},
      {{0, 1, f.t_start, f.t_end, f.angle, 0.0, {0, 0, r2, r1}},
       {2, 1, f.t_start, f.t_end, -f.angle, 0.0, {r2, r1, 0, 0}},
       {1, 3, s_flange, s_tip, 0.0, 0.0, {r1, r3, r1, r3}}});
}

// Position of the nominal flange thickness of a channel, measured from the flange tip.
// DIN 1026-1 gives it at b/2 for sloped flanges up to a height of 300 mm and at
// (b - s)/2 above (series 15 and 54), and always at (b - s)/2 for series 16. The record
// holds the height in cm.
double Channel_Nominal_Position(const ProfilData_Struct& p, const Masse& m, double e) {
  if (m.slope <= 0.0) return m.b / 2;
  const double h_mm = m.h * 10.0;
  if (((p.code == 15 || p.code == 54) && h_mm > 300.0) || p.code == 16) return e / 2;
  return m.b / 2;
}

// Channel: flange tips at y = 0, the web at y = b - s/2.
Thin_Walled_Model* Make_U(const ProfilData_Struct& p, const Masse& m) {
  const double e = m.b - m.s / 2;
  const Sloped_Flange f = Calc_Sloped_Flange(e, m.t, Channel_Nominal_Position(p, m, e), m.slope);
  const double r1 = m.r1, r2 = m.r2, h = m.h;
  return New_Model(
      {{1, 0.0, f.h_start}, {2, e, f.h_end}, {2, e, h - f.h_end}, {1, 0.0, h - f.h_start}},
      {{0, 1, f.t_start, f.t_end, -f.angle, 0.0, {r2, r1, 0, 0}},
       {1, 2, m.s, m.s, 0.0, 0.0, {r1, r1, 0, 0}},
       {2, 3, f.t_end, f.t_start, 0.0, f.angle, {r1, r2, 0, 0}}});
}

// Z section: b is the overall width, the web on the middle.
Thin_Walled_Model* Make_Z(const Masse& m) {
  const double r1 = m.r1, r2 = m.r2, h = m.h, t = m.t;
  return New_Model(
      {{1, m.b, t / 2}, {2, m.b / 2, t / 2}, {2, m.b / 2, h - t / 2}, {1, 0.0, h - t / 2}},
      {{0, 1, t, t, 0.0, 0.0, {0, 0, r2, r1}},
       {1, 2, m.s, m.s, 0.0, 0.0, {0, r1, r1, 0}},
       {2, 3, t, t, 0.0, 0.0, {r1, r2, 0, 0}}});
}

// Angle: leg a (value 0) along z, leg b (value 1) along y, thickness s. Series 60 has its
// edges rounded on the outer faces too.
Thin_Walled_Model* Make_L(const ProfilData_Struct& p, const Masse& m) {
  const double a = m.h, b = m.b, s = m.s, r1 = m.r1, r2 = m.r2;
  const double q2 = p.code == 60 ? m.r2 : 0.0, q3 = p.code == 60 ? m.r3 : 0.0;
  return New_Model(
      {{1, b - s / 2, 0.0}, {2, b - s / 2, a - s / 2}, {1, 0.0, a - s / 2}},
      {{0, 1, s, s, 0.0, 0.0, {r2, r1, q2, q3}}, {1, 2, s, s, 0.0, 0.0, {r1, r2, q3, q2}}});
}

// Rectangular hollow section: r1 rounds the outer, r2 the inner corners.
Thin_Walled_Model* Make_R(const Masse& m) {
  const double s = m.s, r1 = m.r1, r2 = m.r2, b = m.b, h = m.h;
  return New_Model(
      {{2, b - s / 2, s / 2}, {2, s / 2, s / 2}, {2, b - s / 2, h - s / 2}, {2, s / 2, h - s / 2}},
      {{1, 0, s, s, 0.0, 0.0, {r2, r2, r1, r1}},
       {0, 2, s, s, 0.0, 0.0, {r2, r2, r1, r1}},
       {1, 3, s, s, 0.0, 0.0, {r1, r1, r2, r2}},
       {3, 2, s, s, 0.0, 0.0, {r1, r1, r2, r2}}});
}

// Circular hollow section: two half circles of the centre line.
Thin_Walled_Model* Make_K(const Masse& m) {
  const double D = m.h, s = m.s, rise = -(D - s) / 2;
  Wall lower{0, 1, s, s};
  lower.rise = rise;
  Wall upper{1, 0, s, s};
  upper.rise = rise;
  return New_Model({{2, D - s / 2, D / 2}, {2, s / 2, D / 2}}, {lower, upper});
}

// Elliptical hollow section: the centre line as four circular arcs.
Thin_Walled_Model* Make_E(const Masse& m) {
  const double t = m.t, b = (m.h - t) / 2, c = (m.b - t) / 2;
  Ellipse_Arcs arcs;
  if (!Calc_Ellipse_Arcs(b, c, &arcs)) return nullptr;
  const double yc = t / 2 + c, zc = t / 2 + b, x = arcs.x, ez = arcs.e_z;
  Wall w[4] = {{0, 1, t, t}, {1, 2, t, t}, {2, 3, t, t}, {3, 0, t, t}};
  w[0].rise = w[2].rise = -arcs.rise_b;
  w[1].rise = w[3].rise = -arcs.rise_c;
  return New_Model(
      {{2, yc + x, zc + ez}, {2, yc - x, zc + ez}, {2, yc - x, zc - ez}, {2, yc + x, zc - ez}},
      {w[0], w[1], w[2], w[3]});
}

// Flat bar: one wall of the bar's thickness along its width.
Thin_Walled_Model* Make_F(const Masse& m) {
  return New_Model({{1, 0.0, m.h / 2}, {1, m.b, m.h / 2}}, {{0, 1, m.h, m.h}});
}

}  // namespace

Thin_Walled_Model* Make_Thin_Walled_Model(const ProfilData_Struct* profil) {
  if (!profil) return nullptr;
  const Masse m = Read_Masse(*profil);
  Thin_Walled_Model* model = nullptr;
  switch (profil->form) {
    case 'D': model = Make_I(m); break;
    case 'E': model = Make_E(m); break;
    case 'F': model = Make_F(m); break;
    case 'K': model = Make_K(m); break;
    case 'L': model = Make_L(*profil, m); break;
    case 'R': model = Make_R(m); break;
    case 'T': model = Make_T(m); break;
    case 'U': model = Make_U(*profil, m); break;
    case 'Z': model = Make_Z(m); break;
    default: break;  // no model of this shape
  }
  if (Profil_Trace_Switch) {  // the console reads UTF-8
    std::fputs(Cp850_To_Utf8(model ? "dünnwandigen Querschnitt erzeugt\n"
                                   : "dünnwandiger Querschnitt konnte nicht erzeugt werden\n")
                   .c_str(),
               stderr);
  }
  return model;
}

void Free_Thin_Walled_Model(Thin_Walled_Model* model) {
  if (!model) return;
  for (int i = 0; model->nodes && i < model->node_count; ++i) {
    Dbg_Free(__FILE__, __LINE__, "Free_Thin_Walled_Model", model->nodes[i]);
  }
  for (int i = 0; model->elements && i < model->element_count; ++i) {
    Dbg_Free(__FILE__, __LINE__, "Free_Thin_Walled_Model", model->elements[i]);
  }
  Dbg_Free(__FILE__, __LINE__, "Free_Thin_Walled_Model", model->nodes);
  Dbg_Free(__FILE__, __LINE__, "Free_Thin_Walled_Model", model->elements);
  Dbg_Free(__FILE__, __LINE__, "Free_Thin_Walled_Model", model);
}

Sloped_Flange Calc_Sloped_Flange(double e, double t, double g, double p) {
  if (!(p > 0.0)) return {t, t, t / 2, t / 2, 0.0};
  const double alpha = std::atan2(p, 100.0) * 0.5;  // the centre line takes half the slope
  const double F = e != 0.0 ? g / e : 0.5;
  const double k = e * std::tan(alpha);
  const double h_a = t / 2 - k * F, h_b = t / 2 + k * (1.0 - F);
  return {2.0 * h_a / std::cos(alpha), 2.0 * h_b / std::cos(alpha), h_a, h_b, alpha * 180.0 / kPi};
}

int Calc_Ellipse_Arcs(double b, double c, Ellipse_Arcs* out) {
  if (!(b > 0.0) || !(c > 0.0) || !std::isfinite(b) || !std::isfinite(c)) return 0;
  // The arcs through (0, b) and (c, 0) of the radii r_b and r_c both pass through the
  // ellipse point (x, e_z); they share its tangent when their centres (0, b - r_b) and
  // (c - r_c, 0) lie on one line with it: (r_b - (b - e_z)) (r_c - (c - x)) = x e_z.
  auto e_z_of = [&](double x) { return std::sqrt(std::fmax(c * c - x * x, 0.0)) * b / c; };
  auto residual = [&](double x) {
    const double ez = e_z_of(x), db = b - ez, dc = c - x;
    const double r_b = (x * x + db * db) / (2.0 * db), r_c = (dc * dc + ez * ez) / (2.0 * dc);
    return (r_b - db) * (r_c - dc) - x * ez;
  };
  // The residual has the sign of b - c at x = 0 and of c - b at x = c, so the root lies
  // inside; a secant step that leaves (0, c) is taken half-way to the bound instead.
  const double lo = c * 1e-9, hi = c * (1.0 - 1e-9);
  const double scale = b * c;  // the residual is an area
  double x0 = 0.8 * c, x1 = 0.7 * c;
  double f0 = residual(x0), f1 = residual(x1);
  for (int step = 0; step < 100 && std::fabs(f1) > 1e-15 * scale && f1 != f0; ++step) {
    double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
    if (!(x2 > lo)) x2 = (x1 + lo) / 2;
    if (!(x2 < hi)) x2 = (x1 + hi) / 2;
    const double dx = x2 - x1;
    x0 = x1;
    f0 = f1;
    x1 = x2;
    f1 = residual(x1);
    if (std::fabs(dx) < 1e-12 * c) break;
  }
  // Equal residuals without a root (a circle gives 0 everywhere) are a root only when small.
  if (!(std::fabs(f1) <= 1e-9 * scale)) return 0;
  const double ez = e_z_of(x1);
  *out = {x1, ez, c - x1, b - ez};
  return 1;
}
