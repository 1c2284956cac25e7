#include "zelkextr/alguete.h"

#include <cctype>

namespace {

constexpr double kE = 70000.0, kG = 27000.0, kNu = 0.3, kAlphaT = 2.3e-05;

constexpr AlGuete Alloy(int32_t id, const char* name, const char* alloy, const char* temper,
                        double t_min, double t_max, double f0, double fu, double A, double f0_haz,
                        double fu_haz, double rho0_haz, double rhou_haz, const char* cls,
                        double n) {
  return {id, name, alloy, temper, t_min,  t_max,    kE,       kG,  kNu, kAlphaT,
          f0, fu,   A,     f0_haz, fu_haz, rho0_haz, rhou_haz, cls, n};
}

// An alloy whose values are not entered: -1.0 marks every value that is not determined.
constexpr AlGuete Undetermined(int32_t id, const char* name, const char* alloy,
                               const char* temper) {
  return Alloy(id, name, alloy, temper, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, "?",
               -1.0);
}

// EN 1999-1-1, Tables 3.2a (ids 0-50), 3.2b (51-91) and 3.3 (92-96).
constexpr AlGuete kAlloys[kAlGueteRows] = {
    Alloy(0, "3004 H14", "3004", "H14", 0.0, 6.0, 180.0, 220.0, 1.0, 75.0, 155.0, 0.42, 0.7, "B",
          23.0),
    Undetermined(1, "3004 H24/H34", "3004", "H24/H34"),
    Undetermined(2, "3004 H16", "3004", "H16"),
    Undetermined(3, "3004 H26/H36", "3004", "H26/H36"),
    Undetermined(4, "3005 H14", "3005", "H14"),
    Undetermined(5, "3005 H24", "3005", "H24"),
    Undetermined(6, "3005 H16", "3005", "H16"),
    Undetermined(7, "3005 H26", "3005", "H26"),
    Undetermined(8, "3103 H14", "3103", "H14"),
    Undetermined(9, "3103 H24", "3103", "H24"),
    Undetermined(10, "3103 H16", "3103", "H16"),
    Undetermined(11, "3103 H26", "3103", "H26"),
    Alloy(12, "5005 O/H111", "5005", "O/H111", 0.0, 50.0, 35.0, 100.0, 15.0, 35.0, 100.0, 1.0, 1.0,
          "B", 5.0),
    Undetermined(13, "5005 H12", "5005", "H12"),
    Undetermined(14, "5005 H22/H32", "5005", "H22/H32"),
    Undetermined(15, "5005 H14", "5005", "H14"),
    Undetermined(16, "5005 H24/H34", "5005", "H24/H34"),
    Undetermined(17, "5052 H12", "5052", "H12"),
    Undetermined(18, "5052 H22/H32", "5052", "H22/H32"),
    Undetermined(19, "5052 H14", "5052", "H14"),
    Undetermined(20, "5052 H24/H34", "5052", "H24/H34"),
    Undetermined(21, "5049 O/H111", "5049", "O/H111"),
    Undetermined(22, "5049 H14", "5049", "H14"),
    Undetermined(23, "5049 H24/H34", "5049", "H24/H34"),
    Undetermined(24, "5454 O/H111", "5454", "O/H111"),
    Undetermined(25, "5454 H14", "5454", "H14"),
    Undetermined(26, "5454 H24/H34", "5454", "H24/H34"),
    Undetermined(27, "5754 O/H111", "5754", "O/H111"),
    Undetermined(28, "5754 H14", "5754", "H14"),
    Undetermined(29, "5754 H24/H34", "5754", "H24/H34"),
    Undetermined(30, "5083 O/H111 \xF3 50", "5083", "O/H111 \xF3 50"),
    Alloy(31, "5083 O/H111 > 50", "5083", "O/H111 > 50", 50.001, 80.0, 115.0, 270.0, 14.0, 115.0,
          270.0, 1.0, 1.0, "B", 6.0),
    Undetermined(32, "5083 H12", "5083", "H12"),
    Undetermined(33, "5083 H22/H32", "5083", "H22/H32"),
    Undetermined(34, "5083 H14", "5083", "H14"),
    Undetermined(35, "5083 H24/H34", "5083", "H24/H34"),
    Undetermined(36, "6061 T4/T451", "6061", "T4/T451"),
    Undetermined(37, "6061 T6/T651", "6061", "T6/T651"),
    Undetermined(38, "6061 T651", "6061", "T651"),
    Undetermined(39, "6082 T4/T451", "6082", "T4/T451"),
    Undetermined(40, "6082 T61/T6151", "6082", "T61/T6151"),
    Undetermined(41, "6082 T6151", "6082", "T6151"),
    Alloy(42, "6082 T6/T651 \xF3 6", "6082", "T6/T651 \xF3 6", 0.0, 6.0, 260.0, 310.0, 6.0, 125.0,
          185.0, 0.48, 0.6, "A", 25.0),
    Undetermined(43, "6082 T6/T651 > 6", "6082", "T6/T651 > 6"),
    Undetermined(44, "6082 T651", "6082", "T651"),
    Undetermined(45, "7020 T6", "7020", "T6"),
    Undetermined(46, "7020 T651", "7020", "T651"),
    Undetermined(47, "8011A H14", "8011A", "H14"),
    Undetermined(48, "8011A H24", "8011A", "H24"),
    Undetermined(49, "8011A H16", "8011A", "H16"),
    Undetermined(50, "8011A H26", "8011A", "H26"),
    Undetermined(51, "5083 O/H111/F/H112", "5083", "O/H111/F/H112"),
    Undetermined(52, "5083 H12/22/32", "5083", "H12/22/32"),
    Undetermined(53, "5083 H14/24/34", "5083", "H14/24/34"),
    Undetermined(54, "5454 O/H111/F/H112", "5454", "O/H111/F/H112"),
    Undetermined(55, "5754 O/H111/F/H112", "5754", "O/H111/F/H112"),
    Undetermined(56, "5754 H14/24/H34", "5754", "H14/24/H34"),
    Undetermined(57, "6060 T5 \xF3 5", "6060", "T5 \xF3 5"),
    Undetermined(58, "6060 T5 > 5", "6060", "T5 > 5"),
    Undetermined(59, "6060 T6 \xF3 15", "6060", "T6 \xF3 15"),
    Undetermined(60, "6060 T6 \xF3 20", "6060", "T6 \xF3 20"),
    Undetermined(61, "6060 T64", "6060", "T64"),
    Undetermined(62, "6060 T66 \xF3 3", "6060", "T66 \xF3 3"),
    Undetermined(63, "6060 T66 > 3", "6060", "T66 > 3"),
    Undetermined(64, "6061 T4 < 25", "6061", "T4 < 25"),
    Undetermined(65, "6061 T4 \xF3 20", "6061", "T4 \xF3 20"),
    Undetermined(66, "6061 T6 < 25", "6061", "T6 < 25"),
    Undetermined(67, "6061 T6 \xF3 20", "6061", "T6 \xF3 20"),
    Undetermined(68, "6063 T5 \xF3 3", "6063", "T5 \xF3 3"),
    Undetermined(69, "6063 T5 > 3", "6063", "T5 > 3"),
    Undetermined(70, "6063 T6 \xF3 25", "6063", "T6 \xF3 25"),
    Undetermined(71, "6063 T6 \xF3 20", "6063", "T6 \xF3 20"),
    Undetermined(72, "6063 T66 \xF3 10", "6063", "T66 \xF3 10"),
    Undetermined(73, "6063 T66 > 10", "6063", "T66 > 10"),
    Undetermined(74, "6063 T66 \xF3 20", "6063", "T66 \xF3 20"),
    Undetermined(75, "6005A T6 \xF3 5", "6005A", "T6 \xF3 5"),
    Undetermined(76, "6005A T6 \xF3 10", "6005A", "T6 \xF3 10"),
    Undetermined(77, "6005A T6 > 10", "6005A", "T6 > 10"),
    Undetermined(78, "6005A T6 \xF3 5", "6005A", "T6 \xF3 5"),
    Undetermined(79, "6005A T6 > 5", "6005A", "T6 > 5"),
    Undetermined(80, "6106 T6", "6106", "T6"),
    Undetermined(81, "6082 T4", "6082", "T4"),
    Undetermined(82, "6082 T5", "6082", "T5"),
    Undetermined(83, "6082 T6 \xF3 5 (EP,ET)", "6082", "T6 \xF3 5 (EP,ET)"),
    Undetermined(84, "6082 T6 > 5", "6082", "T6 > 5"),
    Undetermined(85, "6082 T6 \xF3 20", "6082", "T6 \xF3 20"),
    Undetermined(86, "6082 T6 > 20", "6082", "T6 > 20"),
    Undetermined(87, "6082 T6 \xF3 5 (DT)", "6082", "T6 \xF3 5 (DT)"),
    Undetermined(88, "6082 T6 > 5 (DT)", "6082", "T6 > 5 (DT)"),
    Undetermined(89, "7020 T6 \xF3 15", "7020", "T6 \xF3 15"),
    Undetermined(90, "7020 T6 \xF3 40", "7020", "T6 \xF3 40"),
    Undetermined(91, "7020 T6 \xF3 20", "7020", "T6 \xF3 20"),
    Undetermined(92, "5754 H112 (L)", "5754", "H112 (L)"),
    Undetermined(93, "5083 H112 (L)", "5083", "H112 (L)"),
    Undetermined(94, "5083 H112 (T)", "5083", "H112 (T)"),
    Undetermined(95, "6082 T6 (L)", "6082", "T6 (L)"),
    Alloy(96, "6082 T6 (T)", "6082", "T6 (T)", 0.0, 100.0, 250.0, 290.0, 5.0, 125.0, 185.0, 0.0,
          0.0, "A", 0.0),
};

constexpr AlGuete kDefault = Alloy(kAlGueteRows, "?????", "?????", "", 0.0, 10.0, 180.0, 220.0, 1.0,
                                   75.0, 155.0, 0.42, 0.7, "A", 23.0);

// The user alloy list: empty in this program.
constexpr int kUserCount = 0;
const AlGuete* const kUserAlloys = nullptr;
int last_user_hit = -1;

}  // namespace

