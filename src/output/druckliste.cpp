#include "output/druckliste.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/jobdata.h"
#include "app/startup.h"
#include "output/bemessung_uxl.h"
#include "output/ergebnis_uxl.h"
#include "output/kommentar.h"
#include "output/system_uxl.h"
#include "output/userblocks.h"
#include "output/uxlgraf.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/path.h"
#include "ui/uxltext.h"

namespace {

void Write_Head(std::FILE* list) {
  std::fprintf(list, "\n#LIBMASK\n%%FONT%%\\MASKEN.UXL\n\n\n");
  std::fprintf(list, "#LIBMACRO\n%%EXEC%%\\Q7-VARBX\\UXL-MCRO.LB\n\n");
  std::fprintf(list, "#SETFLAGS\n 512\n\n");
  std::fprintf(list, "#CONTENTS\n Pos. %s\n\n", Job_Files.position_title);
  std::fprintf(list, "#BOOKMARK\n 0\n System, Belastung und Ergebnisse\n\n");
}

bool Schalter(int index) { return PROPTS_Switches[index] != 0; }

// The sections of the results, the checks and the design, in the order of the list.
void Write_Ergebnisse(std::FILE* list) {
  if (Schalter(PROPTS_MOMENTE)) {
    if (Schalter(PROPTS_MOMENTE_CHAR)) Write_Momente_to_UXL(list, UXL_CHARAKTERISTISCH);
    if (Schalter(PROPTS_MOMENTE_BEM)) Write_Momente_to_UXL(list, UXL_FAKTORISIERT);
  }
  if (Schalter(PROPTS_QUERKRAEFTE)) {
    if (Schalter(PROPTS_QUERKRAEFTE_CHAR)) Write_Querkraefte_to_UXL(list, UXL_CHARAKTERISTISCH);
    if (Schalter(PROPTS_QUERKRAEFTE_BEM)) Write_Querkraefte_to_UXL(list, UXL_FAKTORISIERT);
  }
  if (Schalter(PROPTS_VERFORMUNGEN)) Write_Verformungen_to_UXL(list);
  const int material = JobData.material;
  const bool beton = material == MATERIAL_STAHLBETON;
  if (Schalter(PROPTS_AUSNUTZUNG) && (material == MATERIAL_HOLZ || material == MATERIAL_STAHL))
    Write_Ausnutzung_to_UXL(list);
  if (Schalter(PROPTS_LAENGSBEWEHRUNG) && beton) Write_Laengsbewehrung_to_UXL(list);
  if (Schalter(PROPTS_SCHUBBEWEHRUNG) && beton && JobData.schubbemessung)
    Write_Schubbewehrung_to_UXL(list);
  if (Schalter(PROPTS_BEWEHRUNGSWAHL) && beton) Write_Bewehrungswahl_to_UXL(list);
  if (Schalter(PROPTS_LAGERREAKTIONEN)) Write_Lagerreaktionen_to_UXL(list);
}

// The list was not written: why, and what stays at its name (the old list, or nothing; a list
// replaced during the run says so itself: neither stays).
void Report_List_Failure(const char* line, const Replace_File& rf) {
  Init_Message_();
  Fill_Message_(line);
  const char* left = rf.replaced ? ""
                     : rf.found  ? "; the old list is kept"
                                 : "; no list was written, and there was none";
  Fill_Message_((rf.path + ": " + rf.error + left).c_str());
  Draw_Message_();
}

}  // namespace

int Write_Druckliste_To(std::FILE* list) {
  // A list abandoned after a write error may have left a paragraph open: every list starts
  // with a fresh text state.
  Reset_Uxl_Text();
  Reset_Unvollstaendige_Ergebnisse();
  Write_Head(list);
  if (Schalter(PROPTS_KOMMENTAR)) Write_UserComment_to_UXL(list, 1);
  if (Schalter(PROPTS_SYSTEM)) Write_System_to_UXL(list);
  if (const char* grund = Beam_Result_Failure()) {
    // No results: one clear line in place of every result section.
    Uxl_Note(list,
             "Keine Ergebnisse: %s. Schnittgrößen, Verformungen, Lagerreaktionen und Nachweise "
             "können nicht bestimmt werden.",
             grund);
  } else {
    Write_Ergebnisse(list);
  }
  return std::ferror(list) ? 0 : 1;
}

int Prepare_Druckliste(Replace_File* rf) {
  if (!Open_Replace_File(rf, Host_Path(Job_Files.list_file_name))) {
    Report_List_Failure("Die Drucklistendatei kann nicht geöffnet werden", *rf);
    return 0;
  }
  Write_Druckliste_To(rf->file);
  return 1;
}

int Commit_Druckliste(Replace_File* rf) {
  if (Commit_Replace_File(rf)) return 1;
  // A rename the caller held back is the caller's to report.
  if (!rf->held_back)
    Report_List_Failure("Die Drucklistendatei kann nicht geschrieben werden", *rf);
  return 0;
}

int Write_Druckliste(const File_Stand& job) {
  // The list replaces the old one whole or not at all: a kill or a full disk leaves the
  // complete old list or the complete new one.
  Replace_File rf;
  rf.source = job;
  return Prepare_Druckliste(&rf) && Commit_Druckliste(&rf);
}
