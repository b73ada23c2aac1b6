#pragma once
// A headless application with the AI tools commands, a recording opener,
// the stand-in `tarvels` program in its resource folder (with its call log
// and scenario file) and a computer of its own.
#include <memory>
#include <vector>

#include "ai_integration/ai_tools/commands.h"
#include "platform/opener.h"
#include "unit/ai_integration/standin_program_app.h"

namespace tarvels::testing {

class AiToolsApp : public StandinProgramApp {
 public:
  AiToolsApp() {
    start([](commands::CommandTable& table) { ai_tools::install_ai_tools_commands(table); },
          [opener = opener](shell::App& app) -> Status {
            app.manage<platform::Opener>(opener);
            return {};
          });
  }

  std::vector<Json> calls() const { return call_records(); }

  std::shared_ptr<platform::FakeOpener> opener = std::make_shared<platform::FakeOpener>();
};

}  // namespace tarvels::testing