const AlGuete* Get_AlGuete(int32_t id) {
  if (id & kAlGueteUser) return Get_User_AlGuete(id);
  const int row = id & 0xffff;
  return row < kAlGueteRows ? &kAlloys[row] : &kDefault;
}

double Get_AlGuete_E_G(int32_t id, double* G) {
  const AlGuete* a = Get_AlGuete(id);
  if (G) *G = a->G;
  return a->E;
}

double Get_AlGuete_f0(int32_t id) { return Get_AlGuete(id)->f0; }

int Is_AlGuete_Class_B(int32_t id) {
  const char* c = Get_AlGuete(id)->buckling_class;
  return c && std::toupper(static_cast<unsigned char>(c[0])) == 'B' ? 1 : 0;
}

int Find_User_AlGuete(int32_t id) {
  const int32_t key = (id & 0x7fff) | kAlGueteUser;
  if (last_user_hit >= 0 && last_user_hit < kUserCount && kUserAlloys[last_user_hit].id == key) {
    return last_user_hit;
  }
  for (int i = 0; i < kUserCount; ++i) {
    if (kUserAlloys[i].id == key) return last_user_hit = i;
  }
  return -1;
}

const AlGuete* Get_User_AlGuete(int32_t id) {
  const int i = Find_User_AlGuete(id);
  return i >= 0 ? &kUserAlloys[i] : &kDefault;
}
