// Tracked allocation: the allocation entry points of every module that allocates records
// of its own. Each names its origin (source file, line, function); the release build
// behaves exactly like malloc, calloc, realloc, free and strdup on the standard heap.
#pragma once

#include <cstddef>

void* Dbg_Malloc(const char* source, int line, const char* function, size_t size);
void* Dbg_Calloc(const char* source, int line, const char* function, size_t count, size_t size);
void* Dbg_Realloc(const char* source, int line, const char* function, void* block, size_t size);
void Dbg_Free(const char* source, int line, const char* function, void* block);
char* Dbg_Strdup(const char* source, int line, const char* function, const char* text);
