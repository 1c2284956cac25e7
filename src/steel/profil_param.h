// Closed-form section values of bars that are not analysed as thin-walled models: the
// rectangle (flat bar), the circle or circular ring (round bar) and a few further forms,
// and the St. Venant torsion of a solid rectangle by its series solution. Stateless;
// serves the profile module, which stores the values as a section given by its values.
#pragma once

// Places of the result array.
enum Param_Profil_Value {
  kParam_A = 0,         // area
  kParam_WT = 1,        // torsion modulus (torsion moment per largest shear stress)
  kParam_Wy_Lower = 2,  // I_y / distance of the lower face (positive)
  kParam_Wy_Upper = 3,  // I_y / -distance of the upper face (negative)
  kParam_Wz_Pos = 4,    // I_z / half width
  kParam_Wz_Neg = 5,    // -I_z / half width
  kParam_Av_Z = 6,      // shear divisor for V_z: tau_max = V_z / Av_z
  kParam_Av_Y = 7,      // shear divisor for V_y
  kParam_Iy = 8,
  kParam_Iz = 9,
  kParam_IT = 10,  // St. Venant torsion constant
  kParam_Ys = 11,  // centroid y (0: symmetric about the vertical axis)
  kParam_Zs = 12,  // centroid z from the upper face down (form 3: from the lower face up)
  kParam_Y_Min = 13,
  kParam_Y_Max = 14,
  kParam_Z_Min = 15,
  kParam_Z_Max = 16,
  kParam_Count = 17
};

// Forms: 1 rectangle (width b, height h), 2 T section (flange width, web height, web
// thickness, flange thickness), 3 I section with unequal flanges (upper flange thickness
// and width, web height and thickness, lower flange thickness and width), 4 circle or ring
// (outer diameter, inner diameter; <= 0 solid), 99 given values in m units; any other form
// writes A, 0 and two moduli from the m-unit values d1, d4, d3 whatever the count. Forms
// 1-4 keep the unit of the dimensions. Writes the first count results (zeros behind the
// seventeenth); 0.
int Calc_Param_Profil_Values(int form, const float* d, double* results, int count);

// St. Venant torsion of a solid rectangle a x b (sides in either order): I_T into *IT, the
// result is the torsion modulus W_T; both 0 for a side <= 0.
double Calc_Rect_Torsion(double a, double b, double* IT);
