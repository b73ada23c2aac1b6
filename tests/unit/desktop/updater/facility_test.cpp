/*
 * Drives the updater's commands through a headless application, from finding a release to
 * replacing a bundle on disk. Each test builds an UpdaterRig, puts a manifest, and where needed a
 * package, on its loopback server, and then invokes commands by name. A check yields a rid, which
 * the download and install commands take as their argument; a separate download yields a second
 * handle for the bytes, which install needs as well. Results are judged by the answer, by the
 * events sent to the main window, and by comparing the bundle and its folder before and after.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "common/json.h"
#include "support/headless_app.h"
#include "support/temp_dir.h"
#include "support/window_events.h"
#include "desktop/updater/fixtures.h"
#include "desktop/updater/loopback_server.h"
#include "desktop/updater/updater.h"

namespace tarvels::updater {
namespace {

namespace fx = testing::updater_fixtures;
using testing::HeadlessApp;
using testing::LoopbackServer;
using testing::TempDir;

// Fails the rename that moves the new bundle in (the middle of the swap).
class FailingSwap final : public InstallOps {
 public:
  explicit FailingSwap(int fail_at) : fail_at_(fail_at) {}
  // Counts every call and fails only the one numbered fail_at, before anything on disk is touched.
  // The other calls do the real rename, so with fail_at 2 the first and third calls still move
  // folders.
  Status rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (++calls_ == fail_at_) return err("injected failure");
    return InstallOps::rename(from, to);
  }
  int calls() const { return calls_; }

 private:
  int fail_at_;
  // Atomic, so the test can read the count whichever thread does the renames.
  std::atomic<int> calls_{0};
};

// Answers that no path can be replaced, without changing permissions on disk. The refusal can thus
// be tested in a folder that the test itself is able to write to.
class ReadOnlyFolder final : public InstallOps {
 public:
  bool can_replace(const std::filesystem::path&) override { return false; }
};

// One application with the updater facility, a loopback update server and
// an installed bundle in a folder of its own.
struct UpdaterRig {
  // The order of these members matters. The bundle is made inside root, and the constructor needs
  // the server's port and the bundle's path before it creates the application. Destruction runs
  // the other way round, so the application goes first, while the server and the folder still
  // exist.
  TempDir root;
  LoopbackServer server;
  std::filesystem::path bundle = fx::make_bundle(root.path());
  std::unique_ptr<HeadlessApp> app;

  // With allow_loopback false the policy no longer admits the server's plain HTTP address,
  // although the settings still name it. A null ops is handed on as it is.
  explicit UpdaterRig(std::shared_ptr<InstallOps> ops = nullptr, bool allow_loopback = true) {
    Env env;
    env.policy.allow_loopback_http = allow_loopback;
    env.ops = std::move(ops);
    // Points the updater at the temporary bundle instead of the running test program. The lambda
    // holds its own copy of the path, so it doesn't refer back to the rig.
    env.locate = [b = bundle]() -> Result<BundleLocation> { return BundleLocation{b, "tarvels-desktop"}; };
    env.settings = UpdaterSettings{{server.url("/latest.json")}, fx::test_pubkey(), "passive"};
    HeadlessApp::Options options;
    options.plugins.push_back(make_facility(std::move(env)));
    app = std::make_unique<HeadlessApp>(std::move(options));
  }

  // Serves a manifest offering 2.20.0 with the package and signature named.
  void offer(const std::string& package, const std::string& signature, std::size_t chunked = 0) {
    // The package is listed under one platform key only, and its address carries the port this
    // server was given. The signature argument names a fixture file, whose Base64 form goes into
    // the manifest.
    Json manifest = {{"version", "2.20.0"},
                     {"notes", "Faster sync"},
                     {"pub_date", "2026-03-01T10:00:00Z"},
                     {"platforms",
                      {{"darwin-x86_64-app", {{"url", server.url("/" + package)}, {"signature", fx::signature(signature)}}}}}};
    server.route("/latest.json", {200, json::dump(manifest)});
    // A chunked value above 0 makes the server send the package in pieces of that size, without
    // announcing a length.
    server.route("/" + package, {200, fx::fixture(package), "application/gzip", chunked});
  }

  testing::Answer call(const std::string& command, Json args = Json::object()) {
    return app->invoke("plugin:updater|" + command, std::move(args));
  }

  // The rid of the update that check found.
  std::uint32_t check_rid() {
    // Uses EXPECT and not ASSERT, because the fatal GoogleTest macros can't be used in a function
    // that returns a value. If the check found nothing the rid is 0, so a null answer is never
    // indexed and the command that follows fails visibly.
    auto found = call("check");
    EXPECT_TRUE(found.ok) << found.value;
    EXPECT_TRUE(found.value.is_object()) << found.value;
    return found.value.is_object() ? found.value["rid"].get<std::uint32_t>() : 0;
  }

  // Picks the events of one name from those the main window received and keeps their order. The
  // result is an empty array when there were none, which lets a test assert silence.
  Json channel_events(const std::string& channel) {
    Json out = Json::array();
    for (auto& e : app->events("main"))
      if (e.event == channel) out.push_back(*e.payload);
    return out;
  }

  // Lists the folder that holds the bundle. A staging folder or a set-aside old bundle left there
  // would show up as a second name.
  std::vector<std::string> beside_bundle() { return fx::names_in(root.path()); }
};

// Finding nothing newer is a success with a null value, not an error. The rows are written around
// a running version of 2.19.0. The row with "v2.19.0" names no package at all, so the version has
// to settle the answer before a package is looked for.
TEST(UpdaterFacility, CheckAnswersNullWhenNothingIsNewer) {
  UpdaterRig rig;
  struct Case {
    const char* name;
    LoopbackServer::Route route;
  };
  const Case cases[] = {
      {"204", {204, ""}},
      {"same version", {200, R"({"version":"2.19.0","url":"https://x/p","signature":"s"})"}},
      {"same version with v", {200, R"({"version":"v2.19.0"})"}},
      {"older", {200, R"({"version":"2.18.9","platforms":{}})"}},
      {"pre-release of the running one", {200, R"({"version":"2.19.0-rc.1"})"}},
  };
  for (const auto& c : cases) {
    // Setting a route again replaces the earlier one, so a single rig can serve all rows in turn.
    rig.server.route("/latest.json", c.route);
    auto answer = rig.call("check");
    EXPECT_TRUE(answer.ok) << c.name << ": " << answer.value;
    EXPECT_EQ(answer.value, Json(nullptr)) << c.name;
  }
  // The record holds the requests of the whole loop in order, so the front one belongs to the
  // first row. The emptiness check must be fatal, since front() on an empty vector is undefined.
  auto heads = rig.server.requests();
  ASSERT_FALSE(heads.empty());
  EXPECT_TRUE(heads.front().starts_with("GET /latest.json HTTP/1.1")) << heads.front();
  EXPECT_NE(heads.front().find("Accept: application/json"), std::string::npos) << heads.front();
}

// The manifest says "v2.20.0" while the answer's version is "2.20.0"; rawJson still carries the
// manifest as it was served, with its prefix.
TEST(UpdaterFacility, CheckOffersANewerReleaseWithItsNotes) {
  UpdaterRig rig;
  Json manifest = {{"version", "v2.20.0"},
                   {"notes", "Faster sync"},
                   {"pub_date", "2026-03-01T10:00:00Z"},
                   {"platforms",
                    {{"darwin-x86_64", {{"url", "https://example.invalid/plain.tar.gz"}, {"signature", "b"}}},
                     {"darwin-x86_64-app", {{"url", "https://example.invalid/app.tar.gz"}, {"signature", "a"}}}}}};
  rig.server.route("/latest.json", {200, json::dump(manifest)});
  auto answer = rig.call("check");
  ASSERT_TRUE(answer.ok) << answer.value;
  const Json& v = answer.value;
  EXPECT_TRUE(v["rid"].is_number_unsigned());
  // The rid is copied from the answer because its value isn't fixed. Comparing whole objects means
  // that an extra or missing key fails the test too.
  Json expected = {{"rid", v["rid"]},
                   {"currentVersion", TARVELS_VERSION},
                   {"version", "2.20.0"},
                   {"date", "2026-03-01T10:00:00Z"},
                   {"body", "Faster sync"},
                   {"rawJson", manifest}};
  EXPECT_EQ(v, expected);

  // This manifest names its package at the top level and has no platforms object. Its notes and
  // date are left out, so body and date read as null. The second check gets a rid of its own
  // within the same application.
  rig.server.route("/latest.json", {200, R"({"version":"3.0.0","url":"https://example.invalid/p","signature":"s"})"});
  auto bare = rig.call("check");
  ASSERT_TRUE(bare.ok) << bare.value;
  EXPECT_EQ(bare.value["date"], nullptr);
  EXPECT_EQ(bare.value["body"], nullptr);
  EXPECT_NE(bare.value["rid"], v["rid"]);
}

// The first four rows share one text, whether the status, the JSON or the version is at fault. The
// last row is a readable manifest for a newer release, so it gets past that stage and fails on
// choosing a package.
TEST(UpdaterFacility, CheckFailuresAnswerTheirTexts) {
  UpdaterRig rig;
  struct Case {
    const char* name;
    LoopbackServer::Route route;
    std::string expected_start;
  };
  const Case cases[] = {
      {"server error", {500, "oops"}, "Could not fetch a valid release JSON from the remote"},
      {"not found", {404, ""}, "Could not fetch a valid release JSON from the remote"},
      {"not JSON", {200, "<html>"}, "Could not fetch a valid release JSON from the remote"},
      {"no version", {200, R"({"notes":"x"})"}, "Could not fetch a valid release JSON from the remote"},
      {"entry without signature",
       {200, R"({"version":"2.20.0","platforms":{"darwin-x86_64-app":{"url":"https://example.invalid/p"}}})"},
       "None of the platform keys of this build (darwin-x86_64-app, darwin-x86_64)"},
  };
  for (const auto& c : cases) {
    rig.server.route("/latest.json", c.route);
    auto answer = rig.call("check");
    ASSERT_FALSE(answer.ok) << c.name;
    // Stops at an answer that isn't a string, because the next line reads it as one.
    ASSERT_TRUE(answer.value.is_string()) << c.name;
    EXPECT_TRUE(answer.value.get<std::string>().starts_with(c.expected_start)) << c.name << ": " << answer.value;
  }
}

// The route is in place and offers a newer version, so a request that did go out would be
// recorded. The empty record shows that the address was refused before the server was asked.
TEST(UpdaterFacility, ShippedSettingsRefusePlainHttp) {
  UpdaterRig rig(nullptr, /*allow_loopback=*/false);
  rig.server.route("/latest.json", {200, R"({"version":"2.20.0"})"});
  auto answer = rig.call("check");
  ASSERT_FALSE(answer.ok);
  EXPECT_EQ(answer.value, "the update address must use HTTPS: " + rig.server.url("/latest.json"));
  EXPECT_TRUE(rig.server.requests().empty());
}

