/*
 * Links the bundled program at the `tarvels` command path, repairs that link, and moves a foreign
 * command aside before taking its place. Work starts from the install state that
 * compute_cli_status reports, then relink_cli_symlink tries as the current user and turns to the
 * admin prompt only after a permission failure and with the caller's consent. A successful link is
 * usually followed by adopting a stand-alone install and computing the status afresh.
 * ensure_cli_current_impl calls the install and repair methods while already holding
 * CLI_INSTALL_LOCK, so that lock has to stay recursive. The web commands at the end run this on
 * workers and turn results into JSON.
 */
#include "cli_agent/cli_install/cli_install.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <mutex>

#include "cli_agent/bundled_cli/bundled_cli.h"
#include "cli_agent/cli_install/cli_paths.h"
#include "common/json.h"
#include "common/process.h"
#include "common/fs.h"
#include "common/text.h"
#include "shell/commands.h"
#include "shell/log.h"
#include "app_context/context.h"
#include "common/runtime.h"
#include "shell/shell.h"

namespace tarvels::cli_install {

namespace {

constexpr std::string_view kTarget = "tarvels_desktop_lib";
constexpr const char* kDevRefusal =
    "Tarvels Dev never installs or repairs the 'tarvels' command; it uses its bundled CLI in place. Your production "
    "CLI is unchanged.";
constexpr const char* kNoProgram = "CLI binary not found in app resources";

// Every install, repair, backup and reconciliation runs alone: two of them
// at once would remove and link the same target under each other.
std::recursive_mutex CLI_INSTALL_LOCK;

// Guards only the pointer. A caller receives its own shared_ptr, so a prompt that is replaced
// during a run stays alive until that run ends, and a slow prompt never holds this mutex.
std::mutex prompt_mutex;
std::shared_ptr<AdminPrompt> prompt = std::make_shared<RefusingAdminPrompt>();


// EACCES and EPERM set permission_denied, the flag that lets callers go on to the administrator
// route. With another code, such as ENOSPC, they report the failure at once.
IoError os_error(int e) { return IoError{e == EACCES || e == EPERM, process::os_error_text(e)}; }

std::string quote(const std::filesystem::path& p) { return bundled_cli::shell_single_quote(p); }

// A free backup name beside the target, taken without ever replacing an
// earlier backup.
std::optional<IoError> move_to_backup(const std::filesystem::path& target, std::filesystem::path& backup) {
  using namespace std::chrono;
  // A clock set before 1970 gives a negative count, which becomes 0 in the name. At second 1000
  // the names tried are tarvels.backup-1000, tarvels.backup-1000-1, tarvels.backup-1000-2 and so
  // on.
  auto secs = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  std::string base = "tarvels.backup-" + std::to_string(secs < 0 ? 0 : secs);
  for (int n = 0; n < 1000; ++n) {
    backup = target.parent_path() / (n == 0 ? base : base + "-" + std::to_string(n));
    // RENAME_NOREPLACE makes the check for a free name and the move one step, so nothing can
    // appear at the name in between. A symbolic link at the target is moved itself, not what it
    // points to. On failure `backup` keeps the name last tried, which backup_and_replace_cli
    // reuses in its administrator script.
    if (::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, backup.c_str(), RENAME_NOREPLACE) == 0) return std::nullopt;
    if (errno != EEXIST) return os_error(errno);
  }
  // All 1000 names are taken. EEXIST is not a permission failure, so the caller reports it and
  // does not prompt.
  return os_error(EEXIST);
}

// Adoption returns nothing and logs its own failures, so an install whose link is in place counts
// as done even when the stand-alone copy could not be taken over.
void adopt_and_log(const std::filesystem::path& source, const std::filesystem::path& target, bool admin) {
  adopt_standalone_best_effort(source, target);
  if (admin)
    log::info(kTarget, "CLI installed at {} (admin privileges)", fs::path_text(target));
  else
    log::info(kTarget, "CLI installed at {}", fs::path_text(target));
}

}  // namespace

// An error, not `false`: `false` would read as a prompt that ran and was cancelled.
Result<bool> RefusingAdminPrompt::run(const std::string&) {
  return err("administrator permission cannot be requested on this system");
}

std::shared_ptr<AdminPrompt> admin_prompt() {
  std::lock_guard lock(prompt_mutex);
  return prompt;
}

void set_admin_prompt(std::shared_ptr<AdminPrompt> p) {
  std::lock_guard lock(prompt_mutex);
  prompt = p ? std::move(p) : std::make_shared<RefusingAdminPrompt>();
}

