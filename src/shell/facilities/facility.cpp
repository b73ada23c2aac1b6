/*
 * Turns a page's JSON call into a handler call and an answer. handle_command looks the command up
 * by name, wraps the arguments in Args and runs the entry: a sync handler's result is sent through
 * the resolver here, while an async handler is left to answer by itself. The readers in Args build
 * on find, which treats null as absent, or on required, which does not, and phrase failures
 * through invalid.
 */
#include "shell/facilities/facility.h"

#include <exception>

#include "app_context/context.h"

namespace tarvels::shell::facilities {

// The pointer leads into the call's own JSON, so it is good only as long as those arguments live.
const Json* Args::find(std::string_view key) const {
  if (!args_.is_object()) return nullptr;
  auto it = args_.find(std::string(key));
  if (it == args_.end() || it->is_null()) return nullptr;
  return &*it;
}

Result<const Json*> Args::required(std::string_view key) const {
  auto it = args_.is_object() ? args_.find(std::string(key)) : args_.end();
  // Arguments that are not an object count as lacking the key. A present null passes, and the type
  // conversion in the calling reader then decides on it.
  if (!args_.is_object() || it == args_.end())
    return err(invalid(key, "command " + command_ + " missing required key " + std::string(key)));
  return &*it;
}

Result<std::string> Args::text(std::string_view key) const {
  auto v = required(key);
  if (!v) return err(std::move(v).error());
  auto s = json::as_string(**v);
  if (!s) return err(invalid(key, s.error()));
  return s;
}

Result<std::optional<std::string>> Args::optional_text(std::string_view key) const {
  const Json* v = find(key);
  if (!v) return std::optional<std::string>{};
  auto s = json::as_string(*v);
  if (!s) return err(invalid(key, s.error()));
  return std::optional<std::string>(std::move(s).value());
}

// Absent and null both give the fallback, but a value of the wrong type is still an error.
Result<bool> Args::flag(std::string_view key, bool fallback) const {
  const Json* v = find(key);
  if (!v) return fallback;
  auto b = json::as_bool(*v);
  if (!b) return err(invalid(key, b.error()));
  return b;
}

Result<std::uint32_t> Args::u32(std::string_view key) const {
  auto v = required(key);
  if (!v) return err(std::move(v).error());
  auto n = json::as_u32(**v);
  if (!n) return err(invalid(key, n.error()));
  return n;
}

Result<std::uint64_t> Args::u64(std::string_view key) const {
  auto v = required(key);
  if (!v) return err(std::move(v).error());
  auto n = json::as_u64(**v);
  if (!n) return err(invalid(key, n.error()));
  return n;
}

Result<std::vector<std::string>> Args::text_list(std::string_view key) const {
  auto v = required(key);
  if (!v) return err(std::move(v).error());
  auto l = json::as_string_list(**v);
  if (!l) return err(invalid(key, l.error()));
  return l;
}

Result<const Json*> Args::object(std::string_view key) const {
  auto v = required(key);
  if (!v) return err(std::move(v).error());
  if (auto st = json::expect_object(**v, "a map"); !st) return err(invalid(key, st.error()));
  return v;
}

std::string Args::invalid(std::string_view key, std::string_view reason) const {
  return "invalid args `" + std::string(key) + "` for command `" + command_ + "`: " + std::string(reason);
}

// Fills just one of the entry's two functions; handle_command tests `sync` to tell the kinds
// apart. Registering a name again replaces its entry.
void Facility::command(std::string name, SyncHandler handler) {
  commands_[std::move(name)] = Entry{std::move(handler), {}};
}

void Facility::command_async(std::string name, AsyncHandler handler) {
  commands_[std::move(name)] = Entry{{}, std::move(handler)};
}

bool Facility::handle_command(App& app, std::string_view command, const Invoke& invoke) {
  auto it = commands_.find(command);
  if (it == commands_.end()) {
    // The permission table grants more than this build carries; a granted
    // command says so plainly instead of looking like a typo.
    std::string full = "plugin:" + key_ + "|" + std::string(command);
    // The name is built from key_, not the registration name: for "window-decoration" it begins
    // with "plugin:decoration|".
    if (app.context().acl.resolve(full, invoke.window_label, invoke.webview_label, is_local_origin(invoke.origin))) {
      invoke.resolver.reject(full + " is not available in this build");
      return true;
    }
    // The resolver is untouched here, so false tells the caller that the call is still unanswered.
    return false;
  }
  static const Json empty = Json::object();
  Args args(command, invoke.args ? *invoke.args : empty);
  try {
    if (it->second.sync) {
      auto answer = it->second.sync(app, invoke, args);
      if (answer) {
        invoke.resolver.resolve(*answer);
      } else {
        invoke.resolver.reject(answer.error());
      }
    } else {
      // The catch below covers only what is thrown before the handler returns; work it posts for
      // later must reject by itself. Such work must not keep a reference to `args`, which ends
      // with this call.
      it->second.async(app, invoke, args);
    }
  } catch (const std::exception& e) {
    // A page's call never takes the process down and is always answered.
    invoke.resolver.reject(std::string(command) + " failed: " + e.what());
  }
  return true;
}

bool is_local_origin(std::string_view origin) {
  std::string_view own = kAssetOrigin;
  if (origin.substr(0, own.size()) != own) return false;
  // A matching prefix is not enough, the origin must also end there: the own origin followed by
  // "/index.html" or "?a=1" passes, followed by ".example" it does not.
  return origin.size() == own.size() || origin[own.size()] == '/' || origin[own.size()] == '?' ||
         origin[own.size()] == '#';
}

bool is_valid_name(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '/' ||
              c == ':' || c == '_';
    if (!ok) return false;
  }
  return true;
}

Result<std::shared_ptr<Window>> target_window(App& app, const Invoke& invoke, const Args& args) {
  auto label = args.optional_text("label");
  if (!label) return err(std::move(label).error());
  // A null label also falls back to the calling window. That window is looked up too, so the call
  // fails if it is already gone.
  std::string wanted = label->value_or(invoke.window_label);
  auto w = app.get_window(wanted);
  if (!w) return err("window `" + wanted + "` not found");
  return w;
}

}  // namespace tarvels::shell::facilities
