#include "steel/tsv_plates.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "steel/profil_modul.h"
#include "steel/stahl_flags.h"
#include "steel/stahl_section.h"
#include "steel/tsv_core.h"
#include "steel/tsv_iteration.h"
#include "zelkextr/dwqb.h"
#include "zelkextr/profil.h"
#include "zelkextr/stguete.h"

namespace {

// The 16 values of the plate model as doubles.
struct Plates {
  double yr = 0, zr = 0, yo = 0, zo = 0, yw = 0, zw = 0, yu = 0, zu = 0;
  double bo = 0, to = 0, hw = 0, tw = 0, bu = 0, tu = 0;
  double alpha_y = 0, alpha_z = 0;
  double Av = 0;         // shear area of the web; 0: h_w t_w
  double fy_factor = 1;  // factor of the yield strength bounding the plates by the section
};

// Two equal flanges b x t at z = -/+ z_f and a web h_w x t_w at the origin.
void Two_Flanges(Plates& p, double b, double t, double hw, double tw, double zf) {
  p.bo = p.bu = b;
  p.to = p.tu = t;
  p.hw = hw;
  p.tw = tw;
  p.zu = zf;
  p.zo = -zf;
}

// Plate model of a shape given by its dimensions d1 ... d8 (cm): the plate class, 0 rejected.
int Shape_Plates(int shape, const float* dims, bool strict, Plates& p) {
  double d[9] = {};
  for (int i = 1; i <= 8; ++i) d[i] = dims[i - 1];
  if (shape == 6) d[2] = 2.0 * d[2] - d[4];
  switch (shape) {
    case 1: Two_Flanges(p, d[2], d[4], d[1] - 2.0 * d[4], d[3], 0.5 * (d[1] - d[4])); return 3;
    case 2:
      p.bo = d[2], p.to = d[4], p.hw = d[1] - d[4], p.tw = d[3];
      p.zw = 0.5 * d[4], p.zo = -0.5 * (d[1] - d[4]);
      return 2;
    case 3:
      Two_Flanges(p, d[2], d[4], d[1] - 2.0 * d[4], d[3], 0.5 * (d[1] - d[4]));
      p.yw = 0.5 * (d[2] - d[3]);
      return 3;
    case 4:
      if (!strict) return 0;
      Two_Flanges(p, d[2], d[4], d[1] - 2.0 * d[4], 2.0 * d[3], 0.5 * (d[1] - d[4]));
      return 3;
    case 5:
      if (strict) return 0;
      p.bu = d[2], p.tu = d[4], p.hw = d[1] - d[4], p.tw = d[3];
      p.zw = -0.5 * d[4], p.yw = 0.5 * (d[2] - d[3]), p.zu = 0.5 * (d[1] - d[4]);
      return 2;
    case 6:
      if (strict) return 0;
      Two_Flanges(p, 0.5 * d[2], d[4], d[1] - 2.0 * d[4], d[3], 0.5 * (d[1] - d[4]));
      p.yo = 0.25 * d[2], p.yu = -0.25 * d[2];
      return 3;
    case 7: p.hw = d[1], p.tw = d[3]; return kTSV_Class_Tube;
    case 8:
    case 9:
      if (!strict) return 0;
      p.bo = d[5], p.to = d[6], p.bu = shape == 9 ? 2.0 * d[1] : d[1], p.tu = d[2];
      p.tw = d[7], p.hw = d[8] - d[2] - d[6];
      p.zw = 0.5 * (d[6] - d[2]), p.zo = -0.5 * (d[8] - d[6]), p.zu = 0.5 * (d[8] - d[2]);
      return 3;
    case 10:
      if (!strict) return 0;
      p.bo = d[5], p.to = d[6], p.bu = d[5] - 2.0 * d[3] - 0.5 * d[7], p.tu = d[2];
      p.tw = d[7], p.hw = d[8] - d[6];
      p.zw = 0.5 * d[6], p.zo = -0.5 * (d[8] - d[6]), p.zu = 0.5 * d[8] - d[4];
      return 3;
    case 11: p.hw = d[1], p.tw = d[2]; return kTSV_Class_Rectangle;
    case 12: p.hw = d[1], p.tw = 0.5 * (d[1] - d[3]); return kTSV_Class_Round;
    case 13:
      p.bo = d[5], p.to = d[2], p.bu = d[6], p.tu = d[3], p.tw = d[4], p.hw = d[1] - d[3] - d[2];
      p.zw = 0.5 * (d[2] - d[3]), p.zo = -0.5 * (d[1] - d[2]), p.zu = 0.5 * (d[1] - d[3]);
      return 3;
    case 14:
      if (!strict) return 0;
      // The turned I: the two flanges form the web, the web a lower flange at mid-height.
      p.hw = d[2], p.tw = 2.0 * d[4], p.bu = d[1] - 2.0 * d[4], p.tu = d[3];
      return 2;
    default: return 0;
  }
}

// Equivalent plates of a rolled I (option bit 2) that give the resistances of EN 1993-1-1 6.2:
// the web between the flanges, h_w = h - 2 t_f by t_w, as (6.30) reduces it under shear; two
// flanges holding the rest of the table's area A, of its plastic modulus W_pl,y (at z_u) and
// all of W_pl,z (b_o = 4 W_pl,z / A_f); the web's shear area A_v of 6.2.6 (3) (a) with the
// fillets, at least h_w t_w (eta 1.0, on the safe side). False when the table values do not
// allow it (the plain plates stay).
bool Equivalent_I(const float* w, Plates& p) {
  const double h = w[0], b = w[1], tw = w[2], tf = w[3], A = w[4], r = w[25];
  const double Wy = w[17], Wz = w[22];  // plastic moduli, as the profile module reads them
  if (!(A > 0.0 && Wy > 0.0 && Wz > 0.0 && r >= 0.0 && tw > 0.0 && tf > 0.0)) return false;
  const double hw = h - 2.0 * tf;
  const double Aw = hw * tw, Ww = hw * hw * tw / 4.0, Af = A - Aw;
  const double Av = std::max(A - 2.0 * b * tf + (tw + 2.0 * r) * tf, Aw);
  if (!(hw > 0.0 && Af > 0.0 && Ww < Wy && Av < A && std::isfinite(Av))) return false;
  p.hw = hw;
  p.tw = tw;
  p.bo = p.bu = 4.0 * Wz / Af;
  p.to = p.tu = 0.5 * Af / p.bo;
  p.zu = (Wy - Ww) / Af;
  p.zo = -p.zu;
  p.Av = Av;
  return true;
}

// Shear area of EN 1993-1-1 6.2.6 (3) of a rolled profile for the shear force in the web of
// its plate model (cm²); 0 where the plate model's web is known to stay below it.
double Rolled_Shear_Area(int kind, bool turned, const float* w) {
  const double h = w[0], b = w[1], tw = w[2], tf = w[3], A = w[4], r = w[25];
  switch (kind) {
    case 1:  // (a) parallel to the web; turned, parallel to the flanges: A - h_w t_w
      return turned ? A - (h - 2.0 * tf) * tw : A - 2.0 * b * tf + (tw + 2.0 * r) * tf;
    case 2: return A - b * tf + 0.5 * (tw + 2.0 * r) * tf;      // (e) rolled T, parallel to the web
    case 4: return turned ? A * b / (b + h) : A * h / (b + h);  // (d) rolled hollow, depth
    default: return 0.0;
  }
}

// Factor of the yield strength that keeps the plate model of a rolled profile within the
// section's own plastic moduli (the profile table's W_pl about both axes): the plates ignore
// corner radii, tapers and toes and may hold more than the section. The plates' own plastic
// moments are the method's (its core under f_y = 1 without forces). 0 when the table gives
// no plastic modulus or the plates no moment (the resistances cannot be bounded).
double Section_Bound(bool turned, const float* w, const Plates& p, int plate_class) {
  const double W_bend = turned ? w[22] : w[17], W_other = turned ? w[17] : w[22];
  if (!(W_bend > 0.0 && W_other > 0.0)) return 0.0;
  TSV_Input in{};
  in.plate_class = plate_class;
  in.yr = p.yw, in.zr = p.zw;
  in.yo = p.yo, in.zo = p.zo, in.bo = p.bo, in.to = p.to;
  in.yu = p.yu, in.zu = p.zu, in.bu = p.bu, in.tu = p.tu;
  in.yw = p.yw, in.zw = p.zw, in.hw = p.hw, in.tw = p.tw;
  const TSV_Forces none{};
  const TSV_Material unit = {1.0, 1.0};
  TSV_Result r;
  if (!Calc_TSV_Core(&none, &unit, &in, &r, nullptr) || !(r.flags & kTSV_Moment)) return 0.0;
  const double Wy = std::max(std::fabs(r.M_min), std::fabs(r.M_max));
  if (!(Wy > 0.0)) return 0.0;
  double k = std::min(1.0, W_bend / Wy);
  // About z the method lets the flanges alone carry the moment, each b² t / 4.
  const double Wz = 0.25 * (p.bo * p.bo * p.to + p.bu * p.bu * p.tu);
  if (Wz > W_other) k = std::min(k, W_other / Wz);
  return k;
}

// Plate model of a rolled profile from the profile table: the plate class, 0 rejected.
int Rolled_Plates(const Stahl_Section& section, const char* name, int options, Plates& p) {
  const bool strict = options & kTSV_Option_Strict;
  const bool turned = name[0] == '-';
  const int kind = Get_Profil_Art(name + 4);
  if (kind < 1 || kind > 12) return 0;
  if ((kind == 2 && strict && turned) || (kind == 3 && strict && !turned) ||
      (kind == 4 && !strict) || ((kind == 5 || kind == 6) && strict) || (kind >= 8 && kind <= 10)) {
    return 0;
  }
  float w[kProfilWerte];
  char code[5];
  if (Get_Profil_Werte(name + 4, w, code) != section.table_code) return 0;
  const double h = w[0], b = w[1], tw = w[2], tf = w[3];
  const bool equivalent = options & kTSV_Option_Equivalent;
  int plate_class = 3;
  switch (kind) {
    case 1:
      if (turned && strict) {
        p.hw = b, p.tw = 2.0 * tf, p.bu = h - tf, p.tu = tw;
        plate_class = 2;
        break;
      }
      // The web reaches the flange centre lines.
      if (equivalent && Equivalent_I(w, p)) return 3;
      Two_Flanges(p, b, tf, h - tf, tw, 0.5 * (h - tf));
      break;
    case 2:
      p.bo = b, p.to = tf, p.tw = tw, p.hw = h - tf;
      p.zw = 0.5 * tf, p.zo = -0.5 * (h - tf);
      plate_class = 2;
      break;
    case 3:
      if (strict) {
        p.hw = b, p.tw = 2.0 * tf, p.bu = h - 2.0 * tf, p.tu = tw, p.zu = 0.5 * (b - tw);
        plate_class = 2;
        break;
      }
      Two_Flanges(p, b, tf, h - 2.0 * tf, tw, 0.5 * (h - tf));
      p.yw = 0.5 * (b - tw);
      break;
    case 4:
      // The two webs of the box as one.
      if (turned) {
        Two_Flanges(p, h, tw, b - 2.0 * tw, 2.0 * tf, 0.5 * (b - tw));
      } else {
        Two_Flanges(p, b, tf, h - 2.0 * tf, 2.0 * tw, 0.5 * (h - tf));
      }
      break;
    case 5:
      p.bu = b, p.tu = tf, p.tw = tw, p.hw = h - tf;
      p.zw = -0.5 * tf, p.yw = 0.5 * (b - tw), p.zu = 0.5 * (h - tf);
      plate_class = 2;
      break;
    case 6:
      Two_Flanges(p, 0.5 * (b + tw), tf, h - 2.0 * tf, tw, 0.5 * (h - tf));
      p.yo = 0.5 * (b - 0.5 * tw);
      p.yu = -p.yo;
      break;
    case 7: p.hw = h, p.tw = tw; return kTSV_Class_Tube;
    case 11:
      p.hw = turned ? b : h;
      p.tw = turned ? h : b;
      return kTSV_Class_Rectangle;
    case 12: p.hw = h, p.tw = 0.5 * h; return kTSV_Class_Round;
    default: return 0;
  }
  // Plates of flanges and webs: bounded by the section's own resistances where they are the
  // check's (a table without plastic moduli leaves the method to the elastic check).
  if (equivalent) {
    p.fy_factor = Section_Bound(turned, w, p, plate_class);
    if (!(p.fy_factor > 0.0)) return 0;
    // The web carries the shear over the section's shear area where that is larger.
    const double Av = Rolled_Shear_Area(kind, turned, w);
    if (std::isfinite(Av) && Av > p.hw * p.tw && Av < w[4]) p.Av = Av;
  }
  return plate_class;
}

void Store(float* d, const Plates& p) {
  const double v[kTSV_Plate_Values] = {p.yr, p.zr, p.yo, p.zo, p.yw, p.zw, p.yu,      p.zu,
                                       p.bo, p.to, p.hw, p.tw, p.bu, p.tu, p.alpha_y, p.alpha_z};
  for (int i = 0; i < kTSV_Plate_Values; ++i) {
    d[kTSV_Plate_Values_Slot + i] = static_cast<float>(v[i]);
  }
  d[kTSV_Shear_Area_Slot] = static_cast<float>(p.Av);
  d[kTSV_Strength_Factor_Slot] = static_cast<float>(p.fy_factor);
}

// Everything the shape factors depend on: the plate model, the yield strength and the section
// values that Calc_TSV and the elastic limit moments read.
struct Shape_Factor_Key {
  float plates[kTSV_Shape_Factor_Y];
  float Av, fy_factor;
  int32_t word;
  double fy;
  double values[9];
};

struct Shape_Factor_Memo {
  bool valid = false;
  Shape_Factor_Key key{};
  double alpha_y = 0.0, alpha_z = 0.0;
};

Shape_Factor_Memo memo;

// 1/U of the method under the elastic limit moment W_el f_y about one axis; 0 when the method
// gives no valid positive utilisation.
double Shape_Factor(const float* d, double fy, bool about_y) {
  const double* V = DWQB_Section_Values;
  const double W = about_y ? std::min(std::fabs(V[kDWQB_W1_Max]), std::fabs(V[kDWQB_W1_Min]))
                           : std::min(std::fabs(V[kDWQB_W2_Max]), std::fabs(V[kDWQB_W2_Min]));
  TSV_Forces F{};
  (about_y ? F.My : F.Mz) = W * fy;
  const TSV_Material material = {fy, fy};
  TSV_Result r;
  if (!Calc_TSV(&F, &material, nullptr, d, nullptr, &r)) return 0.0;
  return (r.flags & kTSV_Valid) && r.U > 0.0 ? 1.0 / r.U : 0.0;
}

// The plastic shape factors of the section (kept for an unchanged section and grade).
void Shape_Factors(const Stahl_Section& section, float* d, Plates& p) {
  const double* V = DWQB_Section_Values;
  const int32_t material = Get_Material_Id(nullptr, section.grade);
  const double fy = Get_StGuete_fy(material, 10.0 * V[kDWQB_T_Max]) * 1000.0 * 0.0001;  // kN/cm²
  Shape_Factor_Key key;
  std::memset(&key, 0, sizeof key);
  std::memcpy(key.plates, d + kTSV_Plate_Values_Slot, sizeof key.plates);
  key.Av = d[kTSV_Shear_Area_Slot];
  key.fy_factor = d[kTSV_Strength_Factor_Slot];
  key.word = Get_TSV_Plate_Word(d);
  key.fy = fy;
  const int read[9] = {kDWQB_Alpha,  kDWQB_Ys,     kDWQB_Zs,     kDWQB_YM,    kDWQB_ZM,
                       kDWQB_W1_Max, kDWQB_W1_Min, kDWQB_W2_Max, kDWQB_W2_Min};
  for (int i = 0; i < 9; ++i) key.values[i] = V[read[i]];
  if (!memo.valid || std::memcmp(&memo.key, &key, sizeof key) != 0) {
    memo.key = key;
    memo.alpha_y = Shape_Factor(d, fy, true);
    memo.alpha_z = Shape_Factor(d, fy, false);
    memo.valid = true;
  }
  p.alpha_y = memo.alpha_y;
  p.alpha_z = memo.alpha_z;
}

}  // namespace

