// tarvels-desktop-headless: the application on the headless backend, driven
// by one JSON request per line on standard input (docs/driver-protocol.md
// holds the protocol).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include <algorithm>

#include <fcntl.h>
#include <spawn.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app_context/context.h"
#include "common/json.h"
#include "desktop/app_relaunch/app_relaunch.h"
#include "app/commands.h"
#include "desktop/launch_deep_links/launch_deep_links.h"
#include "app/run.h"
#include "desktop/app_badge/badge.h"
#include "desktop/desktop_notifications/desktop_notifications.h"
#include "shell/headless.h"
#include "shell/menu.h"

extern char** environ;

using tarvels::Json;
namespace shell = tarvels::shell;
namespace json = tarvels::json;

namespace {

std::mutex out_mutex;

// What the desktop would show, kept for the requests that read it.
auto NOTIFICATIONS = std::make_shared<tarvels::platform::FakeNotificationCenter>();
std::mutex badge_mutex;
std::vector<Json> badge_calls;

// Writes the pieces of one answer line straight to the descriptor, in one
// go where the pipe takes it: a large value's text is not copied into the
// line first, nor through the stream library's buffer.
void write_parts(std::initializer_list<std::string_view> parts) {
  std::vector<iovec> left;
  for (auto part : parts)
    if (!part.empty()) left.push_back({const_cast<char*>(part.data()), part.size()});
  std::lock_guard l(out_mutex);
  std::fflush(stdout);
  std::size_t first = 0;
  while (first < left.size()) {
    ssize_t n = ::writev(STDOUT_FILENO, left.data() + first, static_cast<int>(std::min<std::size_t>(left.size() - first, IOV_MAX)));
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    auto done = static_cast<std::size_t>(n);
    while (first < left.size() && done >= left[first].iov_len) done -= left[first++].iov_len;
    if (first < left.size()) {
      left[first].iov_base = static_cast<char*>(left[first].iov_base) + done;
      left[first].iov_len -= done;
    }
  }
}

void write_line(const Json& answer) { write_parts({json::dump(answer), "\n"}); }

Json answer(const Json& request, bool ok, const Json& body) {
  Json a = Json::object();
  if (request.is_object() && request.contains("id")) a["id"] = request["id"];
  a["ok"] = ok;
  a[ok ? "value" : "error"] = body;
  return a;
}

std::string str(const Json& r, const char* key, std::string fallback = {}) {
  auto it = r.find(key);
  return it != r.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Handles one request on the main thread. `done` is called with the answer,
// which it writes, or with nothing once the answer is written.
void handle(shell::App& app, Json& r, const std::function<void(Json)>& done) {
  std::string op = str(r, "op");
  if (op == "invoke") {
    shell::Invoke inv;
    inv.command = str(r, "cmd");
    auto args = r.find("args");
    inv.args = std::make_shared<Json>(args != r.end() && args->is_object() ? std::move(*args) : Json::object());
    inv.window_label = str(r, "window", "main");
    inv.webview_label = inv.window_label;
    inv.origin = str(r, "origin", std::string(shell::kAssetOrigin) + "/index.html");
    // The answer line is written around the value's text, on the thread
    // that answers: a large value is neither copied nor held up behind the
    // main thread.
    std::string head = "{";
    if (auto id = r.find("id"); id != r.end()) head += "\"id\":" + json::dump(*id) + ",";
    inv.resolver = shell::Resolver([head = std::move(head), done](bool ok, const Json& v) {
      write_parts({head, ok ? "\"ok\":true,\"value\":" : "\"ok\":false,\"error\":", json::dump(v), "}\n"});
      done(Json());
    });
    app.handle_invoke(std::move(inv));
    return;
  }
  if (op == "events") {
    auto w = app.get_window(str(r, "window", "main"));
    Json list = Json::array();
    if (w) {
      for (auto& e : shell::HeadlessBackend::take_events(*w)) list.push_back({{"event", e.event}, {"payload", *e.payload}});
    }
    done(answer(r, true, list));
    return;
  }
  if (op == "windows") {
    Json list = Json::array();
    for (auto& w : app.windows())
      list.push_back({{"label", w->label()}, {"visible", w->is_visible()}, {"focused", w->is_focused()}});
    done(answer(r, true, list));
    return;
  }
  if (op == "open_window") {
    std::string label = str(r, "label");
    tarvels::WindowConfig config;
    if (auto* c = app.window_config(label)) {
      config = *c;
    } else {
      config.label = label;
      config.url = str(r, "url", "index.html");
    }
    auto made = app.create_window(config);
    done(made ? answer(r, true, nullptr) : answer(r, false, made.error()));
    return;
  }
  if (op == "focus" || op == "close") {
    auto w = app.get_window(str(r, "label"));
    if (!w) {
      done(answer(r, false, "no window labelled " + str(r, "label")));
      return;
    }
    if (op == "focus") {
      w->set_focus();
    } else {
      w->close();
    }
    done(answer(r, true, nullptr));
    return;
  }
  if (op == "emit") {
    auto payload = r.find("payload");
    std::optional<std::string> target;
    if (r.contains("window")) target = str(r, "window");
    app.page_emit(target, str(r, "event"), payload != r.end() ? *payload : Json(nullptr));
    done(answer(r, true, nullptr));
    return;
  }
  if (op == "commands") {
    Json list = Json::array();
    for (const auto& s : tarvels::commands::command_specs())
      list.push_back({{"name", std::string(s.name)}, {"mode", s.mode == tarvels::commands::Mode::Sync ? "sync" : "async"}});
    done(answer(r, true, list));
    return;
  }
  if (op == "reopen") {
    app.dispatch_run_event(shell::RunEvent{shell::RunEventKind::Reopen, 0, {}});
    done(answer(r, true, nullptr));
    return;
  }
  if (op == "open_urls") {
    auto urls = r.find("urls");
    auto list = urls != r.end() ? json::as_string_list(*urls) : tarvels::Result<std::vector<std::string>>(
                                                                      tarvels::err("missing field `urls`"));
    if (!list) {
      done(answer(r, false, list.error()));
      return;
    }
    app.dispatch_run_event(shell::RunEvent{shell::RunEventKind::Opened, 0, *list});
    done(answer(r, true, nullptr));
    return;
  }
  if (op == "deep_link_queue") {
    auto links = app.try_state<tarvels::launch_deep_links::LaunchDeepLinks>();
    if (!links) {
      done(answer(r, false, "LaunchDeepLinks is not registered"));
      return;
    }
    auto snap = links->snapshot();
    done(answer(r, true, Json{{"links", snap.links}, {"taken", snap.taken}}));
    return;
  }
  if (op == "menu" || op == "menu_click" || op == "set_clipboard" || op == "set_idle") {
    auto* backend = dynamic_cast<shell::HeadlessBackend*>(&app.backend());
    if (op == "menu") {
      auto menu = app.menu();
      done(menu ? answer(r, true, shell::menu_to_json(*menu)) : answer(r, false, "no menu is shown"));
    } else if (op == "menu_click") {
      // "item", not "id": a request's own "id" is echoed in its answer.
      auto st = backend->click_menu_item(app, str(r, "item"));
      done(st ? answer(r, true, nullptr) : answer(r, false, st.error()));
    } else if (op == "set_clipboard") {
      auto text = r.find("text");
      backend->set_clipboard_text(text != r.end() && text->is_string() ? std::optional(text->get<std::string>())
                                                                        : std::nullopt);
      done(answer(r, true, nullptr));
    } else {
      auto seconds = r.find("seconds");
      backend->set_idle_seconds(seconds != r.end() && seconds->is_number() ? std::optional(seconds->get<double>())
                                                                           : std::nullopt);
      done(answer(r, true, nullptr));
    }
    return;
  }
  if (op == "set_dialog_answer") {
    // One answer per request, for the open dialogs to come, in order.
    auto* backend = dynamic_cast<shell::HeadlessBackend*>(&app.backend());
    auto paths = r.find("paths");
    if (paths == r.end() || paths->is_null()) {
      backend->script_dialog_answer(std::nullopt);
      done(answer(r, true, nullptr));
      return;
    }
    auto list = json::as_string_list(*paths);
    if (!list) {
      done(answer(r, false, "`paths`: " + list.error()));
      return;
    }
    backend->script_dialog_answer(std::move(list).value());
    done(answer(r, true, nullptr));
    return;
  }
  if (op == "dialogs") {
    auto* backend = dynamic_cast<shell::HeadlessBackend*>(&app.backend());
    Json list = Json::array();
    for (const auto& d : backend->take_dialogs()) {
      Json entry = Json::object();
      entry["window"] = d.window;
      entry["title"] = d.request.title;
      entry["directory"] = d.request.directory;
      entry["multiple"] = d.request.multiple;
      entry["defaultPath"] = d.request.default_path ? Json(*d.request.default_path) : Json(nullptr);
      list.push_back(std::move(entry));
    }
    done(answer(r, true, list));
    return;
  }
  if (op == "notifications") {
    Json list = Json::array();
    for (const auto& n : NOTIFICATIONS->shown())
      list.push_back({{"identifier", n.identifier}, {"title", n.title}, {"body", n.body ? Json(*n.body) : Json(nullptr)}});
    done(answer(r, true, list));
    return;
  }
  if (op == "notification_click") {
    bool clicked = NOTIFICATIONS->click(str(r, "identifier"));
    done(clicked ? answer(r, true, nullptr) : answer(r, false, "notification clicks are not installed"));
    return;
  }
  if (op == "badge_calls") {
    std::lock_guard l(badge_mutex);
    done(answer(r, true, Json(std::exchange(badge_calls, {}))));
    return;
  }
  if (op == "exit") {
    // Marked exiting before the answer, so the reader stops at this line.
    app.request_exit(0);
    done(answer(r, true, nullptr));
    return;
  }
  done(answer(r, false, "unknown op `" + op + "`"));
}

// A second launch: this same program started again with `args`, as the
// desktop would start it. Answers its exit status (128 + the signal when a
// signal ended it).
Json second_launch(const Json& r) {
  auto args = r.find("args");
  auto list = args != r.end() ? json::as_string_list(*args)
                              : tarvels::Result<std::vector<std::string>>(std::vector<std::string>{});
  if (!list) return answer(r, false, list.error());
  char exe[4096];
  ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n < 0) return answer(r, false, "could not find this program");
  exe[n] = '\0';
  std::vector<std::string> owned{exe};
  owned.insert(owned.end(), list->begin(), list->end());
  std::vector<char*> argv;
  for (auto& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // Its output must not mix with this driver's answers.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = ::posix_spawn(&pid, exe, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return answer(r, false, std::string("could not start: ") + std::strerror(rc));
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return answer(r, true, Json{{"status", code}});
}

// One request line from standard input, read in large blocks: the stream
// library reads a synchronised standard input one character at a time.
class LineReader {
 public:
  bool next(std::string& line) {
    for (;;) {
      if (auto nl = buffer_.find('\n', scanned_); nl != std::string::npos) {
        line.assign(buffer_, 0, nl);
        buffer_.erase(0, nl + 1);
        scanned_ = 0;
        return true;
      }
      scanned_ = buffer_.size();
      if (eof_) {
        if (buffer_.empty()) return false;
        line = std::move(buffer_);
        buffer_.clear();
        scanned_ = 0;
        return true;
      }
      char chunk[1 << 16];
      ssize_t n = ::read(0, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        eof_ = true;
        continue;
      }
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }

 private:
  std::string buffer_;
  std::size_t scanned_ = 0;
  bool eof_ = false;
};

void read_requests(shell::App& app) {
  std::string line;
  LineReader reader;
  while (reader.next(line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    auto parsed = json::parse(line);
    if (!parsed || !parsed->is_object()) {
      write_line(answer(Json(), false, parsed ? std::string("a request is a JSON object") : parsed.error()));
      continue;
    }
    Json request = std::move(parsed).value();
    if (str(request, "op") == "launch") {
      // Off the main thread: the running instance answers the launch there.
      write_line(second_launch(request));
      continue;
    }
    bool wait = !(str(request, "op") == "invoke" && request.value("async", false));
    auto answered = std::make_shared<std::promise<void>>();
    auto finished = answered->get_future();
    auto held = std::make_shared<Json>(std::move(request));
    app.run_on_main_thread([&app, held, answered] {
      handle(app, *held, [answered](Json a) {
        if (!a.is_null()) write_line(a);
        answered->set_value();
      });
    });
    if (wait) finished.wait();
    if (app.exit_requested()) return;
  }
  app.request_exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (tarvels::app_relaunch::run_macos_relaunch_helper_if_requested(argc, argv)) return 0;
  tarvels::app::RunOptions options;
  std::string identifier;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--identifier" && i + 1 < argc) {
      identifier = argv[++i];
    } else {
      options.args.push_back(a);
    }
  }
  if (!identifier.empty()) {
    options.build_context = [identifier] {
      auto c = tarvels::build_app_context();
      c.identifier = identifier;
      return c;
    };
  }
  options.backend = [] { return std::make_unique<shell::HeadlessBackend>(); };
  // A large answer line then goes through the pipe in a few writes rather
  // than in 64 KB steps, each waiting for the reader (best effort: the
  // system's limit for pipes may be lower).
  struct stat out {};
  if (::fstat(STDOUT_FILENO, &out) == 0 && S_ISFIFO(out.st_mode)) (void)::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20);
  // The desktop's notification service and launcher are not part of a test
  // run: what they would show is kept for the requests above.
  tarvels::platform::configure_desktop_notifications({NOTIFICATIONS, nullptr});
  tarvels::app_badge::configure_badge({nullptr,
                                       [](tarvels::app_badge::BadgeValue v) -> tarvels::Status {
                                         std::lock_guard l(badge_mutex);
                                         badge_calls.push_back(Json{{"count", v ? Json(*v) : Json(nullptr)}});
                                         return {};
                                       },
                                       nullptr});
  options.on_ready = [](shell::App& app) { std::thread([&app] { read_requests(app); }).detach(); };
  int status = tarvels::app::run(std::move(options));
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}
