#pragma once
// The window-state saver: restores each window's size, position, maximized,
// full-screen and visible state when it is created, and saves them when a
// window closes and when the application exits.
#include <set>
#include <string>

#include "shell/shell.h"

namespace tarvels::shell {

class WindowStatePlugin final : public Plugin {
 public:
  explicit WindowStatePlugin(std::set<std::string> deny) : deny_(std::move(deny)) {}
  std::string_view name() const override { return "window-state"; }
  void setup(App& app) override;
  void on_window_created(App& app, Window& window) override;
  void on_window_event(App& app, Window& window, const WindowEvent& event) override;
  void on_run_event(App& app, const RunEvent& event) override;

  static constexpr const char* kFileName = ".window-state.json";

 private:
  void remember(Window& window);
  void save(App& app);

  std::set<std::string> deny_;
  std::mutex mutex_;
  std::map<std::string, std::pair<Geometry, bool>> saved_;  // label -> geometry, visible
  bool loaded_ = false;
};

}  // namespace tarvels::shell
