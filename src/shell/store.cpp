/*
 * Keeps one JSON object in memory and ties it to one file on disk. Opening and reloading read the
 * file through the same checks, while the accessors in between touch only memory under mutex_. A
 * change reaches the disk only when save runs, so callers decide when to pay for a write. Values
 * are returned as copies and stay usable after the lock is released.
 */
#include "shell/store.h"

#include <system_error>

#include "common/fs.h"
#include "common/json.h"

namespace tarvels::shell {

Store::Store(std::filesystem::path path) : path_(std::move(path)), data_(std::make_shared<Json>(Json::object())) {}

static Result<Json> read_store_file(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return Json::object();
  auto bytes = fs::read_file(path);
  if (!bytes) return err(std::move(bytes).error());
  auto parsed = json::parse(*bytes);
  if (!parsed) return err("failed to parse store " + path.string() + ": " + parsed.error());
  if (!parsed->is_object()) return err("store " + path.string() + " does not hold a JSON object");
  return parsed;
}

Result<std::shared_ptr<Store>> Store::open(std::filesystem::path path) {
  auto data = read_store_file(path);
  if (!data) return err(std::move(data).error());
  // The constructor is private, so std::make_shared could not reach it.
  std::shared_ptr<Store> s(new Store(std::move(path)));
  *s->data_ = std::move(data).value();
  return s;
}

std::optional<Json> Store::get(const std::string& key) const {
  std::lock_guard l(mutex_);
  auto it = data_->find(key);
  if (it == data_->end()) return std::nullopt;
  return *it;
}

void Store::set(const std::string& key, Json value) {
  std::lock_guard l(mutex_);
  (*data_)[key] = std::move(value);
}

bool Store::remove(const std::string& key) {
  std::lock_guard l(mutex_);
  return data_->erase(key) > 0;
}

bool Store::has(const std::string& key) const {
  std::lock_guard l(mutex_);
  return data_->contains(key);
}

std::vector<std::string> Store::keys() const {
  std::lock_guard l(mutex_);
  std::vector<std::string> out;
  for (auto it = data_->begin(); it != data_->end(); ++it) out.push_back(it.key());
  return out;
}

std::vector<Json> Store::values() const {
  std::lock_guard l(mutex_);
  std::vector<Json> out;
  for (auto it = data_->begin(); it != data_->end(); ++it) out.push_back(it.value());
  return out;
}

// Takes both halves under one lock; separate keys() and values() calls could straddle a change and
// no longer line up.
std::vector<std::pair<std::string, Json>> Store::entries() const {
  std::lock_guard l(mutex_);
  std::vector<std::pair<std::string, Json>> out;
  for (auto it = data_->begin(); it != data_->end(); ++it) out.emplace_back(it.key(), it.value());
  return out;
}

std::size_t Store::length() const {
  std::lock_guard l(mutex_);
  return data_->size();
}

void Store::clear() {
  std::lock_guard l(mutex_);
  *data_ = Json::object();
}

Status Store::save() const {
  std::string text;
  {
    // Only the snapshot needs the lock, so readers are not held up by the disk. Overlapping saves
    // are not ordered here; a caller that can overlap them must serialize them, as HealthStore
    // does.
    std::lock_guard l(mutex_);
    text = json::dump_pretty(*data_);
  }
  if (auto s = fs::ensure_private_dir(path_.parent_path()); !s) return s;
  return fs::write_atomic(path_, text, 0600);
}

Status Store::reload() {
  // Reading before locking means a failure leaves the data in memory as it was. Success discards
  // unsaved changes, and a missing file empties the store.
  auto data = read_store_file(path_);
  if (!data) return err(std::move(data).error());
  std::lock_guard l(mutex_);
  *data_ = std::move(data).value();
  return {};
}

}  // namespace tarvels::shell