float* Get_TSV_Plate_Values(float* d) { return d ? d + kTSV_Plate_Values_Slot : nullptr; }

int32_t Get_TSV_Plate_Word(const float* d) { return d ? Get_Slot_Int(d, kTSV_Plate_Slot) : 0; }

void Set_TSV_Plate_Word(float* d, int32_t word) {
  if (d) Set_Slot_Int(d, kTSV_Plate_Slot, word);
}

void Reset_TSV_Plates() { memo = Shape_Factor_Memo{}; }

int Make_TSV_Plates(int model, Stahl_Section* section, float* d, const char* name, int options) {
  if (!section || !d || !name) return kTSV_Not_Covered;
  Plates p;
  Set_TSV_Plate_Word(d, 0);
  Store(d, p);
  if (section->shape == 99) return kTSV_Not_Covered;
  const bool strict = options & kTSV_Option_Strict;
  const int plate_class = section->table_code > 0
                              ? Rolled_Plates(*section, name, options, p)
                              : Shape_Plates(section->shape, d + kSlot_Dimensions, strict, p);
  if (plate_class == 0) return kTSV_Not_Covered;
  p.yr = p.yw;
  p.zr = p.zw;
  Store(d, p);
  // The beam's check (equivalent plates) reduces the yield strength under shear as EN
  // 1993-1-1 6.2.8 does.
  const int32_t en = options & kTSV_Option_Equivalent ? kTSV_EN_Shear : 0;
  Set_TSV_Plate_Word(d, kTSV_Model_Valid | en | (model & 0xFFFFF) << 4 | plate_class);
  if (Calc_Profil_Section(nullptr, section, name, d, 1, nullptr, nullptr) > 0) {
    return kTSV_Plates_Built;
  }
  Shape_Factors(*section, d, p);
  Store(d, p);
  return kTSV_Plates_Built;
}

