#pragma once
// The in-process backend without a display: windows are records, the event
// loop is a task queue on the thread that runs it, and events that reach a
// window are kept until a test reads them.
#include <memory>
#include <optional>

#include <mutex>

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
  Status set_menu(App& app, const std::shared_ptr<Menu>& menu) override;
  void menu_changed(App& app) override;
  Result<std::string> read_clipboard_text() override;
  std::optional<double> system_idle_seconds() override;

  // A user's click on the program item `id` of the menu shown (main thread):
  // an error when no such item is shown or it is disabled.
  Status click_menu_item(App& app, const std::string& id);
  // What the clipboard holds: text, or nothing readable (an image, say).
  void set_clipboard_text(std::optional<std::string> text);
  // What the system answers for the idle time; nothing: it cannot tell.
  void set_idle_seconds(std::optional<double> seconds);

  // The events a window received since the last call (main thread).
  static std::vector<HeadlessEvent> take_events(Window& window);

 private:
  struct Loop;
  std::shared_ptr<Loop> loop_;
  std::mutex mutex_;
  std::shared_ptr<Menu> menu_;
  std::optional<std::string> clipboard_;
  std::optional<double> idle_seconds_;
};

}  // namespace tarvels::shell
