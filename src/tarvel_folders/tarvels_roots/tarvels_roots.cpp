/*
 * Carries commands from the command table to the bundled command-line program and relays its JSON
 * answers. A handler checks its input, builds an argument list, adds the desktop session's
 * environment where the subcommand takes one, and blocks on the run's future; an error on the way
 * becomes a rejection. Preview and apply share one function per subcommand and differ in a flag
 * that selects --dry-run or --yes. Applying an init and repairing a batch hold the coding folder
 * mutation lock while the program runs, so those two can't overlap.
 */
#include "tarvel_folders/tarvels_roots/tarvels_roots.h"

#include <system_error>
#include <unordered_set>

#include "ai_integration/ai_tools/discovery.h"
#include "ai_integration/ai_tools/preferences.h"
#include "cli_agent/bundled_cli/bundled_cli.h"
#include "tarvel_folders/tarvels_roots/mutation_lock.h"
#include "common/json.h"
#include "common/text.h"
#include "cli_agent/bundled_cli/desktop_session.h"
#include "tarvel_folders/first_tarvels/first_tarvels.h"
#include "tarvel_folders/folder_link/folder_link.h"
#include "shell/commands.h"
#include "shell/shell.h"
#include "tarvel_folders/tarvels_roots/member_order.h"
#include "tarvel_folders/tarvels_roots/session.h"

namespace tarvels::tarvels_roots {

namespace {

namespace fs = std::filesystem;

// Compared byte for byte, so "claude" is accepted and "Claude" is not. The accepted text goes on
// unchanged as the value of --tool.
constexpr std::string_view kRepairTools[] = {"codex", "copilot", "claude", "cursor", "gemini"};

// A failed run is rejected with its own error; a good answer goes out with its members put in name
// order.
commands::CommandResult relayed(Result<Json> answer) {
  if (!answer) return commands::reject(std::move(answer).error());
  return members_by_name(*answer);
}

// One folder's entry in the batch answer. The repaired member is derived from the absence of an
// error, so the two can't disagree: no error gives true and null, a text gives false and that
// text.
Json repair_result(const std::string& root, const std::optional<std::string>& error) {
  Json r = Json::object();
  r["rootDir"] = root;
  r["repaired"] = !error;
  r["files"] = Json::array();
  r["error"] = error ? Json(*error) : Json(nullptr);
  return r;
}

// The compact JSON text of the answers, members by name at every depth.
Result<std::string> answers_text(const Json& answers) {
  // With the members sorted, equal answers give the same argument text whatever order the page
  // sent them in.
  auto text = json::dump(members_by_name(answers));
  // Only a negative number begins so; it would read as an option.
  if (!text.empty() && text.front() == '-') return err("Tarvels can't hand these set-up answers to its terminal tool.");
  return text;
}

}  // namespace

std::vector<std::string> tarvels_roots_list_args(bool sync) {
  std::vector<std::string> args{"roots", "list"};
  if (sync) args.emplace_back("--sync");
  args.emplace_back("--hook-health");
  args.emplace_back("--json");
  return args;
}

// In a batch at most one folder passes report as true, so of five usable folders four runs carry
// --no-report.
std::vector<std::string> tarvels_doctor_fix_args(const std::string& tool, const std::string& code, bool report) {
  std::vector<std::string> args{"doctor", "--fix", "--tool", tool, "--code", code};
  if (!report) args.emplace_back("--no-report");
  args.emplace_back("--json");
  return args;
}

bool is_repair_tool(std::string_view tool) {
  for (auto t : kRepairTools)
    if (tool == t) return true;
  return false;
}

// Accepts 1 to 40 bytes of a to z and underscore. The text therefore can't begin with a dash and
// be read as an option: "stale_link" passes, while "Stale", "a-b" and "code2" don't.
bool is_issue_code(std::string_view code) {
  if (code.empty() || code.size() > kMaxIssueCodeBytes) return false;
  for (char c : code)
    if (!((c >= 'a' && c <= 'z') || c == '_')) return false;
  return true;
}

bool usable_folder(const std::string& folder) {
  if (folder.empty() || folder.front() != '/') return false;
  std::error_code ec;
  // The overload with an error code answers false for a missing or unreachable path where the
  // other would throw. The answer holds for this moment, which is why the repair loop asks again
  // right before each run.
  return fs::is_directory(fs::path(folder), ec);
}

// Judges the text alone and doesn't touch the disk, so a folder that passes may still be missing.
Status check_root_dir(std::string_view root_dir) {
  if (root_dir.empty() || root_dir.front() != '/' || text::has_control_chars(root_dir))
    return err("The folder must be an absolute path.");
  return {};
}

// The session token and the answers text are settled before the run, so a missing session or an
// answer that can't be handed over starts no program.
Result<Json> run_repository_init(shell::App& app, std::string root_dir, std::string workspace, std::string api_url,
                                 Json answers, bool apply) {
  auto token = desktop_session_token(app);
  if (!token) return err(std::move(token).error());
  auto answers_json = answers_text(answers);
  if (!answers_json) return err(std::move(answers_json).error());
  std::vector<std::string> args{"init", "--answers-json", *answers_json, apply ? "--yes" : "--dry-run", "--json"};
  auto env = desktop_session::environment(*token, workspace, api_url);
  // The folder travels as the working directory here; uninit names it with --root and passes no
  // working directory.
  return bundled_cli::run_bundled_cli_json_async(app, std::move(args), std::move(env), fs::path(root_dir)).get();
}

Result<Json> run_repository_uninit(shell::App& app, std::string root_dir, std::string workspace, std::string api_url,
                                   bool apply) {
  auto token = desktop_session_token(app);
  if (!token) return err(std::move(token).error());
  std::vector<std::string> args{"uninit", "--root", root_dir, apply ? "--yes" : "--dry-run", "--json"};
  auto env = desktop_session::environment(*token, workspace, api_url);
  return bundled_cli::run_bundled_cli_json_async(app, std::move(args), std::move(env), std::nullopt).get();
}

void install_tarvels_roots_commands(commands::CommandHandlers& table) {
  table.set_handler("list_tarvels_roots", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto workspace = call.optional_text("workspace");
    auto api_url = call.optional_text("apiUrl");
    auto& app = call.app();
    auto token = session_token_if_any(app);
    // Listing works without a session. The token, the workspace and the address must all be there
    // for --sync; if one is missing, the command falls back to a plain listing and doesn't fail.
    bool sync = token && workspace && api_url;
    std::vector<EnvPair> env;
    if (sync) env = desktop_session::environment(*token, *workspace, *api_url);
    // Added after the session's variables and outside the condition, so a plain listing gets them
    // too.
    for (auto& pair : ai_tools::codex_binary_environment(ai_tools::find_codex_binary()))
      env.push_back(std::move(pair));
    return relayed(
        bundled_cli::run_bundled_cli_json_async(app, tarvels_roots_list_args(sync), std::move(env), std::nullopt)
            .get());
  });

