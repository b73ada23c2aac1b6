#pragma once
// Helps the web interface pick a folder to work in: existing notes folders
// with Markdown files under the home folder, and a new folder under
// "~/Tarvels" named by the web interface.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::setup_folders {

inline constexpr std::size_t kMaxNotesSuggestions = 2;
inline constexpr std::size_t kScanEntryBudget = 400;

struct NotesFolderSuggestion {
  std::string path;
  std::uint64_t markdown_files = 0;
};

struct NewFolderSuggestion {
  std::string path;
  bool exists = false;
};

struct SetupFolderSuggestions {
  std::vector<NotesFolderSuggestion> notes;
  std::optional<NewFolderSuggestion> new_folder;

  Json to_json() const;
};

// 1 to 63 bytes of "a"-"z", "0"-"9" and "-", no hyphen at either end and no
// two in a row.
bool valid_folder_name(std::string_view name);

// HOME, or USERPROFILE only while HOME is unset; absolute paths only.
std::optional<std::filesystem::path> home_dir();

std::vector<std::filesystem::path> notes_candidates(const std::filesystem::path& home);

// Markdown files of the folder and of its direct subfolders, hidden entries
// left out, at most `kScanEntryBudget` entries looked at.
std::uint64_t count_markdown_files(const std::filesystem::path& folder);

SetupFolderSuggestions suggest_in(const std::filesystem::path& home, std::string_view folder_name);

// Creates "Tarvels/<name>" under the home folder (missing folders private)
// and answers its path.
Result<std::string> create_in(const std::filesystem::path& home, std::string_view folder_name);

// setup_folder_suggestions and create_setup_folder.
void install_setup_folder_commands(commands::CommandHandlers& table);

}  // namespace tarvels::setup_folders
