/*
 * Stores keyed text rows per lane and scope in SQLite through one connection, which a poisonable
 * lock guards. Opening sets up the connection and its tables before a SyncStorage exists. Each
 * public operation first checks its input, then takes the lock and refuses to go on if it is
 * poisoned; reads use cached statements directly, while changes run inside one write transaction
 * and so land whole or not at all. The two clearing operations also empty the journal after the
 * commit. When the file cannot be used, the application gets the same storage on an in-memory
 * database.
 */
#include "credentials/sync_storage/sync_storage.h"

#include <cstdio>
#include <cstdlib>
#include <list>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/fs.h"
#include "credentials/sync_storage/statements.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace tarvels::sync_storage {
namespace {

constexpr std::string_view kTarget = "tarvels_desktop_lib::sync_storage";
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
constexpr int kBusyTimeoutMs = 5000;
// prepare_cached is called with six different texts, so this limit is not reached now. Past it,
// the least recently used statement is finalized, which must not happen while a Statement for it
// is still in use.
constexpr std::size_t kStatementCacheSize = 16;
constexpr int kSchemaVersion = 1;

using namespace sql;

constexpr const char* kDropTables = "DROP TABLE IF EXISTS sync_records;\nDROP TABLE IF EXISTS sync_meta;";
constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS sync_records (\n"
    "    lane TEXT NOT NULL,\n"
    "    scope TEXT NOT NULL,\n"
    "    record_key TEXT NOT NULL,\n"
    "    payload TEXT NOT NULL,\n"
    "    PRIMARY KEY (lane, scope, record_key)\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS sync_meta (\n"
    "    lane TEXT NOT NULL,\n"
    "    scope TEXT NOT NULL,\n"
    "    meta_key TEXT NOT NULL,\n"
    "    value TEXT NOT NULL,\n"
    "    PRIMARY KEY (lane, scope, meta_key)\n"
    ") WITHOUT ROWID;";

constexpr const char* kPoisoned = "Sync storage lock is poisoned.";

// The limit counts bytes, not characters: 512 bytes pass and 513 are refused, as are an empty text
// and one with a NUL inside.
Status check_name(std::string_view text, std::string_view label) {
  if (text.empty() || text.size() > kMaxNameBytes || text.find('\0') != std::string_view::npos)
    return err("Invalid sync storage " + std::string(label) + ".");
  return {};
}

}  // namespace

std::string to_string_error(sqlite3* db, int code) {
  // The connection's message names the failure more precisely than the code
  // (a constraint's own text, "database is locked"); the code's text is the
  // fall-back when there is no connection to ask.
  if (db && sqlite3_errcode(db) != SQLITE_OK) {
    if (const char* m = sqlite3_errmsg(db); m && *m) return m;
  }
  return sqlite3_errstr(code);
}

// One open connection with its statement cache. Only the storage's lock
// guards it: the connection is opened without SQLite's own mutex.
struct SyncStorage::Connection {
  sqlite3* db = nullptr;
  // Most recently used first.
  std::list<std::pair<std::string_view, sqlite3_stmt*>> cache;

  explicit Connection(sqlite3* d) : db(d) {}
  // Statements go before the connection: sqlite3_close_v2 with one still open would keep the
  // connection alive until the last statement is finalized.
  ~Connection() {
    for (auto& [sql, stmt] : cache) sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  std::string error(int code) const { return to_string_error(db, code); }

  Status exec(const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return err(error(rc));
    return {};
  }

  // A statement handed out for one use: on release its bindings are dropped
  // (they point into the caller's texts) and it is reset for the next use.
  class Statement {
   public:
    Statement(Connection& c, sqlite3_stmt* s, bool cached) : c_(&c), s_(s), cached_(cached) {}
    Statement(Statement&& o) noexcept : c_(o.c_), s_(std::exchange(o.s_, nullptr)), cached_(o.cached_) {}
    Statement& operator=(Statement&&) = delete;
    ~Statement() {
      if (!s_) return;
      sqlite3_reset(s_);
      sqlite3_clear_bindings(s_);
      if (!cached_) sqlite3_finalize(s_);
    }
    sqlite3_stmt* get() const { return s_; }

    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive the
    // run() or rows() that follows. The cast to int holds because names and values are checked
    // against limits of 512 bytes and 4 MiB before they get here.
    Status bind(int index, std::string_view text) {
      int rc = sqlite3_bind_text(s_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      if (rc != SQLITE_OK) return err(c_->error(rc));
      return {};
    }
    Status bind_all(std::initializer_list<std::string_view> texts) {
      int i = 1;
      for (auto t : texts)
        if (auto st = bind(i++, t); !st) return st;
      return {};
    }
    // Runs a statement that answers no rows.
    Status run() {
      int rc = sqlite3_step(s_);
      Status st;
      if (rc != SQLITE_DONE && rc != SQLITE_ROW) st = err(c_->error(rc));
      // Without the reset the next bind on this statement would fail with SQLITE_MISUSE; apply
      // binds and runs one statement many times.
      sqlite3_reset(s_);
      return st;
    }
    // Reads every (text, text) row.
    Status rows(std::vector<SyncRecord>& out) {
      for (;;) {
        int rc = sqlite3_step(s_);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
          Status st = err(c_->error(rc));
          sqlite3_reset(s_);
          return st;
        }
        out.push_back(SyncRecord{column(0), column(1)});
      }
      sqlite3_reset(s_);
      return {};
    }

   private:
    std::string column(int i) const {
      // The text is asked for before its length, so the length belongs to the UTF-8 form. The
      // bytes are copied because the next step or reset ends the pointer's life.
      const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, i));
      int n = sqlite3_column_bytes(s_, i);
      return p ? std::string(p, static_cast<std::size_t>(n)) : std::string();
    }

