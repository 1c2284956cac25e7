// Fuzz target of the national-annex readers: the input read as an annex file, leniently and
// checked, and as an old annex store. What is read from an annex file must write and read
// back stably: once its sections have been written in the current versions, reading and
// writing again gives the same text. The checked read either accepts the annex or refuses
// it with one line that names where and holds no control byte of the file; an annex it
// accepts holds no NUL byte and no control byte but the blanks and line ends of its format
// (a NUL byte would have cut a number or the name where it stands), and none of those in its
// name, the header's first quoted text.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "nad/nad.h"
#include "nad/nadconv.h"
#include "nad/nadfile.h"
#include "platform/codepage.h"

namespace {

std::string Annex_Text(const NAD_Data& annex) {
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* f = open_memstream(&buffer, &size);
  if (!f) std::abort();
  Write_NAD(f, &annex);
  std::fclose(f);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// Reads annex text over the standard set; the reader's result.
int Read_Text(const std::string& text, NAD_Data* annex) {
  Init_NAD_Standard(annex);
  std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  if (!f) std::abort();
  int result = Read_NAD(f, annex);
  std::fclose(f);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool kNoDram = [] {
    unsetenv("DRAM");  // the store conversion then writes no files
    return true;
  }();
  (void)kNoDram;
  if (size == 0) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);

  NAD_Data annex;
  if (Read_Text(input, &annex)) {
    NAD_Data again;
    const std::string first = Annex_Text(annex);
    if (!Read_Text(first, &again)) std::abort();
    const std::string second = Annex_Text(again);
    if (!Read_Text(second, &again)) std::abort();
    if (Annex_Text(again) != second) std::abort();
  }

  NAD_Data checked;
  Init_NAD_Standard(&checked);
  std::string error;
  std::FILE* file = fmemopen(const_cast<char*>(input.data()), input.size(), "rb");
  if (!file) std::abort();
  const int result = Read_NAD_Checked(file, &checked, &error);
  std::fclose(file);
  if (result == -1) {
    if (error.empty() || Find_Control_Byte(error)) std::abort();
  } else if (result == 1) {
    if (Find_Control_Byte(input, kBlankControlBytes)) std::abort();
    const size_t open = input.find('\xAE');
    if (open != std::string::npos) {
      const size_t close = std::min(input.find('\xAF', open + 1), open + 100);
      if (Find_Control_Byte_In_Line(std::string_view(input).substr(open + 1, close - open - 1)))
        std::abort();
    }
  } else if (result != 0) {
    std::abort();
  }

  std::FILE* store = fmemopen(const_cast<char*>(input.data()), input.size(), "rb");
  if (!store) return 0;
  Convert_NAD_Store(store);
  std::fclose(store);
  return 0;
}
