// Design of one reinforced-concrete beam point (bending, shear and crack minimum
// reinforcement) for the beam's concrete check.
#pragma once

#include "beam/stab_bempunkt.h"

// Designs the point: clears the outputs and flags, tests the input, designs for M and V and
// fills the reinforcement, the ratio and the flags of the record.
void Calc_Stab_Bemessung(Stab_BemPunkt* punkt);
