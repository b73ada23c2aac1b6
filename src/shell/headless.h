#pragma once
// The in-process backend without a display: windows are records, the event
// loop is a task queue on the thread that runs it, and events that reach a
// window are kept until a test reads them.
#include <memory>

#include "shell/shell.h"

namespace tarvels::shell {

struct HeadlessEvent {
  std::string event;
  std::shared_ptr<Json> payload;
};

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;
  std::string_view name() const override { return "headless"; }
  Result<std::shared_ptr<Window>> create_window(App& app, const WindowConfig& config) override;
  int run(App& app, std::function<void()> ready) override;
  void post(std::function<void()> task) override;
  bool on_main_thread() const override;
  void quit(int exit_code) override;
  void deliver_event(Window& window, const std::string& event, const Json& payload) override;

  // The events a window received since the last call (main thread).
  static std::vector<HeadlessEvent> take_events(Window& window);

 private:
  struct Loop;
  std::shared_ptr<Loop> loop_;
};

}  // namespace tarvels::shell
