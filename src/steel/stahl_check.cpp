// Stand-in until the steel section check is built: the grade list, and no check can be made.
#include "steel/stahl_check.h"

namespace {

constexpr int kAnzGueten = 12;
constexpr Choice_Entry kGueten[kAnzGueten] = {
    {0, "S235 (St37)"}, {0, "S275 (St44)"}, {0, "S355 (St52)"}, {0, "S450"},
    {0, "S275 N/NL"},   {0, "S355 N/NL"},   {0, "S420 N/NL"},   {0, "S460 N/NL"},
    {0, "S275 M/ML"},   {0, "S355 M/ML"},   {0, "S420 M/ML"},   {0, "S460 M/ML"},
};

}  // namespace

int Set_Stahl_Check_Options(int, int, int, int, int, int, int, int, int, int, double) { return 1; }

int Set_Stahl_Profile(int, const char*) { return 0; }

double Get_Stahl_Utilization(double, double, double) { return -1.0; }

const Choice_Entry* Get_Stahl_Grade_List(int* anzahl) {
  *anzahl = kAnzGueten;
  return kGueten;
}
