#pragma once
// Whether a sign-in code belongs to a request that the `tarvels` program
// started on this computer, and removing that request once it is used. The
// program writes "desktop-login-request.json"; this side only reads and
// deletes it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::cli_login_request {

inline constexpr const char* kFileName = "desktop-login-request.json";

// HOME (or, when HOME is not set at all, USERPROFILE) joined with
// "Library/Application Support/tarvels"; nothing when that variable is empty.
std::optional<std::filesystem::path> cli_config_dir();

// Only ASCII letters and digits are kept, letters in upper case.
std::string normalize_user_code(std::string_view code);

// True when the folder's request file holds `user_code` and expires after
// `now_ms` (milliseconds since the Unix epoch).
bool request_matches_in(const std::filesystem::path& folder, std::string_view user_code, std::uint64_t now_ms);

bool cli_login_request_is_local(std::string_view user_code);
void clear_cli_login_request(std::string_view user_code);

// clear_cli_login_request and cli_login_request_is_local.
void install_cli_login_request_commands(commands::CommandHandlers& table);

}  // namespace tarvels::cli_login_request
