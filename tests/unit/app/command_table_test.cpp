/*
 * Tests the command table at three levels: its rows, the check of a single call, and whole calls
 * through a headless application. For whole calls the application's invoke option passes the call
 * to CommandTable::dispatch, which answers with a rejection or with the result of the row's
 * handler. The expected order is state first, then arguments, then the lookup of a handler.
 * Messages are compared word for word in nearly all cases, so a change of wording fails here.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/json.h"
#include "app/commands.h"
#include "support/headless_app.h"

namespace tarvels::commands {
namespace {

TEST(CommandTable, HoldsTheSeventyNineRows) {
  const auto& specs = command_specs();
  ASSERT_EQ(specs.size(), 79u);
  std::set<std::string_view> names;
  int sync = 0;
  for (const auto& s : specs) {
    // insert reports false in `second` when the name is already in the set, which is how a
    // duplicate row is found.
    EXPECT_TRUE(names.insert(s.name).second) << "duplicate " << s.name;
    EXPECT_GE(s.name.size(), 13u) << s.name;
    EXPECT_LE(s.name.size(), 37u) << s.name;
    if (s.mode == Mode::Sync) ++sync;
  }
  // The split is fixed as well as the total: 33 synchronous rows leave 79 - 33 = 46 others, so
  // changing the mode of one row fails here although the number of rows stays the same.
  EXPECT_EQ(sync, 33);
  EXPECT_EQ(specs.size() - sync, 46u);
  EXPECT_EQ(find_command("Show_App_Menu"), nullptr);
  EXPECT_NE(find_command("show_app_menu"), nullptr);
}

struct ArgCase {
  const char* name;
  const char* command;
  const char* args;
  const char* rejection;  // nullptr: the arguments pass
};

TEST(CommandTable, ChecksArgumentsLikeTheHandlersWill) {
  // Absent and null are different things here. An optional key may be either, a required text
  // refuses null because of its type, and a key that takes any JSON accepts null but must be
  // present. 4294967295 is 2^32 - 1, the largest value that fits. In the last case `from` is
  // missing and `to` has the wrong type, and the answer names `from`.
  const ArgCase cases[] = {
      {"negative u32", "report_app_badge_count", R"({"count":-1})",
       "invalid args `count` for command `report_app_badge_count`: invalid value: integer `-1`, expected u32"},
      {"fractional u32", "report_app_badge_count", R"({"count":1.5})",
       "invalid args `count` for command `report_app_badge_count`: invalid type: floating point `1.5`, expected u32"},
      {"largest u32", "report_app_badge_count", R"({"count":4294967295})", nullptr},
      {"missing key", "link_tarvel_folder",
       R"({"rootDir":"/x","repository":"none","tools":[],"workspace":"w","apiUrl":"u"})",
       "invalid args `tarvelId` for command `link_tarvel_folder`: command link_tarvel_folder missing required key "
       "tarvelId"},
      {"null for required text", "inspect_tarvels_root", R"({"rootDir":null})",
       "invalid args `rootDir` for command `inspect_tarvels_root`: invalid type: null, expected a string"},
      {"optional keys absent", "list_tarvels_roots", "{}", nullptr},
      {"optional key null", "list_tarvels_roots", R"({"workspace":null,"apiUrl":"https://x"})", nullptr},
      {"optional key mistyped", "list_tarvels_roots", R"({"workspace":3})",
       "invalid args `workspace` for command `list_tarvels_roots`: invalid type: integer `3`, expected a string"},
      {"list of texts", "repair_tarvels_folder_issue", R"({"rootDirs":["/a",2],"tool":"t","code":"c"})",
       "invalid args `rootDirs` for command `repair_tarvels_folder_issue`: invalid type: integer `2`, expected a "
       "string"},
      {"record not an object", "write_auth_credentials", R"({"input":"x"})",
       "invalid args `input` for command `write_auth_credentials`: invalid type: string \"x\", expected struct "
       "WriteAuthCredentialsInput"},
      {"any JSON may be null", "preview_tarvels_init",
       R"({"rootDir":"/r","answers":null,"workspace":"w","apiUrl":"u"})", nullptr},
      {"any JSON must be present", "preview_tarvels_init", R"({"rootDir":"/r","workspace":"w","apiUrl":"u"})",
       "invalid args `answers` for command `preview_tarvels_init`: command preview_tarvels_init missing required key "
       "answers"},
      {"boolean", "repair_cli_installation", R"({"requestAdmin":"yes"})",
       "invalid args `requestAdmin` for command `repair_cli_installation`: invalid type: string \"yes\", expected a "
       "boolean"},
      {"first bad key is reported", "relocate_tarvel_folder", R"({"to":1})",
       "invalid args `from` for command `relocate_tarvel_folder`: command relocate_tarvel_folder missing required "
       "key from"},
  };
  // Reports every state as managed, so that the arguments alone decide the outcome.
  auto all_present = [](std::string_view) { return true; };
  for (const auto& c : cases) {
    const CommandSpec* spec = find_command(c.command);
    ASSERT_NE(spec, nullptr) << c.name;
    auto rejection = check_call(*spec, json::parse(c.args).value(), all_present);
    if (c.rejection) {
      ASSERT_TRUE(rejection.has_value()) << c.name;
      EXPECT_EQ(*rejection, c.rejection) << c.name;
    } else {
      EXPECT_FALSE(rejection.has_value()) << c.name << ": " << rejection.value_or("");
    }
  }
}

TEST(CommandTable, UnmanagedStateIsReportedBeforeArguments) {
  // Here every state is denied, and the answer must name the row's field `storage` and the
  // command.
  auto rejection = check_call(*find_command("sync_storage_load"), Json::object(), [](std::string_view) { return false; });
  ASSERT_TRUE(rejection.has_value());
  EXPECT_EQ(*rejection,
            "state not managed for field `storage` on command `sync_storage_load`. You must call `.manage()` before "
            "using this command");
}

struct Counter {
  int n = 0;
};

TEST(CommandTable, DispatchThroughTheShell) {
  auto table = std::make_shared<CommandTable>();
  std::promise<void> release;
  // A shared future can be copied along with the handler that captures it, which a plain future
  // cannot.
  auto released = release.get_future().share();
  table->set_handler("check_cli_status", [released](const CommandCall&) -> CommandResult {
    released.wait();  // the slow call
    return Json("slow");
  });
  table->set_handler("retry_cli_reconciliation", [](const CommandCall&) -> CommandResult { return Json("fast"); });
  table->set_handler("take_launch_deep_links", [](const CommandCall& call) -> CommandResult {
    // The pointer is not null here: dispatch turns the call away while no Counter is managed, as
    // the first call to this command below shows.
    return Json(call.app().try_state<Counter>()->n);
  });
  // Ties the state name to a C++ type, so that dispatch can find out whether the application
  // manages such an object.
  table->register_state_type<Counter>("LaunchDeepLinks");
  table->set_handler("backup_and_replace_cli", [](const CommandCall&) -> CommandResult {
    return err_value(Json{{"status", "conflict"}, {"revision", 3}});
  });

  testing::HeadlessApp::Options options;
  // The lambda holds its own shared pointer, which keeps the table alive for as long as the
  // application can call it.
  options.invoke = [table](shell::App& app, const shell::Invoke& inv) { return table->dispatch(app, inv); };
  testing::HeadlessApp h(std::move(options));

  // A name outside the table, or differing only in case, is not found.
  for (const char* name : {"Show_App_Menu", "no_such_command"}) {
    auto a = h.invoke(name);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.value, Json(std::string("Command ") + name + " not found"));
  }
  // A row without a handler names itself as unbuilt, after its arguments pass.
  auto unbuilt = h.invoke("report_app_badge_count", Json{{"count", 2}});
  // The count of 2 is valid, so the call gets past the argument check and the answer is about the
  // handler.
  EXPECT_EQ(unbuilt.value, Json("report_app_badge_count is not available in this build"));

  // State that is registered later than the table is found at call time.
  auto missing = h.invoke("take_launch_deep_links");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.value.get<std::string>().rfind("state not managed for field `links`", 0), 0u);
  h.app().manage(std::make_shared<Counter>(Counter{5}));
  EXPECT_EQ(h.invoke("take_launch_deep_links").value, Json(5));

  // Records are rejected as records.
  auto record = h.invoke("backup_and_replace_cli");
  EXPECT_FALSE(record.ok);
  EXPECT_EQ(record.value, (Json{{"status", "conflict"}, {"revision", 3}}));

  // Async answers come in the order the tasks finish.
  std::promise<testing::Answer> slow_answer;
  // invoke returns with the answer, so the slow call needs a thread of its own; on this one it
  // would block before release is set.
  std::thread slow([&] { slow_answer.set_value(h.invoke("check_cli_status")); });
  auto fast = h.invoke("retry_cli_reconciliation");
  // The slow handler cannot finish before release.set_value() below, so getting this answer first
  // shows that a waiting call does not hold up the next one.
  EXPECT_EQ(fast.value, Json("fast"));
  // This has to come before join, which would otherwise wait forever for the parked handler.
  release.set_value();
  slow.join();
  EXPECT_EQ(slow_answer.get_future().get().value, Json("slow"));
}

TEST(CommandTable, PagesOfOtherOriginsMayCallNothing) {
  auto table = make_command_table();
  testing::HeadlessApp::Options options;
  options.invoke = [table](shell::App& app, const shell::Invoke& inv) { return table->dispatch(app, inv); };
  testing::HeadlessApp h(std::move(options));
  // The same command succeeds from the default origin, so the refusals below are due to the origin
  // and not to a missing handler.
  EXPECT_EQ(h.invoke("show_app_menu").value, Json(nullptr));
  // The list has near misses: a localhost page under http, the tarvels-asset scheme with another
  // host, and a host that merely begins with "localhost", which a comparison by prefix would let
  // in.
  for (const char* origin : {"http://localhost:8080/index.html", "https://tarvels.app/", "tarvels-asset://evil/",
                             "tarvels-asset://localhost.evil/"}) {
    auto a = h.invoke("show_app_menu", Json::object(), "main", origin);
    EXPECT_FALSE(a.ok) << origin;
    EXPECT_EQ(a.value, Json("Command show_app_menu not allowed by ACL")) << origin;
  }
}

}  // namespace
}  // namespace tarvels::commands
