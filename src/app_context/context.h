#pragma once
// The application context: the read-only configuration that the shell needs
// before its event loop starts. Built once, on a thread of its own.
#include <memory>
#include <string>
#include <vector>

#include "app_context/acl.h"
#include "app_context/window_config.h"
#include "common/result.h"

namespace tarvels {

class AssetTable;

struct SemVer {
  unsigned long long major = 0, minor = 0, patch = 0;
  std::string pre, build;
};

struct UpdaterSettings {
  std::vector<std::string> endpoints;
  std::string pubkey;  // Base64 of a minisign public-key file
  std::string windows_install_mode;
};

struct AppContext {
  std::string product_name;
  std::string version_text;
  SemVer version;
  std::string identifier;
  std::string package_name, description, authors;
  std::vector<WindowConfig> windows;
  std::string csp;
  std::vector<std::string> deep_link_schemes;
  UpdaterSettings updater;
  std::string dev_url;  // parsed at build, used only by development runs
  // Scripts every page receives at document start, after the shell's own
  // interface (which the backend adds itself: it is the shell's, not the
  // configuration's).
  std::vector<std::string> global_scripts;
  PermissionTable acl;
  const AssetTable* assets = nullptr;

  bool is_dev_build() const;
};

// Builds the release context. Throws when a configured value does not parse
// (a build that is broken; start-up ends with status 101).
AppContext build_app_context();

Result<SemVer> parse_semver(std::string_view text);

}  // namespace tarvels