// This is the outer of two quoting layers: paths are already shell-quoted by quote(), and here the
// whole command becomes a string literal of the script. Each character is handled once, so an
// added backslash is not escaped again: a"b\c becomes a\"b\\c.
std::string admin_script(const std::string& shell_command) {
  std::string escaped;
  for (char c : shell_command) {
    if (c == '\\') escaped += "\\\\";
    else if (c == '"') escaped += "\\\"";
    else escaped += c;
  }
  return "do shell script \"" + escaped + "\" with administrator privileges";
}

// An empty result means success, so `if (relink_cli_symlink(...))` is the failure branch. Both
// routes create a missing parent folder and replace whatever link or file is at the target without
// a backup; callers must rule out an unmanaged command first.
std::optional<IoError> relink_cli_symlink(const std::filesystem::path& source, const std::filesystem::path& target,
                                          bool with_admin) {
  if (with_admin) {
    auto parent = target.parent_path();
    if (parent.empty()) return IoError{false, "CLI target has no parent directory"};
    // -n: a link to a folder at the target is replaced, not entered.
    auto script = admin_script("mkdir -p " + quote(parent) + " && ln -sfn " + quote(source) + " " + quote(target));
    auto ran = admin_prompt()->run(script);
    // A prompt that could not run leaves permission_denied false, while one that ended without
    // success sets it. The text tells the two apart for the user.
    if (!ran) return IoError{false, ran.error()};
    if (!*ran) return IoError{true, "administrator repair cancelled"};
    return std::nullopt;
  }
  // A bare file name has no parent; it lies in the working folder, and there is nothing to create.
  if (auto parent = target.parent_path(); !parent.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) return os_error(ec.value());
  }
  // The old command stays in place until the final rename succeeds, so a failure here leaves it as
  // it was.
  if (int e = replace_with_link(source, target); e != 0) return os_error(e);
  return std::nullopt;
}

// Checks everything that could refuse the install before touching the target, then links as the
// user and, if allowed, as administrator. On success the result is the message for the user.
Result<std::string> install_cli_with(const shell::App& app, bool allow_admin) {
  std::lock_guard lock(CLI_INSTALL_LOCK);
  // Done before the checks, so even a refused install makes the next status query compute a new
  // answer.
  invalidate_cli_status_cache();
  if (app.context().is_dev_build()) return err(kDevRefusal);
  auto source = bundled_cli::resolve_cli_binary(app);
  if (!source) return err(kNoProgram);
  auto source_text = fs::path_text(*source);
  // macOS runs a quarantined app from a temporary AppTranslocation path, and an app in Downloads
  // is likely to be moved. A link to either would dangle afterwards.
  if (source_text.find("AppTranslocation") != std::string::npos || source_text.find("/Downloads/") != std::string::npos)
    return err("Move Tarvels.app to Applications before installing the CLI.");
  if (!production_cli_source_allowed(*source))
    return err("Move Tarvels.app to Applications before installing the production CLI.");
  auto target = cli_install_target();
  // relink_cli_symlink would overwrite a foreign command, so this state has to stop here.
  // backup_and_replace_cli gets past it because it has moved the command away by then.
  if (compute_cli_status(app).install_state == "unmanagedBinary")
    return err("An unmanaged 'tarvels' command already exists at " + fs::path_text(target) +
               ". Back it up before installing the bundled CLI.");
  const std::string done = "CLI installed successfully at " + fs::path_text(target);
  auto failed = relink_cli_symlink(*source, target, false);
  if (!failed) {
    adopt_and_log(*source, target, false);
    return done;
  }
  // More rights would not help with other failures, so only a permission failure reaches the
  // prompt.
  if (!failed->permission_denied) return err("Failed to create symlink: " + failed->text);
  if (!allow_admin)
    return err("Tarvels couldn't link its command at " + fs::path_text(target) +
               " without administrator permission. Choose Repair to try with permission.");
  // Whatever stopped the administrator run, whether a refusal or a prompt that could not start,
  // the user gets the command to run by hand.
  if (relink_cli_symlink(*source, target, true))
    return err("Installation cancelled. To install manually, run:\n  sudo ln -sf '" + source_text + "' '" +
               fs::path_text(target) + "'");
  adopt_and_log(*source, target, true);
  return done;
}

