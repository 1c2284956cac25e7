#include "app/usage.h"

#include <cstring>

void Print_Usage(std::FILE* stream) {
  std::fputs(
      "usage: varbx BASE x POSITION x [-refresh]\n"
      "       varbx --render LIST.UXL [OUT.pdf]\n"
      "       varbx --help\n"
      "\n"
      "Designs one member (\"Position\") of a project: a continuous beam of one to six\n"
      "spans in timber, steel or reinforced concrete. The program runs in the\n"
      "member's folder, the current folder, which holds the member's files: the\n"
      "title file BASE_NN.TXT (its first line is the position title), the job file\n"
      "(BASE_NN.INP, see docs/jobfile.md) and the output list BASE_NN.UXL.\n"
      "\n"
      "  BASE      base name of the member's files, at most 7 characters\n"
      "  x         placeholders in the second and fourth place; any word, not read\n"
      "  POSITION  position number 0..999999; NN is written with two digits at least\n"
      "            (position 7 of TRAE gives TRAE_07.TXT)\n"
      "  -refresh  batch mode: read the job file, analyse and check the beam, rewrite the\n"
      "            job file and the output list; no window is opened. Without it the\n"
      "            interactive mode runs, which needs EXEC, DRAM and TEMP set.\n"
      "  --render  lay out an output list as a PDF (OUT.pdf, else LIST.pdf beside the\n"
      "            list) with PNG pages beside it\n"
      "\n"
      "Exit status:\n"
      "  0  done\n"
      "  1  the job file or the list was refused or could not be written, or the\n"
      "     national annex was refused (a number missing or outside its range)\n"
      "  2  wrong command line (with this text on stderr)\n"
      "  3  computed, but results could not be determined, or designed with the\n"
      "     Eurocode's recommended values because the national annex could not be\n"
      "     loaded (the list says why)\n",
      stream);
}

int Is_Help_Option(const char* argument) {
  return argument && (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0);
}
