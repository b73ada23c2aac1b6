/*
 * Checks a store of health values kept under a scope and a key, first by direct calls and then
 * through the command of a running application. The fixture opens the store on a file in a
 * temporary folder, and its tests set what an operation answers against what the file holds.
 * Closing the store writes what still waits, so reopening or restarting depends on the old one
 * ending first.
 */
#include "tarvel_folders/coding_folder_health/coding_folder_health.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/fs.h"
#include "common/json.h"
#include "app/commands.h"
#include "support/headless_app.h"
#include "support/temp_dir.h"

namespace tarvels::coding_folder_health {
namespace {

namespace stdfs = std::filesystem;

// A store whose deferred save never comes during a test, so that what
// reaches the file at once is told apart from what waits.
class HealthState : public ::testing::Test {
 protected:
  HealthState() { reopen(); }
  // The old store is let go before the file is opened again, so that what it had to write is there
  // for the new one to read.
  void reopen() {
    store.reset();
    store = HealthStore::open(file, std::chrono::hours(1)).value();
  }
  // A refusal becomes an object with its text under `rejected`, so one table can compare answers
  // and errors alike.
  Json op(const std::string& ns, const std::string& key, const std::string& operation, const Json& value = nullptr) {
    auto r = health_state_operation(*store, ns, key, operation, value);
    return r ? r.value() : Json({{"rejected", r.error()}});
  }
  // Null stands for a file that can't be read, here one not written yet.
  Json on_disk() {
    auto bytes = fs::read_file(file);
    return bytes ? json::parse(*bytes).value() : Json(nullptr);
  }
  tarvels::testing::TempDir dir;
  stdfs::path file = dir.path() / "data" / "coding-folder-health.json";
  std::shared_ptr<HealthStore> store;
};

TEST_F(HealthState, OperationsInOrder) {
  struct Step {
    const char* ns;
    const char* key;
    const char* operation;
    Json value;
    Json answer;
  };
  const Json scope = {{"rejected", "A health state scope is required."}};
  const Json unknown = {{"rejected", "Unknown health state operation."}};
  // The steps share one store, so their order matters. A claim answers true when the key has no
  // entry and stores its value, or true when given none; a later claim answers false and changes
  // nothing. Writing null still makes an entry: "cleared" reads as null yet can't be claimed. A
  // blank scope is accepted and an empty one refused, before the operation's name is looked at.
  const Step steps[] = {
      {"s", "repair", "read", nullptr, nullptr},
      {"s", "repair", "claim", nullptr, true},
      {"s", "repair", "claim", "again", false},
      {"s", "repair", "read", nullptr, true},
      {"other", "repair", "read", nullptr, nullptr},
      {"s", "ignored", "write", {{"issue", 1}}, nullptr},
      {"s", "ignored", "read", nullptr, {{"issue", 1}}},
      {"s", "cleared", "write", nullptr, nullptr},
      {"s", "cleared", "claim", nullptr, false},
      {"s", "cleared", "read", nullptr, nullptr},
      {"other", "first", "claim", {{"by", "w"}}, true},
      {"other", "first", "read", nullptr, {{"by", "w"}}},
      {" ", " ", "write", 1, nullptr},
      {"", "k", "read", nullptr, scope},
      {"s", "", "claim", nullptr, scope},
      {"s", "", "Read", nullptr, scope},
      {"s", "k", "Read", nullptr, unknown},
      {"s", "k", "delete", nullptr, unknown},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.ns) + " " + s.key + " " + s.operation);
    EXPECT_EQ(op(s.ns, s.key, s.operation, s.value), s.answer);
  }
  auto disk = on_disk();
  EXPECT_EQ(disk[R"(["s","repair"])"], true);
  EXPECT_EQ(disk[R"(["s","cleared"])"], nullptr);
  EXPECT_EQ(disk[R"([" "," "])"], 1);
  reopen();
  EXPECT_EQ(op("s", "ignored", "read"), Json({{"issue", 1}}));
}

TEST_F(HealthState, KeysAreTheCompactTextOfTheirPair) {
  // The newline goes in as one character and comes out as a backslash and an n, while é stays as
  // it is.
  EXPECT_EQ(store_key("{\"api\":\"https://x/y\"}", "é\n"), R"(["{\"api\":\"https://x/y\"}","é\n"])");
}

