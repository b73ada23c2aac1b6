#pragma once
// The one leveled log front of the native side and of the records that the
// web interface forwards. Targets are module paths ("tarvels_desktop_lib",
// "tarvels_desktop_lib::app_menu") or texts beginning with "webview".
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace tarvels::log {

enum class Level { Error = 1, Warn = 2, Info = 3, Debug = 4, Trace = 5 };

std::string_view level_name(Level level);  // "ERROR", "WARN", "INFO", "DEBUG", "TRACE"

// Error, Warn and Info pass; records of "webview" targets pass at every level.
bool passes(Level level, std::string_view target);
bool is_webview_target(std::string_view target);

// Where records go once the log facility has started. Before that (and after
// `reset`), records that pass are written to standard output only.
struct Settings {
  std::filesystem::path dir;                        // the log folder (made private); empty: no files
  std::string native_file = "tarvels-desktop.log";  // every non-"webview" record
  std::string webview_file = "webview.log";         // "webview" records only
  std::uint64_t max_bytes = 2'000'000;              // a file this long is moved aside
  std::size_t keep_rotated = 10;                    // moved-aside files kept per log
  bool to_stdout = true;
  // Receives each stdout record (one call, ending in a newline) in place of
  // the real standard output. Called from any thread, without the log's lock.
  std::function<void(std::string_view)> stdout_sink;
  // Forwards a record (the formatted line, no newline) to the windows. Never
  // called for records that came from the windows ("webview" targets), so
  // nothing loops back. Called from any thread, without the log's lock.
  std::function<void(Level, std::string_view target, std::string_view line)> to_windows;
};

// Starts the outputs, replacing earlier ones; a folder that cannot be made
// leaves the files off and says so once on standard error.
void configure(Settings settings);
// Stops the file and window outputs (tests, and the end of the process).
void reset();

void write(Level level, std::string_view target, std::string_view message);

// "<local time> [LEVEL][target] message", no newline.
std::string format_line(Level level, std::string_view target, std::string_view message);

// Console text of pages can carry credentials: bearer tokens and JWT-shaped
// runs become "[REDACTED]".
std::string mask_secrets(std::string_view text);

template <class... A>
void error(std::string_view target, fmt::format_string<A...> f, A&&... a) {
  write(Level::Error, target, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warn(std::string_view target, fmt::format_string<A...> f, A&&... a) {
  write(Level::Warn, target, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void info(std::string_view target, fmt::format_string<A...> f, A&&... a) {
  write(Level::Info, target, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void debug(std::string_view target, fmt::format_string<A...> f, A&&... a) {
  if (passes(Level::Debug, target)) write(Level::Debug, target, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void trace(std::string_view target, fmt::format_string<A...> f, A&&... a) {
  if (passes(Level::Trace, target)) write(Level::Trace, target, fmt::format(f, std::forward<A>(a)...));
}

inline constexpr std::string_view kLib = "tarvels_desktop_lib";

}  // namespace tarvels::log
