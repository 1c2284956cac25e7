#include "steel/profil_outline.h"

#include <algorithm>
#include <cmath>

#include "steel/duennwandig.h"
#include "steel/profil_punkte.h"
#include "steel/profil_typ.h"
#include "steel/querschnitt_werte.h"
#include "ui/textfile.h"
#include "zelkextr/dwqb.h"
#include "zelkextr/dwqb_model.h"
#include "zelkextr/profil.h"
#include "zelkextr/profilmanager.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);

// Shape templates of the profile manager's models.
const Thin_Walled_Template kTemplate_D = {
    6, 5, {0, 1, 2, 3, 4, 5}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}};
const Thin_Walled_Template kTemplate_U = {4, 3, {0, 1, 2, 3}, {{0, 0}, {1, 0}, {2, 0}}};
const Thin_Walled_Template kTemplate_T = {4, 3, {0, 1, 2, 3}, {{0, 0}, {1, 0}, {2, 1}}};
const Thin_Walled_Template kTemplate_L = {3, 2, {0, 1, 2}, {{0, 0}, {1, 1}}};
const Thin_Walled_Template kTemplate_Z = {4, 3, {0, 1, 2, 3}, {{0, 0}, {1, 0}, {2, 1}}};
const Thin_Walled_Template kTemplate_R = {4, 4, {2, 3, 0, 1}, {{3, 1}, {2, 1}, {0, 0}, {1, 0}}};

constexpr int kMaxNodes = 16;
constexpr int kMaxLines = 16;

// One wall of a generated outline: nodes (1-based ids), thickness, plate kind, c/t.
struct Wall {
  int a, b;
  double t;
  int kind;
  double ct;
};

// Node and line counts of a generated outline.
struct Counts {
  int nodes, lines;
};

double Ratio(double c, double t) { return t != 0.0 ? c / t : 0.0; }

// Adds the generated nodes and walls and writes them into the output tables.
void Emit(const double* y, const double* z, int n, const Wall* walls, int m,
          const Profil_Model_Out& out) {
  Add_Profil_Nodes(y, z, n);
  for (int i = 0; i < n; ++i) {
    out.node_y[i] = static_cast<float>(y[i]);
    out.node_z[i] = static_cast<float>(z[i]);
  }
  for (int k = 0; k < m; ++k) {
    const Wall& w = walls[k];
    Add_Profil_Line(out.line_start, out.line_end, out.line_t, k + 1, w.a, w.b, w.t);
    out.kind[k] = w.kind;
    out.ct[k] = w.ct;
  }
  *out.node_count = n;
  *out.line_count = m;
}

