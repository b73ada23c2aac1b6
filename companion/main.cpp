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
#include <cstdio>
#include <exception>
#include <string>

#include "standin.h"

#ifndef TARVELS_STANDIN_VERSION
#define TARVELS_STANDIN_VERSION "0.0.0"
#endif

namespace standin {

namespace {

std::string leading_words(const Args& args) {
  std::string label;
  for (const auto& a : args) {
    if (!a.empty() && a[0] == '-') break;
    if (!label.empty()) label += ' ';
    label += a;
  }
  return label;
}


}  // namespace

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
  if (starts_with(args, {"folder", "candidates"})) return folder_candidates(*dir);
  if (starts_with(args, {"skills", "sync"})) return skills_sync(*dir);
  if (starts_with(args, {"auth", "login"})) return auth_login(args, *dir);
  if (family == "hooks") return hooks_command(args);
  if (family == "mcp") return mcp_command(args, *dir);
  return fail("Unknown command: " + leading_words(args), 2);
}


}  // namespace standin

int main(int argc, char** argv) {
  using namespace standin;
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