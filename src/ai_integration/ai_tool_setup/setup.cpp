/*
 * Carries a set-up from request to result. run_ai_tool_setup registers a cancel flag, hands
 * configure to the blocking pool and drops the entry once that returns. The worker checks the
 * endpoint, asks the program for its capabilities, then runs it and lets parse_report read the
 * output. The dry run goes the same way through inspect, without registry or configuration lock.
 * OPERATIONS is locked only for moments, so a cancel can get in during a run, whereas
 * CONFIGURATION stays locked for a worker's whole length.
 */
#include "ai_integration/ai_tool_setup/setup.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <variant>

#include "ai_integration/ai_tool_setup/blocking.h"
#include "ai_integration/ai_tool_setup/config.h"
#include "app_context/hosts.h"
#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/json.h"
#include "common/poison_lock.h"
#include "common/text.h"
#include "shell/shell.h"

namespace tarvels::ai_tool_setup {

namespace {

// The running set-up's cancel flag under its operation id; at most one.
PoisonLock<std::map<std::string, CancelFlag, std::less<>>> OPERATIONS;
// Held by a set-up's worker from its endpoint check to its report, so that
// two runs never edit an app's configuration at once.
PoisonLock<std::monostate> CONFIGURATION;

// Both "claude_code" and "claude-code" are admitted; client_value turns the first into the second
// when the arguments are built.
constexpr const char* kSetupTools[] = {"codex",         "claude_code",    "claude-code",
                                       "codex-desktop", "claude-desktop", "chatgpt-desktop"};

bool is_setup_tool(std::string_view tool) {
  for (const char* t : kSetupTools)
    if (tool == t) return true;
  return false;
}

// Owns the parser handle, so every return of validate_endpoint frees it. The handle is null when
// curl could not allocate it, which the caller must test.
struct UrlHandle {
  CURLU* url = curl_url();
  ~UrlHandle() { curl_url_cleanup(url); }
};

// With `empty_counts` false, a part that is there but empty is taken as absent. validate_endpoint
// allows this for the user name only; an empty password, query or fragment is refused.
bool has_part(CURLU* url, CURLUPart part, bool empty_counts) {
  char* value = nullptr;
  if (curl_url_get(url, part, &value, 0) != CURLUE_OK) return false;
  bool present = value && (empty_counts || *value != '\0');
  // curl_url_get hands over an allocated string that the caller must free, also when it is empty.
  curl_free(value);
  return present;
}

// The path answered once it can be handed to the program as text.
Result<std::string> program_text(const std::filesystem::path& program) {
  auto text = program.string();
  if (!text::is_valid_utf8(text)) return err(kCliPathInvalid);
  return text;
}

// An error here means the run gave no output to read. Otherwise parse_report answers, whatever the
// program's exit.
Result<SetupResult> run_configure(const std::string& program, std::vector<std::string> args,
                                  const CancelFlag& cancel) {
  auto run = ai_tool_setup_process::run(program, args, cancel);
  if (!run) return err(std::move(run).error());
  // The flag is read after the run, so a cancel that arrived while the child was working is seen.
  return parse_report(*run, cancel->load());
}

}  // namespace

// Set on this one file by the build, so that a change of the stand-in's
// origin recompiles nothing else.
#ifndef TARVELS_SERVICE_ORIGIN
#define TARVELS_SERVICE_ORIGIN ""
#endif

std::string mcp_endpoint_for(std::string_view service_origin) {
  return std::string(service_origin.empty() ? std::string_view(hosts::kServiceWebOrigin) : service_origin) + "/mcp";
}

std::string service_mcp_endpoint() { return mcp_endpoint_for(TARVELS_SERVICE_ORIGIN); }

std::optional<std::string> validate_endpoint(std::string_view endpoint, std::string_view expected) {
  // The match is on exact text: a trailing slash or a different letter case is already a mismatch.
  // The URL checks below therefore judge the expected value too, and refuse a service origin that
  // carries a password or query.
  if (endpoint != expected) return kEndpointMismatch;
  UrlHandle handle;
  if (!handle.url) return kInvalidEndpoint;
  // curl needs a null-terminated string, which a string_view does not promise.
  std::string text(endpoint);
  if (curl_url_set(handle.url, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return kInvalidEndpoint;
  // A "?" or "#" always opens a query or a fragment, also an empty one,
  // which the parser would drop.
  if (text.find_first_of("?#") != std::string::npos) return kInvalidEndpoint;
  if (has_part(handle.url, CURLUPART_USER, false) || has_part(handle.url, CURLUPART_PASSWORD, true) ||
      has_part(handle.url, CURLUPART_QUERY, true) || has_part(handle.url, CURLUPART_FRAGMENT, true))
    return kInvalidEndpoint;
  return std::nullopt;
}

std::optional<std::string> validate_endpoint(std::string_view endpoint) {
  return validate_endpoint(endpoint, service_mcp_endpoint());
}

std::string client_value(std::string_view tool) {
  if (tool == "claude_code") return "claude-code";
  return std::string(tool);
}

// For the tool "claude_code" the list starts mcp, configure, --client, claude-code. Each value is
// an element of its own, so spaces in a path need no quoting here.
std::vector<std::string> configure_args(std::string_view tool, const std::string& endpoint,
                                        const std::string& account_id, const std::string& user_id,
                                        const std::string& program, std::string_view last) {
  std::vector<std::string> args{"mcp",          "configure",  "--client",  client_value(tool),
                                "--endpoint",   endpoint,     "--account-id", account_id,
                                "--user-id",    user_id,      "--executable", program,
                                "--json"};
  // An empty element would reach the program as an argument of its own, so it is left out.
  if (!last.empty()) args.emplace_back(last);
  return args;
}

// The returned path has passed three checks: it was found, it is absolute, and the program there
// answered the probe. The probe shares the caller's flag, so a cancel can already end the work
// here.
Result<std::filesystem::path> cli(const shell::App& app, const CancelFlag& cancel) {
  auto program = bundled_cli::resolve_cli_binary(app);
  if (!program) return err(kCliUnavailable);
  if (!program->is_absolute()) return err(kCliNotAbsolute);
  auto probe = ai_tool_setup_process::run(program->string(), {"mcp", "capabilities", "--json"}, cancel);
  if (!probe) return err(std::move(probe).error());
  auto parsed = json::parse(probe->stdout_text);
  bool offers_setup = false;
  // A failed run, output that is no JSON object, or a missing `hostSetup` all leave offers_setup
  // false and end in the "too old" message.
  if (probe->success && parsed && parsed->is_object()) {
    auto it = parsed->find("hostSetup");
    // Only the unsigned integer 1 is accepted. The values 2, 1.0 and "1" are refused, so a program
    // with a different set-up interface is not driven with these arguments.
    offers_setup = it != parsed->end() && it->is_number_unsigned() && it->get<std::uint64_t>() == 1;
  }
  if (!offers_setup) return err(kCliTooOld);
  return *program;
}

Result<SetupResult> inspect(const shell::App& app, const SetupRequest& request, const CancelFlag& cancel) {
  // Checked before any child is started, so a wrong endpoint costs no run.
  if (auto refused = validate_endpoint(request.mcp_url)) return err(std::move(*refused));
  auto program = cli(app, cancel);
  if (!program) return err(std::move(program).error());
  auto path = program_text(*program);
  if (!path) return err(std::move(path).error());
  return run_configure(*path,
                       configure_args(request.tool, request.mcp_url, request.account_id, request.user_id, *path,
                                      "--dry-run"),
                       cancel);
}

Result<SetupResult> configure(const shell::App& app, const SetupRequest& request, const CancelFlag& cancel) {
  // Taken before the checks, so a worker that had to wait looks at the endpoint and the program
  // only after the earlier one has finished.
  auto guard = CONFIGURATION.lock();
  if (guard.was_poisoned()) return err(kSetupUnavailable);
  if (auto refused = validate_endpoint(request.mcp_url)) return err(std::move(*refused));
  auto program = cli(app, cancel);
  if (!program) return err(std::move(program).error());
  auto path = program_text(*program);
  if (!path) return err(std::move(path).error());
  auto report = run_configure(*path,
                              configure_args(request.tool, request.mcp_url, request.account_id, request.user_id,
                                             *path, request.replace ? "--replace" : ""),
                              cancel);
  // An error holds no report, so it must leave before the state is read below.
  if (!report) return report;
  // The desktop app reads its configuration only when it starts.
  if (report->state == "authorized" && config_group(request.tool) == "claude-desktop")
    report->message += kRestartClaudeSentence;
  return report;
}

Result<SetupResult> run_ai_tool_setup(shell::App& app, const SetupRequest& request, const std::string& operation_id,
                                      const std::string& action) {
  // Refused before registration, so a bad request leaves no entry behind.
  if ((action != "configure" && action != "authorize") || !is_setup_tool(request.tool)) return err(kUnsupportedAction);

  auto cancel = ai_tool_setup_process::new_cancel_flag();
  {
    // The inner block releases the lock before the worker starts. Held any longer, it would keep
    // the cancel functions out for the whole run and block the removal below.
    auto operations = OPERATIONS.lock();
    if (operations.was_poisoned()) return err(kSetupUnavailable);
    // Any entry refuses the new set-up, whatever its id, so an entry left behind would block all
    // later ones.
    if (!operations->empty()) return err(kAnotherSetupRunning);
    operations->emplace(operation_id, cancel);
  }

  // The lambda gives Removal a scope that ends with the worker, on a normal return and on an
  // exception alike.
  auto outcome = [&] {
    // Whatever the outcome, the next set-up may start once this one ended.
    struct Removal {
      const std::string& id;
      ~Removal() {
        auto operations = OPERATIONS.lock();
        if (!operations.was_poisoned()) operations->erase(id);
      }
    } removal{operation_id};
    // `cancel` is captured by value and shares its state with the registry's copy, while `app` and
    // `request` are references and must outlive the worker.
    return on_blocking_pool<SetupResult>(app, kSetupFailed,
                                         [&app, request, cancel]() { return configure(app, request, cancel); });
  }();

  // Only this exact error text becomes a "cancelled" result; other errors stay errors. A cancelled
  // run that still gave output has already been through parse_report.
  if (!outcome && outcome.error() == ai_tool_setup_process::kCancelled) return result("cancelled", kCancelledMessage);
  return outcome;
}

Result<SetupResult> inspect_ai_tool_setup(shell::App& app, const SetupRequest& request) {
  return on_blocking_pool<SetupResult>(app, kInspectionFailed, [&app, request]() {
    // Nothing cancels a dry run.
    return inspect(app, request, ai_tool_setup_process::new_cancel_flag());
  });
}

void cancel_all_ai_tool_setups() {
  auto operations = OPERATIONS.lock();
  if (operations.was_poisoned()) return;
  // Only sets the flag and does not wait for the worker, which removes its own entry.
  for (auto& [id, cancel] : *operations) cancel->store(true);
}

void cancel_ai_tool_setup(std::string_view operation_id) {
  auto operations = OPERATIONS.lock();
  if (operations.was_poisoned()) return;
  // An unknown or finished id is ignored. The map's std::less<> allows the lookup by string_view
  // without building a string.
  if (auto it = operations->find(operation_id); it != operations->end()) it->second->store(true);
}

}  // namespace tarvels::ai_tool_setup
