/*
 * Takes a call from its command name to its answer. dispatch finds the row and picks the thread;
 * on that thread check_call tests state and arguments, and only then does the handler run. The
 * outcome goes back through the call's resolver as a value, an error value or a rejection text.
 */
#include <fmt/format.h>

#include "common/json.h"
#include "common/runtime.h"
#include "app/commands.h"
#include "shell/log.h"

namespace tarvels::commands {
namespace {

// Tries the conversion for the declared type and keeps only its error text; the converted value is
// dropped.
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
      // Neither the length of the list nor its elements are looked at here.
      if (v.is_array()) return {};
      return json::expect_object(v, "struct " + std::string(a.record));
  }
  return {};
}

}  // namespace

std::optional<std::string> check_call(const CommandSpec& spec, const Json& args,
                                      const std::function<bool(std::string_view type)>& state_present) {
  // State is checked before arguments and the first failure ends the check, so a call that fails
  // both hears only about the state.
  for (const auto& s : spec.state) {
    if (!state_present(s.type))
      return fmt::format(
          "state not managed for field `{}` on command `{}`. You must call `.manage()` before using this command",
          s.field, spec.name);
  }
  for (const auto& a : spec.args) {
    // Arguments that are not an object count as having no keys: the first required key is reported
    // missing, while a row with only optional keys still passes.
    auto it = args.is_object() ? args.find(std::string(a.key)) : args.end();
    bool absent = !args.is_object() || it == args.end();
    if (absent || it->is_null()) {
      // For an optional key, null and a missing key mean the same.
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

static void answer(const shell::Resolver& resolver, CommandResult result) {
  if (result) {
    resolver.resolve(result.value());
  } else {
    resolver.reject_value(result.error());
  }
}

// True says only that the name is a row. The call may still be rejected, and its answer may come
// after this returns.
bool CommandTable::dispatch(shell::App& app, const shell::Invoke& invoke) const {
  const CommandSpec* spec = find_command(invoke.command);
  if (!spec) return false;
  auto handler_it = handlers_.find(invoke.command);
  const Handler* handler = handler_it == handlers_.end() ? nullptr : &handler_it->second;

  // The closure holds the table, the application and the handler by address, so all three must
  // outlive every queued call.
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
      // The call is copied into the closure because the `invoke` reference is only good until
      // dispatch returns.
      app.run_on_main_thread([run, invoke] { run(invoke); });
    }
  } else {
    app.runtime().spawn([run, invoke] { run(invoke); });
  }
  return true;
}

}  // namespace tarvels::commands
