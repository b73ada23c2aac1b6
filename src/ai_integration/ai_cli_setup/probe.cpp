/*
 * Works out which programs a setup step could use on this computer, and turns names and plans into
 * the forms the web interface exchanges. probe_inputs gathers the environment and probe_with
 * searches it, so the search itself depends on its inputs and the file system. The fixed folders
 * are shared by the whole process and guarded by a mutex.
 */
#include "ai_integration/ai_cli_setup/probe.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "cli_agent/agent_pane_device/agent_pane_device.h"
#include "cli_agent/cli_install/cli_paths.h"
#include "common/json.h"
#include "common/text.h"

namespace tarvels::ai_cli_setup {

namespace stdfs = std::filesystem;

namespace {

std::mutex places_mutex;
// Returns a reference to the shared list, so callers hold places_mutex for as long as they use it.
std::vector<std::string>& places() {
  static std::vector<std::string> folders = ai_cli_install::default_fixed_folders();
  return folders;
}

}  // namespace

Result<std::pair<SetupTool, SetupStep>> parse(std::string_view tool, std::string_view step) {
  std::optional<SetupTool> t;
  if (tool == "claude_code") t = SetupTool::ClaudeCode;
  if (tool == "codex") t = SetupTool::Codex;
  std::optional<SetupStep> s;
  // Compares with step_name itself, so the accepted names follow the ones defined there. Matching
  // is exact, and one unknown name refuses the pair.
  for (auto candidate : {SetupStep::Install, SetupStep::Update, SetupStep::Signin, SetupStep::SigninConsole,
                         SetupStep::SigninSso})
    if (step == ai_cli_install::step_name(candidate)) s = candidate;
  if (!t || !s) return err(kNotASetupStep);
  return std::pair{*t, *s};
}

std::vector<std::string> fixed_folders() {
  std::lock_guard l(places_mutex);
  return places();
}

std::vector<std::string> set_fixed_folders(std::vector<std::string> folders) {
  std::lock_guard l(places_mutex);
  // After the swap the parameter holds the former folders, which a caller can pass back later to
  // restore them.
  std::swap(places(), folders);
  return folders;
}

ProbeResult probe_with(SetupTool tool, const ProbeInputs& in) {
  ProbeResult r;
  r.search_path = ai_cli_install::command_path(in.login_path, in.process_path, in.home, in.fixed_folders);
  const std::string name(ai_cli_install::program_name(tool));
  r.probe.tool = ai_cli_install::find_on(r.search_path, name);
  // Asked only when the search PATH has no such program, so a copy on the PATH wins.
  if (!r.probe.tool && in.runner_install) r.probe.tool = in.runner_install(name);
  r.probe.brew = ai_cli_install::find_on(r.search_path, "brew");
  r.probe.npm = ai_cli_install::find_on(r.search_path, "npm");
  if (r.probe.tool) {
    std::error_code ec;
    // Follows symbolic links to the real program. If that fails, canonical stays unset while the
    // found path is kept.
    auto resolved = stdfs::canonical(*r.probe.tool, ec);
    if (!ec) r.probe.canonical = std::move(resolved);
  }
  return r;
}

ProbeInputs probe_inputs(shell::App& app) {
  ProbeInputs in;
  // A PATH that isn't valid UTF-8 counts as absent.
  if (const char* path = std::getenv("PATH"); path && text::is_valid_utf8(path)) in.process_path = path;
  in.login_path = cli_install::login_shell_path();
  if (const char* home = std::getenv("HOME"); home && *home) in.home = stdfs::path(home);
  in.fixed_folders = fixed_folders();
  // Holds the application by reference, so the inputs must not outlive it.
  in.runner_install = [&app](const std::string& program) {
    return agent_pane_device::runner_tool_install(app, program);
  };
  return in;
}

ProbeResult probe(shell::App& app, SetupTool tool) { return probe_with(tool, probe_inputs(app)); }

Json plan_view(const PlanResult& result) {
  Json view = Json::object();
  view["available"] = result.planned.has_value();
  // Without a plan, command and source are null, but the documentation address is still given.
  view["command"] = result.planned ? Json(result.planned->display) : Json(nullptr);
  view["source"] = result.planned ? Json(std::string(result.planned->source)) : Json(nullptr);
  view["docsUrl"] = std::string(result.docs_url);
  return view;
}

}  // namespace tarvels::ai_cli_setup
