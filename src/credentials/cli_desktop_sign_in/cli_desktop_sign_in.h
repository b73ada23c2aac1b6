#pragma once
// Signing the shipped program in as the desktop user: `auth login
// --desktop-provision`, answered from its first line, finished in the
// background while the user approves the code.
#include <optional>
#include <string>
#include <vector>

#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::cli_desktop_sign_in {

std::vector<std::string> sign_in_args(const std::string& api_url, const std::string& user_id, bool replace);
// {"state":"already_signed_in"} or {"state":"pending","userCode":…}, or the failure text.
Result<Json> parse_first_line(const std::string& line);

void install_commands(commands::CommandHandlers& table);

}  // namespace tarvels::cli_desktop_sign_in
