/*
 * Recognises a development build by its identifier and prepares the environment its child
 * processes get. configure_into makes the private folders and then stores the pairs that
 * dev_cli_environment_for computes; dev_cli_environment reads them back from the process-wide
 * value. That value stays unset for other builds, so configure must run before a child that needs
 * the isolation is started. cli_status is separate and only builds a status record from its
 * arguments.
 */
#include "desktop/dev_build/dev_build.h"

#include "app_context/context.h"
#include "common/fs.h"
#include "common/json.h"
#include "common/text.h"
#include "shell/log.h"

namespace tarvels::dev_build {
namespace {
constexpr std::string_view kTarget = "tarvels_desktop_lib::dev_build";

}  // namespace

bool is_dev_build(std::string_view identifier) { return identifier.size() > 3 && identifier.ends_with(".dev"); }

// Only computes and creates nothing: for the data folder /d the pairs name /d/cli as configuration
// folder and /d as store folder, with the vault set to "off".
std::optional<Environment> dev_cli_environment_for(std::string_view identifier,
                                                   const std::filesystem::path& data_dir) {
  if (!is_dev_build(identifier) || data_dir.empty()) return std::nullopt;
  return Environment{{"TARVELS_CONFIG_DIR", fs::path_text(data_dir / "cli")},
                     {"TARVELS_DESKTOP_STORE_DIR", fs::path_text(data_dir)},
                     {"TARVELS_NATIVE_VAULT", "off"}};
}

std::optional<Environment> dev_cli_environment() {
  if (!tarvels::DEV_CLI_ENVIRONMENT.is_set()) return std::nullopt;
  return tarvels::DEV_CLI_ENVIRONMENT.pairs();
}

// Leaves target untouched for a release build or an empty data path.
void configure_into(shell::App& app, DevCliEnvironment& target) {
  const std::string& identifier = app.context().identifier;
  if (!is_dev_build(identifier)) return;
  const auto& data = app.paths().data;
  if (data.empty()) {
    log::warn(kTarget, "Tarvels Dev: no app data folder; the bundled CLI is not isolated");
    return;
  }
  auto cli = data / "cli";
  // The folder holds the program's configuration and credentials, so it is
  // private, and so is the data folder around it. A failure is not fatal:
  // the environment still names the folder.
  (void)fs::ensure_private_dir(data);
  (void)fs::ensure_private_dir(cli);
  log::info(kTarget,
            "Tarvels Dev: the CLI link, login item, updater, and OS credential vault are off; the bundled CLI uses {}",
            fs::path_text(cli));
  // Both reasons for an empty result were ruled out above, so this test merely guards the
  // dereference.
  if (auto env = dev_cli_environment_for(identifier, data)) target.set(std::move(*env));
}

void configure(shell::App& app) { configure_into(app, tarvels::DEV_CLI_ENVIRONMENT); }

// Nothing is linked, so "installed" simply mirrors "available", and the bundled and installed
// versions are the same value. The version is passed on as given, even when no program was found.
Json cli_status(const std::optional<std::filesystem::path>& program, const std::optional<std::string>& version,
                const std::string& desktop_version) {
  bool present = program.has_value();
  Json v = version ? Json(*version) : Json(nullptr);
  Json s = Json::object();
  s["cliAvailable"] = present;
  s["cliInstalled"] = present;
  s["cliBroken"] = false;
  // Without a program this is an empty string, while sourcePath is null; a reader must not expect
  // the same absent value in both.
  s["targetPath"] = present ? fs::path_text(*program) : std::string();
  s["sourcePath"] = present ? Json(fs::path_text(*program)) : Json(nullptr);
  s["bundledVersion"] = v;
  s["installedVersion"] = v;
  s["linkTarget"] = nullptr;
  s["installState"] = present ? "current" : "missing";
  s["repairAction"] = "none";
  s["desktopVersion"] = desktop_version;
  s["version"] = v;
  s["warning"] = nullptr;
  s["automaticInstallError"] = nullptr;
  return s;
}

}  // namespace tarvels::dev_build
