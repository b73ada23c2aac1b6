/*
 * Turns a running bundled program into its successor by way of a second process. The command path
 * resolves the executable, requires it to sit in an .app bundle, spawns the same file with the
 * helper flag and its own pid, and then posts an exit. In the helper, the flag check leads to a
 * polling loop that compares the parent pid with the one passed in; once they differ, the opener
 * starts the bundle's program in a session of its own. The two processes share nothing but the
 * argument list, so flag and pid must stay in the order the helper reads them.
 */
#include "desktop/app_relaunch/app_relaunch.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include "common/json.h"
#include "common/text.h"
#include "shell/commands.h"

extern char** environ;

namespace tarvels::app_relaunch {
namespace {

// Digits only, after one optional "+": "+42" gives 42, while "", "+", "-1" and "4 2" give nothing.
std::optional<std::uint32_t> parse_pid(const std::string& text) {
  std::string_view s = text;
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
    // Tested after every digit, so v is below 2^32 before each multiplication and the 64-bit sum
    // cannot wrap. "4294967295" passes, "4294967296" is refused.
    if (v > 0xFFFFFFFFull) return std::nullopt;
  }
  return static_cast<std::uint32_t>(v);
}

}  // namespace

// Works on the path text alone and never touches the disk, so it also holds while an update is
// swapping files. /opt/Tarvels.app/Contents/MacOS/tarvels gives /opt/Tarvels.app; names are
// compared in exact case, and a folder called just ".app" is refused because it has no extension.
std::optional<std::filesystem::path> app_bundle_from_executable(const std::filesystem::path& executable) {
  auto macos = executable.parent_path();
  if (macos.filename() != "MacOS") return std::nullopt;
  auto contents = macos.parent_path();
  if (contents.filename() != "Contents") return std::nullopt;
  auto bundle = contents.parent_path();
  if (bundle.extension() != ".app") return std::nullopt;
  return bundle;
}

// With the suffix cut, the path names whatever now stands at the old place, which after an update
// is the new program.
std::filesystem::path executable_from_link_text(std::string text) {
  constexpr std::string_view deleted = " (deleted)";
  if (text.ends_with(deleted)) text.resize(text.size() - deleted.size());
  return text;
}

Result<std::filesystem::path> current_executable() {
  std::string buf(4096, '\0');
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
  if (n < 0) return err(std::strerror(errno));
  // readlink cuts a long target without an error and adds no terminator, so a completely filled
  // buffer may be a truncated path and counts as too long.
  if (static_cast<std::size_t>(n) == buf.size()) return err("the executable path is too long");
  buf.resize(static_cast<std::size_t>(n));
  return executable_from_link_text(std::move(buf));
}

Status spawn_detached(const std::filesystem::path& program, const std::vector<std::string>& args,
                      bool new_session) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  sigset_t defaults, empty;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);  // ignored here; the child gets the default back
  // A spawned child inherits the caller's signal mask; the empty set keeps signals blocked in this
  // thread from staying blocked in the child.
  sigemptyset(&empty);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &empty);
  short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
  // A new session already makes the child leader of a new process group, so the two flags are
  // alternatives. Group 0 means a group numbered after the child's own pid.
  if (new_session) {
    flags |= POSIX_SPAWN_SETSID;
  } else {
    flags |= POSIX_SPAWN_SETPGROUP;
    posix_spawnattr_setpgroup(&attr, 0);
  }
  posix_spawnattr_setflags(&attr, flags);

  // argv holds pointers into these strings, so the vector must be complete before the first
  // pointer is taken and must live until the spawn returns.
  std::vector<std::string> owned;
  owned.push_back(program.string());
  owned.insert(owned.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // posix_spawn returns the error number itself, so rc is read here and not errno.
  if (rc != 0) return err(std::strerror(rc));
  return {};
}

Result<int> DetachedBundleOpener::open_new_instance(const std::filesystem::path& bundle,
                                                    const std::string& executable_name) {
  auto program = bundle / "Contents" / "MacOS" / executable_name;
  // No launcher runs here, so 0 only says that the process was started; a failed start comes back
  // as the error.
  if (auto st = spawn_detached(program, {}, true); !st) return err(st.error());
  return 0;
}

