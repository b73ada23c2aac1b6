#pragma once
// The background runner as a login item of the user's session. The release
// service on Linux is an XDG autostart entry that starts the shipped
// program's runner at login; the interface lets tests and development builds
// stand in for it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace tarvels::platform {

class Opener;

enum class LoginItemStatus : std::uint8_t { Enabled, RequiresApproval, NotRegistered, NotFound, Unsupported };

// "enabled", "requires_approval", "not_registered", "not_found", "unsupported".
std::string_view status_name(LoginItemStatus status);

class LoginItemService {
 public:
  virtual ~LoginItemService() = default;
  virtual LoginItemStatus status() = 0;
  virtual Status register_item() = 0;
  virtual Status unregister_item() = 0;
  virtual Status open_settings() = 0;
};

// An autostart entry "<name>.desktop" in `autostart_dir` whose Exec runs
// `program agent serve`. Enabled while the entry is there and not switched
// off (Hidden=true or X-GNOME-Autostart-enabled=false, as session settings
// do it); not found while the shipped program is missing.
class XdgAutostartService final : public LoginItemService {
 public:
  XdgAutostartService(std::filesystem::path autostart_dir, std::string name,
                      std::optional<std::filesystem::path> program, std::shared_ptr<Opener> opener);
  LoginItemStatus status() override;
  Status register_item() override;
  Status unregister_item() override;
  // Shows the autostart folder, where the session keeps its login items.
  Status open_settings() override;

  std::filesystem::path entry_path() const;

 private:
  std::filesystem::path dir_;
  std::string name_;
  std::optional<std::filesystem::path> program_;
  std::shared_ptr<Opener> opener_;
};

// The autostart folder: $XDG_CONFIG_HOME/autostart (XDG default when unset).
std::filesystem::path autostart_dir();

// One Exec word of a desktop entry: quoted when it needs to be, with the
// characters the format reserves escaped, "%" doubled.
std::string desktop_exec_word(std::string_view word);

// A service whose answers a test sets, counting its calls.
class FakeLoginItemService final : public LoginItemService {
 public:
  struct State {
    LoginItemStatus status = LoginItemStatus::NotRegistered;
    // What status() answers after a successful register_item (nothing: unchanged).
    std::optional<LoginItemStatus> after_register = LoginItemStatus::Enabled;
    std::optional<std::string> register_error, unregister_error, settings_error;
    int registers = 0, unregisters = 0, settings = 0, status_reads = 0;
  };
  explicit FakeLoginItemService(std::shared_ptr<State> state) : state_(std::move(state)) {}
  LoginItemStatus status() override;
  Status register_item() override;
  Status unregister_item() override;
  Status open_settings() override;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace tarvels::platform
