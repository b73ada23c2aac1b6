#include "common/fs.h"

#include "common/text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvels::fs {
namespace stdfs = std::filesystem;

static std::string errno_text(int e) { return std::strerror(e); }

Status ensure_private_dir(const stdfs::path& dir) {
  std::error_code ec;
  stdfs::create_directories(dir, ec);
  if (ec) return err("could not create " + dir.string() + ": " + ec.message());
  if (::chmod(dir.c_str(), 0700) != 0) return err("could not protect " + dir.string() + ": " + errno_text(errno));
  return {};
}

Status write_atomic(const stdfs::path& path, std::string_view bytes, unsigned mode) {
  std::random_device rd;
  auto tmp = path;
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(rd());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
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

std::string path_text(const stdfs::path& p) { return text::lossy_utf8(p.native()); }

}  // namespace tarvels::fs
