/*
 * Tests SyncStorage against a real SQLite file in a temporary folder, then through an application
 * that opens it at start-up. The fixture opens the storage, puts builds a change, apply writes it
 * under a lane and scope, and load reads that pair back. Peek opens a second connection to the
 * same file to count rows, plant triggers or change the schema version behind the storage's back.
 * The file's raw bytes and permission bits are checked too, as load can't show them.
 */
#include "credentials/sync_storage/sync_storage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include <sqlite3.h>
#include <sys/stat.h>

#include "common/fs.h"
#include "unit/credentials/test_support.h"

namespace tarvels::sync_storage {
namespace {

using test_support::HeadlessApp;
using test_support::TempDir;

// A second connection to the same file, for looking behind the storage.
class Peek {
 public:
  // SQLITE_OPEN_CREATE is left out, so a wrong path throws instead of quietly yielding a new,
  // empty database.
  explicit Peek(const std::filesystem::path& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot open " + path.string());
    sqlite3_busy_timeout(db_, 5000);
  }
  ~Peek() { sqlite3_close_v2(db_); }
  // Answers the first column of the first row. No row, a NULL and a failed step come back as an
  // empty text, and a value is cut at its first NUL byte.
  std::string text(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    std::string out;
    if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
      out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    return out;
  }
  long long number(const char* sql) { return std::stoll(text(sql)); }
  // Runs several statements separated by semicolons in one call, unlike text, which prepares the
  // first alone.
  void exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
  }
  // Adds up both tables, so zero means that neither holds a row.
  long long rows() { return number("SELECT (SELECT count(*) FROM sync_records) + (SELECT count(*) FROM sync_meta)"); }

 private:
  sqlite3* db_ = nullptr;
};

SyncLaneChange puts(std::vector<SyncRecord> records) {
  SyncLaneChange c;
  c.put = std::move(records);
  return c;
}

class SyncStorageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = SyncStorage::open(path());
    ASSERT_TRUE(opened.ok()) << opened.error();
    storage = std::move(opened).value();
  }
  std::filesystem::path path() const { return dir / kFileName; }
  // A failed load is reported and answered with empty contents, so the caller goes on without
  // reading a value that isn't there.
  SyncLaneContents load(std::string_view lane, std::string_view scope) {
    auto r = storage->load(lane, scope);
    EXPECT_TRUE(r.ok()) << r.error();
    return r.ok() ? *r : SyncLaneContents{};
  }

  // Declared before storage and so destroyed after it: the fixture lets go of the database before
  // its folder goes away.
  TempDir dir;
  std::shared_ptr<SyncStorage> storage;
};

