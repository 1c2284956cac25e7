#include "support/alloc_count.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
long sNew = 0;
std::atomic<long> sHeld{0}, sPeak{0};

void Count_Held(long delta) {
  const long held = sHeld.fetch_add(delta, std::memory_order_relaxed) + delta;
  long peak = sPeak.load(std::memory_order_relaxed);
  while (held > peak && !sPeak.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
  }
}

void Release(void* p) {
  if (!p) return;
  Count_Held(-static_cast<long>(malloc_usable_size(p)));
  std::free(p);
}
}  // namespace

long New_Count() { return sNew; }
long New_Bytes_Held() { return sHeld.load(); }
long New_Bytes_Peak() { return sPeak.load(); }
void Reset_New_Bytes_Peak() { sPeak.store(sHeld.load()); }

// The replacement pair allocates with malloc and releases with free; GCC cannot see that
// they belong together where it inlines them (sanitizer builds).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++sNew;
  if (void* p = std::malloc(size ? size : 1)) {
    Count_Held(static_cast<long>(malloc_usable_size(p)));
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
#pragma GCC diagnostic pop
