#include "zelkextr/stguete.h"

#include <array>

namespace {

// One row of both tables: where the DIN and the Eurocode table differ, both values.
struct Grade_Row {
  const char* name_din;
  const char* name_ec;
  double fy_din;
  double fy_ec;
  double fy_thick;
  double t_limit;
  double t_limit_2;
  double fu;
  double factor;
};

// Structural steels after EN 10025 and DIN 18800, cast steels, bolt property classes
// after EN ISO 898-1 and sheet steels after EN 10346; the Eurocode table holds the yield
// strengths of EN 1993-1-1 Table 3.1.
constexpr Grade_Row kRows[kStGueteRows] = {
    {"S235JR (St37-2)", "S235JR (St37-2)", 240, 235, 215, 40, 100, 360, 0.95},
    {"S235JRG1 (USt37-2)", "S235JRG1 (USt37-2)", 240, 235, 215, 40, 100, 360, 0.95},
    {"S235JRG2 (RSt37-2)", "S235JRG2 (RSt37-2)", 240, 235, 215, 40, 100, 360, 0.95},
    {"S235J0 (St37-3)", "S235J0 (St37-3)", 240, 235, 215, 40, 100, 360, 0.95},
    {"S355J0 (St52-3)", "S355J0 (St52-3)", 360, 355, 335, 40, 80, 490, 0.8},
    {"S235 (St37)", "S235", 240, 235, 215, 40, 100, 360, 0.95},
    {"S275 (St44)", "S275", 275, 275, 255, 40, 80, 410, 0.95},
    {"S355 (St52)", "S355", 360, 355, 335, 40, 80, 490, 0.8},
    {"S275 N/NL", "S275 N/NL", 275, 275, 255, 40, 80, 370, 0.95},
    {"S275 M/ML", "S275 M/ML", 275, 275, 255, 40, 80, 370, 0.95},
    {"S355 N/NL", "S355 N/NL", 360, 355, 335, 40, 80, 470, 0.8},
    {"S355 M/ML", "S355 M/ML", 360, 355, 335, 40, 80, 450, 0.8},
    {"S460 N/NL", "S460 N/NL", 460, 460, 430, 40, 80, 550, 0.6},
    {"S460 M/ML", "S460 M/ML", 460, 460, 430, 40, 80, 530, 0.6},
    {"S 240 GP", "S 240 GP", 240, 240, 215, 40, 80, 340, 0.95},
    {"S 270 GP", "S 270 GP", 270, 270, 250, 40, 80, 410, 0.95},
    {"S 320 GP", "S 320 GP", 320, 320, 295, 40, 80, 440, 0.95},
    {"S 355 GP", "S 355 GP", 355, 355, 330, 40, 80, 480, 0.8},
    {"S 390 GP", "S 390 GP", 390, 390, 365, 40, 80, 490, 0.8},
    {"S 430 GP", "S 430 GP", 430, 430, 400, 40, 80, 510, 0.6},
    {"St Sp 460", "St Sp 460", 460, 460, 430, 40, 80, 550, 0.6},
    {"St Sp 500", "St Sp 500", 500, 500, 460, 40, 80, 590, 0.6},
    {"FK 3.6", "FK 3.6", 180, 180, 180, 80, 80, 300, 0.6},
    {"FK 4.6", "FK 4.6", 240, 240, 240, 80, 80, 400, 0.6},
    {"FK 4.8", "FK 4.8", 320, 320, 320, 80, 80, 400, 0.6},
    {"FK 5.6", "FK 5.6", 300, 300, 300, 80, 80, 500, 0.6},
    {"FK 5.8", "FK 5.8", 400, 400, 400, 80, 80, 500, 0.6},
    {"FK 8.8", "FK 8.8", 640, 640, 640, 80, 80, 800, 0.6},
    {"FK 10.9", "FK 10.9", 900, 900, 900, 80, 80, 1000, 0.6},
    {"S235 (1052)", "S235 (1052)", 240, 240, 215, 40, 100, 360, 0.95},
    {"S275 (1052)", "S275 (1052)", 275, 275, 255, 40, 80, 430, 0.95},
    {"S355 (1052)", "S355 (1052)", 360, 360, 335, 40, 80, 510, 0.8},
    {"S450", "S450", 440, 440, 410, 40, 80, 550, 0.6},
    {"S420 N/NL", "S420 N/NL", 420, 420, 390, 40, 80, 520, 0.6},
    {"S420 M/ML", "S420 M/ML", 420, 420, 390, 40, 80, 520, 0.6},
    {"S220GD", "S220GD", 220, 220, 220, 40, 100, 300, 0.6},
    {"S250GD", "S250GD", 250, 250, 250, 40, 100, 330, 0.6},
    {"S280GD", "S280GD", 280, 280, 280, 40, 100, 360, 0.6},
    {"S320GD", "S320GD", 320, 320, 320, 40, 100, 390, 0.6},
    {"S350GD", "S350GD", 350, 350, 350, 40, 100, 420, 0.6},
    {"S390GD", "S390GD", 390, 390, 390, 40, 100, 460, 0.6},
    {"S420GD", "S420GD", 420, 420, 420, 40, 100, 480, 0.6},
    {"S450GD", "S450GD", 450, 450, 450, 40, 100, 510, 0.6},
    {"S550GD", "S550GD", 550, 550, 550, 40, 100, 560, 0.6},
};

// A table: its 44 rows and, behind them, the default record.
using Grade_Table = std::array<StGuete, kStGueteRows + 1>;

constexpr StGuete Make_Grade(std::int32_t id, const char* name, double fy, const Grade_Row& r) {
  return StGuete{id, name,       210000.0,  81000.0,     0.3,  1.2e-5,
                 fy, r.fy_thick, r.t_limit, r.t_limit_2, r.fu, r.factor};
}

constexpr Grade_Table Make_Table(bool eurocode) {
  Grade_Table table{};
  for (int i = 0; i < kStGueteRows; ++i) {
    const Grade_Row& r = kRows[i];
    table[i] = Make_Grade(i, eurocode ? r.name_ec : r.name_din, eurocode ? r.fy_ec : r.fy_din, r);
  }
  table[kStGueteRows] =
      Make_Grade(kStGueteRows, "?????", eurocode ? kRows[0].fy_ec : kRows[0].fy_din, kRows[0]);
  return table;
}

constexpr Grade_Table kDinTable = Make_Table(false);
constexpr Grade_Table kEurocodeTable = Make_Table(true);

}  // namespace

const StGuete* Get_StGuete(std::int32_t id) {
  const std::uint32_t bits = static_cast<std::uint32_t>(id);
  const Grade_Table& table = (bits >> 16) == 1 ? kEurocodeTable : kDinTable;
  // User grades live in a user grade list, which stays empty in this program.
  if (bits & static_cast<std::uint32_t>(kStGueteUser)) return &table[kStGueteRows];
  const std::uint32_t row = bits & 0xFFFFu;
  return row < static_cast<std::uint32_t>(kStGueteRows) ? &table[row] : &table[kStGueteRows];
}

const char* Get_StGuete_Name(std::int32_t id) { return Get_StGuete(id)->name; }

double Get_StGuete_E_G(std::int32_t id, double* G) {
  const StGuete* grade = Get_StGuete(id);
  if (G) *G = grade->G;
  return grade->E;
}

double Get_StGuete_fy(std::int32_t id, double t) {
  const StGuete* grade = Get_StGuete(id);
  return t > grade->t_limit ? grade->fy_thick : grade->fy;
}
