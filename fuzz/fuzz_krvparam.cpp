// Fuzz target of the host export records: the input read as a parameter block by its own
// counts and as a point-on-beam record. What is read must write and read back to the same
// text, and its texts hold no control byte.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "krvlib/krvexport.h"
#include "krvlib/krvparam.h"
#include "platform/codepage.h"

namespace {

std::string Text_Of(const KRVParam& p) {
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* f = open_memstream(&buffer, &size);
  if (!f) std::abort();
  Write_KRVParam(f, &p);
  std::fclose(f);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

int Read(const std::string& text, KRVParam* p) {
  std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  if (!f) std::abort();
  const int ok = Read_KRVParam(f, 0, 0, 0, p, 1);
  std::fclose(f);
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  KRVParam p;
  if (Read(input, &p)) {
    // A text read holds no control byte: no NUL cut it, no escape byte stands in it.
    for (int i = 0; i < p.nStr; ++i)
      if (p.strs[i] && Find_Control_Byte_In_Line(p.strs[i])) std::abort();
    const std::string once = Text_Of(p);
    KRVParam q;
    if (!Read(once, &q) || Text_Of(q) != once) std::abort();
    Destroy_KRVParam(&q);
  }
  Destroy_KRVParam(&p);

  std::FILE* f = fmemopen(const_cast<char*>(input.data()), input.size(), "rb");
  if (!f) std::abort();
  int context = 0;
  PointOnBeam_Data* r = lies_PointOnBeam_Data(f, &context);
  std::fclose(f);
  destroy_PointOnBeam_Data(r);
  return 0;
}
