#include "output/druckliste.h"

#include <cstdio>

#include "app/startup.h"
#include "platform/messages.h"

namespace {

void Write_Head(std::FILE* list) {
  std::fprintf(list, "\n#LIBMASK\n%%FONT%%\\MASKEN.UXL\n\n\n");
  std::fprintf(list, "#LIBMACRO\n%%EXEC%%\\Q7-VARBX\\UXL-MCRO.LB\n\n");
  std::fprintf(list, "#SETFLAGS\n 512\n\n");
  std::fprintf(list, "#CONTENTS\n Pos. %s\n\n", Job_Files.position_title);
  std::fprintf(list, "#BOOKMARK\n 0\n System, Belastung und Ergebnisse\n\n");
}

void Report_List_Failure(const char* line) {
  Init_Message_();
  Fill_Message_(line);
  Draw_Message_();
}

}  // namespace

int Write_Druckliste() {
  std::FILE* list = std::fopen(Job_Files.list_file_name, "w");
  if (!list) {
    Report_List_Failure("Die Drucklistendatei kann nicht geöffnet werden");
    return 0;
  }
  Write_Head(list);
  bool failed = std::ferror(list) != 0;
  if (std::fclose(list) != 0) failed = true;
  if (failed) {
    Report_List_Failure("Die Drucklistendatei kann nicht geschrieben werden");
    return 0;
  }
  return 1;
}