    Connection* c_;
    sqlite3_stmt* s_;
    bool cached_;
  };

  Result<Statement> prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, 0, &s, nullptr);
    if (rc != SQLITE_OK) return err(error(rc));
    return Statement(*this, s, false);
  }

  // Every cached text is one of this file's constants, so the address is
  // enough to tell them apart.
  Result<Statement> prepare_cached(const char* sql) {
    // Two handles for one text would share a single sqlite3_stmt, so the first must be released
    // before the same text is asked for again.
    std::string_view key(sql);
    for (auto it = cache.begin(); it != cache.end(); ++it) {
      if (it->first.data() == key.data()) {
        cache.splice(cache.begin(), cache, it);
        return Statement(*this, it->second, true);
      }
    }
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc != SQLITE_OK) return err(error(rc));
    if (cache.size() >= kStatementCacheSize) {
      sqlite3_finalize(cache.back().second);
      cache.pop_back();
    }
    cache.emplace_front(key, s);
    return Statement(*this, s, true);
  }

  // After a removal: the journal's pages (which may still hold what was
  // removed) are written back into the file and the journal is emptied. A
  // checkpoint that cannot finish now is only logged; the next one catches up.
  void forget_journal() {
    // This has to run after the commit: a checkpoint inside the write transaction fails with
    // SQLITE_LOCKED. It waits for other connections under the busy timeout.
    int log_frames = 0, done = 0;
    int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &log_frames, &done);
    if (rc != SQLITE_OK) log::warn(kTarget, "Sync cache checkpoint after a removal did not finish: {}", error(rc));
  }

  // Runs `body` inside one write transaction; any failure, of the body or of
  // the commit, rolls the whole transaction back.
  template <class F>
  Status write_transaction(F&& body) {
    // IMMEDIATE takes the write lock at once, so a second writer waits under
    // the busy timeout instead of failing part-way through.
    if (auto st = exec("BEGIN IMMEDIATE"); !st) return st;
    Status st = body();
    if (st) st = exec("COMMIT");
    // SQLite ends the transaction by itself after some errors, such as a full disk, and a ROLLBACK
    // would then fail; autocommit being off shows that one is still open.
    if (!st && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return st;
  }
};

SyncStorage::SyncStorage(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}
SyncStorage::~SyncStorage() = default;

