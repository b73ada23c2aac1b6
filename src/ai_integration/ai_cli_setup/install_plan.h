#pragma once
// How the command-line programs of Claude Code and Codex are installed,
// updated and signed in: the exact command for a tool, a step and the
// programs found on this computer, the search PATH those commands run with,
// and the clean-up of what they print. Nothing here starts a process, reads
// the environment or keeps state.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvels::ai_cli_install {

enum class SetupTool { ClaudeCode, Codex };
enum class SetupStep { Install, Update, Signin, SigninConsole, SigninSso };

// The names the web interface uses: "claude_code", "install", ….
std::string_view tool_name(SetupTool tool);
std::string_view step_name(SetupStep step);
bool is_sign_in(SetupStep step);
// "claude" or "codex".
std::string_view program_name(SetupTool tool);
std::string_view docs_url(SetupTool tool);

// Where the programs a plan may need were found; absolute paths.
struct Probe {
  std::optional<std::filesystem::path> brew;
  std::optional<std::filesystem::path> npm;
  std::optional<std::filesystem::path> tool;
  // `tool` with every symbolic link resolved.
  std::optional<std::filesystem::path> canonical;
};

struct Planned {
  std::filesystem::path program;
  std::vector<std::string> args;
  // What the user sees before it runs; never holds a resolved path.
  std::string display;
  std::string_view source;
  std::string_view docs_url;
};

// A command, or none; the tool's documentation page either way.
struct PlanResult {
  std::optional<Planned> planned;
  std::string_view docs_url;
};

enum class InstallOrigin { Cask, CaskLatest, Npm, Other };

// The pipeline run through "/bin/bash -o pipefail -c". curl may only speak
// HTTPS (TLS 1.2 or newer), also on redirects, since what it fetches is run.
std::string claude_installer_pipeline();

PlanResult plan(SetupTool tool, SetupStep step, const Probe& probe);
Planned direct(const std::filesystem::path& program, std::string_view display_name, std::vector<std::string> args,
               std::string_view source, std::string_view docs_url);
InstallOrigin origin(SetupTool tool, const std::filesystem::path& path);

// The folders every search PATH ends with.
const std::vector<std::string>& default_fixed_folders();
// The login shell's folders, then the process's, then "~/.local/bin", then
// the fixed folders; the first spelling of a folder wins.
std::string command_path(const std::optional<std::string>& login_path, const std::optional<std::string>& process_path,
                         const std::optional<std::filesystem::path>& home,
                         const std::vector<std::string>& fixed_folders = default_fixed_folders());
// The first regular file of that name (links followed) in the absolute
// folders of the PATH text.
std::optional<std::filesystem::path> find_on(std::string_view path_list, std::string_view name);

// One output line for display: control sequences and control characters
// removed, trimmed, at most 240 characters; nothing when nothing is left.
std::optional<std::string> display_line(std::string_view line);
// The first address in the text that leads, over HTTPS without credentials
// or a port, to one of the vendors' sign-in hosts; as written in the text.
std::optional<std::string> sign_in_url(std::string_view text);

// Unicode White_Space.
bool is_white_space(char32_t c);

}  // namespace tarvels::ai_cli_install
