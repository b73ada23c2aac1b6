// Round trips of one real command whose answer is 1 KB, 1 MB and 10 MB of
// JSON (the sync cache's load of a lane seeded to that size), three ways:
// inside the process (the command table alone), through the headless
// driver (JSON over pipes) and from a page in a real window (the web
// engine's bridge).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benches.h"
#include "common/json.h"
#include "common/process.h"
#include "app/commands.h"
#include "app/run.h"
#include "stats.h"
#include "support/headless_app.h"
#include "support/temp_home.h"

#ifdef TARVELS_BENCH_GTK
#include "shell/gtk/gtk_backend.h"
#endif

namespace tarvels::bench {

namespace {

// One answer size of the run. The byte count covers only the characters of the record values; keys
// and JSON punctuation come on top.
struct Size {
  const char* name;
  std::size_t bytes;
  int rounds;
};

std::vector<Size> sizes() {
  bool q = quick();
  // The order matters beyond the table: ipc_bench picks the fixed bound of a size by its position
  // here. Rounds fall as sizes grow, to keep the run short; a full run loads 1 KB 300 times but 10
  // MB only 12 times.
  return {{"1 KB", 1000, q ? 5 : 300}, {"1 MB", 1'000'000, q ? 3 : 40}, {"10 MB", 10'000'000, q ? 2 : 12}};
}

// Records under the 4 MiB limit of one value that add up to `bytes`.
Json change_of(std::size_t bytes) {
  Json put = Json::array();
  std::size_t left = bytes, n = 0;
  // For 10,000,000 bytes this makes r0 and r1 of 3,500,000 and r2 of 3,000,000; the two smaller
  // sizes fit in r0 alone. The page script splits its records the same way, and the two must stay
  // alike for the ways to be comparable.
  while (left > 0) {
    std::size_t part = std::min<std::size_t>(left, 3'500'000);
    std::string key = "r";
    key += std::to_string(n++);
    put.push_back({{"key", key}, {"value", std::string(part, 'x')}});
    left -= part;
  }
  return {{"replace", true}, {"put", put}};
}

// One line of the table: a way and the milliseconds of each timed call. A way that could not run
// keeps its row with no figures, so the positions of the rows after it do not shift.
struct Row {
  std::string way;
  std::vector<double> ms;
};

void print_rows(const std::string& size, const std::vector<Row>& rows) {
  for (const auto& r : rows)
    print_row({size, r.way, fixed(median(r.ms), 3), fixed(percentile(r.ms, 0.95), 3), std::to_string(r.ms.size())},
              {6, 26, 12, 12, 7});
}

// Gives two results: the command table through `table` and the plugins as the return value. Both
// in_process and in_window start here, so they run the same commands.
std::vector<std::unique_ptr<shell::Plugin>> facilities_and_table(app::Services& services,
                                                                 std::shared_ptr<commands::CommandTable>& table) {
  table = commands::make_command_table();
  return app::make_facilities(services);
}

Row in_process(const Size& size) {
  app::Services services = app::default_services();
  std::shared_ptr<commands::CommandTable> table;
  testing::HeadlessApp::Options options;
  // ipc_bench holds a TempHome for the whole run, so this app does not ask for one of its own.
  options.own_home = false;
  options.plugins = facilities_and_table(services, table);
  // The pointer is captured by value, so this must come after facilities_and_table has filled
  // `table`; captured earlier it would be null. The copy also keeps the table alive as long as the
  // callback.
  options.invoke = [table](shell::App& a, const shell::Invoke& inv) { return table->dispatch(a, inv); };
  // `services` is captured by reference and is declared before the app, so it is destroyed after
  // it. The label given to the window here is the one that the calls below name as their sender.
  options.setup = [&services](shell::App& a) -> Status {
    services.open_sync_storage(a);
    WindowConfig c;
    c.label = "sync-host";
    c.visible = false;
    if (auto w = a.create_window(c); !w) return err(w.error());
    return {};
  };
  testing::HeadlessApp h(std::move(options));
  // Seeding stays outside the timed loop; only the loads are measured.
  h.invoke("sync_storage_apply", {{"lane", "bench"}, {"scope", "s"}, {"change", change_of(size.bytes)}}, "sync-host");
  Row row{"in process (table only)", {}};
  for (int i = 0; i < size.rounds; ++i) {
    double t0 = now_s();
    auto a = h.invoke("sync_storage_load", {{"lane", "bench"}, {"scope", "s"}}, "sync-host");
    row.ms.push_back((now_s() - t0) * 1000);
    if (!a.ok) std::fprintf(stderr, "in process: %s\n", a.value.dump().c_str());
  }
  return row;
}

// Owns one driver process and talks to it in lines: a JSON request on its standard input, a JSON
// answer on its standard output. Answers carry no number that is checked here, so a call must
// finish before the next one starts.
class Driver {
 public:
  // A failed start leaves the child empty. Check ok() first, because call() uses the child without
  // testing it.
  Driver() : child_(start()) {}
  ~Driver() {
    if (child_) {
      // Closing the pipe gives the child the end of its input. Waiting with it still open could
      // block for good, each side waiting for the other.
      child_->stdin_pipe.reset();
      (void)child_->wait();
    }
  }
  bool ok() const { return child_.has_value(); }

