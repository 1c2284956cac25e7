#include "zelkextr/tsg.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ui/dbgalloc.h"
#include "zelkextr/plo.h"

namespace {

// The leaf with the running number within a record: descends into the sub-lines; an index
// beyond them gives the record itself.
const DWQB_LINE_PLASTIC_CONSTANTS* Find_DWQB_Sub_Line(const DWQB_LINE_PLASTIC_CONSTANTS* r,
                                                      int index, int* sub_index) {
  if (!r->sub || r->sub->count <= 1) {
    *sub_index = -1;
    return r;
  }
  int k = index;
  for (int i = 0; i < r->sub->count; ++i) {
    const int n = Count_DWQB_Leaf_Lines(&r->sub->items[i]);
    if (k < n) {
      int inner = -1;
      const DWQB_LINE_PLASTIC_CONSTANTS* leaf = Find_DWQB_Sub_Line(&r->sub->items[i], k, &inner);
      *sub_index = i;
      return leaf;
    }
    k -= n;
  }
  *sub_index = -1;
  return r;
}

// A wall split into straight pieces (an arc): the sum of its pieces' forces and own torsion,
// and the shear stress and utilisation of its most stressed piece. A straight piece carries
// shear only along its own direction; one mean stress over the whole arc would let the
// pieces that lie across the force carry it as well.
void Calc_Split_Line_TSG(const Stahl_PLO_Forces& F, const DWQB_LINE_PLASTIC_CONSTANTS& c, double fy,
                         DWQB_LINE_PLASTIC_TSG* out) {
  double V1 = 0.0, V2 = 0.0, T = 0.0, tau = 0.0, eta = 0.0;
  for (int k = 0; k < c.sub->count; ++k) {
    DWQB_LINE_PLASTIC_TSG piece;
    Calc_DWQB_LINE_PLASTIC_TSG(&F, &c.sub->items[k], fy, &piece);
    V1 += piece.V1;
    V2 += piece.V2;
    T += piece.T;
    if (piece.tau > tau) tau = piece.tau, eta = piece.eta;
  }
  out->V1 = V1;
  out->V2 = V2;
  out->T = T;
  out->tau = tau;
  out->eta = eta;
}

}  // namespace

int Calc_DWQB_LINE_PLASTIC_TSG(const Stahl_PLO_Forces* F, const DWQB_LINE_PLASTIC_CONSTANTS* c,
                               double fy, DWQB_LINE_PLASTIC_TSG* out) {
  if (!F || !c || !out) return 0;
  std::memset(out, 0, sizeof *out);
  out->id = c->id;
  out->y = c->y;
  out->z = c->z;
  out->phi = c->phi;
  if (c->sub && c->sub->count > 1) {
    Calc_Split_Line_TSG(*F, *c, fy, out);
    return 1;
  }
  out->V1 = c->Fy_Vy * F->Vy + c->Fy_Vz * F->Vz + c->Fy_Tw * F->Tw + c->Fy_Tt * F->Tt;
  out->V2 = c->Fz_Vy * F->Vy + c->Fz_Vz * F->Vz + c->Fz_Tw * F->Tw + c->Fz_Tt * F->Tt;
  out->T = c->own * F->Tt;
  // Torsion and shear of the wall by the plastic (sand-heap) sharing of a thin plate:
  // tau = tau_T + sqrt(tau_T^2 + tau_V^2).
  const double tT = 0.5 * std::fabs(out->T) * c->inv_WT;
  const double ty = std::fabs(out->V1) * c->inv_A_y, tz = std::fabs(out->V2) * c->inv_A_z;
  const double tV = std::sqrt(ty * ty + tz * tz);
  out->tau = tT + std::sqrt(tT * tT + tV * tV);
  if (fy != 0.0) out->eta = std::sqrt(3.0) * out->tau / fy;
  return 1;
}

