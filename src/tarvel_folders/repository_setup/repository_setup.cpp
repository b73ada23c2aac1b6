/*
 * Gets a repository ready in a destination folder and answers the folder to work in, by way of two
 * commands registered for the web interface. Preparation first compares the clone URL with the
 * selected source by fingerprint, and only then looks at the destination. An empty destination is
 * cloned into, a filled one is merely checked for a matching remote, and both ways end in
 * resolving the optional subpath. Failures travel as values with a code, a message and a flag
 * telling whether the folder was left clean. Only contents that came from a clone in the same call
 * are ever cleared.
 */
#include "tarvel_folders/repository_setup/repository_setup.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <future>

#include <fmt/format.h>

#include "common/fs.h"
#include "common/json.h"
#include "common/process.h"
#include "common/runtime.h"
#include "common/text.h"
#include "shell/commands.h"
#include "tarvel_folders/repository_setup/destination.h"
#include "tarvel_folders/repository_setup/record.h"
#include "tarvel_folders/repository_setup/reference.h"

namespace tarvels::repository_setup {
namespace {

namespace stdfs = std::filesystem;
using Code = RepositoryPreparationFailureCode;
using Failure = RepositoryPreparationFailure;

// Used for every lexical refusal; the checks that touch the disk word their own errors.
constexpr const char* kUnsafeSubpath = "The repository subpath is not a safe relative folder.";

// The flag defaults to true because most failures come before anything was cloned. Steps that had
// to clear a clone pass the outcome of the clearing instead.
Err<Failure> fail(Code code, std::string message, bool cleaned_up = true) {
  return err_value(Failure{code, std::move(message), cleaned_up});
}

// With a null buffer realpath allocates the result itself, so the text is copied into a path
// before the buffer is freed. It fails for a path that does not exist.
Result<stdfs::path> real_path(const stdfs::path& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return err(process::os_error_text(errno));
  stdfs::path out(resolved);
  ::free(resolved);
  return out;
}

// Whole components: "/a/bc" is not inside "/a/b".
bool lies_inside(const stdfs::path& root, const stdfs::path& path) {
  // Compares names only, so both paths must already be resolved; a link or ".." would be taken at
  // face value. A path equal to the root counts as inside.
  auto r = root.begin(), p = path.begin();
  for (; r != root.end(); ++r, ++p) {
    if (r->empty()) continue;
    if (p == path.end() || *r != *p) return false;
  }
  return true;
}

// A check of the text alone, before the disk is asked: "docs/api" passes, while "/docs", "C:docs",
// "docs\api" and "docs/../api" fail. Links that lead elsewhere are left to the comparison of real
// paths in resolve_repository_subpath.
bool safe_relative(std::string_view subpath) {
  if (text::has_control_chars(subpath) || subpath.find('\\') != std::string_view::npos) return false;
  if (!subpath.empty() && subpath.front() == '/') return false;
  if (subpath.size() >= 2 && ((subpath[0] >= 'a' && subpath[0] <= 'z') || (subpath[0] >= 'A' && subpath[0] <= 'Z')) &&
      subpath[1] == ':')
    return false;
  // For "a/" the first part is "a", then start becomes 2, the length of the text, and the last
  // part is empty, which passes.
  std::size_t start = 0;
  while (start <= subpath.size()) {
    auto end = subpath.find('/', start);
    auto part = subpath.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // "a/./b" and "a//b/" name the same folder as "a/b"; a leading "." or a
    // ".." anywhere is no plain folder name.
    if (part == ".." || (part == "." && start == 0)) return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}

// Whatever is not Cloned reads as "adopted", so a further action needs its own branch here.
std::string_view action_name(RepositoryPreparationAction action) {
  return action == RepositoryPreparationAction::Cloned ? "cloned" : "adopted";
}

}  // namespace

// Fields are checked in order, so the first bad one decides the error, and the input is filled
// only after all four were read.
Result<PrepareTarvelRepositoryInput> PrepareTarvelRepositoryInput::from_json(const Json& value) {
  auto fields = RecordFields::of(value, "PrepareTarvelRepositoryInput", 4);
  if (!fields) return err(fields.error());
  PrepareTarvelRepositoryInput input;
  auto destination = fields->text(0, "destinationDir");
  if (!destination) return err(destination.error());
  auto clone_url = fields->text(1, "cloneUrl");
  if (!clone_url) return err(clone_url.error());
  auto fingerprint = fields->text(2, "repositoryFingerprint");
  if (!fingerprint) return err(fingerprint.error());
  auto subpath = fields->optional_text(3, "repositorySubpath");
  if (!subpath) return err(subpath.error());
  input.destination_dir = std::move(destination).value();
  input.clone_url = std::move(clone_url).value();
  input.repository_fingerprint = std::move(fingerprint).value();
  input.repository_subpath = std::move(subpath).value();
  return input;
}

Json PrepareTarvelRepositoryResult::to_json() const {
  Json out = Json::object();
  out["rootDir"] = root_dir;
  out["action"] = std::string(action_name(action));
  out["repositoryFingerprint"] = repository_fingerprint;
  out["remoteName"] = remote_name;
  return out;
}

// The destination must be empty beforehand, because a run that ends unsuccessfully clears whatever
// the folder holds.
Result<void, Failure> clone_repository(GitRunner& runner, const stdfs::path& destination, const std::string& clone_url) {
  // The two settings keep credential helpers and ssh from waiting for an answer nobody can type.
  // "--" ends the options, so the URL is never read as one, and "." makes git fill the existing
  // folder instead of creating one named after the repository.
  auto output = run_git(runner, destination,
                        {"-c", "credential.interactive=never", "-c", "core.sshCommand=ssh -oBatchMode=yes", "clone",
                         "--", clone_url, "."});
  if (!output) return fail(Code::Unknown, output.error());
  if (output->success) return {};
  // Cleared before the kind of failure is told apart, so both answers below carry the flag.
  // Leftovers would make the next attempt find a filled folder and try to adopt it.
  bool cleaned = clear_directory_contents(destination);
  // The limit is cut down to whole minutes for the message: 90 seconds would read as 1.
  if (output->timed_out) {
    return fail(Code::Network,
                fmt::format("Git could not clone the repository. Git did not finish within {} minutes.",
                            std::chrono::duration_cast<std::chrono::minutes>(kGitNetworkTimeLimit).count()),
                cleaned);
  }
  // The shortened text serves only the message; the failure code is drawn from the full error
  // output.
  auto concise = concise_git_error(output->stderr);
  std::string message = "Git could not clone the repository.";
  if (!concise.empty()) message += " " + concise;
  return fail(classify_clone_failure(output->stderr), std::move(message), cleaned);
}

// A missing or blank subpath gives the root just as it was passed in, while a named folder comes
// back as its real path.
Result<stdfs::path> resolve_repository_subpath(const stdfs::path& root, const std::optional<std::string>& subpath) {
  if (!subpath) return root;
  auto trimmed = text::trim(*subpath);
  if (trimmed.empty()) return root;
  if (!safe_relative(trimmed)) return err(kUnsafeSubpath);
  auto joined = root / std::string(trimmed);
  struct stat st;
  // stat follows links, so a link to a folder gets past this point and is judged by where it
  // really leads further down.
  if (::stat(joined.c_str(), &st) != 0) return err("The repository subpath does not exist in this checkout.");
  if (!S_ISDIR(st.st_mode)) return err("The repository subpath is not a folder.");
  // Both sides are resolved, since a root reached through a link would otherwise not match: with
  // "/tmp" linked to "/private/tmp", the folder "/private/tmp/r/docs" lies inside "/tmp/r" only
  // once the root reads "/private/tmp/r".
  auto real_root = real_path(root);
  if (!real_root) return err("The repository root could not be resolved: " + real_root.error());
  auto real_joined = real_path(joined);
  if (!real_joined) return err("The repository subpath could not be resolved: " + real_joined.error());
  if (!lies_inside(*real_root, *real_joined)) return err("The repository subpath resolves outside this checkout.");
  return *real_joined;
}

Result<PrepareTarvelRepositoryResult, Failure> prepare_tarvel_repository_with_runner(
    GitRunner& runner, const PrepareTarvelRepositoryInput& input) {
  // Both references are read in strict mode. This one only supplies a fingerprint, so the bare
  // host-and-path form is enough.
  auto expected = parse_repository_reference(input.repository_fingerprint, false);
  if (!expected) return fail(Code::Unknown, expected.error());
  auto source = parse_repository_reference(input.clone_url, false);
  if (!source) return fail(Code::Unknown, source.error());
  // A bare host-and-path reference parses but names no URL to clone from.
  if (!source->clone_url) return fail(Code::Unknown, "The repository clone URL must use HTTPS or credential-free SSH.");
  // Fingerprints are compared rather than texts, so an SSH address may stand for a source selected
  // by its HTTPS URL.
  if (source->fingerprint != expected->fingerprint)
    return fail(Code::Unknown, "The repository clone URL does not match the selected Tarvel source.");

  auto path = validate_destination_path(input.destination_dir);
  if (!path) return fail(Code::Unknown, path.error());
  auto destination = prepare_destination(*path);
  if (!destination) return fail(Code::Unknown, destination.error());
  // A reference into `destination`, which therefore has to stay alive and unmoved until the end.
  const auto& folder = destination->path;

  PrepareTarvelRepositoryResult result;
  result.repository_fingerprint = expected->fingerprint;
  if (destination->empty) {
    // The failure is handed on unchanged, as it already says whether the clearing worked.
    if (auto cloned = clone_repository(runner, folder, *source->clone_url); !cloned) return err_value(cloned.error());
    // A fresh clone goes through the same check as an adopted checkout, which also yields the
    // remote name for the answer.
    auto remote = verify_repository_remote(runner, folder, expected->fingerprint);
    if (!remote) {
      bool cleaned = clear_directory_contents(folder);
      return fail(Code::Unknown, remote.error(), cleaned);
    }
    result.action = RepositoryPreparationAction::Cloned;
    result.remote_name = std::move(remote).value();
  } else {
    auto remote = verify_repository_remote(runner, folder, expected->fingerprint);
    // These files were here before the call, so nothing is cleared, and the flag stays true
    // because the call added nothing to remove.
    if (!remote) return fail(Code::NonEmptyDestination, remote.error());
    result.action = RepositoryPreparationAction::Adopted;
    result.remote_name = std::move(remote).value();
  }

  auto root = resolve_repository_subpath(folder, input.repository_subpath);
  if (!root) {
    // The same rule again: a clone made by this call is removed, an adopted checkout stays as it
    // is.
    bool cleaned = result.action == RepositoryPreparationAction::Cloned ? clear_directory_contents(folder) : true;
    // Copied into a string within the statement, because value_or yields a temporary that is gone
    // after it.
    auto quoted = std::string(text::trim(input.repository_subpath.value_or("")));
    return fail(Code::SubpathMissing,
                fmt::format("The repository has no usable folder at \"{}\". {}", quoted, root.error()), cleaned);
  }
  result.root_dir = fs::path_text(*root);
  return result;
}

void install_repository_commands(commands::CommandHandlers& table) {
  // Git can run for minutes, so the work goes to a blocking worker and the handler waits for it.
  // The outer result tells whether the task itself ran through, the inner one carries the answer.
  table.set_handler("prepare_tarvel_repository", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto input = PrepareTarvelRepositoryInput::from_json(call.value("input"));
    if (!input) return call.invalid_args("input", input.error());
    auto task = call.app().runtime().spawn_blocking<commands::CommandResult>(
        "Repository setup", [input = std::move(input).value()]() -> Result<commands::CommandResult> {
          SystemGitRunner runner;
          auto prepared = prepare_tarvel_repository_with_runner(runner, input);
          // A failed preparation still counts as a finished task, so its code and flag reach the
          // caller as JSON instead of being reduced to a text.
          if (!prepared) return commands::CommandResult(err_value(prepared.error().to_json()));
          return commands::CommandResult(prepared->to_json());
        });
    auto outcome = task.get();
    if (!outcome) return err_value(Failure{Code::Unknown, outcome.error(), true}.to_json());
    return std::move(outcome).value();
  });

  // Built like the handler above, except that errors are answered through commands::reject,
  // without a failure code or clean-up flag.
  table.set_handler("inspect_tarvel_repository_destination", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto input = InspectTarvelRepositoryDestinationInput::from_json(call.value("input"));
    if (!input) return call.invalid_args("input", input.error());
    auto task = call.app().runtime().spawn_blocking<commands::CommandResult>(
        "Repository inspection", [input = std::move(input).value()]() -> Result<commands::CommandResult> {
          SystemGitRunner runner;
          auto inspection = inspect_repository_destination_with_runner(runner, input);
          if (!inspection) return commands::CommandResult(commands::reject(inspection.error()));
          return commands::CommandResult(inspection->to_json());
        });
    auto outcome = task.get();
    if (!outcome) return commands::reject(outcome.error());
    return std::move(outcome).value();
  });
}

}  // namespace tarvels::repository_setup
