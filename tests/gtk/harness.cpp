/*
 * Runs the real app on temporary directories while a test's steps drive its pages from a second
 * thread. run_app redirects the home and XDG variables, builds a backend that can serve in-memory
 * fixtures, then runs the app on the calling thread. The steps reach pages through Session, whose
 * eval posts each script to the main thread and blocks for the answer; wait_for and settle are
 * built on eval. Window events flow the other way, into a mutex-guarded list.
 */
#include "harness.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace tarvels::gtk_test {

namespace {
std::filesystem::path make_root() {
  // A writable array, not a string literal pointer, because mkdtemp replaces the X's in place.
  char pattern[] = "/tmp/tarvels-gtk-test-XXXXXX";
  char* dir = mkdtemp(pattern);
  if (!dir) throw std::runtime_error("mkdtemp failed");
  return dir;
}
}  // namespace

const std::filesystem::path& temporary_root() {
  static const std::filesystem::path root = make_root();
  return root;
}

// Must run before anything reads these variables, which is why run_app calls it first. Later calls
// return at once, so runs in one process share these directories.
void use_temporary_home() {
  static bool done = false;
  if (done) return;
  done = true;
  const auto& root = temporary_root();
  const std::pair<const char*, const char*> vars[] = {
      {"HOME", "home"},          {"XDG_DATA_HOME", "data"},     {"XDG_CONFIG_HOME", "config"},
      {"XDG_STATE_HOME", "state"}, {"XDG_CACHE_HOME", "cache"}, {"XDG_RUNTIME_DIR", "runtime"},
  };
  for (auto [name, sub] : vars) {
    auto dir = root / sub;
    std::filesystem::create_directories(dir);
    ::chmod(dir.c_str(), 0700);
    ::setenv(name, dir.c_str(), 1);
  }
}