TEST_F(HealthState, ObservationsWaitForTheDeferredSave) {
  EXPECT_EQ(op("s", "observation:/code/a", "write", {{"issues", 2}}), nullptr);
  // The prefix with nothing after it waits as well; the capital O further down does not match it
  // and saves at once.
  EXPECT_EQ(op("s", "observation:", "write", 1), nullptr);
  EXPECT_EQ(on_disk(), nullptr);
  EXPECT_EQ(op("s", "Observation:x", "write", 3), nullptr);
  auto disk = on_disk();
  EXPECT_EQ(disk.size(), 3u) << disk.dump();  // the immediate save carries the earlier ones
  EXPECT_EQ(op("s", "observation:/code/b", "write", 4), nullptr);
  store.reset();  // closing writes what waits
  EXPECT_EQ(on_disk()[R"(["s","observation:/code/b"])"], 4);
}

TEST_F(HealthState, WritingTheStoredValueStillSaves) {
  EXPECT_EQ(op("s", "k", "write", {{"a", 1}, {"b", 2}}), nullptr);
  stdfs::remove(file);
  // An equal value with its members in another order: the file was just removed, so it is back
  // only if this write saved.
  EXPECT_EQ(op("s", "k", "write", {{"b", 2}, {"a", 1}}), nullptr);
  EXPECT_EQ(json::dump(on_disk()[R"(["s","k"])"]), R"({"a":1,"b":2})");
}

TEST_F(HealthState, AFailedSaveIsTheAnswerButTheClaimStands) {
  // A folder at the file's path makes the save fail.
  stdfs::create_directories(file);  // the file's place is taken
  auto rejected = op("s", "k", "claim");
  ASSERT_TRUE(rejected.contains("rejected")) << rejected.dump();
  EXPECT_NE(rejected["rejected"].get<std::string>().find("could not write"), std::string::npos);
  // The claim was kept in memory although its save failed, so a second caller is still turned
  // away.
  EXPECT_EQ(op("s", "k", "claim"), false);
  stdfs::remove(file);
}

TEST(HealthStateCommand, PersistsAcrossRunsOfTheApplication) {
  tarvels::testing::TempHome home;
  auto table = std::make_shared<commands::CommandTable>();
  install_coding_folder_health_commands(*table);
  auto start = [&] {
    tarvels::testing::HeadlessApp::Options o;
    // Both runs must use the folders of `home` above; a home of its own would give the second run
    // an empty store.
    o.own_home = false;
    o.invoke = [table](shell::App& a, const shell::Invoke& inv) { return table->dispatch(a, inv); };
    return std::make_unique<tarvels::testing::HeadlessApp>(std::move(o));
  };
  auto app = start();
  // `app` is captured by reference, so the same helper reaches the second application after the
  // restart.
  auto call = [&](Json args) { return app->invoke("coding_folder_health_state", std::move(args)); };
  EXPECT_EQ(call({{"namespace", "n"}, {"key", "k"}, {"operation", "claim"}}).value, true);
  EXPECT_EQ(call({{"namespace", "n"}, {"key", "k"}, {"operation", "claim"}, {"value", nullptr}}).value, false);
  EXPECT_EQ(call({{"namespace", "n"}, {"key", "observation:f"}, {"operation", "write"}, {"value", {1, 2}}}).value,
            nullptr);
  auto missing = call({{"namespace", "n"}, {"operation", "read"}});
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.value,
            "invalid args `key` for command `coding_folder_health_state`: command coding_folder_health_state missing "
            "required key key");
  // The first application must end before the second starts: its waiting observation reaches the
  // file at the close, and the new run reads it from there.
  app.reset();
  app = start();
  EXPECT_EQ(call({{"namespace", "n"}, {"key", "observation:f"}, {"operation", "read"}}).value, Json({1, 2}));
  EXPECT_EQ(call({{"namespace", "n"}, {"key", "k"}, {"operation", "read"}}).value, true);
}

}  // namespace
}  // namespace tarvels::coding_folder_health
