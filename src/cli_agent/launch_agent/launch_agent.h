#pragma once
// The background runner as a login item: which service this build has, the
// user's stored wish ("agent-background.json"), the status answer of the
// background commands and the reconciliation of the login item with the
// older command-line launch agent.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/json_fwd.h"
#include "common/result.h"
#include "platform/launchctl.h"
#include "platform/login_item.h"

namespace tarvels::shell {
class App;
}
namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::launch_agent {

using platform::LoginItemService;
using platform::LoginItemStatus;

inline constexpr const char* kStoreFile = "agent-background.json";
inline constexpr const char* kWantedKey = "background.wanted";
inline constexpr const char* kOffSinceKey = "background.offSince";
inline constexpr const char* kMoveToApplications = "Move Tarvels.app to Applications to run it in the background.";

// What a build can be given in place of the system's services (tests).
// Registered as managed state; a missing member keeps the system's.
struct BackgroundPlatform {
  std::shared_ptr<platform::Launchctl> launchctl;
  // The release build's login item.
  std::function<std::unique_ptr<LoginItemService>()> native_service;
  // The running executable's path (nothing: it cannot be determined).
  std::optional<std::optional<std::filesystem::path>> exe_path;
};

// Everything the functions below need of the application, so that the
// supervisor thread holds no application handle.
struct BackgroundContext {
  std::string identifier;
  std::filesystem::path data_dir;
  std::optional<std::filesystem::path> program;
  std::shared_ptr<platform::Launchctl> launchctl;
  std::function<std::unique_ptr<LoginItemService>()> native_service;
  std::optional<std::filesystem::path> exe_path;
  std::shared_ptr<Clock> clock;
};

BackgroundContext background_context(const shell::App& app);

// Development builds: no background running.
class DevBuildService final : public LoginItemService {
 public:
  LoginItemStatus status() override { return LoginItemStatus::Unsupported; }
  Status register_item() override;
  Status unregister_item() override { return {}; }
  Status open_settings() override;
};

std::unique_ptr<LoginItemService> service_for(const BackgroundContext& ctx);

// The application identifier and ".agent-serve".
std::string agent_label(const BackgroundContext& ctx);

// Neither translocated, nor on a mounted volume, nor in a Downloads folder.
bool exe_allowed_path(const std::optional<std::filesystem::path>& exe);
bool exe_allowed(const BackgroundContext& ctx);

bool read_wanted(const BackgroundContext& ctx);
void write_wanted(const BackgroundContext& ctx, bool wanted);
void write_off_since(const BackgroundContext& ctx, std::optional<std::chrono::system_clock::time_point> time);
// A stored whole number of seconds, not negative.
std::optional<std::chrono::system_clock::time_point> read_off_since(const BackgroundContext& ctx);

struct TerminalChoices {
  std::optional<std::string> profile, api_url;
};

struct BackgroundStatus {
  LoginItemStatus status = LoginItemStatus::NotFound;
  bool wanted = false;
  // The record's `profile`, unchanged; null without one.
  std::shared_ptr<const Json> runner_account;
  bool account_known = false;
  bool background_failed = false;
  std::optional<TerminalChoices> terminal_service;
  Json to_json() const;
};

BackgroundStatus read_status(const BackgroundContext& ctx);

// The older agent's launchd operations.
class LegacyService {
 public:
  virtual ~LegacyService() = default;
  virtual bool runner_might_be_old() = 0;
  virtual void bootout() = 0;
  virtual void disable() = 0;
};

std::unique_ptr<LegacyService> live_legacy(const BackgroundContext& ctx);

// Brings the login item, the older agent and the stored wish into line;
// answers the wish now stored (the given one without HOME).
bool run_reconcile(const BackgroundContext& ctx, bool wanted);

// The four background commands.
void install_commands(commands::CommandHandlers& table);

}  // namespace tarvels::launch_agent
