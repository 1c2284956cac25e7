#include "zelkextr/dwqb_plastic.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ui/dbgalloc.h"
#include "zelkextr/dwqb.h"
#include "zelkextr/dwqb_integrals.h"
#include "zelkextr/dwqb_line_points.h"
#include "zelkextr/dwqb_result.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Build {
  DWQB_PLASTIC_CONSTANTS* array;
  int count;
};

int Count_Entry(DWQB_SHEAR_ORDER* entry, void* user) {
  if (entry->line) ++*static_cast<int*>(user);
  return 1;
}

int Fill_Entry(DWQB_SHEAR_ORDER* entry, void* user) {
  auto* b = static_cast<Build*>(user);
  if (!entry->line) return 1;
  if (b->array->count >= b->array->capacity) return 0;
  if (!Fill_DWQB_LINE_PLASTIC_CONSTANTS(entry->line, &b->array->items[b->array->count])) return 0;
  ++b->array->count;
  return 1;
}

// Calls f for every leaf: the sub-lines of a split line, else the line itself.
template <typename F>
void For_Leaves(DWQB_PLASTIC_CONSTANTS* a, F&& f) {
  for (int i = 0; i < a->count; ++i) {
    DWQB_LINE_PLASTIC_CONSTANTS& r = a->items[i];
    if (r.sub && r.sub->count > 0) {
      for (int k = 0; k < r.sub->count; ++k) f(r.sub->items[k]);
    } else {
      f(r);
    }
  }
}

double Resultant_Check(DWQB_PLASTIC_CONSTANTS* a) {
  std::memset(a->check, 0, sizeof a->check);
  double W = 0.0;
  For_Leaves(a, [&](const DWQB_LINE_PLASTIC_CONSTANTS& r) {
    const double Fy[4] = {r.Fy_Vy, r.Fy_Vz, r.Fy_Tw, r.Fy_Tt};
    const double Fz[4] = {r.Fz_Vy, r.Fz_Vz, r.Fz_Tw, r.Fz_Tt};
    const double dy = r.y - a->yM, dz = r.z - a->zM;
    for (int c = 0; c < 4; ++c) {
      a->check[0][c] += Fy[c];
      a->check[1][c] += Fz[c];
      a->check[2][c] += dy * Fz[c] - dz * Fy[c];
    }
    a->check[3][3] += dy * Fz[3] - dz * Fy[3] + r.own;
    W += r.A;
  });
  return W;
}

// Spreads the deficit of the shear-force resultants over the walls by their area.
void Correct_Shear_Shares(DWQB_LINE_PLASTIC_CONSTANTS& r, const double d[4], double W) {
  const double f = r.A / W;
  r.Fy_Vy += f * d[0];
  r.Fy_Vz += f * d[1];
  r.Fz_Vy += f * d[2];
  r.Fz_Vz += f * d[3];
}

}  // namespace

int Alloc_DWQB_LINE_PLASTIC_CONSTANTS(DWQB_LINE_PLASTIC_CONSTANTS* record, int n) {
  if (!record) return 0;
  record->sub = nullptr;
  if (n < 1) return 0;
  auto* block = static_cast<DWQB_LINE_PLASTIC_SUB_LINES*>(
      Dbg_Malloc(__FILE__, __LINE__, "Alloc_DWQB_LINE_PLASTIC_CONSTANTS",
                 sizeof(DWQB_LINE_PLASTIC_SUB_LINES) + n * sizeof(DWQB_LINE_PLASTIC_CONSTANTS)));
  if (!block) return 0;
  block->items = reinterpret_cast<DWQB_LINE_PLASTIC_CONSTANTS*>(block + 1);
  block->count = block->capacity = n;
  record->sub = block;
  return 1;
}

void Free_DWQB_LINE_PLASTIC_CONSTANTS(DWQB_LINE_PLASTIC_CONSTANTS* record) {
  if (!record || !record->sub) return;
  Dbg_Free(__FILE__, __LINE__, "Free_DWQB_LINE_PLASTIC_CONSTANTS", record->sub);
  record->sub = nullptr;
}

