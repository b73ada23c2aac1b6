// "plugin:store|…": key-value store files in the application-data folder.
// A file is opened once and shared by every window; a resource id stands for
// it in later calls. Saving is explicit (no automatic save).
//
//   load {path, options?}  → resource id (number); reads the file the first
//                            time, answers the same id afterwards. `options`
//                            is accepted and changes nothing.
//   get_store {path}       → resource id, or null when not loaded
//   get {rid, key}         → [value or null, exists]
//   set {rid, key, value}  → null
//   has {rid, key}         → boolean
//   delete {rid, key}      → boolean (whether the key was there)
//   clear {rid}, reset {rid} → null (the store becomes empty)
//   keys {rid} → [key, …]; values {rid} → [value, …];
//   entries {rid} → [[key, value], …]; length {rid} → number
//   reload {rid}           → null; the file's content replaces the store's
//   save {rid}             → null once written (atomically, mode 0600, in a
//                            0700 folder)
//
// `path` is a relative file name inside the application-data folder
// ("tarvels-auth.json"); absolute paths, "." and ".." parts, and names that
// lead out of the folder through a link are refused, so that a page cannot
// choose files elsewhere. An unknown id is "resource id <rid> is invalid".
#include <filesystem>
#include <mutex>

#include "common/fs.h"
#include "common/runtime.h"
#include "shell/facilities/facilities.h"
#include "shell/facilities/facility.h"
#include "shell/store.h"

namespace tarvels::shell::facilities {
namespace {

namespace stdfs = std::filesystem;

struct OpenStore {
  std::shared_ptr<Store> store;
  stdfs::path relative;
  // Saves of one file one at a time, so that an older snapshot never lands
  // after a newer one.
  std::shared_ptr<std::mutex> save_mutex = std::make_shared<std::mutex>();
};

class StoreRegistry {
 public:
  std::optional<std::uint32_t> find(const stdfs::path& file) const {
    std::lock_guard l(mutex_);
    auto it = by_path_.find(file);
    if (it == by_path_.end()) return std::nullopt;
    return it->second;
  }
  std::optional<OpenStore> get(std::uint32_t rid) const {
    std::lock_guard l(mutex_);
    auto it = by_rid_.find(rid);
    if (it == by_rid_.end()) return std::nullopt;
    return it->second;
  }
  // Opens the file unless it is open already; answers its id.
  Result<std::uint32_t> open(const stdfs::path& file, const stdfs::path& relative) {
    std::lock_guard l(open_mutex_);
    if (auto rid = find(file)) return *rid;
    auto store = Store::open(file);
    if (!store) return err(std::move(store).error());
    std::lock_guard l2(mutex_);
    auto rid = next_rid_++;
    by_rid_.emplace(rid, OpenStore{std::move(store).value(), relative});
    by_path_.emplace(file, rid);
    return rid;
  }

 private:
  std::mutex open_mutex_;  // one file read at a time, so a file is opened once
  mutable std::mutex mutex_;
  std::map<stdfs::path, std::uint32_t> by_path_;
  std::map<std::uint32_t, OpenStore> by_rid_;
  std::uint32_t next_rid_ = 1;
};

std::string path_refusal(std::string_view path) {
  return "invalid store path `" + std::string(path) +
         "`: a store is a relative file name inside the application data folder";
}

bool inside(const stdfs::path& folder, const stdfs::path& p) {
  auto f = folder.begin(), q = p.begin();
  for (; f != folder.end(); ++f, ++q) {
    if (f->empty()) continue;  // a trailing separator of the folder
    if (q == p.end() || *f != *q) return false;
  }
  return q != p.end();
}

// The store file for a page's path, or the refusal.
Result<stdfs::path> store_file(const stdfs::path& data, const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return err(path_refusal(path));
  stdfs::path rel(path);
  if (rel.is_absolute() || rel.has_root_path() || path.back() == '/') return err(path_refusal(path));
  for (const auto& part : rel)
    if (part.empty() || part == "." || part == "..") return err(path_refusal(path));
  // One spelling per file, so that each file has one store.
  auto file = (data / rel).lexically_normal();
  // A link inside the folder must not lead out of it either.
  std::error_code ec;
  auto real_data = stdfs::weakly_canonical(data, ec);
  if (ec) return err(path_refusal(path));
  auto real_file = stdfs::weakly_canonical(file, ec);
  if (ec || !inside(real_data, real_file)) return err(path_refusal(path));
  return file;
}

// Every folder from the data folder down to the file's is private.
Status prepare_folders(const stdfs::path& data, const stdfs::path& relative) {
  auto dir = data;
  if (auto st = fs::ensure_private_dir(dir); !st) return st;
  for (const auto& part : relative.parent_path()) {
    dir /= part;
    if (auto st = fs::ensure_private_dir(dir); !st) return st;
  }
  return {};
}

class StoreFacility final : public Facility {
 public:
  StoreFacility() : Facility("store", "store"), registry_(std::make_shared<StoreRegistry>()) {
    command_async("load", [this](App& app, const Invoke& invoke, const Args& args) { load(app, invoke, args); });
    command("get_store", [this](App& app, const Invoke&, const Args& args) -> Answer {
      auto path = args.text("path");
      if (!path) return err(std::move(path).error());
      auto file = store_file(app.paths().data, *path);
      if (!file) return err(std::move(file).error());
      auto rid = registry_->find(*file);
      return rid ? Json(*rid) : Json(nullptr);
    });

    with_key("get", [](Store& s, const std::string& key, const Args&) -> Answer {
      auto v = s.get(key);
      return Json::array({v ? *v : Json(nullptr), v.has_value()});
    });
    with_key("set", [](Store& s, const std::string& key, const Args& args) -> Answer {
      auto value = args.required("value");
      if (!value) return err(std::move(value).error());
      s.set(key, **value);
      return Json(nullptr);
    });
    with_key("has", [](Store& s, const std::string& key, const Args&) -> Answer { return Json(s.has(key)); });
    with_key("delete", [](Store& s, const std::string& key, const Args&) -> Answer { return Json(s.remove(key)); });

    with_store("clear", [](Store& s) -> Answer {
      s.clear();
      return Json(nullptr);
    });
    with_store("reset", [](Store& s) -> Answer {
      s.clear();
      return Json(nullptr);
    });
    with_store("keys", [](Store& s) -> Answer {
      Json out = Json::array();
      for (auto& k : s.keys()) out.push_back(k);
      return out;
    });
    with_store("values", [](Store& s) -> Answer {
      Json out = Json::array();
      for (auto& v : s.values()) out.push_back(std::move(v));
      return out;
    });
    with_store("entries", [](Store& s) -> Answer {
      Json out = Json::array();
      for (auto& [k, v] : s.entries()) out.push_back(Json::array({k, std::move(v)}));
      return out;
    });
    with_store("length", [](Store& s) -> Answer { return Json(s.length()); });

    command_async("reload", [this](App& app, const Invoke& invoke, const Args& args) {
      on_worker(app, invoke, args, "reload", [](const OpenStore& open, const stdfs::path&) { return open.store->reload(); });
    });
    command_async("save", [this](App& app, const Invoke& invoke, const Args& args) {
      on_worker(app, invoke, args, "save", [](const OpenStore& open, const stdfs::path& data) -> Status {
        std::lock_guard l(*open.save_mutex);
        if (auto st = prepare_folders(data, open.relative); !st) return st;
        return open.store->save();
      });
    });
  }

