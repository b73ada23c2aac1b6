/*
 * Gives tests an app wired to a scriptable command line program. SetUp builds the folders under a
 * temporary root, points environment variables at the scenario and log files, and then builds the
 * app. script() writes the scenario for the next run, and calls() reads back what was logged. The
 * settings travel through the environment, so they hold for the whole process while a test runs.
 */
#pragma once
// An application whose resource folder holds the stand-in program, with a
// private HOME, a scenario file and a call log.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_context/context.h"
#include "common/json.h"
#include "shell/headless.h"
#include "shell/shell.h"
#include "unit/support/process.h"

namespace tarvels::testing {

class CliFixture : public ::testing::Test {
 public:
  void SetUp() override {
    home_ = root_.path() / "home";
    resources_ = root_.path() / "Resources";
    std::filesystem::create_directories(home_);
    std::filesystem::create_directories(resources_ / "bin");
    std::filesystem::create_symlink(standin_program(), resources_ / "bin" / "tarvels");
    scenario_ = root_.path() / "scenario.json";
    calls_ = root_.path() / "calls.jsonl";
    env_.push_back(std::make_unique<ScopedEnv>("HOME", home_.string()));
    env_.push_back(std::make_unique<ScopedEnv>("TARVELS_STANDIN_SCENARIO", scenario_.string()));
    env_.push_back(std::make_unique<ScopedEnv>("TARVELS_STANDIN_CALLS", calls_.string()));
    ::unsetenv("TARVELS_CONFIG_DIR");
    app_ = make_app(resources_);
  }

  static std::unique_ptr<shell::App> make_app(const std::filesystem::path& resources) {
    shell::AppPaths paths;
    paths.resources = resources;
    return std::make_unique<shell::App>(std::make_unique<shell::HeadlessBackend>(), std::make_shared<AppContext>(),
                                        paths, std::vector<std::unique_ptr<shell::Plugin>>{}, nullptr, nullptr,
                                        nullptr);
  }

  // Scripts the stand-in: the first response whose "args" prefix the call's.
  void script(const std::vector<Json>& responses) {
    // Writes the whole scenario anew, so responses from an earlier call are gone. The order of the
    // list matters, since the first match answers.
    Json s;
    s["responses"] = Json::array();
    for (const auto& r : responses) s["responses"].push_back(r);
    write_text(scenario_, s.dump());
  }
  void script(const Json& response) { script(std::vector<Json>{response}); }

  // The calls the stand-in logged, in order.
  std::vector<Json> calls() const {
    std::vector<Json> out;
    std::istringstream in(slurp(calls_));
    for (std::string line; std::getline(in, line);) {
      // A line that does not parse is skipped, so it is missing from the count of calls.
      auto j = json::parse(line);
      if (j) out.push_back(*j);
    }
    return out;
  }

  // Declared first and so destroyed last, after the app and the environment overrides that point
  // into this folder.
  TempDir root_;
  std::filesystem::path home_, resources_, scenario_, calls_;
  std::vector<std::unique_ptr<ScopedEnv>> env_;
  std::unique_ptr<shell::App> app_;
};

}  // namespace tarvels::testing
