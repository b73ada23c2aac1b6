/*
 * Finds out from lock files on disk whether a background runner is serving. The device record
 * gives the folder, each lock file there is read as a JSON object naming a process id, and a null
 * signal tells whether that process lives. A file that is unreadable or malformed is passed over
 * like an absent one.
 */
#include "cli_agent/agent_serve/serve_supervision.h"

#include <signal.h>

#include <cerrno>

#include "common/fs.h"
#include "common/json.h"
#include "common/text.h"
#include "cli_agent/pane_mailbox/pane_mailbox.h"

namespace tarvels::agent_serve {

namespace stdfs = std::filesystem;

std::atomic<bool> FALLBACK{false};

std::optional<stdfs::path> serve_lock_directory(const Json& record) {
  if (auto dir = pane_mailbox::absolute_member(record, "serveLockDirectory")) return dir;
  auto mailbox = pane_mailbox::absolute_member(record, "announcementMailbox");
  if (!mailbox) return std::nullopt;
  // Trailing slashes must go first, since the parent of "/a/box/" would be "/a/box" itself. With
  // them removed the answer is "/a/serve-locks". A bare "/" has nothing beside it and gives no
  // folder.
  auto text = mailbox->string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  stdfs::path trimmed(text);
  if (!trimmed.has_relative_path()) return std::nullopt;
  return trimmed.parent_path() / "serve-locks";
}

namespace {

std::optional<Json> read_lock(const stdfs::path& file) {
  auto text = fs::read_file(file);
  if (!text) return std::nullopt;
  auto parsed = json::parse(*text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return std::move(parsed).value();
}

}  // namespace

std::optional<std::uint32_t> live_lock_holder(const stdfs::path& folder,
                                              const std::function<bool(std::uint32_t)>& alive) {
  std::error_code ec;
  stdfs::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  for (; it != stdfs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    auto name = it->path().filename().string();
    if (!text::is_valid_utf8(name)) continue;
    if (name.size() < 5 || name.compare(name.size() - 5, 5, ".lock") != 0) continue;
    auto lock = read_lock(it->path());
    if (!lock) continue;
    auto pid = lock->find("pid");
    // The unsigned test turns away negative numbers, fractions and strings before the value is
    // read.
    if (pid == lock->end() || !pid->is_number_unsigned()) continue;
    auto value = pid->get<std::uint64_t>();
    if (value < 1 || value > 4294967295ULL) continue;
    if (alive(static_cast<std::uint32_t>(value))) return static_cast<std::uint32_t>(value);
  }
  return std::nullopt;
}

bool runner_keeps_journal(const stdfs::path& folder, std::uint32_t pid) {
  auto lock = read_lock(folder / (std::to_string(pid) + ".lock"));
  if (!lock) return false;
  auto format = lock->find("format");
  // A lock without a numeric format counts as one whose holder keeps no journal.
  return format != lock->end() && format->is_number_unsigned() && format->get<std::uint64_t>() >= 2;
}

// Values above 2147483647 would turn negative as a pid_t, and kill takes negative numbers as
// process groups.
bool process_alive(std::uint32_t pid) {
  // 0 would ask about our own process group, which is always there.
  if (pid == 0 || pid > 2147483647U) return false;
  if (::kill(static_cast<pid_t>(pid), 0) == 0) return true;
  return errno == EPERM;
}

}  // namespace tarvels::agent_serve
