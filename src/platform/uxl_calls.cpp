#include "platform/uxl_calls.h"

#include "platform/host_env.h"

namespace {

// Writes one keyword block through the registered fprintf (the C library's without one).
template <typename... Args>
int Put_Block(std::FILE* stream, const char* format, Args... args) {
  if (!stream) return 0;
  using Fprintf_Fct = int (*)(std::FILE*, const char*, ...);
  Fprintf_Fct out = &std::fprintf;
  if (_KRV_STDIO_FCT)
    out = reinterpret_cast<Fprintf_Fct>(_KRV_STDIO_FCT->fct[KRV_STDIO_FPRINTF - 1]);
  return out(stream, format, args...) >= 0 ? 1 : 0;
}

}  // namespace

int UXL_setFlags_(std::FILE* s, int flags) { return Put_Block(s, "#SETFLAGS\n %d\n\n", flags); }

int UXL_pushMargins_(std::FILE* s, int which) {
  return Put_Block(s, "#PUSHMARGINS\n %d\n\n", which);
}

int UXL_popMargins_(std::FILE* s) { return Put_Block(s, "#POPMARGINS\n\n"); }

int UXL_setMarginsCM_(std::FILE* s, int side, double cm) {
  return Put_Block(s, "#SETMARGINS\n %d %.6g\n\n", side, cm);
}

int UXL_storeYPosition_(std::FILE* s, int slot) {
  return Put_Block(s, "#STOREYPOS\n %d\n\n", slot);
}

int UXL_restoreYPosition_(std::FILE* s, int slot) {
  return Put_Block(s, "#RESTOREYPOS\n %d\n\n", slot);
}

int UXL_setYPositionCM_(std::FILE* s, int mode, double cm) {
  return Put_Block(s, "#SETYPOS\n %d %.6g\n\n", mode, cm);
}

int UXL_reserveSpaceCM_(std::FILE* s, double cm) {
  return Put_Block(s, "#RESERVESPACE\n %.6g\n\n", cm);
}

int UXL_setLayout_(std::FILE* s, int code) { return Put_Block(s, "#SETLAYOUT\n %d\n\n", code); }
