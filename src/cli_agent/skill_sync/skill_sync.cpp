/*
 * Registers a command that records the session's workspace and API URL, then runs the bundled
 * CLI's skill sync with the stored access token. Development builds and overlapping calls get the
 * skipped answer; a missing vault or missing credentials gives an error, which the command handler
 * turns into a rejection. One process-wide flag, held through a permit object, covers the whole
 * CLI run.
 */
#include "cli_agent/skill_sync/skill_sync.h"

#include <atomic>

#include "cli_agent/agent_serve/agent_serve.h"
#include "app_context/context.h"
#include "credentials/auth_vault/auth_vault.h"
#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/json.h"
#include "cli_agent/bundled_cli/desktop_session.h"
#include "shell/commands.h"
#include "shell/shell.h"

namespace tarvels::skill_sync {

namespace {

// One sync at a time in the whole process; a second one does not queue.
std::atomic<bool> SYNC_LOCK{false};

class Permit {
 public:
  static std::optional<Permit> try_take() {
    bool expected = false;
    if (!SYNC_LOCK.compare_exchange_strong(expected, true)) return std::nullopt;
    return Permit();
  }
  // The moved-from permit gives up its claim, so its destructor does not clear SYNC_LOCK while the
  // new one still holds it.
  Permit(Permit&& o) noexcept : held_(o.held_) { o.held_ = false; }
  Permit& operator=(Permit&&) = delete;
  ~Permit() {
    if (held_) SYNC_LOCK.store(false);
  }

 private:
  Permit() = default;
  bool held_ = true;
};

bool is_dev_build(const shell::App& app) {
  const std::string& id = app.context().identifier;
  return id.size() >= 4 && id.compare(id.size() - 4, 4, ".dev") == 0;
}

}  // namespace

Json skipped_answer() {
  Json out = Json::object();
  out["ok"] = true;
  out["skipped"] = true;
  return out;
}

Result<Json> sync_tarvels_skills(shell::App& app, const std::string& workspace, const std::string& api_url) {
  // Comes before the early returns, so even a skipped or rejected sync updates the session.
  agent_serve::configure_session(workspace, api_url);
  if (is_dev_build(app)) return skipped_answer();
  auto permit = Permit::try_take();
  if (!permit) return skipped_answer();
  auto vault = app.try_state<auth_vault::AuthVault>();
  if (!vault) return err(kNoSession);
  auto read = vault->read_credentials();
  if (read.status != auth_vault::AuthCredentialsReadResult::Status::Present) return err(kNoSession);
  // The final get() waits for the result, which keeps the permit held until the run has ended.
  return bundled_cli::run_bundled_cli_json_async(app, {"skills", "sync", "--built-in-only", "--json"},
                                                 desktop_session::environment(read.access_token, workspace, api_url),
                                                 std::nullopt)
      .get();
}

void install_commands(commands::CommandHandlers& table) {
  table.set_handler("sync_tarvels_skills", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto answer = sync_tarvels_skills(call.app(), call.text("workspace"), call.text("apiUrl"));
    if (!answer) return commands::reject(answer.error());
    return *answer;
  });
}

}  // namespace tarvels::skill_sync
