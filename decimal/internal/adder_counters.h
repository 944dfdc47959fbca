// Counts of the digit adder's work, for finding out where an operation's
// time goes: how many additions and subtractions the adder made and how many
// entries of its table it read.
//
// The counting is compiled in only when PENNARU_COUNT_ADDER is defined (the
// CMake option of the same name, for a separate counting build; never in a
// Release build). Otherwise every function here does nothing, `takeAdderCounts`
// returns zeros, and the library keeps no mutable state at all.
//
// The counts are per thread: an operation's counts are what takeAdderCounts()
// returns after it, when it was called before it too.
#ifndef PENNARU_DECIMAL_INTERNAL_ADDER_COUNTERS_H_
#define PENNARU_DECIMAL_INTERNAL_ADDER_COUNTERS_H_

#include <cstdint>

namespace pennaru {

struct AdderCounts {
  std::uint64_t adderCalls = 0;  // additions and subtractions that stepped digits
  std::uint64_t tableReads = 0;  // digit steps: one read of adderTable each
};

#ifdef PENNARU_COUNT_ADDER
inline constexpr bool kCountingAdder = true;

namespace detail {
inline thread_local AdderCounts adderCounts;
}  // namespace detail

inline void countAdderCall() noexcept {
  ++detail::adderCounts.adderCalls;
}
inline void countTableReads(int reads) noexcept {
  detail::adderCounts.tableReads += static_cast<std::uint64_t>(reads);
}
// Work counted elsewhere (a kernel's own counts), added at once.
inline void countWork(const AdderCounts& counts) noexcept {
  detail::adderCounts.adderCalls += counts.adderCalls;
  detail::adderCounts.tableReads += counts.tableReads;
}
// The counts of this thread since the last call, which are then set to 0.
inline AdderCounts takeAdderCounts() noexcept {
  const AdderCounts counts = detail::adderCounts;
  detail::adderCounts = AdderCounts{};
  return counts;
}
#else
inline constexpr bool kCountingAdder = false;

inline void countAdderCall() noexcept {}
inline void countTableReads(int) noexcept {}
inline void countWork(const AdderCounts&) noexcept {}
inline AdderCounts takeAdderCounts() noexcept {
  return {};
}
#endif

}  // namespace pennaru

#endif  // PENNARU_DECIMAL_INTERNAL_ADDER_COUNTERS_H_
