#pragma once
// Putting a new application bundle in place of the running one: unpacked
// into a staging folder beside it, then swapped in by two renames. Any
// failure leaves the old bundle where it was.
#include <filesystem>
#include <string>
#include <string_view>

#include "common/result.h"

namespace tarvels::updater {

inline constexpr std::string_view kMoveFailedText = "Failed to move the new app into place";

// The file operations of the swap, so that tests can fail any of them.
class InstallOps {
 public:
  virtual ~InstallOps() = default;
  virtual Status rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // Best effort; never follows symbolic links.
  virtual void remove_all(const std::filesystem::path& path) noexcept;
  // Whether this user can move the bundle out of its folder and a new one in.
  virtual bool can_replace(const std::filesystem::path& bundle);
};

// The route for a bundle that this user cannot replace: on the Mac an
// administrator's password. It receives the verified package.
class AdminInstaller {
 public:
  virtual ~AdminInstaller() = default;
  virtual Status install(std::string_view archive, const std::filesystem::path& bundle) = 0;
};

// Linux has no administrator prompt for this: the install is refused before
// anything on disk changes.
class RefusingAdminInstaller final : public AdminInstaller {
 public:
  Status install(std::string_view archive, const std::filesystem::path& bundle) override;
};

// Replaces `bundle` ("…/Tarvels.app") by the package's contents, which must
// hold "Contents/MacOS/<executable_name>". Errors begin with
// kMoveFailedText when the bundle could not be replaced; a package that
// cannot be unpacked says why.
Status install_bundle(std::string_view archive, const std::filesystem::path& bundle,
                      const std::string& executable_name, InstallOps& ops, AdminInstaller& admin);

}  // namespace tarvels::updater
