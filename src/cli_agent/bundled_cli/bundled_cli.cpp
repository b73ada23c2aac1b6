/*
 * Locates the companion program in the resource folder, runs it within process-wide bounds and
 * reduces the outcome to a JSON object or one error text. The app-level entry points resolve the
 * path and pass it to run_cli_json_at, which builds the command, runs it and hands the finished
 * output to read_cli_answer. That function judges encoding, exit status, envelope and per-command
 * shape in this order, and the first failure decides the text. The runner settings are the only
 * state shared between calls and are reached under one mutex.
 */
#include "cli_agent/bundled_cli/bundled_cli.h"

#include <sys/stat.h>

#include <cstdlib>
#include <mutex>

#include "common/fs.h"
#include "common/json.h"
#include "common/runtime.h"
#include "common/text.h"
#include "shell/shell.h"

namespace tarvels::bundled_cli {

std::optional<std::filesystem::path> resolve_cli_binary_in(const std::filesystem::path& resources) {
  if (resources.empty()) return std::nullopt;
  auto path = resources / "bin" / "tarvels";
  struct stat st;
  // Existence is the only test here, so a dangling link counts as missing, and whether the file
  // can be executed shows only when it is run.
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return path;
}

std::optional<std::filesystem::path> resolve_cli_binary(const shell::App& app) {
  return resolve_cli_binary_in(app.paths().resources);
}

process::Command quiet_command(const std::filesystem::path& program) {
  process::Command command(program.string());
  process::add_dev_cli_environment(command);
  return command;
}

namespace {
std::mutex& settings_mutex() {
  static std::mutex m;
  return m;
}
RunnerSettings& current_settings() {
  static RunnerSettings s;
  return s;
}
}  // namespace

RunnerSettings runner_settings() {
  std::lock_guard l(settings_mutex());
  // The copy is made while the lock is held, so a run keeps the bounds it started with even if
  // another thread changes them meanwhile.
  return current_settings();
}

void set_runner_settings(const RunnerSettings& settings) {
  std::lock_guard l(settings_mutex());
  current_settings() = settings;
}

Result<Json> run_cli_json_at(const std::optional<std::filesystem::path>& program, const std::vector<std::string>& args,
                             const std::vector<EnvPair>& env, const std::optional<std::filesystem::path>& cwd) {
  if (!program) return err(kBinaryMissing);
  auto command = quiet_command(*program);
  command.args(args).envs(env);
  if (cwd) command.current_dir(*cwd);
  auto bounds = runner_settings();
  auto run = command.output(bounds.time_limit, bounds.output_cap);
  if (!run) return err("Failed to run the bundled CLI: " + run.error());
  return read_cli_answer(*run, args);
}

Result<Json> read_cli_answer(const process::Output& out, const std::vector<std::string>& args) {
  // Checked before the exit status, so output in another encoding gives this text even when the
  // program failed and wrote a reason to standard error.
  if (!text::is_valid_utf8(out.stdout_bytes)) return err("Bundled CLI returned non-UTF-8 output.");
  auto stdout_text = text::trim(out.stdout_bytes);

  if (!out.status.success()) {
    // A failed run is explained by the best source available: the `error` string of a JSON object
    // on standard output, then standard error, then the bare status. Exit 1 with {"error":"no
    // access"} answers "no access" whatever standard error holds; output that does not parse just
    // moves on to the next source.
    if (auto parsed = json::parse(stdout_text); parsed && parsed->is_object()) {
      auto it = parsed->find("error");
      if (it != parsed->end() && it->is_string()) return err(it->get<std::string>());
    }
    auto stderr_text = text::lossy_utf8(out.stderr_bytes);
    auto trimmed = text::trim(stderr_text);
    if (!trimmed.empty()) return err(std::string(trimmed));
    return err("Bundled CLI exited with status " + out.status.to_string() + ".");
  }

  auto parsed = json::parse(stdout_text);
  if (!parsed) return err("Bundled CLI returned malformed JSON: " + parsed.error());
  Json answer = std::move(parsed).value();
  if (!answer.is_object()) return err("Bundled CLI returned JSON with an invalid shape.");
  auto ok = answer.find("ok");
  // Only a JSON boolean counts: 1 or "true" is refused here, which also keeps the get<bool> below
  // from meeting another type.
  if (ok == answer.end() || !ok->is_boolean()) return err("Bundled CLI JSON response is missing a boolean `ok` field.");
  if (!ok->get<bool>()) {
    auto e = answer.find("error");
    if (e != answer.end() && e->is_string()) return err(e->get<std::string>());
    return err("Bundled CLI reported that the operation failed.");
  }
  // The shape rules describe successful answers, so they apply only after `ok` proved true; `args`
  // selects the rule.
  if (auto rejected = validate_bundled_cli_response(answer, args)) return err(std::move(*rejected));
  return answer;
}

Result<Json> run_bundled_cli_json(const shell::App& app, const std::vector<std::string>& args,
                                  const std::vector<EnvPair>& env, const std::optional<std::filesystem::path>& cwd) {
  return run_cli_json_at(resolve_cli_binary(app), args, env, cwd);
}

std::future<Result<Json>> run_bundled_cli_json_async(shell::App& app, std::vector<std::string> args,
                                                     std::vector<EnvPair> env,
                                                     std::optional<std::filesystem::path> cwd) {
  // The arguments move into the task, but `app` is captured by reference and must stay alive until
  // the task has run.
  return app.runtime().spawn_blocking<Json>(
      "Bundled CLI", [&app, args = std::move(args), env = std::move(env), cwd = std::move(cwd)]() -> Result<Json> {
        return run_bundled_cli_json(app, args, env, cwd);
      });
}

std::optional<std::string> read_cli_version(const std::filesystem::path& program, std::chrono::milliseconds limit) {
  auto command = quiet_command(program);
  command.arg("--version");
  auto run = command.output(limit);
  if (!run || !run->status.success()) return std::nullopt;
  auto text = text::lossy_utf8(run->stdout_bytes);
  auto trimmed = text::trim(text);
  if (trimmed.empty()) return std::nullopt;
  return std::string(trimmed);
}

std::filesystem::path resolve_tilde_path(std::string_view text) {
  const char* home = std::getenv("HOME");
  if (text == "~") return home ? std::filesystem::path(home) : std::filesystem::path(text);
  // Only the current user's form is expanded: "~/a" becomes HOME joined with "a", while "~name/a"
  // falls through unchanged. Both characters of the prefix are cut, because joining a path that
  // starts with a slash would replace HOME instead of extending it.
  if (text.size() >= 2 && text[0] == '~' && (text[1] == '/' || text[1] == '\\')) {
    if (!home) return std::filesystem::path(text);
    return std::filesystem::path(home) / std::filesystem::path(text.substr(2));
  }
  return std::filesystem::path(text);
}

std::string shell_single_quote(const std::filesystem::path& path) {
  auto text = fs::path_text(path);
  std::string quoted = "'";
  for (char c : text) {
    // Nothing can be escaped inside single quotes, so the quote is closed, a double-quoted ' is
    // added and the quoting reopens. The result stays one shell word, and an empty path becomes
    // ''.
    if (c == '\'')
      quoted += "'\"'\"'";
    else
      quoted += c;
  }
  quoted += "'";
  return quoted;
}

}  // namespace tarvels::bundled_cli
