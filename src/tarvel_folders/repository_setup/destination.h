#pragma once
// Where a tarvel's repository goes on the disk: which destination paths are
// acceptable, how a destination is made ready for a clone or an adoption,
// and what a chosen folder holds now.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/json_fwd.h"
#include "common/result.h"
#include "tarvel_folders/repository_setup/git.h"

namespace tarvels::repository_setup {

struct InspectTarvelRepositoryDestinationInput {
  std::string destination_dir;
  std::string repository_fingerprint;

  static Result<InspectTarvelRepositoryDestinationInput> from_json(const Json& value);
};

enum class RepositoryDestinationStatus { Matches, Empty, Mismatch };

struct RepositoryDestinationInspection {
  RepositoryDestinationStatus status = RepositoryDestinationStatus::Empty;
  std::optional<std::string> message;  // the remote check's message for a mismatch

  Json to_json() const;
};

struct PreparedDestination {
  std::filesystem::path path;
  bool empty = false;  // no entry at all, hidden ones included
};

// The trimmed text when it is an absolute path free of control characters.
Result<std::filesystem::path> validate_destination_path(std::string_view text);

// An existing folder that is not itself a link, at its canonical path, or
// one new folder made directly inside an existing parent.
Result<PreparedDestination> prepare_destination(const std::filesystem::path& path);

// Looks only; changes nothing on the disk.
Result<RepositoryDestinationInspection> inspect_repository_destination_with_runner(
    GitRunner& runner, const InspectTarvelRepositoryDestinationInput& input);

}  // namespace tarvels::repository_setup
