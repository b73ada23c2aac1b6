#pragma once
// The application menu as plain data that every backend renders: submenus of
// program items (an id, a label, an accelerator, an enabled flag),
// separators and the platform's standard items. The program changes it on
// the main thread and then tells the application (App::menu_changed).
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::shell {

// Items the platform carries out itself; they never reach the menu handler.
enum class StandardItem {
  About,
  Hide,
  HideOthers,
  ShowAll,
  Quit,
  CloseWindow,
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  SelectAll,
  Minimize,
  Maximize,
};

class MenuItem {
 public:
  MenuItem(std::string id, std::string label, std::optional<std::string> accelerator, bool enabled = true)
      : id_(std::move(id)), label_(std::move(label)), accelerator_(std::move(accelerator)), enabled_(enabled) {}
  const std::string& id() const { return id_; }
  const std::string& label() const { return label_; }
  // "CmdOrCtrl+Shift+N": modifiers and one key joined by "+".
  const std::optional<std::string>& accelerator() const { return accelerator_; }
  bool enabled() const { return enabled_.load(); }
  void set_enabled(bool enabled) { enabled_.store(enabled); }

 private:
  std::string id_, label_;
  std::optional<std::string> accelerator_;
  std::atomic<bool> enabled_;
};

class Submenu;

struct MenuEntry {
  enum class Kind { Item, Separator, Submenu, Standard };
  Kind kind = Kind::Separator;
  std::shared_ptr<MenuItem> item;
  std::shared_ptr<Submenu> submenu;
  StandardItem standard = StandardItem::About;

  static MenuEntry of(std::shared_ptr<MenuItem> item);
  static MenuEntry of(std::shared_ptr<Submenu> submenu);
  static MenuEntry of(StandardItem standard);
  static MenuEntry separator();
};

class Submenu {
 public:
  explicit Submenu(std::string title) : title_(std::move(title)) {}
  const std::string& title() const { return title_; }
  const std::vector<MenuEntry>& entries() const { return entries_; }
  void append(MenuEntry entry);
  // Fails for a position beyond the end.
  Status insert(MenuEntry entry, std::size_t position);
  // Removes that item object; fails when it is not an entry here.
  Status remove(const MenuItem& item);

 private:
  std::string title_;
  std::vector<MenuEntry> entries_;
};

struct Menu {
  std::vector<std::shared_ptr<Submenu>> submenus;

  // The program item with that id anywhere in the menu, or null.
  std::shared_ptr<MenuItem> find(const std::string& id) const;
};

// An accelerator read into its parts. Nothing when the text is not one.
struct Accelerator {
  bool primary = false;  // "CmdOrCtrl": Control on Linux
  bool alt = false;
  bool shift = false;
  std::string key;  // "N", ",", "=", "Left", "Escape", …
};
std::optional<Accelerator> parse_accelerator(const std::string& text);

std::string_view standard_item_name(StandardItem item);  // "about", "hide", …, "maximize"

// The menu as JSON, for tests and the headless driver: a list of submenus
// {"title","entries"}; an entry is {"type":"item","id","label","accelerator"
// (text or null),"enabled"}, {"type":"separator"}, {"type":"standard","name"}
// or {"type":"submenu","title","entries"}.
Json menu_to_json(const Menu& menu);

}  // namespace tarvels::shell
