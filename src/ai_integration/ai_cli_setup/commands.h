#pragma once
// The agent tool set-up commands of the command table.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ai_integration/ai_cli_setup/operations.h"
#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::commands {
class CommandHandlers;
}
namespace tarvels::shell {
class App;
}

namespace tarvels::ai_cli_setup {

inline constexpr const char* kNotAnOperation = "Not a setup operation.";
inline constexpr const char* kSetupUnavailable = "Setup unavailable";
inline constexpr const char* kSignInPageUnknown = "The sign-in page isn't known yet.";
inline constexpr const char* kBrowserFailed = "Couldn't open your browser.";

// 8 to 64 of A-Z, a-z, 0-9 and "-".
bool is_operation_id(std::string_view id);

// Reads the names and the identifier, numbers the operation and admits it;
// the admitted operation, not yet started.
Result<std::shared_ptr<Operation>> register_operation(std::string_view tool, std::string_view step,
                                                      const std::string& id);

// Null when no snapshot can be taken.
Json operation_status(const std::string& id);
void cancel_operation(const std::string& id);
// Opens the operation's sign-in page with the desktop's opener.
Status reopen_sign_in(shell::App& app, const std::string& id);
Json known_operations();
// Asks the background runner to check its tools, reporting what failed.
Status check_again(shell::App& app);

// agent_tool_setup_plan, _start, _status, _cancel, _reopen, _operations
// and agent_tool_check_again.
void install_ai_cli_setup_commands(commands::CommandHandlers& table);

}  // namespace tarvels::ai_cli_setup