  Json call(const Json& request) {
    std::string line = json::dump(request) + "\n";
    (void)process::write_all(child_->stdin_pipe.get(), line);
    // Lines that do not begin with a brace are passed over, so other output of the driver does not
    // count as the answer. The end of the output or a line that does not parse gives a null Json.
    for (;;) {
      auto answer = read_line();
      if (!answer) return Json();
      if (!answer->empty() && (*answer)[0] == '{') {
        auto parsed = json::parse(*answer);
        return parsed ? std::move(parsed).value() : Json();
      }
    }
  }

 private:
  static std::optional<process::Child> start() {
    process::Command c(TARVELS_BENCH_DRIVER);
    // The development identifier keeps the vault in a file of the temporary home.
    c.args({"--identifier", "app.tarvels.desktop.dev"});
    // Nobody reads the driver's error output here, so it is discarded; an unread pipe could fill
    // up and stall the driver.
    c.set_stdin(process::Stdio::piped()).set_stdout(process::Stdio::piped()).set_stderr(process::Stdio::null());
    auto child = c.spawn();
    if (!child) {
      std::fprintf(stderr, "driver: %s\n", child.error().c_str());
      return std::nullopt;
    }
    return std::move(*child);
  }

  // Returns the next line without its newline. Bytes after it stay in the buffer for the next
  // call, and an unfinished line at the end of the output is not returned.
  std::optional<std::string> read_line() {
    for (;;) {
      // Only what arrived since the last look is searched: a 10 MB line
      // comes in many reads.
      auto nl = buffer_.find('\n', scanned_);
      if (nl != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        // The bytes left over have moved to the front and were not searched yet, so the search
        // starts again from 0.
        scanned_ = 0;
        return line;
      }
      scanned_ = buffer_.size();
      // As much as the driver's pipe holds (it asks for 1 MB).
      chunk_.resize(1 << 20);
      ssize_t n = ::read(child_->stdout_pipe.get(), chunk_.data(), chunk_.size());
      // The end of the output and a read error are treated alike: no line.
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk_.data(), static_cast<std::size_t>(n));
    }
  }