// Applies one change per case to emptied tables. A refused change must leave no row, not even the
// valid record that stands before the bad entry.
TEST_F(SyncStorageFile, RefusedTextsAndValuesTouchNothing) {
  // The limit is 512 bytes, not characters: wide_600 has 200 characters, which would pass, but 200
  // * 3 = 600 bytes, which don't.
  const std::string max(512, 'n'), over(513, 'n'), wide_600 = [] {
    std::string s;
    for (int i = 0; i < 200; ++i) s += "\xE2\x82\xAC";  // three bytes each
    return s;
  }();
  const std::string nul("a\0b", 3);
  const std::string limit(kMaxValueBytes, 'v'), past(kMaxValueBytes + 1, 'v');
  auto with = [](auto edit) {
    SyncLaneChange c = puts({{"first", "written before the bad entry"}});
    edit(c);
    return c;
  };
  struct Case {
    const char* name;
    std::string lane, scope;
    SyncLaneChange change;
    const char* error;  // nullptr: stored
  };
  const Case cases[] = {
      {"lane at the limit", max, "s", with([](auto&) {}), nullptr},
      {"lane over the limit", over, "s", with([](auto&) {}), "Invalid sync storage lane."},
      {"empty lane", "", "s", with([](auto&) {}), "Invalid sync storage lane."},
      {"lane with NUL", nul, "s", with([](auto&) {}), "Invalid sync storage lane."},
      {"600-byte scope", "l", wide_600, with([](auto&) {}), "Invalid sync storage scope."},
      {"empty scope", "l", "", with([](auto&) {}), "Invalid sync storage scope."},
      {"empty put key", "l", "s", with([](auto& c) { c.put.push_back({"", "v"}); }), "Invalid sync storage record key."},
      {"put key at the limit", "l", "s", with([&](auto& c) { c.put.push_back({max, "v"}); }), nullptr},
      {"put key over the limit", "l", "s", with([&](auto& c) { c.put.push_back({over, "v"}); }),
       "Invalid sync storage record key."},
      {"delete key with NUL", "l", "s", with([&](auto& c) { c.delete_.push_back(nul); }),
       "Invalid sync storage record key."},
      {"meta key over the limit", "l", "s", with([&](auto& c) { c.meta.push_back({over, "v"}); }),
       "Invalid sync storage meta key."},
      {"empty meta key with null value", "l", "s", with([](auto& c) { c.meta.push_back({"", std::nullopt}); }),
       "Invalid sync storage meta key."},
      {"put value at the limit", "l", "s", with([&](auto& c) { c.put.push_back({"big", limit}); }), nullptr},
      {"put value one byte over", "l", "s", with([&](auto& c) { c.put.push_back({"big", past}); }),
       "Sync storage record exceeds the payload limit."},
      {"meta value at the limit", "l", "s", with([&](auto& c) { c.meta.push_back({"big", limit}); }), nullptr},
      {"meta value one byte over", "l", "s", with([&](auto& c) { c.meta.push_back({"big", past}); }),
       "Sync storage meta value exceeds the payload limit."},
      {"key checked before a later oversized value", "l", "s",
       with([&](auto& c) {
         c.put.push_back({"", "v"});
         c.put.push_back({"big", past});
       }),
       "Invalid sync storage record key."},
      {"empty value", "l", "s", with([](auto& c) { c.put.push_back({"empty", ""}); }), nullptr},
  };
  Peek peek(path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    peek.exec("DELETE FROM sync_records; DELETE FROM sync_meta;");
    auto st = storage->apply(c.lane, c.scope, c.change);
    if (c.error) {
      ASSERT_FALSE(st.ok());
      EXPECT_EQ(st.error(), c.error);
      EXPECT_EQ(peek.rows(), 0);
    } else {
      ASSERT_TRUE(st.ok()) << st.error();
      auto got = load(c.lane, c.scope);
      // Holds because the stored cases repeat no key and carry no null meta value: the meta value
      // at the limit gives 1 record + 1 meta entry = 2.
      EXPECT_EQ(got.records.size() + got.meta.size(), c.change.put.size() + c.change.meta.size());
      for (const auto& r : c.change.put) {
        // Looked up by key because load answers in key order: big comes before first although it
        // was put after it.
        auto it = std::find_if(got.records.begin(), got.records.end(), [&](auto& g) { return g.key == r.key; });
        ASSERT_NE(it, got.records.end());
        EXPECT_EQ(it->value.size(), r.value.size());
        EXPECT_TRUE(it->value == r.value);
      }
    }
  }
}

TEST_F(SyncStorageFile, LoadAndClearExceptCheckTheirTexts) {
  const std::string over(513, 'x');
  EXPECT_EQ(storage->load(over, "s").error(), "Invalid sync storage lane.");
  EXPECT_EQ(storage->load("l", "").error(), "Invalid sync storage scope.");
  EXPECT_EQ(storage->clear_except("", "s").error(), "Invalid sync storage lane.");
  EXPECT_EQ(storage->clear_except("l", std::string("a\0", 2)).error(), "Invalid sync storage scope.");
}

