/*
 * Gives menu tests a complete application that runs without a desktop. The MenuApp constructor
 * fills a command table and hands HeadlessApp two hooks: invoke sends page calls to that table,
 * and setup manages the opener, builds the menu and then shows it, in that order. The helpers do
 * their window and menu work inside on_main, and a test reads the outcome from the returned
 * Status, the fake opener or the events of a window.
 */
#pragma once
// A headless application with the menu built and shown, the menu, badge,
// notification and chrome commands installed, a fake opener, and the log
// records kept for the test.
#include <mutex>
#include <string>
#include <vector>

#include "desktop/app_menu/install.h"
#include "common/json.h"
#include "app/commands.h"
#include "platform/opener.h"
#include "shell/headless.h"
#include "shell/log.h"
#include "shell/menu.h"
#include "support/headless_app.h"
#include "support/window_events.h"

namespace tarvels::testing {

// Keeps every record written while it lives.
class LogCapture {
 public:
  LogCapture() {
    log::Settings s;
    s.to_stdout = true;
    // The sink holds this object's address, so a LogCapture has to stay where it was built until
    // its destructor resets the logging. The lock is there because records may be written from
    // other threads while a test calls contains.
    s.stdout_sink = [this](std::string_view line) {
      std::lock_guard l(mutex_);
      lines_.emplace_back(line);
    };
    log::configure(std::move(s));
  }
  ~LogCapture() { log::reset(); }
  bool contains(std::string_view text) const {
    std::lock_guard l(mutex_);
    for (const auto& line : lines_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

class MenuApp {
 public:
  MenuApp() : MenuApp(HeadlessApp::Options()) {}
  // An invoke or setup hook set by the caller is overwritten here, while the other options pass
  // through unchanged.
  explicit MenuApp(HeadlessApp::Options options) : opener_(std::make_shared<platform::FakeOpener>()) {
    auto table = std::make_shared<commands::CommandTable>();
    app_menu::install_commands(*table);
    options.invoke = [table](shell::App& a, const shell::Invoke& invoke) { return table->dispatch(a, invoke); };
    options.setup = [opener = opener_](shell::App& a) -> Status {
      a.manage<platform::Opener>(opener);
      if (auto st = app_menu::build_and_install_menu(a); !st) return st;
      return app_menu::set_app_menu(a);
    };
    app_ = std::make_unique<HeadlessApp>(std::move(options));
  }

  HeadlessApp& h() { return *app_; }
  shell::App& app() { return app_->app(); }
  shell::HeadlessBackend& backend() { return static_cast<shell::HeadlessBackend&>(app().backend()); }
  platform::FakeOpener& opener() { return *opener_; }

  Status click(const std::string& id) {
    return app_->on_main([&] { return backend().click_menu_item(app(), id); });
  }
  // Opens a window with that label and focuses it.
  void open_focused(const std::string& label) {
    app_->on_main([&] {
      WindowConfig c;
      c.label = label;
      auto w = app().get_window(label);
      // A window that already has the label is reused, so a second call only moves the focus.
      if (!w) w = *app().create_window(c);
      w->set_focus();
    });
    // An empty second task gives work queued by the first one its turn before the helper returns.
    app_->on_main([] {});
  }
  void focus(const std::string& label) {
    app_->on_main([&] { app().get_window(label)->set_focus(); });
    app_->on_main([] {});
  }
  void close(const std::string& label) {
    app_->on_main([&] {
      if (auto w = app().get_window(label)) w->destroy();
    });
    app_->on_main([] {});
  }
  // The events a window received, without forwarded log records.
  Json events(const std::string& label) {
    Json list = Json::array();
    for (auto& e : app_->events(label)) list.push_back(Json{{"event", e.event}, {"payload", *e.payload}});
    return without_log_records(list);
  }
  Json menu_json() {
    return app_->on_main([&] { return shell::menu_to_json(*app().menu()); });
  }

 private:
  // Declared before app_, so it exists when the constructor copies it into the setup hook.
  std::shared_ptr<platform::FakeOpener> opener_;
  std::unique_ptr<HeadlessApp> app_;
};

}  // namespace tarvels::testing
