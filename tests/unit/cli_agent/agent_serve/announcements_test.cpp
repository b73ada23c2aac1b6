// Pane-run announcements: which run ids count, how the queue keeps them,
// the mailbox files, the device record's cache and the serve locks.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "cli_agent/agent_pane_device/agent_pane_device.h"
#include "cli_agent/agent_serve/agent_serve.h"
#include "common/json.h"
#include "cli_agent/pane_mailbox/pane_mailbox.h"
#include "unit/cli_agent/bundled_cli/cli_fixture.h"

namespace tarvels::agent_serve {
namespace {

namespace stdfs = std::filesystem;
using namespace std::chrono_literals;
using pane_mailbox::mailbox_dirs;
using pane_mailbox::write_announcements;
using testing::slurp;
using testing::write_text;

// Keeps the permission bits and drops the file type: a regular file's 0100600 becomes 0600. The
// zeroed struct makes a missing path read as 0.
unsigned mode_of(const stdfs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 07777;
}

// An id counts when "aprun_" in lower case is followed by 1 to 64 ASCII letters, digits,
// underscores or hyphens, and its number is not 0. The longest accepted id therefore has 6 + 64 =
// 70 characters.
TEST(PaneRunInstruction, OnlyAprunIdsWithANumberCount) {
  const std::string sixty_four(64, 'a');
  struct Case {
    std::string run_id;
    std::uint32_t seq;
    bool ok;
  } cases[] = {
      {"aprun_x1", 7, true},
      {"aprun_" + sixty_four, 1, true},  // 70 characters
      {"aprun_A-b_9", 4294967295U, true},
      {"aprun_", 1, false},
      {"aprun_" + sixty_four + "a", 1, false},  // 71 characters
      {"aprun_x.1", 1, false},
      {"aprun_\xc3\xa9t\xc3\xa9", 1, false},
      {"Aprun_x1", 1, false},
      {"run_x1", 1, false},
      {"aprun_x1", 0, false},
      {"aprun_a b", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.run_id + " " + std::to_string(c.seq));
    // The queue is shared by the whole process, so each case starts by emptying it. Otherwise an
    // entry from an accepted case would break the check that a refused id leaves nothing queued.
    clear_announcements();
    auto st = queue_pane_announcement(c.run_id, c.seq);
    EXPECT_EQ(static_cast<bool>(st), c.ok);
    if (!c.ok) {
      EXPECT_EQ(st.error(), kNotAnInstruction);
      EXPECT_TRUE(queued_announcements().empty());
    }
  }
  clear_announcements();
}

// A run has at most one entry. An equal or higher number removes the old entry and appends the new
// one, so r5, s1, r7 ends as s1, r7, while a lower number changes nothing.
TEST(AnnouncementQueue, KeepsTheHighestNumberPerRunAndFifty) {
  using List = std::vector<Announcement>;
  struct Case {
    const char* name;
    List queued;
    List left;
  } cases[] = {
      {"a lower number never replaces a higher one", {{"r", 5}, {"r", 3}}, {{"r", 5}}},
      {"the same number moves the run to the end", {{"r", 5}, {"s", 1}, {"r", 5}}, {{"s", 1}, {"r", 5}}},
      {"a higher number replaces and moves", {{"r", 5}, {"s", 1}, {"r", 7}}, {{"s", 1}, {"r", 7}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // queue_announcement works on the queue it is given, so these cases do not touch the shared
    // one.
    std::deque<Announcement> q;
    for (const auto& a : c.queued) queue_announcement(q, a.run_id, a.seq);
    EXPECT_EQ(List(q.begin(), q.end()), c.left);
  }
  std::deque<Announcement> q;
  // The 51st run pushes out the oldest: run0 goes, and run1 to run50 stay.
  for (int i = 0; i < 51; ++i) queue_announcement(q, "run" + std::to_string(i), 1);
  ASSERT_EQ(q.size(), 50u);
  EXPECT_EQ(q.front().run_id, "run1");
  EXPECT_EQ(q.back().run_id, "run50");
}

// An absolute journal path is used as given. A missing or relative one becomes
// pane-announcements-kept beside the mailbox, and the root folder has no place beside it, so it
// stands alone. A mailbox that is relative, empty or not a string gives no folders at all.
TEST(PaneMailbox, NamesTheMailboxAndItsJournal) {
  using Paths = std::vector<stdfs::path>;
  struct Case {
    const char* record;
    Paths dirs;
  } cases[] = {
      {R"({"announcementMailbox":"/runner/mail"})", {"/runner/mail", "/runner/pane-announcements-kept"}},
      {R"({"announcementMailbox":"/runner/mail","announcementJournal":"tmp/journal"})",
       {"/runner/mail", "/runner/pane-announcements-kept"}},
      {R"({"announcementMailbox":"/runner/mail","announcementJournal":"/j"})", {"/runner/mail", "/j"}},
      {R"({"announcementMailbox":"/"})", {"/"}},
      {R"({"announcementMailbox":"runner/mail"})", {}},
      {R"({"announcementMailbox":""})", {}},
      {R"({"announcementMailbox":5})", {}},
      {R"({})", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(mailbox_dirs(json::parse(c.record).value()), c.dirs);
  }
}

TEST(PaneMailbox, WritesEmptyPrivateFilesIntoPrivateFolders) {
  testing::TempDir dir;
  auto mail = dir.path() / "a" / "mail", kept = dir.path() / "a" / "kept";
  // Creates the mailbox folder in advance along with a file that has content, so the test also
  // covers overwriting.
  write_text(mail / "aprun_x.2", "left over");
  ::chmod((dir.path() / "a").c_str(), 0755);
  auto outcome = write_announcements({mail, kept}, {{"aprun_x", 1}, {"aprun_x", 2}});
  // Counts announcements and not files: two announcements in two folders make four files.
  EXPECT_EQ(outcome.written, 2u);
  EXPECT_FALSE(outcome.error);
  for (const auto& f : {mail / "aprun_x.1", kept / "aprun_x.1", kept / "aprun_x.2"}) {
    EXPECT_EQ(slurp(f), "");
    EXPECT_EQ(mode_of(f), 0600u) << f;
  }
  EXPECT_EQ(slurp(mail / "aprun_x.2"), "");  // an existing file is emptied
  // Checked on the journal folder because write_announcements created that one itself, whereas the
  // mailbox already existed.
  EXPECT_EQ(mode_of(kept), 0700u);

  ASSERT_TRUE(pane_mailbox::request_tool_check({dir.path() / "b" / "mail", dir.path() / "b" / "kept"}));
  EXPECT_EQ(mode_of(dir.path() / "b" / "mail"), 0700u);
  EXPECT_EQ(mode_of(dir.path() / "b" / "mail" / "check-tools"), 0600u);
  // The tool check goes to the first folder alone, so the journal folder is not even created.
  EXPECT_FALSE(stdfs::exists(dir.path() / "b" / "kept"));
}

TEST(PaneMailbox, FailuresSayHowFarTheyGot) {
  testing::TempDir dir;
  // A regular file in the place of a folder makes creating anything below it fail.
  write_text(dir.path() / "blocker", "a file where a folder should be");
  auto none = write_announcements({}, {});
  EXPECT_EQ(none.written, 0u);
  EXPECT_EQ(none.error, std::optional<std::string>(pane_mailbox::kNoMailbox));
  EXPECT_EQ(pane_mailbox::request_tool_check({}).error(), pane_mailbox::kNoMailbox);

  // With nothing to announce there is no error, and the folder is not created either.
  auto empty = write_announcements({dir.path() / "x"}, {});
  EXPECT_FALSE(empty.error);
  EXPECT_FALSE(stdfs::exists(dir.path() / "x"));

  // aprun_a reaches the first folder but fails in the second, so it does not count as written, and
  // the work stops before aprun_b. The file already placed in the first folder stays.
  auto half = write_announcements({dir.path() / "ok", dir.path() / "blocker" / "sub"}, {{"aprun_a", 1}, {"aprun_b", 1}});
  EXPECT_EQ(half.written, 0u);
  ASSERT_TRUE(half.error);
  EXPECT_NE(half.error->find("(os error"), std::string::npos);
  EXPECT_TRUE(stdfs::exists(dir.path() / "ok" / "aprun_a.1"));
  EXPECT_FALSE(stdfs::exists(dir.path() / "ok" / "aprun_b.1"));
}

TEST(PaneMailbox, AFailedFlushPutsTheRestBack) {
  testing::TempDir dir;
  clear_announcements();
  ASSERT_TRUE(queue_pane_announcement("aprun_a", 1));
  ASSERT_TRUE(queue_pane_announcement("aprun_b", 2));
  // No folders means nothing can be delivered, and both entries must return to the queue in their
  // old order.
  flush_to_mailbox([] { return std::vector<stdfs::path>{}; });
  EXPECT_EQ(queued_announcements(), (std::vector<Announcement>{{"aprun_a", 1}, {"aprun_b", 2}}));
  // Reports that the announcement has not been passed on yet, a state that the next flush with a
  // usable folder resolves.
  auto err = persist_announcement([] { return std::vector<stdfs::path>{}; }, "aprun_a", 1);
  EXPECT_EQ(err.error(), kNotToldYet);
  flush_to_mailbox([&] { return std::vector<stdfs::path>{dir.path() / "m"}; });
  EXPECT_TRUE(queued_announcements().empty());
  EXPECT_TRUE(stdfs::exists(dir.path() / "m" / "aprun_b.2"));
}

// The pid comes from the JSON body, which is why a file named just .lock works. std::filesystem
// reports no extension for that name, so a test built on extension() would miss it. 4294967296 is
// 2^32 and would wrap to 0 if it were cut to 32 bits instead of refused.
TEST(ServeLocks, OnlyWellFormedLocksOfLivingProcessesHold) {
  struct Case {
    const char* name;
    const char* file;
    const char* body;
    std::optional<std::uint32_t> holder;
  } cases[] = {
      {"a living pid", "7.lock", R"({"pid":7})", 7},
      {"the bare name .lock is read", ".lock", R"({"pid":7})", 7},
      {"pid 0", "a.lock", R"({"pid":0})", std::nullopt},
      {"negative", "a.lock", R"({"pid":-7})", std::nullopt},
      {"a fraction", "a.lock", R"({"pid":1.5})", std::nullopt},
      {"a text", "a.lock", R"({"pid":"7"})", std::nullopt},
      {"above 32 bits", "a.lock", R"({"pid":4294967296})", std::nullopt},
      {"upper-case LOCK", "7.LOCK", R"({"pid":7})", std::nullopt},
      {"not JSON", "7.lock", "pid 7", std::nullopt},
      {"a dead pid", "8.lock", R"({"pid":8})", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    write_text(dir.path() / c.file, c.body);
    // Liveness is passed in, with 7 as the one living process, so the result does not depend on
    // what runs on the machine.
    EXPECT_EQ(live_lock_holder(dir.path(), [](std::uint32_t pid) { return pid == 7; }), c.holder);
  }
  // A missing folder means no holder, even when every pid would pass as alive.
  EXPECT_EQ(live_lock_holder("/nonexistent/serve-locks", [](std::uint32_t) { return true; }), std::nullopt);
}

// A lock without a format, or with format 1, counts as not keeping a journal, and so does a pid
// that has no lock.
TEST(ServeLocks, TheJournalNeedsFormatTwo) {
  testing::TempDir dir;
  write_text(dir.path() / "10.lock", R"({"pid":10,"format":1})");
  write_text(dir.path() / "11.lock", R"({"pid":11})");
  write_text(dir.path() / "12.lock", R"({"pid":12,"format":2})");
  EXPECT_FALSE(runner_keeps_journal(dir.path(), 10));
  EXPECT_FALSE(runner_keeps_journal(dir.path(), 11));
  EXPECT_TRUE(runner_keeps_journal(dir.path(), 12));
  EXPECT_FALSE(runner_keeps_journal(dir.path(), 13));
}

// An absolute lock folder is taken as it stands. Otherwise serve-locks beside the mailbox is used,
// so /r/mail gives /r/serve-locks, and a mailbox at the root or none at all gives no folder.
TEST(ServeLocks, FolderAndLiveness) {
  struct Case {
    const char* record;
    std::optional<stdfs::path> dir;
  } cases[] = {
      {R"({"serveLockDirectory":"/locks","announcementMailbox":"/r/mail"})", stdfs::path("/locks")},
      {R"({"serveLockDirectory":"locks","announcementMailbox":"/r/mail"})", stdfs::path("/r/serve-locks")},
      {R"({"announcementMailbox":"/"})", std::nullopt},
      {R"({})", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(serve_lock_directory(json::parse(c.record).value()), c.dir) << c.record;
  EXPECT_TRUE(process_alive(static_cast<std::uint32_t>(::getpid())));
  // An ordinary user may not signal pid 1, so a probe with kill() would get a permission error
  // here, and that still has to mean alive.
  EXPECT_TRUE(process_alive(1));  // init
  // 2^31 does not fit a signed 32-bit pid and would turn negative, which kill() takes as a process
  // group. Pid 0 likewise stands for the caller's own group, so neither may count as a living
  // process.
  EXPECT_FALSE(process_alive(2147483648U));
  EXPECT_FALSE(process_alive(0));
}

// Runs the device command through the scripted CLI of the base fixture. The cached record belongs
// to the process and not to the fixture, so it is dropped before and after each test.
class DeviceRecord : public testing::CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    agent_pane_device::forget_device();
    program_ = resources_ / "bin" / "tarvels";
  }
  void TearDown() override { agent_pane_device::forget_device(); }
  // Counts the logged calls whose arguments match exactly, which shows whether a read started the
  // program or was answered from the cache.
  std::size_t device_runs() const {
    std::size_t n = 0;
    for (const auto& c : calls())
      if (c.contains("args") && c["args"] == Json::array({"agent", "device", "--json"})) ++n;
    return n;
  }
  // Time moves only when a test adds to t, so the age of a record is exact.
  struct StepClock final : Clock {
    std::chrono::system_clock::time_point now() const override { return {}; }
    std::chrono::steady_clock::time_point steady_now() const override { return std::chrono::steady_clock::time_point(t); }
    void sleep_for(std::chrono::nanoseconds d) override { t += d; }
    std::chrono::nanoseconds t{0};
  } clock_;
  stdfs::path program_;
};

TEST_F(DeviceRecord, IsCachedForTheAgeACallerAccepts) {
  script({Json{{"args", Json::array({"agent", "device"})}, {"stdout_json", {{"ok", true}, {"installationKey", "k1"}}}}});
  ASSERT_TRUE(agent_pane_device::read_device_from(program_, std::nullopt, clock_));
  // No age limit means that a record of any age will do, so an hour later there is still just one
  // run.
  clock_.t += 3600s;
  EXPECT_EQ(agent_pane_device::read_device_from(program_, std::nullopt, clock_).value()["installationKey"], "k1");
  EXPECT_EQ(device_runs(), 1u);

  // The record is now 3659 s old, well over the 60 s that the next caller accepts.
  clock_.t += 59s;
  auto fresh = agent_pane_device::read_device_from(program_, 60s, clock_);  // an hour old: replaced
  EXPECT_EQ(device_runs(), 2u);
  // A record must be younger than the limit: at exactly 60 s the program runs again.
  clock_.t += 60s;  // exactly 60 seconds: replaced as well
  // Replaces the scripted answer but keeps the call log, so the run count goes on from 2 to 3.
  script({Json{{"args", Json::array({"agent", "device"})}, {"stdout_json", {{"ok", false}, {"error", "runner busy"}}}}});
  auto failed = agent_pane_device::read_device_from(program_, 60s, clock_);
  EXPECT_EQ(failed.error(), "runner busy");
  EXPECT_EQ(device_runs(), 3u);
  // The older record stays.
  EXPECT_TRUE(agent_pane_device::read_device_from(program_, std::nullopt, clock_));
  // The failed read neither removed the older record nor stored its own error, so this read needs
  // no new run.
  EXPECT_EQ(device_runs(), 3u);

  agent_pane_device::forget_device();
  // The key is a number where a text is required, so the answer is refused although it says ok.
  script({Json{{"args", Json::array({"agent", "device"})}, {"stdout_json", {{"ok", true}, {"installationKey", 5}}}}});
  EXPECT_FALSE(agent_pane_device::read_device_from(program_, std::nullopt, clock_));
  EXPECT_FALSE(agent_pane_device::read_device_from(program_, std::nullopt, clock_));
  // Both refused reads started the program, which makes 3 + 2 = 5 runs.
  EXPECT_EQ(device_runs(), 5u);  // refused by the shape check, never cached
}

// The recorded path must be absolute and lead to a regular file. Links are followed for that
// check, but the answer is the path as recorded and not the link's target.
TEST_F(DeviceRecord, ToolInstallsMustBeRegularFiles) {
  auto bin = home_ / "bin";
  write_text(bin / "codex", "#!/bin/sh\n");
  stdfs::create_symlink(bin / "codex", bin / "codex-link");
  stdfs::create_symlink(bin / "missing", bin / "dangling");
  struct Case {
    const char* name;
    Json path;
    std::optional<stdfs::path> answer;
  } cases[] = {
      {"a file", (bin / "codex").string(), bin / "codex"},
      {"a link to a file, as recorded", (bin / "codex-link").string(), bin / "codex-link"},
      {"a folder", bin.string(), std::nullopt},
      {"a dangling link", (bin / "dangling").string(), std::nullopt},
      {"a relative path", "bin/codex", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the record of the previous case would be served from the cache and the new
    // script would not be read.
    agent_pane_device::forget_device();
    script({Json{{"args", Json::array({"agent", "device"})},
                 {"stdout_json", {{"ok", true}, {"installationKey", "k"}, {"toolInstalls", {{"codex", c.path}}}}}}});
    EXPECT_EQ(agent_pane_device::runner_tool_install_from(program_, "codex", clock_), c.answer);
  }
}

}  // namespace
}  // namespace tarvels::agent_serve
