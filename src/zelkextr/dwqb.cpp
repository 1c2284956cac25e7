#include "zelkextr/dwqb.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "zelkextr/dwqb_cells.h"
#include "zelkextr/dwqb_finish.h"
#include "zelkextr/dwqb_integrals.h"
#include "zelkextr/dwqb_older.h"
#include "zelkextr/dwqb_outline.h"
#include "zelkextr/dwqb_plates.h"
#include "zelkextr/dwqb_result.h"
#include "zelkextr/dwqb_shear.h"
#include "zelkextr/dwqb_switch.h"
#include "zelkextr/dwqb_topology.h"
#include "zelkextr/dwqb_torsion.h"

DWQB_CONTROL DWQB_Control;
int DWQB_Cell_Count = 0;
double DWQB_Section_Values[kDWQB_Values];
const int kDWQB_Given_Index[kDWQB_Given_Count] = {0,  1,  2,  8,  13, 14, 15, 16, 17, 18,
                                                  19, 22, 23, 25, 26, 27, 28, 29, 34, 35};
double DWQB_Given_Values[kDWQB_Given_Count];
int DWQB_Check_Switch = 0;
int32_t DWQB_Active_Control = 0;
int DWQB_Flag1 = 0;
int DWQB_Outline_Path = 0;

namespace {

void Reset_DWQB_Control() {
  std::memset(&DWQB_Control, 0, sizeof DWQB_Control);
  DWQB_Control.name[0] = ' ';
  for (int32_t& v : DWQB_Control.ident) v = -1;
}

// The section integrals; a wall whose outline encloses a negative or no finite area (fillet
// radii larger than the wall leaves room for) is no wall: refused with the thickness code.
int Run_Section_Integrals() {
  _Calc_Section_Integrals();
  for (const DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    if (line->kind != kDWQB_Wall || !line->result) continue;
    const double A = line->result->values.v[kRV_A];
    if (!std::isfinite(A) || A < 0.0) return kDWQB_Error_Thickness;
  }
  return 0;
}

// A line's thickness runs linearly from its start to its end: it is a wall only where it is
// finite and above 0 at both ends (a positive mean of a negative end would count the part
// beyond the zero crossing as area of the opposite sign).
bool Thickness_Sound(const DWQB_LINE& line) {
  for (const double t : {line.t_start, line.t_end, line.t}) {
    if (!(t > 0.0) || !std::isfinite(t)) return false;
  }
  return true;
}

// Validation: a pending model error, an empty model or one of weld seams only (no wall
// carries anything), a line of length <= 0 or not finite (a coordinate or arc rise that is
// no number), of a thickness <= 0 at either end (also NaN), or with fillet radii that are
// negative, not finite or longer together than the wall; stores every line's chord length.
int Check_DWQB_Model() {
  if (DWQB_Error) return DWQB_Error;
  if (!Get_DWQB_First_Node() || !Get_DWQB_First_Line()) {
    DWQB_Error = kDWQB_Error_No_Model;
    return DWQB_Error;
  }
  bool wall = false;
  for (DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    const double dy = line->end->y - line->start->y, dz = line->end->z - line->start->z;
    line->length = std::sqrt(dy * dy + dz * dz);
    // Fillets need room on their face: the radii at the two ends of a face together no
    // longer than the wall.
    bool radii = true;
    for (const double r : line->radius) radii = radii && std::isfinite(r) && r >= 0.0;
    const double room = std::max(line->length, line->geometry.length);
    if (line->radius[0] + line->radius[2] > room || line->radius[1] + line->radius[3] > room) {
      radii = false;
    }
    if (!(line->length > 0.0) || !std::isfinite(line->length) ||
        !std::isfinite(line->geometry.rise)) {
      DWQB_Error = kDWQB_Error_Length;
    } else if (!Thickness_Sound(*line) || !radii) {
      DWQB_Error = kDWQB_Error_Thickness;
    }
    if (DWQB_Error) break;
    if (line->kind == kDWQB_Wall) wall = true;
  }
  if (!DWQB_Error && !wall) DWQB_Error = kDWQB_Error_No_Model;
  return DWQB_Error;
}

// The older cell path, step by step; the first failing step ends it with its code.
int Run_Older_Path() {
  for (const DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    // Arcs would be taken as their chords here: refused instead of computed wrong.
    if (line->geometry.segments >= 1) {
      DWQB_Error = kDWQB_Error_Not_Available;
      return DWQB_Error;
    }
  }
  if (!Check_Connectivity()) return DWQB_Error;
  if (Calc_Number_of_Cells() < 0) return DWQB_Error;
  using Step = int (*)();
  static const Step kSteps[] = {
      Calc_Area_Centroid,         Calc_Second_Moments,           Calc_First_Moments,
      Calc_Cell_Shear_Flows,      Calc_Shear_Deformation,        Calc_Shear_Centre,
      Calc_Sectorial_Coordinates, Calc_Sectorial_Static_Moments, Calc_Warping_Shear_Flows};
  for (Step step : kSteps) {
    if (const int code = step()) return code;
  }
  Free_Cell_Polygons();
  Run_DWQB_Plastic_Axes();
  return 0;
}

// The outline path after the validation, pass by pass; the first failing pass ends it.
int Run_Outline_Path() {
  using Pass = int (*)();
  static const Pass kPasses[] = {_Winged_Edge_Structure, _Set_All_Line_Outlines,
                                 _Init_Result_Buffer,    Run_Section_Integrals,
                                 _Calc_Shear_Flows,      _Calc_Warping_Torsion,
                                 Finish_DWQB_Section};
  for (Pass pass : kPasses) {
    if (const int code = pass()) return code;
  }
  return 0;
}

// A failed computation leaves no result of its own or of an earlier one: the block holds
// the given values and zeros, the cell count is 0 and the look-ups refuse.
int Fail(int code) {
  Free_Cell_Polygons();
  _Clear_DWQB_Section_Values();
  for (int i = 0; i < kDWQB_Given_Count; ++i) {
    DWQB_Section_Values[kDWQB_Given_Index[i]] = DWQB_Given_Values[i];
  }
  DWQB_Cell_Count = 0;
  DWQB_Results_Valid = 0;
  return code;
}

}  // namespace

