#include "ui/dbgalloc.h"

#include <cstdlib>
#include <cstring>

void* Dbg_Malloc(const char*, int, const char*, size_t size) { return std::malloc(size); }

void* Dbg_Calloc(const char*, int, const char*, size_t count, size_t size) {
  return std::calloc(count, size);
}

void* Dbg_Realloc(const char*, int, const char*, void* block, size_t size) {
  return std::realloc(block, size);
}

void Dbg_Free(const char*, int, const char*, void* block) { std::free(block); }

char* Dbg_Strdup(const char*, int, const char*, const char* text) {
  return text ? strdup(text) : nullptr;
}