TEST_F(SyncStorageFile, ApplyOrderAndReplace) {
  ASSERT_TRUE(storage->apply("l", "s", puts({{"a", "1"}, {"b", "2"}, {"c", "3"}})).ok());
  ASSERT_TRUE(storage->apply("l", "other", puts({{"a", "kept"}})).ok());
  {
    SyncLaneChange c;
    c.meta = {{"m1", "x"}, {"m2", "y"}};
    ASSERT_TRUE(storage->apply("l", "s", c).ok());
  }

  // A deleted-and-put key ends with the put value; the later of two puts
  // wins; a missing key deletes without error.
  SyncLaneChange c = puts({{"b", "first"}, {"b", "second"}});
  // b is deleted first and then put twice, c goes, and a isn't named and stays: the pair ends as a
  // = 1, b = second.
  c.delete_ = {"b", "c", "never-there"};
  c.meta = {{"m1", std::nullopt}, {"absent", std::nullopt}, {"m2", "z"}, {"m2", "w"}};
  ASSERT_TRUE(storage->apply("l", "s", c).ok());
  auto got = load("l", "s");
  EXPECT_EQ(got.records, (std::vector<SyncRecord>{{"a", "1"}, {"b", "second"}}));
  EXPECT_EQ(got.meta, (std::vector<SyncRecord>{{"m2", "w"}}));

  // Replace leaves exactly the change's puts and text-valued meta entries.
  SyncLaneChange r = puts({{"z", "26"}});
  // a, b and m2 disappear without being named in the change, and the null entry gone stores
  // nothing.
  r.replace = true;
  r.meta = {{"n", "1"}, {"gone", std::nullopt}};
  ASSERT_TRUE(storage->apply("l", "s", r).ok());
  got = load("l", "s");
  EXPECT_EQ(got.records, (std::vector<SyncRecord>{{"z", "26"}}));
  EXPECT_EQ(got.meta, (std::vector<SyncRecord>{{"n", "1"}}));

  // Only replace empties the pair; other pairs of the lane keep theirs.
  SyncLaneChange clear;
  clear.replace = true;
  ASSERT_TRUE(storage->apply("l", "s", clear).ok());
  got = load("l", "s");
  EXPECT_TRUE(got.records.empty());
  EXPECT_TRUE(got.meta.empty());
  EXPECT_EQ(load("l", "other").records, (std::vector<SyncRecord>{{"a", "kept"}}));

  // An empty change succeeds and changes nothing.
  ASSERT_TRUE(storage->apply("l", "other", SyncLaneChange{}).ok());
  EXPECT_EQ(load("l", "other").records.size(), 1u);
}

TEST_F(SyncStorageFile, ValuesRoundTripByteForByteInKeyOrder) {
  // 6 + 1 + 5 + 1 = 13 bytes; the length has to be given, as the literal read as a C string would
  // end at the first NUL.
  const std::string nul_value("before\0after\0", 13);
  const std::string text = "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80 \xE6\x97\xA5\xE6\x9C\xAC";
  ASSERT_TRUE(storage->apply("l", "s", puts({{"b", nul_value}, {"a", text}, {"B", ""}, {"\xC3\xA9", "e"}})).ok());
  auto got = load("l", "s");
  // Byte order: upper case before lower case, multi-byte after ASCII.
  EXPECT_EQ(got.records, (std::vector<SyncRecord>{{"B", ""}, {"a", text}, {"b", nul_value}, {"\xC3\xA9", "e"}}));
  EXPECT_EQ(got.records[2].value.size(), 13u);
  EXPECT_TRUE(load("never", "written").records.empty());
  EXPECT_TRUE(load("never", "written").meta.empty());
}

