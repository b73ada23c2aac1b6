/*
 * Recognises what sits at a command path, replaces it with a link, and finds out whether the
 * user's command folder is on the login shell's PATH. A desktop link is known by the text of its
 * stored destination, and a stand-alone shim by being a regular file that the `shim-path` record
 * under the stand-alone root names. Adoption joins the two: the shim is first replaced by a
 * desktop link, and only then is the stand-alone root deleted. The PATH probe runs the user's
 * shell once and keeps the answer for the life of the process.
 */
#include "cli_agent/cli_install/cli_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <thread>

#include "common/fs.h"
#include "common/process.h"
#include "common/text.h"
#include "shell/log.h"

namespace tarvels::cli_install {

namespace {

constexpr std::string_view kPathsLog = "tarvels_desktop_lib";
// Matched anywhere in a path, so a bundle in /Applications, in the user's own Applications folder
// or elsewhere is recognised alike.
constexpr std::string_view kAppMarker = "Tarvels.app/Contents/Resources/bin/tarvels";
// Parts of a path that mark a build tree or a temporary place; one match is enough. A path can
// hold both such a part and the app marker, so the order in which callers test them matters.
constexpr std::string_view kLocalMarkers[] = {"/target/", "/.codex/worktrees/", "/private/tmp/", "/Downloads/",
                                              "AppTranslocation"};
// Printed before and after the PATH, since startup files of an interactive shell may print text of
// their own.
constexpr std::string_view kLoginMarker = "__TARVELS_LOGIN_PATH__";
// The shim record is a short path; anything longer is not one.
constexpr std::size_t kShimRecordLimit = 64 * 1024;

std::mutex places_mutex;
CliPlaces places;


// Splits without asking the file system: "/usr//local/./bin/" gives "/", "usr", "local", "bin". A
// leading "." is kept, so "./a" and "a" differ, and ".." is kept because dropping it could change
// the meaning where a folder is a link.
std::vector<std::string> components(const std::filesystem::path& p) {
  std::vector<std::string> out;
  const std::string& s = p.native();
  std::size_t i = 0;
  if (!s.empty() && s[0] == '/') out.emplace_back("/");
  while (i < s.size()) {
    while (i < s.size() && s[i] == '/') ++i;
    std::size_t j = s.find('/', i);
    if (j == std::string::npos) j = s.size();
    if (j > i) {
      std::string part = s.substr(i, j - i);
      if (!(part == "." && !out.empty())) out.push_back(std::move(part));
    }
    i = j;
  }
  return out;
}

// Type and size are checked before the read, so a pipe or a huge file at this name is never
// opened. An empty record yields an empty string, which is not the same as no record; callers
// compare it as a path that matches no command.
std::optional<std::string> read_shim_record(const std::filesystem::path& root) {
  auto path = root / "shim-path";
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > kShimRecordLimit)
    return std::nullopt;
  auto bytes = fs::read_file(path);
  if (!bytes || !text::is_valid_utf8(*bytes)) return std::nullopt;
  return std::string(text::trim(*bytes));
}


}  // namespace

CliPlaces cli_places() {
  std::lock_guard lock(places_mutex);
  return places;
}

void set_cli_places(CliPlaces p) {
  std::lock_guard lock(places_mutex);
  places = std::move(p);
}

std::optional<std::filesystem::path> home_folder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return std::nullopt;
  return std::filesystem::path(home);
}

std::filesystem::path user_cli_link(const std::filesystem::path& home) { return home / ".local" / "bin" / "tarvels"; }

std::filesystem::path standalone_cli_root(const std::filesystem::path& home) {
  return home / ".local" / "share" / "tarvels" / "cli";
}

bool is_tarvels_app_cli_binary(const std::filesystem::path& path) {
  return fs::path_text(path).find(kAppMarker) != std::string::npos;
}

bool is_local_dev_cli_binary(const std::filesystem::path& path) {
  auto t = fs::path_text(path);
  for (auto m : kLocalMarkers)
    if (t.find(m) != std::string::npos) return true;
  return false;
}

std::optional<std::filesystem::path> read_link(const std::filesystem::path& path) {
  std::error_code ec;
  auto target = std::filesystem::read_symlink(path, ec);
  if (ec) return std::nullopt;
  return target;
}

