// Check flags and material values of the steel and aluminium section check: turns the mode
// pair of a check and the four option words of a member section into the check flag word
// (which checks run), and gives the material values (yield strength, moduli, material id)
// by design code, the report label set and the stress mode asked of the profile module.
// State: the selected label set. Serves the section check.
#pragma once

#include <cstdint>

struct Stahl_Mode;
struct Stahl_Section;

// Check flag word.
constexpr int32_t kCheck_Interaction = 0x1;      // plastic interaction of standard shapes
constexpr int32_t kCheck_Sigma = 0x4;            // sigma / sigma_Rd
constexpr int32_t kCheck_Tau = 0x8;              // tau / tau_Rd
constexpr int32_t kCheck_Sigma_v = 0x10;         // comparison stress / sigma_v,Rd
constexpr int32_t kCheck_El747 = 0x20;           // comparison stress not needed at low stresses
constexpr int32_t kCheck_El749 = 0x40;           // comparison-stress resistance raised by 1.1
constexpr int32_t kCheck_El750 = 0x80;           // plastic-modulus ratios of I profiles
constexpr int32_t kCheck_Elastic_Rules = 0x31c;  // set with the rules 0x20/0x40/0x80
constexpr int32_t kCheck_Reduced_fy = 0x400;
constexpr int32_t kCheck_Classes = 0x1000;  // width-to-thickness classification
constexpr int32_t kCheck_Buckling_1 = 0x10000;
constexpr int32_t kCheck_Buckling_2 = 0x20000;
constexpr int32_t kCheck_Buckling_3 = 0x40000;
constexpr int32_t kCheck_Buckling = 0x70000;
constexpr int32_t kCheck_TSV = 0x100000;  // partial-internal-forces method
constexpr int32_t kCheck_Plastic_Variant = 0x200000;
constexpr int32_t kCheck_PLO = 0x400000;         // strain iteration
constexpr int32_t kCheck_TSV_EX = 0x1000000;     // extended partial-internal-forces method
constexpr int32_t kCheck_Elastic_Block = 0x3fc;  // bits 0x4 ... 0x200

// Mode bits.
constexpr int32_t kMode_No_Section_Checks = 0x20000;  // word 1
constexpr int32_t kMode_No_Buckling = 0x40000;        // word 1
constexpr int32_t kMode_Reduced_fy = 0x10000;         // word 2

// Design code of a mode pair (0 without one).
int Get_Stahl_Code(const Stahl_Mode* mode);

// The elastic fall-back set of a design code: 0x10 for EN 1993-1-1, 0x3fc otherwise.
int32_t Get_Stahl_Fallback(int code);

// The check flag word of the mode pair and the option words of the description block.
int32_t Make_Stahl_Check_Flags(const Stahl_Mode* mode, const Stahl_Section* section,
                               const char* name, const float* d, int full_output);

// Yield strength [N/mm^2] for the thickness t [mm]: f0 of the alloy for EN 1999-1-1, else
// the steel grade's; 235 without a mode pair.
double Get_Material_fy(const Stahl_Mode* mode, int32_t material, double t);

// E [N/mm^2], G into *G when given; 210000 and 81000 without a mode pair.
double Get_Material_E_G(const Stahl_Mode* mode, int32_t material, double* G);

// Material id of a grade id: for EN 1999-1-1 its low 16 bits, else the low 16 bits with bit
// 16 for EN 1993-1-1 (also without a mode pair).
int32_t Get_Material_Id(const Stahl_Mode* mode, int32_t grade);

// Report labels of the selected design code: slenderness symbol, shear symbol, primary and
// secondary torsion, bimoment.
struct Stahl_Labels {
  const char* slenderness;
  const char* shear;
  const char* torsion_p;
  const char* torsion_s;
  const char* bimoment;
};
void Select_Stahl_Labels(int32_t mode_word_1);
const Stahl_Labels& Get_Stahl_Labels();

// The stress mode of the profile module for the shape code: 4, or with full output 1 (7 for
// the round bar).
int Get_Profil_Value_Mode(int shape_code, int full_output);
