/*
 * Turns the companion program's host list into the apps the interface can offer.
 * detect_installed_apps runs the program and parses its output. installed_apps then walks the
 * fixed table kKnownApps rather than the hosts, so the table sets the order and which clients
 * count. The to_json functions write the outcome for the interface.
 */
#include "ai_integration/ai_tool_setup/detect.h"

#include <algorithm>

#include "cli_agent/ai_tool_setup_process/ai_tool_setup_process.h"
#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/json.h"

namespace tarvels::ai_tool_setup {

namespace {

struct KnownApp {
  const char* client;
  const char* display_name;
  // Apps that share this value also share one result entry; installed_apps keeps the first one
  // that is installed.
  const char* configuration_group;
  const char* tool_key;
};

// Order matters: "codex-desktop" stands before "codex" in the same group. With both installed,
// only "codex-desktop" is listed; with its `installed` false, "codex" gets the group.
constexpr KnownApp kKnownApps[] = {
    {"codex-desktop", "ChatGPT / Codex Desktop and CLI", "codex", "codex"},
    {"codex", "Codex CLI", "codex", "codex"},
    {"claude-desktop", "Claude Desktop", "claude-desktop", "claude_ai"},
    {"claude-code", "Claude Code", "claude-code", "claude_code"},
};

// Gives an id only for an `existing` object whose `kind` is "relay" and whose `connectionId` is a
// string. Another kind or a malformed member gives nothing, and the app is still listed without an
// id.
std::optional<std::string> relay_connection(const Json& host) {
  auto it = host.find("existing");
  if (it == host.end() || !it->is_object()) return std::nullopt;
  auto kind = it->find("kind");
  auto id = it->find("connectionId");
  if (kind == it->end() || !kind->is_string() || kind->get_ref<const std::string&>() != "relay") return std::nullopt;
  if (id == it->end() || !id->is_string()) return std::nullopt;
  return id->get<std::string>();
}

}  // namespace

std::vector<InstalledMcpApp> installed_apps(const std::vector<Json>& hosts) {
  std::vector<InstalledMcpApp> found;
  for (const auto& known : kKnownApps) {
    bool group_taken = std::any_of(found.begin(), found.end(), [&](const InstalledMcpApp& a) {
      return a.configuration_group == known.configuration_group;
    });
    if (group_taken) continue;
    // Entries that are no object or have no text `client` are passed over, so one malformed host
    // does not spoil the list.
    auto host = std::find_if(hosts.begin(), hosts.end(), [&](const Json& h) {
      if (!h.is_object()) return false;
      auto client = h.find("client");
      return client != h.end() && client->is_string() && client->get_ref<const std::string&>() == known.client;
    });
    if (host == hosts.end()) continue;
    auto installed = host->find("installed");
    // The type is tested before get<bool>, which throws on another JSON type.
    if (installed == host->end() || !installed->is_boolean() || !installed->get<bool>()) continue;
    found.push_back({known.client, known.display_name, known.configuration_group, known.tool_key,
                     relay_connection(*host)});
  }
  return found;
}

std::vector<InstalledMcpApp> detect_installed_apps(const shell::App& app) {
  auto program = bundled_cli::resolve_cli_binary(app);
  if (!program) return {};
  // Only the runner's own limits end this run: nothing ever cancels it.
  auto cancel = ai_tool_setup_process::new_cancel_flag();
  auto run = ai_tool_setup_process::run(program->string(), {"mcp", "hosts", "--json"}, cancel);
  if (!run || !run->success) return {};
  auto parsed = json::parse(run->stdout_text);
  if (!parsed || !parsed->is_array()) return {};
  return installed_apps(std::vector<Json>(parsed->begin(), parsed->end()));
}

Json to_json(const InstalledMcpApp& a) {
  Json j = Json::object();
  j["client"] = a.client;
  j["displayName"] = a.display_name;
  j["configurationGroup"] = a.configuration_group;
  j["toolKey"] = a.tool_key;
  // An absent id is written as null, so the key is there in every object.
  j["connectionId"] = a.connection_id ? Json(*a.connection_id) : Json(nullptr);
  return j;
}

Json to_json(const std::vector<InstalledMcpApp>& apps) {
  Json list = Json::array();
  for (const auto& a : apps) list.push_back(to_json(a));
  return list;
}

}  // namespace tarvels::ai_tool_setup