std::optional<std::string> FixtureAssets::get(std::string_view key) const {
  auto it = files_.find(std::string(key));
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> FixtureAssets::keys() const {
  std::vector<std::string> out;
  for (auto& [k, v] : files_) out.push_back(k);
  return out;
}

AssetResponse serve_fixture(const FixtureAssets& assets, std::string_view csp, std::string_view url) {
  std::string_view origin = shell::kAssetOrigin;
  // Drops the query and fragment, then the origin: the origin followed by "/app.js?v=2" gives
  // "/app.js". A bare origin, "/" or a URL that does not begin with the origin ends up as
  // "/index.html".
  std::string_view path = url.substr(0, url.find_first_of("?#"));
  path = path.substr(0, origin.size()) == origin ? path.substr(origin.size()) : std::string_view{};
  std::string key = path.empty() || path == "/" ? "/index.html" : std::string(path);
  AssetResponse r;
  auto bytes = assets.get(key);
  if (!bytes) {
    r.status = 404;
    r.headers = {{"Content-Type", "text/plain"}};
    r.body = "no fixture " + key;
    return r;
  }
  std::string type = "application/octet-stream";
  if (key.ends_with(".html")) type = "text/html";
  if (key.ends_with(".js")) type = "text/javascript";
  if (key.ends_with(".css")) type = "text/css";
  r.headers.emplace_back("Content-Type", type);
  // Only HTML responses carry the policy; scripts and styles are served without it.
  if (key.ends_with(".html")) r.headers.emplace_back("Content-Security-Policy", std::string(csp));
  r.headers.emplace_back("Access-Control-Allow-Origin", shell::kAssetOrigin);
  r.body = std::move(*bytes);
  return r;
}

std::shared_ptr<AppContext> test_context(std::string page) {
  auto context = std::make_shared<AppContext>(build_app_context());
  context->windows.at(0).url = std::move(page);
  context->windows.at(0).visible = true;
  // Test pages get the shell's own interface and nothing more.
  context->global_scripts.clear();
  return context;
}

int run_app(AppSpec spec, const std::function<void(Session&)>& body) {
  use_temporary_home();
  static int run_number = 0;
  // The counter gives each run in the process its own directories, "app-1" then "app-2", so stored
  // state does not carry over.
  auto base = temporary_root() / ("app-" + std::to_string(++run_number));
  shell::AppPaths paths{base / "data", base / "config", base / "logs", base / "resources"};

  shell::gtk::GtkBackendOptions options;
  options.web_extensions = TARVELS_WEB_EXTENSIONS_DIR;
  if (spec.assets) {
    options.assets = spec.assets.get();
    // The handler holds its own shared_ptr, so the fixtures live as long as the handler does.
    options.serve = [assets = spec.assets, csp = spec.csp](const AppContext&, std::string_view url) {
      return serve_fixture(*assets, csp, url);
    };
  }
  auto backend = spec.make_backend(std::move(options));

  Session* session = nullptr;
  std::thread steps;
  shell::App app(
      std::move(backend), spec.context, paths, std::move(spec.plugins), spec.invoke,
      [&session](shell::App&, shell::Window& w, const shell::WindowEvent& e) {
        // The pointer is null until the Session exists and again after the run, so events outside
        // that span are dropped.
        if (session) session->record({w.label(), e.kind});
      },
      [&](shell::App& a) -> Status {
        // The steps need their own thread because eval blocks while the main thread does the work.
        // A std::exception leaving the thread would end the process, so it becomes a test failure,
        // and the exit request still follows to let run return.
        steps = std::thread([&a, &body, &session] {
          try {
            body(*session);
          } catch (const std::exception& e) {
            ADD_FAILURE() << "the test's steps failed: " << e.what();
          }
          a.request_exit(0);
        });
        return {};
      });
  Session s(app);
  session = &s;
  int status = app.run();
  // If the setup callback never ran there is no thread to join. Otherwise the join must come
  // before the Session and app are destroyed, since the steps use both.
  if (steps.joinable()) steps.join();
  session = nullptr;
  return status;
}

Result<Json> Session::eval(const std::string& label, const std::string& script) {
  // Shared with the posted closure because eval may time out and return first; a late answer then
  // still has a live promise to set.
  auto promise = std::make_shared<std::promise<Result<std::string>>>();
  auto future = promise->get_future();
  app_.run_on_main_thread([this, label, script, promise] {
    auto w = app_.get_window(label);
    if (!w) {
      promise->set_value(err("no window " + label));
      return;
    }
    shell::gtk::evaluate_json(*w, script, [promise](Result<std::string> r) { promise->set_value(std::move(r)); });
  });
  if (future.wait_for(kPatience) != std::future_status::ready) return err("the script did not finish");
  auto text = future.get();
  if (!text) return err(text.error());
  return json::parse(*text);
}

// The deadline is checked only between calls, so a slow condition can overrun it.
bool Session::wait_until(const std::function<bool()>& condition) {
  auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// Null means "not yet", and a thrown exception counts as null, so an expression may touch objects
// the page has not created. Any other value ends the wait, including false and 0.
Result<Json> Session::wait_for(const std::string& label, const std::string& expression) {
  Result<Json> last = err("never evaluated");
  bool seen = wait_until([&] {
    last = eval(label, "(function(){ try { return (" + expression + "); } catch (e) { return null; } })()");
    return last && !last->is_null();
  });
  if (!seen) return err("`" + expression + "` never held" + (last ? "" : ": " + last.error()));
  return last;
}

// Starts the promise, stores its outcome in a page global and polls for that. A rejection is still
// a successful Result, holding ok: false, so callers must check ok. Wrapping the value in an
// object lets a promise that resolves to null end the wait.
Result<Json> Session::settle(const std::string& label, const std::string& promise_expression) {
  // A fresh number per call keeps one call from reading another's outcome: 3 gives
  // window.__settled3.
  std::string slot = "window.__settled" + std::to_string(next_slot_++);
  std::string start = "(function(){ var p; try { p = Promise.resolve(" + promise_expression +
                      "); } catch (e) { p = Promise.reject(String(e)); } p.then(function (v) { " + slot +
                      " = { ok: true, value: v === undefined ? null : v }; }, function (e) { " + slot +
                      " = { ok: false, error: e === undefined ? null : e }; }); return true; })()";
  auto started = eval(label, start);
  if (!started) return err("could not start: " + started.error());
  return wait_for(label, slot);
}

std::vector<RecordedWindowEvent> Session::window_events() {
  // Returns a copy made under the lock, so the caller can walk it while record appends.
  std::lock_guard l(mutex_);
  return events_;
}

void Session::record(RecordedWindowEvent e) {
  std::lock_guard l(mutex_);
  events_.push_back(std::move(e));
}

// Captures standard output only, unless the command line redirects more into it. Reading to end of
// file before pclose keeps the child from blocking on a full pipe. An exit code of 3 is reported
// as 3, and an end other than a normal exit as -1.
ProgramOutput run_program(const std::string& command_line) {
  ProgramOutput out;
  FILE* pipe = ::popen(command_line.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.text.append(buffer, n);
  int status = ::pclose(pipe);
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

}  // namespace tarvels::gtk_test
