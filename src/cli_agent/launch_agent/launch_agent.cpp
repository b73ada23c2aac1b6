/*
 * Keeps the user's wish for background running in a small JSON store and carries it out through
 * the login item, launchd and the older launch agent. The command handlers copy what they need
 * from the application into a BackgroundContext, run the work on a blocking task and wait for its
 * answer. The wish and the time of turning off have separate keys; run_reconcile passes both to
 * reconcile and stores what comes back. Enabling clears the off time before reconciling and
 * disabling sets it before, because a stored off time stops registration unless the older agent's
 * plist is newer.
 */
#include "cli_agent/launch_agent/launch_agent.h"

#include <cstdlib>

#include "cli_agent/agent_pane_device/agent_pane_device.h"
#include "app_context/context.h"
#include "cli_agent/agent_serve/serve_supervision.h"
#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/fs.h"
#include "common/json.h"
#include "common/runtime.h"
#include "common/text.h"
#include "cli_agent/launch_agent/legacy_migration.h"
#include "shell/commands.h"
#include "platform/opener.h"
#include "shell/log.h"
#include "shell/shell.h"
#include "shell/store.h"

namespace tarvels::launch_agent {

namespace stdfs = std::filesystem;

namespace {

// Reads the target of the /proc/self/exe link. No answer here makes exe_allowed_path refuse, so an
// unknown location counts as a forbidden one.
std::optional<stdfs::path> running_executable() {
  std::error_code ec;
  auto exe = stdfs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::nullopt;
  return exe;
}

// An empty HOME counts as none, since joining the plist path to it would give a path relative to
// the working directory.
std::optional<std::string> home_env() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return std::nullopt;
  return std::string(home);
}

// Null without a data folder or when the store can't be opened. Readers then answer false or
// nothing, and writers return without a change.
std::shared_ptr<shell::Store> open_store(const BackgroundContext& ctx) {
  if (ctx.data_dir.empty()) return nullptr;
  auto store = shell::Store::open(ctx.data_dir / kStoreFile);
  return store ? *store : nullptr;
}

// The folder has to exist before the store is written into it. Neither step reports a failure, so
// callers can't tell whether the value reached the disk.
void save(const BackgroundContext& ctx, const shell::Store& store) {
  if (!fs::ensure_private_dir(ctx.data_dir)) return;
  (void)store.save();
}

}  // namespace

// Fills launchctl in every case, which the functions below rely on when they dereference it
// unchecked.
BackgroundContext background_context(const shell::App& app) {
  BackgroundContext ctx;
  ctx.identifier = app.context().identifier;
  ctx.data_dir = app.paths().data;
  ctx.program = bundled_cli::resolve_cli_binary(app);
  ctx.clock = system_clock();
  auto overrides = app.try_state<BackgroundPlatform>();
  ctx.launchctl = overrides && overrides->launchctl ? overrides->launchctl
                                                    : std::make_shared<platform::SystemLaunchctl>();
  if (overrides) ctx.native_service = overrides->native_service;
  // The override is an optional inside an optional: an unset outer one asks the system, while a
  // set outer one with nothing inside means the path is unknown, and exe_allowed then answers
  // false.
  ctx.exe_path = overrides && overrides->exe_path ? *overrides->exe_path : running_executable();
  return ctx;
}

// reconcile leaves before registering when the status is Unsupported, so this text is for callers
// that register directly.
Status DevBuildService::register_item() { return err("Tarvels Dev doesn't run in the background."); }
Status DevBuildService::open_settings() { return err("Tarvels Dev has no Login Items entry."); }

// The ".dev" ending is tested first, so a development build gets the inert service even when
// native_service is set. The size test comes before the subtraction, which would wrap around for
// an identifier shorter than four characters.
std::unique_ptr<LoginItemService> service_for(const BackgroundContext& ctx) {
  const std::string_view id = ctx.identifier;
  if (id.size() >= 4 && id.substr(id.size() - 4) == ".dev") return std::make_unique<DevBuildService>();
  if (ctx.native_service) return ctx.native_service();
  return std::make_unique<platform::XdgAutostartService>(platform::autostart_dir(), ctx.identifier + ".agent-serve",
                                                         ctx.program, std::make_shared<platform::LinuxOpener>());
}

std::string agent_label(const BackgroundContext& ctx) { return ctx.identifier + ".agent-serve"; }

// "/Volumes/" counts only at the start of the path, the other two anywhere.
// "/home/a/Downloads/app" is refused, but "/home/a/MyDownloads/app" passes because the slash
// before the folder name is part of the match.
bool exe_allowed_path(const std::optional<stdfs::path>& exe) {
  if (!exe) return false;
  auto path = fs::path_text(*exe);
  return path.find("AppTranslocation") == std::string::npos && path.rfind("/Volumes/", 0) != 0 &&
         path.find("/Downloads/") == std::string::npos;
}

