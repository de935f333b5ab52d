#pragma once
// Replaces the global allocator of one benchmark program to count every heap
// allocation, so a benchmark can show that a steady-state frame makes none.
// Include it from exactly one file of the program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> g_allocations{0};
inline thread_local long long t_allocations = 0;
inline long long Allocations() {
  return g_allocations.load(std::memory_order_relaxed);
}
// Those of the calling thread only (the engine's worker threads allocate on
// their own schedule).
inline long long ThreadAllocations() {
  return t_allocations;
}
}  // namespace bench

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  ++bench::t_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop
