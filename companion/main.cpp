// A stand-in for the `tarvels` command-line program that ships in the
// desktop bundle. It accepts every argument vector and environment that the
// desktop passes, answers in the forms the desktop relies on and keeps simple
// real state of its own (the local-roots registry, the agent device record,
// the built-in skills) in its configuration folder under HOME.
//
// Two environment variables let tests steer it; the desktop never sets them:
//   TARVELS_STANDIN_CALLS     a file to which every call appends one JSON
//                             line: {"pid","args","cwd","env"} (and, while
//                             `agent serve` runs, {"pid","stdin"} per line)
//   TARVELS_STANDIN_SCENARIO  a JSON file {"responses":[...]} of scripted
//                             answers; the first entry whose "args" are a
//                             prefix of the call's arguments is played
//                             (see README.md for the fields)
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

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

using Json = nlohmann::ordered_json;
namespace stdfs = std::filesystem;
using Args = std::vector<std::string>;

#ifndef TARVELS_STANDIN_VERSION
#define TARVELS_STANDIN_VERSION "0.0.0"
#endif

// ---- output and files ----

void put(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

int answer(const Json& value, int code = 0) {
  put(1, value.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
  return code;
}

int fail(const std::string& message, int code = 1) {
  Json j;
  j["ok"] = false;
  j["error"] = message;
  return answer(j, code);
}

// A failure in the form the folder commands read: a code and a message.
int fail_with_code(const std::string& code, const std::string& message, int exit_code = 1) {
  Json j;
  j["ok"] = false;
  j["code"] = code;
  j["message"] = message;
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
  for (unsigned char c : raw) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

bool make_private_dirs(const stdfs::path& dir) {
  std::error_code ec;
  stdfs::create_directories(dir, ec);
  if (ec) return false;
  ::chmod(dir.c_str(), 0700);
  return true;
}

bool write_file(const stdfs::path& path, const std::string& bytes) {
  if (!make_private_dirs(path.parent_path())) return false;
  auto temp = path;
  temp += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  put(fd, bytes);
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
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == name) return args[i + 1];
  return std::nullopt;
}

bool starts_with(const Args& args, std::initializer_list<const char*> words) {
  std::size_t i = 0;
  for (const char* w : words) {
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
  if (!env("TARVELS_STANDIN_CALLS")) return;
  Json entry;
  entry["pid"] = ::getpid();
  entry["args"] = args;
  entry["cwd"] = cwd_text();
  Json vars = Json::object();
  for (char** e = environ; e && *e; ++e) {
    std::string_view kv(*e);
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
  for (const auto& r : (*scenario)["responses"]) {
    if (!r.is_object()) continue;
    bool match = true;
    if (r.contains("args")) {
      const auto& prefix = r["args"];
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
    if (left <= 0) return false;
    if (!watching) {
      ::usleep(static_cast<useconds_t>(std::min<long long>(left, 100) * 1000));
      continue;
    }
    pollfd p{0, POLLIN, 0};
    int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
    if (r <= 0) continue;
    char buf[256];
    ssize_t n = ::read(0, buf, sizeof buf);
    if (n <= 0) {
      watching = false;  // the end of input is not a request to stop
      continue;
    }
    pending.append(buf, static_cast<std::size_t>(n));
    if (pending.find("cancel\n") != std::string::npos) return true;
  }
}

int dispatch(const Args& args);

void emit_stream(const Json& r, const char* text_key, const char* hex_key, const char* flood_key, int fd) {
  if (r.contains(text_key) && r[text_key].is_string()) put(fd, r[text_key].get<std::string>());
  if (r.contains(hex_key) && r[hex_key].is_string()) put(fd, from_hex(r[hex_key].get<std::string>()));
  if (r.contains(flood_key) && r[flood_key].is_number_unsigned()) {
    std::size_t left = r[flood_key].get<std::size_t>();
    std::string block(65536, 'x');
    while (left > 0) {
      std::size_t n = std::min(left, block.size());
      put(fd, std::string_view(block).substr(0, n));
      left -= n;
    }
  }
}

int play(const Json& r, const Args& args) {
  auto number = [&](const char* key, long fallback) -> long {
    return r.contains(key) && r[key].is_number_integer() ? r[key].get<long>() : fallback;
  };
  bool honour = r.value("cancel", std::string()) == "honour";
  int cancel_exit = static_cast<int>(number("cancel_exit", 130));

  if (wait_or_cancel(number("delay_ms", 0), honour)) return fail("cancelled", cancel_exit);

  int code = 0;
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
  if (wait_or_cancel(number("linger_ms", 0), honour)) return fail("cancelled", cancel_exit);
  if (long sig = number("signal", 0); sig > 0) {
    ::signal(static_cast<int>(sig), SIG_DFL);
    ::raise(static_cast<int>(sig));
  }
  return code;
}

// ---- state under HOME ----

std::optional<stdfs::path> config_dir() {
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
  return stdfs::exists(p, ec);
}

bool session_present() {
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
    entry = &roots.back();
  }
  for (auto it = fields.begin(); it != fields.end(); ++it)
    if (!it.value().is_null()) (*entry)[it.key()] = it.value();
  (*entry)["configPath"] = root_config(root).string();
}

// ---- commands ----

int roots_command(const Args& args, const stdfs::path& dir) {
  std::string form = args.size() > 1 ? args[1] : "list";
  Json registry = read_registry(dir);
  if (form == "list" || form.rfind("-", 0) == 0) {
    bool sync = has_flag(args, "--sync");
    if (sync && !session_present()) return fail("Sign in to Tarvels to sync your coding folders.");
    Json roots = Json::array();
    for (const auto& e : registry["roots"]) {
      Json r = e;
      auto root = e.value("rootDir", std::string());
      r["exists"] = path_exists(root);
      if (has_flag(args, "--hook-health")) {
        Json health;
        health["codex"] = path_exists(stdfs::path(root) / ".codex" / "hooks.json") ? "ok" : "missing";
        r["hookHealth"] = health;
      }
      roots.push_back(r);
    }
    Json j;
    j["ok"] = true;
    j["roots"] = roots;
    j["synced"] = sync;
    return answer(j);
  }
  if (form == "inspect") {
    auto root = option(args, "--root");
    if (!root) return fail("roots inspect needs --root.", 2);
    Json info;
    info["rootDir"] = *root;
    info["exists"] = path_exists(*root);
    info["configured"] = path_exists(root_config(*root));
    info["registered"] = false;
    for (const auto& e : registry["roots"]) {
      if (e.value("rootDir", std::string()) != *root) continue;
      info["registered"] = true;
      if (e.contains("tarvelId")) info["tarvelId"] = e["tarvelId"];
    }
    Json j;
    j["ok"] = true;
    j["root"] = info;
    return answer(j);
  }
  if (form == "context") {
    Json roots = Json::array();
    for (const auto& e : registry["roots"]) roots.push_back(e.value("rootDir", std::string()));
    Json j;
    j["ok"] = true;
    j["cwd"] = cwd_text();
    j["roots"] = roots;
    return answer(j);
  }
  if (form == "relocate") {
    auto from = option(args, "--from");
    auto to = option(args, "--to");
    if (!from || !to) return fail("roots relocate needs --from and --to.", 2);
    bool plan = has_flag(args, "--plan");
    Json* entry = nullptr;
    for (auto& e : registry["roots"])
      if (e.value("rootDir", std::string()) == *from) entry = &e;
    if (!entry) return fail_with_code("not_linked", "That folder is not linked to a Tarvel.");
    if (!path_exists(*to)) return fail_with_code("folder_unavailable", "The new folder is no longer there.");
    if (!plan) {
      (*entry)["rootDir"] = *to;
      (*entry)["displayName"] = stdfs::path(*to).filename().string();
      (*entry)["configPath"] = root_config(*to).string();
      if (!write_registry(dir, registry)) return fail("Could not update the local roots registry.");
    }
    Json j;
    j["ok"] = true;
    j["from"] = *from;
    j["to"] = *to;
    j["planned"] = plan;
    return answer(j);
  }
  if (form == "disable-codex") {
    auto root = option(args, "--root");
    if (!root) return fail("roots disable-codex needs --root.", 2);
    Json result;
    result["rootDir"] = *root;
    result["error"] = nullptr;
    if (!path_exists(*root)) {
      result["error"] = "The folder is no longer there.";
    } else {
      auto config = read_json(root_config(*root)).value_or(Json::object());
      if (!config.is_object()) config = Json::object();
      config["integrations"]["codex"] = false;
      if (!write_file(root_config(*root), config.dump(2) + "\n")) result["error"] = "Could not write the configuration.";
    }
    Json j;
    j["ok"] = true;
    j["results"] = Json::array({result});
    return answer(j);
  }
  return fail("Unknown roots command: " + form, 2);
}

Json changes_for(const std::string& root, const char* action) {
  Json change;
  change["action"] = action;
  change["path"] = (stdfs::path(".tarvels") / "config.json").string();
  change["scope"] = "repository";
  (void)root;
  return Json::array({change});
}

Json repository_answer(const std::string& root, Json changes) {
  Json j;
  j["ok"] = true;
  j["root"] = root;
  j["changes"] = std::move(changes);
  j["warnings"] = Json::array();
  j["profile"] = nullptr;
  j["workspace"] = optional_text(env("TARVELS_DESKTOP_WORKSPACE"));
  return j;
}

int init_command(const Args& args, const stdfs::path& dir) {
  std::string root = cwd_text();
  bool apply = has_flag(args, "--yes");
  if (option(args, "--auth") == std::optional<std::string>("desktop") && !session_present())
    return fail_with_code("not_signed_in", "Sign in to Tarvels again.");
  const char* action = path_exists(root_config(root)) ? "update" : "create";
  Json config = read_json(root_config(root)).value_or(Json::object());
  if (!config.is_object()) config = Json::object();
  Json fields;
  fields["workspace"] = optional_text(env("TARVELS_DESKTOP_WORKSPACE"));
  Json extra;

  if (auto answers = option(args, "--answers-json")) {
    try {
      config["answers"] = Json::parse(*answers);
    } catch (...) {
      return fail("--answers-json is not valid JSON.", 2);
    }
  } else if (auto tarvel = option(args, "--tarvel")) {
    config["tarvelId"] = *tarvel;
    config["tools"] = option(args, "--tools").value_or("");
    config["repository"] = option(args, "--repository").value_or("none");
    fields["tarvelId"] = *tarvel;
    extra["tarvelId"] = *tarvel;
  } else if (has_flag(args, "--new-tarvel")) {
    auto name = option(args, "--name");
    if (!name || name->empty()) return fail_with_code("invalid_name", "A Tarvel's name has 1 to 80 characters.", 2);
    std::string id = "tarvel_" + random_hex(8);
    config["tarvelId"] = id;
    config["name"] = *name;
    fields["tarvelId"] = id;
    fields["displayName"] = *name;
    Json tarvel;
    tarvel["id"] = id;
    tarvel["name"] = *name;
    tarvel["visibility"] = option(args, "--visibility").value_or("private");
    extra["tarvel"] = tarvel;
  } else {
    return fail("init needs --answers-json, --tarvel or --new-tarvel.", 2);
  }

  if (apply) {
    if (!write_file(root_config(root), config.dump(2) + "\n"))
      return fail_with_code("write_failed", "Could not write the tarvel configuration.");
    Json registry = read_registry(dir);
    register_root(registry, root, fields);
    if (!write_registry(dir, registry)) return fail("Could not update the local roots registry.");
  }
  Json j = repository_answer(root, changes_for(root, action));
  j["applied"] = apply;
  for (auto it = extra.begin(); it != extra.end(); ++it) j[it.key()] = it.value();
  return answer(j);
}

int uninit_command(const Args& args, const stdfs::path& dir) {
  auto root = option(args, "--root");
  if (!root) return fail("uninit needs --root.", 2);
  bool apply = has_flag(args, "--yes");
  Json changes = path_exists(root_config(*root)) ? changes_for(*root, "remove") : Json::array();
  if (apply) {
    std::error_code ec;
    stdfs::remove(root_config(*root), ec);
    Json registry = read_registry(dir);
    Json kept = Json::array();
    for (const auto& e : registry["roots"])
      if (e.value("rootDir", std::string()) != *root) kept.push_back(e);
    registry["roots"] = kept;
    if (!write_registry(dir, registry)) return fail("Could not update the local roots registry.");
  }
  Json j = repository_answer(*root, changes);
  j["applied"] = apply;
  return answer(j);
}

int doctor_command(const Args& args, const stdfs::path& dir) {
  Json roots = Json::array();
  Json registry = read_registry(dir);
  for (const auto& e : registry["roots"]) {
    Json r;
    r["rootDir"] = e.value("rootDir", std::string());
    r["issues"] = Json::array();
    roots.push_back(r);
  }
  Json j;
  j["ok"] = true;
  j["roots"] = roots;
  j["fixed"] = has_flag(args, "--fix");
  j["tool"] = optional_text(option(args, "--tool"));
  j["code"] = optional_text(option(args, "--code"));
  j["reported"] = !has_flag(args, "--no-report");
  j["cwd"] = cwd_text();
  return answer(j);
}

std::string installation_key(const stdfs::path& dir) {
  auto path = dir / "agent" / "installation-key";
  if (auto key = read_text(path); key && !key->empty()) return *key;
  std::string key = random_hex(16);
  write_file(path, key);
  return key;
}

int agent_device(const stdfs::path& dir) {
  auto agent = dir / "agent";
  Json j;
  j["ok"] = true;
  j["installationKey"] = installation_key(dir);
  j["announcementMailbox"] = (agent / "pane-announcements").string();
  j["announcementJournal"] = (agent / "pane-announcements-kept").string();
  j["serveLockDirectory"] = (agent / "serve-locks").string();
  j["toolInstalls"] = Json::object();
  auto auth = read_json(dir / "auth.json");
  j["profile"] = auth && auth->is_object() && auth->contains("user") ? (*auth)["user"] : Json(nullptr);
  return answer(j);
}

int agent_serve(const Args& args, const stdfs::path& dir) {
  auto lock_dir = dir / "agent" / "serve-locks";
  auto lock = lock_dir / (std::to_string(::getpid()) + ".lock");
  Json lock_record;
  lock_record["pid"] = ::getpid();
  lock_record["format"] = 2;
  if (!write_file(lock, lock_record.dump() + "\n")) std::fprintf(stderr, "agent serve: could not write its lock\n");
  std::optional<pid_t> parent;
  if (auto p = option(args, "--parent-pid")) parent = static_cast<pid_t>(std::atol(p->c_str()));
  std::fprintf(stderr, "agent serve: started (pid %d)\n", ::getpid());

  std::string pending;
  for (;;) {
    pollfd p{0, POLLIN, 0};
    int r = ::poll(&p, 1, 1000);
    if (r < 0 && errno != EINTR) break;
    if (parent && ::kill(*parent, 0) < 0 && errno == ESRCH) break;
    if (r <= 0) continue;
    char buf[4096];
    ssize_t n = ::read(0, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pending.append(buf, static_cast<std::size_t>(n));
    for (auto nl = pending.find('\n'); nl != std::string::npos; nl = pending.find('\n')) {
      std::string line = pending.substr(0, nl);
      pending.erase(0, nl + 1);
      Json entry;
      entry["pid"] = ::getpid();
      entry["stdin"] = line;
      log_json_line(entry);
      try {
        auto msg = Json::parse(line);
        if (msg.contains("accessToken"))
          std::fprintf(stderr, "agent serve: session for workspace %s\n", msg.value("workspace", "").c_str());
        else if (msg.contains("announceRunId"))
          std::fprintf(stderr, "agent serve: pane run %s\n", msg.value("announceRunId", "").c_str());
      } catch (...) {
        std::fprintf(stderr, "agent serve: unreadable line ignored\n");
      }
    }
  }
  std::error_code ec;
  stdfs::remove(lock, ec);
  std::fprintf(stderr, "agent serve: stopped\n");
  return 0;
}

int agent_tarvel_folder(const Args& args, const stdfs::path& dir) {
  auto tarvel = option(args, "--tarvel");
  if (!tarvel) return fail("agent tarvel-folder needs --tarvel.", 2);
  auto home = env("HOME");
  if (!home || home->empty()) return fail("HOME is not set.");
  auto folder = stdfs::path(*home) / "Tarvels" / *tarvel;
  std::error_code ec;
  stdfs::create_directories(folder, ec);
  if (ec) return fail_with_code("folder_unavailable", "Could not create the Codex app folder.");
  Json registry = read_registry(dir);
  Json fields;
  fields["tarvelId"] = *tarvel;
  register_root(registry, folder.string(), fields);
  if (!write_registry(dir, registry)) return fail("Could not update the local roots registry.");
  Json j;
  j["ok"] = true;
  j["tarvelId"] = *tarvel;
  j["rootDir"] = folder.string();
  return answer(j);
}

int folder_candidates() {
  Json candidates = Json::array();
  if (auto home = env("HOME"); home && !home->empty()) {
    std::error_code ec;
    for (const auto& entry : stdfs::directory_iterator(*home, ec)) {
      auto name = entry.path().filename().string();
      if (name.empty() || name[0] == '.' || !entry.is_directory(ec)) continue;
      if (!path_exists(entry.path() / ".git")) continue;
      Json c;
      c["path"] = entry.path().string();
      c["name"] = name;
      candidates.push_back(c);
    }
  }
  Json j;
  j["ok"] = true;
  j["candidates"] = candidates;
  return answer(j);
}

int skills_sync(const stdfs::path& dir) {
  if (!session_present()) return fail("Skill sync needs a desktop session.");
  auto base = dir / "skills" / "built-in";
  Json installed = Json::array(), unchanged = Json::array();
  const std::string body = "# Tarvels\n\nWork with your tarvels from this folder.\n";
  for (const char* name : {"tarvels"}) {
    auto file = base / name / "SKILL.md";
    if (read_text(file) == std::optional<std::string>(body)) {
      unchanged.push_back(name);
    } else {
      if (!write_file(file, body)) return fail("Could not write the built-in skills.");
      installed.push_back(name);
    }
  }
  Json built_in;
  built_in["dirs"] = Json::array({base.string()});
  built_in["installed"] = installed;
  built_in["unchanged"] = unchanged;
  built_in["removed"] = Json::array();
  built_in["preserved"] = Json::array();
  Json j;
  j["ok"] = true;
  j["builtIn"] = built_in;
  j["removed"] = Json::array();
  j["preserved"] = Json::array();
  return answer(j);
}

int auth_login(const Args& args, const stdfs::path& dir) {
  if (!has_flag(args, "--desktop-provision")) return fail("Only desktop sign-in is available here.", 2);
  auto api = option(args, "--api-url");
  auto user = option(args, "--desktop-user");
  if (!api || !user) return fail("auth login needs --api-url and --desktop-user.", 2);
  auto auth = read_json(dir / "auth.json");
  bool same = auth && auth->is_object() && auth->value("user", std::string()) == *user &&
              auth->value("apiUrl", std::string()) == *api;
  if (same && !has_flag(args, "--desktop-replace")) {
    Json j;
    j["state"] = "already_signed_in";
    return answer(j);
  }
  std::string code = random_hex(2) + "-" + random_hex(2);
  for (auto& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Json start;
  start["event"] = "device_authorization";
  start["userCode"] = code;
  start["verificationUri"] = *api + "/device";
  answer(start);
  // The stand-in approves at once.
  Json record;
  record["user"] = *user;
  record["apiUrl"] = *api;
  if (!write_file(dir / "auth.json", record.dump() + "\n")) {
    std::fprintf(stderr, "could not store the sign-in\n");
    return 1;
  }
  put(1, "{\"event\":\"signed_in\"}\n");
  return 0;
}

int hooks_command(const Args& args) {
  std::string root = cwd_text();
  auto hooks = stdfs::path(root) / ".codex" / "hooks.json";
  if (starts_with(args, {"hooks", "codex", "repair"})) {
    Json file;
    file["hooks"] = Json::array({"tarvels"});
    file["networkAccess"] = optional_text(option(args, "--network-access"));
    file["preserveCommandAccess"] = has_flag(args, "--preserve-command-access");
    if (!write_file(hooks, file.dump(2) + "\n")) return fail("Could not write the Codex hooks.");
    Json j;
    j["ok"] = true;
    j["root"] = root;
    j["files"] = Json::array({(stdfs::path(".codex") / "hooks.json").string()});
    return answer(j);
  }
  if (starts_with(args, {"hooks", "codex", "approve"})) {
    Json j;
    j["ok"] = true;
    j["root"] = root;
    j["approvedCount"] = path_exists(hooks) ? 1u : 0u;
    return answer(j);
  }
  return fail("Unknown hooks command.", 2);
}

int mcp_command(const Args& args, const stdfs::path& dir) {
  std::string form = args.size() > 1 ? args[1] : "";
  if (form == "hosts") {
    put(1, "[]\n");
    return 0;
  }
  if (form == "capabilities") {
    Json j;
    j["ok"] = true;
    j["hostSetup"] = 1;
    return answer(j);
  }
  if (form == "configure") {
    auto client = option(args, "--client").value_or("");
    Json report;
    if (has_flag(args, "--dry-run")) {
      report["state"] = "ready";
      report["clientSurface"] = client;
      return answer(report);
    }
    std::string id = "conn_" + random_hex(8);
    Json saved;
    saved["client"] = client;
    saved["endpoint"] = option(args, "--endpoint").value_or("");
    saved["connectionId"] = id;
    if (!write_file(dir / "mcp" / (client + ".json"), saved.dump() + "\n")) {
      report["state"] = "failed";
      report["message"] = "Could not read or write this app's configuration.";
      return answer(report, 1);
    }
    report["state"] = "configured";
    report["connectionId"] = id;
    report["transport"] = "stdio";
    report["clientSurface"] = client;
    return answer(report);
  }
  return fail("Unknown mcp command: " + form, 2);
}

std::string leading_words(const Args& args) {
  std::string label;
  for (const auto& a : args) {
    if (!a.empty() && a[0] == '-') break;
    if (!label.empty()) label += ' ';
    label += a;
  }
  return label;
}

int dispatch(const Args& args) {
  if (args.size() == 1 && args[0] == "--version") {
    put(1, "tarvels " TARVELS_STANDIN_VERSION "\n");
    return 0;
  }
  auto dir = config_dir();
  if (!dir) return fail("HOME is not set.");
  const std::string family = args.empty() ? "" : args[0];
  if (family == "roots") return roots_command(args, *dir);
  if (family == "init") return init_command(args, *dir);
  if (family == "uninit") return uninit_command(args, *dir);
  if (family == "doctor") return doctor_command(args, *dir);
  if (starts_with(args, {"agent", "device"})) return agent_device(*dir);
  if (starts_with(args, {"agent", "serve"})) return agent_serve(args, *dir);
  if (starts_with(args, {"agent", "tarvel-folder"})) return agent_tarvel_folder(args, *dir);
  if (starts_with(args, {"folder", "candidates"})) return folder_candidates();
  if (starts_with(args, {"skills", "sync"})) return skills_sync(*dir);
  if (starts_with(args, {"auth", "login"})) return auth_login(args, *dir);
  if (family == "hooks") return hooks_command(args);
  if (family == "mcp") return mcp_command(args, *dir);
  return fail("Unknown command: " + leading_words(args), 2);
}

}  // namespace

int main(int argc, char** argv) {
  Args args(argv + 1, argv + argc);
  log_call(args);
  try {
    if (auto scripted = scripted_response(args)) return play(*scripted, args);
    return dispatch(args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarvels: %s\n", e.what());
    return 70;
  }
}
