/*
 * Works out what is installed at the `tarvels` command path and keeps the answer for a short time.
 * compute_cli_status picks the target, reads the versions of the bundled and the installed
 * program, and names one install state with its matching repair action and warning. It does not
 * fill the cache: callers store the result once their changes are done. The last automatic install
 * error is held apart from the cache and copied into each production status, so changing it also
 * drops the cached one.
 */
#include "cli_agent/cli_install/cli_status.h"

#include <sys/stat.h>

#include <chrono>
#include <mutex>

#include "cli_agent/bundled_cli/bundled_cli.h"
#include "cli_agent/cli_install/cli_paths.h"
#include "common/clock.h"
#include "common/json.h"
#include "common/poison_lock.h"
#include "common/fs.h"
#include "common/text.h"
#include "desktop/dev_build/dev_build.h"
#include "app_context/context.h"
#include "common/runtime.h"
#include "shell/shell.h"

namespace tarvels::cli_install {

namespace {

// Whatever sits at the target is run for its version: it may be anything,
// so the run has a limit.
constexpr auto kVersionLimit = std::chrono::seconds(10);
// Long enough to spare repeated queries from running both programs again, short enough that a
// change made in a terminal soon shows.
constexpr auto kCacheLife = std::chrono::seconds(15);

std::mutex clock_mutex;
std::shared_ptr<Clock> status_clock = system_clock();

// Called with cache_mutex held, so the order is cache_mutex, then clock_mutex; code holding
// clock_mutex must not take cache_mutex.
std::chrono::steady_clock::time_point now() {
  std::lock_guard lock(clock_mutex);
  return status_clock->steady_now();
}

std::mutex cache_mutex;
// The status with the time it was stored. The steady clock is used, so setting the system time
// does not shorten or lengthen its life.
std::optional<std::pair<std::chrono::steady_clock::time_point, CliStatus>> CLI_STATUS_CACHE;
std::mutex error_mutex;
std::optional<std::string> CLI_AUTOMATIC_INSTALL_ERROR;


// A missing value is written as null and its key stays, so the interface finds the same keys in
// every status.
Json opt(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }

// A key that is absent, null or not a string reads as no value, which matches what opt() writes.
std::optional<std::string> opt_text(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// Follows links, so it is false for a dangling one. Together with exists_or_link, which looks at
// the link itself, this tells a broken link from an empty place.
bool exists_followed(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0;
}

bool exists_or_link(const std::filesystem::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}

}  // namespace

Json CliStatus::to_json() const {
  return Json{{"cliAvailable", cli_available},
              {"cliInstalled", cli_installed},
              {"cliBroken", cli_broken},
              {"targetPath", target_path},
              {"sourcePath", opt(source_path)},
              {"bundledVersion", opt(bundled_version)},
              {"installedVersion", opt(installed_version)},
              {"linkTarget", opt(link_target)},
              {"installState", install_state},
              {"repairAction", repair_action},
              {"desktopVersion", desktop_version},
              {"version", opt(version)},
              {"warning", opt(warning)},
              {"automaticInstallError", opt(automatic_install_error)}};
}

// Reads back the keys that to_json writes. An answer without a state is taken as "missing" with no
// repair action, so it never passes as current.
CliStatus CliStatus::from_json(const Json& j) {
  CliStatus s;
  s.cli_available = j.value("cliAvailable", false);
  s.cli_installed = j.value("cliInstalled", false);
  s.cli_broken = j.value("cliBroken", false);
  s.target_path = opt_text(j, "targetPath").value_or("");
  s.source_path = opt_text(j, "sourcePath");
  s.bundled_version = opt_text(j, "bundledVersion");
  s.installed_version = opt_text(j, "installedVersion");
  s.link_target = opt_text(j, "linkTarget");
  s.install_state = opt_text(j, "installState").value_or("missing");
  s.repair_action = opt_text(j, "repairAction").value_or("none");
  s.desktop_version = opt_text(j, "desktopVersion").value_or("");
  s.version = opt_text(j, "version");
  s.warning = opt_text(j, "warning");
  s.automatic_install_error = opt_text(j, "automaticInstallError");
  return s;
}

Json CliRepairResult::to_json() const {
  return Json{{"repaired", repaired}, {"adminRequired", admin_required}, {"message", message}, {"status", status.to_json()}};
}

// An existing system link wins, except when the user's own path holds a stand-alone shim that the
// login shell can find; then that shim is the one to manage. Without a system link the user's path
// is used, and without HOME only the system path remains.
std::filesystem::path cli_install_target() {
  auto home = home_folder();
  auto system = cli_places().system_link;
  // Looks at the link itself, so a dangling system link is still chosen and gets repaired in
  // place.
  bool system_present = exists_or_link(system);
  if (system_present) {
    if (home) {
      auto user = user_cli_link(*home);
      // The shim test comes first because it is cheap, while the PATH test may have to start a
      // shell and wait for it.
      if (is_standalone_cli_shim(user) && user_bin_on_login_path(*home)) return user;
    }
    return system;
  }
  return home ? user_cli_link(*home) : system;
}

// Can take many seconds, as up to two programs are run for their versions, each with its own
// limit. Nothing is changed on disk and the cache is left alone.
CliStatus compute_cli_status(const shell::App& app) {
  auto program = bundled_cli::resolve_cli_binary(app);
  std::optional<std::string> bundled_version;
  if (program) bundled_version = bundled_cli::read_cli_version(*program, kVersionLimit);
  const std::string desktop_version = app.context().version_text;
  // A dev build answers from its own rules before the installed command is looked at or run.
  if (app.context().is_dev_build())
    return CliStatus::from_json(dev_build::cli_status(program, bundled_version, desktop_version));

  CliStatus s;
  auto target = cli_install_target();
  auto link = read_link(target);
  bool exists = exists_followed(target);
  std::optional<std::string> installed;
  if (exists) installed = bundled_cli::read_cli_version(target, kVersionLimit);

  // No link at the target: nothing there is "missing", the recorded stand-alone shim may be
  // replaced automatically, and any other file belongs to someone else.
  if (!link) {
    if (!exists) {
      s.install_state = "missing", s.repair_action = "install";
    } else if (is_standalone_cli_shim(target)) {
      s.install_state = "staleTarvelsBundle", s.repair_action = "autoRepair";
    } else {
      s.install_state = "unmanagedBinary", s.repair_action = "manualReplace";
    }
  } else if (!exists) {
    // The link is there but its destination is not, which the stat on the target has shown.
    s.install_state = "broken", s.repair_action = "autoRepair";
  } else if (is_local_dev_cli_binary(*link)) {
    // Tested before the comparison with the bundled program, so a link into a build tree or
    // Downloads is never called current, even when it leads to this very program.
    s.install_state = "localDevBundle", s.repair_action = "promptForRepair";
  } else if (program && path_eq(*link, *program) &&
             (!installed || !bundled_version || *installed == *bundled_version)) {
    // The link must lead to the bundled program. Versions count only when both could be read: 1.2
    // against 1.3 is not current, while an unreadable version on either side is no objection.
    s.install_state = "current", s.repair_action = "none";
  } else if (is_tarvels_app_cli_binary(*link)) {
    // A link into some other Tarvels.app, such as an older copy in another folder; being the
    // desktop's own, it may be repaired without asking.
    s.install_state = "staleTarvelsBundle", s.repair_action = "autoRepair";
  } else {
    // A link to something unrelated is treated like a foreign file, so it is replaced only after a
    // backup.
    s.install_state = "unmanagedBinary", s.repair_action = "manualReplace";
  }

  s.cli_available = program.has_value();
  s.cli_installed = exists;
  s.cli_broken = link && !exists;
  const std::string t = fs::path_text(target);
  const std::string suffix = link ? " (" + fs::path_text(*link) + ")" : "";
  if (s.install_state == "broken") {
    s.warning = "The 'tarvels' CLI link at " + t + " is broken. It can be repaired to point at the bundled CLI.";
  } else if (s.install_state == "staleTarvelsBundle") {
    // This state covers both a stand-alone shim and an older app bundle, so the shim test is
    // repeated to choose the fitting text.
    if (is_standalone_cli_shim(target))
      s.warning = "The 'tarvels' command at " + t +
                  " was installed by the Tarvels setup script. Repair replaces it with the desktop app's CLI.";
    else
      s.warning = "The 'tarvels' CLI at " + t + " points to an older Tarvels app bundle" + suffix +
                  ". It can be repaired to use the current desktop app CLI.";
  } else if (s.install_state == "localDevBundle") {
    s.warning = "Your terminal is using a CLI from a local build, not the installed app" + suffix +
                ". Replace it to use the production desktop CLI.";
  } else if (s.install_state == "unmanagedBinary") {
    s.warning = "An existing 'tarvels' command is installed at " + t +
                " but is not a Tarvels-managed symlink. It will not be replaced automatically.";
  }
  s.target_path = t;
  if (program) s.source_path = fs::path_text(*program);
  s.bundled_version = bundled_version;
  s.installed_version = s.version = installed;
  if (link) s.link_target = fs::path_text(*link);
  s.desktop_version = desktop_version;
  {
    // Held only for the copy; reading the versions above takes no part in this lock.
    std::lock_guard lock(error_mutex);
    s.automatic_install_error = CLI_AUTOMATIC_INSTALL_ERROR;
  }
  return s;
}

// Replaces an earlier entry and starts its life anew.
void store_cli_status(const CliStatus& status) {
  std::lock_guard lock(cache_mutex);
  CLI_STATUS_CACHE.emplace(now(), status);
}

std::optional<CliStatus> cached_cli_status() {
  std::lock_guard lock(cache_mutex);
  // An entry of exactly 15 seconds is already too old; it stays stored but is not returned.
  if (!CLI_STATUS_CACHE || now() - CLI_STATUS_CACHE->first >= kCacheLife)
    return std::nullopt;
  return CLI_STATUS_CACHE->second;
}

void set_cli_status_clock(std::shared_ptr<Clock> clock) {
  std::lock_guard lock(clock_mutex);
  // A null clock brings back the system's, so the pointer used by now() is never empty.
  status_clock = clock ? std::move(clock) : system_clock();
}

void invalidate_cli_status_cache() {
  std::lock_guard lock(cache_mutex);
  CLI_STATUS_CACHE.reset();
}

// The cached status carries a copy of the old error, so it is dropped as well. The inner block
// releases error_mutex first, so the two locks are never held together here.
void set_cli_automatic_install_error(std::optional<std::string> error) {
  {
    std::lock_guard lock(error_mutex);
    CLI_AUTOMATIC_INSTALL_ERROR = std::move(error);
  }
  invalidate_cli_status_cache();
}

// Accepts the program only inside Tarvels.app in the system's or the user's Applications folder.
// path_eq resolves links when both paths exist, so an Applications folder reached through a link
// also passes. Without HOME only the system folder counts.
bool production_cli_source_allowed(const std::filesystem::path& path) {
  const std::filesystem::path inside = std::filesystem::path("Tarvels.app") / "Contents" / "Resources" / "bin" / "tarvels";
  if (path_eq(path, cli_places().applications / inside)) return true;
  auto home = home_folder();
  return home && path_eq(path, *home / "Applications" / inside);
}

}  // namespace tarvels::cli_install
