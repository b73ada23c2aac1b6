#pragma once
// The one road by which git runs: the git of the PATH, never waiting for a
// password, a credential dialog or a terminal, and never pointed at another
// repository by the application's own environment.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/result.h"

namespace tarvels::repository_setup {

// How long a clone or fetch may run before git and everything it started
// are stopped. Local commands (rev-parse, remote) have no limit.
inline constexpr std::chrono::minutes kGitNetworkTimeLimit{15};

struct GitCommandOutput {
  std::string stdout;  // UTF-8, invalid sequences replaced
  std::string stderr;
  bool success = false;  // exit status 0; a signal is no success
  // The network time limit passed and git was stopped.
  bool timed_out = false;
};

// Git could not be started: no text when the program was not found.
struct GitStartFailure {
  std::optional<std::string> message;
};

class GitRunner {
 public:
  virtual ~GitRunner() = default;
  virtual Result<GitCommandOutput, GitStartFailure> run(const std::filesystem::path& folder,
                                                       const std::vector<std::string>& args) = 0;
};

class SystemGitRunner final : public GitRunner {
 public:
  explicit SystemGitRunner(std::chrono::milliseconds network_limit = kGitNetworkTimeLimit)
      : network_limit_(network_limit) {}
  Result<GitCommandOutput, GitStartFailure> run(const std::filesystem::path& folder,
                                               const std::vector<std::string>& args) override;

 private:
  std::chrono::milliseconds network_limit_;
};

// The variables through which an inherited environment would make git work
// on another repository than the folder's own.
const std::vector<std::string>& git_repository_environment();

// Whatever git's exit status; only a failure to start becomes a message.
Result<GitCommandOutput> run_git(GitRunner& runner, const std::filesystem::path& folder,
                                 const std::vector<std::string>& args);

// The first remote of the working tree whose URL names the expected
// repository, or why none does. Changes nothing.
Result<std::string> verify_repository_remote(GitRunner& runner, const std::filesystem::path& folder,
                                             const std::string& expected_fingerprint);

}  // namespace tarvels::repository_setup
