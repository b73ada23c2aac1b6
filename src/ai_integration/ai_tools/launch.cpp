/*
 * Checks deep links before they reach the desktop, and builds such links for handing a workstream
 * to a tool. The hand-off checks the folder, id and name of a request read from JSON, writes the
 * prompt, encodes prompt and folder into the tool's link and compares its length with the tool's
 * limit. It then opens the link through the same checking function that serves plain URLs. Errors
 * come back as texts, and a link is opened only after the earlier steps have passed.
 */
#include "ai_integration/ai_tools/launch.h"

#include <fmt/format.h>

#include "ai_integration/ai_tools/ai_launch_urls.h"
#include "ai_integration/ai_tools/discovery.h"
#include "common/json.h"
#include "common/text.h"
#include "platform/opener.h"
#include "shell/shell.h"

namespace tarvels::ai_tools {
namespace {

// Replaces the general 32,000 bytes for Codex links and counts the encoded link, not the prompt.
constexpr std::size_t kMaxCodexUrlBytes = 8000;
constexpr std::size_t kMaxClaudePromptChars = 14000;

bool has_prefix_and_more(std::string_view link, std::string_view prefix) {
  return link.size() > prefix.size() && link.substr(0, prefix.size()) == prefix;
}

// Counts UTF-8 characters by skipping continuation bytes, which have the bits 10xxxxxx: "é" is C3
// A9, where C3 counts and A9 does not, so n is 1.
std::size_t scalar_count(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The identifier goes into a command line that the receiving agent is told
// to run, so it may only hold the characters identifiers are made of.
bool plain_identifier(std::string_view id) {
  for (unsigned char c : id)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

}  // namespace

std::optional<std::string> check_ai_launch_url(std::string_view link) {
  const std::string claude_web = std::string("claude://") + kClaudeWebHost + "/new?";
  if (!has_prefix_and_more(link, "codex://new?") && !has_prefix_and_more(link, "claude://code/new?") &&
      !has_prefix_and_more(link, claude_web) && !has_prefix_and_more(link, "vscode://agents/new?"))
    return "Only verified AI tool protocol URLs can be opened.";
  if (link.size() > kMaxAiLaunchUrlBytes)
    return fmt::format("AI tool URL is too long ({} bytes; limit is {}).", link.size(), kMaxAiLaunchUrlBytes);
  // Allows printable ASCII without the space; other characters must arrive percent-encoded. A bare
  // "#" would start a fragment and cut the query short.
  for (unsigned char c : link)
    if (c < 0x21 || c > 0x7E || c == '#') return "AI tool URLs must be fully encoded.";
  return std::nullopt;
}

Status open_validated_ai_launch_url(shell::App& app, std::string link) {
  if (auto refused = check_ai_launch_url(link)) return err(std::move(*refused));
  auto opener = app.try_state<platform::Opener>();
  if (!opener) return err("Failed to open AI tool URL: no opener is available");
  if (auto st = opener->open(link); !st) return err("Failed to open AI tool URL: " + st.error());
  return {};
}

Result<SendWorkstreamToAiToolRequest> read_send_workstream_request(const Json& value) {
  static constexpr const char* kKeys[] = {"toolId", "rootDir", "workstreamId", "workstreamName", "goal"};
  SendWorkstreamToAiToolRequest r;
  bool seen[5] = {};
  auto read_member = [&](std::size_t index, const Json& v) -> Status {
    if (index == 0) {
      auto id = read_ai_tool_id(v);
      if (!id) return err(std::move(id).error());
      r.tool_id = *id;
    } else {
      auto s = json::as_string(v);
      if (!s) return err(std::move(s).error());
      std::string* fields[] = {nullptr, &r.root_dir, &r.workstream_id, &r.workstream_name, &r.goal};
      *fields[index] = std::move(s).value();
    }
    seen[index] = true;
    return {};
  };
  if (value.is_array()) {
    if (value.size() != 5)
      return err(fmt::format("invalid length {}, expected struct SendWorkstreamToAiToolRequest with 5 elements",
                             value.size()));
    for (std::size_t i = 0; i < 5; ++i)
      if (auto st = read_member(i, value[i]); !st) return err(std::move(st).error());
    return r;
  }
  if (auto st = json::expect_object(value, "struct SendWorkstreamToAiToolRequest"); !st)
    return err(std::move(st).error());
  // Unknown keys match nothing and are passed over. A value of the wrong kind ends the reading
  // with its own error, before missing fields are looked for.
  for (auto it = value.begin(); it != value.end(); ++it) {
    for (std::size_t i = 0; i < 5; ++i) {
      if (it.key() != kKeys[i]) continue;
      if (auto st = read_member(i, *it); !st) return err(std::move(st).error());
    }
  }
  // Reports the first missing key in the order of kKeys, so an empty object is told that toolId is
  // missing.
  for (std::size_t i = 0; i < 5; ++i)
    if (!seen[i]) return err(std::string("missing field `") + kKeys[i] + "`");
  return r;
}

Json send_workstream_result_to_json(const SendWorkstreamToAiToolResult& result) {
  Json out = Json::object();
  // A result exists only after the link was opened, so this is a constant; failures travel as
  // errors.
  out["opened"] = true;
  out["message"] = result.message;
  out["url"] = result.url;
  return out;
}

std::string workstream_handoff_prompt(const SendWorkstreamToAiToolRequest& r) {
  auto w = text::trim(r.workstream_id);
  auto root = text::trim(r.root_dir);
  auto goal = text::trim(r.goal);
  // A goal of blanks counts as no goal, and the name takes its place.
  if (goal.empty()) goal = text::trim(r.workstream_name);
  return fmt::format(
      "Continue Tarvels AI session {0} in this repo.\n\nRoot: {1}\nGoal: {2}\n\nStart by running:\n"
      "tarvels get --id {0} --json\n\n"
      "Read the active plan and attached artifacts, follow AGENTS.md and CLAUDE.md, preserve unrelated user "
      "changes, and implement and verify the work.",
      w, root, goal);
}

Result<SendWorkstreamToAiToolResult> send_workstream_to_ai_tool_blocking(shell::App& app,
                                                                         const SendWorkstreamToAiToolRequest& r) {
  if (!names_folder(r.root_dir)) return err("The selected root directory does not exist: " + r.root_dir);
  // Control characters are looked for before trimming, so "abc" followed by a newline is refused,
  // while spaces around the id are allowed; the prompt uses the trimmed id.
  if (text::has_control_chars(r.workstream_id) || !plain_identifier(text::trim(r.workstream_id)))
    return err("The workstream id may only hold letters, digits, \"_\" and \"-\".");
  // The name can end up in the prompt's goal line, where a line break would add a line of
  // instructions.
  if (text::has_control_chars(r.workstream_name))
    return err("The workstream name must not hold control characters.");

  auto prompt = workstream_handoff_prompt(r);
  std::string link, label, message;
  std::size_t limit = kMaxAiLaunchUrlBytes;
  // A case that goes on must set link, label and message; the three refused tools return before a
  // link is built.
  switch (r.tool_id) {
    case AiToolId::Cursor: return err("Cursor prompt and cwd deep links have not been verified yet.");
    case AiToolId::CodexCli: return err("Codex CLI terminal launch is not wired yet.");
    case AiToolId::ClaudeCli: return err("Claude CLI terminal launch is not wired yet.");
    case AiToolId::CodexDesktop:
      link = "codex://new?path=" + encode_url_component(r.root_dir) + "&prompt=" + encode_url_component(prompt);
      label = "Codex";
      message = "Opened a Codex draft";
      limit = kMaxCodexUrlBytes;
      break;
    case AiToolId::ClaudeDesktop: {
      // This limit counts characters before encoding, and the byte limit below applies as well:
      // one "é" counts 1 here but takes 6 bytes once encoded as %C3%A9.
      auto chars = scalar_count(prompt);
      if (chars > kMaxClaudePromptChars)
        return err(fmt::format("Claude handoff prompt is too long ({} characters; limit is {}).", chars,
                               kMaxClaudePromptChars));
      link = "claude://code/new?q=" + encode_url_component(prompt) + "&folder=" + encode_url_component(r.root_dir);
      label = "Claude Code";
      message = "Opened a Claude Code draft";
      break;
    }
    case AiToolId::VsCode:
      // The folder becomes a file URI first, and that URI is then encoded as a query value, so
      // that its own reserved characters cannot break up the query.
      link = "vscode://agents/new?prompt=" + encode_url_component(prompt) +
             "&workspace=" + encode_url_component(folder_file_uri(r.root_dir));
      label = "VS Code";
      message = "Opened a VS Code agent draft";
      break;
  }
  // Measured after encoding, so a prompt with many escaped characters reaches it sooner; a link of
  // exactly the limit passes.
  if (link.size() > limit)
    return err(fmt::format("{} handoff URL is too long ({} bytes; limit is {}).", label, link.size(), limit));
  if (auto st = open_validated_ai_launch_url(app, link); !st) return err(std::move(st).error());
  return SendWorkstreamToAiToolResult{std::move(message), std::move(link)};
}

}  // namespace tarvels::ai_tools
