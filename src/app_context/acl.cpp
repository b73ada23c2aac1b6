/*
 * Decides which commands a page may call, from the command's name, the labels of its window and
 * web view, and whether the page is local. PermissionTable::build expands the fixed grants into a
 * sorted list of full command names, each with its entries. resolve searches that list and keeps
 * the entries that fit the caller, while allows settles the cases that need no entry and leaves
 * the rest to resolve. Scopes for opening links are held beside the entries and reached by number.
 */
#include "app_context/acl.h"

#include <algorithm>

namespace tarvels {
namespace {

// The capability "default": local pages in these windows.
constexpr std::string_view kWindowPatterns[] = {
    "account-portal", "local-ai-settings", "main",       "meeting",    "meeting-*",
    "settings",       "sync-host",         "team-setup", "workspace-*"};

// One facility's key and its granted commands. build joins the two, so key "log" with command
// "log" becomes "plugin:log|log".
struct Grant {
  std::string_view key;
  std::vector<std::string_view> commands;
};

// Built once, on the first call. The views point at string literals, so they stay valid for the
// whole run.
const std::vector<Grant>& grants() {
  static const std::vector<Grant> table = {
      {"app",
       {"bundle_type", "identifier", "name", "register_listener", "remove_listener", "supports_multiple_windows",
        "version", "shell_version"}},
      {"event", {"emit", "emit_to", "listen", "unlisten"}},
      {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
      {"menu",
       {"append", "create_default", "get", "insert", "is_checked", "is_enabled", "items", "new", "popup", "prepend",
        "remove", "remove_at", "set_accelerator", "set_as_app_menu", "set_as_help_menu_for_nsapp",
        "set_as_window_menu", "set_as_windows_menu_for_nsapp", "set_checked", "set_enabled", "set_icon", "set_text",
        "text"}},
      {"path", {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve", "resolve_directory"}},
      {"resources", {"close"}},
      {"tray",
       {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template", "set_icon_with_as_template",
        "set_menu", "set_show_menu_on_left_click", "set_temp_dir_path", "set_title", "set_tooltip", "set_visible"}},
      {"webview",
       {"create_webview_window", "get_all_webviews", "internal_toggle_devtools", "webview_position",
        "webview_size"}},
      {"window",
       {"activity_name", "available_monitors", "current_monitor", "cursor_position", "get_all_windows",
        "inner_position", "inner_size", "is_always_on_top", "is_closable", "is_decorated", "is_enabled",
        "is_focused", "is_fullscreen", "is_maximizable", "is_maximized", "is_minimizable", "is_minimized",
        "is_resizable", "is_visible", "monitor_from_point", "outer_position", "outer_size", "primary_monitor",
        "scale_factor", "scene_identifier", "theme", "title", "center", "close", "internal_toggle_maximize",
        "maximize", "minimize", "set_focus", "set_fullscreen", "set_size", "set_title", "show", "start_dragging",
        "start_resize_dragging", "toggle_maximize", "unmaximize", "unminimize"}},
      {"decoration", {"show_snap_overlay"}},
      {"deep-link", {"get_current"}},
      {"dialog", {"open"}},
      {"log", {"log"}},
      {"notification",
       {"batch", "cancel", "check_permissions", "create_channel", "delete_channel", "get_active", "get_pending",
        "is_permission_granted", "list_channels", "notify", "permission_state", "register_action_types",
        "register_listener", "remove_active", "request_permission", "show"}},
      {"opener", {"open_url", "reveal_item_in_dir"}},
      {"store",
       {"clear", "delete", "entries", "get", "get_store", "has", "keys", "length", "load", "reload", "reset", "save",
        "set", "values"}},
      {"updater", {"check", "download", "download_and_install", "install"}},
  };
  return table;
}

// The bridge's own channel-data fetch carries no permission.
constexpr std::string_view kChannelFetch = "plugin:channel|fetch";

// Window patterns allow "*" only; anything else in a pattern is a build fault.
bool pattern_parses(std::string_view p) {
  // The test for empty is needed because all_of is true for an empty range.
  return !p.empty() && std::all_of(p.begin(), p.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '*';
  });
}

}  // namespace

// The whole label must match, case included. "meeting-*" accepts "meeting-42" and also "meeting-",
// since a star may stand for nothing, but not "meeting", which ends before the dash.
bool label_pattern_matches(std::string_view pattern, std::string_view label) {
  // Iterative glob with backtracking to the last "*".
  std::size_t p = 0, l = 0, star = std::string_view::npos, mark = 0;
  while (l < label.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      // The star first stands for no characters; `mark` remembers where in the label it began.
      star = p++;
      mark = l;
    } else if (p < pattern.size() && pattern[p] == label[l]) {
      ++p;
      ++l;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star takes one more character and matching restarts just after it.
      // Earlier stars need no second try, because the last one can absorb whatever they could.
      p = star + 1;
      l = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Left-over pattern text means that the label was too short.
  return p == pattern.size();
}

Result<PermissionTable> PermissionTable::build() {
  PermissionTable t;
  std::vector<std::string> windows;
  for (auto p : kWindowPatterns) {
    // One bad pattern fails the whole build, so no table exists with part of its windows missing.
    if (!pattern_parses(p)) return err("invalid window label pattern `" + std::string(p) + "`");
    windows.emplace_back(p);
  }
  for (const auto& g : grants()) {
    for (auto c : g.commands) {
      std::string name = "plugin:" + std::string(g.key) + "|" + std::string(c);
      // Each entry is for local pages and carries its own copy of the window patterns. The web
      // view patterns stay empty, so only the window label can make an entry fit.
      std::vector<AclEntry> list{AclEntry{true, windows, {}, std::nullopt}};
      // This command gets a second entry that refers to command scope 1, the webcal scope set
      // below. A fitting caller therefore gets two entries back from resolve.
      if (name == "plugin:opener|open_url") list.push_back(AclEntry{true, windows, {}, 1});
      t.entries_.emplace_back(std::move(name), std::move(list));
    }
  }
  // resolve does a binary search by name, so the list must be in this order before the first
  // lookup.
  std::sort(t.entries_.begin(), t.entries_.end(), [](auto& a, auto& b) { return a.first < b.first; });
  // Scope 0 is unused so that references count from 1.
  t.command_scopes_ = {OpenerScope{}, OpenerScope{{"webcal://*"}, {}}};
  t.opener_scope_ = OpenerScope{{"mailto:*", "tel:*", "http://*", "https://*"}, {}};
  return t;
}

// Answers nothing both for an unknown command and for a known one with no fitting entry, so a list
// that is returned is never empty. Its pointers lead into this table and are good only while the
// table lives unchanged.
std::optional<std::vector<const AclEntry*>> PermissionTable::resolve(std::string_view command,
                                                                     std::string_view window_label,
                                                                     std::string_view webview_label,
                                                                     bool local_page) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), command,
                             [](const auto& e, std::string_view n) { return e.first < n; });
  if (it == entries_.end() || it->first != command) return std::nullopt;
  std::vector<const AclEntry*> kept;
  for (const auto& e : it->second) {
    // All entries made by build are local, so a remote page gets none of them.
    if (e.local != local_page) continue;
    bool window_ok = std::any_of(e.window_patterns.begin(), e.window_patterns.end(),
                                 [&](const std::string& p) { return label_pattern_matches(p, window_label); });
    bool webview_ok = std::any_of(e.webview_patterns.begin(), e.webview_patterns.end(),
                                  [&](const std::string& p) { return label_pattern_matches(p, webview_label); });
    // One matching label is enough, that of the window or that of the web view.
    if (window_ok || webview_ok) kept.push_back(&e);
  }
  if (kept.empty()) return std::nullopt;
  return kept;
}

// Three steps in order: the channel fetch is allowed to all callers, a command without the
// "plugin:" prefix is allowed to local pages whatever their window, and the rest needs an entry.
// So a local page in "main" may call "plugin:log|log", one in a window labelled "other" may not,
// and a remote page is refused plain commands too.
bool PermissionTable::allows(std::string_view command, std::string_view window_label, std::string_view webview_label,
                             bool local_page) const {
  if (command == kChannelFetch) return true;
  // substr shortens itself for names under seven characters, so a short name is simply not a
  // facility command.
  bool facility = command.substr(0, 7) == "plugin:";
  if (!facility && local_page) return true;
  return resolve(command, window_label, webview_label, local_page).has_value();
}

const OpenerScope* PermissionTable::command_scope(int id) const {
  // Zero and negative numbers are turned away before the cast, which would make a negative number
  // huge. With the two scopes that build sets, only 1 gives a scope.
  if (id <= 0 || static_cast<std::size_t>(id) >= command_scopes_.size()) return nullptr;
  return &command_scopes_[static_cast<std::size_t>(id)];
}

}  // namespace tarvels
