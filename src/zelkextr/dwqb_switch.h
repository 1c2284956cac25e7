// Path switch of the thin-walled section solver: 0 (program start) takes the older cell
// path, 1 the outline path for every section. The program leaves it 0, in the window as in
// the batch mode: a section asks for the outline path by its control bit
// kDWQB_Control_Outline (the profile manager's models do); the solver's tests set it.
#pragma once

extern int DWQB_Outline_Switch;
