// Fuzz target of the BMP reader of the host layer (bitmaps come from the data folder).
#include <cstddef>
#include <cstdint>

#include "platform/bitmaps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bmp_Image image;
  if (Bmp_Decode(data, size, &image)) {
    // A decoded picture holds exactly its pixels.
    if (image.pixels.size() != static_cast<size_t>(image.width) * image.height) __builtin_trap();
  }
  return 0;
}
