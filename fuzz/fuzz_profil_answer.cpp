// Fuzz target of the reader of the profile manager's answer file: any bytes as the answer.
// An answer it takes is a name of at most 100 characters without a control byte.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/codepage.h"
#include "zelkextr/profilmanager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!f) return 0;
  char answer[101];
  // An answer taken is at most 100 characters of text: no NUL cut it, no control byte in it.
  if (Read_Profilmanager_Answer(f, answer, sizeof answer) &&
      (std::strlen(answer) > 100 || Find_Control_Byte_In_Line(answer)))
    __builtin_trap();
  std::fclose(f);
  return 0;
}
