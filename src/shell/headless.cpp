/*
 * Stands in for a desktop by keeping windows, menu, clipboard, idle time and dialogs as plain data
 * behind mutexes. Work enters through post from any thread, and run takes it out in order on the
 * thread that called it until quit has been called and the queue is empty. Window operations that
 * raise events go through the app's main-thread call, and the events delivered to a window pile up
 * there until take_events empties the list. Answers for dialogs have to be scripted before the
 * dialog opens, since open_dialog calls back before it returns.
 */
#include "shell/headless.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "common/json.h"
#include "shell/menu.h"
#include "shell/window_record.h"

namespace tarvels::shell {

// The mutex guards every other field here, and cv is signalled after a task is added or quitting
// is set. A default-constructed main_thread matches no running thread, so on_main_thread is false
// outside run.
struct HeadlessBackend::Loop {
  std::mutex mutex;
  std::condition_variable cv;
  std::deque<std::function<void()>> tasks;
  bool quitting = false;
  int exit_code = 0;
  std::thread::id main_thread;
};

namespace {

class HeadlessWindow final : public Window {
 public:
  HeadlessWindow(App& app, const WindowConfig& config)
      : Window(config.label), app_(app), config_(config), record_(config) {
    record_.set_visible(config.visible);
  }

  bool is_visible() const override { return record_.visible(); }
  bool is_focused() const override { return record_.focused(); }
  void show() override { record_.set_visible(true); }
  // Hiding also gives up the focus, so a focused window raises Unfocused here. No other window is
  // given the focus in its place.
  void hide() override {
    record_.set_visible(false);
    set_focused(false);
  }
  void set_focus() override {
    // The lambda uses `this`, so keep holds the window alive until it has run. When the label is
    // no longer registered keep is null and the lambda returns before it touches any member.
    app_.run_on_main_thread([this, keep = app_.get_window(label())] {
      if (!keep || destroyed_) return;
      record_.set_visible(true);
      // One window holds the focus at a time.
      for (auto& w : app_.windows())
        if (w.get() != this) static_cast<HeadlessWindow*>(w.get())->set_focused(false);
      set_focused(true);
    });
  }
  void set_title(std::string title) override { record_.set_title(std::move(title)); }
  std::string title() const override { return record_.title(); }
  // CloseRequested is only announced: destroy follows whatever the handlers do. If a handler has
  // already destroyed the window, the destroyed_ check in destroy keeps Destroyed from being sent
  // twice.
  void close() override {
    app_.run_on_main_thread([this, keep = app_.get_window(label())] {
      if (!keep || destroyed_) return;
      app_.dispatch_window_event(label(), WindowEvent{WindowEventKind::CloseRequested});
      destroy();
    });
  }
  void destroy() override {
    app_.run_on_main_thread([this, keep = app_.get_window(label())] {
      if (!keep || destroyed_) return;
      // Set before the event goes out, so a handler that calls close or destroy again finds the
      // window already gone.
      destroyed_ = true;
      record_.set_gone();
      app_.dispatch_window_event(label(), WindowEvent{WindowEventKind::Destroyed});
    });
  }
  Geometry geometry() const override { return record_.geometry(); }
  void set_geometry(const Geometry& g) override {
    record_.edit_geometry([&](Geometry& geometry) {
      geometry = g;
      // Only the minimum sizes that are configured apply: with min_width 400 a request for 300 is
      // stored as 400, and a request for 500 stays.
      if (config_.min_width) geometry.width = std::max(geometry.width, static_cast<int>(*config_.min_width));
      if (config_.min_height) geometry.height = std::max(geometry.height, static_cast<int>(*config_.min_height));
    });
  }
  void eval(std::string) override {}
  Status set_zoom(double factor) override { return record_.set_zoom(factor); }
  double zoom() const override { return record_.zoom(); }
  std::string url() const override { return record_.url(); }
  void navigate(std::string url) override { record_.set_url(app_page_url(url)); }

  void record(const std::string& event, const Json& payload) {
    std::lock_guard l(m_);
    events_.push_back({event, std::make_shared<Json>(payload)});
  }
  std::vector<HeadlessEvent> take() {
    std::lock_guard l(m_);
    return std::exchange(events_, {});
  }

 private:
  // Raises an event only when the record reports true, so set_focus can call this on every other
  // window without flooding the app with Unfocused.
  void set_focused(bool focused) {
    if (!record_.set_focused(focused)) return;
    app_.dispatch_window_event(label(),
                               WindowEvent{focused ? WindowEventKind::Focused : WindowEventKind::Unfocused});
  }