namespace {

// The shear and warping-torsion forces of a split arc shared among its straight sub-lines:
// a straight wall carries a shear force only along its own direction d_k, so each piece takes
// f_k = L_k (d_k . x) along d_k, with x from sum L_k d_k d_k^T x = R so that the pieces
// together carry the arc's resultant R. This is the flow that varies as the projection of
// the wall's direction (the tube's q = V sin(theta) / (pi r)); one mean stress per whole
// arc would let a piece across the force carry it as well.
void Share_Along_Sub_Lines(DWQB_LINE_PLASTIC_CONSTANTS& r) {
  const int n = r.sub->count;
  DWQB_LINE_PLASTIC_CONSTANTS* s = r.sub->items;
  double myy = 0.0, myz = 0.0, mzz = 0.0;
  for (int k = 0; k < n; ++k) {
    const double c = std::cos(s[k].phi), si = std::sin(s[k].phi);
    myy += s[k].L * c * c;
    myz += s[k].L * c * si;
    mzz += s[k].L * si * si;
  }
  const double det = myy * mzz - myz * myz;
  const double scale = (myy + mzz) * (myy + mzz);
  struct Column {
    double DWQB_LINE_PLASTIC_CONSTANTS::*Fy;
    double DWQB_LINE_PLASTIC_CONSTANTS::*Fz;
  };
  const Column columns[3] = {
      {&DWQB_LINE_PLASTIC_CONSTANTS::Fy_Vy, &DWQB_LINE_PLASTIC_CONSTANTS::Fz_Vy},
      {&DWQB_LINE_PLASTIC_CONSTANTS::Fy_Vz, &DWQB_LINE_PLASTIC_CONSTANTS::Fz_Vz},
      {&DWQB_LINE_PLASTIC_CONSTANTS::Fy_Tw, &DWQB_LINE_PLASTIC_CONSTANTS::Fz_Tw}};
  for (const Column& col : columns) {
    const double Ry = r.*col.Fy, Rz = r.*col.Fz;
    if (!(std::fabs(det) > 1e-12 * scale)) {
      // Pieces all in one direction (cannot happen for an arc that is split): even shares.
      for (int k = 0; k < n; ++k) s[k].*col.Fy = Ry / n, s[k].*col.Fz = Rz / n;
      continue;
    }
    const double xy = (mzz * Ry - myz * Rz) / det, xz = (myy * Rz - myz * Ry) / det;
    for (int k = 0; k < n; ++k) {
      const double c = std::cos(s[k].phi), si = std::sin(s[k].phi);
      const double f = s[k].L * (c * xy + si * xz);
      s[k].*col.Fy = f * c;
      s[k].*col.Fz = f * si;
    }
  }
}

}  // namespace

