#include "nad/nadec2.h"

#include <array>
#include <cstring>
#include <utility>

#include "material/matmode.h"

namespace {

// Names of the design situations, exposure classes and joint roughness classes, in code
// page 850 (octal 204 a-umlaut, 201 u-umlaut, 341 sharp s, 224 o-umlaut).
const char* const kSituationNames[kNadSituations] = {"st\204ndig/ver\204nderlich", "Erm\201dung",
                                                     "Erdbeben", "au\341ergew\224hnlich"};
const char* const kExposureNames[kNadExposureClasses] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                                         "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
const char* const kJointNames[kNadJointClasses] = {"verzahnt", "rau", "glatt", "sehr glatt"};

template <size_t N>
void Copy_Text(char (&target)[N], const char* text) {
  size_t n = 0;
  while (n + 1 < N && text[n] != '\0') {
    target[n] = text[n];
    ++n;
  }
  target[n] = '\0';
}

// One scalar of the block: its value for the Eurocode families and for the others.
template <class T>
struct Family_Value {
  T NAD_EC2_Data::*field;
  T eurocode;
  T other;
};

// One array of the block: its values for the Eurocode families and for the others.
template <size_t N>
struct Family_Array {
  double (NAD_EC2_Data::*field)[N];
  std::array<double, N> eurocode;
  std::array<double, N> other;
};

// The Eurocode column holds the recommended values of EN 1992-1-1 and EN 1992-2; the
// other column those of the DIN families.
constexpr Family_Array<kNadExposureClasses> kExposureArrays[] = {
    // Table 4.4N, structural class S4 [cm]
    {&NAD_EC2_Data::c_min_dur,
     {0.0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5},
     {0.0, 0.0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0}},
    {&NAD_EC2_Data::delta_c_dur,
     {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
     {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5, 0.0, 1.0, 0.5, 0.0}},
};

constexpr Family_Array<kNadSituations> kSituationArrays[] = {
    // 2.4.2.4: persistent/transient, fatigue, earthquake, accidental
    {&NAD_EC2_Data::gamma_c, {1.5, 1.5, 1.5, 1.2}, {1.5, 1.5, 1.5, 1.3}},
    {&NAD_EC2_Data::gamma_s, {1.15, 1.15, 1.15, 1.0}, {1.15, 1.15, 1.15, 1.0}},
    {&NAD_EC2_Data::gamma_c_2, {1.5, 1.5, 1.5, 1.2}, {1.5, 1.5, 1.5, 1.3}},
    {&NAD_EC2_Data::gamma_s_2, {1.15, 1.15, 1.15, 1.0}, {1.15, 1.15, 1.15, 1.0}},
};

constexpr Family_Array<5> kPar63 = {
    &NAD_EC2_Data::par_63, {1.0, 1.3, 1.5, 1.2, 0.4}, {1.0, 0.8, 0.6, 0.7, 2.4}};

// Joint shear, 6.2.5: the Eurocode values; the other families with mode word 1, and with
// mode word 0.
constexpr Family_Array<kNadJointClasses> kJointArrays[] = {
    {&NAD_EC2_Data::joint_c, {0.5, 0.4, 0.2, 0.05}, {2.4, 2.0, 1.4, 0.0}},
    {&NAD_EC2_Data::joint_mu, {0.9, 0.7, 0.6, 0.5}, {1.0, 0.7, 0.6, 0.5}},
    {&NAD_EC2_Data::joint_nu, {0.6, 0.6, 0.6, 0.6}, {0.75, 0.75, 0.75, 0.75}},
};
constexpr Family_Array<kNadJointClasses> kJointArraysMode0[] = {
    {&NAD_EC2_Data::joint_c, {}, {0.5, 0.4, 0.2, 0.0}},
    {&NAD_EC2_Data::joint_mu, {}, {0.9, 0.7, 0.6, 0.5}},
    {&NAD_EC2_Data::joint_nu, {}, {0.7, 0.5, 0.2, 0.0}},
};

constexpr Family_Value<double> kValues[] = {
    {&NAD_EC2_Data::fatigue_factor_1, 1.0, 1.0},
    {&NAD_EC2_Data::fatigue_factor_2, 1.0, 1.0},
    {&NAD_EC2_Data::par_14, 1.0, 1.5},
    {&NAD_EC2_Data::par_15, 0.0, 0.0},
    {&NAD_EC2_Data::par_16, 0.0, 0.0},
    {&NAD_EC2_Data::alpha_cc, 1.0, 0.85},  // 3.1.6
    {&NAD_EC2_Data::alpha_ct, 1.0, 1.0},
    {&NAD_EC2_Data::alpha_cc_pl, 0.8, 0.85},  // 12.3.1
    {&NAD_EC2_Data::alpha_ct_pl, 0.8, 1.0},
    {&NAD_EC2_Data::alpha_lcc, 0.85, 0.75},  // 11.3.5
    {&NAD_EC2_Data::alpha_lct, 0.85, 1.0},
    {&NAD_EC2_Data::gamma_ce, 1.2, 1.5},        // 5.8.6(3)
    {&NAD_EC2_Data::as_min_factor, 0.26, 1.0},  // 9.2.1.1
    {&NAD_EC2_Data::col_as_min_n, 0.1, 0.15},   // 9.5.2
    {&NAD_EC2_Data::par_26, 0.002, 0.0015},
    {&NAD_EC2_Data::as_min_ratio, 0.0013, 0.0},
    {&NAD_EC2_Data::col_as_min_ac, 0.002, 0.0},
    {&NAD_EC2_Data::redist_k1, 0.44, 0.64},  // 5.5(4)
    {&NAD_EC2_Data::redist_k2, 1.25, 0.8},
    {&NAD_EC2_Data::redist_k3, 0.54, 0.72},
    {&NAD_EC2_Data::redist_k4, 1.25, 0.8},
    {&NAD_EC2_Data::redist_k5, 0.7, 0.7},
    {&NAD_EC2_Data::redist_k6, 0.8, 0.85},
    {&NAD_EC2_Data::par_35, 0.7, 0.8},
    {&NAD_EC2_Data::crdc, 0.18, 0.15},  // 6.2.2
    {&NAD_EC2_Data::vmin_factor, 0.0525, 0.0},
    {&NAD_EC2_Data::k1_sigma, 0.15, 0.12},
    // nu of the bound V_Ed <= 0.5 b_w d nu f_cd (6.5) and of the torsion struts (6.30): the
    // recommended 0.6 (1 - f_ck/250) (6.6N); the DIN column as the German annex gives them,
    // 0.675 (NDP 6.2.2 (6)) and 0.525 nu_2 (NDP 6.3.2 (4)), as they stand (nu_mode 1).
    {&NAD_EC2_Data::nu_1, 0.6, 0.675},
    {&NAD_EC2_Data::nu_2, 0.6, 0.525},
    {&NAD_EC2_Data::crdc_lw, 0.15, 0.15},  // 11.6.1
    {&NAD_EC2_Data::vmin_factor_lw, 0.042, 0.0},
    {&NAD_EC2_Data::k1_sigma_lw, 0.15, 0.12},
    {&NAD_EC2_Data::nu_1_lw, 0.5, 0.75},
    {&NAD_EC2_Data::nu_2_lw, 0.5, 0.75},
    {&NAD_EC2_Data::cot_theta_min, 1.0, 0.5773503},  // 6.2.3(2); cot 60 degrees
    {&NAD_EC2_Data::cot_theta_max, 2.5, 3.0},
    {&NAD_EC2_Data::nu_3, 0.6, 0.75},
    {&NAD_EC2_Data::nu_3_lw, 0.5, 0.75},
    {&NAD_EC2_Data::alpha_cw, 1.0, 1.0},
    {&NAD_EC2_Data::k_flange, 0.4, 0.0},            // 6.2.4(6)
    {&NAD_EC2_Data::rho_w_min_factor, 0.08, 0.16},  // 9.2.2(5)
    {&NAD_EC2_Data::par_56, 1.0, 1.0},
    {&NAD_EC2_Data::par_57, 1.2, 1.2},
    {&NAD_EC2_Data::par_58, 1.5, 1.0},
    {&NAD_EC2_Data::k3_crack, 3.4, 0.0},  // 7.3.4(3)
    {&NAD_EC2_Data::k4_crack, 0.425, 1.0 / 3.6},
    {&NAD_EC2_Data::k1_fatigue, 0.85, 1.0},  // 6.8.7(1)
    {&NAD_EC2_Data::par_62, 1.0, 1.0},
    {&NAD_EC2_Data::par_64, 1.0, 1.0},
    {&NAD_EC2_Data::par_65, 0.15, 0.25},
    {&NAD_EC2_Data::par_66, 0.25, 0.25},
    {&NAD_EC2_Data::par_67, 200.0, 200.0},
    {&NAD_EC2_Data::par_68, 0.5, 0.0},
    {&NAD_EC2_Data::par_69, 1.1, 1.0},
    {&NAD_EC2_Data::par_70, 0.95, 1.0},
    {&NAD_EC2_Data::lambda_lim_factor, 10.78, 16.0},  // 5.8.3.1: 20 A B C = 20 0.7 1.1 0.7
};

// nu3_mode: nu_1 of V_Rd,max is reduced by (1 - f_ck/250) in the recommended set (6.6N); the
// German annex gives it as it stands, 0.75 nu_2 (NDP 6.2.3 (3)).
constexpr Family_Value<int> kSwitches[] = {
    {&NAD_EC2_Data::mode_93, 2, 2},     {&NAD_EC2_Data::col_as_min_mode, 2, 2},
    {&NAD_EC2_Data::mode_95, 2, 2},     {&NAD_EC2_Data::mode_96, 2, 1},
    {&NAD_EC2_Data::mode_97, 2, 1},     {&NAD_EC2_Data::vmin_mode, 2, 2},
    {&NAD_EC2_Data::nu_mode, 2, 1},     {&NAD_EC2_Data::vmin_mode_lw, 2, 2},
    {&NAD_EC2_Data::nu_mode_lw, 2, 2},  {&NAD_EC2_Data::nu3_mode, 2, 1},
    {&NAD_EC2_Data::nu3_mode_lw, 2, 2}, {&NAD_EC2_Data::mode_104, 2, 2},
    {&NAD_EC2_Data::mode_105, 1, 1},    {&NAD_EC2_Data::mode_106, 0, 0},
    {&NAD_EC2_Data::mode_107, 1, 1},    {&NAD_EC2_Data::lambda_mode, 2, 2},
};

// The bridge set (EN 1992-2) of the Eurocode families; the other families take the values
// of the normal-concrete counterpart.
template <class T>
struct Bridge_Value {
  T NAD_EC2_Data::*field;
  T eurocode;
  T NAD_EC2_Data::*counterpart;
};

constexpr Bridge_Value<double> kBridgeValues[] = {
    {&NAD_EC2_Data::alpha_cc_br, 0.85, &NAD_EC2_Data::alpha_cc},
    {&NAD_EC2_Data::alpha_ct_br, 1.0, &NAD_EC2_Data::alpha_ct},
    {&NAD_EC2_Data::crdc_br, 0.18, &NAD_EC2_Data::crdc},
    {&NAD_EC2_Data::vmin_factor_br, 0.0525, &NAD_EC2_Data::vmin_factor},
    {&NAD_EC2_Data::k1_sigma_br, 0.15, &NAD_EC2_Data::k1_sigma},
    {&NAD_EC2_Data::cot_theta_min_br, 1.0, &NAD_EC2_Data::cot_theta_min},
    {&NAD_EC2_Data::cot_theta_max_br, 2.5, &NAD_EC2_Data::cot_theta_max},
    {&NAD_EC2_Data::alpha_cw_br, 1.0, &NAD_EC2_Data::alpha_cw},
    {&NAD_EC2_Data::nu_3_br, 0.6, &NAD_EC2_Data::nu_3},
    {&NAD_EC2_Data::k1_fatigue_br, 0.85, &NAD_EC2_Data::k1_fatigue},
    {&NAD_EC2_Data::col_as_min_n_br, 0.1, &NAD_EC2_Data::col_as_min_n},
    {&NAD_EC2_Data::col_as_min_ac_br, 0.002, &NAD_EC2_Data::col_as_min_ac},
};

constexpr Bridge_Value<int> kBridgeSwitches[] = {
    {&NAD_EC2_Data::col_as_min_mode_br, 2, &NAD_EC2_Data::col_as_min_mode},
    {&NAD_EC2_Data::vmin_mode_br, 2, &NAD_EC2_Data::vmin_mode},
    {&NAD_EC2_Data::nu3_mode_br, 2, &NAD_EC2_Data::nu3_mode},
};

// Set for the Eurocode families only; the other families keep what the block holds, as
// does r_inf_2 in every family.
constexpr std::pair<double NAD_EC2_Data::*, double> kEurocodeOnly[] = {
    {&NAD_EC2_Data::stress_k1, 0.6},  // 7.2
    {&NAD_EC2_Data::stress_k2, 0.45}, {&NAD_EC2_Data::stress_k3, 0.8},
    {&NAD_EC2_Data::stress_k4, 1.0},  {&NAD_EC2_Data::stress_k5, 0.65},
    {&NAD_EC2_Data::r_sup_1, 1.05},  // 5.10.9
    {&NAD_EC2_Data::r_sup_2, 1.1},    {&NAD_EC2_Data::r_inf_1, 0.9},
};

template <size_t N, size_t K>
void Set_Arrays(NAD_EC2_Data* b, const Family_Array<N> (&arrays)[K], bool eurocode) {
  for (const auto& a : arrays) {
    const std::array<double, N>& values = eurocode ? a.eurocode : a.other;
    for (size_t i = 0; i < N; ++i) (b->*a.field)[i] = values[i];
  }
}

template <class T, size_t K>
void Set_Values(NAD_EC2_Data* b, const Family_Value<T> (&values)[K], bool eurocode) {
  for (const auto& v : values) b->*v.field = eurocode ? v.eurocode : v.other;
}

template <class T, size_t K>
void Set_Bridge(NAD_EC2_Data* b, const Bridge_Value<T> (&values)[K], bool eurocode) {
  for (const auto& v : values) b->*v.field = eurocode ? v.eurocode : b->*v.counterpart;
}

}  // namespace

void Init_NAD_EC2(int family, NAD_EC2_Data* block) {
  if (!block) return;
  block->par_112 = 0.0;
  block->par_113 = 0.0;
  block->mode_114 = 0;
  block->annex_code = 0;
  block->version = 1;
  for (int i = 0; i < kNadSituations; ++i) Copy_Text(block->situation_names[i], kSituationNames[i]);
  for (int i = 0; i < kNadExposureClasses; ++i)
    Copy_Text(block->exposure_names[i], kExposureNames[i]);
  for (int i = 0; i < kNadJointClasses; ++i) Copy_Text(block->joint_names[i], kJointNames[i]);
  const bool eurocode = family == kNadFamilyEurocode || family == kNadFamilyEurocodeBridge;
  Set_Arrays(block, kExposureArrays, eurocode);
  Set_Arrays(block, kSituationArrays, eurocode);
  Set_Arrays(block, {kPar63}, eurocode);
  if (eurocode || Get_StahlBeton_Modus() == 1)
    Set_Arrays(block, kJointArrays, eurocode);
  else
    Set_Arrays(block, kJointArraysMode0, false);
  Set_Values(block, kValues, eurocode);
  Set_Values(block, kSwitches, eurocode);
  Set_Bridge(block, kBridgeValues, eurocode);
  Set_Bridge(block, kBridgeSwitches, eurocode);
  if (eurocode)
    for (const auto& [field, value] : kEurocodeOnly) block->*field = value;
  Set_NAD_EC2_Brandwerte(block);
  block->steel_fatigue_factor = 1.0;  // gamma_F,fat 1.0 in the recommended set and the German annex
}

void Set_NAD_EC2_Brandwerte(NAD_EC2_Data* block) {
  if (!block) return;
  const bool german = block->annex_code != 0;
  block->fireConductivityMode = german ? 0 : 1;
  block->fireConductivityFactor = german ? 1.0 : 0.0;
  block->fireAzFactor = 1.1;
  block->fireFcFactor = 1.0;
  block->fireSteelClass = 0;
  block->fireHscClass = 0;
}

void Copy_NAD_EC2(NAD_EC2_Data* target, const NAD_EC2_Data* source) {
  if (!target || !source || target == source) return;
  // The texts keep the target's bytes behind the copied text, so they are copied apart.
  NAD_EC2_Data kept = *target;
  *target = *source;
  target->version = kept.version;
  target->par_112 = kept.par_112;
  target->par_113 = kept.par_113;
  std::memcpy(target->exposure_names, kept.exposure_names, sizeof kept.exposure_names);
  std::memcpy(target->joint_names, kept.joint_names, sizeof kept.joint_names);
  std::memcpy(target->situation_names, kept.situation_names, sizeof kept.situation_names);
  for (int i = 0; i < kNadExposureClasses; ++i)
    Copy_Text(target->exposure_names[i], source->exposure_names[i]);
  for (int i = 0; i < kNadJointClasses; ++i)
    Copy_Text(target->joint_names[i], source->joint_names[i]);
  for (int i = 0; i < kNadSituations; ++i)
    Copy_Text(target->situation_names[i], source->situation_names[i]);
}
