#include "steel/profil_modul.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "steel/profil_outline.h"
#include "steel/profil_param.h"
#include "steel/profil_punkte.h"
#include "steel/profil_typ.h"
#include "steel/querschnitt_werte.h"
#include "steel/skav_import.h"
#include "steel/stahl_section.h"
#include "ui/dbgalloc.h"
#include "ui/textfile.h"
#include "zelkextr/dwqb_points.h"
#include "zelkextr/profil.h"
#include "zelkextr/qimport.h"

static_assert(offsetof(RESULTS_DWQB_PARAM, key_capacity) == kParam_Compared);
static_assert(offsetof(RESULTS_DWQB_PARAM, dims) % alignof(float) == 0);
static_assert(alignof(RESULTS_DWQB_PARAM) == 8);

namespace {

constexpr int32_t kInitialValueMode = 30;
constexpr int32_t kTableValues = 0x1e;
constexpr int32_t kShapeValues = 0x1e000;

RESULTS_DWQB_PARAM Make_Template() {
  RESULTS_DWQB_PARAM r;
  std::memset(&r, 0, sizeof r);
  r.type = kForm_Invalid;
  r.orientation = ' ';
  return r;
}

const RESULTS_DWQB_PARAM kTemplate = Make_Template();

double* const V = DWQB_Section_Values;

double Inverse(double x) { return x != 0.0 ? 1.0 / x : 0.0; }

// The values p1 ... p17 of a flat or round bar from its closed-form section values.
void Bar_Values(int form, float a, float b, float* p) {
  const float ab[2] = {a, b};
  double r[kParam_Count];
  Calc_Param_Profil_Values(form, ab, r, kParam_Count);
  const double v[17] = {r[kParam_A],
                        r[kParam_Iy],
                        r[kParam_Wy_Lower],
                        r[kParam_Wy_Upper],
                        r[kParam_Av_Z],
                        r[kParam_Iz],
                        r[kParam_Wz_Pos],
                        r[kParam_Wz_Neg],
                        r[kParam_Av_Y],
                        r[kParam_WT],
                        r[kParam_IT],
                        0.0,
                        0.0,
                        r[kParam_Y_Min] - r[kParam_Ys],
                        r[kParam_Y_Max] - r[kParam_Ys],
                        r[kParam_Z_Min] - r[kParam_Zs],
                        r[kParam_Z_Max] - r[kParam_Zs]};
  for (int i = 0; i < 17; ++i) p[i] = static_cast<float>(v[i]);
}

// Section values and stress points of a section given by its values p1 ... p17, moved by
// the placement when one is given.
void Values_Section(const float* p, int mode, const DWQB_MOVE* placement) {
  PROFIL_TABLES& T = Profil_Tables;
  const bool four = mode == 1 || mode == 2 || mode == 5 || mode == 6 || mode == 7;
  V[kDWQB_A] = p[0];
  V[kDWQB_Ys] = p[11];
  V[kDWQB_Zs] = p[12];
  V[kDWQB_Iy0] = V[kDWQB_Iy] = V[kDWQB_I1] = p[1];
  V[kDWQB_Iz0] = V[kDWQB_Iz] = V[kDWQB_I2] = p[5];
  V[kDWQB_W1_Max] = p[2];
  V[kDWQB_W1_Min] = p[3];
  V[kDWQB_Z_Min] = p[15];
  V[kDWQB_Z_Max] = p[16];
  if (four) {
    V[kDWQB_IT] = p[10];
    V[kDWQB_Y_Min] = p[13];
    V[kDWQB_Y_Max] = p[14];
    V[kDWQB_W2_Max] = p[6];
    V[kDWQB_W2_Min] = p[7];
  }
  V[kDWQB_T_Max] = std::min(p[14] - p[13], p[16] - p[15]);
  T.station_count = 1;
  T.line_count = 0;
  T.point_count = four ? 4 : 2;
  const double ymin = p[13], ymax = p[14], zmin = p[15], zmax = p[16];
  const double shear_5_7 = 1.5 * Inverse(p[0]);
  for (int i = 0; i < T.point_count; ++i) {
    T.t[i] = V[kDWQB_T_Max];
    T.f_N[i] = Inverse(p[0]);
    if (four) {
      T.y[i] = (i == 0 || i == 2) ? ymax : ymin;
      T.z[i] = i < 2 ? zmax : zmin;
      T.f_My[i] = (i == 0 || i == 2) ? Inverse(p[2]) : Inverse(p[3]);
      T.f_Mz[i] = i < 2 ? Inverse(p[6]) : Inverse(p[7]);
      T.f_Vy[i] = mode >= 5 ? shear_5_7 : Inverse(p[8]);
      T.f_Vz[i] = mode >= 5 ? shear_5_7 : Inverse(p[4]);
      T.f_T[i] = Inverse(p[9]);
    } else {
      T.y[i] = 0.0;
      T.z[i] = i == 0 ? zmax : zmin;
      T.f_My[i] = Inverse(i == 0 ? p[2] : p[3]);
      T.f_Vz[i] = Inverse(p[4]);
    }
  }
  if (!placement) return;
  Move_DWQB_Point(*placement, &V[kDWQB_Ys], &V[kDWQB_Zs]);
  Move_DWQB_Point(*placement, &V[kDWQB_YM], &V[kDWQB_ZM]);
  Move_DWQB_Nodes(placement);
  for (int i = 0; i < T.point_count; ++i) {
    Move_DWQB_Point(*placement, &T.y[i], &T.z[i]);
    if (i == 0) {
      V[kDWQB_Y_Min] = V[kDWQB_Y_Max] = T.y[0];
      V[kDWQB_Z_Min] = V[kDWQB_Z_Max] = T.z[0];
    }
    V[kDWQB_Y_Min] = std::min(V[kDWQB_Y_Min], T.y[i]);
    V[kDWQB_Y_Max] = std::max(V[kDWQB_Y_Max], T.y[i]);
    V[kDWQB_Z_Min] = std::min(V[kDWQB_Z_Min], T.z[i]);
    V[kDWQB_Z_Max] = std::max(V[kDWQB_Z_Max], T.z[i]);
  }
}

// The profile-table values of a rolled profile as given values (p the 36 table values, c_y,
// c_z the centring shift of the model); turned with a turned profile.
void Table_Values(const float* p, double cy, double cz, bool turned, const DWQB_MOVE* placement) {
  const int32_t mode = Profil_Given_Values_Mode;
  int32_t& control = DWQB_Control.control;
  if (mode & 0x2) {
    V[kDWQB_Alpha] = std::atan(p[8]);
    V[kDWQB_A] = p[4];
    V[kDWQB_I1] = p[13];
    V[kDWQB_I2] = p[18];
    V[kDWQB_Ys] = -p[7] - cy;
    V[kDWQB_Zs] = -p[6] - cz;
    V[kDWQB_W1_Max] = std::fabs(p[15]);
    V[kDWQB_W1_Min] = -std::fabs(p[14]);
    V[kDWQB_W2_Max] = std::fabs(p[20]);
    V[kDWQB_W2_Min] = -std::fabs(p[19]);
    control |= kDWQB_Control_Keep_Area;
  }
  if ((mode & 0x10) && p[17] > 0.0f && p[22] > 0.0f) {
    V[kDWQB_Wpl_Y] = p[17];
    V[kDWQB_Wpl_Z] = p[22];
    control |= kDWQB_Control_Keep_Wpl;
  }
  if ((mode & 0x4) && p[23] > 0.0f) {
    V[kDWQB_IT] = p[23];
    control |= kDWQB_Control_Keep_IT;
  }
  if ((mode & 0x8) && p[24] > 0.0f) {
    V[kDWQB_Iw] = p[24];
    control |= kDWQB_Control_Keep_Iw;
  }
  if (!turned) return;
  if (control & kDWQB_Control_Keep_Area) {
    const double ys = V[kDWQB_Ys], zs = V[kDWQB_Zs];
    V[kDWQB_Ys] = -zs;
    V[kDWQB_Zs] = ys;
    std::swap(V[kDWQB_I1], V[kDWQB_I2]);
    const double w16 = V[kDWQB_W1_Max], w17 = V[kDWQB_W1_Min];
    const double w18 = V[kDWQB_W2_Max], w19 = V[kDWQB_W2_Min];
    V[kDWQB_W1_Max] = -w19;
    V[kDWQB_W1_Min] = -w18;
    V[kDWQB_W2_Max] = w16;
    V[kDWQB_W2_Min] = w17;
  }
  if ((control & kDWQB_Control_Keep_Wpl) && (!placement || placement->angle == 0.0)) {
    std::swap(V[kDWQB_Wpl_Y], V[kDWQB_Wpl_Z]);
  }
}

// Dimensions of the record from the member section (step 2 of the entry): the section
// type and table code may change; *unknown is set for a name the tables do not know.
void Fill_Dimensions(RESULTS_DWQB_PARAM* rec, const float* dd, int* stress_mode, bool* unknown,
                     std::FILE* messages) {
  float* p = rec->dims;
  char code[5] = "";
  if (rec->type < 0) {
    // Section given by values in m units.
    p[0] = dd[0] * 1e4f;
    p[1] = dd[1] * 1e8f;
    p[2] = std::fabs(dd[3] * 1e6f);
    p[3] = -std::fabs(dd[2] * 1e6f);
    return;
  }
  if (rec->type == kForm_Import) return;
  const int k = rec->table_code > 0 ? Get_Profil_Art(rec->name) : rec->type;
  if (k == kForm_Flat || k == kForm_Round) {
    float a, b;
    if (rec->table_code < 1) {
      a = k == kForm_Flat ? dd[1] : dd[0];
      b = k == kForm_Flat ? dd[0] : dd[1];
      // A bar needs positive sides (a positive diameter); others describe no section (a
      // negative size would even dodge the thickness that selects f_y).
      if (!(dd[0] > 0.0f) || (k == kForm_Flat && !(dd[1] > 0.0f))) *unknown = true;
    } else {
      float w[kProfil_Dims] = {};
      Get_Profil_Werte(rec->name, w, code);
      if (code[0] == 'E') *unknown = true;
      const bool turned = rec->orientation == '-';
      a = k == kForm_Round ? w[0] : (turned ? w[0] : w[1]);
      b = k == kForm_Round ? 0.0f : (turned ? w[1] : w[0]);
    }
    Bar_Values(k == kForm_Flat ? 1 : 4, a, b, p);
    rec->type = kForm_Values;
    rec->table_code = 0;
    if (*stress_mode == 1) *stress_mode = 5;
    if (*stress_mode == 2) *stress_mode = 6;
  } else if (rec->table_code < 1) {
    if (rec->type == kForm_Rolled) {
      // A rolled profile whose name the profile tables do not know.
      *unknown = true;
    } else {
      char type_name[16] = "";
      Get_Profil_Type_Name(rec->type, p, dd, type_name);
      if (type_name[0]) {
        std::memset(rec->name, 0, sizeof rec->name);
        std::strcpy(rec->name, type_name);
      }
      if (rec->type == kForm_I_Turned) rec->orientation = '-';
    }
  } else {
    rec->type = kForm_Rolled;
    // The table lookup is skipped for the profile of the cached section.
    if (Profil_Cache.type == kForm_Rolled && Profil_Cache.table_code == rec->table_code &&
        std::memcmp(Profil_Cache.name, rec->name, sizeof rec->name) == 0) {
      std::memcpy(p, Profil_Cache.dims, sizeof rec->dims);
    } else {
      Get_Profil_Werte(rec->name, p, code);
      if (code[0] == 'E') *unknown = true;
    }
  }
  if (*unknown) Print_Profil_Message(messages, 0, "Profil nicht bekannt.");
}

// The model of an imported section from the open file: 0, or 99.
int Import_Model(const char* name, std::FILE* import, std::FILE* messages) {
  if (!import || !Find_Text_Line(import, name, 1)) return kProfil_Import_Failed;
  int kinds[kDWQB_Table_Size];
  DWQB_WALL_PARAM walls[kDWQB_Table_Size];
  int flags = 0;
  if (Read_SKAV_Profile(import, messages, kinds, walls, &flags)) return kProfil_Import_Failed;
  DWQB_CONTROL& C = DWQB_Control;
  C.control |= flags;
  for (int i = 0; i < C.node_count; ++i) Add_DWQB_Node(C.node_id[i], C.node_y[i], C.node_z[i]);
  for (int i = 0; i < C.line_count; ++i) {
    Add_DWQB_Line(C.line_id[i], kinds[i], C.node_id[C.line_start[i]], C.node_id[C.line_end[i]],
                  &walls[i]);
  }
  return 0;
}

// The generated model with the ids of its nodes and lines and, when the generator classified
// the plates, their points; 0 or the builder's code.
int Generated_Model(const RESULTS_DWQB_PARAM& rec, std::FILE* messages, int* plates_filled) {
  DWQB_CONTROL& C = DWQB_Control;
  PROFIL_TABLES& T = Profil_Tables;
  C.ident[0] = 0;
  const Profil_Model_Out out = {T.plate_ct, T.plate_kind,  plates_filled, &C.node_count, C.node_y,
                                C.node_z,   &C.line_count, C.line_start,  C.line_end,    C.line_t};
  if (const int code = Build_Profil_Model(rec.table_code, rec.name, rec.dims, out, messages)) {
    return code;
  }
  for (int i = 0; i < C.node_count; ++i) C.node_id[i] = i + 1;
  for (int i = 0; i < C.line_count; ++i) {
    C.line_id[i] = i + 1;
    if (*plates_filled) {
      T.plate_points[i][0] = 33 * i;
      T.plate_points[i][1] = 33 * i + 30;
      T.plate_reduction[i][0] = T.plate_reduction[i][1] = 0.0;
    }
  }
  std::memset(C.name, 0, sizeof C.name);
  std::memcpy(C.name, rec.name, sizeof C.name - 1);
  return 0;
}

// A rolled rectangular tube on the profile manager's model is classified as the generator
// classifies it, with the width of the design tables, not with the solver's plate (which
// ends where the corner radii begin): each wall runs between the centre lines of its
// neighbours, its outer width is that length plus one thickness.
void Hollow_Walls_As_In_The_Tables() {
  PROFIL_TABLES& T = Profil_Tables;
  const DWQB_CONTROL& C = DWQB_Control;
  for (int i = 0; i < C.line_count && i < kProfil_Lines; ++i) {
    const int a = C.line_start[i], b = C.line_end[i];
    const double t = C.line_t[i];
    if (T.plate_kind[i] != kPlate_Internal || !(t > 0.0) || a < 0 || b < 0 || a >= C.node_count ||
        b >= C.node_count)
      continue;
    const double L = std::hypot(C.node_y[b] - C.node_y[a], C.node_z[b] - C.node_z[a]);
    T.plate_ct[i] = Ct_Hollow_Rolled(L + t, t);
  }
}

// Moves the model so that its box is centred on the origin, turned by 90 degrees for a
// turned profile; the centring shift into cy, cz.
void Centre_Model(bool turned, double* cy, double* cz) {
  double ymin, zmin, ymax, zmax;
  Calc_DWQB_Bounding_Box(&ymin, &zmin, &ymax, &zmax);
  *cy = (ymin + ymax) * 0.5;
  *cz = (zmin + zmax) * 0.5;
  if (!turned && *cy == 0.0 && *cz == 0.0) return;
  const DWQB_MOVE move = {-*cy, -*cz, turned ? 2.0 * std::atan(1.0) : 0.0};
  Move_DWQB_Nodes(&move);
  DWQB_CONTROL& C = DWQB_Control;
  for (int i = 0; i < C.node_count; ++i) {
    const double y = C.node_y[i] - *cy, z = C.node_z[i] - *cz;
    C.node_y[i] = static_cast<float>(turned ? -z : y);
    C.node_z[i] = static_cast<float>(turned ? y : z);
  }
}

// Moves the model and its node tables by the placement.
void Place_Model(const DWQB_MOVE& placement) {
  Move_DWQB_Nodes(&placement);
  DWQB_CONTROL& C = DWQB_Control;
  for (int i = 0; i < C.node_count; ++i) {
    double y = C.node_y[i], z = C.node_z[i];
    Move_DWQB_Point(placement, &y, &z);
    C.node_y[i] = static_cast<float>(y);
    C.node_z[i] = static_cast<float>(z);
  }
}

}  // namespace

