#pragma once
// Who serves the delegation service: the background runner's serve locks,
// the liveness test of their holders, and the flag that says the desktop
// serves in place of the enabled login item.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "common/json_fwd.h"

namespace tarvels::agent_serve {

// True while the login item should serve but no living lock holder was seen
// for 15 seconds, so the desktop serves instead. Written by the supervisor.
extern std::atomic<bool> FALLBACK;

// `serveLockDirectory` when absolute; else "serve-locks" beside the mailbox.
std::optional<std::filesystem::path> serve_lock_directory(const Json& record);

// The process id of the first "*.lock" file whose `pid` (1 to 4294967295)
// `alive` confirms; nothing when none does or the folder cannot be listed.
std::optional<std::uint32_t> live_lock_holder(const std::filesystem::path& folder,
                                              const std::function<bool(std::uint32_t)>& alive);

// Whether "<pid>.lock" says (`format` 2 or more) that its holder keeps the
// announcement journal.
bool runner_keeps_journal(const std::filesystem::path& folder, std::uint32_t pid);

// Signal 0: delivered, or refused for another user's process.
bool process_alive(std::uint32_t pid);

class ServeProbe {
 public:
  virtual ~ServeProbe() = default;
  // The login item reports the agent enabled.
  virtual bool launchd_should_own() = 0;
  // Some runner holds a serve lock and lives.
  virtual bool live_holder() = 0;
};

}  // namespace tarvels::agent_serve