// Rolled or welded I section (code 1) and its relatives T, U, Z (codes 2, 3, 6), the hollow
// section (4) and the angle (5) from h, b, s, t; r the root radius of a rolled I section,
// rolled true for a section of the profile tables.
Counts Open_Shape(int code, const float* d, double r, bool rolled, double* y, double* z, Wall* w) {
  const double h = d[0], b = d[1], s = d[2], t = d[3], m = std::min(s, t);
  const double zt = -(h - t / 2.0);  // centre line of the upper flange
  switch (code) {
    case kForm_I: {
      const double y6[] = {0, -b / 2, -b, 0, -b / 2, -b};
      const double z6[] = {zt, zt, zt, -t / 2, -t / 2, -t / 2};
      std::copy(y6, y6 + 6, y);
      std::copy(z6, z6 + 6, z);
      const double cf = r > 0.01 ? Ratio(b / 2 - s / 2 - r, t) : Ratio(b / 2 - s / 2 - m, t);
      const double cw = r > 0.01 ? Ratio(h - 2 * t - 2 * r, s) : Ratio(h - 2 * t - 2 * m, s);
      const Wall walls[] = {{1, 2, t, kPlate_Free_First, cf},
                            {3, 2, t, kPlate_Free_First, cf},
                            {2, 5, s, kPlate_Internal, cw},
                            {4, 5, t, kPlate_Free_First, cf},
                            {6, 5, t, kPlate_Free_First, cf}};
      std::copy(walls, walls + 5, w);
      return {6, 5};
    }
    case kForm_T: {
      const double y4[] = {0, -b / 2, -b, -b / 2}, z4[] = {zt, zt, zt, 0};
      std::copy(y4, y4 + 4, y);
      std::copy(z4, z4 + 4, z);
      const double cf = Ratio(b / 2 - s / 2 - m, t);
      // The web runs from its free end (node 4) to the flange.
      const Wall walls[] = {{1, 2, t, kPlate_Free_First, cf},
                            {3, 2, t, kPlate_Free_First, cf},
                            {4, 2, s, kPlate_Free_First, Ratio(h - t - m, s)}};
      std::copy(walls, walls + 3, w);
      return {4, 3};
    }
    case kForm_U: {
      const double y4[] = {-b, -s / 2, -s / 2, -b}, z4[] = {zt, zt, -t / 2, -t / 2};
      std::copy(y4, y4 + 4, y);
      std::copy(z4, z4 + 4, z);
      const double cf = Ratio(b - s / 2 - m, t);
      const Wall walls[] = {{1, 2, t, kPlate_Free_First, cf},
                            {2, 3, s, kPlate_Internal, Ratio(h - 2 * t - 2 * m, s)},
                            {3, 4, t, kPlate_Free_Last, cf}};
      std::copy(walls, walls + 3, w);
      return {4, 3};
    }
    case kForm_Hollow: {
      const double y4[] = {-s / 2, -(b - s / 2), -s / 2, -(b - s / 2)};
      const double z4[] = {-t / 2, -t / 2, zt, zt};
      std::copy(y4, y4 + 4, y);
      std::copy(z4, z4 + 4, z);
      // A welded box (given by its dimensions) has the clear width between its walls less
      // the welds; a rolled tube the width of the design tables.
      const double cf = rolled ? Ct_Hollow_Rolled(b, t) : Ratio(b - 2 * s - 2 * m, t);
      const double cw = rolled ? Ct_Hollow_Rolled(h, s) : Ratio(h - 2 * t - 2 * m, s);
      const Wall walls[] = {{1, 2, t, kPlate_Internal, cf},
                            {2, 4, s, kPlate_Internal, cw},
                            {4, 3, t, kPlate_Internal, cf},
                            {3, 1, s, kPlate_Internal, cw}};
      std::copy(walls, walls + 4, w);
      return {4, 4};
    }
    case kForm_L: {
      // Leg a along z of thickness t = d3, leg b along y of thickness u = d4 (or t).
      const double a = h, lb = b, ta = s, u = std::fabs(t) < 0.01 ? s : t;
      const double mm = std::min(ta, u);
      const double y3[] = {-ta / 2, -ta / 2, -lb}, z3[] = {-a, -u / 2, -u / 2};
      std::copy(y3, y3 + 3, y);
      std::copy(z3, z3 + 3, z);
      const Wall walls[] = {{1, 2, ta, kPlate_Free_First, Ratio(a - u / 2 - mm, ta)},
                            {3, 2, u, kPlate_Free_First, Ratio(lb - ta / 2 - mm, u)}};
      std::copy(walls, walls + 2, w);
      return {3, 2};
    }
    case kForm_Z: {
      const double y4[] = {0, -b / 2, -b / 2, -b}, z4[] = {zt, zt, -t / 2, -t / 2};
      std::copy(y4, y4 + 4, y);
      std::copy(z4, z4 + 4, z);
      const double cf = Ratio(b / 2 - s / 2 - m, t);
      const Wall walls[] = {{1, 2, t, kPlate_Free_First, cf},
                            {2, 3, s, kPlate_Internal, Ratio(h - 2 * t - 2 * m, s)},
                            {4, 3, t, kPlate_Free_First, cf}};
      std::copy(walls, walls + 3, w);
      return {4, 3};
    }
    default: return {0, 0};
  }
}

