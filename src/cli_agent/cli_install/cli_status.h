#pragma once
// The state of the `tarvels` command on the user's PATH, as the web
// interface shows it, and the two process-wide values around it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/json_fwd.h"

namespace tarvels {
class Clock;
}
namespace tarvels::shell {
class App;
}

namespace tarvels::cli_install {

struct CliStatus {
  bool cli_available = false;
  bool cli_installed = false;
  bool cli_broken = false;
  std::string target_path;
  std::optional<std::string> source_path, bundled_version, installed_version, link_target;
  std::string install_state = "missing";  // "current", "missing", "broken", …
  std::string repair_action = "none";     // "none", "install", "autoRepair", …
  std::string desktop_version;
  std::optional<std::string> version, warning, automatic_install_error;

  Json to_json() const;
  static CliStatus from_json(const Json& j);
};

struct CliRepairResult {
  bool repaired = false;
  bool admin_required = false;
  std::string message;
  CliStatus status;

  Json to_json() const;
};

std::filesystem::path cli_install_target();
CliStatus compute_cli_status(const shell::App& app);

void store_cli_status(const CliStatus& status);
std::optional<CliStatus> cached_cli_status();
void invalidate_cli_status_cache();
// The clock of the cache's 15 seconds (tests; null: the system's).
void set_cli_status_clock(std::shared_ptr<Clock> clock);
void set_cli_automatic_install_error(std::optional<std::string> error);

bool production_cli_source_allowed(const std::filesystem::path& path);

}  // namespace tarvels::cli_install
