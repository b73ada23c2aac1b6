#include <gtest/gtest.h>

#include "app/commands.h"
#include "desktop/launch_deep_links/launch_deep_links.h"
#include "support/headless_app.h"

namespace tarvels {
namespace {

using launch_deep_links::LaunchDeepLinks;

// Stands in for the deep-link receiver, which must come first.
class Receiver final : public shell::Plugin {
 public:
  std::string_view name() const override { return "deep-link"; }
};

struct LinksApp {
  // Declared before h, so it is still there while the app shuts down. The plugin's callback writes
  // to it through this, so a LinksApp must not be moved.
  std::vector<std::vector<std::string>> told;  // what on_urls_opened heard
  std::unique_ptr<testing::HeadlessApp> h;

  // The argument is what the receiver answers when asked for its current links; an error is
  // allowed and is passed to the plugin as it is.
  explicit LinksApp(Result<std::vector<std::string>> current) {
    auto table = std::make_shared<commands::CommandTable>();
    launch_deep_links::install_commands(*table);
    testing::HeadlessApp::Options o;
    o.plugins.push_back(std::make_unique<Receiver>());
    o.plugins.push_back(launch_deep_links::lifecycle_plugin(
        {[current](shell::App&) { return current; },
         [this](shell::App&, const std::vector<std::string>& urls) { told.push_back(urls); }}));
    o.invoke = [table](shell::App& a, const shell::Invoke& i) { return table->dispatch(a, i); };
    h = std::make_unique<testing::HeadlessApp>(std::move(o));
  }
  void open(std::vector<std::string> urls) {
    h->on_main([&] { h->app().dispatch_run_event(shell::RunEvent{shell::RunEventKind::Opened, 0, urls}); });
  }
  Json take() {
    auto a = h->invoke("take_launch_deep_links");
    // On a failed call the error value is still returned, so the caller's comparison fails as
    // well.
    EXPECT_TRUE(a.ok) << a.value;
    return a.value;
  }
  std::vector<Json> new_url_events() {
    std::vector<Json> out;
    for (auto& e : h->events("main"))
      if (e.event == launch_deep_links::kNewUrlEvent) out.push_back(*e.payload);
    return out;
  }
};

// The start gives a, the first open adds only b because a is already queued, and the second adds
// nothing, so the take returns a, b. The queue is empty afterwards.
TEST(LaunchDeepLinks, TakenOnceInOrderOfFirstArrivalWithoutDuplicates) {
  LinksApp app(std::vector<std::string>{"tarvels://a"});
  app.open({"tarvels://b", "tarvels://a"});
  app.open({"tarvels://b"});
  EXPECT_EQ(app.take(), json::parse(R"(["tarvels://a","tarvels://b"])").value());
  EXPECT_EQ(app.take(), Json::array());
}

TEST(LaunchDeepLinks, LinksAfterTheTakeArriveOnlyAsTheReceiversEvent) {
  LinksApp app(std::vector<std::string>{});
  // Taking closes the queue even when it was empty, so the late link below is not stored.
  EXPECT_EQ(app.take(), Json::array());
  app.open({"tarvels://late"});
  EXPECT_EQ(app.take(), Json::array());
  auto snapshot = app.h->app().try_state<LaunchDeepLinks>()->snapshot();
  EXPECT_TRUE(snapshot.links.empty());
  EXPECT_TRUE(snapshot.taken);
  EXPECT_EQ(app.new_url_events(), (std::vector<Json>{json::parse(R"(["tarvels://late"])").value()}));
  EXPECT_EQ(app.told, (std::vector<std::vector<std::string>>{{"tarvels://late"}}));
}

TEST(LaunchDeepLinks, EveryOpenedLinkIsAlsoSentAsTheEvent) {
  LinksApp app(std::vector<std::string>{});
  app.open({"tarvels://a", "tarvels://a"});
  // The event carries the list just as it was opened, duplicates included; only the queue drops
  // them.
  EXPECT_EQ(app.new_url_events(), (std::vector<Json>{json::parse(R"(["tarvels://a","tarvels://a"])").value()}));
  EXPECT_EQ(app.take(), json::parse(R"(["tarvels://a"])").value());
}

TEST(LaunchDeepLinks, AReceiverThatCannotAnswerStartsAnEmptyQueue) {
  LinksApp app(err("no current links"));
  EXPECT_EQ(app.take(), Json::array());
}

// The plugin is left out on purpose, so the queue was never put under management and the command
// answers with an error instead of an empty list.
TEST(LaunchDeepLinks, TheCommandNeedsTheState) {
  auto table = std::make_shared<commands::CommandTable>();
  launch_deep_links::install_commands(*table);
  testing::HeadlessApp::Options o;
  o.invoke = [table](shell::App& a, const shell::Invoke& i) { return table->dispatch(a, i); };
  testing::HeadlessApp h(std::move(o));
  auto a = h.invoke("take_launch_deep_links");
  EXPECT_FALSE(a.ok);
  EXPECT_EQ(a.value,
            "state not managed for field `links` on command `take_launch_deep_links`. You must call `.manage()` "
            "before using this command");
}

// The scheme is lowered but the host keeps its case, outer blanks are trimmed and an inner tab
// vanishes. Characters are percent-encoded by position: a backtick becomes %60 in the path but
// stays in the query. Text without a scheme, or with one that does not begin with a letter such as
// 1x, gives no link.
TEST(LaunchDeepLinks, LinksAreQueuedInTheirTextForm) {
  struct Case {
    const char* in;
    std::optional<std::string> out;
  } cases[] = {
      {"tarvels://a", "tarvels://a"},
      {"TARVELS://Host/Path", "tarvels://Host/Path"},
      {"  tarvels://a\n", "tarvels://a"},
      {"tarvels://a\tb", "tarvels://ab"},
      {"tarvels://open?tarvel=a b", "tarvels://open?tarvel=a%20b"},
      {"tarvels://x/\"<>`", "tarvels://x/%22%3C%3E%60"},
      {"tarvels://x?q=`", "tarvels://x?q=`"},
      {"tarvels://caf\xc3\xa9", "tarvels://caf%C3%A9"},
      {"no scheme", std::nullopt},
      {":nothing", std::nullopt},
      {"1x:y", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(launch_deep_links::url_text(c.in), c.out) << c.in;

  LaunchDeepLinks links;
  links.record({"TARVELS://a", "tarvels://a", "not a link"});
  EXPECT_EQ(links.take(), (std::vector<std::string>{"tarvels://a"}));
}

}  // namespace
}  // namespace tarvels
