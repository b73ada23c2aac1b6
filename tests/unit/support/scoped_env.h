/*
 * Sets or unsets environment variables through `set`, which notes what each one held before its
 * first change, and puts those values back in the destructor.
 */
#pragma once
// Environment variables set (or unset) for one scope, restored after it.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace tarvels::testing {

class ScopedEnv {
 public:
  ScopedEnv() = default;
  ScopedEnv(const std::string& name, const std::optional<std::string>& value) { set(name, value); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() {
    for (auto& [name, value] : saved_) apply(name, value);
  }

  // Nothing for `value` unsets the variable.
  ScopedEnv& set(const std::string& name, const std::optional<std::string>& value) {
    // Later calls for a name keep the first record: with A=1 outside, setting 2 and then 3 still
    // ends at 1. A variable that was unset is recorded as nullopt.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    apply(name, value);
    return *this;
  }

 private:
  static void apply(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace tarvels::testing
