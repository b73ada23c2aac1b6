/*
 * Finds the AI tools installed on this Mac and works out which of them each root uses by default.
 * Tools are probed as app bundles, as commands in the path or as both, and every probe reports
 * through the same builder. The selection for a root takes the detections as input and keeps no
 * state, so one detection run serves any number of roots. The scope key built here is the label
 * stored with each resulting preference.
 */
#include "ai_integration/ai_tools/status.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "ai_integration/ai_tools/discovery.h"
#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/fs.h"
#include "common/json.h"
#include "common/text.h"

namespace tarvels::ai_tools {
namespace {

namespace stdfs = std::filesystem;

// The lowest version that vouches for prompt links when the bundle's URL scheme does not.
constexpr const char* kCodexMinimumVersion = "26.527.31326";

std::optional<std::string> path_text(const std::optional<stdfs::path>& path) {
  if (!path) return std::nullopt;
  return fs::path_text(*path);
}

// Everything but ASCII digits is a separator, so "v1.20-beta3" gives 1, 20, 3. Text without digits
// gives an empty list.
std::vector<std::uint64_t> version_numbers(std::string_view text) {
  std::vector<std::uint64_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // strtoull needs a terminating null character, which a view into a longer text does not
    // provide, hence the copy.
    std::string piece(text.substr(start, i - start));
    // strtoull sets errno on overflow but does not reset it on success, so a stale ERANGE would
    // discard a good number. A run too large for 64 bits is left out.
    errno = 0;
    unsigned long long v = std::strtoull(piece.c_str(), nullptr, 10);
    if (errno != ERANGE) out.push_back(v);
  }
  return out;
}

// Carries no reason: in these probes `unavailable_reason` is kept for tools that are installed but
// cannot take a prompt.
AiToolDetection missing(AiToolId id) { return detection(id, false, false, {}, {}, {}, {}); }

AiToolDetection codex_desktop() {
  auto bundle = find_codex_desktop_macos_app_bundle();
  if (!bundle) return missing(AiToolId::CodexDesktop);
  bool scheme = macos_app_has_url_scheme(*bundle, "codex");
  std::optional<std::string> version;
  if (auto plist = read_macos_info_plist(*bundle)) {
    // The build version stands in when the short version is absent. Without a readable property
    // list `version` stays empty, and only the URL scheme can prove prompt support.
    version = plist_string_value(*plist, "CFBundleShortVersionString");
    if (!version) version = plist_string_value(*plist, "CFBundleVersion");
  }
  // Either proof is enough. A bundle without the scheme but with version 26.600.1 passes, because
  // 600 exceeds 527 at the second number.
  bool can = scheme || (version && version_at_least(*version, kCodexMinimumVersion));
  return detection(AiToolId::CodexDesktop, true, can,
                   can ? std::nullopt
                       : std::optional<std::string>("Codex is installed, but codex://new support could not be verified."),
                   bundle, "codex", version);
}

// The URL scheme is the only proof here, and no version is read. Without it the tool still counts
// as installed, with `reason` explaining why it cannot take prompts.
AiToolDetection linked_app(AiToolId id, std::string_view bundle_name, const char* scheme, const char* reason) {
  auto bundle = find_macos_app_bundle(bundle_name);
  if (!bundle) return missing(id);
  bool can = macos_app_has_url_scheme(*bundle, scheme);
  return detection(id, true, can, can ? std::nullopt : std::optional<std::string>(reason), bundle, scheme, {});
}

// The first hit wins, so the detected path may be an app bundle or a command. Prompt support is
// fixed at false, which keeps root_preferences from selecting Cursor even when a configuration
// names it.
AiToolDetection cursor() {
  auto found = find_macos_app_bundle("Cursor.app");
  if (!found) found = find_command_in_path("cursor-agent");
  if (!found) found = find_command_in_path("cursor");
  if (!found) return missing(AiToolId::Cursor);
  return detection(AiToolId::Cursor, true, false, "Cursor desktop prompt and cwd deep links have not been verified yet.",
                   found, "cursor", {});
}

// Prompt support is fixed at false here too, so command-line tools are listed but not selected.
// The version is asked of the exact program that the path search found.
AiToolDetection command_line(AiToolId id, std::string_view program, const char* reason) {
  auto found = find_command_in_path(program);
  if (!found) return missing(id);
  return detection(id, true, false, reason, found, {}, bundled_cli::read_cli_version(*found));
}

// Keeps three outcomes apart: null is an absent part, a string is its value, and any other type is
// an error.
Result<std::optional<std::string>> scope_part(const Json& value) {
  if (value.is_null()) return std::optional<std::string>{};
  auto s = json::as_string(value);
  if (!s) return err(std::move(s).error());
  return std::optional<std::string>(std::move(s).value());
}

// Absent and blank parts both become "local". Other text is trimmed, so " w1 " and "w1" share one
// key.
std::string key_part(const std::optional<std::string>& value) {
  if (!value) return "local";
  auto trimmed = text::trim(*value);
  return trimmed.empty() ? std::string("local") : std::string(trimmed);
}

}  // namespace

// Checks nothing, so the probes themselves must keep the fields consistent, such as giving a
// reason only for an installed tool that cannot take prompts.
AiToolDetection detection(AiToolId tool_id, bool found, bool can_send_prompt, std::optional<std::string> reason,
                          const std::optional<stdfs::path>& path, std::optional<std::string> scheme,
                          std::optional<std::string> version) {
  AiToolDetection d;
  d.tool_id = tool_id;
  d.installed = found;
  d.can_send_prompt = can_send_prompt;
  d.unavailable_reason = std::move(reason);
  d.detected_path = path_text(path);
  d.protocol_scheme = std::move(scheme);
  d.version = std::move(version);
  return d;
}