// Looks at the stored destination only, so a link whose app has been deleted is still recognised.
// Links to local builds count as well.
bool is_desktop_link(const std::filesystem::path& path) {
  auto target = read_link(path);
  return target && (is_tarvels_app_cli_binary(*target) || is_local_dev_cli_binary(*target));
}

bool same_path(const std::filesystem::path& a, const std::filesystem::path& b) {
  return components(a) == components(b);
}

bool path_eq(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ea, eb;
  // canonical fails when a path does not exist or its links form a loop; then both are compared as
  // written, never one resolved and one not.
  auto ra = std::filesystem::canonical(a, ea);
  auto rb = std::filesystem::canonical(b, eb);
  if (!ea && !eb) return same_path(ra, rb);
  return same_path(a, b);
}

// Needs both sides to agree: a regular file at the path and a record naming that path. A link is
// ruled out first because stat follows links, and a desktop link that replaced the shim would
// otherwise still pass while the old record exists.
bool is_standalone_cli_shim_in(const std::filesystem::path& path, const std::filesystem::path& root) {
  if (read_link(path)) return false;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  auto record = read_shim_record(root);
  return record && same_path(*record, path);
}

bool is_standalone_cli_shim(const std::filesystem::path& path) {
  auto home = home_folder();
  return home && is_standalone_cli_shim_in(path, standalone_cli_root(*home));
}

std::optional<std::filesystem::path> standalone_shim_elsewhere_in(const std::filesystem::path& target,
                                                                  const std::filesystem::path& root) {
  auto record = read_shim_record(root);
  if (!record) return std::nullopt;
  std::filesystem::path recorded(*record);
  // The record names the target itself, which remove_replaced_standalone_install_in handles once
  // the target has become a link.
  if (same_path(recorded, target)) return std::nullopt;
  // Only a regular file named like the command is taken over: the record
  // is another program's file and could name anything.
  if (recorded.filename() != "tarvels" || !recorded.is_absolute()) return std::nullopt;
  if (!is_standalone_cli_shim_in(recorded, root)) return std::nullopt;
  return recorded;
}

// Deletes the stand-alone root only when the path it recorded is already a desktop link, so the
// user is not left without a working command. Without a record the empty path matches no link and
// nothing is deleted.
void remove_replaced_standalone_install_in(const std::filesystem::path& link, const std::filesystem::path& root) {
  if (!is_desktop_link(link)) return;
  auto record = read_shim_record(root).value_or("");
  if (!same_path(record, link)) return;
  std::error_code ec;
  // remove_all removes links as links and never follows them.
  std::filesystem::remove_all(root, ec);
  if (ec)
    log::warn(kPathsLog, "Could not remove standalone tarvels CLI at {}: {}", fs::path_text(root),
              process::os_error_text(ec.value()));
  else
    log::info(kPathsLog, "Removed standalone tarvels CLI at {} after desktop migration", fs::path_text(root));
}

// The temporary link lies in the target's folder because rename works only within one file system.
// Its name differs by process, as in tarvels.desktop-link-42, but not by thread, so calls within
// one process must not overlap; the install and repair methods hold their lock for this. A
// leftover of the same name is unlinked first, or symlink would fail with EEXIST.
int replace_with_link(const std::filesystem::path& source, const std::filesystem::path& target) {
  auto temp = target.parent_path() / ("tarvels.desktop-link-" + std::to_string(::getpid()));
  ::unlink(temp.c_str());
  if (::symlink(source.c_str(), temp.c_str()) != 0) return errno;
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    // Saved first, since the unlink that follows can overwrite errno.
    int e = errno;
    ::unlink(temp.c_str());
    return e;
  }
  return 0;
}

// Covers two cases. If the shim stood at the target, the target is now a desktop link and the
// first call removes the root; the record goes with it, so the lookup after it finds nothing. If
// the shim stands elsewhere, it is replaced by a link to `source`, and the last call then removes
// the root.
void adopt_standalone_best_effort(const std::filesystem::path& source, const std::filesystem::path& target) {
  auto home = home_folder();
  if (!home) return;
  auto root = standalone_cli_root(*home);
  remove_replaced_standalone_install_in(target, root);
  auto shim = standalone_shim_elsewhere_in(target, root);
  if (!shim) return;
  // On failure the shim and its root both stay, so the stand-alone command keeps working.
  if (int e = replace_with_link(source, *shim); e != 0) {
    log::warn(kPathsLog, "Deferred adopting the standalone tarvels CLI: {}",
              "Could not replace the standalone tarvels shim at " + fs::path_text(*shim) + ": " + process::os_error_text(e));
    return;
  }
  remove_replaced_standalone_install_in(*shim, root);
}

