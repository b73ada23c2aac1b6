#pragma once
// Folder set-up runs of the shipped `tarvels` program and the first-tarvel
// commands. Every run answers one envelope: the program's own object with
// `ok` true, or {code, details?, message, ok: false}; nothing a run does
// (missing program, too much output, time-out, unreadable output) escapes
// as anything else.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json_fwd.h"
#include "common/process.h"
#include "common/result.h"

namespace tarvels::shell {
class App;
}
namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::first_tarvels {

inline constexpr std::size_t kFolderRunStdoutCap = 262144;
inline constexpr std::size_t kCandidatesStdoutCap = 524288;
inline constexpr std::size_t kRunStderrCap = 65536;
inline constexpr std::chrono::seconds kFolderRunTimeout{180};
inline constexpr std::chrono::seconds kCandidatesTimeout{60};
inline constexpr std::size_t kMaxNameChars = 80;

inline constexpr const char* kSignInAgain = "Sign in to Tarvels again.";

// Runs the program once on the calling (blocking) thread; never fails.
Json run_cli(const shell::App& app, const std::vector<std::string>& args, const std::optional<std::filesystem::path>& cwd,
             const std::vector<EnvPair>& env, std::size_t stdout_cap, std::chrono::milliseconds timeout);

// {code, message, ok: false}.
Json failure(std::string_view code, std::string_view message);

// The four desktop session pairs, or "Sign in to Tarvels again." when
// there is no usable session.
Result<std::vector<EnvPair>> bridge_environment(const shell::App& app, std::string workspace, std::string api_url);

// The trimmed name, or the text to show.
Result<std::string> validate_name(std::string_view name);
// The project folder unchanged, or the text to show.
Result<std::string> validate_root(std::string_view root);

std::vector<std::string> make_args(const std::string& trimmed_name);
std::vector<std::string> candidates_args();

// first_tarvels_candidates, first_tarvels_make.
void install_first_tarvels_commands(commands::CommandHandlers& table);

}  // namespace tarvels::first_tarvels
