// Loads the platform probe page of the embedded assets through the real
// asset serving and reports what the web view supports.
#include <fstream>
#include <iostream>

#include "app_context/assets.h"
#include "harness.h"

namespace tarvels::gtk_test {
namespace {

TEST(GtkProbe, ProbePageReportsThePlatform) {
  TARVELS_REQUIRE_DISPLAY();
  if (!embedded_assets().contains("/probe.html"))
    GTEST_SKIP() << "this build packs no probe page (configure with TARVELS_TEST_ASSETS=ON)";

  AppSpec spec;
  // A copy of the application's own context; only its first window is changed, to show the probe
  // page. at(0) throws if the context has no window.
  spec.context = std::make_shared<AppContext>(build_app_context());
  auto& main = spec.context->windows.at(0);
  main.url = "probe.html";
  main.visible = true;
  // spec.assets stays null, so the page comes from the embedded assets and not from a fixture.
  spec.make_backend = [](shell::gtk::GtkBackendOptions o) { return shell::gtk::make_default_gtk_backend(std::move(o)); };
  spec.invoke = [](shell::App&, const shell::Invoke&) { return false; };

  run_app(std::move(spec), [](Session& s) {
    // Comparing with true and falling back to null keeps the wait going while the flag is unset or
    // false.
    auto done = s.wait_for("main", "window.__probeDone === true || null");
    ASSERT_TRUE(done) << done.error();
    auto results = s.eval("main", "window.__probeResults");
    ASSERT_TRUE(results) << results.error();
    ASSERT_TRUE(results->is_object()) << json::dump(*results);
    std::string text = json::dump_pretty(*results);
    // The results are a report: the test checks only that they form an object, so an unsupported
    // feature doesn't fail it.
    std::ofstream(std::string(TARVELS_GTK_TEST_OUTPUT_DIR) + "/probe-results.json") << text << "\n";
    std::cout << "probe results:\n" << text << std::endl;
    ::testing::Test::RecordProperty("probe_results", json::dump(*results));
  });
}

}  // namespace
}  // namespace tarvels::gtk_test

int main(int argc, char** argv) {
  // Comes before any test starts GTK, because the web processes inherit the environment as it is
  // then.
  tarvels::gtk_test::use_temporary_home();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
