#pragma once
// A headless application with the connection set-up commands, the stand-in
// `tarvels` program in its resource folder (with its call log and scenario
// file), recording app scripting and launcher layers, and a computer of its
// own (HOME, Applications folders, PATH).
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ai_integration/ai_tool_setup/commands.h"
#include "common/json.h"
#include "app/commands.h"
#include "platform/app_launcher.h"
#include "platform/app_scripting.h"
#include "support/headless_app.h"
#include "unit/ai_integration/ai_tools/support.h"

namespace tarvels::testing {

class SetupApp {
 public:
  struct Options {
    bool with_program = true;
    Result<bool> quit = true;
    Result<bool> reopen = true;
  };

  SetupApp() : SetupApp(Options{}) {}
  explicit SetupApp(Options options)
      : scripting(std::make_shared<platform::FakeAppScripting>(options.quit)),
        launcher(std::make_shared<platform::FakeAppLauncher>(options.reopen)) {
    std::filesystem::create_directories(resources() / "bin");
    if (options.with_program) std::filesystem::create_symlink(standin_program(), program());
    pc.env().set("TARVELS_STANDIN_CALLS", calls_file().string());
    pc.env().set("TARVELS_STANDIN_SCENARIO", scenario_file().string());
    pc.env().set("TARVELS_CONFIG_DIR", std::nullopt);
    auto table = std::make_shared<lib::CommandTable>();
    ai_tool_setup::install_ai_tool_setup_commands(*table);
    HeadlessApp::Options o;
    o.own_home = false;
    o.paths = shell::AppPaths{pc.temp_home().data() / "app", pc.temp_home().config() / "app",
                              pc.temp_home().state() / "logs", resources()};
    o.invoke = [table](shell::App& app, const shell::Invoke& invoke) { return table->dispatch(app, invoke); };
    o.setup = [scripting = scripting, launcher = launcher](shell::App& app) -> Status {
      app.manage<platform::AppScripting>(scripting);
      app.manage<platform::AppLauncher>(launcher);
      return {};
    };
    app = std::make_unique<HeadlessApp>(std::move(o));
  }

  std::filesystem::path resources() const { return dir.path() / "Resources"; }
  std::filesystem::path program() const { return resources() / "bin" / "tarvels"; }
  std::filesystem::path calls_file() const { return dir.path() / "calls.jsonl"; }
  std::filesystem::path scenario_file() const { return dir.path() / "scenario.json"; }

  Answer invoke(const std::string& command, Json args = Json::object()) { return app->invoke(command, std::move(args)); }

  // The stand-in's scripted answers: the first whose "args" prefix a call's.
  void script(const std::vector<Json>& responses) {
    Json s;
    s["responses"] = responses;
    write_text(scenario_file(), s.dump());
  }

  // The argument vectors the stand-in was called with, in order.
  std::vector<std::vector<std::string>> calls() const {
    std::vector<std::vector<std::string>> out;
    std::istringstream in(slurp(calls_file()));
    for (std::string line; std::getline(in, line);)
      if (auto j = json::parse(line); j && j->contains("args"))
        out.push_back((*j)["args"].get<std::vector<std::string>>());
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

  AiComputer pc;
  TempDir dir;
  std::shared_ptr<platform::FakeAppScripting> scripting;
  std::shared_ptr<platform::FakeAppLauncher> launcher;
  std::unique_ptr<HeadlessApp> app;
};

}  // namespace tarvels::testing
