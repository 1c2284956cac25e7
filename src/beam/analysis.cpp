// Stand-in until the stiffness analysis is built: no results.
#include "beam/analysis.h"

int Calc_Durchlauftraeger() { return 1; }
