// Path switch of the thin-walled section solver: 0 (program start) takes the older cell
// path, 1 the outline path for every section (a section may also ask for it by its control
// bit kDWQB_Control_Outline). The program leaves it 0 and sets no such bit, in the window as
// in the batch mode: the steel check computes every section on the cell path. The solver's
// tests and benchmarks set it.
#pragma once

extern int DWQB_Outline_Switch;