TEST(UpdaterFacility, DownloadAndInstallReportsProgressAndReplacesTheBundle) {
  struct Case {
    const char* name;
    std::size_t chunked;
    Json content_length;
  };
  auto size = fx::fixture("package.tar.gz").size();
  // With a Content-Length, the Started event reports the package size. With chunked transfer the
  // size isn't known in advance, so contentLength is null; the 100 is the piece size in bytes.
  const Case cases[] = {{"with a length", 0, Json(size)}, {"chunked", 100, Json(nullptr)}};
  // Each row needs a fresh rig, because a successful install replaces the bundle.
  for (const auto& c : cases) {
    UpdaterRig rig;
    rig.offer("package.tar.gz", "package.tar.gz.minisig", c.chunked);
    auto rid = rig.check_rid();
    auto answer = rig.call("download_and_install", {{"rid", rid}, {"onEvent", "update-progress"}});
    ASSERT_TRUE(answer.ok) << c.name << ": " << answer.value;
    EXPECT_EQ(answer.value, nullptr);

    auto events = rig.channel_events("update-progress");
    // Three is the least a download of a package with content can send: Started, one Progress and
    // Finished. How many Progress events arrive depends on how the reads fall, so the exact number
    // isn't checked.
    ASSERT_GE(events.size(), 3u) << c.name << ": " << events;
    EXPECT_EQ(events.front(), (Json{{"event", "Started"}, {"data", {{"contentLength", c.content_length}}}})) << c.name;
    EXPECT_EQ(events.back(), (Json{{"event", "Finished"}})) << c.name;
    std::size_t total = 0;
    // Walks the events between the first and the last. Their chunk lengths must add up to the
    // package size in both rows, even where no length was announced.
    for (std::size_t i = 1; i + 1 < events.size(); ++i) {
      ASSERT_EQ(events[i]["event"], "Progress") << c.name << ": " << events[i];
      total += events[i]["data"]["chunkLength"].get<std::size_t>();
    }
    EXPECT_EQ(total, size) << c.name;

    EXPECT_EQ(fx::run_program(rig.bundle), "2.20.0\n") << c.name;
    EXPECT_EQ(fx::read(rig.bundle / "Contents/Resources/version.txt"), "new resources\n");
    // Nothing of the update is left beside the bundle.
    EXPECT_EQ(rig.beside_bundle(), std::vector<std::string>{"Tarvels.app"}) << c.name;
  }
}

