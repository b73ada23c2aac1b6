/*
 * Builds the menu bar from tables of rows and later changes it to match what a workspace window
 * reports. build_menu passes the rows of each submenu through make_submenu and one Builder, which
 * makes the items and keeps handles to those that workspace_item_ids lists. These handles, the
 * "Go" submenu and its fixed length go into WorkspaceMenu, shared state behind a lock. The
 * installed command parses its argument, then set_workspace_menu_state switches items through the
 * handles and rebuilds the numbered entries of "Go". Until build_menu has registered that state, a
 * report succeeds without effect.
 */
#include "desktop/app_menu/app_menu.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "common/json.h"
#include "shell/commands.h"

namespace tarvels::app_menu {
namespace {

using shell::MenuEntry;
using shell::StandardItem;
using shell::Submenu;

constexpr const char* kPoisoned = "poisoned lock: another task failed inside";

// Workspace items that the web interface may use before it reports a state.
const std::set<std::string_view> kEnabledAtStart = {"new-tarvel", "join-tarvel", "show-agents", "mention-to-ai"};

std::optional<std::string> none() { return std::nullopt; }

// One Builder serves the whole bar, so its map gathers the workspace items of all submenus,
// whichever submenu they sit in.
class Builder {
 public:
  explicit Builder(shell::App& app) : app_(app) {}

  // A program item; a workspace item is also kept by its id.
  Result<MenuEntry> add(std::string id, std::string label, std::optional<std::string> accelerator) {
    auto made = item(app_, id, std::move(label), std::move(accelerator));
    if (!made) return err(made.error());
    // The map and the menu entry are given the same item, which is what lets a later set_enabled
    // through the map reach the built menu.
    if (is_workspace_item(id)) workspace_[id] = *made;
    return MenuEntry::of(*made);
  }

  std::map<std::string, std::shared_ptr<shell::MenuItem>>& workspace() { return workspace_; }

