#pragma once
// The release manifest that the update server publishes, and the package of
// this platform that it names.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app_context/context.h"
#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::updater {

// The platform keys of this build, in the order they are tried. The Linux
// build ships the same bundle layout as the Mac ("Tarvels.app/Contents/..."),
// so it reads the entries of the Mac's bundle package.
inline constexpr std::array<std::string_view, 2> kPlatformKeys = {"darwin-x86_64-app", "darwin-x86_64"};

inline constexpr std::string_view kNoManifestText = "Could not fetch a valid release JSON from the remote";

struct PackageRef {
  std::string url;
  std::string signature;  // Base64 of a minisign signature file
};

struct Release {
  std::string version_text;  // without leading "v"
  SemVer version;
  std::optional<std::string> notes;
  std::optional<std::string> pub_date;  // RFC 3339
  std::shared_ptr<const Json> raw;      // the whole manifest
};

// A manifest body. Anything that is not a manifest answers kNoManifestText.
Result<Release> parse_manifest(std::string_view body);

// The top-level `url` and `signature` when both are there, else the first
// platform key whose entry has both.
Result<PackageRef> select_package(const Json& manifest);

// "2026-01-02T03:04:05Z", "2026-01-02T03:04:05.5+01:00", …
bool is_rfc3339(std::string_view text);

}  // namespace tarvels::updater
