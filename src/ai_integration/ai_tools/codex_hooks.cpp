/*
 * Turns a list of coding folders into one program run per folder and gathers the answers into a
 * batch result. Repairing and approving take the lock, check the list, build the arguments and
 * hand over to run_batch, with one small function that reads an answer and one that tells whether
 * a folder succeeded. Turning Codex off is a single run whose JSON answer goes back as it is. The
 * to_json functions shape a finished batch for the caller.
 */
#include "ai_integration/ai_tools/codex_hooks.h"

#include <functional>
#include <set>

#include "ai_integration/ai_tools/discovery.h"
#include "cli_agent/bundled_cli/bundled_cli.h"
#include "tarvel_folders/tarvels_roots/mutation_lock.h"
#include "common/json.h"
#include "shell/shell.h"

namespace tarvels::ai_tools {
namespace {

using coding_folders::CODING_FOLDER_MUTATION_LOCK;

// The text must be an absolute path and name a folder at this moment: "src" is refused even if
// such a folder exists below the working folder.
bool usable_folder(const std::string& text) { return !text.empty() && text[0] == '/' && names_folder(text); }

Json error_json(const std::optional<std::string>& error) { return error ? Json(*error) : Json(nullptr); }

// One run per distinct folder text, in the order given. A run that fails
// leaves its folder's result with the error; `fill` reads a run's answer
// into the result of the folder that the answer names. The batch is ok when
// `done` holds for every folder's result.
template <class Batch, class Fill, class Done>
Batch run_batch(shell::App& app, const std::vector<std::string>& root_dirs, const std::vector<std::string>& args,
                const std::vector<EnvPair>& env, Fill fill, Done done) {
  Batch batch;
  std::set<std::string> seen;
  for (const auto& root : root_dirs) {
    // Compares the text only: "/a" and "/a/" count as two folders and give two runs.
    if (!seen.insert(root).second) continue;
    // get() waits for the run before the loop goes on, so the runs of a batch do not overlap. A
    // folder that is not usable starts no run and becomes an error in the same form as a failed
    // one.
    Result<Json> run = usable_folder(root) ? bundled_cli::run_bundled_cli_json_async(app, args, env, root).get()
                                           : Result<Json>(err(kCodingFolderGone));
    typename decltype(Batch::results)::value_type r;
    if (!run) {
      r.root_dir = root;
      r.error = std::move(run).error();
    } else {
      // A successful result carries the folder as the answer spells it, which can differ from the
      // text that was asked for.
      r.root_dir = run->at("root").get<std::string>();
      fill(r, *run);
    }
    batch.results.push_back(std::move(r));
  }
  // ok starts as true and one failed folder turns it false for good; with three folders and one
  // failure the batch still holds three results.
  for (const auto& r : batch.results) batch.ok = batch.ok && done(r);
  return batch;
}

// The answer of a batch: its results with the fields that `fields` writes
// between the folder and the error.
template <class Batch, class Fields>
Json batch_json(const Batch& batch, Fields fields) {
  Json results = Json::array();
  for (const auto& r : batch.results) {
    Json o = Json::object();
    o["rootDir"] = r.root_dir;
    fields(o, r);
    o["error"] = error_json(r.error);
    results.push_back(std::move(o));
  }
  Json out = Json::object();
  out["ok"] = batch.ok;
  out["results"] = std::move(results);
  return out;
}

}  // namespace

Json to_json(const CodexHookRepairBatchResult& batch) {
  return batch_json(batch, [](Json& o, const CodexHookRepairRootResult& r) {
    o["repaired"] = r.repaired;
    o["files"] = r.files;
  });
}

Json to_json(const CodexHookApprovalBatchResult& batch) {
  return batch_json(batch, [](Json& o, const CodexHookApprovalRootResult& r) {
    o["approved"] = r.approved;
    o["approvedCount"] = r.approved_count;
  });
}

std::vector<std::string> tarvels_codex_hook_repair_args(const std::optional<std::string>& network_access,
                                                        bool preserve_command_access) {
  std::vector<std::string> args{"hooks", "codex", "repair", "--json"};
  // With "enable" and true the list ends in --network-access enable --preserve-command-access;
  // with nothing and false it ends at --json.
  if (network_access) {
    args.push_back("--network-access");
    args.push_back(*network_access);
  }
  if (preserve_command_access) args.push_back("--preserve-command-access");
  return args;
}

std::vector<std::string> tarvels_codex_hook_approve_args() { return {"hooks", "codex", "approve", "--json"}; }

Result<CodexHookRepairBatchResult> repair_tarvels_codex_hooks(shell::App& app,
                                                              const std::vector<std::string>& root_dirs,
                                                              const std::optional<std::string>& network_access,
                                                              bool preserve_command_access) {
  auto guard = CODING_FOLDER_MUTATION_LOCK.lock();
  if (root_dirs.empty()) return err("Choose at least one coding folder to repair.");
  // Counts the list as given, before duplicates are dropped: 65 copies of one folder are refused.
  // The 64 in the text must follow the constant.
  if (root_dirs.size() > kMaxCodexHookFolders) return err("At most 64 coding folders can be repaired at once.");
  if (network_access && *network_access != "enable" && *network_access != "preserve")
    return err("Codex network access must be either enable or preserve when provided.");
  auto batch = run_batch<CodexHookRepairBatchResult>(
      app, root_dirs, tarvels_codex_hook_repair_args(network_access, preserve_command_access), {},
      [](CodexHookRepairRootResult& r, const Json& answer) {
        r.repaired = true;
        r.files = answer.at("files").get<std::vector<std::string>>();
      },
      [](const CodexHookRepairRootResult& r) { return r.repaired; });
  return batch;
}

Result<CodexHookApprovalBatchResult> approve_tarvels_codex_hooks(shell::App& app,
                                                                 const std::vector<std::string>& root_dirs) {
  auto guard = CODING_FOLDER_MUTATION_LOCK.lock();
  if (root_dirs.empty()) return err("Choose at least one coding folder to approve.");
  if (root_dirs.size() > kMaxCodexHookFolders) return err("At most 64 coding folders can be approved at once.");
  // Looked up once, so that each run of the batch gets the same program; when none is found the
  // environment gets no extra pair.
  auto env = codex_binary_environment(find_codex_binary());
  auto batch = run_batch<CodexHookApprovalBatchResult>(
      app, root_dirs, tarvels_codex_hook_approve_args(), env,
      [](CodexHookApprovalRootResult& r, const Json& answer) {
        r.approved = true;
        r.approved_count = answer.at("approvedCount").get<std::uint64_t>();
      },
      [](const CodexHookApprovalRootResult& r) { return r.approved; });
  return batch;
}

Result<Json> disable_tarvels_codex(shell::App& app, const std::string& root_dir) {
  auto guard = CODING_FOLDER_MUTATION_LOCK.lock();
  // The folder is named in the arguments and is not tested here, so a folder that has since
  // vanished is still passed to the program.
  return bundled_cli::run_bundled_cli_json_async(app, {"roots", "disable-codex", "--root", root_dir, "--json"}, {},
                                                 std::nullopt)
      .get();
}

}  // namespace tarvels::ai_tools