bool exe_allowed(const BackgroundContext& ctx) { return exe_allowed_path(ctx.exe_path); }

// A missing store, a missing key and a value that isn't a boolean all read as false.
bool read_wanted(const BackgroundContext& ctx) {
  auto store = open_store(ctx);
  if (!store) return false;
  auto v = store->get(kWantedKey);
  return v && v->is_boolean() && v->get<bool>();
}

void write_wanted(const BackgroundContext& ctx, bool wanted) {
  auto store = open_store(ctx);
  if (!store) return;
  // Skips the disk write when the same boolean is already stored. A missing key differs from false
  // here, so the first false is written out.
  auto v = store->get(kWantedKey);
  if (v && v->is_boolean() && v->get<bool>() == wanted) return;
  store->set(kWantedKey, Json(wanted));
  save(ctx, *store);
}

void write_off_since(const BackgroundContext& ctx, std::optional<std::chrono::system_clock::time_point> time) {
  auto store = open_store(ctx);
  if (!store) return;
  // A time before 1970 is treated like no time, as the stored form can't be negative.
  if (!time || time->time_since_epoch().count() < 0) {
    store->remove(kOffSinceKey);
  } else {
    auto secs = std::chrono::duration_cast<std::chrono::seconds>(time->time_since_epoch()).count();
    // The unsigned type matters: read_off_since accepts nothing but unsigned numbers. Fractions of
    // a second are dropped, so 1000.9 is stored as 1000.
    store->set(kOffSinceKey, Json(static_cast<std::uint64_t>(secs)));
  }
  save(ctx, *store);
}

std::optional<std::chrono::system_clock::time_point> read_off_since(const BackgroundContext& ctx) {
  auto store = open_store(ctx);
  if (!store) return std::nullopt;
  auto v = store->get(kOffSinceKey);
  // A negative, fractional or non-numeric value reads as no off time, as if background running had
  // not been turned off.
  if (!v || !v->is_number_unsigned()) return std::nullopt;
  return std::chrono::system_clock::time_point(std::chrono::seconds(v->get<std::uint64_t>()));
}

Json BackgroundStatus::to_json() const {
  Json out = Json::object();
  out["status"] = std::string(platform::status_name(status));
  out["wanted"] = wanted;
  // Null both when no record was read and when the record has no profile; accountKnown tells the
  // two apart.
  out["runnerAccount"] = runner_account ? *runner_account : Json(nullptr);
  out["accountKnown"] = account_known;
  out["backgroundFailed"] = background_failed;
  if (terminal_service) {
    Json t = Json::object();
    t["profile"] = terminal_service->profile ? Json(*terminal_service->profile) : Json(nullptr);
    t["apiUrl"] = terminal_service->api_url ? Json(*terminal_service->api_url) : Json(nullptr);
    out["terminalService"] = std::move(t);
  } else {
    out["terminalService"] = nullptr;
  }
  return out;
}

// Gathers the answer without changing anything stored. The service status is read once and decides
// which of the later lookups make sense.
BackgroundStatus read_status(const BackgroundContext& ctx) {
  BackgroundStatus out;
  out.status = service_for(ctx)->status();
  // Without a login item the device record isn't consulted, so the account stays unknown and
  // backgroundFailed stays false.
  if (out.status != LoginItemStatus::NotFound && out.status != LoginItemStatus::Unsupported) {
    auto clock = ctx.clock ? ctx.clock : system_clock();
    auto record = agent_pane_device::read_device_from(ctx.program, agent_pane_device::kFreshAge, *clock);
    if (record) {
      out.account_known = true;
      auto profile = record->find("profile");
      if (profile != record->end()) out.runner_account = std::make_shared<const Json>(*profile);
    }
    // Failure needs all three: the item is enabled, launchd has no process for its label, and the
    // fallback flag is set. A missing process alone isn't reported as a failure.
    out.background_failed = out.status == LoginItemStatus::Enabled &&
                            !platform::launchd_job_pid(*ctx.launchctl, agent_label(ctx)) &&
                            agent_serve::FALLBACK.load();
  }
  if (out.status != LoginItemStatus::Unsupported)
    if (auto home = home_env()) out.terminal_service = terminal_service(legacy_plist_path(*home));
  out.wanted = read_wanted(ctx);
  return out;
}

namespace {

// Holds its own copy of the context, so it doesn't depend on the lifetime of the caller's.
class LiveLegacy final : public LegacyService {
 public:
  explicit LiveLegacy(BackgroundContext ctx) : ctx_(std::move(ctx)) {}
  // Without a process there is nothing to spare, so the answer is false. With one, each gap in
  // what can be learned about it answers true, and retire then leaves the process running instead
  // of stopping it.
  bool runner_might_be_old() override {
    auto pid = platform::launchd_job_pid(*ctx_.launchctl, kLegacyLabel);
    if (!pid) return false;
    auto clock = ctx_.clock ? ctx_.clock : system_clock();
    auto record = agent_pane_device::read_device_from(ctx_.program, std::nullopt, *clock);
    if (!record) return true;
    auto folder = agent_serve::serve_lock_directory(*record);
    if (!folder) return true;
    return !agent_serve::runner_keeps_journal(*folder, *pid);
  }
  void bootout() override { ctx_.launchctl->run({"bootout", platform::gui_target(kLegacyLabel)}); }
  void disable() override { ctx_.launchctl->run({"disable", platform::gui_target(kLegacyLabel)}); }

