// Continuous-beam analysis by the stiffness method: beam model, load columns, element
// forces and deflections, envelopes.
#pragma once

// Analyses the beam of JobData; 1 done, 0 failed (singular system).
int Calc_Durchlauftraeger();
