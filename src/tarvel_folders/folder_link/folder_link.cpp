/*
 * Offers three commands that tie folders to tarvels by running the bundled CLI. Each handler
 * validates its arguments, builds the program's argument list and hands both to one shared
 * function. That function holds the coding-folder lock while a blocking worker gets the session
 * environment and runs the program, then releases it and sorts the envelope into success or
 * failure. Every failure, from a bad argument to a failed worker, reaches the caller as a
 * rejection carrying a code and a message.
 */
#include "tarvel_folders/folder_link/folder_link.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#include "tarvel_folders/tarvels_roots/mutation_lock.h"
#include "common/json.h"
#include "common/runtime.h"
#include "common/text.h"
#include "tarvel_folders/first_tarvels/first_tarvels.h"
#include "shell/commands.h"
#include "shell/shell.h"

namespace tarvels::folder_link {

namespace {

namespace fs = std::filesystem;

// Serves both as the list of accepted names and as the order in which validate_tools writes them,
// so moving an entry changes the `--tools` value.
constexpr std::string_view kTools[] = {"claude", "codex", "cursor", "copilot", "gemini"};
// Counts only what follows the prefix: "tarvel_" plus 100 characters, 107 in all, is the longest
// tarvel id accepted.
constexpr std::size_t kMaxIdTail = 100;

// Plain ASCII ranges, so the result doesn't depend on the locale; slashes, dots, spaces and commas
// are all refused.
bool id_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool prefixed_id(std::string_view text, std::string_view prefix) {
  // substr clamps its length, so a text shorter than the prefix just compares unequal. "tarvel_a1"
  // passes, while "tarvel_" alone fails below on its empty tail.
  if (text.substr(0, prefix.size()) != prefix) return false;
  auto tail = text.substr(prefix.size());
  if (tail.empty() || tail.size() > kMaxIdTail) return false;
  for (char c : tail)
    if (!id_char(c)) return false;
  return true;
}

std::string fill(std::string_view templ, std::string_view value) {
  return text::replace_all(std::string(templ), "{}", value);
}

// What one command hands to the shared run: its program arguments, folder,
// session, time-out and the wording of a failed worker.
struct FolderRun {
  std::vector<std::string> args;
  std::optional<fs::path> cwd;
  std::string workspace;
  std::string api_url;
  std::chrono::milliseconds timeout;
  // Only the pointer is kept, so the text must outlive the run; the callers pass string literals.
  const char* task_label;  // "<label> task failed: {}"
};

// What the worker brings back: when `refused` is set the program was not run and `envelope` means
// nothing.
struct JobAnswer {
  std::optional<FolderLinkFailure> refused;
  Json envelope;
};

commands::CommandResult rejected(const FolderLinkFailure& f) { return err_value(f.to_json()); }

// Three kinds of trouble meet here. A missing session comes back in `refused`, a failed worker as
// the job's error, and a failed program run inside the envelope, where settle() finds it.
commands::CommandResult run_under_lock(shell::App& app, FolderRun run) {
  std::optional<FolderLinkFailure> failed;
  Json envelope;
  {
    // Held until the end of this block, which includes the wait for the worker, so other holders
    // of this lock can't overlap with the program's run. The wait can last as long as the run's
    // time-out.
    auto guard = coding_folders::CODING_FOLDER_MUTATION_LOCK.lock();
    // `run` is copied into the worker while `app` is only referenced; get() below keeps this
    // function from returning first.
    auto job = app.runtime().spawn_blocking<JobAnswer>(run.task_label, [&app, run]() -> Result<JobAnswer> {
      auto env = first_tarvels::bridge_environment(app, run.workspace, run.api_url);
      if (!env) return JobAnswer{refuse("not_signed_in", env.error()), Json()};
      return JobAnswer{std::nullopt, first_tarvels::run_cli(app, run.args, run.cwd, *env,
                                                            first_tarvels::kFolderRunStdoutCap, run.timeout)};
    });
    auto answer = job.get();
    if (!answer) {
      failed = refuse("cli_interrupted", answer.error());
    } else if (answer->refused) {
      failed = std::move(answer->refused);
    } else {
      envelope = std::move(answer->envelope);
    }
  }
  // From here on the lock is released; only local values are left to handle.
  if (failed) return rejected(*failed);
  auto settled = settle(envelope);
  if (!settled) return rejected(settled.error());
  return std::move(settled).value();
}

}  // namespace

Json FolderLinkFailure::to_json() const {
  Json out = Json::object();
  out["code"] = code;
  out["message"] = message;
  return out;
}

FolderLinkFailure refuse(std::string_view code, std::string_view message) {
  return FolderLinkFailure{std::string(code), std::string(message)};
}

Result<Json, FolderLinkFailure> settle(const Json& envelope) {
  if (envelope.is_object()) {
    auto ok = envelope.find("ok");
    // The type is tested before the value is read, so an `ok` of 1 or "true" counts as failure.
    if (ok != envelope.end() && ok->is_boolean() && ok->get<bool>()) return envelope;
  }
  std::string code = "cli_failed";
  std::string message = "The bundled CLI could not finish.";
  if (envelope.is_object()) {
    // Code and message fall back separately: {"code": "timed_out", "message": 7} keeps its code
    // and gets the default message. Other members, such as `details`, are dropped.
    if (auto c = envelope.find("code"); c != envelope.end() && c->is_string()) code = c->get<std::string>();
    if (auto m = envelope.find("message"); m != envelope.end() && m->is_string()) message = m->get<std::string>();
  }
  return err_value(refuse(code, message));
}

// Looks only at the text and never at the disk, so it also accepts a folder that no longer exists.
// A path with control characters gets the same wording as a relative one.
Result<std::string, FolderLinkFailure> absolute(std::string_view path, std::string_view label) {
  if (path.empty() || path.front() != '/' || text::has_control_chars(path))
    return err_value(refuse("folder_unavailable", fill("{} must be an absolute path.", label)));
  return std::string(path);
}

Result<std::string, FolderLinkFailure> existing_folder(std::string_view path, std::string_view label) {
  auto checked = absolute(path, label);
  if (!checked) return checked;
  std::error_code ec;
  // An error while looking counts as not being there, because the error code overload returns
  // false instead of throwing.
  if (!fs::is_directory(fs::path(*checked), ec))
    return err_value(refuse("folder_unavailable", fill("{} is no longer there.", label)));
  return checked;
}

Result<std::string, FolderLinkFailure> validate_tarvel(std::string_view id) {
  if (!prefixed_id(id, "tarvel_")) return err_value(refuse("invalid_tarvel", "That Tarvel can't be linked."));
  return std::string(id);
}

Result<std::string, FolderLinkFailure> validate_tools(const std::vector<std::string>& tools) {
  // The whole list is checked before anything is joined: one unknown name refuses the request
  // instead of being left out quietly.
  for (const auto& t : tools) {
    bool known = false;
    for (auto name : kTools) known = known || t == name;
    if (!known) return err_value(refuse("invalid_tools", fill("Tarvels doesn't set up a tool named {}.", t)));
  }
  std::string joined;
  // Walking the fixed list instead of the request removes duplicates and the caller's order:
  // {"gemini", "claude", "gemini"} becomes "claude,gemini". An empty request succeeds with an
  // empty text.
  for (auto name : kTools) {
    bool named = false;
    for (const auto& t : tools) named = named || t == name;
    if (!named) continue;
    if (!joined.empty()) joined += ',';
    joined += name;
  }
  return joined;
}

Result<std::string, FolderLinkFailure> validate_repository(std::string_view repository) {
  // "none" is a value of its own; anything else needs the prefix and a tail, so "cs_12" passes and
  // "cs_" is refused.
  if (repository == "none" || prefixed_id(repository, "cs_")) return std::string(repository);
  return err_value(refuse("invalid_repository", "A folder links to one of the Tarvel's repositories, or to none."));
}

// Expects values that have passed the validators. `tools` may be empty and still takes up its own
// element, so the option after it isn't taken for its value.
std::vector<std::string> link_args(const std::string& tarvel_id, const std::string& tools,
                                   const std::string& repository) {
  return {"init",
          "--tarvel",
          tarvel_id,
          "--yes",
          "--auth",
          "desktop",
          "--tools",
          tools,
          "--general-guidance",
          "off",
          "--git-hook",
          "leave",
          "--codex-network-access",
          "preserve",
          "--codex-command-access",
          "preserve",
          "--repository",
          repository,
          "--json"};
}

std::vector<std::string> relocate_args(const std::string& from, const std::string& to, bool plan) {
  std::vector<std::string> args{"roots", "relocate", "--from", from, "--to", to};
  if (plan) args.emplace_back("--plan");
  args.emplace_back("--json");
  return args;
}

std::vector<std::string> codex_app_args(const std::string& tarvel_id) {
  return {"agent", "tarvel-folder", "--tarvel", tarvel_id, "--json"};
}

void install_folder_link_commands(commands::CommandHandlers& table) {
  table.set_handler("link_tarvel_folder", [](const commands::CommandCall& call) -> commands::CommandResult {
    // The checks run in this order and the first one to fail is the one reported.
    auto root = existing_folder(call.text("rootDir"), "The folder");
    if (!root) return rejected(root.error());
    auto id = validate_tarvel(call.text("tarvelId"));
    if (!id) return rejected(id.error());
    auto tools = validate_tools(call.list("tools"));
    if (!tools) return rejected(tools.error());
    auto repository = validate_repository(call.text("repository"));
    if (!repository) return rejected(repository.error());
    // The argument list doesn't name the folder to link; the program learns it from its working
    // directory.
    return run_under_lock(call.app(), FolderRun{link_args(*id, *tools, *repository), fs::path(*root),
                                                call.text("workspace"), call.text("apiUrl"),
                                                first_tarvels::kFolderRunTimeout, "Folder link"});
  });

  table.set_handler("relocate_tarvel_folder", [](const commands::CommandCall& call) -> commands::CommandResult {
    // The old folder only has to be an absolute path, since after a move nothing may be left
    // there.
    auto from = absolute(call.text("from"), "The old folder");
    if (!from) return rejected(from.error());
    auto to = existing_folder(call.text("to"), "The new folder");
    if (!to) return rejected(to.error());
    bool plan = call.optional_boolean("plan").value_or(false);
    // Both folders are in the arguments, so no working directory is set.
    return run_under_lock(call.app(), FolderRun{relocate_args(*from, *to, plan), std::nullopt, call.text("workspace"),
                                                call.text("apiUrl"), std::chrono::seconds(60),
                                                "Folder relocation"});
  });

  table.set_handler("link_codex_app_tarvel_folder", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto id = validate_tarvel(call.text("tarvelId"));
    if (!id) return rejected(id.error());
    return run_under_lock(call.app(), FolderRun{codex_app_args(*id), std::nullopt, call.text("workspace"),
                                                call.text("apiUrl"), first_tarvels::kFolderRunTimeout,
                                                "Codex app setup"});
  });
}

}  // namespace tarvels::folder_link