int Calc_TSV(const TSV_Forces* forces, const TSV_Material* material, const Stahl_Section*,
             const float* d, const char*, TSV_Result* result) {
  if (!d) {
    if (result) *result = Get_TSV_Result_Template();
    return 0;
  }
  const int32_t word = Get_TSV_Plate_Word(d);
  const float* v = d + kTSV_Plate_Values_Slot;
  const double* S = DWQB_Section_Values;
  TSV_Input in;
  in.model = (word >> 4) & 0xFFFFF;
  in.plate_class = word & 0xf;
  in.alpha = S[kDWQB_Alpha];
  in.ys = S[kDWQB_Ys], in.zs = S[kDWQB_Zs];
  in.yM = S[kDWQB_YM], in.zM = S[kDWQB_ZM];
  in.yr = v[0], in.zr = v[1];
  in.yo = v[2], in.zo = v[3], in.bo = v[8], in.to = v[9];
  in.yu = v[6], in.zu = v[7], in.bu = v[12], in.tu = v[13];
  in.yw = v[4], in.zw = v[5], in.hw = v[10], in.tw = v[11];
  in.Av = d[kTSV_Shear_Area_Slot];
  in.en_shear = word & kTSV_EN_Shear ? 1 : 0;
  // A plate model bounded by the section's resistances: the yield strength times its factor.
  const double k = d[kTSV_Strength_Factor_Slot];
  if (material && k > 0.0 && k < 1.0) {
    const TSV_Material bounded = {material->carried, material->fy * k};
    return Calc_TSV_Iteration(forces, &bounded, &in, result);
  }
  return Calc_TSV_Iteration(forces, material, &in, result);
}