Result<std::shared_ptr<SyncStorage>> SyncStorage::open(const std::filesystem::path& path) {
  // A relative name that began with "file:" would be read as a URI.
  std::error_code ec;
  auto absolute = std::filesystem::absolute(path, ec);
  if (ec) return err(ec.message());
  // The cache holds workspace data: the file is made private before SQLite
  // writes to it, and the WAL and shared-memory files take its mode.
  int fd = ::open(absolute.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // A failure here is no error yet; sqlite3_open_v2 below decides whether the path can be used.
  if (fd >= 0) {
    struct stat st{};
    // 0077 masks the group and other bits: a file at 0644 has 0044 set and is brought to 0600,
    // while one at 0600 is left alone.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0077)) (void)::fchmod(fd, 0600);
    ::close(fd);
  }
  // Journal files left by an earlier run keep the mode they had, so they are narrowed too. lstat
  // does not follow a symbolic link, so a link fails the regular-file test and is skipped.
  for (const char* suffix : {"-wal", "-shm"}) {
    auto side = absolute;
    side += suffix;
    struct stat st{};
    if (::lstat(side.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0077)) (void)::chmod(side.c_str(), 0600);
  }

  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(absolute.c_str(), &db, kOpenFlags, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = to_string_error(db, rc);
    sqlite3_close_v2(db);
    return err(std::move(message));
  }
  return from_connection(db);
}

Result<std::shared_ptr<SyncStorage>> SyncStorage::from_connection(sqlite3* db) {
  auto connection = std::make_unique<Connection>(db);
  Connection& c = *connection;
  // Set first: switching the journal to WAL already needs a lock that
  // another connection to the file may hold.
  if (int rc = sqlite3_busy_timeout(db, kBusyTimeoutMs); rc != SQLITE_OK) return err(c.error(rc));
  if (auto st = c.exec("PRAGMA journal_mode = WAL"); !st) return err(st.error());
  if (auto st = c.exec("PRAGMA synchronous = NORMAL"); !st) return err(st.error());
  // What a sign-out removes is overwritten, not left in free space.
  if (auto st = c.exec("PRAGMA secure_delete = ON"); !st) return err(st.error());

  int version = 0;
  {
    // The inner block releases this statement before the tables are dropped; one still on its row
    // would make DROP TABLE fail with SQLITE_LOCKED.
    auto stmt = c.prepare("PRAGMA user_version");
    if (!stmt) return err(stmt.error());
    int rc = sqlite3_step(stmt->get());
    if (rc == SQLITE_ROW) {
      version = sqlite3_column_int(stmt->get(), 0);
    } else if (rc != SQLITE_DONE) {
      return err(c.error(rc));
    }
  }
  // A new file reads as 0, so the drop runs and finds nothing. A file of another version loses its
  // contents, which are not migrated; raising kSchemaVersion therefore empties existing caches.
  if (version != kSchemaVersion) {
    if (auto st = c.exec(kDropTables); !st) return err(st.error());
  }
  if (auto st = c.exec(kCreateTables); !st) return err(st.error());
  // Written last: if creating the tables fails, the old version stays and the next opening starts
  // over from the drop. The literal must change together with kSchemaVersion, or each opening
  // would drop the tables again.
  if (auto st = c.exec("PRAGMA user_version = 1"); !st) return err(st.error());
  return std::shared_ptr<SyncStorage>(new SyncStorage(std::move(connection)));
}

Result<SyncLaneContents> SyncStorage::load(std::string_view lane, std::string_view scope) const {
  if (auto st = check_name(lane, "lane"); !st) return err(st.error());
  if (auto st = check_name(scope, "scope"); !st) return err(st.error());

  auto guard = connection_.lock();
  if (guard.was_poisoned()) return err(kPoisoned);
  Connection& c = **guard;
  SyncLaneContents out;
  // An unknown lane or scope answers two empty lists, not an error. One hold of the lock covers
  // both reads, so no apply through this storage falls between them.
  for (auto [sql, list] : {std::pair{kLoadMeta, &out.meta}, std::pair{kLoadRecords, &out.records}}) {
    auto stmt = c.prepare_cached(sql);
    if (!stmt) return err(stmt.error());
    if (auto st = stmt->bind_all({lane, scope}); !st) return err(st.error());
    if (auto st = stmt->rows(*list); !st) return err(st.error());
  }
  return out;
}

Status SyncStorage::apply(std::string_view lane, std::string_view scope, const SyncLaneChange& change) const {
  if (auto st = check_name(lane, "lane"); !st) return st;
  if (auto st = check_name(scope, "scope"); !st) return st;
  // The whole change is checked before anything is written, so one bad entry refuses all of it. A
  // value of 4194304 bytes passes and 4194305 is refused.
  for (const auto& r : change.put) {
    if (auto st = check_name(r.key, "record key"); !st) return st;
    if (r.value.size() > kMaxValueBytes) return err("Sync storage record exceeds the payload limit.");
  }
  for (const auto& key : change.delete_)
    if (auto st = check_name(key, "record key"); !st) return st;
  for (const auto& m : change.meta) {
    if (auto st = check_name(m.key, "meta key"); !st) return st;
    if (m.value && m.value->size() > kMaxValueBytes) return err("Sync storage meta value exceeds the payload limit.");
  }

  auto guard = connection_.lock();
  if (guard.was_poisoned()) return err(kPoisoned);
  Connection& c = **guard;
  return c.write_transaction([&]() -> Status {
    // The order decides conflicts: replace empties the scope first, then delete, put and meta
    // follow. A key in both delete_ and put ends up stored, and of two puts for one key the later
    // one stays. With replace set, the puts and meta values become the scope's whole contents.
    if (change.replace) {
      for (const char* sql : {kReplaceRecords, kReplaceMeta}) {
        auto stmt = c.prepare(sql);
        if (!stmt) return err(stmt.error());
        if (auto st = stmt->bind_all({lane, scope}); !st) return st;
        if (auto st = stmt->run(); !st) return st;
      }
    }
    if (!change.delete_.empty()) {
      auto stmt = c.prepare_cached(kDeleteRecord);
      if (!stmt) return err(stmt.error());
      for (const auto& key : change.delete_) {
        if (auto st = stmt->bind_all({lane, scope, key}); !st) return st;
        if (auto st = stmt->run(); !st) return st;
      }
    }
    if (!change.put.empty()) {
      auto stmt = c.prepare_cached(kPutRecord);
      if (!stmt) return err(stmt.error());
      for (const auto& r : change.put) {
        if (auto st = stmt->bind_all({lane, scope, r.key, r.value}); !st) return st;
        if (auto st = stmt->run(); !st) return st;
      }
    }
    for (const auto& m : change.meta) {
      // Entries take effect in their order: a value for one key followed by nothing for the same
      // key leaves it absent. Deleting a key that is not stored succeeds too.
      auto stmt = c.prepare_cached(m.value ? kPutMeta : kDeleteMeta);
      if (!stmt) return err(stmt.error());
      Status st = m.value ? stmt->bind_all({lane, scope, m.key, *m.value}) : stmt->bind_all({lane, scope, m.key});
      if (!st) return st;
      if (auto run = stmt->run(); !run) return run;
    }
    return {};
  });
}

Status SyncStorage::clear(std::string_view lane, std::string_view scope) const {
  if (auto st = check_name(lane, "lane"); !st) return st;
  if (auto st = check_name(scope, "scope"); !st) return st;

  auto guard = connection_.lock();
  if (guard.was_poisoned()) return err(kPoisoned);
  Connection& c = **guard;
  Status st = c.write_transaction([&]() -> Status {
    for (const char* sql : {kReplaceRecords, kReplaceMeta}) {
      auto stmt = c.prepare(sql);
      if (!stmt) return err(stmt.error());
      if (auto bound = stmt->bind_all({lane, scope}); !bound) return bound;
      if (auto ran = stmt->run(); !ran) return ran;
    }
    return {};
  });
  // A checkpoint that does not finish leaves the returned status a success.
  if (st) c.forget_journal();
  return st;
}

Status SyncStorage::clear_except(std::string_view lane, std::string_view keep_scope) const {
  if (auto st = check_name(lane, "lane"); !st) return st;
  if (auto st = check_name(keep_scope, "scope"); !st) return st;

  auto guard = connection_.lock();
  if (guard.was_poisoned()) return err(kPoisoned);
  Connection& c = **guard;
  Status st = c.write_transaction([&]() -> Status {
    // keep_scope is the scope to spare: with scopes x, y and z in the lane and y kept, x and z go.
    // If y holds no rows the lane ends up empty; other lanes are not touched.
    for (const char* sql : {kClearOtherRecords, kClearOtherMeta}) {
      auto stmt = c.prepare(sql);
      if (!stmt) return err(stmt.error());
      if (auto bound = stmt->bind_all({lane, keep_scope}); !bound) return bound;
      if (auto ran = stmt->run(); !ran) return ran;
    }
    return {};
  });
  if (st) c.forget_journal();
  return st;
}

namespace {

[[noreturn]] void fatal(const char* message) {
  log::error(kTarget, "{}", message);
  std::fprintf(stderr, "%s\n", message);
  std::fflush(stderr);
  std::exit(101);
}

Result<std::shared_ptr<SyncStorage>> open_file_for_app(shell::App& app) {
  const auto& dir = app.paths().data;
  // An empty folder would turn the path below into a bare file name in the working directory.
  if (dir.empty()) return err("the application data folder is unknown");
  if (auto st = fs::ensure_private_dir(dir); !st) return err(st.error());
  return SyncStorage::open(dir / kFileName);
}

}  // namespace

std::shared_ptr<SyncStorage> open_for_app(shell::App& app) {
  auto opened = open_file_for_app(app);
  if (opened) return std::move(opened).value();
  // What is cached from here on lasts only as long as this connection.
  log::warn(kTarget, "Sync cache unavailable; using memory only: {}", opened.error());
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(":memory:", &db, kOpenFlags, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    fatal("in-memory SQLite must open");
  }
  auto memory = SyncStorage::from_connection(db);
  if (!memory) fatal("in-memory SQLite must initialize");
  return std::move(memory).value();
}

void open_sync_storage(shell::App& app) { app.manage<SyncStorage>(open_for_app(app)); }

}  // namespace tarvels::sync_storage
