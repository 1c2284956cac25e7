#include "support/alloc_count.h"

#include <cstdlib>
#include <new>

namespace {
long sNew = 0;
}  // namespace

long New_Count() { return sNew; }

// The replacement pair allocates with malloc and releases with free; GCC cannot see that
// they belong together where it inlines them (sanitizer builds).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++sNew;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
