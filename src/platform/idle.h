#pragma once
// How long ago the user last touched keyboard or mouse anywhere on the
// computer: the X screen-saver extension where the display has it.
#include <chrono>
#include <cstdint>
#include <optional>

namespace tarvels::platform {

// Milliseconds for the seconds the system answered, rounded to the nearest
// (halves away from zero) and bounded to 64 bits; nothing for a negative,
// infinite or not-a-number answer.
std::optional<std::uint64_t> idle_ms_from_seconds(double seconds);

// Milliseconds since 1970 (0 before it, the largest value beyond 64 bits).
std::uint64_t unix_ms(std::chrono::system_clock::time_point t);

// Seconds since the last input on the X display named by DISPLAY; nothing
// without a display or the extension.
std::optional<double> x11_idle_seconds();

}  // namespace tarvels::platform
