/*
 * Finds a newer release, downloads its package and locates the bundle that is running. The check
 * goes through the endpoints until one gives a usable answer, and the package reference it returns
 * is what the download takes. Downloaded bytes are handed out only after their signature has been
 * verified.
 */
#include "desktop/updater/updater.h"

#include "desktop/app_relaunch/app_relaunch.h"
#include "desktop/updater/minisign.h"
#include "desktop/updater/version.h"

namespace tarvels::updater {
namespace {

// A manifest is a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxManifestBytes = 4 * 1024 * 1024;

}  // namespace

Result<std::optional<Update>> check_for_update(HttpClient& http, const std::vector<std::string>& endpoints,
                                               const SemVer& current, const HttpPolicy& policy) {
  // Holds the latest failure only. If no endpoint gives an answer, the caller sees the error of
  // the last one that failed, or the general text when the list is empty.
  std::optional<std::string> last_error;
  for (const auto& endpoint : endpoints) {
    if (auto ok = check_address(endpoint, policy); !ok) {
      last_error = ok.error();
      continue;
    }
    HttpRequest request{endpoint, {"Accept: application/json"}, kMaxManifestBytes};
    auto response = http.get(request, {});
    if (!response) {
      last_error = response.error();
      continue;
    }
    // No content is a real answer, so the search ends here instead of moving to the next endpoint.
    if (response->status == 204) return std::optional<Update>{};
    if (response->status < 200 || response->status >= 300) {
      last_error = std::string(kNoManifestText);
      continue;
    }
    auto release = parse_manifest(response->body);
    if (!release) {
      last_error = release.error();
      continue;
    }
    // The first manifest that parses decides. An equal or older version means no update, and later
    // endpoints are not asked.
    if (compare_versions(release->version, current) <= 0) return std::optional<Update>{};
    auto package = select_package(*release->raw);
    // A newer release without a usable package is an error at once, not a reason to try another
    // endpoint.
    if (!package) return err(std::move(package).error());
    return std::optional<Update>(Update{std::move(release).value(), std::move(package).value()});
  }
  return err(last_error.value_or(std::string(kNoManifestText)));
}

Result<std::string> download_package(HttpClient& http, const PackageRef& package, const std::string& pubkey,
                                     const DownloadEvents& events, const HttpPolicy& policy) {
  if (auto ok = check_address(package.url, policy); !ok) return err(std::move(ok).error());
  HttpRequest request{package.url, {"Accept: application/octet-stream"}, 0};
  HttpProgress progress{events.started, events.progress, events.cancelled};
  auto response = http.get(request, progress);
  if (!response) return err(std::move(response).error());
  if (response->status < 200 || response->status >= 300)
    return err("Download request failed with status: " + std::to_string(response->status));
  // This fires when the transfer is complete but before verification, so an error can still follow
  // it.
  if (events.finished) events.finished();
  if (auto verified = verify_minisign(response->body, package.signature, pubkey); !verified)
    return err(std::move(verified).error());
  return std::move(response->body);
}

// Goes from the executable's path to the bundle around it and keeps the file name. An executable
// outside an app bundle gives an error.
Result<BundleLocation> running_bundle() {
  auto exe = app_relaunch::current_executable();
  if (!exe) return err(std::string(kMoveFailedText) + ": " + exe.error());
  auto bundle = app_relaunch::app_bundle_from_executable(*exe);
  if (!bundle) return err(std::string(kMoveFailedText) + ": " + exe->string() + " is not inside an app bundle");
  return BundleLocation{*bundle, exe->filename().string()};
}

}  // namespace tarvels::updater
