#pragma once
// Preparing a tarvel's repository on the disk: a fresh non-interactive clone
// into an empty destination, or the adoption, untouched, of a checkout of the
// same repository. Whatever the attempt cloned and cannot use is removed
// again; a folder that had entries before is never changed.
#include <filesystem>
#include <optional>
#include <string>

#include "common/json_fwd.h"
#include "common/result.h"
#include "tarvel_folders/repository_setup/failure.h"
#include "tarvel_folders/repository_setup/git.h"

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::repository_setup {

struct PrepareTarvelRepositoryInput {
  std::string destination_dir;
  std::string clone_url;
  std::string repository_fingerprint;
  std::optional<std::string> repository_subpath;

  static Result<PrepareTarvelRepositoryInput> from_json(const Json& value);
};

enum class RepositoryPreparationAction { Cloned, Adopted };

struct PrepareTarvelRepositoryResult {
  std::string root_dir;
  RepositoryPreparationAction action = RepositoryPreparationAction::Cloned;
  std::string repository_fingerprint;
  std::string remote_name;

  Json to_json() const;
};

Result<PrepareTarvelRepositoryResult, RepositoryPreparationFailure> prepare_tarvel_repository_with_runner(
    GitRunner& runner, const PrepareTarvelRepositoryInput& input);

Result<void, RepositoryPreparationFailure> clone_repository(GitRunner& runner, const std::filesystem::path& destination,
                                                            const std::string& clone_url);

// The root itself, or the folder the subpath names inside it, which must
// not lead out of the checkout.
Result<std::filesystem::path> resolve_repository_subpath(const std::filesystem::path& root,
                                                         const std::optional<std::string>& subpath);

// prepare_tarvel_repository and inspect_tarvel_repository_destination.
void install_repository_commands(commands::CommandHandlers& table);

}  // namespace tarvels::repository_setup
