/*
 * Finds applications and programs by testing paths with stat and scanning property lists as plain
 * text. Candidate paths come from the configured places, the first fitting folder is chosen, and
 * the codex lookup tries the programs inside that bundle before the one on the PATH. The
 * configured places are shared by the whole process and copied out under a mutex, so each reader
 * works on its own copy.
 */
#include "ai_integration/ai_tools/discovery.h"

#include <cstdlib>
#include <mutex>

#include <sys/stat.h>

#include "ai_integration/ai_tools/bounded_file.h"
#include "common/fs.h"
#include "common/text.h"
#include "platform/plutil.h"

namespace tarvels::ai_tools {
namespace {

namespace stdfs = std::filesystem;

std::mutex places_mutex;
DiscoveryPlaces places;

std::shared_ptr<platform::Plutil> plutil_of(const DiscoveryPlaces& p) {
  if (p.plutil) return p.plutil;
  static auto desktop = std::make_shared<platform::LinuxPlutil>();
  return desktop;
}

// With "[" and "]" as marks, "x[ a ]y]" gives "a": the first closing mark after the opening one
// ends the value. A missing mark gives nothing.
std::optional<std::string> value_between(std::string_view text, std::string_view open, std::string_view close) {
  auto start = text.find(open);
  if (start == std::string_view::npos) return std::nullopt;
  auto rest = text.substr(start + open.size());
  auto end = rest.find(close);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(text::trim(rest.substr(0, end)));
}

}  // namespace

DiscoveryPlaces discovery_places() {
  std::lock_guard lock(places_mutex);
  return places;
}

DiscoveryPlaces set_discovery_places(DiscoveryPlaces next) {
  std::lock_guard lock(places_mutex);
  // After the swap the parameter holds the previous places, which is what the caller gets back.
  std::swap(places, next);
  return next;
}

bool names_folder(const stdfs::path& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool names_regular_file(const stdfs::path& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool can_examine(const stdfs::path& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

std::vector<stdfs::path> macos_app_bundle_candidates(std::string_view bundle_name) {
  auto p = discovery_places();
  std::vector<stdfs::path> out{p.system_applications / bundle_name};
  // A configured user folder replaces the one below HOME instead of adding to it.
  if (p.user_applications) {
    out.push_back(*p.user_applications / bundle_name);
  } else if (const char* home = std::getenv("HOME")) {
    out.push_back(stdfs::path(home) / "Applications" / bundle_name);
  }
  return out;
}

std::optional<stdfs::path> find_macos_app_bundle(std::string_view bundle_name) {
  for (auto& candidate : macos_app_bundle_candidates(bundle_name))
    if (names_folder(candidate)) return candidate;
  return std::nullopt;
}

std::optional<std::string> read_macos_info_plist(const stdfs::path& bundle) {
  auto plist = bundle / "Contents" / "Info.plist";
  // Property lists may be binary, which the text scan cannot read, so conversion comes first; the
  // raw file only helps when it is stored as text.
  if (auto converted = plutil_of(discovery_places())->convert_to_json(plist)) return converted;
  auto bytes = read_bounded_file(plist, kMaxPlistBytes);
  if (!bytes) return std::nullopt;
  return text::lossy_utf8(*bytes);
}

std::optional<std::string> plist_string_value(std::string_view plist, std::string_view key) {
  // The quotes belong to the needle, so a longer key that merely contains this one does not match.
  std::string needle = "\"" + std::string(key) + "\"";
  if (auto at = plist.find(needle); at != std::string_view::npos) {
    auto rest = plist.substr(at + needle.size());
    auto colon = rest.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    return value_between(rest.substr(colon + 1), "\"", "\"");
  }
  std::string xml_key = "<key>" + std::string(key) + "</key>";
  auto at = plist.find(xml_key);
  if (at == std::string_view::npos) return std::nullopt;
  return value_between(plist.substr(at + xml_key.size()), "<string>", "</string>");
}

bool macos_app_has_url_scheme(const stdfs::path& bundle, std::string_view scheme) {
  auto plist = read_macos_info_plist(bundle);
  if (!plist) return false;
  // Only the file's text is lowered, so a scheme passed with capitals would not match. Both the
  // schemes key and the delimited scheme must occur, anywhere in the text.
  auto lower = text::to_ascii_lower(*plist);
  if (lower.find("cfbundleurlschemes") == std::string::npos) return false;
  if (lower.find("\"" + std::string(scheme) + "\"") != std::string::npos) return true;
  return lower.find("<string>" + std::string(scheme) + "</string>") != std::string::npos;
}

std::optional<stdfs::path> find_command_in_path(std::string_view name) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::string_view rest(path);
  for (;;) {
    // "/usr/bin::/bin" gives "/usr/bin", "" and "/bin" in turn; the empty entry joined with the
    // name is the bare name, relative to the working folder. With no colon left, substr takes the
    // whole rest and the loop ends after it.
    auto colon = rest.find(':');
    auto entry = rest.substr(0, colon);
    auto candidate = stdfs::path(entry) / name;
    if (names_regular_file(candidate)) return candidate;
    if (colon == std::string_view::npos) return std::nullopt;
    rest = rest.substr(colon + 1);
  }
}

std::optional<stdfs::path> select_codex_desktop_macos_app_bundle(const std::vector<stdfs::path>& candidates) {
  for (const auto& candidate : candidates) {
    if (!names_folder(candidate)) continue;
    // The name alone is enough here and spares reading the plist; a bundle under another name,
    // such as ChatGPT.app, must carry the identifier.
    if (candidate.filename() == "Codex.app") return candidate;
    auto plist = read_macos_info_plist(candidate);
    if (plist && plist_string_value(*plist, "CFBundleIdentifier") == "com.openai.codex") return candidate;
  }
  return std::nullopt;
}

std::optional<stdfs::path> find_codex_desktop_macos_app_bundle() {
  auto candidates = macos_app_bundle_candidates("Codex.app");
  for (auto& c : macos_app_bundle_candidates("ChatGPT.app")) candidates.push_back(std::move(c));
  return select_codex_desktop_macos_app_bundle(candidates);
}

std::optional<stdfs::path> find_codex_binary() {
  auto on_path = find_command_in_path("codex");
  if (auto app = find_codex_desktop_macos_app_bundle()) {
    // The three places are tried in this order. The program found on the PATH counts only when
    // there is no app or the app holds none of them.
    for (const auto& inner : {*app / "Contents" / "Resources" / "codex-cli" / "CodexCLI.app" / "Contents" / "MacOS" /
                                  "codex",
                              *app / "Contents" / "Resources" / "codex", *app / "Contents" / "MacOS" / "codex"})
      if (names_regular_file(inner)) return inner;
  }
  return on_path;
}

std::vector<EnvPair> codex_binary_environment(std::optional<stdfs::path> codex) {
  if (!codex) return {};
  return {{"TARVELS_CODEX_BINARY", fs::path_text(*codex)}};
}

}  // namespace tarvels::ai_tools
