// Counts the test program's calls of the global operator new, so a test can show that a
// hot path of the program allocates nothing, and the bytes they hold, so a test can show
// that a path's memory stays bounded.
#pragma once

// Calls of operator new since the program started.
long New_Count();

// Bytes that operator new handed out and that are not yet released.
long New_Bytes_Held();
// The most bytes held at one time since the last Reset_New_Bytes_Peak.
long New_Bytes_Peak();
void Reset_New_Bytes_Peak();
