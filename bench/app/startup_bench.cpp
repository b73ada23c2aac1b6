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
#include <fstream>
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

constexpr const char* kMarker = "painted its first frame (epoch ms ";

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
      if (pid <= 0) continue;
      std::ifstream stat("/proc/" + std::string(e->d_name) + "/stat");
      std::string line;
      std::getline(stat, line);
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
  for (std::size_t i = 0; i < out.size(); ++i)
    for (auto [pid, pp] : parent)
      if (pp == out[i]) out.push_back(pid);
  return out;
}

double rss_mb(pid_t root) {
  double kb = 0;
  for (pid_t pid : tree_of(root)) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
      if (key == "VmRSS:") {
        double v;
        status >> v;
        kb += v;
        break;
      }
      status.ignore(1 << 12, '\n');
    }
  }
  return kb / 1024;
}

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
  double ms = 0, mb = 0;
};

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
      out = Sample{*t - start, rss_mb(child->id())};
      break;
    }
    if (auto done = child->try_wait(); !done || *done) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  stop(*child);
  return out;
}

std::optional<Sample> run_bare() {
  testing::TempHome home;
  process::Command c(TARVELS_BENCH_BARE);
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
    auto at = text.find("first-paint ");
    if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
      out = Sample{std::atof(text.c_str() + at + 12) - start, rss_mb(child->id())};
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
  std::vector<double> app_ms, app_mb, bare_ms, bare_mb;
  int failed = 0;
  for (int i = 0; i < runs; ++i) {
    if (auto s = run_application()) app_ms.push_back(s->ms), app_mb.push_back(s->mb);
    else ++failed;
    if (auto s = run_bare()) bare_ms.push_back(s->ms), bare_mb.push_back(s->mb);
    else ++failed;
  }
  std::printf("\n== Start-up to first frame, %d runs each, interleaved\n", runs);
  print_row({"program", "median ms", "min ms", "max ms", "RSS MB", "runs"}, {28, 10, 10, 10, 10, 5});
  auto row = [](const char* name, const std::vector<double>& ms, const std::vector<double>& mb) {
    print_row({name, fixed(median(ms), 0), fixed(percentile(ms, 0), 0), fixed(percentile(ms, 1), 0),
               fixed(median(mb), 1), std::to_string(ms.size())},
              {28, 10, 10, 10, 10, 5});
  };
  row("tarvels-desktop", app_ms, app_mb);
  row("bare WebKitGTK (floor)", bare_ms, bare_mb);
  if (app_ms.empty() || bare_ms.empty()) {
    std::printf("startup: %d runs reported no first frame\n", failed);
    return 1;
  }
  std::printf("ratio startup: application / bare WebKitGTK = %sx\n", fixed(median(app_ms) / median(bare_ms)).c_str());
  std::printf("ratio memory: application / bare WebKitGTK = %sx\n", fixed(median(app_mb) / median(bare_mb)).c_str());
  return failed ? 1 : 0;
#endif
}

}  // namespace tarvels::bench
