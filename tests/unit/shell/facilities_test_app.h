#pragma once
// A headless application running on a thread of its own, with the given
// facilities, driven the way a backend drives it: every call is handed to
// App::handle_invoke on the loop thread.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app_context/context.h"
#include "common/json.h"
#include "shell/headless.h"
#include "shell/shell.h"
#include "support/headless_app.h"
#include "support/temp_dir.h"

namespace tarvels::shell::facilities::test {

using ::tarvels::testing::TempDir;

using Reply = ::tarvels::testing::Answer;

inline std::string local_page() { return std::string(kAssetOrigin) + "/index.html"; }

// The shared headless application with its folders under `root` and the
// given facilities, called window first.
class TestApp {
 public:
  // `root` holds the application's folders (data, config, logs, resources).
  TestApp(const std::filesystem::path& root, std::vector<std::unique_ptr<Plugin>> plugins)
      : data_(root / "data"), app_(options(root, std::move(plugins))) {}

  App& app() { return app_.app(); }
  const std::filesystem::path& data() const { return data_; }

  Reply invoke(const std::string& window, const std::string& command, Json args = Json::object(),
               const std::string& origin = local_page()) {
    return app_.invoke(command, std::move(args), window, origin);
  }

  template <class F>
  auto on_main(F f) -> decltype(f()) {
    return app_.on_main(std::move(f));
  }

  // The names of the events that window received since the last call.
  std::vector<std::string> events(const std::string& label) {
    std::vector<std::string> names;
    for (auto& e : app_.events(label)) names.push_back(e.event);
    return names;
  }

 private:
  static ::tarvels::testing::HeadlessApp::Options options(const std::filesystem::path& root,
                                                          std::vector<std::unique_ptr<Plugin>> plugins) {
    ::tarvels::testing::HeadlessApp::Options o;
    o.own_home = false;
    o.paths = AppPaths{root / "data", root / "config", root / "logs", root / "Resources"};
    o.plugins = std::move(plugins);
    return o;
  }

  std::filesystem::path data_;
  ::tarvels::testing::HeadlessApp app_;
};

inline std::vector<std::unique_ptr<Plugin>> plugins_of(std::unique_ptr<Plugin> a, std::unique_ptr<Plugin> b = nullptr) {
  std::vector<std::unique_ptr<Plugin>> p;
  p.push_back(std::move(a));
  if (b) p.push_back(std::move(b));
  return p;
}

}  // namespace tarvels::shell::facilities::test
