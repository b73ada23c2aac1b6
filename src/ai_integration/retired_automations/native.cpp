#include "ai_integration/retired_automations/native.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ai_integration/ai_tools/bounded_file.h"
#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/fs.h"
#include "common/process.h"
#include "common/text.h"

namespace tarvels::retired_automations {
namespace {

namespace stdfs = std::filesystem;
using ai_tools::AiToolId;

constexpr const char* kScheduledTasksFile = "scheduled-tasks.json";
// Task profiles are small files of the Claude app; anything far larger, or
// nested deeper than any JSON reader of this application accepts, is not one.
constexpr std::size_t kMaxTaskProfileBytes = 16u << 20;
constexpr int kMaxTaskProfileDepth = 128;

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

stdfs::path folder_from(const char* variable, std::string_view fallback) {
  if (const char* raw = std::getenv(variable)) {
    std::string_view value = raw;
    if (text::is_valid_utf8(value)) {
      auto trimmed = text::trim(value);
      // A relative folder would be taken against whatever the working folder
      // happens to be, so only an absolute one replaces the default.
      if (!trimmed.empty()) {
        auto resolved = bundled_cli::resolve_tilde_path(trimmed);
        if (resolved.is_absolute()) return resolved;
      }
    }
  }
  return bundled_cli::resolve_tilde_path(fallback);
}

using Fd = process::UniqueFd;

Err<std::string> os_failure(const stdfs::path& path, int error_number) {
  return err(path.string() + ": " + process::os_error_text(error_number));
}

// The names in an open folder with their own types (links not followed).
// Folders only; anything whose type cannot be read fails the listing.
Result<std::vector<std::string>> subfolders(int dir_fd, const stdfs::path& shown_as) {
  DIR* dir = ::fdopendir(dir_fd);
  if (!dir) {
    int e = errno;
    ::close(dir_fd);
    return os_failure(shown_as, e);
  }
  std::vector<std::string> names;
  errno = 0;
  while (dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
      int e = errno;
      ::closedir(dir);
      return os_failure(shown_as / name, e);
    }
    if (S_ISDIR(st.st_mode)) names.emplace_back(name);
    errno = 0;
  }
  int e = errno;
  ::closedir(dir);
  if (e != 0) return os_failure(shown_as, e);
  std::sort(names.begin(), names.end());
  return names;
}

// Every folder two levels below `sessions`, ordered by the first-level name,
// then the second-level name.
Result<std::vector<stdfs::path>> task_profiles(const stdfs::path& sessions) {
  int top = ::open(sessions.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (top < 0) {
    if (errno == ENOENT) return std::vector<stdfs::path>{};
    return os_failure(sessions, errno);
  }
  Fd top_fd(top);
  int again = ::dup(top_fd.get());
  if (again < 0) return os_failure(sessions, errno);
  auto first = subfolders(again, sessions);
  if (!first) return err(std::move(first).error());
  std::vector<stdfs::path> profiles;
  for (const auto& name : *first) {
    int sub = ::openat(top_fd.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (sub < 0) {
      // Gone, or no longer a folder of its own, since it was listed.
      if (errno == ENOENT || errno == ELOOP || errno == ENOTDIR) continue;
      return os_failure(sessions / name, errno);
    }
    auto second = subfolders(sub, sessions / name);
    if (!second) return err(std::move(second).error());
    for (const auto& inner : *second) profiles.push_back(sessions / name / inner);
  }
  return profiles;
}

// The Claude app's own reader takes the last of a key given twice; the
// rewritten document keeps what that reader sees.
std::optional<nlohmann::json> parse_task_profile(std::string_view text) {
  bool too_deep = false;
  auto limit = [&too_deep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMaxTaskProfileDepth) too_deep = true;
    return !too_deep;
  };
  auto doc = nlohmann::json::parse(text, limit, false);
  if (too_deep || doc.is_discarded()) return std::nullopt;
  return doc;
}

}  // namespace

bool is_managed_automation_id(AiToolId tool, std::string_view id) {
  std::string_view prefix;
  if (tool == AiToolId::CodexDesktop) {
    prefix = kCodexIdPrefix;
  } else if (tool == AiToolId::ClaudeDesktop) {
    prefix = kClaudeIdPrefix;
  } else {
    return false;
  }
  if (id.size() != prefix.size() + 16 || id.substr(0, prefix.size()) != prefix) return false;
  return std::all_of(id.begin() + static_cast<std::ptrdiff_t>(prefix.size()), id.end(), is_hex);
}

stdfs::path codex_home() { return folder_from("CODEX_HOME", "~/.codex"); }
stdfs::path claude_app_support_dir() {
  return folder_from("CLAUDE_APP_SUPPORT_DIR", "~/Library/Application Support/Claude");
}
stdfs::path claude_config_dir() { return folder_from("CLAUDE_CONFIG_DIR", "~/.claude"); }

Result<bool> remove_native_folder(const stdfs::path& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return false;
  auto parent = path.parent_path();
  if (parent.empty()) parent = ".";
  auto name = path.filename();
  Fd parent_fd(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (parent_fd.get() < 0) return os_failure(parent, errno);
  // From here on everything is relative to the open parent, so a link put in
  // place after the look above is still removed as a link.
  if (::fstatat(parent_fd.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return false;
    return os_failure(path, errno);
  }
  if (S_ISLNK(st.st_mode)) {
    if (::unlinkat(parent_fd.get(), name.c_str(), 0) != 0) return os_failure(path, errno);
    return true;
  }
  if (!S_ISDIR(st.st_mode)) return err(path.string() + ": not a folder");
  if (!fs::remove_entry_at(parent_fd.get(), name.c_str())) return err(path.string() + ": could not remove everything in it");
  return true;
}

RemovalOutcome remove_retired_claude_task(const stdfs::path& task_profile, std::string_view automation_id) {
  auto file = task_profile / kScheduledTasksFile;
  struct stat st;
  if (::stat(file.c_str(), &st) != 0) return RemovalOutcome::Unchanged;
  auto bytes = ai_tools::read_bounded_file(file, kMaxTaskProfileBytes);
  if (!bytes || !text::is_valid_utf8(*bytes)) return RemovalOutcome::Failed;
  auto doc = parse_task_profile(*bytes);
  if (!doc) return RemovalOutcome::Failed;
  if (!doc->is_object()) return RemovalOutcome::Unchanged;
  auto tasks = doc->find("scheduledTasks");
  if (tasks == doc->end() || !tasks->is_array()) return RemovalOutcome::Unchanged;
  auto before = tasks->size();
  auto& list = tasks->get_ref<nlohmann::json::array_t&>();
  std::erase_if(list, [&](const nlohmann::json& task) {
    if (!task.is_object()) return false;
    auto id = task.find("id");
    return id != task.end() && id->is_string() && id->get_ref<const std::string&>() == automation_id;
  });
  if (list.size() == before) return RemovalOutcome::Unchanged;
  std::string out;
  try {
    out = doc->dump(2, ' ', false, nlohmann::json::error_handler_t::strict);
  } catch (const std::exception&) {
    return RemovalOutcome::Failed;
  }
  out += '\n';
  // The app's own file keeps the permissions it had.
  if (!fs::write_atomic(file, out, st.st_mode & 07777)) return RemovalOutcome::Failed;
  return RemovalOutcome::Changed;
}

RemovalOutcome remove_retired_claude_automation(std::string_view automation_id) {
  auto profiles = task_profiles(claude_app_support_dir() / "claude-code-sessions");
  if (!profiles) return RemovalOutcome::Failed;
  auto config = claude_config_dir();
  bool changed = false;
  for (const auto& profile : *profiles) {
    auto outcome = remove_retired_claude_task(profile, automation_id);
    if (outcome == RemovalOutcome::Failed) return RemovalOutcome::Failed;
    if (outcome == RemovalOutcome::Changed) changed = true;
  }
  auto removed = remove_native_folder(config / "scheduled-tasks" / std::string(automation_id));
  if (!removed) return RemovalOutcome::Failed;
  return *removed || changed ? RemovalOutcome::Changed : RemovalOutcome::Unchanged;
}

}  // namespace tarvels::retired_automations