 private:
  shell::App& app_;
  std::map<std::string, std::shared_ptr<shell::MenuItem>> workspace_;
};

// Appends program items and fixed entries in order, stopping at the first
// item that cannot be made.
struct Row {
  // The kind decides which fields are read: Item uses id, label and accelerator, Standard uses
  // standard, Submenu uses submenu, and Separator uses none. The texts are bare pointers that must
  // outlive the row; the callers here pass literals.
  enum class Kind { Item, Separator, Standard, Submenu } kind = Kind::Separator;
  const char* id = nullptr;
  const char* label = nullptr;
  const char* accelerator = nullptr;
  StandardItem standard = StandardItem::About;
  std::shared_ptr<Submenu> submenu;
};

Row it(const char* id, const char* label, const char* accelerator = nullptr) {
  Row r;
  r.kind = Row::Kind::Item;
  r.id = id;
  r.label = label;
  r.accelerator = accelerator;
  return r;
}
Row sep() {
  Row r;
  r.kind = Row::Kind::Separator;
  return r;
}
Row std_item(StandardItem s) {
  Row r;
  r.kind = Row::Kind::Standard;
  r.standard = s;
  return r;
}
Row sub(std::shared_ptr<Submenu> s) {
  Row r;
  r.kind = Row::Kind::Submenu;
  r.submenu = std::move(s);
  return r;
}

// Row order becomes menu order. After an error the half-filled submenu is dropped; items already
// made stay in the Builder's map, but build_menu gives up as well, so they never reach
// WorkspaceMenu.
Result<std::shared_ptr<Submenu>> make_submenu(Builder& b, std::string title, const std::vector<Row>& rows) {
  auto s = std::make_shared<Submenu>(std::move(title));
  for (const auto& r : rows) {
    switch (r.kind) {
      case Row::Kind::Item: {
        // An Item row needs a non-null id and label, since both become std::string here. Only the
        // accelerator may be null, which means the item has no shortcut.
        auto e = b.add(r.id, r.label, r.accelerator ? std::optional<std::string>(r.accelerator) : none());
        if (!e) return err(e.error());
        s->append(std::move(*e));
        break;
      }
      case Row::Kind::Separator: s->append(MenuEntry::separator()); break;
      case Row::Kind::Standard: s->append(MenuEntry::of(r.standard)); break;
      case Row::Kind::Submenu: s->append(MenuEntry::of(r.submenu)); break;
    }
  }
  return s;
}

}  // namespace

// Membership has three effects: Builder keeps the item's handle, a window's report can enable or
// disable it, and handle_menu_event forwards its id as "menu-command". An item left out of this
// list stays enabled and needs its own branch in handle_menu_event.
const std::vector<std::string_view>& workspace_item_ids() {
  static const std::vector<std::string_view> ids = {
      "show-agents",      "new-item",     "new-thread",      "new-document",  "new-table",    "new-app",
      "new-theme",        "upload-file",  "new-tarvel",      "join-tarvel",   "mark-tarvel-read",
      "mention-to-ai",    "toggle-build-pane", "go-home",    "go-work",       "go-activity",  "go-skill",
      "previous-page",    "next-page",    "previous-tarvel", "next-tarvel"};
  return ids;
}

bool is_workspace_item(std::string_view id) {
  const auto& ids = workspace_item_ids();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

Result<std::shared_ptr<shell::MenuItem>> item(shell::App&, std::string id, std::string label,
                                              std::optional<std::string> accelerator) {
  if (id.empty()) return err("a menu item needs an id");
  // Having no accelerator is fine, but one that does not parse fails the item and, through
  // make_submenu, the whole bar. A typo in one of build_menu's tables therefore stops the menu
  // from being built.
  if (accelerator && !shell::parse_accelerator(*accelerator))
    return err("invalid accelerator `" + *accelerator + "` for the menu item `" + id + "`");
  return std::make_shared<shell::MenuItem>(std::move(id), std::move(label), std::move(accelerator), true);
}

Result<std::shared_ptr<shell::Menu>> build_menu(shell::App& app) {
  Builder b(app);

  // An error in this or a later submenu returns before anything is registered with the app, so a
  // failed build leaves neither WorkspaceMenu nor WindowZoom behind.
  auto application = make_submenu(b, "Tarvels",
                                   {std_item(StandardItem::About), it("check-updates", "Check for Updates..."), sep(),
                                    it("settings", "Settings...", "CmdOrCtrl+,"),
                                    it("show-agents", "Your Agents...", "CmdOrCtrl+Shift+C"), sep(),
                                    std_item(StandardItem::Hide), std_item(StandardItem::HideOthers),
                                    std_item(StandardItem::ShowAll), sep(), std_item(StandardItem::Quit)});
  if (!application) return err(application.error());

  // "New": a separator before the second and before the sixth pair.
  static const std::pair<const char*, const char*> kNew[] = {{"new-thread", "Thread"},   {"new-document", "Document"},
                                                             {"new-table", "Table"},     {"new-app", "App or Canvas"},
                                                             {"new-theme", "Theme"},     {"upload-file", "Upload File..."}};
  std::vector<Row> new_rows;
  for (std::size_t i = 0; i < std::size(kNew); ++i) {
    // The six pairs become eight rows: i == 1 sets "Thread" apart at the top, and i == 5 sets
    // "Upload File..." apart at the bottom.
    if (i == 1 || i == 5) new_rows.push_back(sep());
    new_rows.push_back(it(kNew[i].first, kNew[i].second));
  }
  // Must be finished before "File", whose second row takes the submenu itself.
  auto new_menu = make_submenu(b, "New", new_rows);
  if (!new_menu) return err(new_menu.error());

  auto file = make_submenu(b, "File",
                           {it("new-item", "New...", "CmdOrCtrl+N"), sub(*new_menu),
                            it("new-window", "New Window", "CmdOrCtrl+Shift+N"), sep(),
                            it("new-tarvel", "New Tarvel...", "CmdOrCtrl+Alt+N"), it("join-tarvel", "Join Tarvel..."),
                            it("mark-tarvel-read", "Mark Tarvel as Read", "Shift+Escape"), sep(),
                            std_item(StandardItem::CloseWindow)});
  if (!file) return err(file.error());

  auto edit = make_submenu(b, "Edit",
                           {std_item(StandardItem::Undo), std_item(StandardItem::Redo), sep(),
                            std_item(StandardItem::Cut), std_item(StandardItem::Copy), std_item(StandardItem::Paste),
                            it("paste-match-style", "Paste and Match Style", "CmdOrCtrl+Shift+V"),
                            std_item(StandardItem::SelectAll), sep(),
                            it("mention-to-ai", "Mention to AI", "CmdOrCtrl+Shift+M")});
  if (!edit) return err(edit.error());

  auto view = make_submenu(b, "View",
                           {it("toggle-build-pane", "Show/Hide Build Pane", "CmdOrCtrl+J"), sep(),
                            it("zoom-reset", "Actual Size", "CmdOrCtrl+0"), it("zoom-in", "Zoom In", "CmdOrCtrl+="),
                            it("zoom-out", "Zoom Out", "CmdOrCtrl+-"), sep(), it("reload", "Reload", "CmdOrCtrl+R")});
  if (!view) return err(view.error());

  auto go = make_submenu(b, "Go",
                         {it("open-search", "Search...", "CmdOrCtrl+K"), sep(), it("nav-back", "Back", "CmdOrCtrl+["),
                          it("nav-forward", "Forward", "CmdOrCtrl+]"), sep(),
                          it("go-home", "Home", "CmdOrCtrl+Shift+H"), it("go-work", "Work", "CmdOrCtrl+Shift+W"),
                          it("go-activity", "Activity", "CmdOrCtrl+Shift+A"),
                          it("go-skill", "Skills", "CmdOrCtrl+Shift+S"), sep(),
                          it("previous-page", "Previous Page", "CmdOrCtrl+Alt+Left"),
                          it("next-page", "Next Page", "CmdOrCtrl+Alt+Right"), sep(),
                          it("previous-tarvel", "Previous Tarvel", "CmdOrCtrl+Alt+Up"),
                          it("next-tarvel", "Next Tarvel", "CmdOrCtrl+Alt+Down"), sep()});
  if (!go) return err(go.error());
  // Taken while "Go" holds only its fixed entries: 11 items and 5 separators, so 16. The first
  // numbered tarvel later goes in at index 16, just after the closing separator.
  std::size_t go_fixed = (*go)->entries().size();

  auto window = make_submenu(b, "Window",
                             {std_item(StandardItem::Minimize), std_item(StandardItem::Maximize), sep(),
                              std_item(StandardItem::CloseWindow)});
  if (!window) return err(window.error());

  auto troubleshooting = make_submenu(b, "Troubleshooting", {it("open-log-file", "Open Log File")});
  if (!troubleshooting) return err(troubleshooting.error());
  auto help = make_submenu(b, "Help",
                           {it("help", "Tarvels Help"), it("report-issue", "Report an Issue..."), sep(),
                            sub(*troubleshooting)});
  if (!help) return err(help.error());

  // Has to follow the last make_submenu call, when the map is complete. Items such as "settings"
  // or "reload" are not in the map and so stay enabled.
  for (auto& [id, entry] : b.workspace())
    if (!kEnabledAtStart.count(id)) entry->set_enabled(false);

  auto workspace = std::make_shared<WorkspaceMenu>();
  {
    auto s = workspace->state.lock();
    s->workspace_items = b.workspace();
    s->go = *go;
    s->go_fixed_entries = go_fixed;
  }
  app.manage(workspace);
  app.manage(std::make_shared<WindowZoom>());

  auto menu = std::make_shared<shell::Menu>();
  menu->submenus = {*application, *file, *edit, *view, *go, *window, *help};
  return menu;
}

// An object is read by field name and an array by position, so {"enabled": {...}, "tarvels":
// [...]} and [{...}, [...]] give the same result. Unknown object keys are ignored, while a third
// array element is refused. The first problem ends the reading, and "enabled" is checked before
// "tarvels".
Result<WorkspaceMenuStateInput> read_workspace_menu_state_input(const Json& v) {
  if (v.is_array() && v.size() > 2)
    return err(fmt::format("invalid length {}, expected fewer elements in array", v.size()));
  if (!v.is_object() && !v.is_array())
    return err("invalid type: " + json::describe_unexpected(v) + ", expected struct WorkspaceMenuStateInput");
  // Returns a pointer into v, usable only while v lives. An array of one element passes for index
  // 0 and fails for index 1 with "invalid length 1".
  auto field = [&](std::size_t index, const char* name) -> Result<const Json*> {
    if (v.is_object()) {
      auto it = v.find(name);
      if (it == v.end()) return err(fmt::format("missing field `{}`", name));
      return &*it;
    }
    if (index >= v.size())
      return err(fmt::format("invalid length {}, expected struct WorkspaceMenuStateInput with 2 elements", v.size()));
    return &v[index];
  };
  WorkspaceMenuStateInput input;
  auto enabled = field(0, "enabled");
  if (!enabled) return err(enabled.error());
  if (!(*enabled)->is_object()) return err("invalid type: " + json::describe_unexpected(**enabled) + ", expected a map");
  for (const auto& [key, flag] : (*enabled)->items()) {
    auto b = json::as_bool(flag);
    if (!b) return err(b.error());
    input.enabled[key] = *b;
  }
  auto tarvels = field(1, "tarvels");
  if (!tarvels) return err(tarvels.error());
  auto titles = json::as_string_list(**tarvels);
  if (!titles) return err(titles.error());
  input.tarvels = std::move(*titles);
  return input;
}

// Works in two steps: first the enabled flags, then the numbered entries, which are rebuilt only
// when their titles differ.
Status set_workspace_menu_state(shell::App& app, const WorkspaceMenuStateInput& input) {
  auto menu = app.try_state<WorkspaceMenu>();
  if (!menu) return {};
  // Whatever changed before a failure stays, so the backend hears of it in
  // every case.
  struct Notify {
    shell::App& app;
    ~Notify() { app.menu_changed(); }
  } notify{app};
  // Declared after notify and so destroyed before it: the lock is already released when
  // menu_changed runs.
  auto s = menu->state.lock();
  if (s.was_poisoned()) return err(kPoisoned);

  // Walks the known items rather than the report, so an unknown id in the report is ignored and an
  // item that the report omits keeps its current state.
  for (auto& [id, entry] : s->workspace_items) {
    auto wanted = input.enabled.find(id);
    if (wanted != input.enabled.end()) entry->set_enabled(wanted->second);
  }

  // Keeps the first nine titles at most, so each number is a single digit that can serve as a
  // shortcut key. Of 12 titles, the last three get no entry.
  std::vector<std::string> titles(input.tarvels.begin(),
                                  input.tarvels.begin() +
                                      static_cast<std::ptrdiff_t>(std::min(input.tarvels.size(), kMaxNumberedTarvels)));
  // Compares the count, then the labels by position, so a mere reordering also counts as a change.
  // Two empty lists are equal. The flags set above have already taken effect when this returns
  // early.
  bool same = titles.size() == s->tarvel_items.size();
  for (std::size_t i = 0; same && i < titles.size(); ++i) same = s->tarvel_items[i]->label() == titles[i];
  if (same) return {};

  // The old entries go first because the new ones reuse their ids, shortcuts and positions.
  for (const auto& shown : s->tarvel_items) {
    if (auto st = s->go->remove(*shown); !st) return st;
  }
  s->tarvel_items.clear();

  for (std::size_t i = 0; i < titles.size(); ++i) {
    std::string n = std::to_string(i + 1);
    auto made = item(app, "tarvel-" + n, titles[i], "CmdOrCtrl+" + n);
    if (!made) return err(made.error());
    // With 16 fixed entries, the third title (i = 2) becomes "tarvel-3" with CmdOrCtrl+3 at index
    // 18.
    if (auto st = s->go->insert(MenuEntry::of(*made), s->go_fixed_entries + i); !st) return st;
    // Recorded only once the insert has succeeded. If a later title fails, the list still names
    // just the entries present in "Go", and the next report can remove them.
    s->tarvel_items.push_back(*made);
  }
  return {};
}

void install_menu_state_command(commands::CommandHandlers& table) {
  // A malformed argument is answered before the menu is touched. A failure while applying becomes
  // a rejection with its text, and success returns null.
  table.set_handler("set_workspace_menu_state", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto input = read_workspace_menu_state_input(call.value("state"));
    if (!input) return call.invalid_args("state", input.error());
    if (auto st = set_workspace_menu_state(call.app(), *input); !st) return commands::reject(st.error());
    return Json(nullptr);
  });
}

}  // namespace tarvels::app_menu
