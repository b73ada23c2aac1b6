#pragma once
// The AI apps on this computer that can be connected to the service, as the
// companion program sees its MCP hosts: one per configuration group, each
// with the id of its existing relay connection.
#include <optional>
#include <string>
#include <vector>

#include "common/json_fwd.h"

namespace tarvels::shell {
class App;
}

namespace tarvels::ai_tool_setup {

struct InstalledMcpApp {
  std::string client;
  std::string display_name;
  std::string configuration_group;
  std::string tool_key;
  std::optional<std::string> connection_id;
};

// The known apps in their fixed order, for the hosts that are installed.
// For each app only the first host of its client counts.
std::vector<InstalledMcpApp> installed_apps(const std::vector<Json>& hosts);

// Runs "mcp hosts --json" of the shipped program; any failure (no program,
// a failed run, output that is no list) gives an empty list. Blocks for the
// length of one child run.
std::vector<InstalledMcpApp> detect_installed_apps(const shell::App& app);

// {"client","displayName","configurationGroup","toolKey","connectionId"}.
Json to_json(const InstalledMcpApp& app);
Json to_json(const std::vector<InstalledMcpApp>& apps);

}  // namespace tarvels::ai_tool_setup
