// Meaning and range of every number of an annex file: one row per field of NAD_Data, read
// by the checked reader of nad/nadfile.cpp and written into docs/annex.md by its test.
#include <climits>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>

#include "nad/nadfile.h"

namespace {

template <class T>
constexpr size_t Count_Of() {
  return sizeof(T) / sizeof(std::remove_all_extents_t<T>);
}
template <class T>
constexpr bool Is_Int() {
  return std::is_same_v<std::remove_all_extents_t<T>, int>;
}

#define NAD_MEMBER_TYPE(member) std::remove_reference_t<decltype(std::declval<NAD_Data&>().member)>
// A field whose range includes its lower bound, and one whose range lies above it.
#define NAD_IN(section, block, field, lo, hi, meaning)                                          \
  NAD_Field {                                                                                   \
    section, #field, offsetof(NAD_Data, block.field), Count_Of<NAD_MEMBER_TYPE(block.field)>(), \
        Is_Int<NAD_MEMBER_TYPE(block.field)>(), lo, hi, false, meaning                          \
  }
#define NAD_ABOVE(section, block, field, lo, hi, meaning)                                       \
  NAD_Field {                                                                                   \
    section, #field, offsetof(NAD_Data, block.field), Count_Of<NAD_MEMBER_TYPE(block.field)>(), \
        Is_Int<NAD_MEMBER_TYPE(block.field)>(), lo, hi, true, meaning                           \
  }

constexpr double kAnyInt0 = INT_MIN, kAnyInt1 = INT_MAX;
// Parameters the checks of this program do not read and whose meaning the file does not
// name: any number a table of the code can hold, never negative.
constexpr double kParMax = 1000.0;
// A choice among the annex's settings whose set the file does not name.
constexpr double kSettingMax = 9.0;

// Partial factors of materials are at least 1.0 (EN 1990 6.3.3) and below 3; reduction
// and long-term coefficients lie in (0, 1]; switches hold their documented sets.
const NAD_Field kNadFields[] = {
    // header
    NAD_Field{"header", "base_code", offsetof(NAD_Data, base_code), 1, true, kAnyInt0, kAnyInt1,
              false, "identification number of the annex"},
    NAD_Field{"header", "annex_code", offsetof(NAD_Data, annex_code), 1, true, kAnyInt0, kAnyInt1,
              false, "annex code; nonzero selects the national rules"},
    // EN 1990
    NAD_IN("EC0", ec0, building_factors, 0.0, 3.0, "partial factor for actions"),
    NAD_IN("EC0", ec0, psi, -1.0, 1.0, "combination coefficient psi"),
    NAD_IN("EC0", ec0, bridge_factors, 0.0, 3.0, "partial factor for actions on bridges"),
    NAD_IN("EC0", ec0, psi_bridge_1, -1.0, 1.0, "combination coefficient psi, road bridges"),
    NAD_IN("EC0", ec0, psi_bridge_2, -1.0, 1.0, "combination coefficient psi, footbridges"),
    NAD_IN("EC0", ec0, psi_bridge_3, -1.0, 1.0, "combination coefficient psi, railway bridges"),
    NAD_IN("EC0", ec0, psi_last, -1.0, 1.0, "combination coefficient psi"),
    // EN 1992
    NAD_IN("EC2", ec2, mode_96, 1, 2, "switch"),
    NAD_IN("EC2", ec2, mode_97, 1, 2, "switch"),
    NAD_IN("EC2", ec2, mode_93, 1, 2, "switch"),
    NAD_IN("EC2", ec2, vmin_mode, 1, 2, "switch of v_min: 1 as given, 2 strength-dependent"),
    NAD_IN("EC2", ec2, nu_mode, 1, 2,
           "switch of nu_1 and nu_2: 1 as given, 2 times (1 - f_ck/250)"),
    NAD_IN("EC2", ec2, vmin_mode_lw, 1, 2, "switch of v_min, lightweight concrete"),
    NAD_IN("EC2", ec2, nu_mode_lw, 1, 2, "switch of nu_1 and nu_2, lightweight concrete"),
    NAD_IN("EC2", ec2, nu3_mode, 1, 2, "switch of nu_3: 1 as given, 2 times (1 - f_ck/250)"),
    NAD_IN("EC2", ec2, mode_104, 1, 2, "switch"),
    NAD_IN("EC2", ec2, par_14, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, par_15, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, par_16, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, par_62, 0.0, kParMax, "parameter"),
    NAD_ABOVE("EC2", ec2, alpha_ct, 0.0, 1.0, "long-term coefficient on f_ctd, 3.1.6"),
    NAD_ABOVE("EC2", ec2, as_min_factor, 0.0, 1.0,
              "minimum reinforcement of beams, coefficient of f_ctm/f_yk, 9.2.1.1"),
    NAD_ABOVE("EC2", ec2, rho_w_min_factor, 0.0, 1.0, "minimum shear reinforcement, factor, 9.2.2"),
    NAD_IN("EC2", ec2, par_56, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, par_57, 0.0, kParMax, "parameter"),
    NAD_ABOVE("EC2", ec2, redist_k1, 0.0, 2.0, "moment redistribution k1, 5.5"),
    NAD_ABOVE("EC2", ec2, redist_k2, 0.0, 2.0, "moment redistribution k2"),
    NAD_ABOVE("EC2", ec2, redist_k3, 0.0, 2.0, "moment redistribution k3"),
    NAD_ABOVE("EC2", ec2, redist_k4, 0.0, 2.0, "moment redistribution k4"),
    NAD_ABOVE("EC2", ec2, redist_k5, 0.0, 2.0, "moment redistribution k5"),
    NAD_ABOVE("EC2", ec2, redist_k6, 0.0, 2.0, "moment redistribution k6"),
    NAD_ABOVE("EC2", ec2, nu_2, 0.0, 1.0,
              "strength reduction factor nu of the torsion struts, 6.3.2"),
    NAD_ABOVE("EC2", ec2, crdc, 0.0, 1.0, "shear: numerator of C_Rd,c, 6.2.2"),
    NAD_IN("EC2", ec2, vmin_factor, 0.0, 1.0, "shear: factor of v_min, 6.2.2"),
    NAD_IN("EC2", ec2, k1_sigma, 0.0, 1.0, "shear: factor k1 of the axial stress, 6.2.2"),
    NAD_ABOVE("EC2", ec2, nu_1, 0.0, 1.0,
              "strength reduction factor nu of V_Ed <= 0.5 b_w d nu f_cd, 6.2.2"),
    NAD_ABOVE("EC2", ec2, crdc_lw, 0.0, 1.0, "lightweight concrete: numerator of C_Rd,c, 11.6.1"),
    NAD_IN("EC2", ec2, vmin_factor_lw, 0.0, 1.0, "lightweight concrete: factor of v_min"),
    NAD_IN("EC2", ec2, k1_sigma_lw, 0.0, 1.0, "lightweight concrete: factor k1"),
    NAD_ABOVE("EC2", ec2, nu_1_lw, 0.0, 1.0, "lightweight concrete: nu, first"),
    NAD_ABOVE("EC2", ec2, cot_theta_min, 0.0, 4.0,
              "lower limit of the strut inclination cot(theta), 6.2.3"),
    NAD_ABOVE("EC2", ec2, cot_theta_max, 0.0, 4.0, "upper limit of cot(theta), 6.2.3"),
    NAD_IN("EC2", ec2, par_113, 0.0, kParMax, "parameter"),
    NAD_ABOVE("EC2", ec2, nu_3, 0.0, 1.0,
              "strength reduction factor nu_1 of the web struts, 6.2.3"),
    NAD_ABOVE("EC2", ec2, alpha_cw, 0.0, 2.5, "stress state in the compression chord, 6.2.3"),
    NAD_IN("EC2", ec2, k_flange, 0.0, 1.0, "flange shear: factor of f_ctd, 6.2.4"),
    NAD_ABOVE("EC2", ec2, k1_fatigue, 0.0, 1.0, "fatigue strength of concrete: k1, 6.8.7"),
    NAD_IN("EC2", ec2, k3_crack, 0.0, 10.0, "maximum crack spacing k3 [cm], 7.3.4"),
    NAD_IN("EC2", ec2, k4_crack, 0.0, 1.0, "maximum crack spacing k4, 7.3.4"),
    NAD_IN("EC2", ec2, joint_c, 0.0, 5.0, "joint shear: cohesion coefficient c, 6.2.5"),
    NAD_IN("EC2", ec2, joint_mu, 0.0, 2.0, "joint shear: friction coefficient mu, 6.2.5"),
    NAD_IN("EC2", ec2, c_min_dur, 0.0, 10.0, "minimum cover for durability [cm], 4.4.1.2"),
    NAD_IN("EC2", ec2, delta_c_dur, 0.0, 10.0, "addition to the minimum cover [cm], 4.4.1.2"),
    NAD_IN("EC2", ec2, nu3_mode_lw, 1, 2, "switch of nu_3, lightweight concrete"),
    NAD_ABOVE("EC2", ec2, nu_3_lw, 0.0, 1.0, "lightweight concrete: nu_3"),
    NAD_IN("EC2", ec2, par_112, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, col_as_min_mode, 1, 2, "switch of the column minimum reinforcement"),
    NAD_IN("EC2", ec2, col_as_min_n, 0.0, 1.0,
           "columns: minimum reinforcement, coefficient of N_Ed/f_yd, 9.5.2"),
    NAD_IN("EC2", ec2, mode_95, 1, 2, "switch of par_26"),
    NAD_IN("EC2", ec2, par_26, 0.0, 1.0, "further minimum reinforcement, ratio of A_c"),
    NAD_IN("EC2", ec2, mode_105, 0, 2, "switch"),
    NAD_IN("EC2", ec2, par_68, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, mode_106, 0, 1, "switch"),
    NAD_IN("EC2", ec2, par_63, 0.0, kParMax, "parameter"),
    NAD_ABOVE("EC2", ec2, alpha_cc, 0.0, 1.0, "long-term coefficient on f_cd, 3.1.6"),
    NAD_ABOVE("EC2", ec2, alpha_cc_pl, 0.0, 1.0, "alpha_cc of plain concrete, 12.3.1"),
    NAD_ABOVE("EC2", ec2, alpha_ct_pl, 0.0, 1.0, "alpha_ct of plain concrete, 12.3.1"),
    NAD_IN("EC2", ec2, par_58, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, par_65, 0.0, kParMax, "parameter"),
    NAD_ABOVE("EC2", ec2, nu_2_lw, 0.0, 1.0, "lightweight concrete: nu, second"),
    NAD_IN("EC2", ec2, par_64, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, par_66, 0.0, kParMax, "parameter"),
    NAD_ABOVE("EC2", ec2, fatigue_factor_1, 0.0, 3.0, "first factor of the fatigue check"),
    NAD_ABOVE("EC2", ec2, fatigue_factor_2, 0.0, 3.0, "second factor of the fatigue check"),
    NAD_IN("EC2", ec2, col_as_min_ac, 0.0, 1.0, "columns: minimum reinforcement, ratio of A_c"),
    NAD_IN("EC2", ec2, as_min_ratio, 0.0, 1.0,
           "beams: minimum reinforcement, lower ratio of b_t d"),
    NAD_IN("EC2", ec2, gamma_c, 1.0, 3.0, "partial factor of concrete, 2.4.2.4"),
    NAD_IN("EC2", ec2, gamma_s, 1.0, 3.0, "partial factor of reinforcing steel, 2.4.2.4"),
    NAD_IN("EC2", ec2, mode_114, 0, 2, "switch"),
    NAD_IN("EC2", ec2, annex_code, kAnyInt0, kAnyInt1, "annex code; the header's applies"),
    NAD_IN("EC2", ec2, joint_nu, 0.0, 1.0, "joint shear: strength reduction factor nu, 6.2.5"),
    NAD_ABOVE("EC2", ec2, alpha_lcc, 0.0, 1.0, "alpha_cc of lightweight concrete, 11.3.5"),
    NAD_ABOVE("EC2", ec2, alpha_lct, 0.0, 1.0, "alpha_ct of lightweight concrete, 11.3.5"),
    NAD_IN("EC2", ec2, mode_107, 1, 3, "switch"),
    NAD_IN("EC2", ec2, par_69, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, gamma_ce, 1.0, 3.0,
           "factor on the design modulus for second-order effects, 5.8.6"),
    NAD_IN("EC2", ec2, par_70, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, lambda_mode, 1, 2, "switch of the slenderness limit"),
    NAD_ABOVE("EC2", ec2, lambda_lim_factor, 0.0, 100.0,
              "numerator of the slenderness limit, 5.8.3.1"),
    NAD_IN("EC2", ec2, par_35, 0.0, kParMax, "parameter"),
    NAD_ABOVE("EC2", ec2, alpha_cc_br, 0.0, 1.0, "bridges: alpha_cc"),
    NAD_ABOVE("EC2", ec2, alpha_ct_br, 0.0, 1.0, "bridges: alpha_ct"),
    NAD_ABOVE("EC2", ec2, crdc_br, 0.0, 1.0, "bridges: numerator of C_Rd,c"),
    NAD_IN("EC2", ec2, vmin_factor_br, 0.0, 1.0, "bridges: factor of v_min"),
    NAD_IN("EC2", ec2, k1_sigma_br, 0.0, 1.0, "bridges: factor k1"),
    NAD_ABOVE("EC2", ec2, cot_theta_min_br, 0.0, 4.0, "bridges: lower limit of cot(theta)"),
    NAD_ABOVE("EC2", ec2, cot_theta_max_br, 0.0, 4.0, "bridges: upper limit of cot(theta)"),
    NAD_ABOVE("EC2", ec2, alpha_cw_br, 0.0, 2.5, "bridges: alpha_cw"),
    NAD_ABOVE("EC2", ec2, nu_3_br, 0.0, 1.0, "bridges: nu_3"),
    NAD_ABOVE("EC2", ec2, k1_fatigue_br, 0.0, 1.0, "bridges: k1 of the fatigue strength"),
    NAD_IN("EC2", ec2, col_as_min_n_br, 0.0, 1.0,
           "bridges: column minimum reinforcement, coefficient of N_Ed/f_yd"),
    NAD_IN("EC2", ec2, col_as_min_ac_br, 0.0, 1.0,
           "bridges: column minimum reinforcement, ratio of A_c"),
    NAD_IN("EC2", ec2, col_as_min_mode_br, 1, 2,
           "bridges: switch of the column minimum reinforcement"),
    NAD_IN("EC2", ec2, vmin_mode_br, 1, 2, "bridges: switch of v_min"),
    NAD_IN("EC2", ec2, nu3_mode_br, 1, 2, "bridges: switch of nu_3"),
    NAD_ABOVE("EC2", ec2, stress_k1, 0.0, 1.0, "stress limitation k1, 7.2"),
    NAD_ABOVE("EC2", ec2, stress_k2, 0.0, 1.0, "stress limitation k2, 7.2"),
    NAD_ABOVE("EC2", ec2, stress_k3, 0.0, 1.0, "stress limitation k3, 7.2"),
    NAD_ABOVE("EC2", ec2, stress_k4, 0.0, 1.0, "stress limitation k4, 7.2"),
    NAD_ABOVE("EC2", ec2, stress_k5, 0.0, 1.0, "stress limitation k5, 7.2"),
    NAD_IN("EC2", ec2, gamma_c_2, 1.0, 3.0, "second set of concrete partial factors"),
    NAD_IN("EC2", ec2, gamma_s_2, 1.0, 3.0, "second set of steel partial factors"),
    NAD_IN("EC2", ec2, r_sup_1, 1.0, 2.0, "prestressing force, upper factor r_sup, 5.10.9"),
    NAD_ABOVE("EC2", ec2, r_inf_1, 0.0, 1.0, "prestressing force, lower factor r_inf, 5.10.9"),
    NAD_IN("EC2", ec2, r_sup_2, 1.0, 2.0, "prestressing force, upper factor r_sup, second pair"),
    // The Eurocode set leaves r_inf_2 at 0: not given.
    NAD_IN("EC2", ec2, r_inf_2, 0.0, 1.0, "prestressing force, lower factor r_inf, second pair"),
    NAD_IN("EC2", ec2, par_67, 0.0, kParMax, "parameter"),
    // EN 1993
    NAD_IN("EC3-1", ec3.ec3_1, gamma_m, 1.0, 3.0, "gamma_M0, gamma_M1, gamma_M2, 6.1"),
    NAD_IN("EC3-1", ec3.ec3_1, setting_1, 0, kSettingMax, "setting"),
    NAD_ABOVE("EC3-1", ec3.ec3_1, factor_1, 0.0, 3.0, "factor"),
    NAD_IN("EC3-1", ec3.ec3_1, lambda_lt0, 0.0, 1.0,
           "lateral-torsional buckling: plateau length, 6.3.2.3"),
    NAD_ABOVE("EC3-1", ec3.ec3_1, beta_lt, 0.0, 1.0, "lateral-torsional buckling: beta, 6.3.2.3"),
    NAD_IN("EC3-1", ec3.ec3_1, setting_2, 0, kSettingMax, "setting"),
    NAD_ABOVE("EC3-1", ec3.ec3_1, factor_2, 0.0, 3.0, "factor"),
    NAD_IN("EC3-1", ec3.ec3_1, setting_3, 0, kSettingMax, "setting"),
    NAD_ABOVE("EC3-1", ec3.ec3_1, factor_3, 0.0, 3.0, "factor"),
    NAD_IN("EC3-8", ec3.ec3_8, joint_factors, 1.0, 3.0,
           "partial factor of joints, EN 1993-1-8 2.2"),
    NAD_IN("EC3-8", ec3.ec3_8, setting, 0, kSettingMax, "setting"),
    NAD_ABOVE("EC3-8", ec3.ec3_8, eta, 0.0, 3.0, "factor eta"),
    NAD_IN("EC3-8", ec3.ec3_8, fatigue_factors, 1.0, 3.0, "gamma_Mf, EN 1993-1-9 Table 3.1"),
    NAD_IN("EC3-8", ec3.ec3_8, gamma_m_ser, 1.0, 3.0, "gamma_M,ser"),
    // EN 1995
    NAD_IN("EC5", ec5, setting_1, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, setting_2, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, gamma_m, 1.0, 3.0, "partial factor of timber products, 2.4.1"),
    NAD_IN("EC5", ec5, setting_3, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, setting_4, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, setting_5, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, setting_6, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, setting_7, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, setting_8, 0, kSettingMax, "setting"),
    NAD_ABOVE("EC5", ec5, factor_1, 0.0, 3.0, "factor"),
    NAD_ABOVE("EC5", ec5, factor_2, 0.0, 3.0, "factor"),
    NAD_ABOVE("EC5", ec5, factor_3, 0.0, 3.0, "factor"),
    NAD_ABOVE("EC5", ec5, k_mod, 0.0, 1.5, "k_mod by load duration and service class, Table 3.1"),
    NAD_IN("EC5", ec5, k_def, 0.0, 5.0, "k_def by service class, Table 3.2"),
    NAD_IN("EC5", ec5, deflection_limits, 10.0, 10000.0,
           "deflection limit as a divisor of the span"),
    NAD_IN("EC5", ec5, shear_rule, 1, 2,
           "2: f_v,k = 3.5 N/mm^2 for glued laminated timber of the DIN group"),
    NAD_ABOVE("EC5", ec5, k_cr, 0.0, 1.0, "crack factor k_cr for shear, 6.1.7"),
    NAD_IN("EC5", ec5, setting_10, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, setting_9, 0, kSettingMax, "setting"),
    NAD_ABOVE("EC5", ec5, factor_4, 0.0, 3.0, "factor"),
    NAD_IN("EC5", ec5, switch_2, 0, 1, "switch"),
    NAD_IN("EC5", ec5, switch_1, 0, 1, "switch"),
    NAD_IN("EC5", ec5, switch_3, 0, 1, "switch"),
    NAD_IN("EC5", ec5, switch_4, 0, 1, "switch"),
    NAD_IN("EC5", ec5, value_1, 0.0, 1.0, "value"),
    NAD_ABOVE("EC5", ec5, value_2, 0.0, 10.0, "value"),
    NAD_ABOVE("EC5", ec5, value_3, 0.0, 10.0, "value"),
    NAD_ABOVE("EC5", ec5, value_4, 0.0, 10.0, "value"),
    // EN 1996
    NAD_IN("EC6", ec6, annex_code, kAnyInt0, kAnyInt1, "annex code; the header's applies"),
    NAD_IN("EC6", ec6, factors, 1.0, 5.0, "partial factor of masonry"),
    // EN 1999
    NAD_IN("EC9", ec9, partial_factors, 1.0, 5.0, "partial factor of aluminium"),
};

#undef NAD_IN
#undef NAD_ABOVE
#undef NAD_MEMBER_TYPE

}  // namespace

std::span<const NAD_Field> NAD_Fields() { return kNadFields; }
