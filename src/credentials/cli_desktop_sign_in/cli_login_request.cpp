/*
 * Checks whether a sign-in code belongs to the request file in the CLI's configuration folder, and
 * removes that file on demand. Both commands go through request_matches_in, which reads the file
 * anew and compares normalized codes and the expiry time. A missing folder, an unreadable file or
 * a malformed document simply counts as no match, so callers get no error from these checks.
 */
#include "credentials/cli_desktop_sign_in/cli_login_request.h"

#include <chrono>
#include <cstdlib>
#include <system_error>

#include "common/fs.h"
#include "common/json.h"
#include "shell/commands.h"

namespace tarvels::cli_login_request {
namespace {

struct LoginRequestFile {
  std::string user_code;
  std::uint64_t expires_at_ms = 0;
};

// Both fields must be present with the right type; a document with only one of them is treated
// like a missing file.
std::optional<LoginRequestFile> read_request(const std::filesystem::path& folder) {
  auto text = fs::read_file(folder / kFileName);
  if (!text) return std::nullopt;
  auto doc = json::parse(*text);
  if (!doc || !doc->is_object()) return std::nullopt;
  auto code = json::field(*doc, "userCode", json::as_string);
  auto expires = json::field(*doc, "expiresAtMs", json::as_u64);
  if (!code || !expires) return std::nullopt;
  return LoginRequestFile{std::move(code).value(), *expires};
}

std::uint64_t now_ms() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  // A clock set before 1970 would give a negative count, which the unsigned cast would turn into a
  // huge time that makes requests look expired.
  if (since.count() < 0) return 0;
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace

std::optional<std::filesystem::path> cli_config_dir() {
  const char* home = std::getenv("HOME");
  if (!home) home = std::getenv("USERPROFILE");
  if (!home || !*home) return std::nullopt;
  return std::filesystem::path(home) / "Library" / "Application Support" / "tarvels";
}

// Lets codes match however they were typed: "ab-12 cd" and "AB12CD" both become "AB12CD".
std::string normalize_user_code(std::string_view code) {
  std::string out;
  out.reserve(code.size());
  for (char ch : code) {
    if (ch >= 'a' && ch <= 'z') {
      out.push_back(static_cast<char>(ch - 'a' + 'A'));
    } else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) {
      out.push_back(ch);
    }
  }
  return out;
}

bool request_matches_in(const std::filesystem::path& folder, std::string_view user_code, std::uint64_t now) {
  auto request = read_request(folder);
  if (!request) return false;
  auto wanted = normalize_user_code(user_code);
  // Without this test, input such as "--" would normalize to nothing and match a stored code that
  // also has no letters or digits.
  if (wanted.empty()) return false;
  if (normalize_user_code(request->user_code) != wanted) return false;
  // The expiry moment itself is already too late: a request expiring at 1000 matches at 999 but
  // not at 1000.
  return request->expires_at_ms > now;
}

bool cli_login_request_is_local(std::string_view user_code) {
  auto folder = cli_config_dir();
  if (!folder) return false;
  return request_matches_in(*folder, user_code, now_ms());
}

// Removes the file only when it holds this code, so a request with a different code stays in
// place.
void clear_cli_login_request(std::string_view user_code) {
  auto folder = cli_config_dir();
  if (!folder) return;
  // Expiry does not matter for clearing, except that a request expiring at 0
  // never matches.
  if (!request_matches_in(*folder, user_code, 0)) return;
  // The overload with an error code keeps a failed removal from throwing; the command answers null
  // either way.
  std::error_code ignored;
  std::filesystem::remove(*folder / kFileName, ignored);
}

void install_cli_login_request_commands(commands::CommandHandlers& table) {
  table.set_handler("clear_cli_login_request", [](const commands::CommandCall& call) -> commands::CommandResult {
    clear_cli_login_request(call.text("userCode"));
    return Json(nullptr);
  });
  table.set_handler("cli_login_request_is_local", [](const commands::CommandCall& call) -> commands::CommandResult {
    return Json(cli_login_request_is_local(call.text("userCode")));
  });
}

}  // namespace tarvels::cli_login_request
