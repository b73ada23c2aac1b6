// Start-up and memory: from process start to the first frame of the
// embedded page (which the page reports), and the resident memory of the
// process and its web processes at that moment, for the application and for
// a bare web-engine program, interleaved, each run in a fresh home.
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "benches.h"
#include "common/process.h"
#include "stats.h"
#include "support/temp_home.h"

namespace tarvels::bench {

// Without the GTK backend there is nothing to start.
#ifdef TARVELS_BENCH_GTK
namespace {

// The page's log line carries the time straight after this text, so the number is read from where
// the marker ends.
constexpr const char* kMarker = "painted its first frame (epoch ms ";

// Wall clock rather than a steady clock: the first-frame time comes from another process as epoch
// milliseconds, and subtracting the start is only meaningful on the same clock.
double epoch_ms() {
  using namespace std::chrono;
  return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

// The process and every descendant, by walking the parent links of /proc.
std::vector<pid_t> tree_of(pid_t root) {
  std::map<pid_t, pid_t> parent;
  if (DIR* d = opendir("/proc")) {
    while (dirent* e = readdir(d)) {
      pid_t pid = static_cast<pid_t>(std::atoi(e->d_name));
      // atoi gives 0 for names that don't start with a number, such as "self" or "meminfo", which
      // leaves the process directories.
      if (pid <= 0) continue;
      std::ifstream stat("/proc/" + std::string(e->d_name) + "/stat");
      std::string line;
      std::getline(stat, line);
      // The process name stands in parentheses and may itself hold spaces or a parenthesis, so the
      // last one is the reliable end. From "42 (a) b) S 7 ..." the text after it starts at "S 7",
      // giving parent 7. A process that ended meanwhile gives an empty line and is skipped.
      auto close = line.rfind(')');
      if (close == std::string::npos) continue;
      std::istringstream rest(line.substr(close + 2));
      char state;
      pid_t ppid;
      rest >> state >> ppid;
      parent[pid] = ppid;
    }
    closedir(d);
  }
  std::vector<pid_t> out{root};
  // The list grows while it is walked, so children found here are searched for their own children
  // later. With 11 under 10 and 12 under 11, root 10 gives {10}, {10, 11}, {10, 11, 12}. Indexing
  // is needed because push_back may move the elements and break iterators.
  for (std::size_t i = 0; i < out.size(); ++i)
    for (auto [pid, pp] : parent)
      if (pp == out[i]) out.push_back(pid);
  return out;
}

// Memory of a process tree: resident (shared pages counted once per
// process that maps them) and proportional (shared pages divided among the
// processes that map them), in MB, in all and by process name.
struct Memory {
  double rss = 0, pss = 0;
  std::map<std::string, std::pair<double, double>> by_name;  // name -> (rss, pss)
};

Memory memory_of(pid_t root) {
  Memory m;
  for (pid_t pid : tree_of(root)) {
    std::string dir = "/proc/" + std::to_string(pid);
    std::ifstream comm(dir + "/comm");
    std::string name;
    std::getline(comm, name);
    std::ifstream rollup(dir + "/smaps_rollup");
    std::string key;
    double rss = 0, pss = 0;
    // Each line is a key, a value in kB and a unit; the rest of the line is dropped after the key,
    // and the address line at the top matches neither key. If the process is gone or the file
    // can't be read, both figures stay 0.
    while (rollup >> key) {
      if (key == "Rss:") rollup >> rss;
      else if (key == "Pss:") rollup >> pss;
      rollup.ignore(1 << 12, '\n');
    }
    m.rss += rss / 1024;
    m.pss += pss / 1024;
    // Processes with the same name share one entry, which starts at zero: two of 100 and 50 MB
    // show as 150.
    auto& [r, p] = m.by_name[name];
    r += rss / 1024;
    p += pss / 1024;
  }
  return m;
}

// Asks the process to end and polls for up to 200 x 25 ms, 5 s, before falling back to kill_group
// and a blocking wait. A failed try_wait also ends the polling, as there is nothing left to wait
// for.
void stop(process::Child& child) {
  ::kill(child.id(), SIGTERM);
  for (int i = 0; i < 200; ++i) {
    auto done = child.try_wait();
    if (!done || *done) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  child.kill_group();
  (void)child.wait();
}

struct Sample {
  double ms = 0;
  Memory memory;
};

// Reads the log from the beginning on each call. A log not yet created gives no lines, so it looks
// the same as one without the marker and the caller simply polls again.
std::optional<double> reported_in_log(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    auto at = line.find(kMarker);
    if (at != std::string::npos) return std::atof(line.c_str() + at + std::strlen(kMarker));
  }
  return std::nullopt;
}

std::optional<Sample> run_application() {
  // A new home for each call, so a marker found in the log can't be left from an earlier run. It
  // is declared before the child and so outlives it.
  testing::TempHome home;
  auto log = home.state() / "app.tarvels.desktop" / "logs" / "webview.log";
  process::Command c(TARVELS_BENCH_APP);
  c.set_stdout(process::Stdio::null()).set_stderr(process::Stdio::null());
  double start = epoch_ms();
  auto child = c.spawn();
  if (!child) return std::nullopt;
  std::optional<Sample> out;
  for (int i = 0; i < 6000; ++i) {  // 30 s
    if (auto t = reported_in_log(log)) {
      // Memory is read before stop, while the process tree still exists. The polling interval can
      // delay this reading but not the start-up time, which the page stamped itself.
      out = Sample{*t - start, memory_of(child->id())};
      break;
    }
    if (auto done = child->try_wait(); !done || *done) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  stop(*child);
  return out;
}

std::optional<Sample> run_bare(bool sync_host) {
  testing::TempHome home;
  process::Command c(TARVELS_BENCH_BARE);
  if (sync_host) c.args({"--sync-host"});
  c.set_stdout(process::Stdio::piped()).set_stderr(process::Stdio::null());
  double start = epoch_ms();
  auto child = c.spawn();
  if (!child) return std::nullopt;
  std::string text;
  char buf[256];
  std::optional<Sample> out;
  for (;;) {
    ssize_t n = ::read(child->stdout_pipe.get(), buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    // A read may end in the middle of the number, so the line's newline must have arrived before
    // parsing: "first-paint 17" alone would give 17. The 12 skipped characters are the length of
    // "first-paint ".
    auto at = text.find("first-paint ");
    if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
      out = Sample{std::atof(text.c_str() + at + 12) - start, memory_of(child->id())};
      break;
    }
  }
  stop(*child);
  return out;
}

}  // namespace
#endif

int startup_bench() {
#ifndef TARVELS_BENCH_GTK
  std::printf("startup: this build has no GTK backend\n");
  return 1;
#else
  if (!std::getenv("DISPLAY")) {
    std::printf("startup: needs an X display (scripts/bench runs it under Xvfb)\n");
    return 1;
  }
  const int runs = quick() ? 2 : 11;
  struct Program {
    const char* name;
    std::function<std::optional<Sample>()> run;
    std::vector<Sample> samples;
  };
  std::vector<Program> programs;
  programs.push_back({"tarvels-desktop (main+sync)", [] { return run_application(); }, {}});
  programs.push_back({"bare WebKitGTK, one window", [] { return run_bare(false); }, {}});
  programs.push_back({"bare WebKitGTK, main+sync", [] { return run_bare(true); }, {}});
  int failed = 0;
  // One run of each program per round, so that a slow drift in the machine's load falls on all of
  // them alike.
  for (int i = 0; i < runs; ++i)
    for (auto& p : programs) {
      if (auto s = p.run()) p.samples.push_back(std::move(*s));
      else ++failed;
    }
  auto pick = [](const Program& p, auto field) {
    std::vector<double> v;
    for (const auto& s : p.samples) v.push_back(field(s));
    return v;
  };
  auto ms = [](const Sample& s) { return s.ms; };
  auto pss = [](const Sample& s) { return s.memory.pss; };
  auto rss = [](const Sample& s) { return s.memory.rss; };
  std::printf("\n== Start-up to first frame and memory at that frame, %d runs each, interleaved\n", runs);
  print_row({"program", "median ms", "min ms", "max ms", "Pss MB", "RSS MB", "runs"}, {28, 10, 10, 10, 10, 10, 5});
  for (const auto& p : programs) {
    auto t = pick(p, ms);
    if (t.empty()) {
      print_row({p.name, "-", "-", "-", "-", "-", "0"}, {28, 10, 10, 10, 10, 10, 5});
      continue;
    }
    print_row({p.name, fixed(median(t), 0), fixed(percentile(t, 0), 0), fixed(percentile(t, 1), 0),
               fixed(median(pick(p, pss)), 1), fixed(median(pick(p, rss)), 1), std::to_string(t.size())},
              {28, 10, 10, 10, 10, 10, 5});
  }
  // Where the memory is: each kind of process, in the run with the median Pss.
  std::printf("\n== Memory by process at the first frame (MB, run with the median Pss)\n");
  print_row({"program", "process", "Pss MB", "RSS MB"}, {28, 24, 10, 10});
  for (const auto& p : programs) {
    if (p.samples.empty()) continue;
    auto sorted = p.samples;
    std::sort(sorted.begin(), sorted.end(), [](const Sample& a, const Sample& b) { return a.memory.pss < b.memory.pss; });
    // With 11 samples this is index 5, the middle one; with 2 it is index 1, the larger. A real
    // run is chosen, so its process figures belong together.
    const auto& mid = sorted[sorted.size() / 2];
    for (const auto& [name, v] : mid.memory.by_name)
      print_row({p.name, name, fixed(v.second, 1), fixed(v.first, 1)}, {28, 24, 10, 10});
  }
  // These indices follow the order of the push_back calls above.
  const auto& app = programs[0];
  const auto& bare = programs[1];
  const auto& bare_two = programs[2];
  // The third program isn't required here: without samples its ratios print as "n/a".
  if (app.samples.empty() || bare.samples.empty()) {
    std::printf("startup: %d runs reported no first frame\n", failed);
    return 1;
  }
  auto ratio = [&](const Program& a, const Program& b, auto field) {
    if (a.samples.empty() || b.samples.empty()) return std::string("n/a");
    return fixed(median(pick(a, field)) / median(pick(b, field))) + "x";
  };
  std::printf("ratio startup: application / bare WebKitGTK = %s\n", ratio(app, bare, ms).c_str());
  std::printf("ratio memory Pss: application / bare one window = %s, / bare main+sync = %s\n",
              ratio(app, bare, pss).c_str(), ratio(app, bare_two, pss).c_str());
  std::printf("ratio memory RSS: application / bare one window = %s, / bare main+sync = %s\n",
              ratio(app, bare, rss).c_str(), ratio(app, bare_two, rss).c_str());
  // A single failed run makes the status 1, even though the tables and ratios were printed from
  // the others.
  return failed ? 1 : 0;
#endif
}

}  // namespace tarvels::bench
