// Fuzz target of the reader of the sibling cross-section program's sections: any bytes as the
// file after the name line, read once with the extension block (the sibling program
// installed as two empty files in the run's EXEC folder and switched on) and once without.
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "fuzz_folder.h"
#include "steel/skav_import.h"
#include "zelkextr/dwqb.h"
#include "zelkextr/qimport.h"

namespace {

bool Install_Sibling() {
  Enter_Fuzz_Data_Folder();
  std::error_code ec;
  std::filesystem::create_directory(Fuzz_Path("Q7-SKAV"), ec);
  for (const char* name : {"Q7-SKAV/S.EXE", "Q7-SKAV/SkavWin.exe"}) {
    std::FILE* f = std::fopen(Fuzz_Path(name).c_str(), "w");
    if (!f) return false;
    std::fclose(f);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installed = Install_Sibling();
  for (int pass = 0; pass < 2; ++pass) {
    Set_SKAV_Switch(pass == 0 && installed);
    std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!f) return 0;
    int kinds[kDWQB_Table_Size];
    DWQB_WALL_PARAM walls[kDWQB_Table_Size];
    int flags = 0;
    const int rc = Read_SKAV_Profile(f, nullptr, kinds, walls, &flags);
    std::fclose(f);
    const DWQB_CONTROL& C = DWQB_Control;
    if (C.node_count < 0 || C.node_count > kDWQB_Table_Size || C.line_count < 0 ||
        C.line_count > kDWQB_Table_Size || flags != 0 ||
        (rc != 0 && (C.node_count || C.line_count))) {
      __builtin_trap();
    }
    for (int i = 0; rc == 0 && i < C.line_count; ++i) {
      if (C.line_start[i] < 0 || C.line_start[i] >= C.node_count || C.line_end[i] < 0 ||
          C.line_end[i] >= C.node_count) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
