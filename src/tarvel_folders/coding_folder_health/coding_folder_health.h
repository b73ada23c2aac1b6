#pragma once
// The web interface's bookkeeping about the health of the user's coding
// folders (ignored issues, claimed one-time repairs, last errors and
// observations), kept per scope in a store file across restarts and changed
// by one caller at a time.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels {
class AsyncMutex;
namespace shell {
class Store;
}
namespace commands {
class CommandHandlers;
}
}  // namespace tarvels

namespace tarvels::coding_folder_health {

inline constexpr std::string_view kStoreFile = "coding-folder-health.json";
inline constexpr std::chrono::milliseconds kDeferredSaveDelay{100};

// Held for the whole of one operation, so that a claim is atomic across
// windows and calls.
extern AsyncMutex STATE_LOCK;

// An open store file whose changes are written `delay` after the latest
// one, at once on `save`, and when it is closed.
class HealthStore {
 public:
  static Result<std::shared_ptr<HealthStore>> open(std::filesystem::path file,
                                                   std::chrono::milliseconds delay = kDeferredSaveDelay);
  ~HealthStore();
  HealthStore(const HealthStore&) = delete;
  HealthStore& operator=(const HealthStore&) = delete;

  std::optional<Json> get(const std::string& key) const;
  bool has(const std::string& key) const;
  void set(const std::string& key, Json value);
  Status save();

 private:
  HealthStore(std::shared_ptr<shell::Store> store, std::chrono::milliseconds delay);
  void deferred_saves();

  std::shared_ptr<shell::Store> store_;
  std::chrono::milliseconds delay_;
  std::mutex save_mutex_;  // one write at a time, so an older snapshot never lands last
  std::mutex mutex_;
  std::condition_variable cv_;
  std::optional<std::chrono::steady_clock::time_point> due_;
  bool closing_ = false;
  std::thread saver_;
};

// The compact JSON text of [namespace, key].
std::string store_key(const std::string& name_space, const std::string& key);

// "read", "write" or "claim"; `value` is null when none was given.
Result<Json> health_state_operation(HealthStore& store, const std::string& name_space, const std::string& key,
                                    const std::string& operation, const Json& value);

void install_coding_folder_health_commands(commands::CommandHandlers& table);

}  // namespace tarvels::coding_folder_health
