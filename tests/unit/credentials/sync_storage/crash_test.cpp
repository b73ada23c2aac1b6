// A writer killed at arbitrary points must never leave a change half-written
// or lose one it was told had been stored.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "credentials/sync_storage/sync_storage.h"
#include "unit/credentials/test_support.h"

extern char** environ;

namespace tarvels::sync_storage {
namespace {

constexpr const char* kChildVariable = "TARVELS_SYNC_CRASH_CHILD";
constexpr int kAckFd = 3;
constexpr int kRecordsPerChange = 8;

SyncLaneChange change_number(std::uint64_t k) {
  SyncLaneChange c;
  c.replace = true;
  // Values large enough that one change spans several database pages.
  std::string value = std::to_string(k) + ":" + std::string(1500, static_cast<char>('a' + k % 26));
  for (int i = 0; i < kRecordsPerChange; ++i) c.put.push_back({"r" + std::to_string(i), value});
  c.meta.push_back({"seq", std::to_string(k)});
  return c;
}

// The child: applies numbered changes forever, reporting each number once
// the storage has answered success. Entered from a static initializer of the
// test program started again with the variable set, so that the child runs
// in a fresh process rather than a fork of the threaded test runner.
[[noreturn]] void run_writer(const char* setting) {
  std::string s = setting;
  auto bar = s.rfind('|');
  std::string path = s.substr(0, bar);
  std::uint64_t k = std::stoull(s.substr(bar + 1));
  auto storage = SyncStorage::open(path);
  if (!storage) _exit(2);
  for (;; ++k) {
    if (!(*storage)->apply("lane", "scope", change_number(k))) _exit(3);
    if (::write(kAckFd, &k, sizeof k) != static_cast<ssize_t>(sizeof k)) _exit(4);
  }
}

const bool kIsWriter = [] {
  if (const char* setting = std::getenv(kChildVariable)) run_writer(setting);
  return false;
}();

pid_t start_writer(const std::filesystem::path& db, std::uint64_t first, int ack_write_end) {
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind(std::string(kChildVariable) + "=", 0) != 0) env_text.emplace_back(*e);
  env_text.push_back(std::string(kChildVariable) + "=" + db.string() + "|" + std::to_string(first));
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  char self[] = "/proc/self/exe";
  char* argv[] = {self, nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ack_write_end, kAckFd);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, self, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Reads one acknowledged number; false at end of input.
bool read_ack(int fd, std::uint64_t& k) {
  std::size_t got = 0;
  auto* p = reinterpret_cast<char*>(&k);
  while (got < sizeof k) {
    ssize_t n = ::read(fd, p + got, sizeof k - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

std::string pragma(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  std::string out;
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
    out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  sqlite3_finalize(s);
  return out;
}

TEST(SyncStorageCrash, KilledWritersLeaveWholeChangesOnly) {
  ASSERT_FALSE(kIsWriter);
  test_support::TempDir dir;
  // Several writers at once, each on a database of its own, so that the
  // kills overlap the writers' start-up instead of waiting on it in turn.
  constexpr int kKills = 50;
  constexpr int kWriters = 5;
  static_assert(kKills % kWriters == 0);
  struct Writer {
    std::filesystem::path db;
    std::uint64_t next = 1, acked = 0;
    pid_t pid = -1;
    int ack_fd = -1;
    // A failed check leaves no writer behind.
    ~Writer() {
      if (pid > 0 && ::kill(pid, SIGKILL) == 0) ::waitpid(pid, nullptr, 0);
      if (ack_fd >= 0) ::close(ack_fd);
    }
  };
  std::vector<Writer> writers(kWriters);
  for (int w = 0; w < kWriters; ++w) {
    std::filesystem::create_directories(dir / std::to_string(w));
    writers[w].db = dir / std::to_string(w) / kFileName;
  }
  for (int batch = 0; batch < kKills / kWriters; ++batch) {
    for (auto& w : writers) {
      int fds[2];
      ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
      w.pid = start_writer(w.db, w.next, fds[1]);
      ::close(fds[1]);
      w.ack_fd = fds[0];
      ASSERT_GT(w.pid, 0);
    }
    for (int i = 0; i < kWriters; ++i) {
      Writer& w = writers[i];
      int round = batch * kWriters + i;
      SCOPED_TRACE("round " + std::to_string(round));
      // Kill after a varying number of acknowledged changes.
      int wanted = 1 + round % 7;
      std::uint64_t k = 0;
      for (int n = 0; n < wanted; ++n) {
        ASSERT_TRUE(read_ack(w.ack_fd, k)) << "the writer ended early";
        w.acked = k;
      }
      ::kill(w.pid, SIGKILL);
      int status = 0;
      ASSERT_EQ(::waitpid(w.pid, &status, 0), w.pid);
      w.pid = -1;
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer status " << status;
      while (read_ack(w.ack_fd, k)) w.acked = k;
      ::close(w.ack_fd);
      w.ack_fd = -1;

      {
        sqlite3* check = nullptr;
        ASSERT_EQ(sqlite3_open_v2(w.db.c_str(), &check, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(pragma(check, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(pragma(check, "PRAGMA journal_mode"), "wal");
        EXPECT_EQ(pragma(check, "PRAGMA user_version"), "1");
        sqlite3_close_v2(check);
      }
      auto storage = SyncStorage::open(w.db);
      ASSERT_TRUE(storage.ok()) << storage.error();
      auto got = (*storage)->load("lane", "scope");
      ASSERT_TRUE(got.ok()) << got.error();
      ASSERT_EQ(got->meta.size(), 1u);
      std::uint64_t stored = std::stoull(got->meta[0].value);
      // Whole: every record belongs to the stored change. Current: nothing
      // acknowledged is lost; at most the one in flight is also there.
      EXPECT_EQ(got->records, change_number(stored).put);
      EXPECT_GE(stored, w.acked);
      EXPECT_LE(stored, w.acked + 1);
      if (::testing::Test::HasFailure()) return;
      w.next = stored + 1;
    }
  }
}

}  // namespace
}  // namespace tarvels::sync_storage
