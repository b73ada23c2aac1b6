#pragma once
// The command table: the 79 named commands that the web interface may call,
// each with its mode, its arguments and the handler of the subsystem that
// owns it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json_fwd.h"
#include "shell/commands.h"
#include "shell/shell.h"

namespace tarvels::commands {

// The table's rows, in the order of the subsystems.
const std::vector<CommandSpec>& command_specs();
const CommandSpec* find_command(std::string_view name);

class CommandTable : public CommandHandlers {
 public:
  // The shell's invoke handler: false when the name is not a row.
  bool dispatch(shell::App& app, const shell::Invoke& invoke) const;
};

// Checks one call's state and arguments against its row: nothing when the
// call may run, else the rejection text.
std::optional<std::string> check_call(const CommandSpec& spec, const Json& args,
                                      const std::function<bool(std::string_view type)>& state_present);

// The table with every handler that this build has.
std::shared_ptr<CommandTable> make_command_table();

}  // namespace tarvels::commands
