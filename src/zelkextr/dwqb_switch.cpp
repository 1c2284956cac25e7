#include "zelkextr/dwqb_switch.h"

int DWQB_Outline_Switch = 0;
