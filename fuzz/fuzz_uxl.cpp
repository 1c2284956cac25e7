// Fuzz target of the list viewer: any bytes as an output list are read, laid out and drawn
// (at a low resolution, into memory).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/uxl_view.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Uxl_Render_Report report;
  Uxl_Render_In_Memory(bytes, 6.0, &report);
  return 0;
}
