#pragma once
// Connecting an AI tool or app to the service's MCP endpoint through the
// companion program's "mcp configure", one set-up at a time, with a dry run
// to show what a set-up would do and a cancel that reaches the running child.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai_integration/ai_tool_setup/report.h"
#include "cli_agent/ai_tool_setup_process/ai_tool_setup_process.h"
#include "common/result.h"

namespace tarvels::shell {
class App;
}

namespace tarvels::ai_tool_setup {

using ai_tool_setup_process::CancelFlag;

inline constexpr const char* kUnsupportedAction = "Unsupported setup action";
inline constexpr const char* kSetupUnavailable = "Setup unavailable";
inline constexpr const char* kAnotherSetupRunning = "Another setup operation is running";
inline constexpr const char* kEndpointMismatch = "The MCP endpoint does not match this application\u2019s environment.";
inline constexpr const char* kInvalidEndpoint = "Invalid MCP endpoint";
inline constexpr const char* kCliUnavailable =
    "The Tarvels CLI is unavailable. Update or reinstall Tarvels, then try Connect again.";
inline constexpr const char* kCliNotAbsolute = "The installed Tarvels CLI path must be absolute. Reinstall Tarvels.";
inline constexpr const char* kCliTooOld = "Update Tarvels to a version with AI app setup, then try Connect again.";
inline constexpr const char* kCliPathInvalid = "The Tarvels CLI path is invalid";
inline constexpr const char* kSetupFailed = "Setup command failed";
inline constexpr const char* kInspectionFailed = "Setup inspection failed";
inline constexpr const char* kCancelledMessage =
    "Connection cancelled. Review the current configuration before retrying.";
inline constexpr const char* kRestartClaudeSentence = " Restart Claude Desktop when your current work is saved.";

// `service_origin` followed by "/mcp"; the deployed web origin when it is
// empty.
std::string mcp_endpoint_for(std::string_view service_origin);

// The endpoint of the service this build's interface talks to: a build made
// for a loopback stand-in expects the stand-in's.
std::string service_mcp_endpoint();

// Nothing when the endpoint is exactly `expected` and, read as a URL, has
// no user name, password, query or fragment; else the rejection text.
std::optional<std::string> validate_endpoint(std::string_view endpoint, std::string_view expected);
std::optional<std::string> validate_endpoint(std::string_view endpoint);

// The value after "--client": the tool text, with "claude_code" spelled
// as the program spells it.
std::string client_value(std::string_view tool);

// The argument vector of "mcp configure"; `last` ("--replace", "--dry-run")
// is appended when not empty.
std::vector<std::string> configure_args(std::string_view tool, const std::string& endpoint,
                                        const std::string& account_id, const std::string& user_id,
                                        const std::string& program, std::string_view last);

// The shipped program's absolute path once it says it offers AI-app
// set-up ("mcp capabilities --json" answering `hostSetup` 1).
Result<std::filesystem::path> cli(const shell::App& app, const CancelFlag& cancel);

struct SetupRequest {
  std::string tool;
  std::string mcp_url;
  std::string account_id;
  std::string user_id;
  bool replace = false;
};

// The dry run: no registry, no lock, any tool name. Blocks.
Result<SetupResult> inspect(const shell::App& app, const SetupRequest& request, const CancelFlag& cancel);

// The set-up's worker: holds CONFIGURATION for its whole length. Blocks.
Result<SetupResult> configure(const shell::App& app, const SetupRequest& request, const CancelFlag& cancel);

// The body of run_ai_tool_setup: checks, admission under `operation_id`,
// the worker on the blocking pool, removal; a run refused before it
// started because of a cancel answers the cancelled result.
Result<SetupResult> run_ai_tool_setup(shell::App& app, const SetupRequest& request, const std::string& operation_id,
                                      const std::string& action);

// The body of inspect_ai_tool_setup, on the blocking pool.
Result<SetupResult> inspect_ai_tool_setup(shell::App& app, const SetupRequest& request);

// Sets the cancel flag of the set-up registered under the id, if any.
void cancel_ai_tool_setup(std::string_view operation_id);
// Cancels whatever set-up runs: the application is quitting.
void cancel_all_ai_tool_setups();

}  // namespace tarvels::ai_tool_setup
