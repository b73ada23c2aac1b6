/*
 * Turns each log record into one line and sends it to standard output, to the windows and to one
 * of two size-limited files. write filters by level, masks secrets in webview records, formats the
 * line, takes a snapshot of the outputs, calls them without the lock and then appends to the file
 * under it. One process-wide state holds the outputs and both files, and its mutex must be held by
 * whoever opens, writes or rotates them. Files open on their first record and are moved aside
 * under a time-stamped name once they reach their limit. Trouble with a file goes straight to
 * stderr, since logging it through write would lock the same mutex again.
 */
#include "shell/log.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/fs.h"

namespace tarvels::log {
namespace stdfs = std::filesystem;

std::string_view level_name(Level level) {
  switch (level) {
    case Level::Error: return "ERROR";
    case Level::Warn: return "WARN";
    case Level::Info: return "INFO";
    case Level::Debug: return "DEBUG";
    case Level::Trace: return "TRACE";
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return "INFO";
}

// A plain prefix test, so "webview::console" counts as well as "webview".
bool is_webview_target(std::string_view target) { return target.substr(0, 7) == "webview"; }

// Lower numbers are more severe, so `<=` lets Error, Warn and Info through.
bool passes(Level level, std::string_view target) { return level <= Level::Info || is_webview_target(target); }

namespace {

// ---- masking ---------------------------------------------------------------

bool is_alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool is_word(char c) { return is_alnum(c) || c == '_'; }
bool is_b64url(char c) { return is_alnum(c) || c == '-' || c == '_'; }
bool is_token68(char c) { return is_alnum(c) || std::strchr("-._~+/", c) != nullptr; }

// Folds ASCII letters only, so the result does not depend on the locale.
bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

constexpr std::string_view kRedacted = "[REDACTED]";

// End of the credential after "Bearer" at `i`, or 0 when none follows.
std::size_t bearer_end(std::string_view s, std::size_t i, std::size_t* token_start) {
  // A match must start at a word boundary: "forbearer x" is left alone.
  if (i > 0 && is_word(s[i - 1])) return 0;
  if (!iequals(s.substr(i, 6), "bearer")) return 0;
  std::size_t j = i + 6;
  while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
  if (j == i + 6) return 0;
  std::size_t k = j;
  while (k < s.size() && is_token68(s[k])) ++k;
  if (k == j) return 0;
  while (k < s.size() && s[k] == '=') ++k;
  *token_start = j;
  // For "Bearer abc==" at 0 the token starts at 7 and the end is 12, padding included. A real end
  // is always above 0, which is why 0 can mean no match.
  return k;
}

// End of a dotted run of three or more base64url segments whose first
// segment begins "eyJ" (a JWT, or a JWE with five), or 0.
std::size_t jwt_end(std::string_view s, std::size_t i) {
  if (i > 0 && is_b64url(s[i - 1])) return 0;
  if (s.substr(i, 3) != "eyJ") return 0;
  std::size_t k = i;
  while (k < s.size() && is_b64url(s[k])) ++k;
  int segments = 1;
  // A dot is taken only when another segment follows it, so a full stop after the token stays in
  // the text.
  while (k + 1 < s.size() && s[k] == '.' && is_b64url(s[k + 1])) {
    ++k;
    while (k < s.size() && is_b64url(s[k])) ++k;
    ++segments;
  }
  // "eyJa.b.c" has three segments and is masked; "eyJa.b" has two and is left as it is.
  return segments >= 3 ? k : 0;
}

// ---- state -----------------------------------------------------------------

// Published whole, so a record can use its outputs without holding the lock.
struct Outputs {
  bool to_stdout = true;
  std::function<void(std::string_view)> stdout_sink;
  std::function<void(Level, std::string_view, std::string_view)> to_windows;
};

// An fd of -1 means not open, and append then tries to open the file on the next record. size is
// read at opening and afterwards grows by this process's own writes.
struct LogFile {
  stdfs::path dir;
  std::string name;
  int fd = -1;
  std::uint64_t size = 0;
  std::uint64_t limit = 0;  // rotate once the file is this long
  bool reported = false;    // a failure has been told on stderr
};

struct State {
  std::mutex mutex;
  std::shared_ptr<const Outputs> outputs = std::make_shared<Outputs>();
  bool files_on = false;
  std::uint64_t max_bytes = 2'000'000;
  std::size_t keep_rotated = 10;
  LogFile webview, native;
  std::int64_t last_stamp_us = 0;
};

// Never destroyed: threads and static destructors may still log at exit.
State& state() {
  static State* s = new State;
  return *s;
}

// A nested record logged by the window forwarder itself is not forwarded again.
thread_local bool t_forwarding = false;

// One message per file, whatever the kind of failure, until configure replaces the LogFile;
// otherwise a full disk would print a line for every record.
void say_once(LogFile& f, const std::string& what) {
  if (f.reported) return;
  f.reported = true;
  std::fprintf(stderr, "log: %s\n", what.c_str());
  std::fflush(stderr);
}

void close_file(LogFile& f) {
  if (f.fd >= 0) ::close(f.fd);
  f.fd = -1;
  f.size = 0;
}

// Moved-aside names sort by time: UTC (local time can step back), to the
// microsecond, and never repeated within the process.
std::string next_stamp(State& st) {
  using namespace std::chrono;
  std::int64_t us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  // If the last stamp was 1000 and the clock now says 990, this gives 1001, so names keep their
  // order when the clock steps back.
  us = std::max(us, st.last_stamp_us + 1);
  st.last_stamp_us = us;
  std::time_t secs = static_cast<std::time_t>(us / 1'000'000);
  std::tm tm{};
  ::gmtime_r(&secs, &tm);
  return fmt::format("{:04}-{:02}-{:02}T{:02}-{:02}-{:02}.{:06}Z", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                     tm.tm_hour, tm.tm_min, tm.tm_sec, us % 1'000'000);
}

constexpr std::string_view kStampShape = "dddd-dd-ddTdd-dd-dd.ddddddZ";

// Matches stem, dot, stamp and extension exactly, so that pruning leaves other files in the folder
// alone. The length test comes first and keeps the indexing below in range: for "webview.log" it
// wants 7 + 1 + 27 + 4 = 39 characters.
bool is_rotated_name(std::string_view name, std::string_view stem, std::string_view ext) {
  if (name.size() != stem.size() + 1 + kStampShape.size() + ext.size()) return false;
  if (name.substr(0, stem.size()) != stem || name[stem.size()] != '.') return false;
  if (name.substr(name.size() - ext.size()) != ext) return false;
  std::string_view stamp = name.substr(stem.size() + 1, kStampShape.size());
  for (std::size_t i = 0; i < stamp.size(); ++i) {
    if (kStampShape[i] == 'd' ? (stamp[i] < '0' || stamp[i] > '9') : stamp[i] != kStampShape[i]) return false;
  }
  return true;
}

void prune_rotated(State& st, const LogFile& f) {
  const stdfs::path base(f.name);
  const std::string stem = base.stem().string(), ext = base.extension().string();
  std::vector<std::string> rotated;
  std::error_code ec;
  for (stdfs::directory_iterator it(f.dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::error_code sec;
    // symlink_status does not follow links, so a link with a fitting name is neither counted nor
    // removed.
    if (is_rotated_name(name, stem, ext) && it->symlink_status(sec).type() == stdfs::file_type::regular) {
      rotated.push_back(std::move(name));
    }
  }
  if (rotated.size() <= st.keep_rotated) return;
  std::sort(rotated.begin(), rotated.end());
  // The stamps have a fixed width, so sorting by name puts the oldest first. With 12 files and 10
  // to keep, indexes 0 and 1 are removed.
  for (std::size_t i = 0; i + st.keep_rotated < rotated.size(); ++i) stdfs::remove(f.dir / rotated[i], ec);
}

// Moves a file without ever replacing an existing one, which a plain rename would do. On failure
// errno is left for rotate, which tells a taken name (EEXIST) from other errors.
int rename_noreplace(const stdfs::path& from, const stdfs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // Filesystems without the flag: a hard link refuses an existing name too.
  if (::link(from.c_str(), to.c_str()) != 0) return -1;
  ::unlink(from.c_str());
  return 0;
}

// Declared early because rotate and open_file call each other. Passing false for rotate_when_full
// is what ends that recursion after a failed move.
bool open_file(State& st, LogFile& f, bool rotate_when_full = true);

void rotate(State& st, LogFile& f) {
  close_file(f);
  const stdfs::path from = f.dir / f.name;
  const stdfs::path base(f.name);
  const std::string stem = base.stem().string(), ext = base.extension().string();
  bool moved = false;
  int error = 0;
  // Another process may have taken a name; a later stamp is free.
  for (int attempt = 0; attempt < 100 && !moved; ++attempt) {
    if (rename_noreplace(from, f.dir / (stem + "." + next_stamp(st) + ext)) == 0) {
      moved = true;
    } else if ((error = errno) != EEXIST) {
      break;
    }
  }
  if (moved) {
    prune_rotated(st, f);
  } else {
    say_once(f, fmt::format("could not move {} aside: {}", from.string(), std::strerror(error)));
  }
  // After a failed move the same full file is opened again without rotating. With a max_bytes of
  // 2,000,000 and a file of 2,000,100 bytes, the next attempt comes at 4,000,100.
  if (open_file(st, f, moved) && !moved) {
    // Keep appending rather than lose records; try again one size later.
    f.limit = f.size + st.max_bytes;
  }
}

bool open_file(State& st, LogFile& f, bool rotate_when_full) {
  const stdfs::path path = f.dir / f.name;
  // O_APPEND puts each write at the current end of the file, even if another process writes to it
  // too.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    say_once(f, fmt::format("could not open {}: {}", path.string(), std::strerror(errno)));
    return false;
  }
  struct stat sb {};
  // The umask (or an older file) must not leave the log readable by others.
  if (::fchmod(fd, 0600) != 0 || ::fstat(fd, &sb) != 0) {
    say_once(f, fmt::format("could not protect {}: {}", path.string(), std::strerror(errno)));
    ::close(fd);
    return false;
  }
  // Stored only after the mode and size calls have succeeded, so a failure above leaves the file
  // marked as not open.
  f.fd = fd;
  f.size = static_cast<std::uint64_t>(sb.st_size);
  f.limit = st.max_bytes;
  if (rotate_when_full && f.size >= f.limit) rotate(st, f);
  // rotate may have closed the file and failed to open a new one, so the descriptor is tested
  // again.
  return f.fd >= 0;
}

void append(bool webview, const std::string& line) {
  State& st = state();
  std::lock_guard lock(st.mutex);
  if (!st.files_on) return;
  LogFile& f = webview ? st.webview : st.native;
  if (f.fd < 0 && !open_file(st, f)) return;
  std::string text = line + "\n";
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(f.fd, text.data() + done, text.size() - done);
    if (n < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are tried
      // again. After a short write the loop goes on with the rest.
      if (errno == EINTR) continue;
      say_once(f, fmt::format("could not write {}: {}", (f.dir / f.name).string(), std::strerror(errno)));
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  f.size += done;
  // Checked after the write, so a record is not split between two files, and a file may pass its
  // limit by the length of its last record.
  if (f.size >= f.limit) rotate(st, f);
}

// Continuation lines are indented so that none can pass for an answer of the
// headless driver, whose answers are the stdout lines beginning with "{".
std::string stdout_text(std::string_view line) {
  std::string out;
  out.reserve(line.size() + 1);
  // "a\n{b" becomes "a\n  {b\n".
  for (char c : line) {
    out += c;
    if (c == '\n') out += "  ";
  }
  out += '\n';
  return out;
}

// The returned pointer keeps these outputs alive for the caller even if configure or reset
// replaces them meanwhile.
std::shared_ptr<const Outputs> current_outputs() {
  State& st = state();
  std::lock_guard lock(st.mutex);
  return st.outputs;
}

}  // namespace

std::string mask_secrets(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t token = 0;
    // Tried before the JWT test. The word and the blanks after it are kept, so "Bearer abc"
    // becomes "Bearer [REDACTED]".
    if (std::size_t end = bearer_end(s, i, &token)) {
      out.append(s.substr(i, token - i));
      out += kRedacted;
      i = end;
    } else if (std::size_t jend = jwt_end(s, i)) {
      out += kRedacted;
      i = jend;
    } else {
      out += s[i++];
    }
  }
  return out;
}

std::string format_line(Level level, std::string_view target, std::string_view message) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
  ::localtime_r(&secs, &tm);
  // The milliseconds are what is left after whole seconds: 5042 ms gives second 5 and ".042".
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03} [{}][{}] {}", tm.tm_year + 1900, tm.tm_mon + 1,
                     tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms % 1000, level_name(level), target, message);
}

