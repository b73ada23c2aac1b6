#pragma once
// A headless application with one module's commands and the stand-in
// `tarvels` program in its resource folder (with its call log and scenario
// file), on a computer of its own (HOME, Applications folders, PATH).
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "common/json.h"
#include "support/headless_app.h"
#include "unit/ai_integration/ai_tools/support.h"

namespace tarvels::testing {

class StandinProgramApp {
 public:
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

  // What the stand-in recorded of each call ("args", "env", …), in order.
  std::vector<Json> call_records() const {
    std::vector<Json> out;
    std::istringstream in(slurp(calls_file()));
    for (std::string line; std::getline(in, line);)
      if (auto j = json::parse(line); j && j->contains("args")) out.push_back(*j);
    return out;
  }

  AiComputer pc;
  TempDir dir;
  std::unique_ptr<HeadlessApp> app;

 protected:
  explicit StandinProgramApp(bool with_program = true) {
    std::filesystem::create_directories(resources() / "bin");
    if (with_program) std::filesystem::create_symlink(standin_program(), program());
    pc.env().set("TARVELS_STANDIN_CALLS", calls_file().string());
    pc.env().set("TARVELS_STANDIN_SCENARIO", scenario_file().string());
    pc.env().set("TARVELS_CONFIG_DIR", std::nullopt);
  }

  // Starts the application with the commands `install` adds and the layers
  // `setup` manages; the derived fixture's own members exist by then.
  void start(const std::function<void(commands::CommandTable&)>& install, std::function<Status(shell::App&)> setup) {
    auto table = std::make_shared<commands::CommandTable>();
    install(*table);
    HeadlessApp::Options o;
    o.own_home = false;
    o.paths = shell::AppPaths{pc.temp_home().data() / "app", pc.temp_home().config() / "app",
                              pc.temp_home().state() / "logs", resources()};
    o.invoke = [table](shell::App& app, const shell::Invoke& invoke) { return table->dispatch(app, invoke); };
    o.setup = std::move(setup);
    app = std::make_unique<HeadlessApp>(std::move(o));
  }
};

}  // namespace tarvels::testing
