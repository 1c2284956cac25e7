// Fuzz target of the reader of the profile manager's answer file: any bytes as the answer.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "zelkextr/profilmanager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!f) return 0;
  char answer[101];
  if (Read_Profilmanager_Answer(f, answer, sizeof answer) && std::strlen(answer) > 100)
    __builtin_trap();
  std::fclose(f);
  return 0;
}
