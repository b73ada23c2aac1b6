#pragma once
// A computer of its own for AI tool discovery: a temporary HOME, a system
// Applications folder in a temporary folder, a PATH of temporary folders and
// no property-list tool unless a test gives one.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ai_integration/ai_tools/discovery.h"
#include "platform/plutil.h"
#include "support/scoped_env.h"
#include "support/temp_home.h"
#include "unit/support/process.h"

namespace tarvels::testing {

// An XML Info.plist declaring the URL schemes and optional string keys.
inline std::string xml_plist(const std::vector<std::string>& schemes,
                             const std::vector<std::pair<std::string, std::string>>& keys = {}) {
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [k, v] : keys) s += "  <key>" + k + "</key>\n  <string>" + v + "</string>\n";
  if (!schemes.empty()) {
    s += "  <key>CFBundleURLTypes</key>\n  <array>\n    <dict>\n      <key>CFBundleURLSchemes</key>\n      <array>\n";
    for (const auto& scheme : schemes) s += "        <string>" + scheme + "</string>\n";
    s += "      </array>\n    </dict>\n  </array>\n";
  }
  return s + "</dict>\n</plist>\n";
}

class AiComputer {
 public:
  AiComputer() {
    std::filesystem::create_directories(system_apps());
    std::filesystem::create_directories(bin());
    env_.set("PATH", bin().string());
    ai_tools::DiscoveryPlaces p;
    p.system_applications = system_apps();
    p.plutil = std::make_shared<platform::FakePlutil>();
    saved_ = ai_tools::set_discovery_places(std::move(p));
  }
  ~AiComputer() { ai_tools::set_discovery_places(std::move(saved_)); }

  std::filesystem::path system_apps() const { return root_.path() / "Applications"; }
  std::filesystem::path user_apps() const { return home_.home() / "Applications"; }
  std::filesystem::path home() const { return home_.home(); }
  std::filesystem::path bin() const { return root_.path() / "bin"; }
  const TempHome& temp_home() const { return home_; }
  ScopedEnv& env() { return env_; }

  // A bundle folder with its Info.plist (no plist when the text is empty).
  std::filesystem::path bundle(const std::filesystem::path& folder, const std::string& name,
                               const std::string& plist) {
    auto b = folder / name;
    std::filesystem::create_directories(b / "Contents");
    if (!plist.empty()) write_text(b / "Contents" / "Info.plist", plist);
    return b;
  }

  // An executable script in `folder`.
  std::filesystem::path program(const std::filesystem::path& folder, const std::string& name,
                                const std::string& body) {
    auto p = folder / name;
    write_text(p, "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(p, std::filesystem::perms::owner_all);
    return p;
  }

  void use_plutil(std::shared_ptr<platform::Plutil> plutil) {
    auto p = ai_tools::discovery_places();
    p.plutil = std::move(plutil);
    ai_tools::set_discovery_places(std::move(p));
  }

 private:
  TempHome home_;
  TempDir root_;
  ScopedEnv env_;
  ai_tools::DiscoveryPlaces saved_;
};

}  // namespace tarvels::testing
