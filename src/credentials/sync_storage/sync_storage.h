#pragma once
// The local cache of the hidden sync window: keyed records and keyed meta
// values, partitioned by lane and scope, in one SQLite file of the data
// folder (or, when that file cannot be used, in memory for this run).
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/poison_lock.h"
#include "common/result.h"

struct sqlite3;

namespace tarvels::shell {
class App;
}

namespace tarvels::sync_storage {

inline constexpr std::size_t kMaxNameBytes = 512;
inline constexpr std::size_t kMaxValueBytes = 4 * 1024 * 1024;
inline constexpr const char* kFileName = "sync-cache.sqlite3";

struct SyncRecord {
  std::string key;
  std::string value;
  bool operator==(const SyncRecord&) const = default;
};

struct SyncMetaEntry {
  std::string key;
  std::optional<std::string> value;  // nothing deletes the key
};

struct SyncLaneChange {
  bool replace = false;
  std::vector<SyncRecord> put;
  std::vector<std::string> delete_;
  std::vector<SyncMetaEntry> meta;
};

struct SyncLaneContents {
  std::vector<SyncRecord> meta;
  std::vector<SyncRecord> records;
};

class SyncStorage {
 public:
  // Opens (creating when missing) the database file and prepares it.
  static Result<std::shared_ptr<SyncStorage>> open(const std::filesystem::path& path);
  // Takes the connection over; it is closed when preparing it fails.
  static Result<std::shared_ptr<SyncStorage>> from_connection(sqlite3* db);

  ~SyncStorage();
  SyncStorage(const SyncStorage&) = delete;
  SyncStorage& operator=(const SyncStorage&) = delete;

  // Any thread; operations are serialized by the storage's lock.
  Result<SyncLaneContents> load(std::string_view lane, std::string_view scope) const;
  Status apply(std::string_view lane, std::string_view scope, const SyncLaneChange& change) const;
  // Drops one scope of the lane (a sign-out). Like `clear_except`, it leaves
  // nothing of what it dropped in the file or its journal: deleted content is
  // overwritten (secure_delete) and the journal is written back and emptied.
  Status clear(std::string_view lane, std::string_view scope) const;
  // Drops every scope of the lane but `keep_scope`.
  Status clear_except(std::string_view lane, std::string_view keep_scope) const;

 private:
  struct Connection;
  explicit SyncStorage(std::unique_ptr<Connection> connection);

  mutable PoisonLock<std::unique_ptr<Connection>> connection_;
};

// The display text of the connection's last error.
std::string to_string_error(sqlite3* db, int code);

// The application's storage: the file in the data folder, else memory. Never
// fails; a process without even an in-memory database does not start.
std::shared_ptr<SyncStorage> open_for_app(shell::App& app);
// Start-up: opens the storage and registers it as the managed SyncStorage.
void open_sync_storage(shell::App& app);

}  // namespace tarvels::sync_storage

namespace tarvels {
using sync_storage::SyncStorage;
}