TEST(UpdaterFacility, DownloadThenInstallHoldTheBytesInBetween) {
  UpdaterRig rig;
  rig.offer("package.tar.gz", "package.tar.gz.minisig");
  auto rid = rig.check_rid();
  auto before = fx::snapshot(rig.bundle);
  auto downloaded = rig.call("download", {{"rid", rid}});
  ASSERT_TRUE(downloaded.ok) << downloaded.value;
  ASSERT_TRUE(downloaded.value.is_number_unsigned()) << downloaded.value;
  // Downloading alone must not change the installed bundle; only the install call below may do so.
  EXPECT_EQ(fx::snapshot(rig.bundle), before);
  auto installed = rig.call("install", {{"rid", rid}, {"bytesRid", downloaded.value}});
  ASSERT_TRUE(installed.ok) << installed.value;
  EXPECT_EQ(fx::run_program(rig.bundle), "2.20.0\n");
  // The bytes are gone once installed.
  auto again = rig.call("install", {{"rid", rid}, {"bytesRid", downloaded.value}});
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.value, "No downloaded update with the handle " + json::dump(downloaded.value));

  // An unknown handle, a missing argument and an unusable event name each have their own text. The
  // last row passes the rid of the update that was just installed, and the answer is still about
  // the event name.
  const std::pair<Json, std::string> bad_calls[] = {
      {Json{{"rid", 999}}, "No pending update with the handle 999"},
      {Json::object(), "invalid args `rid` for command `download`: command download missing required key rid"},
      {Json{{"rid", rid}, {"onEvent", "bad name!"}}, "invalid args `onEvent` for command `download`: not a valid event name"},
  };
  for (const auto& [args, text] : bad_calls) {
    auto answer = rig.call("download", args);
    EXPECT_FALSE(answer.ok) << args;
    EXPECT_EQ(answer.value, text) << args;
  }
}

