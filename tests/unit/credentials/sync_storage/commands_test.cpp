/*
 * Drives the sync storage commands through a headless app with two windows and a data folder of
 * its own, then tests the reader that turns JSON into a lane change directly. Data is addressed by
 * lane and scope, and a change can replace, put and delete records and set or delete meta entries.
 * A call is decoded first, then its window is checked, and only then is storage touched. Most
 * tests apply a change and load the scope back, because a refused call must also leave the stored
 * content as it was.
 */
#include "credentials/sync_storage/commands.h"

#include <gtest/gtest.h>

#include "common/json.h"
#include "app/commands.h"
#include "unit/credentials/test_support.h"

namespace tarvels::sync_storage {
namespace {

using test_support::HeadlessApp;
using test_support::TempDir;

// Takes the value without checking it, so the text must be valid JSON.
Json parse(const char* text) { return json::parse(text).value(); }

class SyncStorageCommands : public ::testing::Test {
 protected:
  SyncStorageCommands() {
    HeadlessApp::Options o;
    // The second window is the one the commands serve; "main" is there to be refused.
    o.windows = {"main", "sync-host"};
    o.data = dir / "data";
    // Storage is opened during app setup, so the data folder has to be chosen before the app is
    // constructed.
    o.setup = open_sync_storage;
    o.table = std::make_shared<commands::CommandTable>();
    install_sync_storage_commands(*o.table);
    app = std::make_unique<HeadlessApp>(std::move(o));
  }

  HeadlessApp::Answer call(const std::string& window, const std::string& command, const Json& args) {
    return app->invoke(window, command, args);
  }
  // A call from the sync host that must succeed.
  Json ok(const std::string& command, const Json& args) {
    // A failure is recorded but does not stop the test, and the error value is then returned as if
    // it were the result.
    auto a = call("sync-host", command, args);
    EXPECT_TRUE(a.ok) << command << ": " << a.value.dump();
    return a.value;
  }
  // Returns the exact serialized text, so comparisons also cover the order of keys and records. An
  // empty or unknown scope reads as {"meta":[],"records":[]}.
  std::string contents(const std::string& lane, const std::string& scope) {
    return json::dump(ok("sync_storage_load", {{"lane", lane}, {"scope", scope}}));
  }

