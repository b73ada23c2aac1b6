/*
 * Decides whether the login item takes over from the older launch agent, and removes that agent
 * when it does. The plist is read as plain text: one with its own profile or API address is left
 * alone, and others are weighed against the stored off time. reconcile writes neither the wish nor
 * the off time itself but returns both for the caller to store. It calls retire only once the
 * login item is enabled or the off time outranks the plist.
 */
#include "cli_agent/launch_agent/legacy_migration.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/fs.h"
#include "common/process.h"
#include "common/text.h"
#include "shell/log.h"

namespace tarvels::launch_agent {

namespace stdfs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "tarvels_desktop_lib::launch_agent::legacy_migration";

// A file that can't be read and one that isn't valid UTF-8 look the same to callers: no plist.
std::optional<std::string> read_text(const stdfs::path& path) {
  auto text = fs::read_file(path);
  if (!text || !text::is_valid_utf8(*text)) return std::nullopt;
  return std::move(text).value();
}

}  // namespace

stdfs::path legacy_plist_path(const stdfs::path& home) {
  return home / "Library" / "LaunchAgents" / (std::string(kLegacyLabel) + ".plist");
}

// The tags belong to the search texts, so "agent" inside a longer value such as the label doesn't
// match. The order of the three isn't checked.
bool is_our_legacy_plist(std::string_view text) {
  auto has = [&](const std::string& s) { return text.find(s) != std::string_view::npos; };
  return has("<string>" + std::string(kLegacyLabel) + "</string>") && has("<string>agent</string>") &&
         has("<string>serve</string>");
}

std::vector<std::string> plist_string_values(std::string_view text) {
  constexpr std::string_view open = "<string>", close = "</string>";
  std::vector<std::string> out;
  auto at = text.find(open);
  while (at != std::string_view::npos) {
    auto start = at + open.size();
    auto next = text.find(open, start);
    // Each part ends at the next opening tag, so an unclosed element is skipped without swallowing
    // its neighbour: "<string>a<string>b</string>" gives only "b".
    auto part = text.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start);
    if (auto end = part.find(close); end != std::string_view::npos) {
      std::string value(part.substr(0, end));
      value = text::replace_all(value, "&lt;", "<");
      value = text::replace_all(value, "&gt;", ">");
      value = text::replace_all(value, "&quot;", "\"");
      value = text::replace_all(value, "&apos;", "'");
      // The ampersand comes last so that nothing is undone twice: "&amp;lt;" becomes "&lt;" and
      // not "<".
      value = text::replace_all(value, "&amp;", "&");
      out.push_back(std::move(value));
    }
    at = next;
  }
  return out;
}

std::optional<TerminalChoices> legacy_plist_choices(std::string_view text) {
  auto values = plist_string_values(text);
  // Takes the value after the first match of the flag, whatever it is; a flag at the very end has
  // no value.
  auto after = [&](std::string_view flag) -> std::optional<std::string> {
    for (std::size_t i = 0; i < values.size(); ++i)
      if (values[i] == flag) return i + 1 < values.size() ? std::optional<std::string>(values[i + 1]) : std::nullopt;
    return std::nullopt;
  };
  TerminalChoices choices{after("--profile"), after("--api-url")};
  if (!choices.profile && !choices.api_url) return std::nullopt;
  return choices;
}

std::optional<TerminalChoices> terminal_service(const stdfs::path& path) {
  auto text = read_text(path);
  if (!text || !is_our_legacy_plist(*text)) return std::nullopt;
  return legacy_plist_choices(*text);
}

// The age question comes first because it looks up the running process, which bootout would have
// ended. An old runner is only disabled and loses its plist, so it isn't cut off but won't start
// at the next login.
void retire(LegacyService& legacy, const stdfs::path& path) {
  bool might_be_old = legacy.runner_might_be_old();
  legacy.disable();
  if (!might_be_old) legacy.bootout();
  if (::unlink(path.c_str()) != 0) {
    log::warn(kTarget, "Could not remove the CLI's launch agent: {}", process::os_error_text(errno));
  } else if (!might_be_old) {
    log::info(kTarget, "Moved the CLI's launch agent to Tarvels Desktop");
  } else {
    log::info(kTarget, "Retired the CLI's launch agent; its runner stops when it exits or at logout");
  }
}

ReconcileOutcome reconcile(LoginItemService& service, const stdfs::path& path, bool wanted,
                           std::optional<std::chrono::system_clock::time_point> off_time, bool executable_allowed,
                           LegacyService& legacy) {
  const bool has_off = off_time.has_value();
  // Here and for an unsupported service, the wish and the off time go back unchanged and the older
  // agent stays.
  if (!executable_allowed) return {wanted, has_off};
  if (service.status() == LoginItemStatus::Unsupported) return {wanted, has_off};

  auto register_step = [&](bool retire_after) -> ReconcileOutcome {
    auto status = service.status();
    if (status == LoginItemStatus::NotRegistered || status == LoginItemStatus::NotFound) {
      if (auto st = service.register_item(); !st)
        log::warn("tarvels_desktop_lib::launch_agent", "Background runner registration failed: {}", st.error());
      // Registering may end in waiting for approval, so the status is read again rather than
      // assumed.
      status = service.status();
    }
    // The older agent goes only when its replacement is enabled; otherwise nothing would run in
    // the background.
    if (retire_after && status == LoginItemStatus::Enabled) retire(legacy, path);
    // A failed registration doesn't clear a wish of true, so a later run can try again. The false
    // marks the off time as spent.
    return {wanted || status == LoginItemStatus::Enabled || status == LoginItemStatus::RequiresApproval, false};
  };

  auto text = read_text(path);
  if (!text || !is_our_legacy_plist(*text)) {
    // With no older agent, an off time outranks the wish: wanted true plus an off time gives
    // false.
    if (wanted && !has_off) return register_step(false);
    return {false, has_off};
  }
  if (legacy_plist_choices(*text)) return {wanted, has_off};
  if (!has_off) return register_step(true);
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    auto modified = std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    // A plist written after turning off wins over the off time. With off at 1000, one modified at
    // 1100 leads to registration and one at 900 is retired, as is one whose time can't be read.
    if (modified > *off_time) return register_step(true);
  }
  retire(legacy, path);
  return {false, true};
}

}  // namespace tarvels::launch_agent