TEST(UpdaterFacility, UnverifiedPackagesLeaveTheBundleUntouched) {
  struct Case {
    const char* name;
    const char* package;
    std::string signature;  // as the manifest carries it
    const char* expected;
  };
  const Case cases[] = {
      {"another key", "package.tar.gz", fx::signature("package.tar.gz.other.minisig"),
       "The signature was created with a different key than the one provided"},
      {"tampered package", "tampered.tar.gz", fx::signature("package.tar.gz.minisig"),
       "The signature verification failed"},
      {"tampered trusted comment", "package.tar.gz", fx::signature("package.tar.gz.comment-tampered.minisig"),
       "The signature verification failed"},
      {"bad Base64", "package.tar.gz", "@@@", "The update signature is not valid Base64"},
  };
  for (const auto& c : cases) {
    UpdaterRig rig;
    // Built by hand instead of with offer(), which would encode a fixture file. Here the signature
    // is already in its manifest form, and one row needs text that isn't Base64.
    Json manifest = {{"version", "2.20.0"},
                     {"url", rig.server.url(std::string("/") + c.package)},
                     {"signature", c.signature}};
    rig.server.route("/latest.json", {200, json::dump(manifest)});
    rig.server.route(std::string("/") + c.package, {200, fx::fixture(c.package), "application/gzip"});
    // Taken before the commands run, so that the comparison below covers both the check and the
    // failed install.
    auto before = fx::snapshot(rig.bundle);
    auto answer = rig.call("download_and_install", {{"rid", rig.check_rid()}});
    ASSERT_FALSE(answer.ok) << c.name;
    EXPECT_EQ(answer.value, c.expected) << c.name;
    EXPECT_EQ(fx::snapshot(rig.bundle), before) << c.name;
    EXPECT_EQ(rig.beside_bundle(), std::vector<std::string>{"Tarvels.app"}) << c.name;
  }
}

