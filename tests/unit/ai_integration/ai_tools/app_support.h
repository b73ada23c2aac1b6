#pragma once
// A headless application with the AI tools commands, a recording opener,
// the stand-in `tarvels` program in its resource folder (with its call log
// and scenario file) and a computer of its own.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ai_integration/ai_tools/commands.h"
#include "common/json.h"
#include "app/commands.h"
#include "platform/opener.h"
#include "support/headless_app.h"
#include "unit/ai_integration/ai_tools/support.h"

namespace tarvels::testing {

class AiToolsApp {
 public:
  AiToolsApp() {
    std::filesystem::create_directories(resources() / "bin");
    std::filesystem::create_symlink(standin_program(), resources() / "bin" / "tarvels");
    pc.env().set("TARVELS_STANDIN_CALLS", calls_file().string());
    pc.env().set("TARVELS_STANDIN_SCENARIO", scenario_file().string());
    pc.env().set("TARVELS_CONFIG_DIR", std::nullopt);
    auto table = std::make_shared<lib::CommandTable>();
    ai_tools::install_ai_tools_commands(*table);
    HeadlessApp::Options o;
    o.own_home = false;
    o.paths = shell::AppPaths{pc.temp_home().data() / "app", pc.temp_home().config() / "app",
                              pc.temp_home().state() / "logs", resources()};
    o.invoke = [table](shell::App& app, const shell::Invoke& invoke) { return table->dispatch(app, invoke); };
    o.setup = [opener = opener](shell::App& app) -> Status {
      app.manage<platform::Opener>(opener);
      return {};
    };
    app = std::make_unique<HeadlessApp>(std::move(o));
  }

  std::filesystem::path resources() const { return dir.path() / "Resources"; }
  std::filesystem::path calls_file() const { return dir.path() / "calls.jsonl"; }
  std::filesystem::path scenario_file() const { return dir.path() / "scenario.json"; }

  Answer invoke(const std::string& command, Json args = Json::object()) { return app->invoke(command, std::move(args)); }

  // The stand-in's scripted answers: the first whose "args" prefix a call's.
  void script(const std::vector<Json>& responses) {
    Json s;
    s["responses"] = responses;
    write_text(scenario_file(), s.dump());
  }

  std::vector<Json> calls() const {
    std::vector<Json> out;
    std::istringstream in(slurp(calls_file()));
    for (std::string line; std::getline(in, line);)
      if (auto j = json::parse(line); j && j->contains("args")) out.push_back(*j);
    return out;
  }

  AiComputer pc;
  TempDir dir;
  std::shared_ptr<platform::FakeOpener> opener = std::make_shared<platform::FakeOpener>();
  std::unique_ptr<HeadlessApp> app;
};

}  // namespace tarvels::testing
