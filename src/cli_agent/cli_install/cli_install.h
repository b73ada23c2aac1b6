#pragma once
// Linking, repairing, backing up and reconciling the `tarvels` command, and
// the four commands of the web interface that do it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli_agent/cli_install/cli_status.h"
#include "common/result.h"

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::cli_install {

// The step that asks for administrator rights. It takes the whole script
// text; a run that ended without success is `false`, one that could not be
// started an error text.
class AdminPrompt {
 public:
  virtual ~AdminPrompt() = default;
  virtual Result<bool> run(const std::string& script) = 0;
};

// This system's: the application never asks for root, so it refuses.
class RefusingAdminPrompt final : public AdminPrompt {
 public:
  Result<bool> run(const std::string& script) override;
};

std::shared_ptr<AdminPrompt> admin_prompt();
void set_admin_prompt(std::shared_ptr<AdminPrompt> prompt);  // null: the refusing one

// "do shell script "<command, escaped>" with administrator privileges".
std::string admin_script(const std::string& shell_command);

struct IoError {
  bool permission_denied = false;
  std::string text;
};

std::optional<IoError> relink_cli_symlink(const std::filesystem::path& source, const std::filesystem::path& target,
                                          bool with_admin);

Result<std::string> install_cli_with(const shell::App& app, bool allow_admin);
Result<CliRepairResult> backup_and_replace_cli(const shell::App& app);
Result<CliRepairResult> repair_cli_installation(const shell::App& app, bool request_admin);
CliStatus ensure_cli_current_impl(const shell::App& app, bool allow_admin);
void repair_user_link_path(const shell::App& app);
Result<CliStatus> reconciliation_outcome(const CliStatus& status);

void install_cli_commands(commands::CommandHandlers& table);

}  // namespace tarvels::cli_install