TEST(UpdaterFacility, HostilePackagesAreRefused) {
  struct Case {
    const char* package;
    const char* expected_start;
  };
  const Case cases[] = {
      {"dotdot.tar.gz", "The update package holds an entry outside the bundle: Tarvels.app/../x"},
      {"absolute.tar.gz", "The update package holds an entry outside the bundle: /tmp/"},
      {"link-out.tar.gz", "The update package holds a link that leaves the bundle"},
      {"no-executable.tar.gz", "The update package holds no program Contents/MacOS/tarvels-desktop"},
  };
  for (const auto& c : cases) {
    UpdaterRig rig;
    // Each package comes with a signature file of its own. The expected texts are about the
    // contents of the archive, so these packages have to pass verification before they are
    // refused.
    rig.offer(c.package, std::string(c.package) + ".minisig");
    auto before = fx::snapshot(rig.bundle);
    auto answer = rig.call("download_and_install", {{"rid", rig.check_rid()}});
    ASSERT_FALSE(answer.ok) << c.package;
    EXPECT_TRUE(answer.value.get<std::string>().starts_with(c.expected_start)) << c.package << ": " << answer.value;
    EXPECT_EQ(fx::snapshot(rig.bundle), before) << c.package;
    EXPECT_EQ(rig.beside_bundle(), std::vector<std::string>{"Tarvels.app"}) << c.package;
    // Seen from the bundle's folder, the entry Tarvels.app/../x resolves to x directly below root,
    // which is where an escaped file would land.
    EXPECT_FALSE(std::filesystem::exists(rig.root / "x")) << c.package;
  }
}

TEST(UpdaterFacility, AFailedSwapLeavesTheOldBundleLaunchable) {
  struct Case {
    const char* name;
    int fail_at;  // 1: moving the old bundle aside, 2: moving the new one in
  };
  // With fail_at 1 the first rename fails and nothing has moved, so there is one call. With
  // fail_at 2 the old bundle is already aside when the second rename fails, and a third one has to
  // bring it back.
  for (const Case& c : {Case{"old bundle aside", 1}, Case{"new bundle in", 2}}) {
    // The test keeps its own reference to the operations, so that it can read the call count after
    // handing them to the rig.
    auto ops = std::make_shared<FailingSwap>(c.fail_at);
    UpdaterRig rig(ops);
    rig.offer("package.tar.gz", "package.tar.gz.minisig");
    auto before = fx::snapshot(rig.bundle);
    auto answer = rig.call("download_and_install", {{"rid", rig.check_rid()}});
    ASSERT_FALSE(answer.ok) << c.name;
    EXPECT_TRUE(answer.value.get<std::string>().starts_with("Failed to move the new app into place: injected failure"))
        << c.name << ": " << answer.value;
    EXPECT_EQ(fx::snapshot(rig.bundle), before) << c.name;
    EXPECT_EQ(fx::run_program(rig.bundle), "old\n") << c.name;
    EXPECT_EQ(rig.beside_bundle(), std::vector<std::string>{"Tarvels.app"}) << c.name;
    EXPECT_EQ(ops->calls(), c.fail_at == 1 ? 1 : 3) << c.name;  // the third puts the old bundle back
  }
}

// The text begins like that of a failed swap but goes on to blame the user's rights. Only the
// start is compared, as the message continues after "replace".
TEST(UpdaterFacility, ABundleThatCannotBeReplacedIsRefused) {
  UpdaterRig rig(std::make_shared<ReadOnlyFolder>());
  rig.offer("package.tar.gz", "package.tar.gz.minisig");
  auto before = fx::snapshot(rig.bundle);
  auto answer = rig.call("download_and_install", {{"rid", rig.check_rid()}});
  ASSERT_FALSE(answer.ok);
  EXPECT_TRUE(answer.value.get<std::string>().starts_with("Failed to move the new app into place: this user cannot "
                                                          "replace "))
      << answer.value;
  EXPECT_EQ(fx::snapshot(rig.bundle), before);
  EXPECT_EQ(rig.beside_bundle(), std::vector<std::string>{"Tarvels.app"});
}

TEST(UpdaterFacility, AFailedDownloadSaysItsStatus) {
  UpdaterRig rig;
  rig.offer("package.tar.gz", "package.tar.gz.minisig");
  // Replaces only the package's route. The manifest still offers the update, so the check succeeds
  // and the failure comes from the download.
  rig.server.route("/package.tar.gz", {404, "gone"});
  auto before = fx::snapshot(rig.bundle);
  auto answer = rig.call("download_and_install", {{"rid", rig.check_rid()}, {"onEvent", "update-progress"}});
  ASSERT_FALSE(answer.ok);
  EXPECT_EQ(answer.value, "Download request failed with status: 404");
  // Not even a Started event is sent when the status is refused, so a listener never sees a
  // download begin that has no end.
  EXPECT_EQ(rig.channel_events("update-progress"), Json::array());
  EXPECT_EQ(fx::snapshot(rig.bundle), before);
}

}  // namespace
}  // namespace tarvels::updater
