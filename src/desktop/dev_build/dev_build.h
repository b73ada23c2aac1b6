#pragma once
// The development build: recognised by its identifier, it keeps the shipped
// command-line program away from the released program's configuration and
// credentials by giving every child process an environment of its own.
#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/json_fwd.h"
#include "common/process.h"
#include "shell/shell.h"

namespace tarvels::dev_build {

using Environment = std::vector<std::pair<std::string, std::string>>;

// Longer than 3 characters and ending in ".dev", exact letter case.
bool is_dev_build(std::string_view identifier);

// The pairs a development build gives its children, or nothing for a
// release build or an unknown data folder.
std::optional<Environment> dev_cli_environment_for(std::string_view identifier,
                                                   const std::filesystem::path& data_dir);

// The process's value, read by everything that starts a child process, is
// DEV_CLI_ENVIRONMENT of common/process.h; configure sets it.

// The value of DEV_CLI_ENVIRONMENT, or nothing while it is unset.
std::optional<Environment> dev_cli_environment();

// The first step of set-up: for a development build, creates the private
// "cli" folder and sets the environment. Never fails.
void configure(shell::App& app);
// The same, into another value (tests).
void configure_into(shell::App& app, DevCliEnvironment& target);

// The CliStatus record of a development build, in which nothing is linked
// onto the PATH: fields in the record's order, absent values null.
Json cli_status(const std::optional<std::filesystem::path>& program, const std::optional<std::string>& version,
                const std::string& desktop_version);

}  // namespace tarvels::dev_build
