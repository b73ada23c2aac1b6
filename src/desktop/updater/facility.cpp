// "plugin:updater|…": the self-updater.
//
//   check                         → null, or {rid, currentVersion, version, date, body, rawJson}
//   download {rid, onEvent?}      → the handle of the verified package bytes
//   install {rid, bytesRid}       → null once the new bundle is in place
//   download_and_install {rid, onEvent?} → null once the new bundle is in place
//
// `onEvent` names the event that the calling window receives while the
// package downloads: {event: "Started", data: {contentLength}}, then
// {event: "Progress", data: {chunkLength}} per chunk, then {event: "Finished"}.
// Everything runs on the blocking pool; only one install runs at a time.
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>

#include "common/runtime.h"
#include "shell/facilities/facilities.h"
#include "shell/facilities/facility.h"
#include "shell/log.h"
#include "desktop/updater/updater.h"

namespace tarvels::shell::facilities {
namespace {

constexpr const char* kTarget = "tarvels_desktop_lib::updater";
// Pages never close their handles in this build, so old ones are let go.
constexpr std::size_t kMaxPendingUpdates = 8;

// Shared by the command closures through a shared_ptr, so that work on the blocking pool keeps it
// alive. The mutex guards next_rid, updates, update_order and bytes; env is filled in by the
// facility's constructor and read without a lock afterwards. Updates and packages draw their
// handles from the same counter.
struct UpdaterState {
  updater::Env env;
  std::mutex mutex;
  std::uint32_t next_rid = 1;
  std::map<std::uint32_t, std::shared_ptr<const updater::Update>> updates;
  std::deque<std::uint32_t> update_order;
  // At most one downloaded package is held: it can be large.
  std::optional<std::pair<std::uint32_t, std::shared_ptr<const std::string>>> bytes;
  // Separate from the mutex above because it is held for a whole install; handle lookups by other
  // commands go on meanwhile.
  std::mutex install_mutex;

  // Settings given in env take precedence over those of the app's context.
  const UpdaterSettings& settings(App& app) const { return env.settings ? *env.settings : app.context().updater; }

  // Hands out the next handle and drops the oldest updates beyond the limit: with handles 1 to 8
  // held, keeping number 9 removes 1. The map and update_order must change together, since the
  // order list decides what is erased.
  std::uint32_t keep_update(updater::Update update) {
    std::lock_guard l(mutex);
    auto rid = next_rid++;
    updates[rid] = std::make_shared<const updater::Update>(std::move(update));
    update_order.push_back(rid);
    while (update_order.size() > kMaxPendingUpdates) {
      updates.erase(update_order.front());
      update_order.pop_front();
    }
    return rid;
  }

  // Returns shared ownership, so a download that is already running keeps its update even if
  // keep_update drops the handle in the meantime.
  Result<std::shared_ptr<const updater::Update>> update(std::uint32_t rid) {
    std::lock_guard l(mutex);
    auto it = updates.find(rid);
    if (it == updates.end()) return err("No pending update with the handle " + std::to_string(rid));
    return it->second;
  }

  std::uint32_t keep_bytes(std::string data) {
    std::lock_guard l(mutex);
    auto rid = next_rid++;
    // Replaces a package that is still held, and its handle stops working from then on.
    bytes.emplace(rid, std::make_shared<const std::string>(std::move(data)));
    return rid;
  }