TEST_F(SyncStorageFile, ClearExceptKeepsOneScopeOfOneLane) {
  // Sets up six pairs, two lanes by three scopes, with a record and a meta entry apiece, so that
  // clearing too much in either direction shows.
  for (const char* scope : {"keep", "drop1", "drop2"}) {
    SyncLaneChange c = puts({{"r", scope}});
    c.meta = {{"m", scope}};
    ASSERT_TRUE(storage->apply("lane", scope, c).ok());
    ASSERT_TRUE(storage->apply("other-lane", scope, c).ok());
  }
  ASSERT_TRUE(storage->clear_except("lane", "keep").ok());
  EXPECT_EQ(load("lane", "keep").records.size(), 1u);
  EXPECT_EQ(load("lane", "keep").meta.size(), 1u);
  EXPECT_TRUE(load("lane", "drop1").records.empty());
  EXPECT_TRUE(load("lane", "drop2").meta.empty());
  for (const char* scope : {"keep", "drop1", "drop2"}) EXPECT_EQ(load("other-lane", scope).records.size(), 1u);

  // A kept scope that holds nothing clears the whole lane.
  ASSERT_TRUE(storage->clear_except("other-lane", "empty").ok());
  for (const char* scope : {"keep", "drop1", "drop2"}) EXPECT_TRUE(load("other-lane", scope).records.empty());
  EXPECT_EQ(load("lane", "keep").records.size(), 1u);
}

