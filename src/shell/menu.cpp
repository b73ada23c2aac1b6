/*
 * Builds and edits the tree of menu entries, looks items up in it, reads accelerator text and
 * turns the tree into JSON. The tag of an entry decides which of its fields means something, and
 * lookup, removal and JSON output check that tag before they use a pointer. Lookup and JSON output
 * both recurse through nested submenus, so a submenu must not contain itself, directly or further
 * down. No lock guards the entry lists.
 */
#include "shell/menu.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "common/json.h"

namespace tarvels::shell {

// Only the field that matches the tag is filled; the others keep their defaults. The pointer is
// not checked for null, and Menu::find and entries_to_json dereference it, so callers must pass a
// real item.
MenuEntry MenuEntry::of(std::shared_ptr<MenuItem> item) {
  MenuEntry e;
  e.kind = Kind::Item;
  e.item = std::move(item);
  return e;
}

MenuEntry MenuEntry::of(std::shared_ptr<Submenu> submenu) {
  MenuEntry e;
  e.kind = Kind::Submenu;
  e.submenu = std::move(submenu);
  return e;
}

MenuEntry MenuEntry::of(StandardItem standard) {
  MenuEntry e;
  e.kind = Kind::Standard;
  e.standard = standard;
  return e;
}

MenuEntry MenuEntry::separator() { return MenuEntry{}; }

void Submenu::append(MenuEntry entry) { entries_.push_back(std::move(entry)); }

Status Submenu::insert(MenuEntry entry, std::size_t position) {
  // A position equal to the size is allowed and appends: with 3 entries, 3 works and 4 fails.
  if (position > entries_.size())
    return err("cannot insert at position " + std::to_string(position) + " of a menu with " +
               std::to_string(entries_.size()) + " entries");
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(position), std::move(entry));
  return {};
}

Status Submenu::remove(const MenuItem& item) {
  // Matches by object address rather than by id, so a different item with an equal id stays. Only
  // the first match in this list goes, and nested submenus are not searched.
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const MenuEntry& e) { return e.kind == MenuEntry::Kind::Item && e.item.get() == &item; });
  if (it == entries_.end()) return err("the item `" + item.id() + "` is not in the menu `" + title_ + "`");
  entries_.erase(it);
  return {};
}

// Searches depth first in entry order, and the first match wins when ids repeat: an item nested in
// the submenu at entry 0 is found before one with the same id at entry 1.
std::shared_ptr<MenuItem> Menu::find(const std::string& id) const {
  std::function<std::shared_ptr<MenuItem>(const Submenu&)> search = [&](const Submenu& s) -> std::shared_ptr<MenuItem> {
    for (const auto& e : s.entries()) {
      if (e.kind == MenuEntry::Kind::Item && e.item->id() == id) return e.item;
      if (e.kind == MenuEntry::Kind::Submenu)
        if (auto found = search(*e.submenu)) return found;
    }
    return nullptr;
  };
  for (const auto& s : submenus)
    if (auto found = search(*s)) return found;
  return nullptr;
}

std::optional<Accelerator> parse_accelerator(const std::string& text) {
  Accelerator a;
  std::vector<std::string> parts;
  std::string part;
  // The key itself may be "+"-free punctuation only; a trailing "+" is no key.
  std::istringstream in(text);
  while (std::getline(in, part, '+')) parts.push_back(part);
  // getline yields no empty last part, so "Ctrl+" splits into just "Ctrl", which would pass as a
  // key without the check on the last character.
  if (parts.empty() || text.empty() || text.back() == '+') return std::nullopt;
  // "CmdOrCtrl+Shift+N" gives three parts: the first two set primary and shift, and "N" becomes
  // the key. Names are case-sensitive, and an unknown or empty one, as in "+N", rejects the whole
  // text.
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    const auto& m = parts[i];
    if (m == "CmdOrCtrl" || m == "CommandOrControl" || m == "Ctrl" || m == "Control") {
      a.primary = true;
    } else if (m == "Alt" || m == "Option") {
      a.alt = true;
    } else if (m == "Shift") {
      a.shift = true;
    } else {
      return std::nullopt;
    }
  }
  a.key = parts.back();
  if (a.key.empty()) return std::nullopt;
  return a;
}

std::string_view standard_item_name(StandardItem item) {
  switch (item) {
    case StandardItem::About: return "about";
    case StandardItem::Hide: return "hide";
    case StandardItem::HideOthers: return "hide-others";
    case StandardItem::ShowAll: return "show-all";
    case StandardItem::Quit: return "quit";
    case StandardItem::CloseWindow: return "close-window";
    case StandardItem::Undo: return "undo";
    case StandardItem::Redo: return "redo";
    case StandardItem::Cut: return "cut";
    case StandardItem::Copy: return "copy";
    case StandardItem::Paste: return "paste";
    case StandardItem::SelectAll: return "select-all";
    case StandardItem::Minimize: return "minimize";
    case StandardItem::Maximize: return "maximize";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "unknown";
}

namespace {
Json entries_to_json(const Submenu& submenu) {
  // Starting from an explicit array makes a submenu without entries come out as an empty list.
  Json list = Json::array();
  for (const auto& e : submenu.entries()) {
    switch (e.kind) {
      case MenuEntry::Kind::Item:
        list.push_back(Json{{"type", "item"},
                            {"id", e.item->id()},
                            {"label", e.item->label()},
                            {"accelerator", e.item->accelerator() ? Json(*e.item->accelerator()) : Json(nullptr)},
                            {"enabled", e.item->enabled()}});
        break;
      case MenuEntry::Kind::Separator: list.push_back(Json{{"type", "separator"}}); break;
      case MenuEntry::Kind::Standard:
        list.push_back(Json{{"type", "standard"}, {"name", std::string(standard_item_name(e.standard))}});
        break;
      case MenuEntry::Kind::Submenu:
        list.push_back(Json{{"type", "submenu"}, {"title", e.submenu->title()}, {"entries", entries_to_json(*e.submenu)}});
        break;
    }
  }
  return list;
}
}  // namespace

Json menu_to_json(const Menu& menu) {
  Json list = Json::array();
  for (const auto& s : menu.submenus) list.push_back(Json{{"title", s->title()}, {"entries", entries_to_json(*s)}});
  return list;
}

}  // namespace tarvels::shell
