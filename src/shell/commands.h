#pragma once
// What a subsystem implements for the command table: the handler of a row,
// the call it is given and the answer it gives. The rows themselves and the
// dispatch through them belong to the composition root (app/commands.h).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json_fwd.h"
#include "common/result.h"
#include "shell/shell.h"

namespace tarvels::commands {

enum class Mode { Sync, Async };

enum class ArgType { Text, Bool, U32, U64, List, Any, Record };

struct ArgSpec {
  std::string_view key;
  ArgType type;
  bool optional = false;
  std::string_view record = {};  // for Record: the type's name ("WriteAuthCredentialsInput")
};

// Managed state that a command is given; looked up before its arguments.
struct StateSpec {
  std::string_view field;  // the handler's parameter name ("vault")
  std::string_view type;   // "AuthVault", "SyncStorage", "LaunchDeepLinks"
};

struct CommandSpec {
  std::string_view name;
  Mode mode;
  std::vector<StateSpec> state;
  std::vector<ArgSpec> args;
};

// What a handler answers: a value, or a rejection (a text or a record).
using CommandResult = Result<Json, Json>;

CommandResult reject(std::string message);

// "invalid args `key` for command `command`: reason".
std::string invalid_args_text(std::string_view key, std::string_view command, std::string_view reason);

// One call, after the table checked its arguments.
class CommandCall {
 public:
  CommandCall(shell::App& app, const shell::Invoke& invoke, const CommandSpec& spec);
  shell::App& app() const { return app_; }
  const std::string& command() const { return invoke_.command; }
  const std::string& window_label() const { return invoke_.window_label; }
  const std::string& webview_label() const { return invoke_.webview_label; }
  std::shared_ptr<shell::Window> window() const { return app_.get_window(invoke_.window_label); }
  const Json& args() const { return *invoke_.args; }

  // Checked arguments (the table already refused a missing or mistyped one).
  std::string text(std::string_view key) const;
  std::optional<std::string> optional_text(std::string_view key) const;
  bool boolean(std::string_view key) const;
  std::optional<bool> optional_boolean(std::string_view key) const;
  std::uint32_t u32(std::string_view key) const;
  std::uint64_t u64(std::string_view key) const;
  std::vector<std::string> list(std::string_view key) const;
  // Any JSON value (null when absent and optional).
  const Json& value(std::string_view key) const;

  // The rejection for a field of a record argument that does not read:
  // "invalid args `key` for command `name`: reason".
  CommandResult invalid_args(std::string_view key, std::string_view reason) const;

 private:
  shell::App& app_;
  const shell::Invoke& invoke_;
  const CommandSpec& spec_;
};

using Handler = std::function<CommandResult(const CommandCall&)>;

// The handlers a subsystem installs, by the name of their row.
class CommandHandlers {
 public:
  // Installs a subsystem's handler for a row of the table.
  void set_handler(std::string_view name, Handler handler);
  bool has_handler(std::string_view name) const;

  // Tells the table how to see whether a managed state type is registered.
  template <class T>
  void register_state_type(std::string_view type_name) {
    state_checks_[std::string(type_name)] = [](shell::App& app) { return app.try_state<T>() != nullptr; };
  }

 protected:
  std::map<std::string, Handler, std::less<>> handlers_;
  std::map<std::string, std::function<bool(shell::App&)>, std::less<>> state_checks_;
};

}  // namespace tarvels::commands
