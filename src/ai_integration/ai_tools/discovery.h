#pragma once
// Finding the AI tools on this computer: application bundles in the two
// Applications folders, values and URL schemes in a bundle's Info.plist,
// programs on the PATH and the `codex` program. Every function looks at the
// disk afresh, never fails and never logs: a failure gives nothing or false.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/process.h"

namespace tarvels::platform {
class Plutil;
}

namespace tarvels::ai_tools {

// The fixed places of discovery. Tests point them into temporary folders.
struct DiscoveryPlaces {
  std::filesystem::path system_applications = "/Applications";
  // Nothing: the "Applications" folder of HOME (none when HOME is unset).
  std::optional<std::filesystem::path> user_applications;
  // Nothing: the desktop's tool at "/usr/bin/plutil", bounded in time.
  std::shared_ptr<platform::Plutil> plutil;
};

DiscoveryPlaces discovery_places();
// Process-wide; answers the places that were set before.
DiscoveryPlaces set_discovery_places(DiscoveryPlaces places);

// The largest Info.plist read directly.
inline constexpr std::size_t kMaxPlistBytes = 8u << 20;

// The system folder joined with the name, then HOME's "Applications" folder
// joined with it when HOME is set.
std::vector<std::filesystem::path> macos_app_bundle_candidates(std::string_view bundle_name);
// The first candidate that is a folder (links followed).
std::optional<std::filesystem::path> find_macos_app_bundle(std::string_view bundle_name);

// Contents/Info.plist as JSON text through the property-list tool, else the
// file's own text (a regular file of bounded size); nothing when neither reads.
std::optional<std::string> read_macos_info_plist(const std::filesystem::path& bundle);
// The key's string value, trimmed: scanned, not parsed, in the JSON form
// first and in the XML form only when the JSON key does not occur.
std::optional<std::string> plist_string_value(std::string_view plist, std::string_view key);
// Whether the Info.plist declares URL schemes and names `scheme` (lower case).
bool macos_app_has_url_scheme(const std::filesystem::path& bundle, std::string_view scheme);

// The first PATH entry (empty entries meaning the working folder) holding
// a regular file of that name; execute permission is not required.
std::optional<std::filesystem::path> find_command_in_path(std::string_view name);

// The first folder named "Codex.app", or carrying the Codex bundle
// identifier, among the candidates.
std::optional<std::filesystem::path> select_codex_desktop_macos_app_bundle(
    const std::vector<std::filesystem::path>& candidates);
// "Codex.app" in either folder, then "ChatGPT.app" in either folder.
std::optional<std::filesystem::path> find_codex_desktop_macos_app_bundle();

// The `codex` program inside the Codex app when it has one, else on the PATH.
std::optional<std::filesystem::path> find_codex_binary();
// TARVELS_CODEX_BINARY naming the program, or no pair.
std::vector<EnvPair> codex_binary_environment(std::optional<std::filesystem::path> codex);

// Folder and regular-file tests that follow links; a path that cannot be
// examined is neither.
bool names_folder(const std::filesystem::path& path);
bool names_regular_file(const std::filesystem::path& path);
bool can_examine(const std::filesystem::path& path);

}  // namespace tarvels::ai_tools
