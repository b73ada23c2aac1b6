#include <fmt/format.h>

#include "common/json.h"
#include "common/runtime.h"
#include "app/commands.h"
#include "shell/log.h"

namespace tarvels::lib {
namespace {

Status check_type(const ArgSpec& a, const Json& v) {
  switch (a.type) {
    case ArgType::Text: {
      auto r = json::as_string(v);
      return r ? Status{} : Status{err(r.error())};
    }
    case ArgType::Bool: {
      auto r = json::as_bool(v);
      return r ? Status{} : Status{err(r.error())};
    }
    case ArgType::U32: {
      auto r = json::as_u32(v);
      return r ? Status{} : Status{err(r.error())};
    }
    case ArgType::U64: {
      auto r = json::as_u64(v);
      return r ? Status{} : Status{err(r.error())};
    }
    case ArgType::List: {
      auto r = json::as_string_list(v);
      return r ? Status{} : Status{err(r.error())};
    }
    case ArgType::Any: return {};
    // A record may also come as the list of its field values.
    case ArgType::Record:
      if (v.is_array()) return {};
      return json::expect_object(v, "struct " + std::string(a.record));
  }
  return {};
}

std::string invalid_args_text(std::string_view key, std::string_view command, std::string_view reason) {
  return fmt::format("invalid args `{}` for command `{}`: {}", key, command, reason);
}

const Json& null_json() {
  static const Json n;
  return n;
}

}  // namespace

CommandResult reject(std::string message) { return err_value(Json(std::move(message))); }

std::optional<std::string> check_call(const CommandSpec& spec, const Json& args,
                                      const std::function<bool(std::string_view type)>& state_present) {
  for (const auto& s : spec.state) {
    if (!state_present(s.type))
      return fmt::format(
          "state not managed for field `{}` on command `{}`. You must call `.manage()` before using this command",
          s.field, spec.name);
  }
  for (const auto& a : spec.args) {
    auto it = args.is_object() ? args.find(std::string(a.key)) : args.end();
    bool absent = !args.is_object() || it == args.end();
    if (absent || it->is_null()) {
      if (a.optional) continue;
      if (absent)
        return invalid_args_text(a.key, spec.name,
                                 fmt::format("command {} missing required key {}", spec.name, a.key));
      // A present null is a value of the wrong type, except for any-JSON.
      if (a.type == ArgType::Any) continue;
    }
    if (auto st = check_type(a, *it); !st) return invalid_args_text(a.key, spec.name, st.error());
  }
  return std::nullopt;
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

void CommandTable::set_handler(std::string_view name, Handler handler) {
  handlers_[std::string(name)] = std::move(handler);
}

bool CommandTable::has_handler(std::string_view name) const { return handlers_.count(name) > 0; }

static void answer(const shell::Resolver& resolver, CommandResult result) {
  if (result) {
    resolver.resolve(result.value());
  } else {
    resolver.reject_value(result.error());
  }
}

bool CommandTable::dispatch(shell::App& app, const shell::Invoke& invoke) const {
  const CommandSpec* spec = find_command(invoke.command);
  if (!spec) return false;
  auto handler_it = handlers_.find(invoke.command);
  const Handler* handler = handler_it == handlers_.end() ? nullptr : &handler_it->second;

  auto run = [this, &app, spec, handler](const shell::Invoke& call) {
    auto state_present = [&](std::string_view type) {
      auto it = state_checks_.find(type);
      return it != state_checks_.end() && it->second(app);
    };
    // A row without a handler still checks its arguments the way it will
    // once its subsystem is built.
    auto present_or_unbuilt = [&](std::string_view type) { return !handler || state_present(type); };
    if (auto rejection = check_call(*spec, *call.args, present_or_unbuilt)) {
      call.resolver.reject(*rejection);
      return;
    }
    if (!handler) {
      call.resolver.reject(std::string(spec->name) + " is not available in this build");
      return;
    }
    CommandCall c(app, call, *spec);
    try {
      answer(call.resolver, (*handler)(c));
    } catch (const std::exception& e) {
      log::error("tarvels_desktop_lib", "command {} failed: {}", spec->name, e.what());
      call.resolver.reject(std::string(spec->name) + " task failed: " + e.what());
    }
  };

  if (spec->mode == Mode::Sync) {
    if (app.on_main_thread()) {
      run(invoke);
    } else {
      app.run_on_main_thread([run, invoke] { run(invoke); });
    }
  } else {
    app.runtime().spawn([run, invoke] { run(invoke); });
  }
  return true;
}

}  // namespace tarvels::lib
