#pragma once
// File helpers with the application's safety rules built in: private modes
// for anything that can hold secrets or workspace data, and writes that are
// either complete or absent.
#include <filesystem>
#include <string>
#include <string_view>

#include "common/result.h"

namespace tarvels::fs {

// Creates every missing folder of `dir`, parents first, each 0700 (the umask
// can only narrow it); folders that exist are left as they are.
std::error_code create_private_dirs(const std::filesystem::path& dir);

// Creates the folder (and parents, each private) and sets it to 0700.
Status ensure_private_dir(const std::filesystem::path& dir);

// Writes to a temporary file beside `path` (mode `mode`), flushes it to disk
// and renames it into place; the temporary file is removed when any step fails.
// The temporaries a killed writer left beside `path` go first.
Status write_atomic(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0600);

// Removes what a killed `write_atomic` left: entries named
// "<file>.tmp-<pid>-<number>" whose writer is gone (another process that no
// longer exists, or this one when no write of it is under way). Only files
// and links are removed, links as links; nothing else in the folder is
// touched. The first form looks beside one file, the second at every file
// of one folder (not below it).
void remove_atomic_leftovers(const std::filesystem::path& path);
void remove_atomic_leftovers_in(const std::filesystem::path& dir);

Result<std::string> read_file(const std::filesystem::path& path);

// The home folder: HOME, else the password database.
std::filesystem::path home_dir();

// XDG folders with their defaults when the variable is unset or relative.
std::filesystem::path xdg_data_home();
std::filesystem::path xdg_config_home();
std::filesystem::path xdg_state_home();

// The folder of the running executable (from /proc/self/exe).
std::filesystem::path executable_dir();

// Removal that never follows a link: a link inside is removed as a link,
// and a folder that is swapped for a link while the walk runs is not
// entered. `remove_entry_at` removes one entry of the open folder `dir_fd`
// (a folder with everything below it); `clear_directory_at` empties the
// folder behind `dir_fd` and closes it. Both answer whether all went.
bool remove_entry_at(int dir_fd, const char* name);
bool clear_directory_at(int dir_fd);

// A path as text for answers and logs: its bytes, with invalid UTF-8 replaced.
std::string path_text(const std::filesystem::path& p);

}  // namespace tarvels::fs