 private:
  BackgroundContext ctx_;
};

}  // namespace

std::unique_ptr<LegacyService> live_legacy(const BackgroundContext& ctx) { return std::make_unique<LiveLegacy>(ctx); }

// Stores the outcome of reconcile, not the wish passed in: an enabled older agent that is replaced
// by the login item can turn false into true. Without HOME the plist can't be located, so nothing
// is read or written.
bool run_reconcile(const BackgroundContext& ctx, bool wanted) {
  auto home = home_env();
  if (!home) return wanted;
  auto off = read_off_since(ctx);
  auto service = service_for(ctx);
  auto legacy = live_legacy(ctx);
  auto outcome = reconcile(*service, legacy_plist_path(*home), wanted, off, exe_allowed(ctx), *legacy);
  write_wanted(ctx, outcome.wanted);
  // The off time is removed only when one was stored and reconcile says it is spent; otherwise it
  // must stay for the comparison with the plist's age next time.
  if (off && !outcome.off_applies) write_off_since(ctx, std::nullopt);
  return outcome.wanted;
}

void install_commands(commands::CommandHandlers& table) {
  table.set_handler("agent_background_status", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto ctx = background_context(call.app());
    // The lambda captures the context by value, so the task holds no reference to the application
    // or this stack frame.
    auto done = call.app()
                    .runtime()
                    .spawn_blocking<Json>("Background status", [ctx]() -> Result<Json> { return read_status(ctx).to_json(); })
                    .get();
    if (!done) return commands::reject(done.error());
    return *done;
  });
  table.set_handler("agent_background_enable", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto ctx = background_context(call.app());
    auto done = call.app()
                    .runtime()
                    .spawn_blocking<Json>("Background runner",
                                          [ctx]() -> Result<Json> {
                                            // Refuses before anything is stored or started, so a
                                            // rejected enable leaves the earlier state in place.
                                            if (!exe_allowed(ctx)) return err(kMoveToApplications);
                                            // Reconciling doesn't register an item that is already
                                            // enabled, so its job is started here. Without the -k
                                            // option, kickstart leaves a running job alone.
                                            if (service_for(ctx)->status() == LoginItemStatus::Enabled)
                                              ctx.launchctl->run({"kickstart", platform::gui_target(agent_label(ctx))});
                                            // Must precede run_reconcile, which reads the off time
                                            // from the store. With an old time still there and no
                                            // older agent's plist, reconcile would answer false
                                            // despite the wish of true.
                                            write_off_since(ctx, std::nullopt);
                                            run_reconcile(ctx, true);
                                            return read_status(ctx).to_json();
                                          })
                    .get();
    if (!done) return commands::reject(done.error());
    return *done;
  });
  table.set_handler("agent_background_disable", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto ctx = background_context(call.app());
    auto done = call.app()
                    .runtime()
                    .spawn_blocking<Json>("Background runner",
                                          [ctx]() -> Result<Json> {
                                            {
                                              auto service = service_for(ctx);
                                              // An unregistering error ends the command before the
                                              // wish and off time change, so the store doesn't
                                              // claim a state that wasn't reached.
                                              if (service->status() != LoginItemStatus::Unsupported)
                                                if (auto st = service->unregister_item(); !st) return err(st.error());
                                            }
                                            write_wanted(ctx, false);
                                            // The time has to be stored before reconciling: it
                                            // lets reconcile retire an older agent whose plist
                                            // predates it, where a missing time would make it
                                            // register the login item again.
                                            write_off_since(ctx, (ctx.clock ? ctx.clock : system_clock())->now());
                                            run_reconcile(ctx, false);
                                            return read_status(ctx).to_json();
                                          })
                    .get();
    if (!done) return commands::reject(done.error());
    return *done;
  });
  table.set_handler("open_login_items_settings", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto ctx = background_context(call.app());
    auto done = call.app()
                    .runtime()
                    .spawn_blocking<Json>("Login Items",
                                          [ctx]() -> Result<Json> {
                                            // In a development build this rejects with the text
                                            // from DevBuildService.
                                            if (auto st = service_for(ctx)->open_settings(); !st) return err(st.error());
                                            return Json(nullptr);
                                          })
                    .get();
    if (!done) return commands::reject(done.error());
    return *done;
  });
}

}  // namespace tarvels::launch_agent
