#include "ui/txb.h"

#include <cstdlib>
#include <cstring>

#include "ui/dbgalloc.h"
#include "ui/textfile.h"

namespace {
constexpr int kChunk = 100;
constexpr char kLineMark = '\x01';
}  // namespace

void Write_TXB_Block(std::FILE* file, const char* text) {
  size_t length = text ? std::strlen(text) : 0;
  std::fprintf(file, "TXB%d\n", static_cast<int>(length));
  size_t pos = 0;
  while (pos < length) {
    std::fputc(kQuoteOpen, file);
    for (int k = 0; k < kChunk && pos < length; ++k, ++pos)
      std::fputc(text[pos] == '\n' ? kLineMark : text[pos], file);
    std::fputc(kQuoteClose, file);
    std::fputc('\n', file);
  }
}

char* Read_TXB_Block(std::FILE* file) {
  if (Skip_Blanks(file) != 'T') return nullptr;
  int length = 0;
  if (std::fscanf(file, "XB%d", &length) != 1 || length <= 0) return nullptr;
  char* text = static_cast<char*>(
      Dbg_Malloc(__FILE__, __LINE__, "Read_TXB_Block", static_cast<size_t>(length) + 1));
  if (!text) return nullptr;
  text[0] = '\0';
  int stored = 0;
  char chunk[256];
  for (int round = 0; round < 100000 && stored < length; ++round) {
    int n = Read_Quoted_Text(file, chunk);
    if (n < 0) break;
    if (n > length - stored) n = length - stored;  // never past the declared length
    for (int k = 0; k < n; ++k) text[stored + k] = chunk[k] == kLineMark ? '\n' : chunk[k];
    stored += n;
    text[stored] = '\0';
  }
  return text;
}
