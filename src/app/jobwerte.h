// The job's values as the window takes them. A number typed into a value cell of the input
// panel or of an option sheet is taken as the job file keeps it (three decimals) and only
// within the bounds the job-file reader checks (Job_Werte of app/jobdata.h); a number beyond
// them is refused with a message that names the field and its range, and the cell keeps its
// value. "speichern" asks the job file's rules first (Check_Job_Rules of app/jobfile.h) and,
// where the job breaks one, says which field to mend instead of writing it. State: none.
// Serves app/inputpanel.cpp and app/optionsheets.cpp.
#pragma once

#include <string>

#include "app/jobdata.h"

// A value cell at content (x, y) of the area for the job's field, in the panel's font: the
// format, colour and enable flag as Add_Value_Field takes them.
constexpr int kJobZellenFont = 0x1003;
void Add_Job_Value_Field(int area, int x, int y, double* field, const char* format, int colour,
                         int* enable);

// Where such a cell at x ends (Value_Cell_End of ui/viewarea.h): for the value the field holds
// now, and for the widest value within its bounds (Job_Werte), where an item right of a cell
// must begin so that no value the job file takes is covered. A field that is none of the
// job's values: its value now.
int Job_Zelle_Ende(int x, const double* field, const char* format);
int Job_Zelle_Ende_Max(int x, const double* field, const char* format);

// The check of the job's value cells (a Value_Check): *value rounded to three decimals; 1 when
// it lies within the bounds of the field, else 0 after the message ("Eingabe": "g = 1000000000
// kN/m liegt nicht zwischen -10000 und 10000 kN/m;" / "der bisherige Wert bleibt."). A text
// that is no finite number (value null) is refused the same way: one beyond every bound as
// typed ("g = 1e400 kN/m liegt nicht zwischen ..."), any other as one the field cannot read
// ("g = 1,000.5 ist keine Zahl, die das Feld lesen kann;" / "erwartet wird eine Zahl zwischen
// -10000 und 10000 kN/m, mit Punkt oder Komma vor den Dezimalen;" / "der bisherige Wert
// bleibt."). A field that is none of the job's values takes the number as typed.
int Job_Wert_Eingabe(const double* field, double* value, const char* typed);

// The field as the window names it: the label, with the span where the job has more than one
// ("Feld 2: g"), the point load ("Einzellast 1: a") or the material of a unit weight
// ("Wichte Stahl").
std::string Job_Wert_Name(const Job_Wert& w, int row, const JobData_Struct& job);

// 1 when the job in the records keeps every rule of the job file; otherwise 0 after the
// message "Speichern" that names the field to mend and says that nothing was saved.
int Job_Speicherbar();
