#pragma once
// The application menu: the bar with its seven submenus, the items that the
// program adds (each with a fixed id), and the state that the web interface
// of the focused workspace window reports (which items are enabled, and the
// numbered tarvels at the end of "Go").
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json_fwd.h"
#include "common/poison_lock.h"
#include "common/result.h"
#include "shell/menu.h"
#include "shell/shell.h"

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::app_menu {

inline constexpr std::string_view kTarget = "tarvels_desktop_lib::app_menu";
inline constexpr std::size_t kMaxNumberedTarvels = 9;

// The handles needed to change the menu after it is built.
struct WorkspaceMenu {
  struct State {
    std::map<std::string, std::shared_ptr<shell::MenuItem>> workspace_items;
    std::shared_ptr<shell::Submenu> go;
    std::size_t go_fixed_entries = 0;
    std::vector<std::shared_ptr<shell::MenuItem>> tarvel_items;
  };
  PoisonLock<State> state;
};

// The zoom factor last applied per window label; absent means 1.0. Entries
// stay for the life of the process.
struct WindowZoom {
  PoisonLock<std::map<std::string, double>> factors;
};

// The ids of the items that act on a workspace window's content, in menu order.
const std::vector<std::string_view>& workspace_item_ids();
bool is_workspace_item(std::string_view id);

// One enabled program item.
Result<std::shared_ptr<shell::MenuItem>> item(shell::App& app, std::string id, std::string label,
                                              std::optional<std::string> accelerator);

// Builds the bar, disables the workspace items that wait for the web
// interface, and registers WorkspaceMenu and WindowZoom.
Result<std::shared_ptr<shell::Menu>> build_menu(shell::App& app);

struct WorkspaceMenuStateInput {
  std::map<std::string, bool> enabled;
  std::vector<std::string> tarvels;
};
// Reads the `state` argument (an object, or the list of its field values).
Result<WorkspaceMenuStateInput> read_workspace_menu_state_input(const Json& value);

// Applies a window's state; an error is the rejection text.
Status set_workspace_menu_state(shell::App& app, const WorkspaceMenuStateInput& state);

// `set_workspace_menu_state`.
void install_menu_state_command(commands::CommandHandlers& table);

}  // namespace tarvels::app_menu