// Circular tube: sixteen walls on the centre circle, c/t = D/t (a wall thicker than the
// radius never gets here: Shape_Walls_Fit).
Counts Tube(const float* d, double* y, double* z, Wall* w) {
  const double D = d[0], t = d[2], R = (D - t) / 2.0;
  for (int i = 0; i < 16; ++i) {
    const double phi = i * kPi / 8.0;
    y[i] = -(D / 2.0 + std::sin(phi) * R);
    z[i] = -(D / 2.0 + std::cos(phi) * R);
  }
  const double ct = Ratio(D, t);
  for (int k = 0; k < 8; ++k) w[k] = {9 - k, 8 - k, t, kPlate_Tube, ct};       // 9 -> 8 ... 2 -> 1
  for (int k = 0; k < 7; ++k) w[8 + k] = {9 + k, 10 + k, t, kPlate_Tube, ct};  // 9 -> 10 ...
  w[15] = {16, 1, t, kPlate_Tube, ct};
  return {16, 16};
}

// Welded shapes with two webs (codes 8, 9, 10): the shared top flange and the bottom parts.
Counts Two_Webs(int code, const float* d, double* y, double* z, Wall* w) {
  const double b = d[4], to = d[5], wt = d[6] / 2.0, h = d[7];
  const double c = d[2] != 0.0f ? d[2] : 0.001;
  const double e = b / 2.0 - c;
  const double zt = -(h - to / 2.0);
  const double top_y[] = {b / 2, e, 0, -e, -b / 2};
  for (int i = 0; i < 5; ++i) y[i] = top_y[i], z[i] = zt;
  const double c_out = Ratio(c - wt / 2, to);
  int n = 10;
  double tu = d[1], c1 = 0, c2 = 0, c3 = 0, c5 = 0;
  int k1 = kPlate_Free_First, k2 = kPlate_Internal;
  switch (code) {
    case kForm_Q31: {
      const double bot_y[] = {b / 2, e, 0, -e, -b / 2};
      for (int i = 0; i < 5; ++i) y[5 + i] = bot_y[i], z[5 + i] = -tu / 2;
      const double m3 = std::min({to, wt, tu});
      c1 = Ratio(c - wt / 2, tu);
      c2 = Ratio(b - 2 * c - wt, tu);
      c3 = Ratio(h - to - tu - 2 * m3, wt);
      c5 = Ratio(b - 2 * c - wt, to);
      break;
    }
    case kForm_Q23: {
      const double bu = d[0], g = d[3] != 0.0f ? d[3] : 0.001;
      const double bot_y[] = {e + g, e, e + g - bu, -(e + g - bu), -e, -(e + g)};
      for (int i = 0; i < 6; ++i) y[5 + i] = bot_y[i], z[5 + i] = -tu / 2;
      n = 11;
      const double m3 = std::min({to, wt, tu});
      // Both outstands of a bottom flange take the outward projection g.
      c1 = c2 = Ratio(g - wt / 2, tu);
      k2 = kPlate_Free_First;
      c3 = Ratio(h - to - tu - 2 * m3, wt);
      c5 = Ratio(b - wt, to);
      break;
    }
    case kForm_Q24: {
      const double a = d[0], k = d[3] != 0.0f ? d[3] : 0.001;
      const double bot_y[] = {e, 0, -e, e, -e}, bot_z[] = {-k, -k, -k, 0, 0};
      for (int i = 0; i < 5; ++i) y[5 + i] = bot_y[i], z[5 + i] = bot_z[i];
      c1 = Ratio(k - tu / 2, wt);
      c2 = Ratio(a - wt, tu);
      c3 = Ratio(h - k - to - tu, wt);
      c5 = Ratio(b - wt, to);
      break;
    }
    default: return {0, 0};
  }
  // Lines 1-3 and 6-8 of the bottom parts and webs, 4, 5, 9, 10 of the top flange.
  int l1a, l1b, l2a, l2b, l3a, l6a, l6b, l7a, l7b, l8a;
  double t1 = tu;
  if (code == kForm_Q31) {
    l1a = 6, l1b = 7, l2a = 8, l2b = 7, l3a = 7, l6a = 10, l6b = 9, l7a = 8, l7b = 9, l8a = 9;
  } else if (code == kForm_Q23) {
    l1a = 6, l1b = 7, l2a = 8, l2b = 7, l3a = 7, l6a = 11, l6b = 10, l7a = 9, l7b = 10, l8a = 10;
  } else {
    l1a = 9, l1b = 6, l2a = 7, l2b = 6, l3a = 6, l6a = 10, l6b = 8, l7a = 7, l7b = 8, l8a = 8;
    t1 = wt;  // the webs' lower ends below the bottom plate
  }
  const Wall walls[] = {{l1a, l1b, t1, k1, c1},
                        {l2a, l2b, tu, k2, c2},
                        {l3a, 2, wt, kPlate_Internal, c3},
                        {1, 2, to, kPlate_Free_First, c_out},
                        {2, 3, to, kPlate_Internal, c5},
                        {l6a, l6b, t1, k1, c1},
                        {l7a, l7b, tu, k2, c2},
                        {l8a, 4, wt, kPlate_Internal, c3},
                        {5, 4, to, kPlate_Free_First, c_out},
                        {4, 3, to, kPlate_Internal, c5}};
  std::copy(walls, walls + 10, w);
  return {n, 10};
}