int Fill_DWQB_LINE_PLASTIC_CONSTANTS(const DWQB_LINE* line, DWQB_LINE_PLASTIC_CONSTANTS* r) {
  if (!line || !r) return 0;
  std::memset(r, 0, sizeof *r);
  r->id = line->id;
  r->kind = line->kind;
  if (!line->result) return 1;
  const double* v = line->result->values.v;
  const double* sh = line->result->shear.v;
  const DWQB_LINE_GEOMETRY& g = line->geometry;
  const double A = v[kRV_A];
  if (A != 0.0) {
    r->y = v[kRV_Y] / A;
    r->z = v[kRV_Z] / A;
  }
  r->phi = g.phi;
  r->A = A;
  r->L = g.length;
  r->t = r->L > 0.0 ? A / r->L : 0.0;
  r->Fy_Vy = v[kRV_Resultant];
  r->Fy_Vz = v[kRV_Resultant + 1];
  r->Fz_Vy = v[kRV_Resultant + 2];
  r->Fz_Vz = v[kRV_Resultant + 3];
  r->Fy_Tw = v[kRV_Warping_Resultant];
  r->Fz_Tw = v[kRV_Warping_Resultant + 1];
  // Constant closed-cell flow of a unit St. Venant torque; its resultant along the chord.
  const double q = sh[kLS_Cell_Flow];
  r->Fy_Tt = q * r->L * std::cos(r->phi);
  r->Fz_Tt = q * r->L * std::sin(r->phi);
  if (A > 0.0) {
    r->inv_A_y = r->inv_A_z = 1.0 / A;
    // Plastic torsion modulus of a thin rectangle, t'(2A - t'^2)/4: t^2 b / 2 to the leading
    // term, and symmetric in the two sides of a stubby wall.
    const double tm = 2.0 * g.half_thickness;
    const double tp = tm > 0.0 ? std::min(tm, A / tm) : 0.0;
    const double WT = tp * (2.0 * A - tp * tp) / 4.0;
    if (WT > 0.0) r->inv_WT = 1.0 / WT;
  }
  const DWQB_RESULT_GROUP* root = Get_DWQB_Section_Root();
  if (root) {
    const double IT = root->values.v[kRV_IT_Corrected] + root->values.v[kRV_IT_Cells];
    if (IT > 0.0) r->own = v[kRV_IT_Corrected] / IT;
  }
  const DWQB_SHEAR_CENTRE* M = Get_DWQB_Shear_Centre_Record();
  const double* c = v + kRV_Thin;
  if (c[kRV_A] > 0.0) {
    const double wbar = v[kRV_Sectorial] / c[kRV_A];
    const double yb = c[kRV_Y] / c[kRV_A], zb = c[kRV_Z] / c[kRV_A];
    double yS = 0.0, zS = 0.0;
    if (root && root->values.v[kRV_Thin + kRV_A] != 0.0) {
      yS = root->values.v[kRV_Thin + kRV_Y] / root->values.v[kRV_Thin + kRV_A];
      zS = root->values.v[kRV_Thin + kRV_Z] / root->values.v[kRV_Thin + kRV_A];
    }
    r->omega = wbar + (zS - zb) * M->yM - (yS - yb) * M->zM;
  }
  // Arcs: one straight sub-line per pi/8 of the opening.
  if (g.segments > 1) {
    const int n = static_cast<int>(std::floor(16.0 * std::fabs(g.alpha) / kPi + 0.5));
    if (n > 1 && Alloc_DWQB_LINE_PLASTIC_CONSTANTS(r, n)) {
      double A0 = 0.0, Y0 = 0.0, Z0 = 0.0;
      for (int k = 1; k <= n; ++k) {
        DWQB_LINE_PLASTIC_CONSTANTS& s = r->sub->items[k - 1];
        std::memset(&s, 0, sizeof s);
        s.id = r->id;
        s.kind = r->kind;
        // The piece's direction and warping ordinate are taken at its middle: at its end
        // the closed-cell forces of a half circle would turn by pi/16.
        const double sk = -1.0 + 2.0 * k / n;
        const double sm = -1.0 + (2.0 * k - 1.0) / n;
        s.phi = r->phi - sm * g.alpha;
        double w[5];
        _Line_Point_Warping(line, sm, 2, 0.0, 0.0, w, 0);
        s.omega = w[0];
        double A1 = 0.0, Y1 = 0.0, Z1 = 0.0;
        _Centre_Line_Integrals(line, sk, &A1, &Y1, &Z1, nullptr, nullptr, nullptr);
        if (A1 - A0 > 0.0) {
          s.y = (Y1 - Y0) / (A1 - A0);
          s.z = (Z1 - Z0) / (A1 - A0);
        }
        A0 = A1, Y0 = Y1, Z0 = Z1;
        s.A = r->A / n;
        s.L = r->L / n;
        s.t = r->t;
        s.Fy_Tt = q * s.L * std::cos(s.phi);
        s.Fz_Tt = q * s.L * std::sin(s.phi);
        s.inv_A_y = s.inv_A_z = A > 0.0 ? n / A : 0.0;
        // The wall's own torsion shared evenly, its modulus likewise: tau_T stays the wall's.
        s.inv_WT = n * r->inv_WT;
        s.own = r->own / n;
      }
      Share_Along_Sub_Lines(*r);
    }
  }
  return 1;
}

