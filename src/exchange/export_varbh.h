// Export of a timber beam to the timber edition VARBH, installed as up to three variants:
// the reinforced beam (171), the composite beam (172) and the floor beam of dwellings (173).
// With more than one installed the user chooses in the sheet "Bitte wählen Sie". Serves the
// export dialog (exchange/exportdialog.h). State: the choice of the last run.
#pragma once

// Finds the installed variants, lets the user choose and writes the file: 1 written,
// kExportGemeldet refused or failed (a box has said why), -1 none installed, -2 the chooser
// was cancelled.
int Export_VARBH();

// The writers of the three variants; 1 or kExportGemeldet. They do not test the installation
// themselves.
int Export_VARBH_Verstaerkt();
int Export_VARBH_Zusammengesetzt();
int Export_VARBH_Wohnraumdecke();

// The variant chosen last (1 171, 2 172, 3 173).
int Export_VARBH_Choice();