// Every byte of the file and of its journal, as anyone reading them would see.
std::string bytes_of(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(SyncStorageFile, AClearedScopeLeavesNoTraceInTheFileOrItsJournal) {
  // Enough rows to fill several pages, each naming what a person wrote.
  auto notes = [](const char* who, int i) { return std::string("Kick-off notes of ") + who + " #" + std::to_string(i) + std::string(200, 'x'); };
  for (auto [scope, who] : {std::pair{"acct_ada:user_ada", "Ada Lovelace"}, std::pair{"acct_bob:user_bob", "Bob Babbage"}}) {
    SyncLaneChange c;
    for (int i = 0; i < 60; ++i) c.put.push_back({"thread:m" + std::to_string(i), std::string(scope) + " " + notes(who, i)});
    c.meta = {{"accountId", std::string(scope)}};
    ASSERT_TRUE(storage->apply("sidebar", scope, c).ok());
  }
  auto wal = path();
  wal += "-wal";
  // Proves that the text can be found in the raw bytes before the clear, or the later searches
  // would pass without meaning. Both files are searched because a fresh write may still sit in the
  // log.
  ASSERT_NE((bytes_of(path()) + bytes_of(wal)).find("acct_ada:user_ada Kick-off notes"), std::string::npos);

  ASSERT_TRUE(storage->clear("sidebar", "acct_ada:user_ada").ok());
  EXPECT_TRUE(load("sidebar", "acct_ada:user_ada").records.empty());
  EXPECT_TRUE(load("sidebar", "acct_ada:user_ada").meta.empty());
  EXPECT_EQ(load("sidebar", "acct_bob:user_bob").records.size(), 60u);
  // An empty load isn't proof enough: by default SQLite can leave deleted content in free space of
  // the file, and old frames can stay in the log.
  std::string left = bytes_of(path()) + bytes_of(wal);
  EXPECT_EQ(left.find("acct_ada"), std::string::npos);
  EXPECT_EQ(left.find("Ada Lovelace"), std::string::npos);
  // The log must have been carried into the file and cut to nothing, since leftover frames could
  // still hold the old rows.
  EXPECT_EQ(bytes_of(wal).size(), 0u);

  // The kept scope holds nothing, so the rows of acct_bob go too, and this way of clearing must
  // erase just as thoroughly.
  ASSERT_TRUE(storage->clear_except("sidebar", "acct_nobody:user_nobody").ok());
  left = bytes_of(path()) + bytes_of(wal);
  EXPECT_EQ(left.find("acct_bob"), std::string::npos);
  EXPECT_EQ(left.find("Kick-off notes"), std::string::npos);
}

TEST_F(SyncStorageFile, AFailureMidwayLeavesThePairAsItWas) {
  SyncLaneChange before = puts({{"a", "1"}, {"b", "2"}});
  before.meta = {{"m", "x"}};
  ASSERT_TRUE(storage->apply("l", "s", before).ok());
  Peek peek(path());
  // Triggers belong to the database file, so they fire for the storage's own connection too.
  // RAISE(ABORT) undoes just the failing statement; the steps before it stay unless the storage
  // rolls the transaction back.
  peek.exec(
      "CREATE TRIGGER refuse_record BEFORE INSERT ON sync_records WHEN NEW.payload = 'boom' "
      "BEGIN SELECT RAISE(ABORT, 'record refused'); END;"
      "CREATE TRIGGER refuse_meta BEFORE INSERT ON sync_meta WHEN NEW.value = 'boom' "
      "BEGIN SELECT RAISE(ABORT, 'meta refused'); END;");

  struct Case {
    const char* name;
    SyncLaneChange change;
    const char* error;
  };
  // Half applied, this would leave c alone in place of a and b.
  SyncLaneChange late_record = puts({{"c", "3"}, {"d", "boom"}});
  late_record.replace = true;
  late_record.delete_ = {"a"};
  SyncLaneChange late_meta = puts({{"c", "3"}});
  late_meta.replace = true;
  late_meta.meta = {{"n", "y"}, {"o", "boom"}};
  const Case cases[] = {
      {"failing put after replace, delete and a put", late_record, "record refused"},
      {"failing meta after every record step", late_meta, "meta refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto st = storage->apply("l", "s", c.change);
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error(), c.error);
    auto got = load("l", "s");
    EXPECT_EQ(got.records, before.put);
    EXPECT_EQ(got.meta, (std::vector<SyncRecord>{{"m", "x"}}));
  }
  // The connection is usable again afterwards.
  EXPECT_TRUE(storage->apply("l", "s", puts({{"e", "5"}})).ok());
  EXPECT_EQ(load("l", "s").records.size(), 3u);
}

// Four threads write 50 distinct keys each into one pair, such as 3-49, and read in between; a
// lost write would leave fewer than 4 * 50 = 200 records.
TEST_F(SyncStorageFile, ConcurrentCallersAreSerialized) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([this, t] {
      for (int i = 0; i < 50; ++i) {
        std::string key = std::to_string(t) + "-" + std::to_string(i);
        // A fatal assertion in here leaves this lambda, not the test; the other threads go on and
        // the test still reaches the join.
        ASSERT_TRUE(storage->apply("l", "s", puts({{key, key}})).ok());
        ASSERT_TRUE(storage->load("l", "s").ok());
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(load("l", "s").records.size(), 200u);
}

// The inner blocks close one connection before the next opens the file. Version 1 survives a
// reopen with its data; a file set to version 2 by hand comes back empty and marked 1 again.
TEST(SyncStorageSchema, ReopeningKeepsDataOnlyAtVersionOne) {
  TempDir dir;
  auto path = dir / kFileName;
  {
    auto s = SyncStorage::open(path);
    ASSERT_TRUE(s.ok()) << s.error();
    ASSERT_TRUE((*s)->apply("l", "s", puts({{"a", "1"}})).ok());
  }
  {
    Peek peek(path);
    // Write-ahead mode is stored in the file, so a fresh connection reports what the storage
    // chose.
    EXPECT_EQ(peek.text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(peek.number("PRAGMA user_version"), 1);
  }
  {
    auto s = SyncStorage::open(path);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ((*s)->load("l", "s")->records, (std::vector<SyncRecord>{{"a", "1"}}));
  }
  Peek(path).exec("PRAGMA user_version = 2");
  {
    auto s = SyncStorage::open(path);
    ASSERT_TRUE(s.ok());
    EXPECT_TRUE((*s)->load("l", "s")->records.empty());
  }
  EXPECT_EQ(Peek(path).number("PRAGMA user_version"), 1);
}

HeadlessApp::Options storage_app(const std::filesystem::path& data) {
  HeadlessApp::Options o;
  o.data = data;
  o.setup = open_sync_storage;
  return o;
}

// Answers 0 for a file that can't be examined, which equals none of the modes expected here. The
// mask drops the file type: 0100600 becomes 0600.
mode_t mode_of(const std::filesystem::path& p) {
  struct stat st{};
  if (::stat(p.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

TEST(SyncStorageForApp, FilesArePrivateUnderACommonUmask) {
  TempDir dir;
  auto data = dir / "share" / "app.tarvels.desktop";
  // The umask belongs to the whole process, so it is put back at the end. With 022 a folder made
  // with 0777 would get 0755 and a file made with 0666 would get 0644, so the expected modes must
  // be set on purpose.
  mode_t old = ::umask(022);
  {
    HeadlessApp app(storage_app(data));
    auto storage = app.app().try_state<SyncStorage>();
    ASSERT_TRUE(storage);
    ASSERT_TRUE(storage->apply("l", "s", puts({{"a", "1"}})).ok());
    EXPECT_EQ(mode_of(data), 0700u);
    // Checked while the application is open and after a write, because SQLite removes the -wal and
    // -shm files when the last connection closes cleanly.
    for (const char* name : {"sync-cache.sqlite3", "sync-cache.sqlite3-wal", "sync-cache.sqlite3-shm"}) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(std::filesystem::exists(data / name));
      EXPECT_EQ(mode_of(data / name), 0600u);
    }
  }
  // A file an earlier build left readable is made private.
  ::chmod((data / kFileName).c_str(), 0644);
  {
    HeadlessApp app(storage_app(data));
    EXPECT_EQ(mode_of(data / kFileName), 0600u);
    EXPECT_EQ(app.app().try_state<SyncStorage>()->load("l", "s")->records.size(), 1u);
  }
  ::umask(old);
}

// Both cases run twice on the same folder. The application must warn, carry on with a working
// storage in memory and leave the unusable file as it was.
TEST(SyncStorageForApp, AnUnusableFileFallsBackToMemory) {
  struct Case {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path& root)> prepare;  // answers the data folder
    const char* reason;
  };
  const Case cases[] = {
      {"file that is not a database",
       [](const std::filesystem::path& root) {
         auto data = root / "data";
         std::filesystem::create_directories(data);
         std::ofstream(data / kFileName) << std::string(4096, 'x');
         return data;
       },
       "file is not a database"},
      {"data folder that is a file",
       [](const std::filesystem::path& root) {
         std::ofstream(root / "data") << "not a folder";
         return root / "data";
       },
       "could not create"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    auto data = c.prepare(dir.path());
    auto snapshot = [&] {
      // Picks the bytes that must not change: the broken database in the first case, the file in
      // the folder's place in the second.
      auto f = std::filesystem::is_directory(data) ? data / kFileName : data;
      return fs::read_file(f).value_or("");
    };
    auto before = snapshot();
    for (int run = 0; run < 2; ++run) {
      ::testing::internal::CaptureStdout();
      std::shared_ptr<SyncStorage> storage;
      {
        HeadlessApp app(storage_app(data));
        storage = app.app().try_state<SyncStorage>();
      }
      auto out = ::testing::internal::GetCapturedStdout();
      EXPECT_NE(out.find("[WARN][tarvels_desktop_lib::sync_storage] Sync cache unavailable; using memory only: "),
                std::string::npos)
          << out;
      EXPECT_NE(out.find(c.reason), std::string::npos) << out;
      ASSERT_TRUE(storage);
      // Nothing survives into the next run.
      EXPECT_TRUE(storage->load("l", "s")->records.empty());
      ASSERT_TRUE(storage->apply("l", "s", puts({{"a", "1"}})).ok());
      EXPECT_EQ(storage->load("l", "s")->records.size(), 1u);
    }
    EXPECT_EQ(snapshot(), before);
  }
}

}  // namespace
}  // namespace tarvels::sync_storage
