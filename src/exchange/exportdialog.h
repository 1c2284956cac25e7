// Export of the beam to the sibling programs: the modal choice sheet "Datenexport", the
// report of the outcome, the prologue every writer runs (installed check, refusal outside
// the project tree, creation of the target object by the host, export file name) and the
// point-load helpers that every writer uses. The writers are in exchange/export_*.h.
//
// State: the remembered sheet centre and colours (for the run), the chosen entry (one
// opening), the job file the exports are made from, the identification of the last created
// object and the point-load cursor. Not reentrant. Run by command 1 ("exportieren") of the input
// panel.
//
// Every export file is written in one go through the file helper of platform/files.h: a
// failed write leaves no partial file and an older export file as it was, and the writer
// then reports 0.
#pragma once

#include <cstddef>
#include <string>

// Results of every writer.
constexpr int kExportGeschrieben = 1;        // the file was written
constexpr int kExportFehler = 0;             // object not created, file not written, refused
constexpr int kExportNichtInstalliert = -1;  // the target program is not installed
constexpr int kExportAbgebrochen = -2;       // the user cancelled the timber chooser
constexpr int kExportGemeldet = -3;          // refused or failed; a box has told the user why

// Longest path of a member's folder that the host takes over, in characters.
constexpr std::size_t kExportOrdnerMax = 260;

// Identification of the object created for the current export (at most 7 characters).
constexpr int kExportIdSize = 8;
extern char Export_Bauteil_Id[kExportIdSize];

// Runs the sheet, the chosen writer and Show_Export_Result; the writer's result, 0 when the
// sheet was cancelled (the input panel ignores it). job: the job file the export is made
// from (Job_File_Source of app/jobfile.h), as Set_Export_Job takes it.
struct File_Stand;
int Run_Export_Dialog(const File_Stand& job);

// Takes a pending button command or rebuilds the items of the dialog's view area: 1 cancel,
// 3 confirm, 0 painted.
int Paint_Export_Menu(int area);

// Draw callback of the export pictures: data points to an int, 1 the material icon, 2 the
// choice marker, 3 the self-weight symbol of "Layout.bmp"; any other value draws nothing.
int Draw_Export_Picture(int x1, int y1, int x2, int y2, void* data);

// Reports a writer's result: -1 "Sorry", -2 and -3 nothing (the user cancelled, or has been
// told why already), > 0 the sheet "Hinweis" (with the point loads that were not exported),
// 0 and below -3 "Unbekannter Fehler".
void Show_Export_Result(int result);

// Lets the host create the target object of the application number; 1 with its
// identification in Export_Bauteil_Id, else 0 (a box has told the user why: a folder path
// longer than kExportOrdnerMax, no HOME, a folder outside the project trees below HOME,
// whether HOME names it by its real path or through a link, or the host's own refusal).
int Create_Export_Bauteil(int application_number);

// Point loads that act on span j (index from 0) as the analysis places them: a load acts
// in its own span with 0 <= a <= L; one at a = L of a span that is not the last stands on
// the support and is counted as a = 0 of the next span; one at the end of the last span
// stays there at a = L. Loads that do not act are in no span.
int Count_Einzellasten_in_Feld(int span);
// Index of the next such load of the span, scanning from the cursor; the cursor moves
// behind it; 0 when there is none. Set the cursor to 0 before the first call of a span.
int Next_Einzellast_in_Feld(int span);
void Reset_Einzellast_Cursor();
// Distance from the start of the span where the load row k is exported (m): its own a, or
// 0 for a load carried over from the end of the previous span, a clamped to 0..L.
double Export_Last_a(int span, int k);
// Sum of the point loads of all spans: the loads that are exported.
int Count_Einzellasten_Export();
// The note of the point loads that do not act and are not exported (one line each, e.g.
// "Einzellast 3 nicht exportiert: wirkt nicht: außerhalb des Feldes"); empty when all act.
std::string Export_Last_Hinweis();

// Folder check of the export: the current folder must be HOME, one separator, then one of
// the host's project trees, "ROOT" alone or with its number ("ROOT1", "ROOT12";
// case-sensitive), and any folders below it but "." and "..". 1 inside a project tree.
int Export_Folder_Allowed(const char* current_folder, const char* home);

// Back to the start of the run (tests).
void Reset_Export_Dialog();
