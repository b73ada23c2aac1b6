#pragma once
// Common ground of the shell's facilities: argument reading with the bridge's
// error texts, a command map, and the refusal for granted commands that this
// build does not carry. Included by the facility sources only (it pulls in
// the full JSON header).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/json.h"
#include "common/result.h"
#include "shell/shell.h"

namespace tarvels::shell::facilities {

// The arguments of one facility call. Errors read
// "invalid args `key` for command `name`: reason".
class Args {
 public:
  Args(std::string_view command, const Json& args) : command_(command), args_(args) {}

  const Json& all() const { return args_; }
  // The value, or nullptr when the key is absent or null.
  const Json* find(std::string_view key) const;
  // Absent is an error; a present null is handed on.
  Result<const Json*> required(std::string_view key) const;

  Result<std::string> text(std::string_view key) const;
  Result<std::optional<std::string>> optional_text(std::string_view key) const;
  Result<bool> flag(std::string_view key, bool fallback) const;
  Result<std::uint32_t> u32(std::string_view key) const;
  Result<std::uint64_t> u64(std::string_view key) const;
  Result<std::vector<std::string>> text_list(std::string_view key) const;
  // An object argument.
  Result<const Json*> object(std::string_view key) const;

  std::string invalid(std::string_view key, std::string_view reason) const;

 private:
  std::string command_;
  const Json& args_;
};

using Answer = Result<Json>;
// Answers at once; the facility resolves or rejects with what it returns.
using SyncHandler = std::function<Answer(App&, const Invoke&, const Args&)>;
// Answers invoke.resolver itself, exactly once, possibly later and elsewhere.
using AsyncHandler = std::function<void(App&, const Invoke&, const Args&)>;

class Facility : public Plugin {
 public:
  Facility(std::string name, std::string key) : name_(std::move(name)), key_(std::move(key)) {}
  std::string_view name() const override { return name_; }
  std::string_view command_key() const override { return key_; }
  bool handle_command(App& app, std::string_view command, const Invoke& invoke) override;

 protected:
  void command(std::string name, SyncHandler handler);
  void command_async(std::string name, AsyncHandler handler);

 private:
  struct Entry {
    SyncHandler sync;
    AsyncHandler async;
  };
  std::string name_, key_;
  std::map<std::string, Entry, std::less<>> commands_;
};

// True when the page came from the application's own asset origin.
bool is_local_origin(std::string_view origin);

// Labels and event names: not empty, ASCII letters, digits, "-", "/", ":", "_".
bool is_valid_name(std::string_view name);

// The window a command targets: `label` when given, else the calling window.
Result<std::shared_ptr<Window>> target_window(App& app, const Invoke& invoke, const Args& args);

// The members of make_core_facilities.
std::unique_ptr<Plugin> make_app_facility();
std::unique_ptr<Plugin> make_event_facility();
std::unique_ptr<Plugin> make_window_facility();
std::unique_ptr<Plugin> make_webview_facility();
// A facility that carries none of its granted commands yet.
std::unique_ptr<Plugin> make_unbuilt_facility(std::string name, std::string key);

}  // namespace tarvels::shell::facilities
