// "plugin:log|log": records that pages send to the native log.
//
//   log {level, message, location?, file?, line?, keyValues?} → null
//     level: 1 Trace, 2 Debug, 3 Info, 4 Warn, 5 Error (the page-side
//     numbering, the reverse of the native one)
//     target: "webview:" + location when a location is given, else "webview"
//     file, line and keyValues are accepted and not written (the line form
//     is time, level, target, message)
//
// The log masks bearer tokens and JWT-shaped runs of page records itself.
#include "shell/facilities/facilities.h"
#include "shell/facilities/facility.h"
#include "shell/log.h"

namespace tarvels::shell::facilities {
namespace {

std::optional<log::Level> page_level(std::uint32_t n) {
  switch (n) {
    case 1: return log::Level::Trace;
    case 2: return log::Level::Debug;
    case 3: return log::Level::Info;
    case 4: return log::Level::Warn;
    case 5: return log::Level::Error;
    default: return std::nullopt;
  }
}

Answer write_record(const Args& args) {
  auto n = args.u32("level");
  if (!n) return err(std::move(n).error());
  auto level = page_level(*n);
  if (!level) return err(args.invalid("level", "expected a level from 1 (trace) to 5 (error), got " + std::to_string(*n)));
  auto message = args.text("message");
  if (!message) return err(std::move(message).error());
  auto location = args.optional_text("location");
  if (!location) return err(std::move(location).error());
  std::string target = "webview";
  if (*location) {
    // The target sits inside the line's brackets: no line breaks there.
    target += ':';
    for (char c : **location) target.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c);
  }
  log::write(*level, target, *message);
  return Json(nullptr);
}

}  // namespace

bool handle_log_command(App&, std::string_view command, const Invoke& invoke) {
  if (command != "log") return false;
  static const Json empty = Json::object();
  Args args(command, invoke.args ? *invoke.args : empty);
  auto answer = write_record(args);
  if (answer) {
    invoke.resolver.resolve(*answer);
  } else {
    invoke.resolver.reject(answer.error());
  }
  return true;
}

}  // namespace tarvels::shell::facilities
