#include "common/fs.h"

#include "common/text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvels::fs {
namespace stdfs = std::filesystem;

static std::string errno_text(int e) { return std::strerror(e); }

std::error_code create_private_dirs(const stdfs::path& dir) {
  stdfs::path at;
  for (const auto& part : dir) {
    at /= part;
    if (::mkdir(at.c_str(), 0700) == 0) continue;
    int e = errno;
    struct stat st {};
    if (e == EEXIST && ::stat(at.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    return std::error_code(e == EEXIST ? ENOTDIR : e, std::generic_category());
  }
  return {};
}

Status ensure_private_dir(const stdfs::path& dir) {
  if (auto ec = create_private_dirs(dir)) return err("could not create " + dir.string() + ": " + ec.message());
  if (::chmod(dir.c_str(), 0700) != 0) return err("could not protect " + dir.string() + ": " + errno_text(errno));
  return {};
}

namespace {

constexpr std::string_view kTmpMark = ".tmp-";

// The temporary names this process is writing right now, so that a sweep in
// another thread (or a crashed run whose pid this process reuses) never
// takes a live write's file for a leftover.
std::mutex& in_flight_mutex() {
  static std::mutex m;
  return m;
}
std::set<std::string>& in_flight() {
  static std::set<std::string> names;
  return names;
}

class InFlight {
 public:
  explicit InFlight(std::string name) : name_(std::move(name)) {
    std::lock_guard l(in_flight_mutex());
    in_flight().insert(name_);
  }
  InFlight(const InFlight&) = delete;
  InFlight& operator=(const InFlight&) = delete;
  ~InFlight() {
    std::lock_guard l(in_flight_mutex());
    in_flight().erase(name_);
  }

 private:
  std::string name_;
};

// Decimal digits as `std::to_string` writes them: no sign, no leading zero.
std::optional<unsigned long long> plain_number(std::string_view digits) {
  if (digits.empty() || digits.size() > 19 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  unsigned long long n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<unsigned>(c - '0');
  }
  return n;
}

// The writer's pid when `name` is "<base>.tmp-<pid>-<number>" (any non-empty
// base when `base` is empty).
std::optional<pid_t> leftover_writer(std::string_view name, std::string_view base) {
  std::string_view rest;
  if (!base.empty()) {
    if (name.size() <= base.size() + kTmpMark.size() || !name.starts_with(base)) return std::nullopt;
    rest = name.substr(base.size());
    if (!rest.starts_with(kTmpMark)) return std::nullopt;
  } else {
    auto at = name.rfind(kTmpMark);
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    rest = name.substr(at);
  }
  rest.remove_prefix(kTmpMark.size());
  auto dash = rest.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  auto pid = plain_number(rest.substr(0, dash));
  auto random = plain_number(rest.substr(dash + 1));
  if (!pid || !random || *pid == 0 || *pid > 0x7fffffffULL || *random > 0xffffffffULL) return std::nullopt;
  return static_cast<pid_t>(*pid);
}

bool writer_gone(pid_t pid, const std::string& name) {
  if (pid == ::getpid()) {
    std::lock_guard l(in_flight_mutex());
    return !in_flight().contains(name);
  }
  // A process that exists, or that we may not signal, may still be writing.
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

void remove_leftovers(const stdfs::path& dir, std::string_view base) {
  const auto& where = dir.empty() ? stdfs::path(".") : dir;
  int fd = ::open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* d = ::fdopendir(fd);
  if (!d) {
    ::close(fd);
    return;
  }
  std::vector<std::string> names;
  while (auto* e = ::readdir(d)) {
    std::string name = e->d_name;
    auto pid = leftover_writer(name, base);
    if (!pid || !writer_gone(*pid, name)) continue;
    struct stat st {};
    if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;
    names.push_back(std::move(name));
  }
  // unlinkat without AT_REMOVEDIR removes a link itself, never its target.
  for (const auto& name : names) (void)::unlinkat(fd, name.c_str(), 0);
  ::closedir(d);
}

}  // namespace

void remove_atomic_leftovers(const stdfs::path& path) {
  auto base = path.filename().native();
  if (base.empty()) return;
  remove_leftovers(path.parent_path(), base);
}

void remove_atomic_leftovers_in(const stdfs::path& dir) { remove_leftovers(dir, {}); }

Status write_atomic(const stdfs::path& path, std::string_view bytes, unsigned mode) {
  remove_atomic_leftovers(path);
  std::random_device rd;
  auto tmp = path;
  tmp += std::string(kTmpMark) + std::to_string(::getpid()) + "-" + std::to_string(rd());
  InFlight writing(tmp.filename().native());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
  if (fd < 0) return err("could not write " + path.string() + ": " + errno_text(errno));
  auto fail = [&](int e) -> Status {
    ::close(fd);
    ::unlink(tmp.c_str());
    return err("could not write " + path.string() + ": " + errno_text(e));
  };
  // The umask must not widen or narrow what the caller asked for.
  if (::fchmod(fd, mode) != 0) return fail(errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    return err("could not write " + path.string() + ": " + errno_text(e));
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    return err("could not write " + path.string() + ": " + errno_text(e));
  }
  return {};
}

Result<std::string> read_file(const stdfs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return err("could not read " + path.string() + ": " + errno_text(errno));
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return err("could not read " + path.string());
  return ss.str();
}

stdfs::path home_dir() {
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

static stdfs::path xdg(const char* var, const char* fallback) {
  if (const char* v = std::getenv(var); v && *v == '/') return v;
  return home_dir() / fallback;
}

stdfs::path xdg_data_home() { return xdg("XDG_DATA_HOME", ".local/share"); }
stdfs::path xdg_config_home() { return xdg("XDG_CONFIG_HOME", ".config"); }
stdfs::path xdg_state_home() { return xdg("XDG_STATE_HOME", ".local/state"); }

stdfs::path executable_dir() {
  std::error_code ec;
  auto exe = stdfs::read_symlink("/proc/self/exe", ec);
  if (ec) return stdfs::current_path();
  return exe.parent_path();
}

// Opens `name` inside `dir` as a folder, refusing to pass through a link,
// so that whatever replaced the folder since it was looked at is never
// entered.
static int open_folder_at(int dir, const char* name) {
  return ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Removes one entry of the open folder.
bool remove_entry_at(int dir_fd, const char* name) {
  struct stat st;
  bool is_dir = ::fstatat(dir_fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
  if (!is_dir) return ::unlinkat(dir_fd, name, 0) == 0;
  int sub = open_folder_at(dir_fd, name);
  if (sub < 0) {
    // Replaced by something that is not a folder since: removed as one entry.
    if (errno == ELOOP || errno == ENOTDIR) return ::unlinkat(dir_fd, name, 0) == 0;
    return false;
  }
  bool all = clear_directory_at(sub);
  return ::unlinkat(dir_fd, name, AT_REMOVEDIR) == 0 && all;
}

// Clears the folder behind `dir_fd` (taking it over).
bool clear_directory_at(int dir_fd) {
  DIR* dir = ::fdopendir(dir_fd);
  if (!dir) {
    ::close(dir_fd);
    return false;
  }
  // Names first: removing while reading could make the listing skip entries.
  std::vector<std::string> names;
  while (dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    names.emplace_back(name);
  }
  bool all = true;
  for (const auto& name : names) {
    if (!remove_entry_at(::dirfd(dir), name.c_str())) all = false;
  }
  ::closedir(dir);
  return all;
}

std::string path_text(const stdfs::path& p) { return text::lossy_utf8(p.native()); }

}  // namespace tarvels::fs
