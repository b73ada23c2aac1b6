#pragma once
// The launch agent that older releases of the command-line program put in
// ~/Library/LaunchAgents to run the delegation service at login. It stays
// while it carries its own account choices; otherwise it makes way for the
// login item.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cli_agent/launch_agent/launch_agent.h"

namespace tarvels::launch_agent {

inline constexpr const char* kLegacyLabel = "app.tarvels.cli.agent-serve";

std::filesystem::path legacy_plist_path(const std::filesystem::path& home);
bool is_our_legacy_plist(std::string_view text);
// The texts of the <string> elements, in file order, entities undone.
std::vector<std::string> plist_string_values(std::string_view text);
std::optional<TerminalChoices> legacy_plist_choices(std::string_view text);
std::optional<TerminalChoices> terminal_service(const std::filesystem::path& path);

void retire(LegacyService& legacy, const std::filesystem::path& path);

struct ReconcileOutcome {
  bool wanted = false;
  // Whether the stored off time still applies.
  bool off_applies = false;
};

ReconcileOutcome reconcile(LoginItemService& service, const std::filesystem::path& path, bool wanted,
                           std::optional<std::chrono::system_clock::time_point> off_time, bool executable_allowed,
                           LegacyService& legacy);

}  // namespace tarvels::launch_agent