  // Declared before the app so that it exists when the constructor builds the data path and is
  // destroyed only after the app has gone.
  TempDir dir;
  std::unique_ptr<HeadlessApp> app;
};

TEST_F(SyncStorageCommands, OnlyTheSyncHostIsServed) {
  // Something must be stored first: each of the three writing calls below would erase this record
  // if it were let through, and the final comparison would show it.
  ok("sync_storage_apply", parse(R"({"lane":"l","scope":"s","change":{"put":[{"key":"a","value":"1"}]}})"));
  const std::string before = contents("l", "s");
  struct Call {
    const char* command;
    const char* args;
  };
  const Call calls[] = {
      {"sync_storage_load", R"({"lane":"l","scope":"s"})"},
      {"sync_storage_apply", R"({"lane":"l","scope":"s","change":{"replace":true}})"},
      {"sync_storage_clear", R"({"lane":"l","scope":"s"})"},
      {"sync_storage_clear_except", R"({"lane":"l","keepScope":"other"})"},
  };
  // Near misses in suffix, case and length, plus an empty label, show that the window label is
  // compared exactly and not by prefix or without regard to case.
  for (const char* window : {"main", "sync-host-2", "Sync-Host", "sync-hos", ""}) {
    for (const auto& c : calls) {
      SCOPED_TRACE(std::string(window) + " " + c.command);
      auto a = call(window, c.command, parse(c.args));
      EXPECT_FALSE(a.ok);
      EXPECT_EQ(a.value, "Only the desktop sync host may access sync storage.");
    }
  }
  EXPECT_EQ(contents("l", "s"), before);
}

// The first two cases come from a window that would be refused, yet they report the argument
// error, which proves the order of the checks. The key must be spelled keepScope; keep_scope
// counts as missing. An explicit null for replace is an error, although leaving replace out is
// allowed.
TEST_F(SyncStorageCommands, ArgumentsAreCheckedBeforeTheCaller) {
  struct Case {
    const char* window;
    const char* command;
    const char* args;
    const char* error;
  };
  const Case cases[] = {
      {"main", "sync_storage_clear_except", R"({"lane":"l","keep_scope":"s"})",
       "invalid args `keepScope` for command `sync_storage_clear_except`: command sync_storage_clear_except missing "
       "required key keepScope"},
      {"main", "sync_storage_apply", R"({"lane":"l","scope":"s","change":{"put":[{"key":"a","value":null}]}})",
       "invalid args `change` for command `sync_storage_apply`: invalid type: null, expected a string"},
      {"sync-host", "sync_storage_apply", R"({"lane":"l","scope":"s","change":{"put":[{"key":"a"}]}})",
       "invalid args `change` for command `sync_storage_apply`: missing field `value`"},
      {"sync-host", "sync_storage_apply", R"({"lane":"l","scope":"s","change":{"replace":null}})",
       "invalid args `change` for command `sync_storage_apply`: invalid type: null, expected a boolean"},
      {"sync-host", "sync_storage_apply", R"({"lane":"l","scope":"s","change":{"delete":["a",null]}})",
       "invalid args `change` for command `sync_storage_apply`: invalid type: null, expected a string"},
      {"sync-host", "sync_storage_apply", R"({"lane":"l","scope":"s"})",
       "invalid args `change` for command `sync_storage_apply`: command sync_storage_apply missing required key "
       "change"},
      {"sync-host", "sync_storage_load", R"({"lane":1,"scope":"s"})",
       "invalid args `lane` for command `sync_storage_load`: invalid type: integer `1`, expected a string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.args);
    auto a = call(c.window, c.command, parse(c.args));
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.value, c.error);
  }
  // None of the rejected changes was applied in part, not even the delete list whose first entry
  // was valid.
  EXPECT_EQ(contents("l", "s"), R"({"meta":[],"records":[]})");
}

TEST_F(SyncStorageCommands, AppliedChangesLoadBackExactly) {
  EXPECT_EQ(contents("l", "s"), R"({"meta":[],"records":[]})");
  // A change with no fields is valid, answers null and stores nothing.
  EXPECT_EQ(ok("sync_storage_apply", parse(R"({"lane":"l","scope":"s","change":{}})")), Json(nullptr));
  EXPECT_EQ(contents("l", "s"), R"({"meta":[],"records":[]})");

  // Mixes the accepted spellings: records as objects or as [key, value] arrays, and meta entries
  // whose value is null, absent or left off the array. Those last three delete their key, so only
  // "cursor" remains, and the unknown "extra" is ignored.
  Json change = parse(
      R"({"put":[{"key":"b","value":"nul\u0000inside"},{"key":"a","value":"\u00e9t\u00e9 \ud83d\ude00"},["c","array form"]],)"
      R"("meta":[{"key":"cursor","value":"42"},{"key":"old","value":null},{"key":"gone"},["also"]],"extra":1})");
  EXPECT_EQ(ok("sync_storage_apply", {{"lane", "l"}, {"scope", "s"}, {"change", change}}), Json(nullptr));
  auto loaded = ok("sync_storage_load", parse(R"({"lane":"l","scope":"s"})"));
  // Records come back in key order, not in the order they were put: b, a, c is loaded as a, b, c.
  // Non-ASCII text is written as raw UTF-8, while the NUL stays escaped.
  EXPECT_EQ(json::dump(loaded),
            "{\"meta\":[{\"key\":\"cursor\",\"value\":\"42\"}],\"records\":[{\"key\":\"a\",\"value\":\"\xC3\xA9t\xC3\xA9 "
            "\xF0\x9F\x98\x80\"},{\"key\":\"b\",\"value\":\"nul\\u0000inside\"},{\"key\":\"c\",\"value\":\"array "
            "form\"}]}");
  // Three bytes, the NUL and six more make ten, so the value was not cut off at the NUL.
  EXPECT_EQ(loaded["records"][1]["value"].get<std::string>().size(), 10u);

  // A meta entry without a value deletes its key.
  ok("sync_storage_apply", parse(R"({"lane":"l","scope":"s","change":{"meta":[{"key":"cursor"}]}})"));
  EXPECT_EQ(ok("sync_storage_load", parse(R"({"lane":"l","scope":"s"})"))["meta"], Json::array());
}

// The small record comes first in the change and is within the limit by itself, so finding the
// scope empty after the refusal shows that the change is stored whole or not at all. The limit is
// inclusive: kMaxValueBytes passes and one byte more fails.
TEST_F(SyncStorageCommands, PayloadLimitHoldsForTheWholeChange) {
  auto apply = [&](std::size_t size) {
    Json change = {{"put", {{{"key", "small"}, {"value", "x"}}, {{"key", "big"}, {"value", std::string(size, 'v')}}}}};
    return call("sync-host", "sync_storage_apply", {{"lane", "l"}, {"scope", "s"}, {"change", change}});
  };
  auto over = apply(kMaxValueBytes + 1);
  EXPECT_FALSE(over.ok);
  EXPECT_EQ(over.value, "Sync storage record exceeds the payload limit.");
  EXPECT_EQ(contents("l", "s"), R"({"meta":[],"records":[]})");

  EXPECT_TRUE(apply(kMaxValueBytes).ok);
  auto loaded = ok("sync_storage_load", parse(R"({"lane":"l","scope":"s"})"));
  ASSERT_EQ(loaded["records"].size(), 2u);
  // Index 0 is "big", because it sorts before "small" although it was put second.
  EXPECT_EQ(loaded["records"][0]["value"].get<std::string>().size(), kMaxValueBytes);
}

TEST_F(SyncStorageCommands, ClearAndClearExcept) {
  // Each value is the name of its scope, so whatever is left shows where it came from. The same
  // data goes into a second lane to catch a clear that ignores the lane.
  for (const char* scope : {"a", "b", "c"}) {
    Json change = {{"put", {{{"key", "k"}, {"value", scope}}}}, {"meta", {{{"key", "m"}, {"value", scope}}}}};
    ok("sync_storage_apply", {{"lane", "l"}, {"scope", scope}, {"change", change}});
    ok("sync_storage_apply", {{"lane", "other"}, {"scope", scope}, {"change", change}});
  }
  EXPECT_EQ(ok("sync_storage_clear", parse(R"({"lane":"l","scope":"a"})")), Json(nullptr));
  EXPECT_EQ(contents("l", "a"), R"({"meta":[],"records":[]})");
  EXPECT_EQ(contents("l", "b"), R"({"meta":[{"key":"m","value":"b"}],"records":[{"key":"k","value":"b"}]})");

  // Scope a is already empty, so b is the one this call has to remove while c is kept.
  EXPECT_EQ(ok("sync_storage_clear_except", parse(R"({"lane":"l","keepScope":"c"})")), Json(nullptr));
  EXPECT_EQ(contents("l", "b"), R"({"meta":[],"records":[]})");
  EXPECT_EQ(contents("l", "c"), R"({"meta":[{"key":"m","value":"c"}],"records":[{"key":"k","value":"c"}]})");
  for (const char* scope : {"a", "b", "c"}) EXPECT_NE(contents("other", scope), R"({"meta":[],"records":[]})");

  // The argument is a valid string, so it decodes, but a scope of 513 characters is then refused
  // by a separate check.
  auto refused = call("sync-host", "sync_storage_clear", {{"lane", "l"}, {"scope", std::string(513, 's')}});
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.value, "Invalid sync storage scope.");
}

// In the array form the positions are replace, put, delete and meta, and missing trailing ones
// keep their defaults. So [false,[["k","v"]],["d"],[["m"]]] reads as one put, one delete and one
// meta entry, while a fifth element is an error. A record needs both key and value, but a meta
// entry needs only its key.
TEST(SyncLaneChangeReader, ObjectAndArrayForms) {
  struct Case {
    const char* json;
    const char* error;  // nullptr: reads
    // The defaults describe an empty change, so a case lists counts only where it expects
    // something.
    std::size_t puts = 0, deletes = 0, metas = 0;
    bool replace = false;
  };
  const Case cases[] = {
      {R"({})", nullptr},
      {R"([])", nullptr},
      {R"([true])", nullptr, 0, 0, 0, true},
      {R"([false,[["k","v"]],["d"],[["m"]]])", nullptr, 1, 1, 1},
      {R"([false,[],[],[],1])", "invalid length 5, expected fewer elements in array"},
      {R"({"put":[["k"]]})", "invalid length 1, expected struct SyncRecord with 2 elements"},
      {R"({"put":[["k","v","x"]]})", "invalid length 3, expected fewer elements in array"},
      {R"({"put":["k"]})", "invalid type: string \"k\", expected struct SyncRecord"},
      {R"({"put":{}})", "invalid type: map, expected a sequence"},
      {R"({"meta":[{"value":"v"}]})", "missing field `key`"},
      {R"({"meta":[{"key":"m","value":5}]})", "invalid type: integer `5`, expected a string"},
      {R"({"delete":null})", "invalid type: null, expected a sequence"},
      {R"("change")", "invalid type: string \"change\", expected struct SyncLaneChange"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto r = read_sync_lane_change(parse(c.json));
    if (c.error) {
      // These checks stop the test at once, because the lines after them read the error or the
      // value and need the result to be of that kind.
      ASSERT_FALSE(r.ok());
      EXPECT_EQ(r.error(), c.error);
    } else {
      ASSERT_TRUE(r.ok()) << r.error();
      EXPECT_EQ(r->replace, c.replace);
      EXPECT_EQ(r->put.size(), c.puts);
      EXPECT_EQ(r->delete_.size(), c.deletes);
      EXPECT_EQ(r->meta.size(), c.metas);
    }
  }
}

}  // namespace
}  // namespace tarvels::sync_storage