int Get_DWQB_PLASTIC_CONSTANTS(DWQB_PLASTIC_CONSTANTS** array, int minimum) {
  if (!array) return 0;
  int lines = 0;
  DWQB_PART_VISITOR counter{};
  counter.shear_entry = Count_Entry;
  counter.user_entry = &lines;
  if (Get_DWQB_Section_Root()) _Visit_DWQB_Parts(&counter);
  const int n = std::max(minimum, lines);
  DWQB_PLASTIC_CONSTANTS* a = *array;
  if (a && a->capacity >= n) {
    for (int i = 0; i < a->capacity; ++i) Free_DWQB_LINE_PLASTIC_CONSTANTS(&a->items[i]);
  } else {
    Delete_DWQB_PLASTIC_CONSTANTS(a);
    *array = nullptr;
    a = static_cast<DWQB_PLASTIC_CONSTANTS*>(
        Dbg_Malloc(__FILE__, __LINE__, "Get_DWQB_PLASTIC_CONSTANTS",
                   sizeof(DWQB_PLASTIC_CONSTANTS) + n * sizeof(DWQB_LINE_PLASTIC_CONSTANTS)));
    if (!a) return 0;
    std::memset(a, 0, sizeof(DWQB_PLASTIC_CONSTANTS) + n * sizeof(DWQB_LINE_PLASTIC_CONSTANTS));
    a->items = reinterpret_cast<DWQB_LINE_PLASTIC_CONSTANTS*>(a + 1);
    a->capacity = n;
    *array = a;
  }
  a->count = 0;
  if (!Get_DWQB_Section_Root()) return 0;
  Build b{a, 0};
  DWQB_PART_VISITOR filler{};
  filler.shear_entry = Fill_Entry;
  filler.user_entry = &b;
  if (!_Visit_DWQB_Parts(&filler)) return 0;
  a->cells = DWQB_Cell_Count;
  const DWQB_SHEAR_CENTRE* M = Get_DWQB_Shear_Centre_Record();
  a->yM = M->yM;
  a->zM = M->zM;
  const double W = Resultant_Check(a);
  const double d[4] = {1.0 - a->check[0][0], -a->check[0][1], -a->check[1][0],
                       1.0 - a->check[1][1]};
  if (W > 0.0 &&
      std::max({std::fabs(d[0]), std::fabs(d[1]), std::fabs(d[2]), std::fabs(d[3])}) > 1e-5) {
    for (int i = 0; i < a->count; ++i) {
      DWQB_LINE_PLASTIC_CONSTANTS& r = a->items[i];
      if (r.sub) {
        for (int k = 0; k < r.sub->count; ++k) Correct_Shear_Shares(r.sub->items[k], d, W);
      }
      Correct_Shear_Shares(r, d, W);
    }
    Resultant_Check(a);
  }
  return 1;
}

int Sort_DWQB_PLASTIC_CONSTANTS(DWQB_PLASTIC_CONSTANTS* array) {
  if (!array) return 0;
  // Insertion sort: a section has few walls, equal ids keep their order, nothing allocated.
  for (int i = 1; i < array->count; ++i) {
    const DWQB_LINE_PLASTIC_CONSTANTS r = array->items[i];
    int k = i;
    for (; k > 0 && array->items[k - 1].id > r.id; --k) array->items[k] = array->items[k - 1];
    array->items[k] = r;
  }
  return array->count;
}

int Delete_DWQB_PLASTIC_CONSTANTS(DWQB_PLASTIC_CONSTANTS* array) {
  if (!array) return 0;
  for (int i = 0; i < array->capacity; ++i) Free_DWQB_LINE_PLASTIC_CONSTANTS(&array->items[i]);
  Dbg_Free(__FILE__, __LINE__, "Delete_DWQB_PLASTIC_CONSTANTS", array);
  return 1;
}
