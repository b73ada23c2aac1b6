#include "desktop/updater/install.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "shell/log.h"
#include "desktop/updater/package.h"

namespace tarvels::updater {
namespace {

constexpr const char* kTarget = "tarvels_desktop_lib::updater";

std::string move_failed(const std::string& why) { return std::string(kMoveFailedText) + ": " + why; }

// A new, empty, private folder beside `bundle`, named after it.
Result<std::filesystem::path> folder_beside(const std::filesystem::path& bundle, const char* kind) {
  std::string pattern = (bundle.parent_path() / ("." + bundle.filename().string() + "." + kind + "-XXXXXX")).string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data()))
    return err("could not create a folder beside " + bundle.string() + ": " + std::strerror(errno));
  return std::filesystem::path(buf.data());
}

}  // namespace

Status InstallOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    return err("could not rename " + from.string() + " to " + to.string() + ": " + std::strerror(errno));
  return {};
}

void InstallOps::remove_all(const std::filesystem::path& path) noexcept {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  if (ec) log::warn(kTarget, "Could not remove {}: {}", path.string(), ec.message());
}

bool InstallOps::can_replace(const std::filesystem::path& bundle) {
  // Both renames happen in the bundle's folder.
  return access(bundle.parent_path().c_str(), W_OK | X_OK) == 0;
}

Status RefusingAdminInstaller::install(std::string_view, const std::filesystem::path& bundle) {
  return err(move_failed("this user cannot replace " + bundle.string() +
                         " and this system offers no administrator prompt for updates; install the update "
                         "by hand or make the folder writable"));
}

Status install_bundle(std::string_view archive, const std::filesystem::path& bundle,
                      const std::string& executable_name, InstallOps& ops, AdminInstaller& admin) {
  struct stat old {};
  if (lstat(bundle.c_str(), &old) != 0 || !S_ISDIR(old.st_mode))
    return err(move_failed(bundle.string() + " is not a bundle folder"));
  if (!ops.can_replace(bundle)) return admin.install(archive, bundle);

  auto staging = folder_beside(bundle, "update");
  if (!staging) return err(move_failed(staging.error()));
  if (auto unpacked = unpack_bundle(archive, *staging); !unpacked) {
    ops.remove_all(*staging);
    return unpacked;
  }
  // The relaunch starts this executable, so a bundle without it is refused.
  auto program = *staging / "Contents" / "MacOS" / executable_name;
  struct stat st {};
  if (lstat(program.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !(st.st_mode & S_IXUSR)) {
    ops.remove_all(*staging);
    return err("The update package holds no program Contents/MacOS/" + executable_name);
  }
  // The staging folder was made private; the bundle keeps the old one's mode.
  chmod(staging->c_str(), old.st_mode & 07777);

  // An empty folder with a unique name, which the old bundle replaces, so
  // that no earlier copy is ever overwritten.
  auto previous = folder_beside(bundle, "previous");
  if (!previous) {
    ops.remove_all(*staging);
    return err(move_failed(previous.error()));
  }
  if (auto moved = ops.rename(bundle, *previous); !moved) {
    ops.remove_all(*staging);
    std::error_code ec;
    std::filesystem::remove(*previous, ec);  // still the empty folder
    return err(move_failed(moved.error()));
  }
  if (auto moved = ops.rename(*staging, bundle); !moved) {
    if (auto restored = ops.rename(*previous, bundle); !restored) {
      // Never lose the old bundle: it stays where it is, and the log says so.
      log::error(kTarget, "Could not put the old bundle back at {}; it is kept at {}: {}", bundle.string(),
                 previous->string(), restored.error());
      ops.remove_all(*staging);
      return err(move_failed(moved.error() + "; the old bundle is kept at " + previous->string()));
    }
    ops.remove_all(*staging);
    return err(move_failed(moved.error()));
  }
  ops.remove_all(*previous);
  return {};
}

}  // namespace tarvels::updater
