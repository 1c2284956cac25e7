// Conversion of the old annex store: older installations kept every user-defined national
// annex in one file, DRAM\NADs-EC2.DEF; the current layout keeps one annex per file,
// DRAM\NADS\1.NAD, 2.NAD, ... (nad/nadfile.h). The conversion runs once per installation,
// on the first annex request of a run (nad/nad.h), and writes only below DRAM; the old
// store is read, never changed.
#pragma once

#include <cstdio>

// Converts the old store into numbered annex files unless the folder DRAM\NADS exists
// already. Does nothing when DRAM is not set (no installation to convert). Reports
// "Safeguard_Proper_Version: ERROR n" with the folder and the reason on stderr when the
// folder cannot be created (2) or is missing after its creation (3). When an annex file
// cannot be written (4), the folder it made is removed again, so that the next run
// converts the store anew instead of taking the installation as converted.
void Safeguard_Proper_Version();

// Writes every entry of an open old store ("#NAD" lines) as annex files 1.NAD, 2.NAD, ...
// through Save_NAD; each entry starts from the standard set, so a part the entry lacks
// keeps the Eurocode values. The number of entries; -1 when a file could not be written
// (reported on stderr as "Safeguard_Proper_Version: ERROR 4" with the file and the reason).
// At most kMaxStoreEntries entries are converted; *more, when given, says whether the store
// holds more.
constexpr int kMaxStoreEntries = 100;
int Convert_NAD_Store(std::FILE* store, bool* more = nullptr);
