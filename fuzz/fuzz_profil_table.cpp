// Fuzz target of the reader of the profile table "PROFIL": any bytes as the table, searched by
// Get_Profil_Werte and by Search_PROFIL with record counts that do not fit the file. A table of
// whole records is refused whole, no name found in it, when a name field holds a control
// byte or text behind the blank or NUL byte that ends its name, when a class code holds a
// NUL or control byte, or when the names do not rise in byte order.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_folder.h"
#include "platform/messages.h"
#include "zelkextr/profil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = Enter_Fuzz_Data_Folder();
  if (!ready || !Write_Fuzz_File("PROFIL", data, size)) return 0;
  Reset_Profil_State();
  Reset_Recorded_Messages();
  float werte[kProfilWerte];
  char code[5];
  std::string own(reinterpret_cast<const char*>(data), size < 16 ? size : 16);
  bool damaged_name = false;
  auto control = [](uint8_t b) { return b < 0x20 || b == 0x7F; };
  std::string previous;
  if (size % kProfilSatz == 0)
    for (size_t record = 0; record < size; record += kProfilSatz) {
      size_t end = record;
      while (end < record + 16 && data[end] != 0 && data[end] != ' ') ++end;
      for (size_t i = record; i < record + 16; ++i)
        damaged_name |=
            (data[i] != 0 && control(data[i])) || (i > end && data[i] != 0 && data[i] != ' ');
      for (size_t i = record + 156; i < record + 160; ++i) damaged_name |= control(data[i]);
      const std::string name(reinterpret_cast<const char*>(data + record), end - record);
      damaged_name |= record > 0 && !(previous < name);
      previous = name;
    }
  for (const char* name : {"HE220B", "A", "ZZZZ", " ", own.c_str()}) {
    if (Get_Profil_Werte(name, werte, code) != 0 && damaged_name) std::abort();
    Get_Profil_Werte(name, werte, code);
  }
  std::FILE* f = std::fopen(Fuzz_Path("PROFIL").c_str(), "rb");
  if (!f) return 0;
  const int count = static_cast<int>(size / kProfilSatz);
  for (int n : {1, count, count + 3, 2364}) Search_PROFIL(own.c_str(), f, n, werte, code);
  std::fclose(f);
  return 0;
}
