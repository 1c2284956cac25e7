// Fuzz target of the reader of "ProfilData.bin": any bytes as the profile manager's data file,
// searched by name, by alternative name and through the installed manager.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_folder.h"
#include "platform/messages.h"
#include "zelkextr/profil.h"
#include "zelkextr/profilmanager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    Enter_Fuzz_Data_Folder();
    return Write_Fuzz_File("Seltrix.exe", nullptr, 0);  // the manager counts as installed
  }();
  if (!ready || !Write_Fuzz_File("ProfilData.bin", data, size)) return 0;
  Reset_Profil_State();
  Reset_Profilmanager();
  Reset_Recorded_Messages();
  for (const char* name : {"HE220B", "HEB220", "A", "ZZZZ", ""}) Find_Profil(name);
  // a name the input itself holds, where it may stand
  std::string own(reinterpret_cast<const char*>(data), size < 44 ? size : 44);
  Find_Profil(own.c_str() + (own.size() > 5 ? 5 : own.size()));
  Enable_Profilmanager();
  float werte[kProfilWerte];
  char code[5];
  Get_Profil_Werte("IPE300", werte, code);
  Get_Profil_Art("RO168.3X5");
  std::FILE* f = std::fopen(Fuzz_Path("ProfilData.bin").c_str(), "rb");
  if (!f) return 0;
  ProfilData_Struct* p = static_cast<ProfilData_Struct*>(std::calloc(1, sizeof(ProfilData_Struct)));
  while (Read_ProfilData_Record(f, p) != 0) {
  }
  Free_ProfilData(p);
  std::fclose(f);
  return 0;
}