// Calls tzset because localtime_r, used for each line, is not required to read the time zone
// itself.
void configure(Settings settings) {
  ::tzset();
  auto outputs = std::make_shared<Outputs>();
  outputs->to_stdout = settings.to_stdout;
  outputs->stdout_sink = std::move(settings.stdout_sink);
  outputs->to_windows = std::move(settings.to_windows);

  State& st = state();
  std::lock_guard lock(st.mutex);
  // Both descriptors must be closed before the LogFile values are replaced below, or they would
  // leak.
  close_file(st.webview);
  close_file(st.native);
  st.outputs = std::move(outputs);
  // A limit of 0 would make even a new, empty file count as full, and open_file and rotate would
  // call each other without end.
  st.max_bytes = std::max<std::uint64_t>(settings.max_bytes, 1);
  st.keep_rotated = settings.keep_rotated;
  st.webview = LogFile{settings.dir, settings.webview_file};
  st.native = LogFile{settings.dir, settings.native_file};
  st.files_on = false;
  // The new outputs are already in place here, so without a folder records still reach stdout and
  // the windows.
  if (settings.dir.empty()) return;
  if (Status made = fs::ensure_private_dir(settings.dir); !made) {
    std::fprintf(stderr, "log: no log files, the log folder could not be made: %s\n", made.error().c_str());
    std::fflush(stderr);
    return;
  }
  st.files_on = true;
}

