// Output, files, arguments, test hooks and the state folder of the stand-in.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>


// POSIX leaves it to the program to declare this variable; log_call walks it to record the
// environment.
extern char** environ;


#include "standin.h"

namespace standin {

// ---- output and files ----

void put(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write to a pipe may accept only part of the data, so the loop drops what was taken and
    // sends the rest.
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      // An interrupted call has written nothing, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

int answer(const Json& value, int code) {
  // Compact output keeps each reply on one line, ended by the newline. The replace handler turns
  // invalid UTF-8, possible in paths and arguments, into a substitute character where dump would
  // otherwise throw.
  put(1, value.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
  return code;
}

int fail(const std::string& message, int code) {
  Json j;
  j["ok"] = false;
  j["error"] = message;
  return answer(j, code);
}

// A failure in the form the folder commands read: a code and a message.
int fail_with_code(const std::string& code, const std::string& message, int exit_code) {
  Json j;
  j["ok"] = false;
  j["code"] = code;
  j["message"] = message;
  // Repeats the message under the key that fail uses, so a reader of either form finds the text.
  j["error"] = message;
  return answer(j, exit_code);
}

std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  if (!v) return std::nullopt;
  return std::string(v);
}

std::string random_hex(std::size_t bytes) {
  std::string raw(bytes, '\0');
  int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ssize_t n = ::read(fd, raw.data(), raw.size());
    (void)n;
    ::close(fd);
  }
  static const char* digits = "0123456789abcdef";
  std::string hex;
  // Each byte gives two digits: 0xa7 splits into 10 and 7, hence "a7". The unsigned type matters,
  // since a negative char would index outside the digits.
  for (unsigned char c : raw) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

// Every folder it makes is private, its parents included.
bool make_private_dirs(const stdfs::path& dir) {
  stdfs::path at;
  for (const auto& part : dir) {
    at /= part;
    // Works down from the top, because mkdir makes only one level: for "/a/b" it tries "/", "/a"
    // and then "/a/b".
    if (::mkdir(at.c_str(), 0700) == 0) continue;
    struct stat st {};
    // An existing folder, or a link to one, is accepted; a plain file in the way is a failure.
    // errno is tested first because the stat call may change it.
    if (errno == EEXIST && ::stat(at.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    return false;
  }
  ::chmod(dir.c_str(), 0700);
  return true;
}

bool write_file(const stdfs::path& path, const std::string& bytes) {
  if (!make_private_dirs(path.parent_path())) return false;
  // The new content goes to a temporary name and is then renamed over the target, so a reader sees
  // either the old file or the new one. It sits in the same folder because rename can't cross file
  // systems, and the process id keeps two processes from sharing one temporary file.
  auto temp = path;
  temp += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  put(fd, bytes);
  // The data is flushed before the rename, so that after a power loss the final name does not
  // point at content that never reached the disk.
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

std::optional<std::string> read_text(const stdfs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  // An empty file gives an empty string, which differs from a file that can't be opened. read_json
  // makes no such difference, as empty text does not parse.
  return s.str();
}

std::optional<Json> read_json(const stdfs::path& path) {
  auto text = read_text(path);
  if (!text) return std::nullopt;
  try {
    return Json::parse(*text);
  } catch (...) {
    return std::nullopt;
  }
}

std::string cwd_text() {
  std::error_code ec;
  auto p = stdfs::current_path(ec);
  return ec ? std::string() : p.string();
}

// ---- arguments ----

bool has_flag(const Args& args, const char* flag) {
  for (const auto& a : args)
    if (a == flag) return true;
  return false;
}

std::optional<std::string> option(const Args& args, const char* name) {
  // Writing i + 1 < size avoids wrapping on an empty list and ignores a name that stands last with
  // no value. The first occurrence wins.
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == name) return args[i + 1];
  return std::nullopt;
}

bool starts_with(const Args& args, std::initializer_list<const char*> words) {
  std::size_t i = 0;
  for (const char* w : words) {
    // Extra arguments after the words are fine, and an empty word list matches everything.
    if (i >= args.size() || args[i] != w) return false;
    ++i;
  }
  return true;
}

// ---- the test hooks ----

void log_json_line(const Json& entry) {
  auto path = env("TARVELS_STANDIN_CALLS");
  if (!path || path->empty()) return;
  int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  // One write per line, so that concurrent calls never interleave a line.
  put(fd, entry.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
  ::close(fd);
}

void log_call(const Args& args) {
  // Checked here as well as in log_json_line, to avoid collecting the environment when no log is
  // wanted.
  if (!env("TARVELS_STANDIN_CALLS")) return;
  Json entry;
  entry["pid"] = ::getpid();
  entry["args"] = args;
  entry["cwd"] = cwd_text();
  Json vars = Json::object();
  for (char** e = environ; e && *e; ++e) {
    std::string_view kv(*e);
    // Splitting at the first equals sign keeps later ones in the value: "A=b=c" is stored as A
    // with "b=c".
    auto eq = kv.find('=');
    if (eq == std::string_view::npos) continue;
    vars[std::string(kv.substr(0, eq))] = std::string(kv.substr(eq + 1));
  }
  entry["env"] = vars;
  log_json_line(entry);
}

std::optional<Json> scripted_response(const Args& args) {
  auto path = env("TARVELS_STANDIN_SCENARIO");
  if (!path || path->empty()) return std::nullopt;
  auto scenario = read_json(*path);
  if (!scenario || !scenario->is_object() || !scenario->contains("responses")) return std::nullopt;
  // The first match in file order wins. An entry without args fits every call, so it has to come
  // after the more specific ones.
  for (const auto& r : (*scenario)["responses"]) {
    if (!r.is_object()) continue;
    bool match = true;
    if (r.contains("args")) {
      const auto& prefix = r["args"];
      // The listed args are a prefix: ["init"] also fits "init --yes". A longer list than the call
      // has can't match, and skipping it keeps the index below in range.
      if (!prefix.is_array() || prefix.size() > args.size()) continue;
      for (std::size_t i = 0; i < prefix.size(); ++i)
        if (!prefix[i].is_string() || prefix[i].get<std::string>() != args[i]) match = false;
    }
    if (match) return r;
  }
  return std::nullopt;
}

std::string from_hex(const std::string& hex) {
  std::string out;
  // Reads two digits per byte and drops an odd one at the end, so "414" gives just "A".
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

// Waits `ms`; when `honour` is set it also watches standard input and
// answers true as soon as a "cancel" line arrives.
bool wait_or_cancel(long ms, bool honour) {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  std::string pending;
  bool watching = honour;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // With a wait of 0 this returns at once, before standard input is looked at.
    if (left <= 0) return false;
    // Once input has ended, poll would report it ready every time and the loop would spin, so the
    // remaining time is slept in slices of at most 100 ms.
    if (!watching) {
      ::usleep(static_cast<useconds_t>(std::min<long long>(left, 100) * 1000));
      continue;
    }
    pollfd p{0, POLLIN, 0};
    int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
    // Timeouts and interrupted polls both land here; the time left is worked out anew on the next
    // round.
    if (r <= 0) continue;
    char buf[256];
    ssize_t n = ::read(0, buf, sizeof buf);
    if (n <= 0) {
      watching = false;  // the end of input is not a request to stop
      continue;
    }
    // Input is gathered across reads, so a "cancel" line that arrives in two pieces is still
    // found.
    pending.append(buf, static_cast<std::size_t>(n));
    if (pending.find("cancel\n") != std::string::npos) return true;
  }
}


// Text, hex and flood may be combined and are written in that order. Hex allows bytes that a JSON
// string can't carry.
void emit_stream(const Json& r, const char* text_key, const char* hex_key, const char* flood_key, int fd) {
  if (r.contains(text_key) && r[text_key].is_string()) put(fd, r[text_key].get<std::string>());
  if (r.contains(hex_key) && r[hex_key].is_string()) put(fd, from_hex(r[hex_key].get<std::string>()));
  if (r.contains(flood_key) && r[flood_key].is_number_unsigned()) {
    std::size_t left = r[flood_key].get<std::size_t>();
    std::string block(65536, 'x');
    while (left > 0) {
      // The last block is cut to fit: 70000 bytes go out as 65536 and then 4464.
      std::size_t n = std::min(left, block.size());
      put(fd, std::string_view(block).substr(0, n));
      left -= n;
    }
  }
}

// The steps run in a fixed order: delay, output or the real command, leftover process, closing the
// streams, linger, signal, exit code. A missing key skips its step or uses the fallback.
int play(const Json& r, const Args& args) {
  auto number = [&](const char* key, long fallback) -> long {
    return r.contains(key) && r[key].is_number_integer() ? r[key].get<long>() : fallback;
  };
  bool honour = r.value("cancel", std::string()) == "honour";
  int cancel_exit = static_cast<int>(number("cancel_exit", 130));

  if (wait_or_cancel(number("delay_ms", 0), honour)) return fail("cancelled", cancel_exit);

  int code = 0;
  // Runs the actual command with the same arguments and ignores the scripted output and exit code.
  // The steps after it still apply, so a real answer can be followed by a linger or a signal.
  if (r.value("real", false)) {
    code = dispatch(args);
  } else {
    if (r.contains("stdout_json")) put(1, r["stdout_json"].dump() + "\n");
    emit_stream(r, "stdout", "stdout_hex", "flood_stdout", 1);
    emit_stream(r, "stderr", "stderr_hex", "flood_stderr", 2);
    code = static_cast<int>(number("exit", 0));
  }

  if (long ms = number("grandchild_ms", 0); ms > 0) {
    // A process left behind in the group that keeps both streams open.
    pid_t pid = ::fork();
    if (pid == 0) {
      ::usleep(static_cast<useconds_t>(ms) * 1000);
      _exit(0);
    }
  }
  if (r.value("close_stdout", false)) {
    ::close(1);
    ::close(2);
  }
  // This wait comes after the output, so a caller can be tested with a process that has answered
  // but not yet ended.
  if (wait_or_cancel(number("linger_ms", 0), honour)) return fail("cancelled", cancel_exit);
  // The default action is restored first, so an inherited ignore can't swallow the signal. If that
  // action does not end the process, the code below is returned as usual.
  if (long sig = number("signal", 0); sig > 0) {
    ::signal(static_cast<int>(sig), SIG_DFL);
    ::raise(static_cast<int>(sig));
  }
  return code;
}

// ---- state under HOME ----

std::optional<stdfs::path> config_dir() {
  // An empty variable counts as unset and falls back to HOME.
  if (auto dir = env("TARVELS_CONFIG_DIR"); dir && !dir->empty()) return stdfs::path(*dir);
  auto home = env("HOME");
  if (!home || home->empty()) return std::nullopt;
  return stdfs::path(*home) / "Library" / "Application Support" / "tarvels";
}

// The registry stays where the desktop reads it, under HOME, also when a
// development build moves the rest of the configuration elsewhere.
stdfs::path registry_path(const stdfs::path& dir) {
  if (auto home = env("HOME"); home && !home->empty())
    return stdfs::path(*home) / "Library" / "Application Support" / "tarvels" / "local-roots.json";
  return dir / "local-roots.json";
}

Json read_registry(const stdfs::path& dir) {
  auto j = read_json(registry_path(dir));
  // Whatever is wrong with the file, callers get an object whose roots is an array and can loop
  // over it without checks. The order matters: each test relies on the ones before it.
  if (!j || !j->is_object() || !j->contains("roots") || !(*j)["roots"].is_array()) {
    Json empty;
    empty["roots"] = Json::array();
    return empty;
  }
  return *j;
}

bool write_registry(const stdfs::path& dir, const Json& registry) {
  return write_file(registry_path(dir), registry.dump(2) + "\n");
}

stdfs::path root_config(const std::string& root) { return stdfs::path(root) / ".tarvels" / "config.json"; }

bool path_exists(const stdfs::path& p) {
  std::error_code ec;
  // Errors such as a denied lookup count as not existing, and so does a link whose target is gone.
  return stdfs::exists(p, ec);
}

bool session_present() {
  // Comparing optionals makes an unset variable unequal to "1" without a separate check. The
  // bridge flag and a non-empty token are both required.
  return env("TARVELS_DESKTOP_BRIDGE") == std::optional<std::string>("1") &&
         !env("TARVELS_DESKTOP_ACCESS_TOKEN").value_or("").empty();
}

Json optional_text(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }

void register_root(Json& registry, const std::string& root, const Json& fields) {
  auto& roots = registry["roots"];
  Json* entry = nullptr;
  for (auto& e : roots)
    if (e.value("rootDir", std::string()) == root) entry = &e;
  if (!entry) {
    Json e;
    e["rootDir"] = root;
    e["displayName"] = stdfs::path(root).filename().string();
    roots.push_back(e);
    // The address is taken after push_back, which may move the array's elements.
    entry = &roots.back();
  }
  // Fields are merged over the entry: null ones are skipped and keys not named keep their values,
  // so a second init does not lose what an earlier one stored.
  for (auto it = fields.begin(); it != fields.end(); ++it)
    if (!it.value().is_null()) (*entry)[it.key()] = it.value();
  (*entry)["configPath"] = root_config(root).string();
}

// ---- commands ----


}  // namespace standin
