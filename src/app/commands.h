#pragma once
// The command table: the 79 named commands that the web interface may call,
// each with its mode, its arguments and the handler of the subsystem that
// owns it.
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

namespace tarvels::lib {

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

// The table's rows, in the order of the subsystems.
const std::vector<CommandSpec>& command_specs();
const CommandSpec* find_command(std::string_view name);

// What a handler answers: a value, or a rejection (a text or a record).
using CommandResult = Result<Json, Json>;

CommandResult reject(std::string message);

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

class CommandTable {
 public:
  // Installs a subsystem's handler for a row of the table.
  void set_handler(std::string_view name, Handler handler);
  bool has_handler(std::string_view name) const;

  // Tells the table how to see whether a managed state type is registered.
  template <class T>
  void register_state_type(std::string_view type_name) {
    state_checks_[std::string(type_name)] = [](shell::App& app) { return app.try_state<T>() != nullptr; };
  }

  // The shell's invoke handler: false when the name is not a row.
  bool dispatch(shell::App& app, const shell::Invoke& invoke) const;

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
  std::map<std::string, std::function<bool(shell::App&)>, std::less<>> state_checks_;
};

// Checks one call's state and arguments against its row: nothing when the
// call may run, else the rejection text.
std::optional<std::string> check_call(const CommandSpec& spec, const Json& args,
                                      const std::function<bool(std::string_view type)>& state_present);

// The table with every handler that this build has.
std::shared_ptr<CommandTable> make_command_table();

}  // namespace tarvels::lib
