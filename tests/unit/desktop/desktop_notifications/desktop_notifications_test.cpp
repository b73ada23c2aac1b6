/*
 * Tests showing, dismissing and clicking desktop notifications against a fake center that records
 * its calls. A request is checked first, then the program path must lie in an application bundle,
 * and only then does the center receive a remove followed by a show. Clicks travel the other way,
 * from the center through an installed delegate to the windows of an application. The last test
 * covers reading a request from JSON.
 */
#include <gtest/gtest.h>

#include "common/json.h"
#include "desktop/desktop_notifications/desktop_notifications.h"
#include "support/headless_app.h"
#include "support/window_events.h"

namespace tarvels {
namespace {

using platform::DesktopNotificationRequest;
using platform::DesktopNotifications;
using platform::FakeNotificationCenter;

struct Notifications {
  std::shared_ptr<FakeNotificationCenter> center = std::make_shared<FakeNotificationCenter>();
  // The upper-case suffix is deliberate input: this bundle check ignores case, unlike the one in
  // the relaunch tests, which refuses Tarvels.APP.
  std::filesystem::path exe = "/opt/Tarvels.APP/Contents/MacOS/tarvels-desktop";
  // The path is read through this on each lookup, so a test can change exe after construction. The
  // fixture must stay in place for that, and center and exe are declared first because this
  // initializer uses them.
  DesktopNotifications n{DesktopNotifications::Settings{center, [this]() -> Result<std::filesystem::path> { return exe; }}};
};

DesktopNotificationRequest request(std::string id, std::string title, std::optional<std::string> body = {}) {
  return DesktopNotificationRequest{std::move(id), std::move(title), std::move(body), std::nullopt};
}

// Identifiers are trimmed before they are compared, and the first place of each is kept: "a", "
// a", "", "b " and "  " become a, b, while b, a, b becomes b, a.
TEST(Notifications, IdentifiersAreTrimmedDedupedAndBlanksDropped) {
  struct Case {
    std::vector<std::string> in, out;
  } cases[] = {
      {{"a", " a", "", "b ", "  "}, {"a", "b"}},
      {{}, {}},
      {{" ", "\t"}, {}},
      {{"b", "a", "b"}, {"b", "a"}},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::normalized_notification_identifiers(c.in), c.out);
}

TEST(Notifications, BlankTitlesAndIdentifiersAreRefused) {
  struct Case {
    DesktopNotificationRequest input;
    const char* error;
  } cases[] = {{request("  ", "Hello"), "Notification identifier is required."},
               {request("", "Hello"), "Notification identifier is required."},
               {request("id", "   "), "Notification title is required."},
               {request("id", ""), "Notification title is required."}};
  for (const auto& c : cases) {
    Notifications f;
    auto st = f.n.show_desktop_notification(c.input);
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error(), c.error);
    // The refusal comes before the center is touched, so not even the remove step has run.
    EXPECT_TRUE(f.center->calls().empty());
  }
}

TEST(Notifications, AShownNotificationReplacesOneWithTheSameIdentifier) {
  Notifications f;
  // The identifier is trimmed to "thread-1", which is why the next request replaces this one
  // instead of standing beside it.
  ASSERT_TRUE(f.n.show_desktop_notification(request("  thread-1 ", " New message ", "Hi")).ok());
  ASSERT_TRUE(f.n.show_desktop_notification(request("thread-1", "Second", "")).ok());
  auto shown = f.center->shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].identifier, "thread-1");
  EXPECT_EQ(shown[0].title, "Second");
  // An empty body is treated as no body.
  EXPECT_FALSE(shown[0].body);
  // Each show is preceded by a remove of the same identifier, even the first one, when there is
  // nothing to replace.
  EXPECT_EQ(f.center->calls(),
            (std::vector<std::string>{"remove thread-1", "show thread-1", "remove thread-1", "show thread-1"}));

  ASSERT_TRUE(f.n.show_desktop_notification(request("other", " Blanks kept ", "Body")).ok());
  shown = f.center->shown();
  ASSERT_EQ(shown.size(), 2u);
  // Only the identifier is trimmed; the title has to contain more than blanks but is shown with
  // its spaces.
  EXPECT_EQ(shown[1].title, " Blanks kept ");
  EXPECT_EQ(shown[1].body, std::optional<std::string>("Body"));
}

TEST(Notifications, TheDesktopsAnswerToAShowIsNotThePagesConcern) {
  Notifications f;
  ASSERT_TRUE(f.n.show_desktop_notification(request("a", "A")).ok());
  f.center->fail_with("no notification service");
  auto st = f.n.show_desktop_notification(request("b", "B"));
  // The replacement step fails first and rejects; a refused show alone does not.
  EXPECT_FALSE(st.ok());
}

