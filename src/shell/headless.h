#pragma once
// The in-process backend without a display: windows are records, the event
// loop is a task queue on the thread that runs it, and events that reach a
// window are kept until a test reads them.
#include <deque>
#include <memory>
#include <optional>

#include <mutex>

#include "shell/shell.h"

namespace tarvels::shell {

struct HeadlessEvent {
  std::string event;
  std::shared_ptr<Json> payload;
};

// An open dialog as a page asked for it, with the window it was modal to.
struct HeadlessDialog {
  std::string window;
  OpenDialogRequest request;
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
  // Answers at once with the next scripted answer (a single-choice dialog
  // takes its first path); none left: the person cancels.
  void open_dialog(Window& parent, const OpenDialogRequest& request, std::function<void(OpenDialogAnswer)> done) override;

  // A user's click on the program item `id` of the menu shown (main thread):
  // an error when no such item is shown or it is disabled.
  Status click_menu_item(App& app, const std::string& id);
  // What the clipboard holds: text, or nothing readable (an image, say).
  void set_clipboard_text(std::optional<std::string> text);
  // What the system answers for the idle time; nothing: it cannot tell.
  void set_idle_seconds(std::optional<double> seconds);

  // What the person will choose in the next open dialog that has no answer
  // yet: paths, or nothing to cancel it. Answers are used in order.
  void script_dialog_answer(std::optional<std::vector<std::string>> paths);
  // The open dialogs shown since the last call, in order.
  std::vector<HeadlessDialog> take_dialogs();

  // The events a window received since the last call (main thread).
  static std::vector<HeadlessEvent> take_events(Window& window);

 private:
  struct Loop;
  std::shared_ptr<Loop> loop_;
  std::mutex mutex_;
  std::shared_ptr<Menu> menu_;
  std::optional<std::string> clipboard_;
  std::optional<double> idle_seconds_;
  std::deque<std::optional<std::vector<std::string>>> dialog_answers_;
  std::vector<HeadlessDialog> dialogs_;
};

}  // namespace tarvels::shell