void reset() {
  State& st = state();
  std::lock_guard lock(st.mutex);
  close_file(st.webview);
  close_file(st.native);
  st.files_on = false;
  // The defaults write to the real standard output, with no sink and no window forwarding.
  st.outputs = std::make_shared<Outputs>();
}

void write(Level level, std::string_view target, std::string_view message) {
  if (!passes(level, target)) return;
  const bool webview = is_webview_target(target);
  // Declared outside the block because message becomes a view into it and is read again when the
  // line is formatted.
  std::string masked;
  if (webview) {
    masked = mask_secrets(message);
    message = masked;
  }
  const std::string line = format_line(level, target, message);
  const auto outputs = current_outputs();

  if (outputs->to_stdout) {
    const std::string text = stdout_text(line);
    if (outputs->stdout_sink) {
      outputs->stdout_sink(text);
    } else {
      // One call, so stdio's own lock keeps the line whole against other writers.
      std::fwrite(text.data(), 1, text.size(), stdout);
      std::fflush(stdout);
    }
  }

  // The flag belongs to the thread, so a record logged inside to_windows still reaches stdout and
  // the file, while other threads go on forwarding theirs.
  if (!webview && outputs->to_windows && !t_forwarding) {
    t_forwarding = true;
    try {
      outputs->to_windows(level, target, line);
    } catch (...) {
      // A window that cannot take the record must not fail the code that logged.
    }
    t_forwarding = false;
  }

  append(webview, line);
}

}  // namespace tarvels::log
