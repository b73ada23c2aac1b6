#pragma once
// Opening AI tools' deep links: only links of the four verified forms, at
// most 32,000 bytes, fully percent-encoded, handed to the desktop's default
// handler; and the hand-off of a workstream to a tool through such a link.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ai_integration/ai_tools/ai_tool_id.h"
#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::shell {
class App;
}

namespace tarvels::ai_tools {

inline constexpr std::size_t kMaxAiLaunchUrlBytes = 32000;
// The host of Claude's web application in its desktop app's links.
inline constexpr const char* kClaudeWebHost = "claude.ai";

// The refusal text of a link that may not be opened; nothing when it may.
std::optional<std::string> check_ai_launch_url(std::string_view link);

// Checks the link and hands it, unchanged, to the opener that the shell
// manages (`platform::Opener` state). Blocks while the handler starts.
Status open_validated_ai_launch_url(shell::App& app, std::string link);

struct SendWorkstreamToAiToolRequest {
  AiToolId tool_id = AiToolId::CodexDesktop;
  std::string root_dir;
  std::string workstream_id;
  std::string workstream_name;
  std::string goal;
};

// The object of five members, or the list of their values in that order;
// the error is the reader's reason.
Result<SendWorkstreamToAiToolRequest> read_send_workstream_request(const Json& value);

struct SendWorkstreamToAiToolResult {
  std::string message;
  std::string url;
};

// {"opened":true,"message":…,"url":…}
Json send_workstream_result_to_json(const SendWorkstreamToAiToolResult& result);

// The nine-line prompt that tells the tool how to load the workstream.
std::string workstream_handoff_prompt(const SendWorkstreamToAiToolRequest& request);

// Folder check, workstream text checks, the tool's link and its limits, then
// the validated opening. Blocks (file system, opener).
Result<SendWorkstreamToAiToolResult> send_workstream_to_ai_tool_blocking(shell::App& app,
                                                                         const SendWorkstreamToAiToolRequest& request);

}  // namespace tarvels::ai_tools
