/*
 * Gives a command's handler typed access to its JSON arguments, builds its rejections and keeps
 * the handlers by name. A CommandCall holds only references to the app, the invocation and the
 * row, so it must not outlive them. The readers of required arguments return plain values with no
 * error result, so they rely on the arguments being checked beforehand.
 */
#include "shell/commands.h"

#include <fmt/format.h>

#include "common/json.h"

namespace tarvels::commands {
namespace {

// value() returns a reference, so the null it answers for an absent key needs static storage.
const Json& null_json() {
  static const Json n;
  return n;
}

}  // namespace

CommandResult reject(std::string message) { return err_value(Json(std::move(message))); }

std::string invalid_args_text(std::string_view key, std::string_view command, std::string_view reason) {
  return fmt::format("invalid args `{}` for command `{}`: {}", key, command, reason);
}

CommandCall::CommandCall(shell::App& app, const shell::Invoke& invoke, const CommandSpec& spec)
    : app_(app), invoke_(invoke), spec_(spec) {}

std::string CommandCall::text(std::string_view key) const { return args().at(std::string(key)).get<std::string>(); }

std::optional<std::string> CommandCall::optional_text(std::string_view key) const {
  auto it = args().find(std::string(key));
  if (it == args().end() || it->is_null()) return std::nullopt;
  return it->get<std::string>();
}

bool CommandCall::boolean(std::string_view key) const { return args().at(std::string(key)).get<bool>(); }

std::optional<bool> CommandCall::optional_boolean(std::string_view key) const {
  auto it = args().find(std::string(key));
  if (it == args().end() || it->is_null()) return std::nullopt;
  return it->get<bool>();
}

// The cast does no range check: 4294967296 would come out as 0, so the range must hold before this
// call.
std::uint32_t CommandCall::u32(std::string_view key) const {
  return static_cast<std::uint32_t>(args().at(std::string(key)).get<std::uint64_t>());
}

std::uint64_t CommandCall::u64(std::string_view key) const { return args().at(std::string(key)).get<std::uint64_t>(); }

std::vector<std::string> CommandCall::list(std::string_view key) const {
  return json::as_string_list(args().at(std::string(key))).value();
}

const Json& CommandCall::value(std::string_view key) const {
  auto it = args().find(std::string(key));
  return it == args().end() ? null_json() : *it;
}

CommandResult CommandCall::invalid_args(std::string_view key, std::string_view reason) const {
  return reject(invalid_args_text(key, spec_.name, reason));
}

// A second handler under the same name replaces the first.
void CommandHandlers::set_handler(std::string_view name, Handler handler) {
  handlers_[std::string(name)] = std::move(handler);
}

bool CommandHandlers::has_handler(std::string_view name) const { return handlers_.count(name) > 0; }

}  // namespace tarvels::commands