Json to_json(const AiToolDetection& d) {
  // Absent values are written as null and not left out, so each tool has the same eight members.
  auto opt = [](const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); };
  Json o = Json::object();
  o["toolId"] = ai_tool_to_json(d.tool_id);
  o["label"] = std::string(ai_tool_label(d.tool_id));
  o["installStatus"] = d.installed ? "installed" : "missing";
  o["canSendPrompt"] = d.can_send_prompt;
  o["unavailableReason"] = opt(d.unavailable_reason);
  o["detectedPath"] = opt(d.detected_path);
  o["protocolScheme"] = opt(d.protocol_scheme);
  o["version"] = opt(d.version);
  return o;
}

// The order of these calls becomes the order of the `tools` array in the status answer.
// root_preferences searches by identifier and does not depend on it.
std::vector<AiToolDetection> detect_ai_tools() {
  std::vector<AiToolDetection> out;
  out.push_back(codex_desktop());
  out.push_back(linked_app(AiToolId::ClaudeDesktop, "Claude.app", "claude",
                           "Claude Desktop is installed, but claude:// link support could not be verified."));
  out.push_back(linked_app(AiToolId::VsCode, "Visual Studio Code.app", "vscode",
                           "VS Code is installed, but vscode:// link support could not be verified."));
  out.push_back(cursor());
  out.push_back(command_line(AiToolId::CodexCli, "codex",
                             "Codex CLI detection is available, but visible terminal launch is not wired yet."));
  out.push_back(command_line(AiToolId::ClaudeCli, "claude",
                             "Claude CLI detection is available, but visible terminal launch is not wired yet."));
  return out;
}

// The first differing number decides, so "1.10" is at least "1.9". Missing numbers count as 0,
// which makes "1.2" equal to "1.2.0". If either text has no digits the answer is false, so an
// unreadable version does not pass.
bool version_at_least(std::string_view version, std::string_view minimum) {
  auto a = version_numbers(version), b = version_numbers(minimum);
  if (a.empty() || b.empty()) return false;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    auto x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    if (x != y) return x > y;
  }
  return true;
}

Result<std::string> ai_tools_scope_key(const Json& scope) {
  // This order ties the names to the slots of `parts`, and it is also the order of the array form
  // and of the finished key.
  static constexpr const char* kKeys[] = {"userId", "accountId", "workspace"};
  std::optional<std::string> parts[3];
  // The array form goes by position: ["u1", null, " w "] gives
  // "user:u1:account:local:workspace:w".
  if (scope.is_array()) {
    if (scope.size() != 3)
      return err("invalid length " + std::to_string(scope.size()) +
                 ", expected struct AiToolsPreferenceScope with 3 elements");
    for (std::size_t i = 0; i < 3; ++i) {
      auto p = scope_part(scope[i]);
      if (!p) return err(std::move(p).error());
      parts[i] = std::move(p).value();
    }
  } else if (scope.is_object()) {
    // Other member names are ignored and missing ones stay absent, so {} gives the same key as
    // null.
    for (auto it = scope.begin(); it != scope.end(); ++it) {
      for (std::size_t i = 0; i < 3; ++i) {
        if (it.key() != kKeys[i]) continue;
        auto p = scope_part(*it);
        if (!p) return err(std::move(p).error());
        parts[i] = std::move(p).value();
      }
    }
  } else if (!scope.is_null()) {
    return err("invalid type: " + json::describe_unexpected(scope) + ", expected struct AiToolsPreferenceScope");
  }
  return "user:" + key_part(parts[0]) + ":account:" + key_part(parts[1]) + ":workspace:" + key_part(parts[2]);
}

std::vector<AiToolPreference> root_preferences(const RootSelectionInput& root,
                                               const std::vector<AiToolDetection>& detections,
                                               const std::string& scope_key) {
  // A tool without any detection counts as not eligible.
  auto eligible = [&](AiToolId id) {
    for (const auto& d : detections)
      if (d.tool_id == id) return d.eligible();
    return false;
  };
  std::vector<AiToolId> selection;
  // A stale root loses its configured list as well. The selection then stays empty, and its
  // records come out neither enabled nor defaulted.
  const auto configured = root.stale ? std::nullopt : root.configured_tools;
  if (configured) {
    // A configured list is final even when none of its tools is eligible; the default pair does
    // not step in. Duplicates have no effect, since the selection is only searched for membership
    // later.
    for (auto id : *configured)
      if (eligible(id)) selection.push_back(id);
  } else if (!root.stale) {
    // With CodexDesktop, ClaudeDesktop and VsCode all eligible, the two that come first in
    // kAiToolIds are taken.
    for (auto id : kAiToolIds) {
      if (selection.size() == 2) break;
      if (eligible(id)) selection.push_back(id);
    }
  }
  std::vector<AiToolPreference> out;
  // Walks all identifiers and not the selection, so unselected tools get a record too and the
  // configuration's order does not show.
  for (auto id : kAiToolIds) {
    bool selected = std::find(selection.begin(), selection.end(), id) != selection.end();
    // The values go in by position, so swapping the two neighbouring bool fields of
    // AiToolPreference would compile and silently exchange `enabled` and `defaulted`.
    out.push_back(AiToolPreference{root.root_dir, id, selected && eligible(id) && !root.stale, selected, scope_key});
  }
  return out;
}

}  // namespace tarvels::ai_tools
