// Checks of the beam at every result point, run by the analysis driver for the job's
// material: timber after EN 1995-1-1 here, steel through the steel-check interface and
// reinforced concrete through the design of a beam point. Results in Beam_Results.
#pragma once

// Timber: utilisation in bending and shear per point, and kh.
void Check_Holz();

// Steel: utilisation per point from the steel-check interface.
void Check_Stahl();

// Reinforced concrete: required reinforcement per point, its maxima and the flags.
void Check_Stahlbeton();
