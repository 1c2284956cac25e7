// Path switch of the thin-walled section solver: 0 (program start) takes the older cell
// path, 1 the outline path. The interactive start-up sets it when it enables the
// external profile manager; the batch mode leaves it 0.
#pragma once

extern int DWQB_Outline_Switch;
