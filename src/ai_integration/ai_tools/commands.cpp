/*
 * Binds the command names to their handlers. The handlers written here follow the same path: they
 * read their arguments from the call, run the work, and turn an error into a rejection and a
 * result into JSON. The two that open links pass their work to the blocking pool, while the Codex
 * hook handlers call theirs directly.
 */
#include "ai_integration/ai_tools/commands.h"

#include "ai_integration/ai_tools/codex_hooks.h"
#include "ai_integration/ai_tools/launch.h"
#include "common/json.h"
#include "common/runtime.h"
#include "shell/commands.h"

namespace tarvels::ai_tools {

// In status_command.cpp.
commands::CommandResult get_ai_tools_status_command(const commands::CommandCall& call);

namespace {

// A launch runs on the blocking pool; a worker that fails is reported
// under the launch's own label.
template <class T>
Result<T> on_launch_worker(shell::App& app, std::function<Result<T>()> work) {
  // get() makes the calling thread wait for the worker, which is why the work may hold a reference
  // to the application taken from the call.
  return app.runtime().spawn_blocking<T>("AI tool launch", std::move(work)).get();
}

}  // namespace

void install_ai_tools_commands(commands::CommandHandlers& t) {
  t.set_handler("get_ai_tools_status", get_ai_tools_status_command);

  t.set_handler("open_ai_tool_url", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto& app = call.app();
    // The url is copied into the work. The bool carries no information; it is there because the
    // worker has to return a Result with a value.
    auto opened = on_launch_worker<bool>(app, [&app, url = call.text("url")]() -> Result<bool> {
      if (auto st = open_validated_ai_launch_url(app, url); !st) return err(std::move(st).error());
      return true;
    });
    if (!opened) return commands::reject(std::move(opened).error());
    return Json(nullptr);
  });

  t.set_handler("send_workstream_to_ai_tool", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto request = read_send_workstream_request(call.value("request"));
    // A malformed request ends here as an invalid argument, before a worker starts; failures of
    // the hand-off itself become rejections.
    if (!request) return call.invalid_args("request", request.error());
    auto& app = call.app();
    auto sent = on_launch_worker<SendWorkstreamToAiToolResult>(
        app, [&app, r = std::move(request).value()] { return send_workstream_to_ai_tool_blocking(app, r); });
    if (!sent) return commands::reject(std::move(sent).error());
    return send_workstream_result_to_json(*sent);
  });

  t.set_handler("repair_tarvels_codex_hooks", [](const commands::CommandCall& call) -> commands::CommandResult {
    // An absent preserveCommandAccess counts as false, so the repair then runs without
    // --preserve-command-access.
    auto batch = repair_tarvels_codex_hooks(call.app(), call.list("rootDirs"), call.optional_text("codexNetworkAccess"),
                                            call.optional_boolean("preserveCommandAccess").value_or(false));
    if (!batch) return commands::reject(std::move(batch).error());
    return to_json(*batch);
  });

  t.set_handler("approve_tarvels_codex_hooks", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto batch = approve_tarvels_codex_hooks(call.app(), call.list("rootDirs"));
    if (!batch) return commands::reject(std::move(batch).error());
    return to_json(*batch);
  });

  t.set_handler("disable_tarvels_codex", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto answer = disable_tarvels_codex(call.app(), call.text("rootDir"));
    if (!answer) return commands::reject(std::move(answer).error());
    return std::move(answer).value();
  });
}

}  // namespace tarvels::ai_tools
