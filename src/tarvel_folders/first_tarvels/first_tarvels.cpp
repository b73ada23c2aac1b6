/*
 * Runs the bundled CLI and turns whatever comes of it into one JSON object with an `ok` member,
 * then puts two commands on top of that. Creating a tarvel checks the name and folder on the
 * calling thread; a blocking worker then fetches the session environment and runs the program
 * inside that folder. The candidates command goes straight to a worker, with no folder and no
 * session. Both handlers wait for their worker. Refusals and failed runs are ordinary answers with
 * `ok` false, and a command is rejected only when the worker itself fails.
 */
#include "tarvel_folders/first_tarvels/first_tarvels.h"

#include <system_error>

#include "cli_agent/ai_tool_setup_process/ai_tool_setup_process.h"
#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/json.h"
#include "common/runtime.h"
#include "common/text.h"
#include "cli_agent/bundled_cli/desktop_session.h"
#include "shell/commands.h"
#include "shell/shell.h"
#include "tarvel_folders/tarvels_roots/member_order.h"
#include "tarvel_folders/tarvels_roots/session.h"

namespace tarvels::first_tarvels {

namespace {

namespace fs = std::filesystem;
using ai_tool_setup_process::ProcessInvocation;

constexpr const char* kCouldNotFinish = "The bundled CLI could not finish.";

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "é" is C3 A9, where C3
// counts and A9 does not, giving 1.
std::size_t scalar_count(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// What a program that printed an object but did not succeed is reported as.
Json failure_from(const Json& answer) {
  Json out = Json::object();
  auto code = answer.find("code");
  out["code"] = code != answer.end() && code->is_string() ? *code : Json("cli_failed");
  auto details = answer.find("details");
  // `details` may be of any type and is present here even when the program gave none, as null;
  // failure() leaves the member out.
  out["details"] = details != answer.end() ? tarvels_roots::members_by_name(*details) : Json(nullptr);
  Json message = kCouldNotFinish;
  // A `message` member shuts out `error` even when it is not a text: {"message": 5, "error": "x"}
  // ends with the default wording, not "x".
  if (auto m = answer.find("message"); m != answer.end()) {
    if (m->is_string()) message = *m;
  } else if (auto e = answer.find("error"); e != answer.end() && e->is_string()) {
    message = *e;
  }
  out["message"] = std::move(message);
  out["ok"] = false;
  return out;
}

}  // namespace

Json failure(std::string_view code, std::string_view message) {
  Json out = Json::object();
  out["code"] = std::string(code);
  out["message"] = std::string(message);
  out["ok"] = false;
  return out;
}

Json run_cli(const shell::App& app, const std::vector<std::string>& args, const std::optional<fs::path>& cwd,
             const std::vector<EnvPair>& env, std::size_t stdout_cap, std::chrono::milliseconds timeout) {
  auto program = bundled_cli::resolve_cli_binary(app);
  if (!program) return failure("cli_missing", "The bundled CLI is missing.");

  ProcessInvocation invocation;
  invocation.cwd = cwd;
  invocation.program = program->string();
  invocation.args = args;
  invocation.env = env;
  invocation.stdout_cap = stdout_cap;
  invocation.stderr_cap = kRunStderrCap;
  invocation.timeout = timeout;
  // Nothing ever cancels these runs: they end by themselves or by the time-out.
  auto run = ai_tool_setup_process::run_invocation(invocation, ai_tool_setup_process::new_cancel_flag());
  if (!run) return failure("cli_interrupted", run.error());

  const auto& out = *run;
  // Tested before parsing, because cut-off output may no longer be whole JSON. A run that both
  // overflowed and timed out is reported as too large.
  if (out.stdout_truncated) return failure("output_too_large", "The bundled CLI printed more than Tarvels reads.");
  if (out.timed_out) return failure("timed_out", "The bundled CLI took too long.");
  auto parsed = json::parse(text::trim(out.stdout_text));
  if (!parsed || !parsed->is_object()) {
    auto err_text = text::trim(out.stderr_text);
    // What the program wrote to stderr becomes the message only when it is complete and not blank.
    if (!out.stderr_truncated && !err_text.empty()) return failure("malformed_output", err_text);
    return failure("malformed_output", "The bundled CLI gave no answer Tarvels could read.");
  }
  Json answer = std::move(parsed).value();
  // All three must hold. The mere presence of an `error` member makes the run a failure, even
  // after a successful exit.
  if (out.success && out.finished && !answer.contains("error")) {
    // Overwrites any `ok` the program printed, and comes before the call below so that the member
    // is part of what gets ordered.
    answer["ok"] = true;
    return tarvels_roots::members_by_name(answer);
  }
  return failure_from(answer);
}

Result<std::vector<EnvPair>> bridge_environment(const shell::App& app, std::string workspace, std::string api_url) {
  auto token = tarvels_roots::session_token_if_any(app);
  if (!token) return err(kSignInAgain);
  return desktop_session::environment(*token, workspace, api_url);
}

Result<std::string> validate_name(std::string_view name) {
  auto trimmed = text::trim(name);
  auto chars = scalar_count(trimmed);
  // The limit is in code points, not bytes: 80 times "é" is 160 bytes and still passes. Refusing
  // zero here also makes front() valid below.
  if (chars == 0 || chars > kMaxNameChars)
    return err("A Tarvel's name has 1 to " + std::to_string(kMaxNameChars) + " characters.");
  // The name becomes a program argument of its own, where a leading '-' could be read as an
  // option.
  if (text::has_control_chars(trimmed) || trimmed.front() == '-') return err("That name can't be used for a Tarvel.");
  return std::string(trimmed);
}

Result<std::string> validate_root(std::string_view root) {
  if (root.empty() || root.front() != '/') return err("The project folder must be an absolute path.");
  std::error_code ec;
  // With an error code passed in, a folder that can't be examined gives false instead of throwing,
  // so it gets the same answer as a missing one.
  if (!fs::is_directory(fs::path(root), ec)) return err("The project folder is no longer there.");
  return std::string(root);
}

std::vector<std::string> make_args(const std::string& trimmed_name) {
  return {"init",
          "--new-tarvel",
          "--name",
          trimmed_name,
          "--visibility",
          "private",
          "--auth",
          "desktop",
          "--codex-network-access",
          "preserve",
          "--codex-command-access",
          "preserve",
          "--git-hook",
          "leave",
          "--general-guidance",
          "off",
          "--needs-setup",
          "--yes",
          "--json"};
}

std::vector<std::string> candidates_args() { return {"folder", "candidates", "--json"}; }

void install_first_tarvels_commands(commands::CommandHandlers& table) {
  table.set_handler("first_tarvels_make", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto root = call.text("rootDir");
    auto name = call.text("name");
    auto workspace = call.text("workspace");
    auto api_url = call.text("apiUrl");
    auto trimmed = validate_name(name);
    if (!trimmed) return failure("invalid_name", trimmed.error());
    auto folder = validate_root(root);
    if (!folder) return failure("folder_unavailable", folder.error());
    auto& app = call.app();
    // The texts are copied into the worker but `app` is held by reference; the handler stays in
    // get() below until the worker is done.
    auto job = app.runtime().spawn_blocking<Json>(
        "Tarvel creation", [&app, workspace, api_url, name = *trimmed, folder = *folder]() -> Result<Json> {
          auto env = bridge_environment(app, workspace, api_url);
          // Returned as the worker's successful value, so the caller gets an envelope with `ok`
          // false and not a rejected command.
          if (!env) return failure("not_signed_in", env.error());
          return run_cli(app, make_args(name), fs::path(folder), *env, kFolderRunStdoutCap, kFolderRunTimeout);
        });
    auto answer = job.get();
    if (!answer) return commands::reject(answer.error());
    return std::move(answer).value();
  });

  table.set_handler("first_tarvels_candidates", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto& app = call.app();
    auto job = app.runtime().spawn_blocking<Json>("Folder scan", [&app]() -> Result<Json> {
      // Needs no sign-in: no session is looked up and no environment pairs are passed.
      return run_cli(app, candidates_args(), std::nullopt, {}, kCandidatesStdoutCap, kCandidatesTimeout);
    });
    auto answer = job.get();
    if (!answer) return commands::reject(answer.error());
    return std::move(answer).value();
  });
}

}  // namespace tarvels::first_tarvels
