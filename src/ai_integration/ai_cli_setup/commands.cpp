/*
 * Serves the page's set-up commands from one table of operations, OPERATIONS, which is read and
 * changed only while its lock is held. Starting a set-up admits an operation under an identifier
 * the caller chose and hands it to a background task that nobody waits for; the status, cancel and
 * reopen commands then find it by that identifier. Planning and checking again also run in the
 * background, but their handlers wait for the answer. A poisoned lock counts as a failure when
 * registering and as an empty table elsewhere.
 */
#include "ai_integration/ai_cli_setup/commands.h"

#include "cli_agent/agent_pane_device/agent_pane_device.h"
#include "common/json.h"
#include "common/runtime.h"
#include "shell/commands.h"
#include "cli_agent/pane_mailbox/pane_mailbox.h"
#include "platform/opener.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace tarvels::ai_cli_setup {

namespace {

constexpr std::string_view kTarget = "tarvels_desktop_lib::ai_cli_setup";

// Hands back a shared pointer, so the caller can go on using the operation after the table's lock
// is released on return. An unknown identifier and a poisoned lock both give null.
std::shared_ptr<Operation> registered(const std::string& id) {
  auto registry = OPERATIONS.lock();
  if (registry.was_poisoned()) return nullptr;
  auto it = registry->find(id);
  return it == registry->end() ? nullptr : it->second;
}

}  // namespace