RESULTS_DWQB_PARAM Profil_Cache = Make_Template();
int32_t Profil_Given_Values_Mode = kInitialValueMode;

int Calc_Profil_Section(const DWQB_MOVE* placement, const Stahl_Section* section, const char* name,
                        const float* d, int stress_mode, std::FILE* import, std::FILE* messages) {
  if (!section || !name || !d) {
    Profil_Tables.mode = 0;
    return kProfil_Failed;
  }
  // 1. The parameter record of the section.
  RESULTS_DWQB_PARAM rec = kTemplate;
  rec.type = section->shape;
  rec.table_code = section->table_code;
  const int len = Copy_Trim_Text(name + 4, rec.name, sizeof rec.name, kTrimLeading | kTrimTrailing);
  std::memset(rec.name + len, 0, sizeof rec.name - len);
  rec.orientation = name[0];
  if (placement && (placement->dy != 0.0 || placement->dz != 0.0 || placement->angle != 0.0)) {
    rec.placed = 1;
    rec.placement[0] = placement->dy;
    rec.placement[1] = placement->dz;
    rec.placement[2] = placement->angle;
  }
  const DWQB_MOVE* place = rec.placed ? placement : nullptr;
  // 2. The values that define it.
  bool unknown = false;
  Fill_Dimensions(&rec, d + kSlot_Dimensions, &stress_mode, &unknown, messages);

  int result = 0;
  int plates_filled = 0;
  if (compare_RESULTS_DWQB_PARAM(&rec, &Profil_Cache) == 0) {
    // 3. Unchanged: the tables of the last computation stay; a failure stays a failure.
    result = Profil_Tables.mode == 0 ? kProfil_Failed : 0;
  } else if (!copy_RESULTS_DWQB_PARAM(&Profil_Cache, &rec)) {
    result = kProfil_Failed;
  } else {
    // 4. A new section.
    Reset_DWQB();
    Clear_Profil_Tables();
    if (unknown) {
      result = kProfil_Unknown;
    } else if (rec.type < 0) {
      // 5. Given by values: no model, no solver.
      Values_Section(rec.dims, stress_mode, place);
    } else {
      double cy = 0.0, cz = 0.0;
      const bool turned = rec.orientation == '-';
      if (rec.type == kForm_Import) {
        result = Import_Model(name, import, messages);  // 6.
      } else {
        result = Generated_Model(rec, messages, &plates_filled);  // 7.
        if (result <= 0) Centre_Model(turned, &cy, &cz);          // 8.
      }
      if (result <= 0) {
        if (place) Place_Model(*place);  // 9.
        // 10. Given values.
        if (rec.table_code < 1 || rec.type != kForm_Rolled) {
          if (rec.type > 0 && rec.type != kForm_Import) {
            Apply_Standard_Shape_Values(rec.type, rec.dims);
          }
        } else if (Profil_Given_Values_Mode & kTableValues) {
          Table_Values(rec.dims, cy, cz, turned, place);
        }
        // 11. Placement of given values.
        if (place) {
          if (DWQB_Control.control & kDWQB_Control_Keep_Area) {
            V[kDWQB_Alpha] += place->angle;
            Move_DWQB_Point(*place, &V[kDWQB_Ys], &V[kDWQB_Zs]);
          }
          if (DWQB_Control.control & kDWQB_Control_Keep_Shear_Centre) {
            Move_DWQB_Point(*place, &V[kDWQB_YM], &V[kDWQB_ZM]);
          }
        }
        // 12. The computation.
        result = Calc_DWQB_Section();
        if (result < 1) result = Fill_DWQB_Line_Points();
        if (result < 1 && !plates_filled) {
          result = Copy_DWQB_Plates();
          if (result < 1 && rec.table_code > 0 &&
              Get_Profil_Type(rec.table_code, rec.name) == kForm_Hollow)
            Hollow_Walls_As_In_The_Tables();
        }
      }
    }
  }
  // 13. End of every path.
  free_RESULTS_DWQB_PARAM(&rec);
  Profil_Tables.mode = result < 1 ? stress_mode : 0;
  return result;
}

