/*
 * Converts durations to unsigned 64-bit milliseconds, testing the range before each step that
 * could overflow.
 */
#include "platform/idle.h"

#include <cmath>
#include <limits>

namespace tarvels::platform {

namespace {
// 2^64, the first value that no longer fits.
constexpr double kU64Bound = 18446744073709551616.0;
}  // namespace

std::optional<std::uint64_t> idle_ms_from_seconds(double seconds) {
  if (std::isnan(seconds) || std::isinf(seconds) || seconds < 0) return std::nullopt;
  // For example, 0.0625 s gives 62.5, which rounds to 63.
  double ms = std::round(seconds * 1000.0);
  // Must come before the cast: converting a double that does not fit the integer type is
  // undefined.
  if (ms >= kU64Bound) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(ms);
}

std::uint64_t unix_ms(std::chrono::system_clock::time_point t) {
  auto since = t.time_since_epoch();
  if (since.count() < 0) return 0;
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(since);
  auto frac_ms = std::chrono::duration_cast<std::chrono::milliseconds>(since - secs).count();
  auto s = static_cast<std::uint64_t>(secs.count());
  constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
  // Tested by division, since the multiplication below would wrap around.
  if (s > (kMax - static_cast<std::uint64_t>(frac_ms)) / 1000) return kMax;
  return s * 1000 + static_cast<std::uint64_t>(frac_ms);
}

}  // namespace tarvels::platform
