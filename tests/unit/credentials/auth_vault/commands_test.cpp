/*
 * Sends the authentication commands through the running app as JSON and compares the JSON answers
 * and the events that each window received. HeadlessApp runs the app's loop on a second thread, so
 * its callers block on a future until the answer or the event list arrives. AuthCommandsTest puts
 * a vault over the fixture's fake keychain during start-up, which lets a test inject keychain
 * failures and inspect what was stored. Within a test the revision carries over from one call to
 * the next and reading events removes them, so the order of the steps matters.
 */
#include <future>
#include <thread>

#include <sys/stat.h>

#include "app_context/context.h"
#include "app/commands.h"
#include "shell/headless.h"
#include "unit/credentials/auth_vault/vault_fixture.h"

namespace tarvels::auth_vault::testing {
namespace {

// Outcome of one invoke. When ok is true, value is the command's result; when false, it is the
// error the command rejected with.
struct Answer {
  bool ok;
  Json value;
};

// The application on the headless backend with the authentication commands,
// its loop on a thread of its own, and the windows "main" and "settings".
class HeadlessApp {
 public:
  using Setup = std::function<void(shell::App&)>;
  // Returns only after setup has run, so an invoke made directly after construction already finds
  // the state that setup registered, and variables that setup assigned can be read by the test.
  HeadlessApp(std::string identifier, shell::AppPaths paths, Setup setup) {
    auto context = build_app_context();
    context.identifier = std::move(identifier);
    table_ = std::make_shared<commands::CommandTable>();
    install_auth_commands(*table_);
    std::promise<void> ready;
    auto started = ready.get_future();
    // The dispatcher captures its own shared reference to the table, which was filled above, so no
    // command can arrive before its handler is installed.
    app_ = std::make_unique<shell::App>(
        std::make_unique<shell::HeadlessBackend>(), std::make_shared<const AppContext>(std::move(context)),
        std::move(paths), std::vector<std::unique_ptr<shell::Plugin>>{},
        [table = table_](shell::App& a, const shell::Invoke& inv) { return table->dispatch(a, inv); }, nullptr,
        [setup, &ready](shell::App& a) -> Status {
          // Only "settings" is made here; the tests also address "main", which this callback
          // doesn't create.
          WindowConfig settings;
          settings.label = "settings";
          if (auto w = a.create_window(settings); !w) return err(w.error());
          setup(a);
          ready.set_value();
          return {};
        });
    loop_ = std::thread([this] { app_->run(); });
    // The callback refers to `ready`, a local of this constructor, so the constructor has to stay
    // here until the value is set.
    started.wait();
  }
  // The loop thread uses app_, so it is asked to stop and joined before the members go away.
  // Destroying a std::thread that is still joinable would end the process.
  ~HeadlessApp() {
    app_->request_exit(0);
    loop_.join();
  }

  // Issues a command as the given window and blocks until the resolver is called. Calls made one
  // after another from the test thread therefore finish in that order.
  Answer invoke(const std::string& window, const std::string& command, Json args = Json::object()) {
    // Shared between this frame and the resolver callback. A promise takes one value, so a second
    // answer to the same invoke would throw.
    auto answer = std::make_shared<std::promise<Answer>>();
    auto future = answer->get_future();
    shell::Invoke inv;
    inv.command = command;
    // Through the text form, as the bridge hands arguments over (numbers
    // written in C++ would otherwise be signed).
    inv.args = std::make_shared<Json>(json::parse(args.dump()).value());
    // Both labels name the caller. A write sent as "settings" is announced with
    // "origin":"settings".
    inv.window_label = window;
    inv.webview_label = window;
    inv.origin = std::string(shell::kAssetOrigin) + "/index.html";
    inv.resolver = shell::Resolver([answer](bool ok, const Json& v) { answer->set_value({ok, v}); });
    app_->handle_invoke(std::move(inv));
    return future.get();
  }

