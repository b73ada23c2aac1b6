#pragma once
// A headless application running on a thread of its own, with the given
// facilities, driven the way a backend drives it: every call is handed to
// App::handle_invoke on the loop thread.
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "app_context/context.h"
#include "common/json.h"
#include "shell/headless.h"
#include "shell/shell.h"
#include "support/temp_dir.h"

namespace tarvels::shell::facilities::test {

using ::tarvels::testing::TempDir;

struct Reply {
  bool ok = false;
  Json value;
};

inline std::shared_ptr<const AppContext> test_context() {
  static auto context = std::make_shared<const AppContext>(build_app_context());
  return context;
}

inline std::string local_page() { return std::string(kAssetOrigin) + "/index.html"; }

class TestApp {
 public:
  // `root` holds the application's folders (data, config, logs, resources).
  TestApp(const std::filesystem::path& root, std::vector<std::unique_ptr<Plugin>> plugins) {
    AppPaths paths{root / "data", root / "config", root / "logs", root / "Resources"};
    data_ = paths.data;
    app_ = std::make_unique<App>(std::make_unique<HeadlessBackend>(), test_context(), paths, std::move(plugins),
                                 nullptr, nullptr, nullptr);
    thread_ = std::thread([this] { app_->run(); });
  }
  ~TestApp() {
    app_->request_exit(0);
    thread_.join();
    app_.reset();
  }

  App& app() { return *app_; }
  const std::filesystem::path& data() const { return data_; }

  Reply invoke(const std::string& window, const std::string& command, Json args = Json::object(),
               const std::string& origin = local_page()) {
    auto answered = std::make_shared<std::promise<Reply>>();
    auto reply = answered->get_future();
    Invoke call;
    call.command = command;
    call.args = std::make_shared<Json>(std::move(args));
    call.window_label = window;
    call.webview_label = window;
    call.origin = origin;
    call.resolver = Resolver([answered](bool ok, const Json& value) { answered->set_value(Reply{ok, value}); });
    app_->run_on_main_thread([this, call = std::move(call)]() mutable { app_->handle_invoke(std::move(call)); });
    return reply.get();
  }

  // Runs `f` on the loop thread and answers its result.
  template <class F>
  auto on_main(F f) -> decltype(f()) {
    using R = decltype(f());
    std::promise<R> done;
    auto result = done.get_future();
    app_->run_on_main_thread([&] {
      if constexpr (std::is_void_v<R>) {
        f();
        done.set_value();
      } else {
        done.set_value(f());
      }
    });
    return result.get();
  }

  // The names of the events that window received since the last call.
  std::vector<std::string> events(const std::string& label) {
    return on_main([&] {
      std::vector<std::string> names;
      if (auto w = app_->get_window(label))
        for (auto& e : HeadlessBackend::take_events(*w)) names.push_back(e.event);
      return names;
    });
  }

 private:
  std::filesystem::path data_;
  std::unique_ptr<App> app_;
  std::thread thread_;
};

inline std::vector<std::unique_ptr<Plugin>> plugins_of(std::unique_ptr<Plugin> a, std::unique_ptr<Plugin> b = nullptr) {
  std::vector<std::unique_ptr<Plugin>> p;
  p.push_back(std::move(a));
  if (b) p.push_back(std::move(b));
  return p;
}

}  // namespace tarvels::shell::facilities::test
