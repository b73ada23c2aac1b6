// The command bridge as a page reaches it: any command of the table, from
// any of the application's windows, with any JSON arguments. Every call must
// be answered exactly once, soon, without a crash. Commands whose job is to
// hand something to another program of the desktop (the opener, a relaunch)
// or to install programs from the network are left out; with no program on the PATH and no shipped program beside
// this binary, the others fail fast where they would start a child.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "common/json.h"
#include "fuzz_support.h"
#include "app/commands.h"
#include "app/run.h"
#include "support/headless_app.h"

namespace {

using namespace tarvels;

const std::set<std::string, std::less<>> kLeftOut = {
    "relaunch_after_update",  "open_app_log_file",     "open_login_items_settings", "open_ai_tool_url",
    "send_workstream_to_ai_tool", "restart_ai_mcp_app", "agent_tool_setup_reopen", "agent_tool_setup_start",
};

const char* const kWindows[] = {"main", "sync-host", "workspace-2", "settings", "meeting-1"};

struct Harness {
  app::Services services = app::default_services();
  std::shared_ptr<commands::CommandTable> table = commands::make_command_table();
  std::vector<std::string> commands;
  std::unique_ptr<testing::HeadlessApp> app;

  Harness() {
    fuzzing::fuzz_home();
    for (const auto& spec : commands::command_specs())
      if (!kLeftOut.contains(spec.name)) commands.emplace_back(spec.name);
    testing::HeadlessApp::Options options;
    options.own_home = false;
    options.plugins = app::make_facilities(services);
    options.invoke = [t = table](shell::App& a, const shell::Invoke& inv) { return t->dispatch(a, inv); };
    options.edit_context = [](AppContext& c) { c.identifier = "app.tarvels.desktop.dev"; };
    options.setup = [this](shell::App& a) -> Status {
      services.configure_dev_build(a);
      if (auto s = services.open_auth_vault(a); !s) return s;
      services.open_sync_storage(a);
      for (const char* label : kWindows) {
        if (a.get_window(label)) continue;
        WindowConfig c;
        c.label = label;
        if (auto w = a.create_window(c); !w) return err(w.error());
      }
      return {};
    };
    app = std::make_unique<testing::HeadlessApp>(std::move(options));
  }
};

Harness& harness() {
  static Harness* h = new Harness();  // lives for the whole run
  return *h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& h = harness();
  FuzzedDataProvider in(data, size);
  const auto& command = h.commands[in.ConsumeIntegralInRange<std::size_t>(0, h.commands.size() - 1)];
  const char* window = kWindows[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kWindows) - 1)];
  auto text = in.ConsumeRemainingBytesAsString();
  Json args = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (args.is_discarded()) args = Json(text);

  auto answer = std::async(std::launch::async, [&] { return h.app->invoke(command, args, window); });
  if (answer.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    std::fprintf(stderr, "no answer to %s within 20 s\n", command.c_str());
    std::abort();
  }
  auto a = answer.get();
  if (!a.ok && a.value.is_null()) std::abort();  // a rejection always says something
  return 0;
}
