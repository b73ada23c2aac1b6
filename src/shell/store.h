#pragma once
// Key-value store files: one JSON object per file under the application-data
// folder, kept in memory and written atomically on save.
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::shell {

class Store {
 public:
  // Loads the file when it exists; a missing file is an empty store. A file
  // that does not parse as a JSON object is an error, and is left untouched.
  static Result<std::shared_ptr<Store>> open(std::filesystem::path path);

  std::optional<Json> get(const std::string& key) const;
  void set(const std::string& key, Json value);
  bool remove(const std::string& key);
  bool has(const std::string& key) const;
  std::vector<std::string> keys() const;
  std::vector<Json> values() const;
  std::vector<std::pair<std::string, Json>> entries() const;
  std::size_t length() const;
  void clear();
  Status save() const;
  Status reload();
  const std::filesystem::path& path() const { return path_; }

 private:
  explicit Store(std::filesystem::path path);
  std::filesystem::path path_;
  mutable std::mutex mutex_;
  std::shared_ptr<Json> data_;  // always an object
};

}  // namespace tarvels::shell