// Welded I section with unequal flanges (code 13).
Counts Unequal_I(const float* d, double* y, double* z, Wall* w) {
  const double h = d[0], to = d[1], tu = d[2], s = d[3], bo = d[4], bu = d[5];
  const double zt = -(h - to / 2.0);
  const double y6[] = {bo / 2, 0, -bo / 2, bu / 2, 0, -bu / 2};
  const double z6[] = {zt, zt, zt, -tu / 2, -tu / 2, -tu / 2};
  std::copy(y6, y6 + 6, y);
  std::copy(z6, z6 + 6, z);
  const double co = Ratio(bo / 2 - s / 2 - std::min(s, to), to);
  const double cu = Ratio(bu / 2 - s / 2 - std::min(s, tu), tu);
  const Wall walls[] = {
      {1, 2, to, kPlate_Free_First, co},
      {3, 2, to, kPlate_Free_First, co},
      {2, 5, s, kPlate_Internal, Ratio(h - to - tu - 2 * std::min({s, to, tu}), s)},
      {4, 5, tu, kPlate_Free_First, cu},
      {6, 5, tu, kPlate_Free_First, cu}};
  std::copy(walls, walls + 5, w);
  return {6, 5};
}

}  // namespace

// The design tables take the flat of the outer face (outer corner radius 1.5 t), which is on
// the safe side for hot-finished and cold-formed tubes alike.
double Ct_Hollow_Rolled(double b, double t) { return Ratio(b - 3.0 * t, t); }

const Thin_Walled_Template* Get_Thin_Walled_Template(int letter) {
  switch (letter) {
    case 'D': return &kTemplate_D;
    case 'U': return &kTemplate_U;
    case 'T': return &kTemplate_T;
    case 'L': return &kTemplate_L;
    case 'Z': return &kTemplate_Z;
    case 'R': return &kTemplate_R;
    default: return nullptr;
  }
}

void Add_Profil_Nodes(const double* y, const double* z, int count) {
  for (int i = 0; i < count; ++i) Add_DWQB_Node(i + 1, y[i], z[i]);
}

void Add_Profil_Line(int32_t* start, int32_t* end, float* thickness, int id, int start_id,
                     int end_id, double t) {
  Add_DWQB_Straight_Line(id, start_id, end_id, t);
  start[id - 1] = start_id - 1;
  end[id - 1] = end_id - 1;
  thickness[id - 1] = static_cast<float>(t);
}

int Generate_Profil_Outline(int table_code, const char* name, const float* d,
                            const Profil_Model_Out& out) {
  *out.plates_filled = 1;
  *out.node_count = *out.line_count = 0;
  const int code = Get_Profil_Type(table_code, name);
  double y[kMaxNodes], z[kMaxNodes];
  Wall walls[kMaxLines];
  Counts counts = {0, 0};
  // Walls that overlap describe no section: no outline, so that the solver refuses it.
  switch (Shape_Walls_Fit(code, d) ? code : kForm_Invalid) {
    case kForm_I: {
      // Rolled I sections from the tables: the root radius in place of the weld stand-in.
      const double r = table_code > 0 ? d[25] : 0.0;
      counts = Open_Shape(code, d, r, table_code > 0, y, z, walls);
      break;
    }
    case kForm_T:
    case kForm_U:
    case kForm_Hollow:
    case kForm_L:
    case kForm_Z: counts = Open_Shape(code, d, 0.0, table_code > 0, y, z, walls); break;
    case kForm_Tube: counts = Tube(d, y, z, walls); break;
    case kForm_Q31:
    case kForm_Q23:
    case kForm_Q24: counts = Two_Webs(code, d, y, z, walls); break;
    case kForm_Q22: counts = Unequal_I(d, y, z, walls); break;
    default: return 0;  // no outline: flat and round bars, unknown names
  }
  Emit(y, z, counts.nodes, walls, counts.lines, out);
  return 0;
}