TEST(Notifications, DismissingRemovesEachTrimmedIdentifierOnce) {
  Notifications f;
  ASSERT_TRUE(f.n.dismiss_desktop_notifications({"a", " a", "", "b "}).ok());
  // The whole list goes to the center in one call, after trimming and dropping duplicates.
  EXPECT_EQ(f.center->calls(), (std::vector<std::string>{"remove a,b"}));
  ASSERT_TRUE(f.n.dismiss_all_desktop_notifications().ok());
  EXPECT_EQ(f.center->calls().back(), "remove-all");
}

TEST(Notifications, OutsideAnApplicationBundleOnlyAnEmptyDismissSucceeds) {
  Notifications f;
  f.exe = "/usr/lib/tarvels/tarvels-desktop";
  auto shown = f.n.show_desktop_notification(request("a", "A"));
  ASSERT_FALSE(shown.ok());
  EXPECT_EQ(shown.error(),
            "macOS UserNotifications are unavailable outside a .app bundle. Current executable: "
            "/usr/lib/tarvels/tarvels-desktop");
  // The count is compared with its value after the show above and not with zero, because that
  // attempt may have counted already. A list with nothing left after trimming succeeds without a
  // lookup, whereas dismissing all has no list to be empty and so fails outside a bundle.
  int before = f.n.center_lookups();
  EXPECT_TRUE(f.n.dismiss_desktop_notifications({}).ok());
  EXPECT_TRUE(f.n.dismiss_desktop_notifications({" ", ""}).ok());
  EXPECT_EQ(f.n.center_lookups(), before);
  EXPECT_FALSE(f.n.dismiss_all_desktop_notifications().ok());
}

TEST(Notifications, AnUnreadableProgramPathIsReported) {
  auto center = std::make_shared<FakeNotificationCenter>();
  DesktopNotifications n(
      DesktopNotifications::Settings{center, []() -> Result<std::filesystem::path> { return err("gone"); }});
  auto st = n.show_desktop_notification(request("a", "A"));
  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), "Failed to resolve current executable: gone");
}

TEST(Notifications, AClickReachesEveryWindowAndTheFirstApplicationStays) {
  Notifications f;
  testing::HeadlessApp first;
  testing::HeadlessApp second;
  first.on_main([&] {
    WindowConfig c;
    // A second window shows that the event is sent to each window and not just to main.
    c.label = "meeting";
    (void)first.app().create_window(c);
  });
  ASSERT_TRUE(f.n.install_click_delegate(first.app()).ok());
  // The second install also reports success, yet clicks keep going to the application that was
  // installed first.
  ASSERT_TRUE(f.n.install_click_delegate(second.app()).ok());
  ASSERT_TRUE(f.center->click("thread-1"));
  // Lets the events queued by the click arrive before they are read.
  first.on_main([] {});
  for (const char* label : {"main", "meeting"}) {
    Json got = Json::array();
    for (auto& e : first.events(label)) got.push_back(Json{{"event", e.event}, {"payload", *e.payload}});
    EXPECT_EQ(testing::without_log_records(got),
              Json::array({Json{{"event", "desktop-notification-clicked"}, {"payload", {{"identifier", "thread-1"}}}}}))
        << label;
  }
  EXPECT_TRUE(second.events("main").empty());
}

// A null body counts as absent, unknown fields such as icon are ignored, and an array is read by
// position as identifier, title, body. A missing identifier or a value of the wrong type is an
// error.
TEST(Notifications, TheRequestRecordIsReadStrictly) {
  struct Case {
    Json value;
    bool ok;
    const char* error;
  } cases[] = {
      {Json{{"identifier", "a"}, {"title", "T"}}, true, ""},
      {Json{{"identifier", "a"}, {"title", "T"}, {"body", nullptr}, {"icon", "x.png"}}, true, ""},
      {Json::array({"a", "T", "B"}), true, ""},
      {Json{{"title", "T"}}, false, "missing field `identifier`"},
      {Json{{"identifier", "a"}, {"title", 3}}, false, "expected a string"},
      {Json{{"identifier", "a"}, {"title", "T"}, {"body", false}}, false, "expected a string"},
  };
  for (const auto& c : cases) {
    auto r = platform::read_desktop_notification_request(c.value);
    EXPECT_EQ(r.ok(), c.ok) << c.value;
    if (!c.ok) {
      // Only part of the message is compared, so the text around it may vary.
      EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
    }
  }
}

}  // namespace
}  // namespace tarvels