  App& app_;
  WindowConfig config_;
  WindowRecord record_;
  // Guards events_ alone; destroyed_ is read and written only inside the main-thread lambdas.
  mutable std::mutex m_;
  bool destroyed_ = false;
  std::vector<HeadlessEvent> events_;
};

}  // namespace

HeadlessBackend::HeadlessBackend() : loop_(std::make_shared<Loop>()) {}
HeadlessBackend::~HeadlessBackend() = default;

Result<std::shared_ptr<Window>> HeadlessBackend::create_window(App& app, const WindowConfig& config) {
  if (config.label.empty()) return err("a window needs a label");
  std::shared_ptr<Window> w = std::make_shared<HeadlessWindow>(app, config);
  // The posted task owns a reference, so the window outlives this call even if the caller drops
  // the result.
  if (config.visible && config.focused) {
    // Focus follows creation the way a window manager gives it, once the
    // window is registered.
    post([w] { w->set_focus(); });
  }
  return w;
}

int HeadlessBackend::run(App&, std::function<void()> ready) {
  {
    std::lock_guard l(loop_->mutex);
    // Set before ready runs, so that code called from ready already counts as being on the main
    // thread.
    loop_->main_thread = std::this_thread::get_id();
  }
  ready();
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock l(loop_->mutex);
      loop_->cv.wait(l, [&] { return loop_->quitting || !loop_->tasks.empty(); });
      // The wait ends with an empty queue only when quitting is set, so tasks posted before or
      // even after quit still run before the loop ends.
      if (loop_->tasks.empty()) break;
      task = std::move(loop_->tasks.front());
      loop_->tasks.pop_front();
    }
    // Runs without the lock, because a task may itself call post or quit, which take the same
    // mutex.
    task();
  }
  std::lock_guard l(loop_->mutex);
  loop_->main_thread = {};
  return loop_->exit_code;
}

void HeadlessBackend::post(std::function<void()> task) {
  {
    std::lock_guard l(loop_->mutex);
    loop_->tasks.push_back(std::move(task));
  }
  loop_->cv.notify_one();
}

bool HeadlessBackend::on_main_thread() const {
  std::lock_guard l(loop_->mutex);
  return loop_->main_thread == std::this_thread::get_id();
}

void HeadlessBackend::quit(int exit_code) {
  {
    std::lock_guard l(loop_->mutex);
    // The first call decides the code: quit(3) followed by quit(0) makes run return 3.
    if (!loop_->quitting) loop_->exit_code = exit_code;
    loop_->quitting = true;
  }
  loop_->cv.notify_all();
}

// The cast is unchecked, so the window must be one that this backend created; the same holds for
// take_events.
void HeadlessBackend::deliver_event(Window& window, const std::string& event, const Json& payload) {
  static_cast<HeadlessWindow&>(window).record(event, payload);
}

Status HeadlessBackend::set_menu(App&, const std::shared_ptr<Menu>& menu) {
  std::lock_guard l(mutex_);
  menu_ = menu;
  return {};
}

void HeadlessBackend::menu_changed(App&) {}

Result<std::string> HeadlessBackend::read_clipboard_text() {
  std::lock_guard l(mutex_);
  if (!clipboard_) return err("The clipboard contents were not available in the requested format or the clipboard is empty.");
  return *clipboard_;
}

std::optional<double> HeadlessBackend::system_idle_seconds() {
  std::lock_guard l(mutex_);
  return idle_seconds_;
}

Status HeadlessBackend::click_menu_item(App& app, const std::string& id) {
  std::shared_ptr<MenuItem> item;
  {
    std::lock_guard l(mutex_);
    if (!menu_) return err("no menu is shown");
    item = menu_->find(id);
  }
  // From here on the lock is released, so a menu handler may call set_menu or read the clipboard.
  // The shared pointer keeps the item alive if the menu is replaced meanwhile.
  if (!item) return err("the menu has no item `" + id + "`");
  if (!item->enabled()) return err("the menu item `" + id + "` is disabled");
  app.dispatch_menu_event(id);
  return {};
}

void HeadlessBackend::set_clipboard_text(std::optional<std::string> text) {
  std::lock_guard l(mutex_);
  clipboard_ = std::move(text);
}

void HeadlessBackend::set_idle_seconds(std::optional<double> seconds) {
  std::lock_guard l(mutex_);
  idle_seconds_ = seconds;
}

void HeadlessBackend::open_dialog(Window& parent, const OpenDialogRequest& request,
                                  std::function<void(OpenDialogAnswer)> done) {
  std::optional<std::vector<std::string>> answer;
  {
    std::lock_guard l(mutex_);
    dialogs_.push_back({parent.label(), request});
    if (!dialog_answers_.empty()) {
      answer = std::move(dialog_answers_.front());
      dialog_answers_.pop_front();
    }
  }
  // An empty list counts as a cancel. This must come before the resize below, which would turn an
  // empty list into one empty path.
  if (answer && answer->empty()) answer.reset();
  if (answer && !request.multiple) answer->resize(1);
  // Called after the lock is released, so the callback may open another dialog.
  done(OpenDialogAnswer(std::move(answer)));
}

void HeadlessBackend::script_dialog_answer(std::optional<std::vector<std::string>> paths) {
  std::lock_guard l(mutex_);
  dialog_answers_.push_back(std::move(paths));
}

std::vector<HeadlessDialog> HeadlessBackend::take_dialogs() {
  std::lock_guard l(mutex_);
  return std::exchange(dialogs_, {});
}

std::vector<HeadlessEvent> HeadlessBackend::take_events(Window& window) {
  return static_cast<HeadlessWindow&>(window).take();
}

}  // namespace tarvels::shell
