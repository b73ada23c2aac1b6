// "plugin:log|log": records that pages send to the native log.
//
//   log {level, message, location?, file?, line?, keyValues?} → null
//     level: 1 Trace, 2 Debug, 3 Info, 4 Warn, 5 Error (the page-side
//     numbering, the reverse of the native one)
//     target: "webview:" + location when a location is given, else "webview"
//     file, line and keyValues are accepted and not written (the line form
//     is time, level, target, message)
//
// Bearer tokens and JWT-shaped runs in the message are masked before the
// record is written: page text can carry credentials that must not reach a
// log file.
#include "shell/facilities/facilities.h"
#include "shell/facilities/facility.h"
#include "shell/log.h"

namespace tarvels::shell::facilities {
namespace {

constexpr std::string_view kRedacted = "[redacted]";

bool base64url_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
bool token_char(char c) { return base64url_char(c) || c == '.' || c == '~' || c == '+' || c == '/' || c == '='; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::size_t run_of(std::string_view s, std::size_t from, bool (*pred)(char)) {
  while (from < s.size() && pred(s[from])) ++from;
  return from;
}

// The end of a JWT-shaped run (header.payload.signature, header beginning
// "eyJ") that starts at `i`, or npos.
std::size_t jwt_end(std::string_view s, std::size_t i) {
  if (s.substr(i, 3) != "eyJ") return std::string_view::npos;
  if (i > 0 && base64url_char(s[i - 1])) return std::string_view::npos;
  auto header = run_of(s, i, base64url_char);
  if (header - i < 10 || header >= s.size() || s[header] != '.') return std::string_view::npos;
  auto payload = run_of(s, header + 1, base64url_char);
  if (payload - header - 1 < 2 || payload >= s.size() || s[payload] != '.') return std::string_view::npos;
  return run_of(s, payload + 1, base64url_char);
}

// "bearer" (any letter case) followed by blanks and a token-like run of at
// least 8 characters (so that prose such as "bearer of" stays): where the
// run begins, or npos.
std::size_t bearer_token_start(std::string_view s, std::size_t i) {
  static constexpr std::string_view word = "bearer";
  if (s.size() - i < word.size() + 2) return std::string_view::npos;
  for (std::size_t k = 0; k < word.size(); ++k)
    if (lower(s[i + k]) != word[k]) return std::string_view::npos;
  if (i > 0 && base64url_char(s[i - 1])) return std::string_view::npos;
  auto j = i + word.size();
  if (s[j] != ' ' && s[j] != '\t') return std::string_view::npos;
  while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
  if (run_of(s, j, token_char) - j < 8) return std::string_view::npos;
  return j;
}

std::string mask_secrets(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    if (auto start = bearer_token_start(s, i); start != std::string_view::npos) {
      out.append(s.substr(i, start - i));
      out.append(kRedacted);
      i = run_of(s, start, token_char);
      continue;
    }
    if (auto end = jwt_end(s, i); end != std::string_view::npos) {
      out.append(kRedacted);
      i = end;
      continue;
    }
    out.push_back(s[i++]);
  }
  return out;
}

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
  log::write(*level, target, mask_secrets(*message));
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
