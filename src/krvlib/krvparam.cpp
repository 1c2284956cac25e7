#include "krvlib/krvparam.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "ui/dbgalloc.h"
#include "ui/textfile.h"

namespace {

constexpr const char* kModul = "krvparam.cpp";

// Grows or shrinks one array of elements; new elements zeroed. 0 on a failed allocation
// (the array is then untouched).
template <typename T>
int Resize(T** array, int old_size, int new_size, const char* function) {
  if (new_size == old_size) return 1;
  if (new_size == 0) {
    Dbg_Free(kModul, __LINE__, function, *array);
    *array = nullptr;
    return 1;
  }
  void* grown = Dbg_Realloc(kModul, __LINE__, function, *array,
                            static_cast<std::size_t>(new_size) * sizeof(T));
  if (!grown) return 0;
  *array = static_cast<T*>(grown);
  if (new_size > old_size)
    std::memset(*array + old_size, 0, static_cast<std::size_t>(new_size - old_size) * sizeof(T));
  return 1;
}

// Bytes from the position to the end of a seekable file; -1 when it cannot be told.
long Rest_Bytes(std::FILE* file) {
  const long here = std::ftell(file);
  if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(file);
  std::fseek(file, here, SEEK_SET);
  return end < here ? -1 : end - here;
}

bool Is_White(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool Is_Control(int c) { return c != EOF && (c < 0x20 || c == 0x7F); }

// Reads the values of a block one by one, as " %d", " %lf" and quoted texts, but as text: a
// control byte where a value, its end or a text's character belongs (a NUL byte that would
// cut the number 12 NUL 3 to 12 or a text where it stands, an escape byte in a text) refuses
// the block; *error, when given, then names its line and the byte.
struct Param_Reader {
  std::FILE* file;
  std::string* error = nullptr;

  bool Int(int* value) { return Value(std::fscanf(file, "%d", value) == 1); }
  bool Real(double* value) { return Value(std::fscanf(file, "%lf", value) == 1); }
  // One quoted text of at most kKRVParamTextMax characters into buffer; the rest of a longer
  // text is skipped up to its closing byte. -1 when no text starts here.
  int Text(char* buffer) {
    buffer[0] = '\0';
    if (Skip_Blanks(file) != kQuoteOpen) return -1;
    int n = 0, c;
    while ((c = std::fgetc(file)) != EOF && c != kQuoteClose) {
      if (Is_Control(c)) {
        Refuse(c, std::ftell(file) - 1);
        return -1;
      }
      if (n < kKRVParamTextMax) buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
    return c == kQuoteClose ? n : -1;
  }

 private:
  // A value is read when it scanned and ends at white space or the end of the file; a
  // control byte where it did not scan or where it ends is named.
  bool Value(bool scanned) {
    const int c = std::fgetc(file);
    if (c == EOF) return scanned;
    std::ungetc(c, file);
    if (scanned && Is_White(c)) return true;
    if (Is_Control(c) && !Is_White(c)) Refuse(c, std::ftell(file));
    return false;
  }
  // Notes the control byte c at the offset with its line.
  void Refuse(int c, long at) {
    if (!error) return;
    const char byte = static_cast<char>(c);
    const std::string what = Find_Control_Byte(std::string_view(&byte, 1)).what;
    const int line = at >= 0 ? Line_Of_Offset(file, at) : 0;
    *error = line > 0 ? "line " + std::to_string(line) + ": " + what : what;
  }
};

}  // namespace

int Clear_KRVParam(KRVParam* param) {
  if (!param) return 0;
  std::memset(param, 0, sizeof *param);
  return 1;
}

int Realloc_KRVParam(KRVParam* param, int nInt, int nDbl, int nStr) {
  if (!param) return 0;
  nInt = nInt < 0 ? 0 : nInt;
  nDbl = nDbl < 0 ? 0 : nDbl;
  nStr = nStr < 0 ? 0 : nStr;
  int ok = 1;
  if (Resize(&param->ints, param->ints ? param->nInt : 0, nInt, "Realloc_KRVParam"))
    param->nInt = nInt;
  else
    ok = 0;
  if (Resize(&param->dbls, param->dbls ? param->nDbl : 0, nDbl, "Realloc_KRVParam"))
    param->nDbl = nDbl;
  else
    ok = 0;
  const int old = param->strs ? param->nStr : 0;
  // Texts beyond the new count go first; the array then shrinks (or grows with nulls).
  char** keep = param->strs;
  if (nStr < old) {
    for (int i = nStr; i < old; ++i) {
      Dbg_Free(kModul, __LINE__, "Realloc_KRVParam", keep[i]);
      keep[i] = nullptr;
    }
  }
  if (Resize(&param->strs, old, nStr, "Realloc_KRVParam"))
    param->nStr = nStr;
  else
    ok = 0;
  return ok;
}

int Destroy_KRVParam(KRVParam* param) {
  if (!param) return 0;
  Dbg_Free(kModul, __LINE__, "Destroy_KRVParam", param->ints);
  Dbg_Free(kModul, __LINE__, "Destroy_KRVParam", param->dbls);
  if (param->strs)
    for (int i = 0; i < param->nStr; ++i)
      Dbg_Free(kModul, __LINE__, "Destroy_KRVParam", param->strs[i]);
  Dbg_Free(kModul, __LINE__, "Destroy_KRVParam", param->strs);
  return Clear_KRVParam(param);
}

int Write_KRVParam(std::FILE* file, const KRVParam* param) {
  if (!file || !param) return 0;
  const int ni = param->ints ? param->nInt : 0;
  const int nd = param->dbls ? param->nDbl : 0;
  const int ns = param->strs ? param->nStr : 0;
  if (std::fprintf(file, "%d %d %d\n", ni, nd, ns) < 0) return 0;
  if (ni > 0) {
    for (int i = 0; i < ni; ++i)
      if (std::fprintf(file, " %d", param->ints[i]) < 0) return 0;
    if (std::fputc('\n', file) == EOF) return 0;
  }
  if (nd > 0) {
    for (int i = 0; i < nd; ++i)
      if (std::fprintf(file, " %.6e", param->dbls[i]) < 0) return 0;
    if (std::fputc('\n', file) == EOF) return 0;
  }
  for (int i = 0; i < ns; ++i)
    if (Write_Quoted_String(file, param->strs[i]) != 0 || std::fputc('\n', file) == EOF) return 0;
  return 1;
}

namespace {

int Read_Doubles(Param_Reader& in, double* dbls, int count, int size) {
  int n = 0;
  for (; n < count; ++n) {
    double v;
    if (!in.Real(&v)) break;
    if (n < size) dbls[n] = v;
  }
  return n;
}

int Read_Strings(Param_Reader& in, char** strs, int count, int size) {
  char buffer[kKRVParamTextMax + 1];
  for (int n = 0; n < count; ++n) {
    if (in.Text(buffer) < 0) return n;
    if (n < size) {
      strs[n] = Dbg_Strdup(kModul, __LINE__, "_Read_String", buffer);
      if (!strs[n]) return n;
    }
  }
  return count;
}

}  // namespace

int _Read_Double(std::FILE* file, double* dbls, int count, int size) {
  Param_Reader in{file};
  return Read_Doubles(in, dbls, count, size);
}

int _Read_String(std::FILE* file, char** strs, int count, int size) {
  Param_Reader in{file};
  return Read_Strings(in, strs, count, size);
}

int Read_KRVParam(std::FILE* file, int nInt, int nDbl, int nStr, KRVParam* param, int flags,
                  std::string* error) {
  if (error) error->clear();
  if (!Clear_KRVParam(param) || !file) return 0;
  Param_Reader in{file, error};
  const int expected[3] = {nInt, nDbl, nStr};
  int counts[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    if (expected[k] < 0) continue;
    if (!in.Int(&counts[k]) || counts[k] < 0) return 0;
  }
  // Every value takes at least two bytes (a separator and a digit, or the two guillemets):
  // a count the rest of the file cannot hold is refused before anything is allocated.
  const long rest = Rest_Bytes(file);
  const int64_t announced = int64_t{counts[0]} + counts[1] + counts[2];
  if (rest >= 0 && announced * 2 > rest + 1) return 0;
  int sizes[3];
  for (int k = 0; k < 3; ++k)
    sizes[k] = (flags & 1) ? counts[k] : (expected[k] < 0 ? 0 : expected[k]);
  if (!Realloc_KRVParam(param, sizes[0], sizes[1], sizes[2])) return 0;
  for (int i = 0; i < counts[0]; ++i) {
    int v;
    if (!in.Int(&v)) return 0;
    if (i < param->nInt) param->ints[i] = v;
  }
  if (Read_Doubles(in, param->dbls, counts[1], param->nDbl) < counts[1]) return 0;
  if (Read_Strings(in, param->strs, counts[2], param->nStr) < counts[2]) return 0;
  return 1;
}
