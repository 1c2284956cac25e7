// Export of the beam to the sibling program VARBB: its input file, written from the job.
// Serves the export dialog (exchange/exportdialog.h). State: none beyond the dialog's.
#pragma once

// Writes the export file; 1 written, kExportGemeldet refused or failed (a box has said why),
// -1 target not installed.
int Export_VARBB();