  // Gives the package away once: a second call with the same handle fails. A handle that does not
  // match leaves the held package untouched.
  Result<std::shared_ptr<const std::string>> take_bytes(std::uint32_t rid) {
    std::lock_guard l(mutex);
    if (!bytes || bytes->first != rid) return err("No downloaded update with the handle " + std::to_string(rid));
    auto data = std::move(bytes->second);
    // Moving the pointer out leaves the optional filled, so it has to be reset for the handle to
    // count as used.
    bytes.reset();
    return data;
  }
};

// Runs the work on the blocking pool and answers the call from there. The resolver is copied
// because the task can outlive the handler's reference to the invoke. The outcome travels through
// the resolver, so the task's own result is just true.
void run_blocking(App& app, const Invoke& invoke, std::function<Answer()> work) {
  auto resolver = invoke.resolver;
  (void)app.runtime().spawn_blocking<bool>("updater", [resolver, work = std::move(work)]() -> Result<bool> {
    Answer answer = err("updater task failed");
    // An exception derived from std::exception becomes a rejection, so the page gets an answer
    // instead of waiting for one.
    try {
      answer = work();
    } catch (const std::exception& e) {
      answer = err(std::string("updater task failed: ") + e.what());
    }
    if (answer) {
      resolver.resolve(*answer);
    } else {
      resolver.reject(answer.error());
    }
    return true;
  });
}

// Has three outcomes: an error for a wrong type or an invalid event name, an empty optional when
// no events are wanted, or the name to send to.
Result<std::optional<std::string>> channel_of(const Args& args) {
  auto channel = args.optional_text("onEvent");
  if (!channel) return err(std::move(channel).error());
  if (*channel && !is_valid_name(**channel)) return err(args.invalid("onEvent", "not a valid event name"));
  return channel;
}

updater::DownloadEvents events_to(App& app, std::string window, std::optional<std::string> channel) {
  updater::DownloadEvents events;
  // Set before the early return, so that a requested exit ends a download nobody listens to as
  // well. The app is held by reference and must outlive the transfer.
  events.cancelled = [&app] { return app.exit_requested(); };
  if (!channel) return events;
  // Each callback below gets its own copy of this closure, with the window label and event name
  // inside, and so does not depend on this function's arguments.
  auto send = [&app, window = std::move(window), channel = *channel](Json message) {
    app.emit_to(window, channel, message);
  };
  events.started = [send](std::optional<std::uint64_t> length) {
    // contentLength is null when the server announced no length; the page then has no total to
    // measure progress against.
    send(Json{{"event", "Started"}, {"data", {{"contentLength", length ? Json(*length) : Json(nullptr)}}}});
  };
  events.progress = [send](std::size_t n) {
    send(Json{{"event", "Progress"}, {"data", {{"chunkLength", n}}}});
  };
  events.finished = [send] { send(Json{{"event", "Finished"}}); };
  return events;
}

// Builds the answer of "check". The release must have its raw document set, because it is
// dereferenced here; date and body become null when the manifest lacks them.
Json describe(std::uint32_t rid, const std::string& current, const updater::Release& r) {
  Json j = Json::object();
  j["rid"] = rid;
  j["currentVersion"] = current;
  j["version"] = r.version_text;
  j["date"] = r.pub_date ? Json(*r.pub_date) : Json(nullptr);
  j["body"] = r.notes ? Json(*r.notes) : Json(nullptr);
  j["rawJson"] = *r.raw;
  return j;
}

class UpdaterFacility final : public Facility {
 public:
  // Fills whatever the caller left unset in env with the defaults: the curl client under the given
  // policy, the real file operations, the refusing administrator route and the running bundle. The
  // commands capture the state and not the facility.
  explicit UpdaterFacility(updater::Env env) : Facility("updater", "updater"), state_(std::make_shared<UpdaterState>()) {
    if (!env.http) env.http = updater::make_curl_client(env.policy);
    if (!env.ops) env.ops = std::make_shared<updater::InstallOps>();
    if (!env.admin) env.admin = std::make_shared<updater::RefusingAdminInstaller>();
    if (!env.locate) env.locate = updater::running_bundle;
    state_->env = std::move(env);

    command_async("check", [s = state_](App& app, const Invoke& invoke, const Args&) {
      run_blocking(app, invoke, [s, &app]() -> Answer {
        const auto& settings = s->settings(app);
        auto found = updater::check_for_update(*s->env.http, settings.endpoints, app.context().version,
                                               s->env.policy);
        if (!found) return err(std::move(found).error());
        if (!*found) return Json(nullptr);
        // Copied before the update is moved into the state, because describe still needs it
        // afterwards.
        auto release = (*found)->release;
        auto rid = s->keep_update(std::move(**found));
        return describe(rid, app.context().version_text, release);
      });
    });

    command_async("download", download_command(state_, false));

    command_async("install", [s = state_](App& app, const Invoke& invoke, const Args& args) {
      auto rid = args.u32("rid");
      if (!rid) return invoke.resolver.reject(rid.error());
      auto bytes_rid = args.u32("bytesRid");
      if (!bytes_rid) return invoke.resolver.reject(bytes_rid.error());
      run_blocking(app, invoke, [s, rid = *rid, bytes_rid = *bytes_rid]() -> Answer {
        // Checked before the package is taken, so an outdated update handle does not use up the
        // downloaded bytes.
        if (auto update = s->update(rid); !update) return err(std::move(update).error());
        // The package leaves the state here, whether or not the install succeeds; after a failure
        // it has to be downloaded again.
        auto bytes = s->take_bytes(bytes_rid);
        if (!bytes) return err(std::move(bytes).error());
        if (auto installed = install(*s, **bytes); !installed) return err(std::move(installed).error());
        return Json(nullptr);
      });
    });

    command_async("download_and_install", download_command(state_, true));
  }