int Calc_Stahl_Profil_Section(const Stahl_Section* section, const char* name, const float* d,
                              int stress_mode, std::FILE* import, std::FILE* messages) {
  return Calc_Profil_Section(nullptr, section, name, d, stress_mode, import, messages);
}

void Invalidate_Profil_Cache() { Profil_Cache.type = kForm_Invalid; }

int Print_Profil_Message(std::FILE* messages, int code, const char* text) {
  if (messages) std::fprintf(messages, " %s\n", text ? text : "");
  return code;
}

int compare_RESULTS_DWQB_PARAM(const RESULTS_DWQB_PARAM* a, const RESULTS_DWQB_PARAM* b) {
  if (!a && !b) return 0;
  if (!a) return -1;
  if (!b) return 1;
  const auto Bytes = [](const void* x, const void* y, int n) {
    const int c = std::memcmp(x, y, n);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  };
  if (const int c = Bytes(a, b, kParam_Compared)) return c;
  if (a->key_length <= 0) return 0;
  if (!a->key) return b->key ? -1 : 0;
  if (!b->key) return 1;
  return Bytes(a->key, b->key, a->key_length);
}

int copy_RESULTS_DWQB_PARAM(RESULTS_DWQB_PARAM* to, const RESULTS_DWQB_PARAM* from) {
  if (!to || !from) return 0;
  std::memcpy(to, from, kParam_Compared);
  const int n = from->key_length;
  if (n <= 0) return 1;
  if (to->key_capacity < n) {
    char* key =
        static_cast<char*>(Dbg_Realloc(__FILE__, __LINE__, "copy_RESULTS_DWQB_PARAM", to->key, n));
    if (!key) {
      to->key_length = 0;
      return 0;
    }
    to->key = key;
    to->key_capacity = n;
  }
  if (from->key) std::memcpy(to->key, from->key, n);
  return 1;
}