// Moves an unmanaged command to a backup name and links the bundled program in its place. The
// bundled program is resolved before the move, so when it is not found the existing command has
// not been touched.
Result<CliRepairResult> backup_and_replace_cli(const shell::App& app) {
  std::lock_guard lock(CLI_INSTALL_LOCK);
  if (compute_cli_status(app).install_state != "unmanagedBinary")
    return err("No unmanaged 'tarvels' command needs to be replaced.");
  auto source = bundled_cli::resolve_cli_binary(app);
  if (!source) return err(kNoProgram);
  auto target = cli_install_target();
  std::filesystem::path backup;
  // There are two ways on. If the move works, the target is free and install_cli_with links it,
  // asking for permission if it needs to. If the move is denied, one script does both the move and
  // the link, so the user is asked once. That script uses `ln -s` without -f: if `mv -n` left the
  // command where it was, the link step fails instead of overwriting it.
  if (auto failed = move_to_backup(target, backup)) {
    if (!failed->permission_denied)
      return err("Failed to back up the existing command at " + fs::path_text(target) + ": " + failed->text);
    // An administrator's backup uses the name taken above; `mv -n` keeps an
    // earlier backup of the same second.
    auto script = admin_script("mv -n " + quote(target) + " " + quote(backup) + " && ln -s " + quote(*source) + " " +
                               quote(target));
    auto ran = admin_prompt()->run(script);
    if (!ran) return err("Failed to request administrator access: " + ran.error());
    if (!*ran) return err("Replacement cancelled; the existing command was left unchanged.");
  } else if (auto installed = install_cli_with(app, true); !installed) {
    return err(installed.error());
  }
  // Clears the error of an earlier automatic attempt before the status is computed, since
  // compute_cli_status copies that error into its result.
  set_cli_automatic_install_error(std::nullopt);
  CliRepairResult r;
  r.repaired = true;
  r.message = "The existing command was backed up and the bundled CLI was installed.";
  r.status = compute_cli_status(app);
  store_cli_status(r.status);
  return r;
}

// An error means the repair could not be done; a result with `repaired` false means nothing was
// changed and `message` says why. A missing link is created here too, because only the current and
// unmanaged states return early.
Result<CliRepairResult> repair_cli_installation(const shell::App& app, bool request_admin) {
  std::lock_guard lock(CLI_INSTALL_LOCK);
  invalidate_cli_status_cache();
  if (app.context().is_dev_build()) return err(kDevRefusal);
  auto source = bundled_cli::resolve_cli_binary(app);
  if (!source) return err(kNoProgram);
  if (!production_cli_source_allowed(*source))
    return err("Move Tarvels.app to Applications before repairing the production CLI.");
  CliRepairResult r;
  r.status = compute_cli_status(app);
  if (r.status.install_state == "current") {
    r.message = "CLI is already current.";
    return r;
  }
  if (r.status.install_state == "unmanagedBinary") {
    r.message = "Existing 'tarvels' command is not managed by Tarvels; use Back up and replace in Coding folders.";
    return r;
  }
  auto target = cli_install_target();
  auto failed = relink_cli_symlink(*source, target, false);
  if (!failed) {
    adopt_standalone_best_effort(*source, target);
    r.repaired = true;
    r.message = "CLI link repaired.";
    r.status = compute_cli_status(app);
    return r;
  }
  if (!failed->permission_denied) return err("Failed to repair CLI link: " + failed->text);
  if (!request_admin) {
    // Answers with a result instead of an error so that the interface can offer the prompt and
    // call again with request_admin set. The two overridden fields exist only in this returned
    // status; compute_cli_status never yields this state for a production build.
    r.admin_required = true;
    r.message = "Administrator permission is required to repair the CLI link.";
    r.status = compute_cli_status(app);
    r.status.install_state = "permissionRepairRequired";
    r.status.repair_action = "promptForAdmin";
    return r;
  }
  if (auto admin = relink_cli_symlink(*source, target, true)) return err("Failed to repair CLI link: " + admin->text);
  adopt_standalone_best_effort(*source, target);
  r.repaired = true;
  r.message = "CLI link repaired with administrator permission.";
  r.status = compute_cli_status(app);
  return r;
}

// Acts only when the command sits at the user's own link and the login shell's PATH lacks that
// folder, where the command would be installed yet not found by name. The bundled program makes
// the change, and a failure is only logged, because the link itself is fine.
void repair_user_link_path(const shell::App& app) {
  auto home = home_folder();
  if (!home) return;
  if (!same_path(cli_install_target(), user_cli_link(*home))) return;
  if (user_bin_on_login_path(*home)) return;
  std::optional<std::filesystem::path> cwd;
  if (auto now = home_folder()) cwd = *now;
  auto answer = bundled_cli::run_bundled_cli_json(app, {"doctor", "--fix", "--no-report", "--json"}, {}, cwd);
  if (!answer) log::warn(kTarget, "Adding ~/.local/bin to PATH failed: {}", answer.error());
}

