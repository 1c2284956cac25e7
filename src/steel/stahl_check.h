// Steel-check interface of the beam analysis: options of the section check, the current
// profile and grade, the utilisation of the profile under one set of internal forces, and
// the list of the twelve steel grades for the input panel.
#pragma once

#include "material/holz.h"

// Options of the following checks: plastic section check when methode is 1, elastic
// otherwise; the c/t limits of EN 1993-1-1 Table 5.2 when ct is nonzero; eight further
// switches and the partial factor of the section check. 1.
int Set_Stahl_Check_Options(int methode, int ct, int o3, int o4, int o5, int o6, int o7, int o8,
                            int o9, int o10, double faktor);

// The current profile by name with the grade of the grade list (0..11): 1 with a section,
// 0 when the profile cannot be loaded.
int Set_Stahl_Profile(int guete, const char* profil);

// Utilisation of the current profile (1.0 = 100 %) under N (kN), M (kNm) and V (kN); -1.0
// when the check cannot be made.
double Get_Stahl_Utilization(double N, double M, double V);

// The twelve steel grades in the order of the grade index; count 12.
const Choice_Entry* Get_Stahl_Grade_List(int* anzahl);