// Once the flag matches, every path returns true, even after a failure, so a helper with bad
// arguments never goes on to start as the normal application.
bool run_relaunch_helper(const std::vector<std::string>& args, HelperEnv& env) {
  if (args.size() < 2 || args[1] != kHelperFlag) return false;
  std::optional<std::uint32_t> parent;
  if (args.size() >= 3) parent = parse_pid(text::lossy_utf8(args[2]));
  if (!parent) {
    env.write_error("Tarvels relaunch helper received an invalid parent process id");
    return true;
  }
  auto exe = env.executable();
  if (!exe) {
    env.write_error("Tarvels relaunch helper could not resolve its executable: " + exe.error());
    return true;
  }
  // Settled before the wait, so a helper that could open nothing ends at once.
  auto bundle = app_bundle_from_executable(*exe);
  if (!bundle) {
    env.write_error("Tarvels relaunch helper executable is not inside a macOS app bundle: " + exe->string());
    return true;
  }
  // The parent is checked before the first sleep, and 300 checks 100 ms apart give up after about
  // 30 seconds.
  for (int check = 0; check < kHelperChecks; ++check) {
    // Compared with the pid from the arguments, not with one read at start, so a parent that ended
    // before the helper got this far is noticed on the first check.
    if (env.parent_pid() != *parent) {
      // The old instance has ended and this process was handed on.
      auto status = env.opener->open_new_instance(*bundle, exe->filename().string());
      if (!status) {
        env.write_error("Tarvels relaunch helper could not start Launch Services: " + status.error());
      } else if (*status != 0) {
        env.write_error("Tarvels relaunch helper failed with status " + std::to_string(*status));
      }
      return true;
    }
    env.clock->sleep_for(kHelperInterval);
  }
  env.write_error("Tarvels relaunch helper timed out waiting for the old app to exit");
  return true;
}

bool run_macos_relaunch_helper_if_requested(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  if (args.size() < 2 || args[1] != kHelperFlag) return false;
  auto clock = system_clock();
  DetachedBundleOpener opener;
  HelperEnv env;
  env.parent_pid = [] { return static_cast<std::uint32_t>(::getppid()); };
  // env borrows the clock and the opener as plain pointers; both are locals declared before it and
  // outlive the call below.
  env.clock = clock.get();
  env.executable = current_executable;
  env.opener = &opener;
  env.write_error = [](const std::string& m) {
    std::fprintf(stderr, "%s\n", m.c_str());
    std::fflush(stderr);
  };
  return run_relaunch_helper(args, env);
}

Status relaunch_after_update(shell::App& app, const RelaunchEnv& env) {
  auto exe = env.executable();
  if (!exe) return err("Could not resolve the Tarvels executable: " + exe.error());
  // Refused before anything is started, so the application keeps running when the helper would
  // have had no bundle to open.
  if (!app_bundle_from_executable(*exe))
    return err("Cannot relaunch through Launch Services because " + exe->string() +
               " is not inside a macOS app bundle");
  std::uint32_t pid = env.pid ? env.pid() : static_cast<std::uint32_t>(::getpid());
  // The exit is requested only after the helper has started; on an error the old instance stays up
  // and the caller gets the text.
  if (auto st = env.start_helper(*exe, {std::string(kHelperFlag), std::to_string(pid)}); !st)
    return err("Could not start the Tarvels relaunch helper: " + st.error());
  // Posted, so that the page has its answer before the windows go.
  app.backend().post([&app] { app.request_exit(0); });
  return {};
}

void install_commands(commands::CommandHandlers& table) {
  table.set_handler("relaunch_after_update", [](const commands::CommandCall& call) -> commands::CommandResult {
    if (auto st = relaunch_after_update(call.app()); !st) return commands::reject(st.error());
    return Json(nullptr);
  });
}

}  // namespace tarvels::app_relaunch
