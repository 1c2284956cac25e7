// Export of the beam to the spatial frame program LUVE2 (application 242): a chain of nodes
// on the x axis, one member per span, the members' design options, the load cases, the
// checks and the loads. Also the blocks that the plane frame export (exchange/export_tomk2.h)
// writes in the same form. Serves the export dialog. State: none.
#pragma once

#include <string>

struct Export_Text;

// Writes the export file; 1 written, kExportGemeldet refused or failed (a box has said why),
// -1 target not installed.
int Export_LUVE2();

// --- shared with the plane frame export ------------------------------------------------

// A text between the guillemets, padded with blanks to width characters.
std::string Export_Guillemets(const char* text, int width);
// E_cm of the concrete classes C12/15 .. C50/60 in N/mm², EN 1992-1-1 Table 3.1, rounded;
// -1.0 for an index outside 0..8.
double Export_Ecm(int beton_klasse);
// Bar diameter [mm] of a bar choice 0..8; -1.0 outside.
double Export_Stab_d(int stab);
// The member values of the frame programs: the timber stiffness of the job's class in kN/m²
// (E_0,mean and G_mean); 0 when the class tables reject the job's group or class.
int Export_Holz_E_G(double* E, double* G);
// The timber group as the class tables take it: 0 softwood, 1 hardwood, 3 glulam after EC.
int Export_Holz_Tabelle();
// The design options of member j (from 0); the plane frame program's form when tomk is set.
void Export_Bemessung_Optionen(Export_Text& t, int j, bool tomk);
// The load-case block "EINWIRK-2003".
void Export_Einwirk_2003(Export_Text& t);
// The check block "NACHWEISE-2003" with the concrete line of the target.
void Export_Nachweise_2003(Export_Text& t, const char* beton_zeile);
// A refusal of a frame export before the object is created when the job's section cannot be
// described (steel profile without a record, timber class the tables reject); 1 when the
// export may go on.
int Export_Querschnitt_Pruefen();
// The thirteen timber lines that close the timber options of a member.
void Export_Holz_Zeilen(Export_Text& t);
