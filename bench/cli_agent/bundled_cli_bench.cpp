// One run of the shipped program (the stand-in, where the application finds
// it in the bundle) through the JSON runner (spawn in its own group, both
// streams captured within the bounds, the answer parsed and checked),
// against a bare posix_spawn and wait of the same binary with the same
// arguments.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app_context/context.h"
#include "benches.h"
#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/json.h"
#include "shell/headless.h"
#include "shell/shell.h"
#include "stats.h"
#include "support/temp_home.h"

extern char** environ;

namespace tarvels::bench {

namespace {

// The bare floor: no pipes (the output goes to /dev/null), no group, no
// bounds, no reading.
bool spawn_and_wait(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int runner_bench() {
  testing::TempHome home;
  shell::AppPaths paths;
  paths.resources = (std::filesystem::path(TARVELS_BENCH_DRIVER).parent_path() / ".." / "Resources").lexically_normal();
  shell::App app(std::make_unique<shell::HeadlessBackend>(), std::make_shared<AppContext>(), paths,
                 std::vector<std::unique_ptr<shell::Plugin>>{}, nullptr, nullptr, nullptr);
  auto program = bundled_cli::resolve_cli_binary(app);
  if (!program) {
    std::printf("runner: no program in %s\n", paths.resources.c_str());
    return 1;
  }
  const std::vector<std::string> args = {"roots", "list"};
  const int rounds = quick() ? 10 : 300;

  std::vector<double> runner_s, output_s, bare_s;
  int failures = 0;
  auto run_runner = [&] {
    double t0 = now_s();
    auto answer = bundled_cli::run_bundled_cli_json(app, args, {}, std::nullopt);
    runner_s.push_back(now_s() - t0);
    if (!answer) {
      if (failures++ == 0) std::printf("runner: %s\n", answer.error().c_str());
    }
  };
  auto run_output = [&] {
    auto bounds = bundled_cli::runner_settings();
    double t0 = now_s();
    auto command = bundled_cli::quiet_command(*program);
    command.args(args);
    auto out = command.output(bounds.time_limit, bounds.output_cap);
    output_s.push_back(now_s() - t0);
    if (!out || !out->status.success()) ++failures;
  };
  auto run_bare = [&] {
    double t0 = now_s();
    bool ok = spawn_and_wait(program->string(), args);
    bare_s.push_back(now_s() - t0);
    if (!ok) ++failures;
  };
  // One of each first, so that the page cache holds the binary for all.
  run_bare();
  run_output();
  run_runner();
  runner_s.clear();
  output_s.clear();
  bare_s.clear();
  for (int r = 0; r < rounds; ++r) {
    switch (r % 3) {
      case 0: run_runner(); run_output(); run_bare(); break;
      case 1: run_output(); run_bare(); run_runner(); break;
      default: run_bare(); run_runner(); run_output(); break;
    }
  }

  std::printf("\n== The shipped program (%s %s %s), %d rounds\n", program->c_str(), args[0].c_str(), args[1].c_str(),
              rounds);
  const std::vector<int> widths = {44, 12, 12};
  print_row({"path", "median ms", "p90 ms"}, widths);
  print_row({"runner: spawn, capture, answer check", fixed(median(runner_s) * 1e3, 3),
             fixed(percentile(runner_s, 0.9) * 1e3, 3)},
            widths);
  print_row({"process output alone: spawn, capture", fixed(median(output_s) * 1e3, 3),
             fixed(percentile(output_s, 0.9) * 1e3, 3)},
            widths);
  print_row({"posix_spawn and wait (floor)", fixed(median(bare_s) * 1e3, 3), fixed(percentile(bare_s, 0.9) * 1e3, 3)},
            widths);
  std::printf("ratio runner: runner / floor = %sx\n", fixed(median(runner_s) / median(bare_s), 2).c_str());
  return failures ? 1 : 0;
}

}  // namespace tarvels::bench