int Map_Thin_Walled_Model(const Thin_Walled_Model* model, const Thin_Walled_Template* tmpl,
                          double shift_y, double shift_z, const Profil_Model_Out& out) {
  if (!model || !tmpl || model->node_count != tmpl->node_count ||
      model->element_count != tmpl->element_count) {
    return 0;
  }
  const int n = tmpl->node_count, m = tmpl->element_count;
  // A model whose records are missing or whose elements name nodes it does not have maps
  // to nothing, like one of other counts.
  for (int i = 0; i < n; ++i) {
    if (!model->nodes || !model->nodes[i]) return 0;
  }
  for (int k = 0; k < m; ++k) {
    const Thin_Walled_Element* e = model->elements ? model->elements[k] : nullptr;
    if (!e || e->start < 0 || e->start >= n || e->end < 0 || e->end >= n) return 0;
  }
  int solver_index[6];  // solver node index of each model node
  for (int i = 0; i < n; ++i) solver_index[tmpl->node_map[i]] = i;
  for (int i = 0; i < n; ++i) {
    const Thin_Walled_Node* node = model->nodes[tmpl->node_map[i]];
    const double y = node->y + shift_y, z = node->z + shift_z;
    Add_DWQB_Node(i + 1, y, z);
    out.node_y[i] = static_cast<float>(y);
    out.node_z[i] = static_cast<float>(z);
  }
  const double deg = kPi / 180.0;
  for (int k = 0; k < m; ++k) {
    const Thin_Walled_Element* e = model->elements[tmpl->element_map[k][0]];
    const bool reversed = tmpl->element_map[k][1] != 0;
    int a = solver_index[e->start], b = solver_index[e->end];
    DWQB_WALL_PARAM wall = {};
    if (!reversed) {
      wall = {e->t_start,       e->t_end,
              e->rise,          e->cut_start * deg,
              e->cut_end * deg, {e->r_start_2, e->r_start_1, e->r_end_2, e->r_end_1}};
    } else {
      std::swap(a, b);
      wall = {e->t_end,           e->t_start,
              -e->rise,           e->cut_end * deg,
              e->cut_start * deg, {e->r_end_1, e->r_end_2, e->r_start_1, e->r_start_2}};
    }
    Add_DWQB_Line(k + 1, kDWQB_Wall, a + 1, b + 1, &wall);
    out.line_start[k] = a;
    out.line_end[k] = b;
    out.line_t[k] = static_cast<float>((e->t_start + e->t_end) * 0.5);
  }
  *out.node_count = n;
  *out.line_count = m;
  *out.plates_filled = 0;
  return 1;
}

int Build_Profil_Model(int table_code, const char* name, const float* d,
                       const Profil_Model_Out& out, std::FILE*) {
  if (table_code > 0 && Is_Profilmanager_Installed()) {
    char trimmed[36];
    Copy_Trim_Text(name, trimmed, sizeof trimmed, kTrimLeading | kTrimTrailing);
    const ProfilData_Struct* profil = Find_Profil(trimmed);
    Thin_Walled_Model* model = profil ? Make_Thin_Walled_Model(profil) : nullptr;
    const Thin_Walled_Template* tmpl = profil ? Get_Thin_Walled_Template(profil->form) : nullptr;
    const int mapped = model && tmpl && Map_Thin_Walled_Model(model, tmpl, -d[1], -d[0], out);
    Free_Thin_Walled_Model(model);  // not referenced after the mapping
    if (mapped) {
      // The manager's walls are exact outlines (sloped flanges, root radii): the solver
      // integrates them on its outline path. The model of the program's own table below
      // stays on centre lines, in the window as in the batch mode.
      DWQB_Control.control |= kDWQB_Control_Outline;
      return 0;
    }
  }
  return Generate_Profil_Outline(table_code, name, d, out);
}
