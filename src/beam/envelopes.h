// Envelopes of the beam results over the live-load columns (characteristic and factored
// after EN 1990 (6.10): the permanent set at gamma_G,sup 1.35, the minimum and maximum with
// the permanent load at gamma_G,sup 1.35 or gamma_G,inf 1.0, whichever gives the extreme,
// and the live loads at gamma_Q 1.5), and two lookups in the model for the system sketch and the
// table of support reactions of the output list.
#pragma once

// Partial factors of EN 1990 (6.10) with Table A1.2(B): permanent actions unfavourable
// (gamma_G,sup) and favourable (gamma_G,inf), variable actions (gamma_Q). The output list
// prints them as the combination it names.
inline constexpr double kGammaG_sup = 1.35;
inline constexpr double kGammaG_inf = 1.0;
inline constexpr double kGammaQ = 1.5;

// Fills Beam_Envelopes from the load columns of Beam_Results. 1 done.
int Calc_Envelopes();

// x (m) of the middle of the longest element of the span (1-based), or of all elements for
// span 0; the first of equally long elements wins; 0.0 when no element belongs to the span.
double Get_Longest_Element_Mid(int span);

// Support reactions, one row {minimum, permanent, maximum} per restraint in node order: the
// clamping moment of a fixed left end (kNm), the force of every support (kN, upward
// positive), the clamping moment of a fixed right end (kNm); both moments are the bending
// moments at the beam's ends. The caller gives room for node count + 2 rows. Row count.
int Get_Lagerreaktionen(double rows[][3]);