  table.set_handler("inspect_tarvels_root", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto root = call.text("rootDir");
    if (auto checked = check_root_dir(root); !checked) return commands::reject(checked.error());
    return relayed(bundled_cli::run_bundled_cli_json_async(call.app(), {"roots", "inspect", "--root", root, "--json"},
                                                           {}, std::nullopt)
                       .get());
  });

  table.set_handler("preview_tarvels_init", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto root = call.text("rootDir");
    if (auto checked = check_root_dir(root); !checked) return commands::reject(checked.error());
    return relayed(run_repository_init(call.app(), root, call.text("workspace"), call.text("apiUrl"),
                                       call.value("answers"), false));
  });

  table.set_handler("apply_tarvels_init", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto root = call.text("rootDir");
    if (auto checked = check_root_dir(root); !checked) return commands::reject(checked.error());
    // The variable has to outlive the locked block below, and a Result must hold something from
    // the start. The block assigns it before it is read.
    Result<Json> answer = err(std::string());
    {
      // The run blocks until the program ends, so the lock covers the whole change to the folder.
      // It is released before the answer is relayed.
      auto guard = coding_folders::CODING_FOLDER_MUTATION_LOCK.lock();
      answer = run_repository_init(call.app(), root, call.text("workspace"), call.text("apiUrl"),
                                   call.value("answers"), true);
    }
    return relayed(std::move(answer));
  });

  table.set_handler("preview_tarvels_uninit", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto root = call.text("rootDir");
    if (auto checked = check_root_dir(root); !checked) return commands::reject(checked.error());
    return relayed(run_repository_uninit(call.app(), root, call.text("workspace"), call.text("apiUrl"), false));
  });

  table.set_handler("apply_tarvels_uninit", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto root = call.text("rootDir");
    if (auto checked = check_root_dir(root); !checked) return commands::reject(checked.error());
    auto& app = call.app();
    auto answer = run_repository_uninit(app, root, call.text("workspace"), call.text("apiUrl"), true);
    if (!answer) return commands::reject(std::move(answer).error());
    // Reached after the program succeeded, so a failed uninit leaves the root's preferences in
    // place. An error here rejects the command although the uninit itself has already run.
    if (auto cleaned = ai_tools::remove_ai_tools_preferences_for_root(app, root); !cleaned)
      return commands::reject(cleaned.error());
    return members_by_name(*answer);
  });

  table.set_handler("repair_tarvels_folder_issue", [](const commands::CommandCall& call) -> commands::CommandResult {
    // Held from here to the return, so the batch counts as one change and no other holder of the
    // lock gets in between two folders.
    auto guard = coding_folders::CODING_FOLDER_MUTATION_LOCK.lock();
    auto dirs = call.list("rootDirs");
    auto tool = call.text("tool");
    auto code = call.text("code");
    if (dirs.empty()) return commands::reject("Choose at least one coding folder to repair.");
    // Counts the list as it was sent, before duplicates are dropped: 65 copies of one folder are
    // refused.
    if (dirs.size() > kMaxRepairFolders) return commands::reject("At most 64 coding folders can be repaired at once.");
    if (!is_repair_tool(tool)) return commands::reject("Unknown coding tool.");
    if (!is_issue_code(code)) return commands::reject("Unknown folder issue.");

    std::vector<std::string> folders;
    // Keeps the first of equal texts and their order: /a, /b, /a becomes /a, /b. Texts are
    // compared, not folders, so /a and /a/ stay two entries. The set copies a text before it is
    // moved into the list.
    std::unordered_set<std::string> seen;
    for (auto& d : dirs)
      if (seen.insert(d).second) folders.push_back(std::move(d));

    std::optional<std::size_t> report_at;
    // Walks backwards to the last usable folder. The test comes before the decrement, so the
    // unsigned index ends at 0 without wrapping. With /a and /b usable and /c gone, report_at
    // becomes 1.
    for (std::size_t i = folders.size(); i-- > 0;) {
      if (usable_folder(folders[i])) {
        report_at = i;
        break;
      }
    }

    auto& app = call.app();
    bool all_repaired = true;
    Json results = Json::array();
    for (std::size_t i = 0; i < folders.size(); ++i) {
      const auto& folder = folders[i];
      // Checked again because earlier runs took time and the folder may have gone since. It is
      // noted as failed and the batch goes on.
      if (!usable_folder(folder)) {
        results.push_back(repair_result(folder, kFolderUnavailable));
        all_repaired = false;
        continue;
      }
      // The comparison is true for the chosen index alone; an empty optional equals no index.
      auto run = bundled_cli::run_bundled_cli_json_async(app, tarvels_doctor_fix_args(tool, code, report_at == i), {},
                                                         fs::path(folder))
                     .get();
      // Success of the run is all that counts; the program's JSON answer isn't read.
      if (run) {
        results.push_back(repair_result(folder, std::nullopt));
      } else {
        results.push_back(repair_result(folder, run.error()));
        all_repaired = false;
      }
    }
    // The command resolves even when folders failed. The ok member is false if one did, and
    // results holds one entry per distinct folder in the order they were sent.
    Json batch = Json::object();
    batch["ok"] = all_repaired;
    batch["results"] = std::move(results);
    return batch;
  });
}

void install_tarvel_folder_commands(commands::CommandHandlers& table) {
  install_tarvels_roots_commands(table);
  folder_link::install_folder_link_commands(table);
  first_tarvels::install_first_tarvels_commands(table);
}

}  // namespace tarvels::tarvels_roots
