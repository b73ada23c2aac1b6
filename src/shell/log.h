#pragma once
// The one leveled log front of the native side and of the records that the
// web interface forwards. Targets are module paths ("tarvels_desktop_lib",
// "tarvels_desktop_lib::app_menu") or texts beginning with "webview".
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

// Where records go once the log facility has started. Before that, records
// that pass are written to standard output only.
struct Settings {
  std::filesystem::path dir;                      // the log folder (made private)
  std::string native_file = "tarvels-desktop.log";  // every non-"webview" record
  std::string webview_file = "webview.log";         // "webview" records only
  std::uint64_t max_bytes = 2'000'000;
  std::size_t keep_rotated = 10;
  bool to_stdout = true;
  // Forwards a record to the windows. Never called for records that came
  // from the windows ("webview" targets), so nothing loops back.
  std::function<void(Level, std::string_view target, std::string_view line)> to_windows;
};

// Starts the outputs; a folder that cannot be made leaves the files off.
void configure(Settings settings);
// Stops the file and window outputs (tests, and the end of the process).
void reset();

void write(Level level, std::string_view target, std::string_view message);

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

inline constexpr std::string_view kLib = "tarvels_desktop_lib";

}  // namespace tarvels::log
