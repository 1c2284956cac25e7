// profilgen CSV FOLDER: writes "ProfilData.bin" and "PROFIL" into FOLDER from the published
// dimensions in CSV (data/profile_dimensions.csv). With --list it prints the values instead.
// A row whose record the program would refuse, or whose name no job file can hold, is
// refused with its line and why (exit 1), and nothing is written.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "profilgen/profilgen.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--list") == 0) {
    std::vector<Profil_Abmessung> rows;
    std::string error;
    if (!Read_Profil_Abmessungen(argv[2], &rows, &error)) {
      std::fprintf(stderr, "profilgen: %s\n", Cp850_To_Utf8(error).c_str());
      return 1;
    }
    for (const Profil_Abmessung& m : rows) {
      Profil_Satz s;
      if (!Compute_Profil_Satz(m, &s, &error)) {
        std::fprintf(stderr, "profilgen: %s\n", Cp850_To_Utf8(error).c_str());
        return 1;
      }
      std::printf("%-16s", Cp850_To_Utf8(m.name).c_str());
      for (double v : s.werte) std::printf(" %g", v);
      std::printf("\n");
    }
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: profilgen CSV FOLDER | profilgen --list CSV\n");
    return 2;
  }
  std::string error;
  if (!Generate_Profil_Files(argv[1], argv[2], &error)) {
    std::fprintf(stderr, "profilgen: %s\n", Cp850_To_Utf8(error).c_str());
    return 1;
  }
  return 0;
}
