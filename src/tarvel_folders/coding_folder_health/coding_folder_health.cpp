/*
 * Serves the health-state command by running reads, writes and claims against a store file shared
 * across the application. A call takes STATE_LOCK, runs its operation on a blocking worker and
 * waits for the answer before letting go. Each HealthStore wraps a shell::Store and owns a thread
 * that writes changes once they have settled, while save writes at once. mutex_ guards the
 * deadline and the closing flag, and save_mutex_ orders the writes; where both are needed,
 * save_mutex_ is taken first.
 */
#include "tarvel_folders/coding_folder_health/coding_folder_health.h"

#include <map>

#include "common/json.h"
#include "common/runtime.h"
#include "shell/commands.h"
#include "shell/log.h"
#include "shell/store.h"

namespace tarvels::coding_folder_health {

AsyncMutex STATE_LOCK;

namespace {

constexpr std::string_view kTarget = "tarvels_desktop_lib::coding_folder_health";
constexpr std::string_view kObservationPrefix = "observation:";

// Object members compare whatever their order.
bool same_json(const Json& a, const Json& b) {
  if (a.is_object() && b.is_object()) {
    // With equal sizes, looking up the keys of one side is enough. Without this check {"a":1}
    // would match {"a":1,"b":2}.
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(); it != a.end(); ++it) {
      auto other = b.find(it.key());
      if (other == b.end() || !same_json(it.value(), *other)) return false;
    }
    return true;
  }
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!same_json(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

// The application's open stores; closing them with the application writes
// what a deferred save still holds.
struct OpenStores {
  std::mutex mutex;
  std::map<std::filesystem::path, std::shared_ptr<HealthStore>> by_file;

  Result<std::shared_ptr<HealthStore>> open(const std::filesystem::path& file) {
    // Held while the file is opened too, so that two callers cannot each create a HealthStore for
    // one file and overwrite each other's changes.
    std::lock_guard l(mutex);
    if (auto it = by_file.find(file); it != by_file.end()) return it->second;
    auto store = HealthStore::open(file);
    // A failed open is not remembered, so the next call tries the file again.
    if (!store) return err(store.error());
    by_file[file] = *store;
    return store;
  }
};

std::shared_ptr<OpenStores> open_stores(shell::App& app) {
  if (auto stores = app.try_state<OpenStores>()) return stores;
  app.manage(std::make_shared<OpenStores>());
  return app.try_state<OpenStores>();
}

}  // namespace

Result<std::shared_ptr<HealthStore>> HealthStore::open(std::filesystem::path file, std::chrono::milliseconds delay) {
  auto store = shell::Store::open(std::move(file));
  if (!store) return err(store.error());
  return std::shared_ptr<HealthStore>(new HealthStore(std::move(store).value(), delay));
}

HealthStore::HealthStore(std::shared_ptr<shell::Store> store, std::chrono::milliseconds delay)
    : store_(std::move(store)), delay_(delay) {
  // Started in the body, once the members the thread uses have been initialized.
  saver_ = std::thread([this] { deferred_saves(); });
}

HealthStore::~HealthStore() {
  bool pending;
  {
    std::lock_guard l(mutex_);
    // Set under mutex_, so the saver cannot miss it between its check and its wait. The loop then
    // ends without writing a pending change, which is why that change is saved here after the
    // join.
    closing_ = true;
    pending = due_.has_value();
  }
  cv_.notify_all();
  saver_.join();
  if (pending) {
    if (auto st = save(); !st) log::warn(kTarget, "Failed to save the coding-folder health state: {}", st.error());
  }
}

void HealthStore::deferred_saves() {
  std::unique_lock l(mutex_);
  while (!closing_) {
    if (!due_) {
      cv_.wait(l);
      continue;
    }
    // The deadline is checked again after each wake, since a later set moves it. With a delay of
    // 100 ms, changes at 0 and 60 ms lead to one write at about 160 ms.
    if (std::chrono::steady_clock::now() < *due_) {
      cv_.wait_until(l, *due_);
      continue;
    }
    // Cleared before the write, so that a change arriving during it sets a new deadline and gets a
    // write of its own.
    due_.reset();
    // save() takes save_mutex_ and then mutex_; keeping mutex_ here while waiting for save_mutex_
    // could deadlock with it.
    l.unlock();
    Status st;
    {
      std::lock_guard w(save_mutex_);
      st = store_->save();
    }
    if (!st) log::warn(kTarget, "Failed to save the coding-folder health state: {}", st.error());
    l.lock();
  }
}

std::optional<Json> HealthStore::get(const std::string& key) const { return store_->get(key); }

bool HealthStore::has(const std::string& key) const { return store_->has(key); }

void HealthStore::set(const std::string& key, Json value) {
  // The value goes in before the deadline is set, so a save that clears this deadline also has the
  // value in its snapshot.
  store_->set(key, std::move(value));
  {
    std::lock_guard l(mutex_);
    due_ = std::chrono::steady_clock::now() + delay_;
  }
  cv_.notify_all();
}

Status HealthStore::save() {
  std::lock_guard w(save_mutex_);
  {
    // This write carries every change made so far.
    std::lock_guard l(mutex_);
    due_.reset();
  }
  return store_->save();
}

std::string store_key(const std::string& name_space, const std::string& key) {
  // Quoting both parts keeps scopes apart that plain joining would merge: "a" with "b:c" gives
  // ["a","b:c"], while "a:b" with "c" gives ["a:b","c"].
  return json::dump(Json::array({name_space, key}));
}

Result<Json> health_state_operation(HealthStore& store, const std::string& name_space, const std::string& key,
                                    const std::string& operation, const Json& value) {
  if (name_space.empty() || key.empty()) return err("A health state scope is required.");
  auto entry = store_key(name_space, key);
  // An absent entry and a stored null both read as null.
  if (operation == "read") return store.get(entry).value_or(Json(nullptr));
  if (operation == "write") {
    auto current = store.get(entry);
    // An equal value is not set again, so repeating an observation does not push the deferred save
    // back.
    if (!current || !same_json(*current, value)) store.set(entry, value);
    // Observations change often; the deferred save writes a burst of them once.
    bool observation = key.compare(0, kObservationPrefix.size(), kObservationPrefix) == 0;
    // Other keys are saved even when the value is unchanged, so success means the write to the
    // file succeeded. That write also carries any observations still waiting.
    if (!observation) {
      if (auto st = store.save(); !st) return err(st.error());
    }
    return Json(nullptr);
  }
  if (operation == "claim") {
    // Presence alone decides, whatever value is stored, so an earlier write to the same scope also
    // makes a claim answer false. The check and the set are separate steps and rely on the caller
    // holding STATE_LOCK.
    if (store.has(entry)) return Json(false);
    store.set(entry, value.is_null() ? Json(true) : value);
    if (auto st = store.save(); !st) return err(st.error());
    return Json(true);
  }
  return err("Unknown health state operation.");
}

void install_coding_folder_health_commands(commands::CommandHandlers& table) {
  table.set_handler("coding_folder_health_state", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto name_space = call.text("namespace");
    auto key = call.text("key");
    auto operation = call.text("operation");
    Json value = call.value("value");
    auto stores = open_stores(call.app());
    auto file = call.app().paths().data / std::string(kStoreFile);
    // Lives until the handler returns, past task.get(), so it covers the work done on the worker
    // thread.
    auto guard = STATE_LOCK.lock();
    // The captures are copies, and the shared pointer keeps the open stores alive while the worker
    // uses them.
    auto task = call.app().runtime().spawn_blocking<Json>(
        "Health state", [stores, file, name_space, key, operation, value]() -> Result<Json> {
          auto store = stores->open(file);
          if (!store) return err(store.error());
          return health_state_operation(**store, name_space, key, operation, value);
        });
    auto answer = task.get();
    if (!answer) return commands::reject(answer.error());
    return std::move(answer).value();
  });
}

}  // namespace tarvels::coding_folder_health
