#include "shell/log.h"

#include <cstdio>
#include <mutex>

namespace tarvels::log {

std::string_view level_name(Level level) {
  switch (level) {
    case Level::Error: return "ERROR";
    case Level::Warn: return "WARN";
    case Level::Info: return "INFO";
    case Level::Debug: return "DEBUG";
    case Level::Trace: return "TRACE";
  }
  return "INFO";
}

bool is_webview_target(std::string_view target) { return target.substr(0, 7) == "webview"; }

bool passes(Level level, std::string_view target) { return level <= Level::Info || is_webview_target(target); }

void configure(Settings) {}
void reset() {}

void write(Level level, std::string_view target, std::string_view message) {
  if (!passes(level, target)) return;
  static std::mutex m;
  std::lock_guard lock(m);
  std::fprintf(stdout, "[%s][%.*s] %.*s\n", level_name(level).data(), static_cast<int>(target.size()), target.data(),
               static_cast<int>(message.size()), message.data());
  std::fflush(stdout);
}

}  // namespace tarvels::log