void _Clear_DWQB_Section_Values() {
  for (double& v : DWQB_Section_Values) v = 0.0;
}

int Reset_DWQB() {
  Forget_DWQB_Result_Buffer();
  Release_DWQB_Model();
  Reset_DWQB_Control();
  DWQB_Cell_Count = 0;
  _Clear_DWQB_Section_Values();
  return 0;
}

int Calc_DWQB_Section() {
  DWQB_Active_Control = DWQB_Control.control;
  DWQB_Flag1 = (DWQB_Check_Switch || (DWQB_Active_Control & kDWQB_Control_Flag1)) ? 1 : 0;
  DWQB_Outline_Path =
      (DWQB_Outline_Switch || (DWQB_Active_Control & kDWQB_Control_Outline)) ? 1 : 0;
  DWQB_Results_Valid = 0;
  for (int i = 0; i < kDWQB_Given_Count; ++i) {
    DWQB_Given_Values[i] = DWQB_Section_Values[kDWQB_Given_Index[i]];
  }
  if (const int code = Check_DWQB_Model()) return Fail(code);
  if (DWQB_Outline_Path) {
    if (const int code = Run_Outline_Path()) {
      DWQB_Error = code;
      return Fail(code);
    }
  } else if (const int code = Run_Older_Path()) {
    return Fail(code);
  }
  Run_DWQB_Plates();
  DWQB_Results_Valid = 1;
  return 0;
}

int Calc_DWQB_Outline_Values() {
  if (const int code = Check_DWQB_Model()) return code;
  using Pass = int (*)();
  static const Pass kPasses[] = {_Winged_Edge_Structure, _Set_All_Line_Outlines,
                                 _Init_Result_Buffer, Run_Section_Integrals};
  for (Pass pass : kPasses) {
    if (const int code = pass()) return code;
  }
  return 0;
}

void Move_DWQB_Point(const DWQB_MOVE& move, double* y, double* z) {
  const double c = std::cos(move.angle), s = std::sin(move.angle);
  const double Y = *y + move.dy, Z = *z + move.dz;
  *y = c * Y - s * Z;
  *z = s * Y + c * Z;
}

int Move_DWQB_Nodes(const DWQB_MOVE* move) {
  if (!move) return 1;
  for (DWQB_NODE* n = Get_DWQB_First_Node(); n; n = n->next) Move_DWQB_Point(*move, &n->y, &n->z);
  for (DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
    if (!line->start || !line->end) continue;
    _Set_Line_Geometry(line->start->y, line->start->z, line->end->y, line->end->z,
                       line->geometry.rise, line->t_start, line->t_end, kDWQB_Geometry_Eps,
                       &line->geometry);
  }
  DWQB_Results_Valid = 0;
  return 1;
}

int Calc_DWQB_Bounding_Box(double* y_min, double* z_min, double* y_max, double* z_max) {
  const double* V = DWQB_Section_Values;
  double box[4] = {V[kDWQB_Y_Min], V[kDWQB_Y_Max], V[kDWQB_Z_Min], V[kDWQB_Z_Max]};
  int result = 0;
  if (!(box[1] > box[0] && box[3] > box[2])) {
    box[0] = box[1] = box[2] = box[3] = 0.0;
    if (DWQB_Outline_Switch || (DWQB_Control.control & kDWQB_Control_Outline)) {
      result = Calc_DWQB_Outline_Box(box);
    } else {
      result = 1;
      bool first = true;
      for (const DWQB_LINE* line = Get_DWQB_First_Line(); line; line = line->next) {
        if (!line->start || !line->end) continue;
        if (first) Start_DWQB_Box(line, box);
        first = false;
        const double dy = line->end->y - line->start->y, dz = line->end->z - line->start->z;
        Widen_DWQB_Box(line, std::sqrt(dy * dy + dz * dz), box);
      }
    }
  }
  if (y_min) *y_min = box[0];
  if (y_max) *y_max = box[1];
  if (z_min) *z_min = box[2];
  if (z_max) *z_max = box[3];
  return result;
}
