// Counts the test program's calls of the global operator new, so a test can show that a
// hot path of the program allocates nothing.
#pragma once

// Calls of operator new since the program started.
long New_Count();
