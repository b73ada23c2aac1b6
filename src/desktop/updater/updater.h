#pragma once
// The self-updater: asks the update server for a newer release, downloads
// and verifies its package, and puts the new bundle in place. The shell's
// "updater" facility drives it for the pages.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_context/context.h"
#include "common/result.h"
#include "desktop/updater/http.h"
#include "desktop/updater/install.h"
#include "desktop/updater/manifest.h"

namespace tarvels::shell {
class Plugin;
}

namespace tarvels::updater {

struct Update {
  Release release;
  PackageRef package;
};

// Tries the endpoints in order. Nothing when no release is newer than
// `current` (or the server answers 204).
Result<std::optional<Update>> check_for_update(HttpClient& http, const std::vector<std::string>& endpoints,
                                               const SemVer& current, const HttpPolicy& policy);

struct DownloadEvents {
  std::function<void(std::optional<std::uint64_t>)> started;
  std::function<void(std::size_t)> progress;
  std::function<void()> finished;
  std::function<bool()> cancelled;
};

// The package bytes, verified against the public key (Base64 of a minisign
// key file). Nothing touches the disk.
Result<std::string> download_package(HttpClient& http, const PackageRef& package, const std::string& pubkey,
                                     const DownloadEvents& events, const HttpPolicy& policy);

struct BundleLocation {
  std::filesystem::path bundle;  // "…/Tarvels.app"
  std::string executable_name;   // the program in Contents/MacOS
};

// The bundle of the running executable.
Result<BundleLocation> running_bundle();

// What the facility works with; the defaults are the application's.
struct Env {
  std::shared_ptr<HttpClient> http;  // libcurl under `policy` when null
  HttpPolicy policy;
  std::function<Result<BundleLocation>()> locate = running_bundle;
  std::shared_ptr<InstallOps> ops;            // the real file operations when null
  std::shared_ptr<AdminInstaller> admin;      // the refusing one when null
  // Settings instead of those of the application context (tests).
  std::optional<UpdaterSettings> settings;
};

// The "updater" facility ("plugin:updater|check", …).
std::unique_ptr<shell::Plugin> make_facility(Env env);

}  // namespace tarvels::updater
