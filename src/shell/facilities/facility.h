#pragma once
// Common ground of the shell's facilities: argument reading with the bridge's
// error texts, a command map, and the refusal for granted commands that this
// build does not carry. Included by the facility sources only (it pulls in
// the full JSON header).
#include <cmath>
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

// Reads the fields of an `options` object, with the bridge's texts for
// a field of the wrong type; a missing or null field leaves its value alone.
class OptionReader {
 public:
  OptionReader(const Args& args, const Json& options) : args_(args), options_(options) {}

  const Json* find(const char* key) const {
    auto it = options_.find(key);
    return it == options_.end() || it->is_null() ? nullptr : &*it;
  }
  Status text(const char* key, std::string& out) const {
    if (const Json* v = find(key)) {
      auto s = json::as_string(*v);
      if (!s) return fail(key, s.error());
      out = std::move(s).value();
    }
    return {};
  }
  Status flag(const char* key, bool& out) const {
    if (const Json* v = find(key)) {
      auto b = json::as_bool(*v);
      if (!b) return fail(key, b.error());
      out = *b;
    }
    return {};
  }
  Status size(const char* key, double& out) const {
    if (const Json* v = find(key)) {
      auto n = json::as_f64(*v);
      if (!n) return fail(key, n.error());
      if (!std::isfinite(*n) || *n < 1 || *n > 1'000'000) return fail(key, "must be between 1 and 1000000");
      out = *n;
    }
    return {};
  }
  Status optional_size(const char* key, std::optional<double>& out) const {
    if (!find(key)) return {};
    double d = 0;
    if (auto st = size(key, d); !st) return st;
    out = d;
    return {};
  }
  Status coordinate(const char* key, std::optional<int>& out) const {
    const Json* v = find(key);
    if (!v) return {};
    auto n = json::as_f64(*v);
    if (!n) return fail(key, n.error());
    if (!std::isfinite(*n) || *n < -1'000'000 || *n > 1'000'000) return fail(key, "must be between -1000000 and 1000000");
    out = static_cast<int>(std::lround(*n));
    return {};
  }
  Status fail(const char* key, std::string_view reason) const {
    return err(args_.invalid("options", "`" + std::string(key) + "`: " + std::string(reason)));
  }

 private:
  const Args& args_;
  const Json& options_;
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