 private:
  // "download" keeps the verified bytes for a later "install";
  // "download_and_install" puts them in place at once.
  static AsyncHandler download_command(std::shared_ptr<UpdaterState> state, bool and_install) {
    // Arguments are checked before any work is queued, so a bad handle type or event name is
    // rejected at once. The handle's existence is looked up later, in download on the pool.
    return [s = std::move(state), and_install](App& app, const Invoke& invoke, const Args& args) {
      auto rid = args.u32("rid");
      if (!rid) return invoke.resolver.reject(rid.error());
      auto channel = channel_of(args);
      if (!channel) return invoke.resolver.reject(channel.error());
      run_blocking(app, invoke,
                   [s, &app, and_install, rid = *rid, channel = *channel, window = invoke.window_label]() -> Answer {
                     auto bytes = download(*s, app, rid, window, channel);
                     if (!bytes) return err(std::move(bytes).error());
                     // Answers with the handle that a later "install" passes as bytesRid.
                     if (!and_install) return Json(s->keep_bytes(std::move(bytes).value()));
                     if (auto installed = install(*s, *bytes); !installed) return err(std::move(installed).error());
                     return Json(nullptr);
                   });
    };
  }

  // Fetches the package with the public key from the settings. The local shared_ptr keeps the
  // update alive for the whole transfer, and a failure is logged with the version before it goes
  // back to the page.
  static Result<std::string> download(UpdaterState& s, App& app, std::uint32_t rid, const std::string& window,
                                      const std::optional<std::string>& channel) {
    auto update = s.update(rid);
    if (!update) return err(std::move(update).error());
    auto bytes = updater::download_package(*s.env.http, (*update)->package, s.settings(app).pubkey,
                                           events_to(app, window, channel), s.env.policy);
    if (!bytes) log::warn(kTarget, "Update download of {} failed: {}", (*update)->release.version_text, bytes.error());
    return bytes;
  }

  static Status install(UpdaterState& s, const std::string& bytes) {
    // A second install waits here until the first is done, then looks up the bundle's place afresh
    // and runs in its turn.
    std::lock_guard l(s.install_mutex);
    auto where = s.env.locate();
    if (!where) return err(std::move(where).error());
    auto installed = updater::install_bundle(bytes, where->bundle, where->executable_name, *s.env.ops, *s.env.admin);
    if (!installed) {
      log::warn(kTarget, "Update install failed: {}", installed.error());
    } else {
      log::info(kTarget, "Update installed in {}", where->bundle.string());
    }
    return installed;
  }

  std::shared_ptr<UpdaterState> state_;
};

}  // namespace

}  // namespace tarvels::shell::facilities

namespace tarvels::updater {

std::unique_ptr<shell::Plugin> make_facility(Env env) {
  return std::make_unique<shell::facilities::UpdaterFacility>(std::move(env));
}

}  // namespace tarvels::updater
