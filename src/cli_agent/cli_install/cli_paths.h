#pragma once
// Where the `tarvels` command belongs on the PATH, how a link made by the
// desktop and a stand-alone install of the program are recognised, and the
// login shell's PATH.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvels::cli_install {

// The fixed places of the system, as settings: tests run as root and point
// them into temporary folders.
struct CliPlaces {
  std::filesystem::path system_link = "/usr/local/bin/tarvels";
  // The folder that holds the system-wide "Tarvels.app".
  std::filesystem::path applications = "/Applications";
};
CliPlaces cli_places();
void set_cli_places(CliPlaces places);

// HOME when it is set and not empty.
std::optional<std::filesystem::path> home_folder();

std::filesystem::path user_cli_link(const std::filesystem::path& home);
std::filesystem::path standalone_cli_root(const std::filesystem::path& home);

bool is_tarvels_app_cli_binary(const std::filesystem::path& path);
bool is_local_dev_cli_binary(const std::filesystem::path& path);
bool is_desktop_link(const std::filesystem::path& path);

// Equal component sequences; repeated separators, a trailing separator and
// "." after the first component are ignored; nothing is resolved.
bool same_path(const std::filesystem::path& a, const std::filesystem::path& b);
// Both resolved against the file system when both exist, else as written.
bool path_eq(const std::filesystem::path& a, const std::filesystem::path& b);

// The link's stored destination, not resolved; nothing when it is no link.
std::optional<std::filesystem::path> read_link(const std::filesystem::path& path);

bool is_standalone_cli_shim_in(const std::filesystem::path& path, const std::filesystem::path& root);
bool is_standalone_cli_shim(const std::filesystem::path& path);
std::optional<std::filesystem::path> standalone_shim_elsewhere_in(const std::filesystem::path& target,
                                                                  const std::filesystem::path& root);
void remove_replaced_standalone_install_in(const std::filesystem::path& link, const std::filesystem::path& root);
void adopt_standalone_best_effort(const std::filesystem::path& source, const std::filesystem::path& target);

// The login shell's PATH, probed once per process (at most 3 seconds).
std::optional<std::string> read_login_shell_path();
std::optional<std::string> login_shell_path();
bool user_bin_on_login_path(const std::filesystem::path& home);

// Makes a symbolic link at `target` pointing to `source` in one step: made
// at a temporary name beside it, then renamed over it. errno-style code on
// failure (0 on success).
int replace_with_link(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace tarvels::cli_install