int Count_DWQB_Leaf_Lines(const DWQB_LINE_PLASTIC_CONSTANTS* r) {
  if (!r || !r->sub || r->sub->count <= 1) return 1;
  int n = 0;
  for (int i = 0; i < r->sub->count; ++i) n += Count_DWQB_Leaf_Lines(&r->sub->items[i]);
  return n;
}

int Count_DWQB_PLASTIC_TSG_Lines(const DWQB_PLASTIC_CONSTANTS* c, int leaves) {
  if (!c) return 0;
  if (!leaves) return c->count;
  int n = 0;
  for (int i = 0; i < c->count; ++i) n += Count_DWQB_Leaf_Lines(&c->items[i]);
  return n;
}

const DWQB_LINE_PLASTIC_CONSTANTS* Find_DWQB_PLASTIC_TSG_Line(const DWQB_PLASTIC_CONSTANTS* c,
                                                              int index, int leaves,
                                                              int* line_index, int* sub_index) {
  if (!c || index < 0) return nullptr;
  if (!leaves) {
    if (index >= c->count) return nullptr;
    if (line_index) *line_index = index;
    if (sub_index) *sub_index = -1;
    return &c->items[index];
  }
  int k = index;
  for (int i = 0; i < c->count; ++i) {
    const int n = Count_DWQB_Leaf_Lines(&c->items[i]);
    if (k < n) {
      int sub = -1;
      const DWQB_LINE_PLASTIC_CONSTANTS* leaf = Find_DWQB_Sub_Line(&c->items[i], k, &sub);
      if (line_index) *line_index = i;
      if (sub_index) *sub_index = sub;
      return leaf;
    }
    k -= n;
  }
  return nullptr;
}

int Get_DWQB_PLASTIC_TSG(const Stahl_PLO_Forces* F, const DWQB_PLASTIC_CONSTANTS* c, double fy,
                         DWQB_PLASTIC_TSG** array, int minimum, int leaves) {
  if (!F || !c || !array) return 0;
  const int n = Count_DWQB_PLASTIC_TSG_Lines(c, leaves);
  const int capacity = std::max(minimum, n);
  DWQB_PLASTIC_TSG* a = *array;
  if (!a || a->capacity < capacity) {
    Delete_DWQB_PLASTIC_TSG(a);
    *array = nullptr;
    const size_t bytes = sizeof(DWQB_PLASTIC_TSG) + capacity * sizeof(DWQB_LINE_PLASTIC_TSG);
    a = static_cast<DWQB_PLASTIC_TSG*>(
        Dbg_Malloc(__FILE__, __LINE__, "Get_DWQB_PLASTIC_TSG", bytes));
    if (!a) return 0;
    std::memset(a, 0, bytes);
    a->items = reinterpret_cast<DWQB_LINE_PLASTIC_TSG*>(a + 1);
    a->capacity = capacity;
    *array = a;
  }
  a->count = n;
  a->cells = c->cells;
  for (int i = 0; i < n; ++i) {
    const DWQB_LINE_PLASTIC_CONSTANTS* r =
        Find_DWQB_PLASTIC_TSG_Line(c, i, leaves, nullptr, nullptr);
    if (!r) return 0;
    Calc_DWQB_LINE_PLASTIC_TSG(F, r, fy, &a->items[i]);
  }
  a->eta_max = 0.0;
  a->Ry = -F->Vy;
  a->Rz = -F->Vz;
  a->unused = 0.0;
  a->RT = -(F->Tt + F->Tw);
  for (int i = 0; i < n; ++i) {
    const DWQB_LINE_PLASTIC_TSG& e = a->items[i];
    a->Ry += e.V1;
    a->Rz += e.V2;
    a->RT += (e.y - c->yM) * e.V2 - (e.z - c->zM) * e.V1 + e.T;
    const double eta = e.eta;  // a copy: the record is packed
    if (eta > a->eta_max) a->eta_max = eta;
  }
  return 1;
}

void Delete_DWQB_PLASTIC_TSG(DWQB_PLASTIC_TSG* array) {
  if (array) Dbg_Free(__FILE__, __LINE__, "Delete_DWQB_PLASTIC_TSG", array);
}
