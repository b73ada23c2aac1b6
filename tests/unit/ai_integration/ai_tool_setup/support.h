#pragma once
// A headless application with the connection set-up commands, the stand-in
// `tarvels` program in its resource folder (with its call log and scenario
// file), recording app scripting and launcher layers, and a computer of its
// own (HOME, Applications folders, PATH).
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ai_integration/ai_tool_setup/commands.h"
#include "platform/app_launcher.h"
#include "platform/app_scripting.h"
#include "unit/ai_integration/standin_program_app.h"

namespace tarvels::testing {

class SetupApp : public StandinProgramApp {
 public:
  struct Options {
    bool with_program = true;
    Result<bool> quit = true;
    Result<bool> reopen = true;
  };

  SetupApp() : SetupApp(Options{}) {}
  explicit SetupApp(Options options)
      : StandinProgramApp(options.with_program),
        scripting(std::make_shared<platform::FakeAppScripting>(options.quit)),
        launcher(std::make_shared<platform::FakeAppLauncher>(options.reopen)) {
    start([](commands::CommandTable& table) { ai_tool_setup::install_ai_tool_setup_commands(table); },
          [scripting = scripting, launcher = launcher](shell::App& app) -> Status {
            app.manage<platform::AppScripting>(scripting);
            app.manage<platform::AppLauncher>(launcher);
            return {};
          });
  }

  // The argument vectors the stand-in was called with, in order.
  std::vector<std::vector<std::string>> calls() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& record : call_records()) out.push_back(record["args"].get<std::vector<std::string>>());
    return out;
  }

  // Waits until the stand-in has been called with arguments beginning with
  // `words` (bounded, so that a fault fails the test instead of hanging it).
  bool wait_for_call(const std::vector<std::string>& words) const {
    for (int i = 0; i < 3000; ++i) {
      for (const auto& c : calls())
        if (c.size() >= words.size() && std::equal(words.begin(), words.end(), c.begin())) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  std::shared_ptr<platform::FakeAppScripting> scripting;
  std::shared_ptr<platform::FakeAppLauncher> launcher;
};

}  // namespace tarvels::testing
