// National annexes: the active annex with its blocks per Eurocode part. Stand-in until
// the annex files are read: the EC5 block at its initial values.
#pragma once

struct NAD_EC5_Data {
  int annex_code;
  int version;
  int setting_1;
  int setting_2;
  double gamma_m[10];
  int setting_3, setting_4, setting_5, setting_6, setting_7, setting_8, setting_9;
  double factor_1, factor_2, factor_3;
  double factor_4;
  double k_mod[5][3];
  double k_def[3];
  double deflection_limits[3][2];
  int shear_rule;
  int setting_10;
  double k_cr[2];
  int switch_1, switch_2, switch_3, switch_4;
  double value_1, value_2, value_3, value_4;
};

// The EC5 block of the active annex, loading the annex on first use.
const NAD_EC5_Data* Get_NAD_EC5();
