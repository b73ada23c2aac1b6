/*
 * Remembers which desktop windows are open, as a list of entries in a store file, so that they can
 * reopen next time. Page commands list, upsert, forget and clear entries, and each change rewrites
 * the whole list while STORE_LOCK is held. When a window is destroyed its entry is dropped, unless
 * the application is quitting and the user had not asked for that window to close. The close
 * request must therefore be noted before the window is destroyed. The lifecycle plugin supplies
 * the exit flag and the data folder for callers that have no application at hand.
 */
#include "desktop/window_session/window_session.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "common/json.h"
#include "common/poison_lock.h"
#include "shell/commands.h"
#include "shell/log.h"
#include "shell/store.h"

namespace tarvels::window_session {

// Set by the lifecycle plugin when an exit is requested. From then on, close requests are no
// longer noted, and destroyed windows keep their entries unless they were marked earlier.
std::atomic<bool> APP_EXITING{false};

namespace {

constexpr std::string_view kTarget = "tarvels_desktop_lib::window_session";
constexpr const char* kPoisoned = "poisoned lock: another task failed inside";

using Entry = DesktopWindowSessionEntry;
using Role = DesktopWindowSessionRole;

// Every read-modify-write of the store file holds this. It also keeps the
// one open store of each file, as the store facility does.
PoisonLock<std::map<std::filesystem::path, std::shared_ptr<shell::Store>>> STORE_LOCK;
// Windows whose close the user asked for and that are not destroyed yet.
PoisonLock<std::vector<std::string>> USER_CLOSING_WINDOWS;

// The data folder of the application that the lifecycle plugin serves.
std::mutex bound_mutex;
// Empty until the plugin's setup has run. Without it, forget_destroyed clears the closing mark but
// leaves the file alone.
std::optional<std::filesystem::path> bound_data_dir;

using Stores = std::map<std::filesystem::path, std::shared_ptr<shell::Store>>;

// The caller must hold STORE_LOCK, since `stores` is the map it guards. A failed open is not
// cached, so the next call tries again.
Result<std::shared_ptr<shell::Store>> open_store(Stores& stores, const std::filesystem::path& data_dir) {
  auto path = data_dir / kStoreFile;
  if (auto it = stores.find(path); it != stores.end()) return it->second;
  auto opened = shell::Store::open(path);
  if (!opened) return err(std::move(opened).error());
  stores[path] = *opened;
  return opened;
}

// Replaces the stored list with `entries` as given; validity and the entry limit are the caller's
// concern. The caller holds STORE_LOCK.
Status write_locked(Stores& stores, const std::filesystem::path& data_dir, const std::vector<Entry>& entries) {
  auto store = open_store(stores, data_dir);
  if (!store) return err(store.error());
  Json list = Json::array();
  for (const auto& e : entries) list.push_back(e.to_json());
  (*store)->set(kStoreKey, std::move(list));
  return (*store)->save();
}

// Reads the list and drops what is invalid or over the limit. This read can also write, because a
// shortened list is saved back at once, and a failed save fails the read. A missing or non-array
// value counts as an empty list. The caller holds STORE_LOCK.
Result<std::vector<Entry>> valid_locked(Stores& stores, const std::filesystem::path& data_dir) {
  auto store = open_store(stores, data_dir);
  if (!store) return err(store.error());
  std::vector<Entry> stored;
  if (auto value = (*store)->get(kStoreKey); value && value->is_array()) {
    for (const auto& item : *value) {
      auto e = Entry::from_json(item);
      if (!e) {
        // One unreadable element makes the whole stored list count as empty.
        stored.clear();
        break;
      }
      stored.push_back(std::move(e).value());
    }
  }
  std::vector<Entry> kept;
  for (auto& e : stored) {
    if (kept.size() == kMaxEntries) break;
    if (e.is_valid()) kept.push_back(e);
  }
  // With five stored entries and one invalid, 4 < 5 and the file is rewritten. After an unreadable
  // element both lists are empty, so nothing is written here and the file keeps its content until
  // a later write.
  if (kept.size() < stored.size()) {
    if (auto st = write_locked(stores, data_dir, kept); !st) return err(st.error());
  }
  return kept;
}

// Takes STORE_LOCK itself, so it must not be called with the lock already held.
Status forget_locked(const std::filesystem::path& data_dir, const std::string& label) {
  auto stores = STORE_LOCK.lock();
  if (stores.was_poisoned()) return err(kPoisoned);
  auto entries = valid_locked(*stores, data_dir);
  if (!entries) return err(entries.error());
  auto before = entries->size();
  std::erase_if(*entries, [&](const Entry& e) { return e.label == label; });
  // An unknown label is a success and leaves this step without a write.
  if (entries->size() == before) return {};
  return write_locked(*stores, data_dir, *entries);
}

// Decides whether a destroyed window's entry goes. A window marked by note_close_requested is
// forgotten even while quitting; an unmarked one is forgotten only when the application is not
// exiting. A failure is logged, not returned.
void forget_destroyed(const std::optional<std::filesystem::path>& data_dir, const std::string& label) {
  bool user_closed = false;
  {
    // The inner scope releases this lock before forget_locked takes STORE_LOCK, so the two are not
    // held together.
    auto closing = USER_CLOSING_WINDOWS.lock();
    if (!closing.was_poisoned()) {
      auto it = std::find(closing->begin(), closing->end(), label);
      if (it != closing->end()) {
        // The mark is used up here, so a later window with the same label starts without one.
        closing->erase(it);
        user_closed = true;
      }
    }
  }
  // Quitting destroys the windows it closes; those reopen next time.
  if (!user_closed && APP_EXITING.load()) return;
  if (!data_dir) return;
  if (auto st = forget_locked(*data_dir, label); !st)
    log::warn(kTarget, "Failed to forget closed desktop window '{}': {}", label, st.error());
}

const char* role_text(Role r) {
  switch (r) {
    case Role::Workspace: return "workspace";
    case Role::Settings: return "settings";
    case Role::AccountPortal: return "account-portal";
  }
  // Reached only if the value is none of the enumerators.
  return "workspace";
}

// Accepts exactly the strings that role_text writes, so a stored role reads back unchanged.
Result<Role> read_role(const Json& v) {
  if (!v.is_string()) return err("invalid type: " + json::describe_unexpected(v) + ", expected string or map");
  const auto& s = v.get_ref<const std::string&>();
  if (s == "workspace") return Role::Workspace;
  if (s == "settings") return Role::Settings;
  if (s == "account-portal") return Role::AccountPortal;
  return err("unknown variant `" + s + "`, expected one of `workspace`, `settings`, `account-portal`");
}

bool has_any(std::string_view s, std::string_view chars) { return s.find_first_of(chars) != std::string_view::npos; }
bool has_nul(std::string_view s) { return s.find('\0') != std::string_view::npos; }

class WindowSessionLifecycle final : public shell::Plugin {
 public:
  std::string_view name() const override { return "window-session-lifecycle"; }
  void setup(shell::App& app) override {
    {
      // The scope ends this lock before STORE_LOCK is taken below.
      std::lock_guard l(bound_mutex);
      bound_data_dir = app.paths().data;
    }
    // A new application reads the file afresh.
    auto stores = STORE_LOCK.lock();
    // Dropping the cached store makes the next open_store call open the file again.
    stores->erase(app.paths().data / kStoreFile);
  }
  void on_run_event(shell::App&, const shell::RunEvent& event) override {
    if (event.kind == shell::RunEventKind::ExitRequested) APP_EXITING.exchange(true);
  }
};

}  // namespace

// Checks the label against the role, then the limits of each text field. Sizes are counted in
// bytes. It runs both on entries read from the file and on those a page sends.
bool DesktopWindowSessionEntry::is_valid() const {
  switch (role) {
    case Role::Workspace:
      // The prefix "workspace-" is 10 characters long, so at least one more must follow:
      // "workspace-a" passes and "workspace-" alone does not.
      if (label != "main" && !(label.starts_with("workspace-") && label.size() > 10)) return false;
      break;
    case Role::Settings:
      if (label != "settings") return false;
      break;
    case Role::AccountPortal:
      if (label != "account-portal") return false;
      break;
  }
  // A workspace is 1 to 255 bytes without "#", "/" or "?", so it cannot run on into a further path
  // segment, a query or a fragment.
  if (workspace.empty() || workspace.size() > 255 || has_nul(workspace) || has_any(workspace, "#/?")) return false;
  if (route.empty() || route[0] != '/' || has_nul(route)) return false;
  // "/" alone is accepted. A longer route may not begin with "//", which a URL would read as the
  // start of a host name, and may not exceed 4096 bytes.
  if (route.size() > 1 && (route.starts_with("//") || route.size() > 4096)) return false;
  // The title is optional, and an empty one is accepted.
  if (title && (title->size() > 512 || has_nul(*title))) return false;
  return true;
}

// A missing title is written as null, which from_json reads back as no title.
Json DesktopWindowSessionEntry::to_json() const {
  Json j = Json::object();
  j["label"] = label;
  j["role"] = role_text(role);
  j["route"] = route;
  j["workspace"] = workspace;
  j["title"] = title ? Json(*title) : Json(nullptr);
  return j;
}

// Checks only shape and types; callers run is_valid for the content. Unknown keys are skipped, and
// the first field of a wrong type ends the read with its error.
Result<DesktopWindowSessionEntry> DesktopWindowSessionEntry::from_json(const Json& value) {
  if (auto st = json::expect_object(value, "struct DesktopWindowSessionEntry"); !st) return err(st.error());
  Entry e;
  // The positions match `names` below: label 0, role 1, route 2, workspace 3. The title has no
  // slot because it may be absent.
  bool seen[4] = {false, false, false, false};
  // Fields are read in the order they were written, as the bridge does.
  for (auto it = value.begin(); it != value.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    if (key == "role") {
      auto r = read_role(v);
      if (!r) return err(r.error());
      e.role = *r;
      seen[1] = true;
    } else if (key == "label" || key == "route" || key == "workspace") {
      auto s = json::as_string(v);
      if (!s) return err(s.error());
      (key == "label" ? e.label : key == "route" ? e.route : e.workspace) = std::move(s).value();
      seen[key == "label" ? 0 : key == "route" ? 2 : 3] = true;
    } else if (key == "title") {
      if (v.is_null()) continue;
      auto s = json::as_string(v);
      if (!s) return err(s.error());
      e.title = std::move(s).value();
    }
  }
  const char* names[4] = {"label", "role", "route", "workspace"};
  // When several fields are missing, the first in this order is the one reported.
  for (int i = 0; i < 4; ++i)
    if (!seen[i]) return err(std::string("missing field `") + names[i] + "`");
  return e;
}

// Because it goes through valid_locked, listing can rewrite the file when entries are dropped.
Result<std::vector<DesktopWindowSessionEntry>> valid_entries(shell::App& app) {
  auto stores = STORE_LOCK.lock();
  if (stores.was_poisoned()) return err(kPoisoned);
  return valid_locked(*stores, app.paths().data);
}

// Stores the entries without checking them; invalid ones are dropped at the next read.
Status write_entries(shell::App& app, const std::vector<DesktopWindowSessionEntry>& entries) {
  auto stores = STORE_LOCK.lock();
  if (stores.was_poisoned()) return err(kPoisoned);
  return write_locked(*stores, app.paths().data, entries);
}

Status forget_entry(shell::App& app, const std::string& label) { return forget_locked(app.paths().data, label); }

// Marks a window as closed by the user, for forget_destroyed to find later. During an exit nothing
// is marked, so windows closed by quitting keep their entries.
void note_close_requested(const std::string& label) {
  if (APP_EXITING.load()) return;
  auto closing = USER_CLOSING_WINDOWS.lock();
  if (closing.was_poisoned()) return;
  // Each label is held once, because forget_destroyed removes a single match.
  if (std::find(closing->begin(), closing->end(), label) == closing->end()) closing->push_back(label);
}

void forget_destroyed_window(shell::App& app, const std::string& label) { forget_destroyed(app.paths().data, label); }

// For callers without an application: uses the folder the plugin's setup recorded.
void forget_destroyed_window(const std::string& label) {
  std::optional<std::filesystem::path> dir;
  {
    std::lock_guard l(bound_mutex);
    // Copied under the lock, so that the file work afterwards does not hold bound_mutex.
    dir = bound_data_dir;
  }
  forget_destroyed(dir, label);
}

std::unique_ptr<shell::Plugin> lifecycle_plugin() { return std::make_unique<WindowSessionLifecycle>(); }

// Registers the four page commands. Those that change the list answer null on success, and store
// failures are rejected with their error text.
void install_commands(commands::CommandHandlers& table) {
  table.set_handler("desktop_window_session_list", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto entries = valid_entries(call.app());
    if (!entries) return commands::reject(entries.error());
    Json out = Json::array();
    for (const auto& e : *entries) out.push_back(e.to_json());
    return out;
  });
  table.set_handler("desktop_window_session_upsert", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto entry = Entry::from_json(call.value("entry"));
    if (!entry) return call.invalid_args("entry", entry.error());
    if (!entry->is_valid()) return commands::reject("Invalid desktop window session entry.");
    // Only a window that is open now can be remembered, so a late call for a closed one does not
    // bring its entry back.
    if (!call.app().get_window(entry->label)) return commands::reject("Cannot remember a desktop window that is not open.");
    // Held from the read to the write, so that no other change falls between them and is lost. The
    // _locked helpers are used because valid_entries and write_entries would take the lock a
    // second time.
    auto stores = STORE_LOCK.lock();
    if (stores.was_poisoned()) return commands::reject(kPoisoned);
    const auto& dir = call.app().paths().data;
    auto entries = valid_locked(*stores, dir);
    if (!entries) return commands::reject(entries.error());
    // Removing the label first turns an existing entry into a replacement. It must come before the
    // move below, since it still reads entry->label.
    std::erase_if(*entries, [&](const Entry& e) { return e.label == entry->label; });
    entries->push_back(std::move(entry).value());
    std::stable_sort(entries->begin(), entries->end(),
                     [](const Entry& a, const Entry& b) { return a.label < b.label; });
    // The cut follows the sort, so the entries dropped are those whose labels sort last.
    if (entries->size() > kMaxEntries) entries->resize(kMaxEntries);
    if (auto st = write_locked(*stores, dir, *entries); !st) return commands::reject(st.error());
    return Json(nullptr);
  });
  table.set_handler("desktop_window_session_forget", [](const commands::CommandCall& call) -> commands::CommandResult {
    if (auto st = forget_entry(call.app(), call.text("label")); !st) return commands::reject(st.error());
    return Json(nullptr);
  });
  table.set_handler("desktop_window_session_clear", [](const commands::CommandCall& call) -> commands::CommandResult {
    // Clearing stores an empty list under the key instead of removing the key.
    if (auto st = write_entries(call.app(), {}); !st) return commands::reject(st.error());
    return Json(nullptr);
  });
}

}  // namespace tarvels::window_session
