#pragma once
// Local tarvel roots through the shipped program: listing them, inspecting
// one, applying or removing a tarvel configuration, and repairing one folder
// issue across a batch of roots. The program's answers are relayed as they
// are; the desktop keeps no list of its own.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::shell {
class App;
}
namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::tarvels_roots {

inline constexpr std::size_t kMaxRepairFolders = 64;
inline constexpr std::size_t kMaxIssueCodeBytes = 40;
inline constexpr const char* kFolderUnavailable = "The coding folder is no longer available.";

std::vector<std::string> tarvels_roots_list_args(bool sync);
std::vector<std::string> tarvels_doctor_fix_args(const std::string& tool, const std::string& code, bool report);

bool is_repair_tool(std::string_view tool);
bool is_issue_code(std::string_view code);

// A folder text that is absolute and names a directory now (links followed).
bool usable_folder(const std::string& folder);

// Runs `init` in rootDir with the desktop session; blocks until it ends.
Result<Json> run_repository_init(shell::App& app, std::string root_dir, std::string workspace, std::string api_url,
                                 Json answers, bool apply);
// Runs `uninit --root rootDir` with the desktop session; blocks until it ends.
Result<Json> run_repository_uninit(shell::App& app, std::string root_dir, std::string workspace, std::string api_url,
                                   bool apply);

// A root folder from the web interface must be absolute and free of control
// characters before it is handed to the program; the error is the text to
// show.
Status check_root_dir(std::string_view root_dir);

// list_tarvels_roots, repair_tarvels_folder_issue, inspect_tarvels_root,
// preview_/apply_tarvels_init, preview_/apply_tarvels_uninit.
void install_tarvels_roots_commands(commands::CommandHandlers& table);

// Every command of the tarvel folders: the above, the folder links and the
// first tarvels.
void install_tarvel_folder_commands(commands::CommandHandlers& table);

}  // namespace tarvels::tarvels_roots
