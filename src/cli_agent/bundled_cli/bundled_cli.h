#pragma once
// The companion `tarvels` program that ships in the bundle's resource
// folder: finding it, running it to the end and turning what it printed into
// either its JSON answer, checked by envelope and per-command shape, or one
// error text for the user. Plus the small helpers used around it.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <future>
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

namespace tarvels::bundled_cli {

inline constexpr const char* kBinaryMissing = "Bundled CLI binary not found in app resources.";

// `bin/tarvels` of the resource folder when something is there (links
// followed); no PATH search, no override, nothing cached.
std::optional<std::filesystem::path> resolve_cli_binary(const shell::App& app);
std::optional<std::filesystem::path> resolve_cli_binary_in(const std::filesystem::path& resources);

// The bounds of every run through the JSON runner, so that a program that
// hangs or floods cannot hold a blocking thread (nor, for folder work, the
// coding-folder lock) until the application quits. A run past either bound
// has its process group killed and answers "Failed to run the bundled CLI: "
// with the process module's text ("the program did not finish in time").
struct RunnerSettings {
  std::chrono::milliseconds time_limit = std::chrono::minutes(10);
  // Bytes of each output stream.
  std::size_t output_cap = std::size_t{16} << 20;
};
RunnerSettings runner_settings();
void set_runner_settings(const RunnerSettings& settings);

// Runs the shipped program with the development pairs, then `args`, then
// `env` (which wins over a development pair of the same name), in `cwd`
// when given; empty standard input, both streams read to their end within
// the runner's bounds. Answers the program's object, members in the order it
// printed them, or the error text.
Result<Json> run_bundled_cli_json(const shell::App& app, const std::vector<std::string>& args,
                                  const std::vector<EnvPair>& env, const std::optional<std::filesystem::path>& cwd);
// The same, for a program path already resolved (nothing: the missing-binary text).
Result<Json> run_cli_json_at(const std::optional<std::filesystem::path>& program, const std::vector<std::string>& args,
                             const std::vector<EnvPair>& env, const std::optional<std::filesystem::path>& cwd);

// What a finished run of the program answers: its checked object, or the
// error text for its exit, its output or its shape.
Result<Json> read_cli_answer(const process::Output& out, const std::vector<std::string>& args);

// Runs `run_bundled_cli_json` on the blocking pool; a worker that fails
// answers "Bundled CLI task failed: {}".
std::future<Result<Json>> run_bundled_cli_json_async(shell::App& app, std::vector<std::string> args,
                                                     std::vector<EnvPair> env,
                                                     std::optional<std::filesystem::path> cwd);

// The per-command check of an `ok` true answer: nothing when it carries the
// members its callers read, with their types; else the rejection text.
std::optional<std::string> validate_bundled_cli_response(const Json& answer, const std::vector<std::string>& args);

// A process description for the program with the development pairs added;
// arguments, streams, folder and waiting are the caller's.
process::Command quiet_command(const std::filesystem::path& program);

// The program's "--version" text, trimmed; nothing when it cannot start,
// fails, prints only white space or does not finish within `limit` (a
// hanging program must not hold the main thread that asks for AI tools).
std::optional<std::string> read_cli_version(const std::filesystem::path& program,
                                            std::chrono::milliseconds limit = std::chrono::seconds(10));

// "~" and a leading "~/" or "~\" become HOME (unchanged without HOME).
std::filesystem::path resolve_tilde_path(std::string_view text);

// One POSIX shell word for the path: single-quoted, each quote written as '"'"'.
std::string shell_single_quote(const std::filesystem::path& path);

}  // namespace tarvels::bundled_cli
