// The member's job file: "VARBX 8" text in code page 850 with the beam data, then the
// blocks GLOBALUSERTEXT and PROPTS. Read once at start-up, written on saving and by the
// batch mode, always replacing the old file whole.
#pragma once

#include <string>

// The job file's name: the first eight characters of the title file name and "INP"
// ("ABCD_07.TXT" gives "ABCD_07.INP"). Where that cut would drop digits of the position
// number (base names of 6 or 7 characters, or positions of three digits after a base name
// of 5), positions would share one job file: the name then keeps the whole member name
// and position ("ABCDEF_07.INP").
std::string Job_File_Name();

// Reads the job file into JobData; 1 read, 0 when it cannot be opened. Values outside
// their lists are reported on stderr and take their defaults.
int Read_Job_File();

// Writes the job file and then the output list; with report nonzero then shows
// "Datenzustand" / "gesichert". 0 when the job file cannot be written (the old file is
// kept, stderr says why), otherwise the result of the list writer.
int Write_Job_File(int report);