  // The events a window received since the last look, as compact JSON.
  std::vector<std::string> events(const std::string& window) {
    // The queue is emptied in a task on the main thread, and the result comes back through the
    // promise. A label without a window gives an empty list, the same as a window that received
    // nothing.
    auto done = std::make_shared<std::promise<std::vector<std::string>>>();
    auto future = done->get_future();
    app_->run_on_main_thread([this, window, done] {
      std::vector<std::string> out;
      if (auto w = app_->get_window(window))
        for (auto& e : shell::HeadlessBackend::take_events(*w)) out.push_back(e.event + " " + e.payload->dump());
      done->set_value(std::move(out));
    });
    return future.get();
  }

  shell::App& app() { return *app_; }

 private:
  std::shared_ptr<commands::CommandTable> table_;
  std::unique_ptr<shell::App> app_;
  std::thread loop_;
};

// Joins outcome and body so that one comparison covers both. A JSON null gives "ok null", and a
// string keeps its quotes, as in ok "g".
std::string text(const Answer& a) { return (a.ok ? "ok " : "rejected ") + a.value.dump(); }

// Fixes the tokens to "at" and "rt" so that a test varies just the revision it expects and the
// reason. write_args(1, "refresh") asks for a write on top of revision 1.
Json write_args(std::uint64_t expected, const char* reason = "login") {
  return {
      {"input", {{"accessToken", "at"}, {"refreshToken", "rt"}, {"expectedRevision", expected}, {"reason", reason}}}};
}

class AuthCommandsTest : public VaultTest {
 protected:
  // The VaultTest base is built before the app member, so the keychain exists when setup runs.
  // Vault and test share that one keychain: a rule set by a test affects the commands, and their
  // calls show up in its log.
  AuthCommandsTest()
      : app("app.tarvels.desktop", {}, [this](shell::App& a) {
          a.manage<AuthVault>(std::make_shared<AuthVault>(
              kService, std::make_unique<KeyringCredentialBackend>(keychain), counter_random()));
        }) {}
  HeadlessApp app;
};

// Follows the revision through 0, 1, 2 and 3. An accepted write or clear adds one and is announced
// to both windows, the caller included; the events carry no tokens.
TEST_F(AuthCommandsTest, WritesAreAnnouncedToEveryWindow) {
  EXPECT_EQ(text(app.invoke("main", "read_auth_credentials")), R"(ok {"status":"missing","revision":0})");
  EXPECT_EQ(text(app.invoke("main", "write_auth_credentials", write_args(0))), R"(ok {"revision":1})");
  const std::string changed =
      R"(desktop-auth-credentials-changed {"kind":"changed","revision":1,"reason":"login","origin":"main"})";
  EXPECT_EQ(app.events("main"), std::vector<std::string>{changed});
  EXPECT_EQ(app.events("settings"), std::vector<std::string>{changed});

  // Expects revision 0 again, but the first write moved it to 1. The rejection names the current
  // revision, so the caller can retry with it, and no event is sent.
  EXPECT_EQ(text(app.invoke("main", "write_auth_credentials", write_args(0))),
            R"(rejected {"status":"conflict","revision":1})");
  EXPECT_TRUE(app.events("main").empty());

  EXPECT_EQ(text(app.invoke("main", "read_auth_credentials")),
            R"(ok {"status":"present","accessToken":"at","refreshToken":"rt","revision":1})");

  // The other window continues from revision 1, which it could learn from the first event without
  // reading the vault.
  EXPECT_EQ(text(app.invoke("settings", "write_auth_credentials", write_args(1, "refresh"))), R"(ok {"revision":2})");
  EXPECT_EQ(
      app.events("main"),
      std::vector<std::string>{
          R"(desktop-auth-credentials-changed {"kind":"changed","revision":2,"reason":"refresh","origin":"settings"})"});

  // Clearing advances the revision from 2 to 3 instead of resetting it, and the event's kind is
  // "cleared".
  EXPECT_EQ(text(app.invoke("settings", "clear_auth_credentials",
                            {{"input", {{"expectedRevision", 2}, {"reason", "userReset"}}}})),
            R"(ok {"revision":3})");
  const std::string cleared =
      R"(desktop-auth-credentials-changed {"kind":"cleared","revision":3,"reason":"userReset","origin":"settings"})";
  // "settings" has not been looked at since revision 1, so it holds both later events in order.
  // "main" was emptied after revision 2 and has just the last one.
  EXPECT_EQ(
      app.events("settings"),
      (std::vector<std::string>{
          R"(desktop-auth-credentials-changed {"kind":"changed","revision":2,"reason":"refresh","origin":"settings"})",
          cleared}));
  EXPECT_EQ(app.events("main"), std::vector<std::string>{cleared});
  // The revision outlives the credentials: a writer that still expects 2 is out of date even
  // though nothing is stored.
  EXPECT_EQ(text(app.invoke("main", "read_auth_credentials")), R"(ok {"status":"missing","revision":3})");
}

// Input with a wrong shape is turned down while the arguments are parsed, with a message that
// names the argument, the command and the first problem.
TEST_F(AuthCommandsTest, RecordsAreReadStrictly) {
  struct Case {
    const char* command;
    Json input;
    const char* reason;  // nullptr: accepted
  };
  // Each row has a single defect, so the message can have one cause. A revision must be a
  // non-negative JSON integer: 3.0, -1 and "0" are all refused. Reasons belong to their command:
  // `explicitLogout` is valid for a clear but not for a write.
  const Case cases[] = {
      {"write_auth_credentials", {{"accessToken", "a"}, {"reason", "login"}}, "missing field `expectedRevision`"},
      {"write_auth_credentials", {{"expectedRevision", 0}, {"reason", "login"}}, "missing field `accessToken`"},
      {"write_auth_credentials", {{"accessToken", "a"}, {"expectedRevision", 0}}, "missing field `reason`"},
      {"write_auth_credentials",
       {{"accessToken", "a"}, {"expectedRevision", 3.0}, {"reason", "login"}},
       "invalid type: floating point `3.0`, expected u64"},
      {"write_auth_credentials",
       {{"accessToken", "a"}, {"expectedRevision", -1}, {"reason", "login"}},
       "invalid value: integer `-1`, expected u64"},
      {"write_auth_credentials",
       {{"accessToken", 7}, {"expectedRevision", 0}, {"reason", "login"}},
       "invalid type: integer `7`, expected a string"},
      {"write_auth_credentials",
       {{"accessToken", "a"}, {"refreshToken", false}, {"expectedRevision", 0}, {"reason", "login"}},
       "invalid type: boolean `false`, expected a string"},
      {"write_auth_credentials",
       {{"accessToken", "a"}, {"expectedRevision", 0}, {"reason", "explicitLogout"}},
       "unknown variant `explicitLogout`, expected one of `login`, `refresh`, `legacyMigration`"},
      {"clear_auth_credentials",
       {{"expectedRevision", 0}, {"reason", "logout"}},
       "unknown variant `logout`, expected one of `explicitLogout`, `trustedInvalidation`, `userReset`"},
      {"clear_auth_credentials", {{"reason", "userReset"}}, "missing field `expectedRevision`"},
      {"get_or_create_device_refresh_secret", Json::object(), "missing field `expectedRevision`"},
      {"rotate_device_refresh_secret", {{"expectedRevision", 0}}, "missing field `rejectedSecret`"},
      {"rotate_device_refresh_secret",
       {{"expectedRevision", "0"}, {"rejectedSecret", "x"}},
       "invalid type: string \"0\", expected u64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.dump());
    // The row becomes the argument "input", which is the name quoted in the expected message.
    auto a = app.invoke("main", c.command, {{"input", c.input}});
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.value, Json(fmt::format("invalid args `input` for command `{}`: {}", c.command, c.reason)));
  }
  EXPECT_TRUE(app.events("main").empty());
  EXPECT_EQ(keychain->item_count(), 0u);
  EXPECT_TRUE(keychain->calls().empty());  // refused before the vault was asked
}

TEST_F(AuthCommandsTest, OptionalAndExtraFields) {
  // The unknown field `source` is ignored and the missing refreshToken is accepted.
  Json absent = {{"accessToken", "a"}, {"expectedRevision", 0}, {"reason", "legacyMigration"}, {"source", "x"}};
  EXPECT_EQ(text(app.invoke("main", "write_auth_credentials", {{"input", absent}})), R"(ok {"revision":1})");
  // An explicit null counts like a missing refresh token and is read back as null, not left out of
  // the answer.
  Json null_refresh = {{"refreshToken", nullptr}, {"accessToken", "a"}, {"expectedRevision", 1}, {"reason", "login"}};
  EXPECT_EQ(text(app.invoke("main", "write_auth_credentials", {{"input", null_refresh}})), R"(ok {"revision":2})");
  EXPECT_EQ(text(app.invoke("main", "read_auth_credentials")),
            R"(ok {"status":"present","accessToken":"a","refreshToken":null,"revision":2})");
  (void)app.events("main");

  Json empty_refresh = {{"accessToken", "a"}, {"refreshToken", ""}, {"expectedRevision", 2}, {"reason", "login"}};
  // This refusal comes from the vault and not from argument parsing, hence the object with status,
  // revision and code in place of a message. The revision stays at 2.
  EXPECT_EQ(text(app.invoke("main", "write_auth_credentials", {{"input", empty_refresh}})),
            R"(rejected {"status":"unavailable","revision":2,"errorCode":"INVALID_INPUT"})");
  // The events of the two accepted writes were dropped above, so an empty list here speaks for the
  // refused write alone.
  EXPECT_TRUE(app.events("main").empty());
}

TEST_F(AuthCommandsTest, AnUnreadableStoreIsReportedNotRejected) {
  // The rule makes look-ups of the credentials record fail. A read still resolves, because
  // "unavailable" is one of the states it reports; commands that need the record to proceed reject
  // with the same body.
  fail(Op::Find, kCredentialsKey, KeychainStatus::NotAvailable);
  EXPECT_EQ(text(app.invoke("main", "read_auth_credentials")),
            R"(ok {"status":"unavailable","revision":0,"errorCode":"READ_FAILED"})");
  EXPECT_EQ(text(app.invoke("main", "write_auth_credentials", write_args(0))),
            R"(rejected {"status":"unavailable","revision":0,"errorCode":"READ_FAILED"})");
  // Fails although the rule doesn't cover the device secret's key: the expected revision is
  // checked against the credentials record first.
  EXPECT_EQ(text(app.invoke("main", "get_or_create_device_refresh_secret", {{"input", {{"expectedRevision", 0}}}})),
            R"(rejected {"status":"unavailable","revision":0,"errorCode":"READ_FAILED"})");
  EXPECT_TRUE(app.events("main").empty());
}

TEST_F(AuthCommandsTest, DeviceSecretCommands) {
  // No credentials are written in this test, so the revision stays at 0. Creating or rotating the
  // device secret doesn't advance it, and the same arguments can be sent again.
  Json get = {{"input", {{"expectedRevision", 0}}}};
  auto first = app.invoke("main", "get_or_create_device_refresh_secret", get);
  ASSERT_TRUE(first.ok);
  ASSERT_TRUE(first.value.is_string());
  // 32 bytes are 256 bits; at 6 bits per character without padding that makes 43 characters.
  EXPECT_EQ(first.value.get<std::string>().size(), 43u);
  EXPECT_EQ(text(app.invoke("main", "get_or_create_device_refresh_secret", get)), text(first));

  // Names the secret to be replaced. The swap happens while that is still the stored one.
  Json rotate = {{"input", {{"expectedRevision", 0}, {"rejectedSecret", first.value}}}};
  auto rotated = app.invoke("main", "rotate_device_refresh_secret", rotate);
  ASSERT_TRUE(rotated.ok);
  EXPECT_NE(rotated.value, first.value);
  // Stale: the current secret comes back unchanged.
  EXPECT_EQ(text(app.invoke("main", "rotate_device_refresh_secret", rotate)), text(rotated));
  EXPECT_EQ(text(app.invoke("main", "get_or_create_device_refresh_secret", {{"input", {{"expectedRevision", 4}}}})),
            R"(rejected {"status":"conflict","revision":0})");
  // Changes of the device secret are not announced, unlike those of the credentials.
  EXPECT_TRUE(app.events("main").empty());
}

// These commands take a key instead of a revision, announce nothing and reject with a plain
// string, not an object.
TEST_F(AuthCommandsTest, LegacySecretCommands) {
  EXPECT_EQ(text(app.invoke("main", "get_auth_secret", {{"key", "access_token"}})), "ok null");
  EXPECT_EQ(text(app.invoke("main", "set_auth_secret", {{"key", "app_guest_pub-1"}, {"value", "g"}})), "ok null");
  EXPECT_EQ(text(app.invoke("main", "get_auth_secret", {{"key", "app_guest_pub-1"}})), R"(ok "g")");
  EXPECT_EQ(text(app.invoke("main", "delete_auth_secret", {{"key", "app_guest_pub-1"}})), "ok null");
  // Deleting an item that is already gone succeeds, so a caller may repeat the command.
  EXPECT_EQ(text(app.invoke("main", "delete_auth_secret", {{"key", "app_guest_pub-1"}})), "ok null");
  // The credentials record can't be reached by its key here, which would bypass the revision
  // check.
  EXPECT_EQ(text(app.invoke("main", "get_auth_secret", {{"key", "auth_credentials_v1"}})),
            R"x(rejected "Credential vault unavailable (INVALID_SECRET_KEY)")x");
  EXPECT_EQ(text(app.invoke("main", "set_auth_secret", {{"key", "access_token"}, {"value", ""}})),
            R"x(rejected "Credential vault unavailable (INVALID_INPUT)")x");
  fail(Op::Delete, "refresh_token");
  EXPECT_EQ(text(app.invoke("main", "delete_auth_secret", {{"key", "refresh_token"}})),
            R"x(rejected "Credential vault unavailable (DELETE_FAILED)")x");
  EXPECT_TRUE(app.events("main").empty());
}

// Start-up's step: the identifier picks the store, a refusal is the code's name.
TEST(OpenAuthVault, RegistersTheVaultOrAnswersTheCode) {
  TempDir dir;
  ::umask(022);
  shell::AppPaths paths;
  paths.data = dir.path() / "app.tarvels.desktop.dev";
  // Starts as an error, so a setup that never ran can't pass for success.
  Status opened = err("not run");
  {
    // The inner scope stops this app before its file is examined and before the next app starts on
    // the same paths.
    HeadlessApp dev("app.tarvels.desktop.dev", paths, [&](shell::App& a) { opened = open_auth_vault(a); });
    ASSERT_TRUE(opened);
    EXPECT_NE(dev.app().try_state<AuthVault>(), nullptr);
    EXPECT_EQ(text(dev.invoke("main", "write_auth_credentials", write_args(0))), R"(ok {"revision":1})");
  }
  auto file = paths.data / "dev-credentials.json";
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // With a umask of 022 default creation would give 0644 for the file and 0755 for the directory,
  // so the owner-only modes must have been asked for.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(paths.data.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // A blank identifier is refused. The app starts regardless, since this setup just records the
  // status, but no vault is registered.
  HeadlessApp blank(" ", paths, [&](shell::App& a) { opened = open_auth_vault(a); });
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error(), "INVALID_SERVICE");
  EXPECT_EQ(blank.app().try_state<AuthVault>(), nullptr);
  // Without a vault the command is rejected when its state is looked up, before any credentials
  // are read.
  EXPECT_EQ(text(blank.invoke("main", "read_auth_credentials")),
            "rejected \"state not managed for field `vault` on command `read_auth_credentials`. You must call "
            "`.manage()` before using this command\"");
}

}  // namespace
}  // namespace tarvels::auth_vault::testing
