/*
 * Tests that a reopen event and a direct activation both leave the main window open, visible and
 * focused. Tests read the window through main_state as one comparable value; after a reopen event
 * they poll it with wait_for_main, since that work finishes later than the dispatch.
 */
#include <gtest/gtest.h>

#include <thread>

#include "desktop/app_reopen/app_reopen.h"
#include "support/headless_app.h"

namespace tarvels {
namespace {

// The default value, all false, stands for a window that does not exist.
struct MainState {
  bool open = false, visible = false, focused = false;
  bool operator==(const MainState&) const = default;
};

MainState main_state(testing::HeadlessApp& h) {
  // All flags are read in one task, so they describe the same moment.
  return h.on_main([&] {
    auto w = h.app().get_window("main");
    return w ? MainState{true, w->is_visible(), w->is_focused()} : MainState{};
  });
}

// The reopen worker posts from a thread of its own; wait until its task ran.
MainState wait_for_main(testing::HeadlessApp& h) {
  MainState s;
  for (int i = 0; i < 10000; ++i) {
    s = main_state(h);
    if (s.visible && s.focused) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // After about ten seconds the last state seen is returned, so the caller's comparison fails and
  // shows it.
  return s;
}

TEST(AppReopen, AReopenBringsMainBack) {
  struct Case {
    const char* name;
    bool close_main;
  };
  for (const Case& c : {Case{"main hidden", false}, Case{"main closed", true}}) {
    SCOPED_TRACE(c.name);
    testing::HeadlessApp::Options o;
    o.plugins.push_back(app_reopen::lifecycle_plugin());
    testing::HeadlessApp h(std::move(o));
    // Configured hidden, and nothing here restores it.
    EXPECT_EQ(main_state(h), (MainState{true, false, false}));
    if (c.close_main) {
      h.on_main([&] { h.app().get_window("main")->close(); });
      EXPECT_EQ(main_state(h), MainState{});
    }
    h.on_main([&] { h.app().dispatch_run_event(shell::RunEvent{shell::RunEventKind::Reopen, 0, {}}); });
    EXPECT_EQ(wait_for_main(h), (MainState{true, true, true}));
  }
}

TEST(AppReopen, ActivationFromAnotherThread) {
  {
    testing::HeadlessApp h;
    auto st = app_reopen::activate_or_recreate_main_window(h.app());
    EXPECT_TRUE(st.ok());
    // No polling is needed here, because the activation has done its work when it returns.
    EXPECT_EQ(main_state(h), (MainState{true, true, true}));
  }
  {
    testing::HeadlessApp::Options o;
    // Without configured windows there is no main window to show and no description to create one
    // from.
    o.edit_context = [](AppContext& c) { c.windows.clear(); };
    testing::HeadlessApp h(std::move(o));
    auto st = app_reopen::activate_or_recreate_main_window(h.app());
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error(), "The main desktop window is missing from the app configuration");
  }
}

}  // namespace
}  // namespace tarvels