  std::optional<process::Child> child_;
  // Kept between reads so that the 1 MB block is allocated once.
  std::vector<char> chunk_;
  std::string buffer_;
  // How much of the front of the buffer is known to hold no newline.
  std::size_t scanned_ = 0;
};

// Starts a fresh driver for each size. If it does not start or the seeding fails, the row comes
// back without figures. A timed call covers writing the request, the driver's work, reading the
// answer and parsing it.
Row through_driver(const Size& size) {
  Row row{"headless driver (pipes)", {}};
  Driver d;
  if (!d.ok()) return row;
  auto invoke = [&](const char* cmd, Json args) {
    return d.call({{"op", "invoke"}, {"window", "sync-host"}, {"cmd", cmd}, {"args", std::move(args)}});
  };
  auto applied = invoke("sync_storage_apply", {{"lane", "bench"}, {"scope", "s"}, {"change", change_of(size.bytes)}});
  if (!applied.value("ok", false)) {
    // The answer is cut to 300 characters to keep a large one from flooding the terminal.
    std::fprintf(stderr, "driver: %s\n", applied.dump().substr(0, 300).c_str());
    return row;
  }
  for (int i = 0; i < size.rounds; ++i) {
    double t0 = now_s();
    auto a = invoke("sync_storage_load", {{"lane", "bench"}, {"scope", "s"}});
    row.ms.push_back((now_s() - t0) * 1000);
    if (!a.value("ok", false)) std::fprintf(stderr, "driver: load failed\n");
  }
  return row;
}

#ifdef TARVELS_BENCH_GTK
// The page seeds its lane, then times its own calls and sends the figures
// back as an event.
constexpr const char* kPageScript = R"JS((function () {
  if (!window.__TARVELS__ || document.readyState !== 'complete' || window.__benchStarted) return;
  window.__benchStarted = true;
  var t = window.__TARVELS__;
  var sizes = %SIZES%;
  (async function () {
    var out = [];
    for (var s of sizes) {
      var put = [], left = s.bytes, n = 0;
      while (left > 0) { var part = Math.min(left, 3500000); put.push({ key: 'r' + (n++), value: 'x'.repeat(part) }); left -= part; }
      await t.invoke('sync_storage_apply', { lane: 'bench', scope: 's', change: { replace: true, put: put } });
      var ways = [];
      for (var way of ['message', 'extension', 'request']) {
        // The arguments' direction: the same lane written again.
        var sent = [];
        for (var j = 0; j < Math.max(2, s.rounds >> 2); j++) {
          var a0 = performance.now();
          await t.invoke('sync_storage_apply', { lane: 'bench', scope: 's', change: { replace: true, put: put } },
                         { transport: way });
          sent.push(performance.now() - a0);
        }
        ways.push(sent);
        var ms = [];
        for (var i = 0; i < s.rounds; i++) {
          var t0 = performance.now();
          var v = await t.invoke('sync_storage_load', { lane: 'bench', scope: 's' }, { transport: way });
          ms.push(performance.now() - t0);
          if (!v || !v.records || v.records.length !== put.length) throw new Error('a load answered the wrong lane');
        }
        ways.push(ms);
      }
      out.push(ways);
    }
    await t.emit('bench-result', out);
  })().catch(function (e) { t.emit('bench-result', { error: String(e) }); });
})();)JS";

// The page's channels, in the order it runs them.
constexpr std::size_t kWays = 3;

// Per size: the loads of each channel, then their applies.
std::vector<std::vector<Row>> in_window(const std::vector<Size>& all) {
  // Loads come first and applies second, each in the channel order of the page script. The
  // listener below and the row numbers in ipc_bench both rely on this order.
  std::vector<std::vector<Row>> rows(all.size(), {Row{"window: message channel", {}}, Row{"window: extension", {}},
                                                  Row{"window: request channel", {}},
                                                  Row{"window: message, apply", {}}, Row{"window: extension, apply", {}},
                                                  Row{"window: request, apply", {}}});
  // The empty rows are still returned, so the table keeps its shape and the ratios print as n/a.
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "window: no DISPLAY, skipped\n");
    return rows;
  }
  app::Services services = app::default_services();
  std::shared_ptr<commands::CommandTable> table;
  auto plugins = facilities_and_table(services, table);
  auto context = std::make_shared<AppContext>(build_app_context());
  // The windows listed in the context are dropped; the set-up callback below creates the one this
  // benchmark needs.
  context->windows.clear();
  auto paths = app::app_paths(*context);
  Json js_sizes = Json::array();
  for (const auto& s : all) js_sizes.push_back({{"bytes", s.bytes}, {"rounds", s.rounds}});
  std::string script = kPageScript;
  // The 7 is the length of the placeholder, and the JSON text is also a valid JavaScript array.
  // Without the placeholder in the script, find gives npos and replace throws.
  script.replace(script.find("%SIZES%"), 7, js_sizes.dump());

  shell::gtk::GtkBackendOptions backend;
  backend.web_extensions = TARVELS_WEB_EXTENSIONS_DIR;
  shell::App* app_ptr = nullptr;
  shell::App app(
      shell::gtk::make_default_gtk_backend(std::move(backend)), context, paths, std::move(plugins),
      [table](shell::App& a, const shell::Invoke& inv) { return table->dispatch(a, inv); }, nullptr,
      [&](shell::App& a) -> Status {
        services.open_sync_storage(a);
        WindowConfig c;
        c.label = "sync-host";
        c.url = "index.html";
        c.visible = true;
        c.throttle_when_hidden = false;
        if (auto w = a.create_window(c); !w) return err(w.error());
        return {};
      });
  app_ptr = &app;
  // The page sends one event: an array with an entry per size, or an object with the error. Either
  // one ends the run.
  app.listen("bench-result", [&](const std::string&, const Json& payload) {
    if (payload.is_array())
      for (std::size_t i = 0; i < payload.size() && i < rows.size(); ++i)
        // The page sends, per channel, its apply times and then its load times.
        for (std::size_t w = 0; w < payload[i].size() && w < 2 * kWays; ++w) {
          // Odd entries are loads and even ones applies. Entry 0, the message applies, goes to row
          // 3; entry 1, the message loads, to row 0; entry 4, the request applies, to row 5.
          std::size_t row = w % 2 == 1 ? w / 2 : kWays + w / 2;
          for (const auto& v : payload[i][w]) rows[i][row].ms.push_back(v.get<double>());
        }
    else
      std::fprintf(stderr, "window: %s\n", payload.dump().c_str());
    app_ptr->request_exit(0);
  });
  // Until the page is ready the script does nothing; it starts once.
  std::thread poke([&] {
    // Room for three channels under a loaded machine: six minutes.
    for (int i = 0; i < 1800 && !app.exit_requested(); ++i) {
      usleep(200'000);
      // The window may not exist yet, hence the test. Sending the script again and again does no
      // harm, because it marks the page once it has started.
      if (auto w = app.get_window("sync-host")) w->eval(script);
    }
    // Asking for the exit is what lets app.run() return when the page sends no result.
    if (!app.exit_requested()) {
      std::fprintf(stderr, "window: the page did not finish in time\n");
      app.request_exit(1);
    }
  });
  app.run();
  // The thread uses the app and the script of this function, so it must end before they are
  // destroyed. Destroying it unjoined would also terminate the program.
  poke.join();
  return rows;
}
#endif

}  // namespace

