#pragma once
// Binding folders on the disk to tarvels through the shipped program:
// linking a folder, moving a linked folder and setting up the Codex app's
// folder. Each command checks its arguments before it waits for the
// coding-folder lock, runs the program once under it with the desktop
// session, and answers the program's success object or a FolderLinkFailure.
#include <string>
#include <string_view>
#include <vector>

#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::folder_link {

struct FolderLinkFailure {
  std::string code;
  std::string message;

  // {code, message}, in this order.
  Json to_json() const;
  bool operator==(const FolderLinkFailure&) const = default;
};

FolderLinkFailure refuse(std::string_view code, std::string_view message);

// An envelope whose `ok` is true goes through unchanged; anything else
// becomes its code and message (defaults when they are not texts).
Result<Json, FolderLinkFailure> settle(const Json& envelope);

// The path when absolute and free of control characters.
Result<std::string, FolderLinkFailure> absolute(std::string_view path, std::string_view label);
// The same, naming an existing folder (links followed).
Result<std::string, FolderLinkFailure> existing_folder(std::string_view path, std::string_view label);
Result<std::string, FolderLinkFailure> validate_tarvel(std::string_view id);
// The tools named at least once, in the fixed order, joined by ",".
Result<std::string, FolderLinkFailure> validate_tools(const std::vector<std::string>& tools);
Result<std::string, FolderLinkFailure> validate_repository(std::string_view repository);

std::vector<std::string> link_args(const std::string& tarvel_id, const std::string& tools,
                                   const std::string& repository);
std::vector<std::string> relocate_args(const std::string& from, const std::string& to, bool plan);
std::vector<std::string> codex_app_args(const std::string& tarvel_id);

// link_tarvel_folder, relocate_tarvel_folder, link_codex_app_tarvel_folder.
void install_folder_link_commands(commands::CommandHandlers& table);

}  // namespace tarvels::folder_link