 private:
  Result<OpenStore> lookup(const Args& args) const {
    auto rid = args.u32("rid");
    if (!rid) return err(std::move(rid).error());
    auto open = registry_->get(*rid);
    if (!open) return err("resource id " + std::to_string(*rid) + " is invalid");
    return std::move(open).value();
  }

  void with_store(std::string name, std::function<Answer(Store&)> body) {
    command(std::move(name), [this, body = std::move(body)](App&, const Invoke&, const Args& args) -> Answer {
      auto open = lookup(args);
      if (!open) return err(std::move(open).error());
      return body(*open->store);
    });
  }

  void with_key(std::string name, std::function<Answer(Store&, const std::string&, const Args&)> body) {
    command(std::move(name), [this, body = std::move(body)](App&, const Invoke&, const Args& args) -> Answer {
      auto open = lookup(args);
      if (!open) return err(std::move(open).error());
      auto key = args.text("key");
      if (!key) return err(std::move(key).error());
      return body(*open->store, *key, args);
    });
  }

  // File work runs on the blocking pool; the page's answer comes from there.
  void on_worker(App& app, const Invoke& invoke, const Args& args, const char* label,
                 std::function<Status(const OpenStore&, const stdfs::path&)> work) {
    auto open = lookup(args);
    if (!open) {
      invoke.resolver.reject(open.error());
      return;
    }
    (void)app.runtime().spawn_blocking<bool>(
        label, [open = std::move(open).value(), data = app.paths().data, work = std::move(work),
                resolver = invoke.resolver]() -> Result<bool> {
          auto st = work(open, data);
          if (st) {
            resolver.resolve(Json(nullptr));
          } else {
            resolver.reject(st.error());
          }
          return true;
        });
  }

  void load(App& app, const Invoke& invoke, const Args& args) {
    auto path = args.text("path");
    if (!path) {
      invoke.resolver.reject(path.error());
      return;
    }
    if (const Json* options = args.find("options"); options && !options->is_object()) {
      invoke.resolver.reject(args.invalid("options", json::expect_object(*options, "a map").error()));
      return;
    }
    auto file = store_file(app.paths().data, *path);
    if (!file) {
      invoke.resolver.reject(file.error());
      return;
    }
    if (auto rid = registry_->find(*file)) {
      invoke.resolver.resolve(Json(*rid));
      return;
    }
    (void)app.runtime().spawn_blocking<bool>(
        "load", [registry = registry_, file = std::move(file).value(), relative = stdfs::path(*path),
                 resolver = invoke.resolver]() -> Result<bool> {
          auto rid = registry->open(file, relative);
          if (rid) {
            resolver.resolve(Json(*rid));
          } else {
            resolver.reject(rid.error());
          }
          return true;
        });
  }

  std::shared_ptr<StoreRegistry> registry_;
};

}  // namespace

std::unique_ptr<Plugin> make_store_facility() { return std::make_unique<StoreFacility>(); }

}  // namespace tarvels::shell::facilities