// The temporary home is created first and so outlives each app and driver started below. The ways
// run one after another for a size, and their rows are appended in the fixed order that the ratios
// rely on.
int ipc_bench() {
  testing::TempHome home;
  auto all = sizes();
  std::vector<std::vector<Row>> table(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    table[i].push_back(in_process(all[i]));
    table[i].push_back(through_driver(all[i]));
  }
#ifdef TARVELS_BENCH_GTK
  auto window_rows = in_window(all);
  for (std::size_t i = 0; i < all.size(); ++i)
    for (auto& r : window_rows[i]) table[i].push_back(std::move(r));
#endif
  std::printf("\n== IPC: round trips of sync_storage_load answering each size (ms)\n");
  print_row({"size", "way", "median", "p95", "calls"}, {6, 26, 12, 12, 7});
  for (std::size_t i = 0; i < all.size(); ++i) print_rows(all[i].name, table[i]);
  // Rows: 0 in process (the floor), 1 driver, 2 message channel, 3 the
  // extension, 4 request channel, then their applies. The window's target:
  // at most 1.5 times the floor or the fixed bound of its size, whichever is
  // larger.
  const double bound_ms[] = {2.0, 2.0, 60.0};
  // Medians of 3 ms and 2 ms give "1.50x"; a side without figures gives "n/a".
  auto ratio = [](const Row& a, const Row& b) {
    return a.ms.empty() || b.ms.empty() ? std::string("n/a") : fixed(median(a.ms) / median(b.ms)) + "x";
  };
  for (std::size_t i = 0; i < all.size(); ++i) {
    auto& rows = table[i];
    std::printf("ratio ipc %s: driver / in process = %s", all[i].name, ratio(rows[1], rows[0]).c_str());
    // A build without the GTK window has only the first two rows.
    if (rows.size() >= 5) {
      std::printf(", message / in process = %s, extension / in process = %s, request / in process = %s"
                  ", extension / message = %s",
                  ratio(rows[2], rows[0]).c_str(), ratio(rows[3], rows[0]).c_str(), ratio(rows[4], rows[0]).c_str(),
                  ratio(rows[3], rows[2]).c_str());
      if (!rows[0].ms.empty()) {
        // With a 1 KB floor of 0.5 ms the target is the bound, 2 ms, as 1.5 times the floor is
        // only 0.75. With a 10 MB floor of 50 ms it is 75 ms, above the bound of 60.
        double target = std::max(bound_ms[std::min<std::size_t>(i, 2)], 1.5 * median(rows[0].ms));
        // Zero stands for no window figure found; then no verdict is printed.
        double best = 0;
        for (std::size_t r = 2; r <= 4; ++r)
          if (!rows[r].ms.empty() && (best == 0 || median(rows[r].ms) < best)) best = median(rows[r].ms);
        if (best > 0) std::printf(", best window way %s target %s ms", best <= target ? "within" : "over", fixed(target).c_str());
      }
    }
    if (rows.size() >= 8) std::printf(", apply request / message = %s", ratio(rows[7], rows[5]).c_str());
    std::printf("\n");
  }
  return 0;
}

}  // namespace tarvels::bench