// Brings the command to the current state where that needs no decision about foreign files, and
// returns the status afterwards. Failures are not returned directly: they are recorded as the
// automatic install error, which the status carries.
CliStatus ensure_cli_current_impl(const shell::App& app, bool allow_admin) {
  std::lock_guard lock(CLI_INSTALL_LOCK);
  // A dev build only records its status and changes nothing on disk.
  if (app.context().is_dev_build()) {
    auto s = compute_cli_status(app);
    store_cli_status(s);
    return s;
  }
  auto before = compute_cli_status(app);
  std::optional<std::string> error;
  const auto& state = before.install_state;
  if (state == "current") {
    auto source = bundled_cli::resolve_cli_binary(app);
    auto home = home_folder();
    // The link is right, but a stand-alone install may still be recorded at another path, and its
    // shim could come first on the PATH. Adoption is called only when such a shim exists.
    if (source && home) {
      auto target = cli_install_target();
      if (standalone_shim_elsewhere_in(target, standalone_cli_root(*home))) adopt_standalone_best_effort(*source, target);
    }
  } else if (state == "missing") {
    if (auto r = install_cli_with(app, allow_admin); !r) error = r.error();
  } else if (state == "unmanagedBinary") {
    error = "An unmanaged 'tarvels' command was found and was left unchanged.";
  } else {
    // A repair that succeeded as a call but changed nothing still counts as an error unless the
    // state is current. With allow_admin false and a protected folder, for example, the recorded
    // text is "Administrator permission is required to repair the CLI link."
    auto r = repair_cli_installation(app, allow_admin);
    if (!r) error = r.error();
    else if (!r->repaired && r->status.install_state != "current") error = r->message;
  }
  // Must come before `after` is computed, which picks up this error. A null value clears the one
  // from an earlier attempt.
  set_cli_automatic_install_error(error);
  auto after = compute_cli_status(app);
  if (after.install_state == "current") repair_user_link_path(app);
  store_cli_status(after);
  return after;
}

// Turns a status into success or one reason, the most specific first: the recorded install error,
// then the warning for the state, then a fixed text. The fixed text is needed because a missing
// command has no warning.
Result<CliStatus> reconciliation_outcome(const CliStatus& status) {
  if (status.install_state == "current") return status;
  if (status.automatic_install_error) return err(*status.automatic_install_error);
  if (status.warning) return err(*status.warning);
  return err("The Tarvels command-line tools were not changed.");
}

namespace {

// Every command here does its file and process work as one blocking-pool
// worker; a failed worker answers "<label> task failed: …".
commands::CommandResult on_blocking_pool(shell::App& app, std::string label, std::function<Result<Json>()> work) {
  // The result is collected before returning, so the handlers can capture `app` by reference.
  auto r = app.runtime().spawn_blocking<Json>(std::move(label), std::move(work)).get();
  if (!r) return commands::reject(r.error());
  return *r;
}

// "Admin required" and "not managed" are ordinary results, so they reach the interface as answers
// with their fields, not as rejections.
Result<Json> as_answer(const Result<CliRepairResult>& r) {
  if (!r) return err(r.error());
  return r->to_json();
}

}  // namespace

void install_cli_commands(commands::CommandHandlers& table) {
  table.set_handler("check_cli_status", [](const commands::CommandCall& call) -> commands::CommandResult {
    // A fresh cached status is answered directly; otherwise a worker is needed, because computing
    // it runs programs to read their versions.
    if (auto cached = cached_cli_status()) return cached->to_json();
    auto& app = call.app();
    return on_blocking_pool(app, "CLI status", [&app]() -> Result<Json> {
      auto s = compute_cli_status(app);
      store_cli_status(s);
      return s.to_json();
    });
  });
  table.set_handler("retry_cli_reconciliation", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto& app = call.app();
    return on_blocking_pool(app, "CLI reconciliation", [&app]() -> Result<Json> {
      // The user asked for this retry, so the administrator prompt is allowed.
      auto outcome = reconciliation_outcome(ensure_cli_current_impl(app, true));
      if (!outcome) return err(outcome.error());
      return outcome->to_json();
    });
  });
  table.set_handler("backup_and_replace_cli", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto& app = call.app();
    // Refused before a worker starts, because backup_and_replace_cli reaches the dev build check
    // of install_cli_with only after the move.
    if (app.context().is_dev_build()) return commands::reject(kDevRefusal);
    return on_blocking_pool(app, "CLI replacement", [&app] { return as_answer(backup_and_replace_cli(app)); });
  });
  table.set_handler("repair_cli_installation", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto& app = call.app();
    bool request_admin = call.boolean("requestAdmin");
    return on_blocking_pool(app, "CLI repair",
                            [&app, request_admin] { return as_answer(repair_cli_installation(app, request_admin)); });
  });
}

}  // namespace tarvels::cli_install