bool is_operation_id(std::string_view id) {
  // Length is counted in bytes: "setup-1" has 7 and is refused, "setup-01" has 8 and passes.
  if (id.size() < 8 || id.size() > 64) return false;
  for (unsigned char c : id)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

Result<std::shared_ptr<Operation>> register_operation(std::string_view tool_text, std::string_view step_text,
                                                      const std::string& id) {
  auto names = parse(tool_text, step_text);
  if (!names) return err(names.error());
  if (!is_operation_id(id)) return err(kNotAnOperation);
  // Drawn only once the names and the identifier have passed, so a malformed request uses up no
  // number. A refusal further down does, which means the numbers of admitted operations can have
  // gaps.
  auto seq = NEXT_SEQ.fetch_add(1);
  auto operation = std::make_shared<Operation>(seq, names->first, names->second);
  auto registry = OPERATIONS.lock();
  if (registry.was_poisoned()) return err(kSetupUnavailable);
  // Runs under the lock taken above, so no other thread can change the table between the decision
  // and the admission.
  if (auto refused = admit(*registry, id, operation)) return err(std::move(*refused));
  return operation;
}

Json operation_status(const std::string& id) {
  auto registry = OPERATIONS.lock();
  if (registry.was_poisoned()) return Json(nullptr);
  auto it = registry->find(id);
  if (it == registry->end()) return Json(nullptr);
  auto snap = snapshot(*it->second);
  return snap ? to_json(*snap) : Json(nullptr);
}

void cancel_operation(const std::string& id) {
  auto registry = OPERATIONS.lock();
  if (registry.was_poisoned()) return;
  // Only raises the operation's flag; the entry stays in the table and nothing here waits for the
  // work to stop. An unknown identifier is ignored.
  if (auto it = registry->find(id); it != registry->end()) it->second->cancel->store(true);
}

Status reopen_sign_in(shell::App& app, const std::string& id) {
  auto operation = registered(id);
  if (!operation) return err(kSignInPageUnknown);
  std::optional<std::string> url;
  {
    // The address is copied inside this block so that the progress lock is released before the
    // browser is opened, and the operation is not held up meanwhile.
    auto progress = operation->progress.lock();
    if (progress.was_poisoned()) return err(kSignInPageUnknown);
    url = progress->sign_in_url;
  }
  // Only a page that still reads as one of the vendors' sign-in pages is
  // handed to the browser.
  if (!url || ai_cli_install::sign_in_url(*url) != url) return err(kSignInPageUnknown);
  auto opener = app.try_state<platform::Opener>();
  if (!opener || !opener->open(*url)) return err(kBrowserFailed);
  return {};
}

Json known_operations() {
  Json out = Json::array();
  auto registry = OPERATIONS.lock();
  if (registry.was_poisoned()) return out;
  for (const auto& [id, operation] : *registry) {
    auto snap = snapshot(*operation);
    // One operation without a snapshot is left out; the others are still listed.
    if (!snap) continue;
    Json entry = Json::object();
    entry["operationId"] = id;
    entry["tool"] = std::string(ai_cli_install::tool_name(operation->tool));
    entry["step"] = std::string(ai_cli_install::step_name(operation->step));
    entry["seq"] = operation->seq;
    const Json fields = to_json(*snap);
    // The snapshot's fields go in last, beside the four set above, and would replace one of the
    // same name.
    for (auto it = fields.begin(); it != fields.end(); ++it) entry[it.key()] = *it;
    out.push_back(std::move(entry));
  }
  return out;
}

// Success means that the note was left, not that the runner has acted on it. The device record
// must be read first because the mailbox folders come from it. Either failure is logged and also
// returned with its cause.
Status check_again(shell::App& app) {
  auto record = agent_pane_device::read_device(app, std::nullopt);
  if (!record) {
    log::warn(kTarget, "Check again: could not read this computer's runner: {}", record.error());
    return err("The Tarvels CLI didn't say where this computer's runner listens: " + record.error());
  }
  if (auto st = pane_mailbox::request_tool_check(pane_mailbox::mailbox_dirs(*record)); !st) {
    log::warn(kTarget, "Check again: could not leave the runner a tool check: {}", st.error());
    return err("Couldn't leave this computer's runner a note: " + st.error());
  }
  return {};
}

void install_ai_cli_setup_commands(commands::CommandHandlers& t) {
  t.set_handler("agent_tool_setup_plan", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto names = parse(call.text("tool"), call.text("step"));
    if (!names) return commands::reject(names.error());
    auto& app = call.app();
    auto view = app.runtime()
                    .spawn_blocking<Json>("Setup plan",
                                          [&app, tool = names->first, step = names->second]() -> Result<Json> {
                                            auto probed = probe(app, tool);
                                            return plan_view(ai_cli_install::plan(tool, step, probed.probe));
                                          })
                    .get();
    // A failed probe and a task that broke off get the same fixed message; the underlying error
    // text is not passed on.
    if (!view) return commands::reject(kSetupUnreadable);
    return std::move(view).value();
  });

  t.set_handler("agent_tool_setup_start", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto operation = register_operation(call.text("tool"), call.text("step"), call.text("operationId"));
    if (!operation) return commands::reject(operation.error());
    auto& app = call.app();
    // Detached: the page follows the operation through its status.
    (void)app.runtime().spawn_blocking<bool>("AI tool setup", [&app, op = *operation]() -> Result<bool> {
      // The task holds its own shared pointer, so the operation lives as long as the work does.
      // The app is held by reference and must outlive the task.
      setup_worker(app, op);
      return true;
    });
    // Answers at once with the sequence number, possibly before the worker has begun.
    return Json((*operation)->seq);
  });

  t.set_handler("agent_tool_setup_status",
                [](const commands::CommandCall& call) -> commands::CommandResult { return operation_status(call.text("operationId")); });

  t.set_handler("agent_tool_setup_cancel", [](const commands::CommandCall& call) -> commands::CommandResult {
    // Answers null whether or not the identifier matched an operation.
    cancel_operation(call.text("operationId"));
    return Json(nullptr);
  });

  t.set_handler("agent_tool_setup_reopen", [](const commands::CommandCall& call) -> commands::CommandResult {
    if (auto st = reopen_sign_in(call.app(), call.text("operationId")); !st) return commands::reject(st.error());
    return Json(nullptr);
  });

  t.set_handler("agent_tool_setup_operations",
                [](const commands::CommandCall&) -> commands::CommandResult { return known_operations(); });

  t.set_handler("agent_tool_check_again", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto& app = call.app();
    // Two failures are kept apart here: the outer result says whether the task finished, the
    // optional inside it carries the error text of the check. An empty optional is success.
    auto done = app.runtime()
                    .spawn_blocking<std::optional<std::string>>(
                        "Check again", [&app]() -> Result<std::optional<std::string>> {
                          auto st = check_again(app);
                          return st ? std::optional<std::string>() : std::optional<std::string>(st.error());
                        })
                    .get();
    if (!done) return commands::reject("Check again stopped unexpectedly: " + done.error());
    if (*done) return commands::reject(std::move(**done));
    return Json(nullptr);
  });
}

}  // namespace tarvels::ai_cli_setup
