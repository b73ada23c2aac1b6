/*
 * Runs the logger end to end and checks what reaches standard output, the windows, and the native
 * and web interface log files. The fixture gives a test its own temporary folder and Settings
 * whose callbacks collect text in memory under a mutex. A typical test passes those settings to
 * configure, writes records, then compares the captured text with the files read back from disk.
 * The logger is configured through free functions and keeps its state between calls, so the
 * fixture resets it when a test ends. The masking and formatting tests call mask_secrets and
 * format_line directly and need no configuration.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell/log.h"

namespace tarvels::log {
namespace {
namespace stdfs = std::filesystem;

// A file that cannot be opened reads as an empty string, so tests can assert that a record is
// absent from a log that was never created.
std::string slurp(const stdfs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Uses lstat, so a symbolic link reports its own mode and not its target's. Failure gives 0, which
// matches none of the modes expected here, so a missing file fails the check. The mask also keeps
// the setuid, setgid and sticky bits, so a stray one would show up.
unsigned mode_of(const stdfs::path& p) {
  struct stat sb {};
  if (::lstat(p.c_str(), &sb) != 0) return 0;
  return sb.st_mode & 07777;
}

// `shape` spells the text with 'd' for any digit.
bool has_shape(std::string_view text, std::string_view shape) {
  // Equal lengths are required first, because the loop indexes both texts with the same i.
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (shape[i] == 'd' ? (text[i] < '0' || text[i] > '9') : text[i] != shape[i]) return false;
  }
  return true;
}

// 23 characters long; TimeStampIsLocalTime cuts its stamp with that same number.
constexpr std::string_view kTimeShape = "dddd-dd-dd dd:dd:dd.ddd";

// "<local time> <rest>"
bool is_line(std::string_view line, std::string_view rest) {
  return line.size() > kTimeShape.size() && has_shape(line.substr(0, kTimeShape.size()), kTimeShape) &&
         line.substr(kTimeShape.size()) == " " + std::string(rest);
}

// The rfind call with position 0 is a prefix test. The live file is rejected: for stem "webview",
// "webview.log" leaves "log", which is shorter than the stamp shape.
bool has_stamp_name(const std::string& name, const std::string& stem) {
  return name.rfind(stem + ".", 0) == 0 && has_shape(name.substr(stem.size() + 1), "dddd-dd-ddTdd-dd-dd.ddddddZ.log");
}

// Moved-aside files of one log, oldest first.
std::vector<std::string> rotated_files(const stdfs::path& dir, const std::string& stem) {
  std::vector<std::string> out;
  // This throws when the folder does not exist, so call it only after the folder has been made.
  for (const auto& e : stdfs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (has_stamp_name(name, stem)) out.push_back(name);
  }
  // Directory order is unspecified. The stamps are zero-padded, of fixed width and run from year
  // down to microseconds, so sorting by text is sorting by time.
  std::sort(out.begin(), out.end());
  return out;
}

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pinned so that the mode checks do not depend on the caller's shell. With 022 an ordinary new
    // file gets 0644 and an ordinary new folder 0755, so 0600 and 0700 have to come from the
    // logger itself.
    old_umask_ = ::umask(022);
    char tmpl[] = "/tmp/tarvels-log-test-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    // Neither "state" nor "logs" exists yet, so configure has to create both levels. Tests that
    // need an existing folder make it themselves.
    dir_ = root_ / "state" / "logs";
  }
  void TearDown() override {
    // The callbacks from settings() hold a pointer to this fixture, so the logger must let go of
    // them before the fixture is destroyed. It also has to happen before the folder is removed.
    reset();
    ::umask(old_umask_);
    std::error_code ec;
    stdfs::remove_all(root_, ec);
  }

  // Takes dir_ as it is at the time of the call, so a test that changes dir_ must call this and
  // configure again. Size limit and number of kept files stay at their defaults unless the test
  // sets them.
  Settings settings() {
    Settings s;
    s.dir = dir_;
    s.stdout_sink = [this](std::string_view text) {
      // RecordsFromManyThreadsStayWholeAcrossRotations logs from eight threads, so the captures
      // are guarded here and in the accessors, which hand out copies.
      std::lock_guard lock(mutex_);
      stdout_ += text;
    };
    s.to_windows = [this](Level, std::string_view, std::string_view line) {
      std::lock_guard lock(mutex_);
      windows_.emplace_back(line);
    };
    return s;
  }
  std::string captured_stdout() {
    std::lock_guard lock(mutex_);
    return stdout_;
  }
  std::vector<std::string> windows() {
    std::lock_guard lock(mutex_);
    return windows_;
  }
  // Empties the captures but not the files on disk. A test that loops over cases therefore needs
  // messages that differ from case to case.
  void clear() {
    std::lock_guard lock(mutex_);
    stdout_.clear();
    windows_.clear();
  }
  std::string native_log() { return slurp(dir_ / "tarvels-desktop.log"); }
  std::string webview_log() { return slurp(dir_ / "webview.log"); }

  // The umask belongs to the whole process, so it is put back in TearDown for the tests that
  // follow.
  mode_t old_umask_ = 0;
  stdfs::path root_, dir_;
  // Guards stdout_ and windows_. The paths are not covered, so change dir_ only while no other
  // thread uses the fixture.
  std::mutex mutex_;
  std::string stdout_;
  std::vector<std::string> windows_;
};

TEST_F(LogTest, RoutesEachRecordToItsOutputs) {
  struct Case {
    Level level;
    const char* target;
    bool to_stdout, to_windows, to_webview_log, to_native_log;
  };
  const Case cases[] = {
      {Level::Trace, "webview:http://localhost/", true, false, true, false},
      {Level::Debug, "webview:http://localhost/", true, false, true, false},
      {Level::Info, "webview", true, false, true, false},
      {Level::Warn, "webview:asset://localhost/index.html", true, false, true, false},
      {Level::Error, "webview:x", true, false, true, false},
      {Level::Trace, "tarvels_desktop_lib", false, false, false, false},
      {Level::Debug, "tarvels_desktop_lib::app_badge", false, false, false, false},
      {Level::Info, "tarvels_desktop_lib::app_menu", true, true, false, true},
      {Level::Warn, "tarvels_desktop_lib", true, true, false, true},
      {Level::Error, "tarvels_desktop_lib", true, true, false, true},
      // Only the beginning of the target makes a record the web interface's.
      {Level::Debug, "tarvels_desktop_lib::webview", false, false, false, false},
      {Level::Info, "tarvels_desktop_lib::webview", true, true, false, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    // The files carry over from case to case, so the number tells the records apart. The "-end"
    // suffix stops record 1 from being found inside record 10: "record-1-end" is not part of
    // "record-10-end".
    const std::string message = "record-" + std::to_string(++n) + "-end";
    SCOPED_TRACE(std::string(level_name(c.level)) + " " + c.target);
    configure(settings());
    write(c.level, c.target, message);
    bool in_windows = false;
    for (const auto& w : windows()) in_windows = in_windows || w.find(message) != std::string::npos;
    EXPECT_EQ(captured_stdout().find(message) != std::string::npos, c.to_stdout);
    EXPECT_EQ(in_windows, c.to_windows);
    EXPECT_EQ(webview_log().find(message) != std::string::npos, c.to_webview_log);
    EXPECT_EQ(native_log().find(message) != std::string::npos, c.to_native_log);
    clear();
  }
}

TEST_F(LogTest, LineFormatIsTheSameOnEveryOutput) {
  configure(settings());
  info("tarvels_desktop_lib::app_menu", "Paste and Match Style found no clipboard text: {}", "empty");
  const std::string rest =
      "[INFO][tarvels_desktop_lib::app_menu] Paste and Match Style found no clipboard text: empty";
  const std::string out = captured_stdout();
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back(), '\n');
  // is_line compares the whole text, so the final newline is cut off first. The line handed to the
  // windows carries no newline, while the file must equal standard output byte for byte.
  EXPECT_TRUE(is_line(out.substr(0, out.size() - 1), rest)) << out;
  ASSERT_EQ(windows().size(), 1u);
  EXPECT_TRUE(is_line(windows()[0], rest)) << windows()[0];
  EXPECT_EQ(native_log(), out);
}

TEST_F(LogTest, LevelNamesInLines) {
  const std::pair<Level, const char*> cases[] = {
      {Level::Error, "[ERROR]"}, {Level::Warn, "[WARN]"}, {Level::Info, "[INFO]"},
      {Level::Debug, "[DEBUG]"}, {Level::Trace, "[TRACE]"},
  };
  for (const auto& [level, name] : cases) {
    // Searching for the level, target and message as one piece also pins their order and spacing.
    EXPECT_NE(format_line(level, "webview", "m").find(std::string(name) + "[webview] m"), std::string::npos) << name;
  }
}

TEST_F(LogTest, TimeStampIsLocalTime) {
  const char* old_tz = std::getenv("TZ");
  // setenv may invalidate the pointer from getenv, so the value is copied now. Afterwards old_tz
  // serves only to tell whether TZ was set at all.
  const std::string saved = old_tz ? old_tz : "";
  // Half-hour offset east of UTC, so a UTC stamp cannot pass by chance.
  ::setenv("TZ", "<+0530>-05:30", 1);
  ::tzset();
  auto stamp_at = [](std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    // Works out the expected local time without consulting TZ: 5 h 30 min is added to the UTC
    // count and gmtime_r then splits it as if it were UTC, so 00:00 UTC becomes 05:30. The TZ
    // string has a minus sign because POSIX counts offsets west of UTC as positive.
    auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count() + (5 * 3600 + 30 * 60) * 1000LL;
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    ::gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    char out[40];
    std::snprintf(out, sizeof out, "%s.%03lld", buf, static_cast<long long>(ms % 1000));
    return std::string(out);
  };
  // The stamp is bracketed by two readings of the clock, so the test holds even when a millisecond
  // or a second passes in between. The texts have a fixed width, so comparing them as strings
  // compares the times.
  const std::string before = stamp_at(std::chrono::system_clock::now());
  const std::string stamp = format_line(Level::Info, "t", "m").substr(0, 23);
  const std::string after = stamp_at(std::chrono::system_clock::now());
  if (old_tz) {
    ::setenv("TZ", saved.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
  EXPECT_LE(before, stamp);
  EXPECT_LE(stamp, after);
}

TEST_F(LogTest, RotationKeepsTheTenNewestFilesOfEachLog) {
  struct Case {
    const char* target;
    const char* stem;
    const char* other_stem;
  };
  const Case cases[] = {
      {"tarvels_desktop_lib", "tarvels-desktop", "webview"},
      {"webview:http://localhost/", "webview", "tarvels-desktop"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    std::error_code ec;
    // Starts each round with an empty folder. Without this the ten tarvels-desktop files of the
    // first round would fail the other_stem check in the second.
    stdfs::remove_all(dir_, ec);
    Settings s = settings();
    s.max_bytes = 200;
    configure(std::move(s));
    // Each record fills a file on its own, so twelve records make twelve
    // rotations, most of them within one second.
    const std::string filler(220, 'x');
    for (int i = 1; i <= 12; ++i) write(Level::Error, c.target, fmt::format("rec{:02} {}", i, filler));

    const auto rotated = rotated_files(dir_, c.stem);
    ASSERT_EQ(rotated.size(), 10u);
    // Twelve files were moved aside and ten kept, so rec01 and rec02 are gone: index 0 holds rec03
    // and index 9 holds rec12. This also proves that names made within the same second still sort
    // in the order of writing.
    for (std::size_t i = 0; i < rotated.size(); ++i) {
      const std::string body = slurp(dir_ / rotated[i]);
      EXPECT_NE(body.find(fmt::format("rec{:02} ", i + 3)), std::string::npos) << rotated[i];
      EXPECT_EQ(mode_of(dir_ / rotated[i]), 0600u) << rotated[i];
    }
    // A fresh file was begun after the last rotation.
    EXPECT_TRUE(stdfs::exists(dir_ / (std::string(c.stem) + ".log")));
    // Size 0 pins the moment of rotation: the file is moved aside right after the record that
    // fills it, not when the next record arrives.
    EXPECT_EQ(stdfs::file_size(dir_ / (std::string(c.stem) + ".log")), 0u);
    EXPECT_TRUE(rotated_files(dir_, c.other_stem).empty());
    reset();
  }
}

TEST_F(LogTest, AFileAlreadyFullFromAnEarlierRunIsMovedAsideFirst) {
  stdfs::create_directories(dir_);
  {
    std::ofstream old(dir_ / "tarvels-desktop.log");
    old << std::string(300, 'o') << "\n";
  }
  ::chmod((dir_ / "tarvels-desktop.log").c_str(), 0644);
  Settings s = settings();
  s.max_bytes = 200;
  configure(std::move(s));
  info(kLib, "new run");

  const auto rotated = rotated_files(dir_, "tarvels-desktop");
  // The old file has 301 bytes against a limit of 200, so it is moved. The new line has about 60
  // bytes, so it causes no second rotation.
  ASSERT_EQ(rotated.size(), 1u);
  EXPECT_EQ(slurp(dir_ / rotated[0]), std::string(300, 'o') + "\n");
  EXPECT_NE(native_log().find("new run"), std::string::npos);
  // Looks for eleven letters "o" in a row, which only the old content has.
  EXPECT_EQ(native_log().find('o' + std::string(10, 'o')), std::string::npos);
  EXPECT_EQ(mode_of(dir_ / "tarvels-desktop.log"), 0600u);
}

TEST_F(LogTest, FolderAndFilesArePrivateWhateverTheUmask) {
  configure(settings());
  info(kLib, "native");
  debug("webview:http://localhost/", "page");
  EXPECT_EQ(mode_of(dir_), 0700u);
  EXPECT_EQ(mode_of(dir_ / "tarvels-desktop.log"), 0600u);
  EXPECT_EQ(mode_of(dir_ / "webview.log"), 0600u);

  // A folder made wider by someone else is narrowed again.
  reset();
  ::chmod(dir_.c_str(), 0755);
  configure(settings());
  EXPECT_EQ(mode_of(dir_), 0700u);
}

TEST_F(LogTest, AnExistingWiderFileIsNarrowedAndAppendedTo) {
  stdfs::create_directories(dir_);
  { std::ofstream(dir_ / "webview.log") << "kept\n"; }
  ::chmod((dir_ / "webview.log").c_str(), 0644);
  configure(settings());
  debug("webview:x", "appended");
  EXPECT_EQ(mode_of(dir_ / "webview.log"), 0600u);
  const std::string body = webview_log();
  // "kept" must still be at the very start, which shows that the file was opened for appending and
  // not truncated.
  EXPECT_EQ(body.rfind("kept\n", 0), 0u) << body;
  EXPECT_NE(body.find("appended"), std::string::npos) << body;
}

// A regular file stands in the way in both cases. Unlike missing permissions, that also stops
// root, so the test gives the same result for every user.
TEST_F(LogTest, AFolderThatCannotBeMadeLeavesOnlyStandardOutput) {
  struct Case {
    const char* name;
    stdfs::path dir;
  };
  { std::ofstream(root_ / "plain-file") << "x"; }
  const Case cases[] = {
      {"parent is a file", root_ / "plain-file" / "logs"},
      {"folder is a file", root_ / "plain-file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settings s = settings();
    s.dir = c.dir;
    ::testing::internal::CaptureStderr();
    configure(std::move(s));
    for (int i = 0; i < 3; ++i) {
      info(kLib, "native {}", i);
      debug("webview:x", "page {}", i);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.dir.string()), std::string::npos) << err;
    // The capture spans configure and six records, so a single newline means that the failure is
    // reported once and not again for each record.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    const std::string out = captured_stdout();
    // Three native and three page records make six lines. The windows get just the three native
    // ones, so losing the files does not affect the other routes.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 6) << out;
    EXPECT_EQ(windows().size(), 3u);
    EXPECT_EQ(slurp(root_ / "plain-file"), "x");
    clear();
  }
}

TEST(LogMask, MasksBearerTokensAndJwts) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The rows pin these rules: "bearer" matches in either case, must start a word and needs white
  // space and a token after it; the white space is kept as written. A token starting with "eyJ" is
  // masked with three dotted parts or with five, but "eyJa.b" with two stays. "Bearer eyJa.b.c"
  // fits both rules and still gives a single [REDACTED].
  const Case cases[] = {
      {"Authorization: Bearer abc.def-ghi_jkl", "Authorization: Bearer [REDACTED]"},
      {"bearer  tok/en+x==, next", "bearer  [REDACTED], next"},
      {"BEARER\tabc", "BEARER\t[REDACTED]"},
      {R"({"headers":{"authorization":"Bearer s3cr3t"}})", R"({"headers":{"authorization":"Bearer [REDACTED]"}})"},
      {"token eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2lnX-_x end", "token [REDACTED] end"},
      {"jwt=eyJa.b.c;", "jwt=[REDACTED];"},
      {"jwe eyJhbGciOiJSU0EifQ.a.b.c.d done", "jwe [REDACTED] done"},
      {"two eyJa.b, three at end eyJx.y.z", "two eyJa.b, three at end [REDACTED]"},
      {"Bearer eyJa.b.c", "Bearer [REDACTED]"},
      // Look-alikes stay as they are.
      {"version 1.2.3", "version 1.2.3"},
      {"abceyJa.b.c", "abceyJa.b.c"},
      {"unbearer abc", "unbearer abc"},
      {"Bearer", "Bearer"},
      {"Bearer ", "Bearer "},
      {"Bearer: abc", "Bearer: abc"},
      {"", ""},
      {"plain text", "plain text"},
  };
  for (const auto& c : cases) EXPECT_EQ(mask_secrets(c.in), c.out) << c.in;
}

TEST_F(LogTest, PageRecordsAreMaskedBeforeAnyOutput) {
  configure(settings());
  const std::string jwt = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2ln";
  // "Bearer" stands in the format string and its token in an argument, so the token can be
  // recognised only once the text has been put together.
  debug("webview:http://localhost/", "fetch failed with Bearer {} and {}", "tok123", jwt);
  for (const std::string& text : {captured_stdout(), webview_log()}) {
    EXPECT_EQ(text.find("tok123"), std::string::npos) << text;
    EXPECT_EQ(text.find(jwt), std::string::npos) << text;
    EXPECT_NE(text.find("fetch failed with Bearer [REDACTED] and [REDACTED]"), std::string::npos) << text;
  }
}

TEST_F(LogTest, ContinuationLinesOnStandardOutputAreIndented) {
  configure(settings());
  const std::string message = "first\n{\"ok\":true,\"value\":1}\nthird";
  // Passed through "{}" because the message has braces of its own, which the formatter would
  // otherwise read as placeholders.
  warn(kLib, "{}", message);
  debug("webview:x", "{}", message);

  std::istringstream lines(captured_stdout());
  std::vector<std::string> got;
  for (std::string l; std::getline(lines, l);) got.push_back(l);
  // Two records of three lines each; the native record comes first, so got[1] and got[2] are its
  // continuation lines.
  ASSERT_EQ(got.size(), 6u);
  for (const auto& l : got) EXPECT_NE(l.front(), '{') << l;
  EXPECT_EQ(got[1], "  {\"ok\":true,\"value\":1}");
  EXPECT_EQ(got[2], "  third");
  // Files and windows keep the message as it was.
  EXPECT_NE(native_log().find("] " + message + "\n"), std::string::npos);
  ASSERT_EQ(windows().size(), 1u);
  EXPECT_NE(windows()[0].find("] " + message), std::string::npos);
}

TEST_F(LogTest, RecordsLoggedWhileForwardingAreNotForwardedAgain) {
  Settings s = settings();
  int calls = 0;
  // This sink logs from inside the forwarding call. If that inner record were forwarded too, the
  // sink would call itself without end; it must reach the file and standard output and stop there.
  s.to_windows = [&calls](Level, std::string_view, std::string_view) {
    ++calls;
    warn(kLib, "window gone");
  };
  configure(std::move(s));
  info(kLib, "outer");
  EXPECT_EQ(calls, 1);
  EXPECT_NE(native_log().find("window gone"), std::string::npos);
  EXPECT_NE(captured_stdout().find("window gone"), std::string::npos);
}

TEST_F(LogTest, ReconfigureAndResetMoveTheOutputs) {
  configure(settings());
  info(kLib, "first");
  // native_log() follows dir_, so the old path is kept to read the first file after dir_ changes.
  const stdfs::path first_dir = dir_;
  dir_ = root_ / "second";
  // There is no reset in between: a second configure has to replace the folder by itself.
  configure(settings());
  info(kLib, "second");
  EXPECT_EQ(slurp(first_dir / "tarvels-desktop.log").find("second"), std::string::npos);
  EXPECT_NE(native_log().find("second"), std::string::npos);

  reset();
  // Emptied so that the last two checks speak only of the record written after the reset.
  clear();
  // After a reset the record still reaches the real standard output.
  ::testing::internal::CaptureStdout();
  info(kLib, "after reset");
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("[INFO][tarvels_desktop_lib] after reset\n"),
            std::string::npos);
  EXPECT_EQ(native_log().find("after reset"), std::string::npos);
  EXPECT_TRUE(windows().empty());
  EXPECT_TRUE(captured_stdout().empty());
}

TEST_F(LogTest, RecordsFromManyThreadsStayWholeAcrossRotations) {
  Settings s = settings();
  s.max_bytes = 4096;
  // The 2000 lines of at most 113 bytes fill roughly 55 files of 4096 bytes. The limit has to stay
  // well above that, or old files would be deleted and the count at the end would fall short.
  s.keep_rotated = 1000;
  configure(std::move(s));
  constexpr int kThreads = 8, kRecords = 250;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      // Each thread pads with its own letter, "a" for thread 0 up to "h" for thread 7, so a line
      // mixed from two threads does not match its number.
      for (int i = 0; i < kRecords; ++i) info(kLib, "thread {} record {} {}", t, i, std::string(40, 'a' + t));
    });
  }
  for (auto& th : threads) th.join();
  // Comes after the joins, because a record logged after the reset would miss both the files and
  // the capture.
  reset();

  std::vector<std::string> files = rotated_files(dir_, "tarvels-desktop");
  files.push_back("tarvels-desktop.log");
  int count = 0;
  for (const auto& f : files) {
    std::istringstream in(slurp(dir_ / f));
    for (std::string l; std::getline(in, l); ++count) {
      // "<time> [INFO][tarvels_desktop_lib] thread T record I <40 times the letter of T>"
      const std::string_view head = "[INFO][tarvels_desktop_lib] thread ";
      const std::size_t h = kTimeShape.size() + 1;
      ASSERT_TRUE(l.size() > h + head.size() + 1 && l.compare(h, head.size(), head) == 0) << l;
      // Reads a single digit, so kThreads must not go above 10. The length check before it keeps
      // the index in range.
      const int t = l[h + head.size()] - '0';
      ASSERT_TRUE(t >= 0 && t < kThreads) << l;
      const std::string tail = " " + std::string(40, static_cast<char>('a' + t));
      // Since the rest is taken from the line itself, is_line tests just the time stamp and the
      // space after it; the tail and " record " are compared separately.
      EXPECT_TRUE(is_line(l, l.substr(h, l.size() - h)) && l.size() > tail.size() &&
                  l.compare(l.size() - tail.size(), tail.size(), tail) == 0 &&
                  l.find(" record ") != std::string::npos)
          << l;
    }
  }
  EXPECT_EQ(count, kThreads * kRecords);
  // More than two files means at least two rotations happened while the threads were writing.
  EXPECT_GT(files.size(), 2u);
  const std::string out = captured_stdout();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), kThreads * kRecords);
}

}  // namespace
}  // namespace tarvels::log
