#include "app/jobwerte.h"

#include <algorithm>
#include <cstdio>

#include "app/jobfile.h"
#include "output/userblocks.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "ui/viewarea.h"

namespace {

// A number as a message shows it: whole where it is whole, never more digits than it has.
std::string Zahl(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

// "<name> = <value> <unit> liegt nicht zwischen <low> und <high> <unit>;", the value as a
// number or as typed.
std::string Ausserhalb(const Job_Wert& w, int row, const std::string& value) {
  return Job_Wert_Name(w, row, JobData) + " = " + value + " " + w.unit + " liegt nicht zwischen " +
         Zahl(w.low) + " und " + Zahl(w.high) + " " + w.unit + ";";
}
std::string Ausserhalb(const Job_Wert& w, int row, double value) {
  return Ausserhalb(w, row, Zahl(value));
}

void Meldung(const char* title, const std::string& line1, const std::string& line2,
             const std::string& line3 = std::string()) {
  Init_Message_(title);
  Fill_Message_(line1.c_str());
  Fill_Message_(line2.c_str());
  if (!line3.empty()) Fill_Message_(line3.c_str());
  Draw_Message_();
}

}  // namespace

std::string Job_Wert_Name(const Job_Wert& w, int row, const JobData_Struct& job) {
  switch (w.zeilen) {
    case WERT_JE_FELD:
      return Anz_Felder(job) > 1 ? "Feld " + std::to_string(row + 1) + ": " + w.label : w.label;
    case WERT_JE_LAST: return "Einzellast " + std::to_string(row + 1) + ": " + w.label;
    case WERT_JE_WICHTE: return std::string(w.label) + " " + job.wichten[row].name;
    default: return w.label;
  }
}

namespace {

// A text typed that is no finite number: one beyond every bound (1e400, "inf") is said to
// lie outside the field's, any other is one the field cannot read (the bounds given as well).
void Keine_Zahl(const Job_Wert* w, int row, const char* typed) {
  const char* bleibt = "der bisherige Wert bleibt.";
  double v = 0.0;
  if (!w) {
    Meldung("Eingabe", std::string(typed) + " ist keine Zahl, die das Feld lesen kann;", bleibt);
  } else if (Read_User_Number(typed, &v) == USER_NUMBER_INFINITE) {
    Meldung("Eingabe", Ausserhalb(*w, row, std::string(typed)), bleibt);
  } else {
    Meldung("Eingabe",
            Job_Wert_Name(*w, row, JobData) + " = " + typed +
                " ist keine Zahl, die das Feld lesen kann;",
            "erwartet wird eine Zahl zwischen " + Zahl(w->low) + " und " + Zahl(w->high) + " " +
                w->unit + ", mit Punkt oder Komma vor den Dezimalen;",
            bleibt);
  }
}

}  // namespace

int Job_Wert_Eingabe(const double* field, double* value, const char* typed) {
  int row = 0;
  const Job_Wert* w = Find_Job_Wert(JobData, field, &row);
  if (!value) {
    Keine_Zahl(w, row, typed ? typed : "");
    return 0;
  }
  if (!w) return 1;
  // As the job file keeps it, so that the window computes with the job it writes; the bounds
  // are the reader's, which rounds before it checks.
  const double kept = Job_Wert_Gespeichert(*value);
  if (!(kept >= w->low && kept <= w->high)) {
    Meldung("Eingabe", Ausserhalb(*w, row, *value), "der bisherige Wert bleibt.");
    return 0;
  }
  *value = kept;
  return 1;
}

void Add_Job_Value_Field(int area, int x, int y, double* field, const char* format, int colour,
                         int* enable) {
  Add_Value_Field(area, x, y, field, format, kJobZellenFont, colour, enable, Job_Wert_Eingabe);
}

int Job_Zelle_Ende(int x, const double* field, const char* format) {
  return Value_Cell_End(x, *field, format, kJobZellenFont);
}

int Job_Zelle_Ende_Max(int x, const double* field, const char* format) {
  int row = 0;
  const Job_Wert* w = Find_Job_Wert(JobData, field, &row);
  if (!w) return Job_Zelle_Ende(x, field, format);
  // Of the numbers a format writes with a fixed count of decimals the one of the largest
  // magnitude is the widest, and a sign only adds to a negative one: one of the bounds.
  return std::max(Value_Cell_End(x, w->low, format, kJobZellenFont),
                  Value_Cell_End(x, w->high, format, kJobZellenFont));
}

int Job_Speicherbar() {
  Job_Regel_Verstoss v;
  if (Check_Job_Rules(JobData, &UserComment.flag, PROPTS_Switches, &v)) return 1;
  const char* nichts = "es wurde nichts gespeichert.";
  switch (v.regel) {
    case JOB_REGEL_ACHSABSTAND:
      Meldung("Speichern",
              "h = " + Zahl(JobData.h) +
                  " cm liegt nicht über dem Stahlrandabstand r = " + Zahl(JobData.r) + " cm;",
              std::string("bitte h oder r ändern; ") + nichts);
      break;
    case JOB_REGEL_GRENZEN: {
      const Job_Bound_Violation& b = v.bound;
      Meldung("Speichern", Ausserhalb(*b.wert, b.row < 0 ? 0 : b.row, b.value),
              std::string("bitte ändern; ") + nichts);
      break;
    }
    default:
      // No list of the window offers such an index: the reader's words name it.
      Meldung("Speichern", "Eine Auswahl liegt außerhalb ihrer Liste:", v.what, nichts);
      break;
  }
  return 0;
}