std::optional<std::string> read_login_shell_path() {
  std::string shell = "/bin/zsh";
  // Only an absolute SHELL is used, so the program is not looked up by name; otherwise /bin/zsh
  // runs.
  if (const char* s = std::getenv("SHELL"); s && *s == '/' && text::is_valid_utf8(s)) shell = s;
  std::string marker(kLoginMarker);
  // printenv reports the exported variable, so a shell that holds PATH as a list still gives the
  // form with colons.
  std::string script = "echo " + marker + "; /usr/bin/printenv PATH; echo " + marker;
  process::Command c(shell);
  // Login and interactive together, because PATH is often set in startup files that are read in
  // only one of these modes.
  c.args({"-l", "-i", "-c", script});
  c.set_stdin(process::Stdio::null()).set_stdout(process::Stdio::piped()).set_stderr(process::Stdio::null());
  auto child = c.spawn();
  if (!child) return std::nullopt;
  // Read while it runs: a shell that prints much would otherwise block on a
  // full pipe and look hung.
  int fd = child->stdout_pipe.get();
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  std::string out;
  // Returns true only at the end of the pipe; an empty pipe makes read fail and gives false. Past
  // about 1 MiB the output is still read but dropped, so memory is bounded and the shell does not
  // block. After the shell ends, a background process may keep the pipe open, so the last loop
  // stops after 40 waits of 25 ms, about a second.
  auto drain = [&] {
    char buf[4096];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n <= 0) return n == 0;
      if (out.size() < (1u << 20)) out.append(buf, static_cast<std::size_t>(n));
    }
  };
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  for (;;) {
    drain();
    auto done = child->peek_exit();
    if (done && *done) break;
    // A failed query of the child is treated like the timeout: everything is ended and no PATH is
    // reported, which callers take as "not on the PATH".
    if (!done || std::chrono::steady_clock::now() >= deadline) {
      child->kill_group();
      (void)child->kill();
      (void)child->wait();
      log::warn(kPathsLog, "Login shell PATH probe timed out; keeping the system CLI link");
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  // The shell has ended; whatever it left in the pipe is read, then the
  // group (anything it started) is ended.
  for (int i = 0; i < 40 && !drain(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  child->kill_group();
  (void)child->wait();

  std::vector<std::string> lines;
  std::istringstream in(text::lossy_utf8(out));
  for (std::string line; std::getline(in, line);) lines.emplace_back(text::trim(line));
  // Only the first marker line counts. From "hello", marker, "/usr/bin:/bin", marker it finds the
  // marker at index 1, checks index 3 and returns index 2. An unset PATH prints no line between
  // the markers, so the check fails and nothing is returned.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != marker) continue;
    if (i + 2 < lines.size() && lines[i + 2] == marker && !lines[i + 1].empty()) return lines[i + 1];
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> login_shell_path() {
  // Initialised by the first caller while other threads wait. A failed probe is kept too, and a
  // PATH changed later is seen only after a restart.
  static const std::optional<std::string> value = read_login_shell_path();
  return value;
}

// Compares entries as text without trailing slashes and resolves no links. An unknown PATH counts
// as false, which makes cli_install_target keep the system link.
bool user_bin_on_login_path(const std::filesystem::path& home) {
  auto path = login_shell_path();
  if (!path) return false;
  auto strip = [](std::string s) {
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
  };
  std::string wanted = strip(fs::path_text(home / ".local" / "bin"));
  std::size_t i = 0;
  // For "/bin:/usr/bin" the entries start at 0 and 5, and the next start, 14, is past the size of
  // 13 and ends the loop. Empty entries are skipped.
  while (i <= path->size()) {
    std::size_t j = path->find(':', i);
    if (j == std::string::npos) j = path->size();
    std::string entry = path->substr(i, j - i);
    if (!entry.empty() && strip(entry) == wanted) return true;
    i = j + 1;
  }
  return false;
}

}  // namespace tarvels::cli_install
