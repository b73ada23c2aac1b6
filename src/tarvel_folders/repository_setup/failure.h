#pragma once
// How a repository preparation failed: a code the web interface presents by
// kind, a message for the user, and whether the destination is free of
// anything the attempt left behind.
#include <filesystem>
#include <string>
#include <string_view>

#include "common/json_fwd.h"

namespace tarvels::repository_setup {

enum class RepositoryPreparationFailureCode { Auth, NonEmptyDestination, Network, SubpathMissing, Unknown };

std::string_view failure_code_name(RepositoryPreparationFailureCode code);

struct RepositoryPreparationFailure {
  RepositoryPreparationFailureCode code = RepositoryPreparationFailureCode::Unknown;
  std::string message;
  bool cleaned_up = true;

  // {"cleanedUp", "code", "message"}: a generic record, members by name.
  Json to_json() const;
};

// The first three non-empty lines of git's error output, trimmed, joined by
// blanks and cut to 500 characters.
std::string concise_git_error(std::string_view error_output);

// "auth", "network" or "unknown" from git's error output; authentication
// wins when both kinds of phrase appear.
RepositoryPreparationFailureCode classify_clone_failure(std::string_view error_output);

// Removes every entry of the folder, never following a symbolic link: a link
// goes as a link, a folder with everything below it. The folder itself
// remains. Answers whether everything went.
bool clear_directory_contents(const std::filesystem::path& folder);

}  // namespace tarvels::repository_setup