RESULTS_DWQB_PARAM* free_RESULTS_DWQB_PARAM(RESULTS_DWQB_PARAM* record) {
  if (record && record->key) {
    Dbg_Free(__FILE__, __LINE__, "free_RESULTS_DWQB_PARAM", record->key);
    record->key = nullptr;
    record->key_capacity = record->key_length = 0;
  }
  return record;
}

int Apply_Standard_Shape_Values(int shape_code, const float* d) {
  const int32_t mode = Profil_Given_Values_Mode;
  if (!(mode & kShapeValues)) return 0;
  Standard_Shape_Values s;
  if (!Calc_Standard_Shape_Values(shape_code, d, ((mode >> 13) & 0xf) * 2, &s)) return 0;
  int32_t& control = DWQB_Control.control;
  if (s.filled & 2) {
    V[kDWQB_A] = s.A;
    V[kDWQB_Ys] = s.y_s;
    V[kDWQB_Zs] = s.z_s;
    V[kDWQB_Alpha] = s.phi;
    V[kDWQB_I1] = s.I_1;
    V[kDWQB_I2] = s.I_2;
    V[kDWQB_W1_Max] = s.W_1a;
    V[kDWQB_W1_Min] = s.W_1b;
    V[kDWQB_W2_Max] = s.W_2a;
    V[kDWQB_W2_Min] = s.W_2b;
    control |= kDWQB_Control_Keep_Area;
  }
  if (s.filled & 0x10) {
    V[kDWQB_Wpl_Y] = s.W_pl_y;
    V[kDWQB_Wpl_Z] = s.W_pl_z;
    control |= kDWQB_Control_Keep_Wpl;
  }
  if (s.filled & 4) {
    V[kDWQB_IT] = s.I_T;
    control |= kDWQB_Control_Keep_IT;
  }
  if (s.filled & 8) {
    V[kDWQB_Iw] = s.I_w;
    control |= kDWQB_Control_Keep_Iw;
  }
  return s.filled ? 1 : 0;
}

void Reset_Profil_Modul() {
  free_RESULTS_DWQB_PARAM(&Profil_Cache);
  Profil_Cache = kTemplate;
  Profil_Given_Values_Mode = kInitialValueMode;
}
