/*
 * Runs the install, update and sign-in commands of the AI command-line tools and keeps what can be
 * shown about them. admit lets an operation into the registry; run_operation then probes the
 * computer, runs the planned command with a tap that fills Progress while output arrives, and
 * stores the verdict through finish. Progress is read and written under its own lock, and snapshot
 * hands out a copy. The cancel flag sits outside that lock: cancel_all_operations sets it, the
 * process runner receives it, and finish reads it to choose the verdict.
 */
#include "ai_integration/ai_cli_setup/operations.h"

#include <cstdlib>

#include "cli_agent/agent_serve/agent_serve.h"
#include "common/json.h"
#include "common/text.h"
#include "cli_agent/pane_mailbox/pane_mailbox.h"
#include "shell/log.h"

namespace tarvels::ai_cli_setup {

namespace stdfs = std::filesystem;
namespace process = ai_tool_setup_process;

PoisonLock<Registry>& OPERATIONS = *new PoisonLock<Registry>();
std::atomic<std::uint64_t> NEXT_SEQ{1};

// Only raises the flags and doesn't wait for the programs to end. Finished operations get theirs
// raised too, which leaves a verdict that finish has already stored as it is.
void cancel_all_operations() {
  auto registry = OPERATIONS.lock();
  if (registry.was_poisoned()) return;
  for (auto& [id, operation] : *registry) operation->cancel->store(true);
}

namespace {

constexpr std::string_view kOperationsLog = "tarvels_desktop_lib::ai_cli_setup";

// Where the last Unicode white-space character of valid UTF-8 text begins;
// npos without one.
std::size_t last_white_space(std::string_view s) {
  // The lead byte gives the length, and each following byte adds six bits: C3 A9 is two bytes long
  // and becomes 0x03 << 6 | 0x29 = 0xE9. The result is a byte offset, so it can cut the text
  // without splitting a character.
  std::size_t found = std::string_view::npos;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    if (i + n > s.size()) break;
    char32_t c = n == 1 ? b : b & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    if (ai_cli_install::is_white_space(c)) found = i;
    i += n;
  }
  return found;
}

std::optional<std::uint64_t> now_ms() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  // A clock set before 1970 gives no time, since the cast to unsigned would turn it into a huge
  // one.
  if (since.count() < 0) return std::nullopt;
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

// Opens the messages of finish; all sign-in variants share the last one.
std::string label(SetupStep step) {
  if (step == SetupStep::Install) return "The install";
  if (step == SetupStep::Update) return "The update";
  return "Sign-in";
}

Json optional_text(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }

}  // namespace

Json to_json(const SetupSnapshot& s) {
  Json out = Json::object();
  out["status"] = s.status;
  out["lines"] = Json::array();
  for (const auto& line : s.lines) out["lines"].push_back(line);
  out["signInUrl"] = optional_text(s.sign_in_url);
  out["message"] = optional_text(s.message);
  out["endedAtMs"] = s.ended_at_ms ? Json(*s.ended_at_ms) : Json(nullptr);
  return out;
}

Operation::Operation(std::uint64_t s, SetupTool t, SetupStep st)
    : seq(s), tool(t), step(st), cancel(process::new_cancel_flag()) {}

// The caller holds the registry's lock and each progress lock is taken inside it, so code that
// holds a progress lock must not go on to take the registry's.
std::optional<std::string> admit(Registry& registry, const std::string& id, std::shared_ptr<Operation> operation) {
  for (auto& [_, other] : registry) {
    auto progress = other->progress.lock();
    if (progress.was_poisoned() || progress->status == "running") return std::string(kAnotherRunning);
  }
  // No entry is running at this point, so dropping one loses only a finished result. With finished
  // entries a (Codex) and b (Claude Code), admitting c for Codex removes a and keeps b. This has
  // to come before the move below, because the lambda still reads the operation.
  std::erase_if(registry, [&](const auto& entry) { return entry.second->tool == operation->tool; });
  registry[id] = std::move(operation);
  return std::nullopt;
}

process::ChunkCallback install_tap(std::shared_ptr<Operation> operation) {
  return std::make_shared<const std::function<void(std::string_view)>>(
      [operation = std::move(operation)](std::string_view chunk) {
        // Held for the whole chunk, so a snapshot sees the lines from before or after it, never
        // from the middle.
        auto progress = operation->progress.lock();
        if (progress.was_poisoned()) return;
        for (char byte : chunk) {
          // A carriage return ends a line as well, so "a\r\n" ends two: "a" and an empty one.
          // display_line decides whether a line is kept and in what form.
          if (byte == '\n' || byte == '\r') {
            std::string line;
            std::swap(line, progress->partial);
            if (auto shown = ai_cli_install::display_line(text::lossy_utf8(line))) {
              progress->lines.push_back(std::move(*shown));
              // The 201st line pushes out the oldest, which bounds memory for a long install.
              if (progress->lines.size() > kKeptLines) progress->lines.pop_front();
            }
          } else if (progress->partial.size() < kLineBytes) {
            // Bytes past the first 4096 of a line are dropped until the next line end. Raw bytes
            // are kept and decoded only with the full line, so a character split over two chunks
            // stays whole.
            progress->partial.push_back(byte);
          }
        }
      });
}

process::ChunkCallback sign_in_tap(std::shared_ptr<Operation> operation) {
  // Shared by pointer because the callback is const and yet has to add to the text from one call
  // to the next.
  auto buffer = std::make_shared<PoisonLock<std::string>>();
  return std::make_shared<const std::function<void(std::string_view)>>(
      [operation = std::move(operation), buffer](std::string_view chunk) {
        auto progress = operation->progress.lock();
        // The first address found stays; later output is ignored.
        if (progress.was_poisoned() || progress->sign_in_url) return;
        auto seen = buffer->lock();
        if (seen.was_poisoned()) return;
        *seen += text::lossy_utf8(chunk);
        // An address counts only once white space has followed it, so that
        // one split over two chunks is not taken half.
        auto ws = last_white_space(*seen);
        auto settled = ws == std::string_view::npos ? std::string_view() : std::string_view(*seen).substr(0, ws);
        if (auto url = ai_cli_install::sign_in_url(settled)) {
          progress->sign_in_url = std::move(*url);
          seen->clear();
        } else if (seen->size() > kSignInTextBytes) {
          // Keeps the newest 2048 bytes or slightly fewer: at 2100 bytes the cut starts at 52 and
          // moves past continuation bytes. The text then still begins with a whole character, as
          // last_white_space needs.
          auto cut = seen->size() - kSignInTextBytes;
          while (cut < seen->size() && (static_cast<unsigned char>((*seen)[cut]) & 0xC0) == 0x80) ++cut;
          seen->erase(0, cut);
        }
      });
}

void finish(Operation& operation, SetupStep step, const Outcome& outcome) {
  // Cancellation is tested first, so a stopped program's error or failed exit is reported as
  // cancelled, and so is a program that succeeded after the flag was raised.
  const bool cancelled = operation.cancel->load();
  auto progress = operation.progress.lock();
  if (progress.was_poisoned()) return;
  const auto what = label(step);
  std::string status = "failed", message;
  if (cancelled) {
    status = "cancelled";
    message = what + " was cancelled.";
  } else if (!outcome) {
    message = outcome.error();
  } else if (outcome->success && !outcome->timed_out) {
    status = "succeeded";
  } else if (outcome->timed_out) {
    // Reached even if the run also reports success, since the branch above demands that it didn't
    // time out.
    message = what + " took too long and was stopped.";
  } else if (!ai_cli_install::is_sign_in(step) && !progress->lines.empty()) {
    // Only install_tap collects lines, so a failed sign-in has none to point to and gets the
    // general advice below.
    message = what + " didn't finish. Its output is above.";
  } else {
    message = what + " didn't finish. Try again, or run the command in a terminal to see why.";
  }
  progress->status = std::move(status);
  progress->message = message.empty() ? std::nullopt : std::optional<std::string>(std::move(message));
  progress->ended_at_ms = now_ms();
}

std::optional<SetupSnapshot> snapshot(Operation& operation) {
  auto progress = operation.progress.lock();
  if (progress.was_poisoned()) return std::nullopt;
  return SetupSnapshot{progress->status, {progress->lines.begin(), progress->lines.end()}, progress->sign_in_url,
                       progress->message, progress->ended_at_ms};
}

void request_beat(shell::App& app) {
  if (auto st = pane_mailbox::request_tool_check(agent_serve::mailbox_dirs(app)); !st)
    log::warn(kOperationsLog, "Could not ask the runner to check its tools: {}", st.error());
}

Outcome run_step(const std::shared_ptr<Operation>& operation, const ProbeResult& probed, const StepTimeouts& timeouts) {
  auto planned = ai_cli_install::plan(operation->tool, operation->step, probed.probe);
  // This error passes through finish like a failed run, so its text becomes the operation's
  // message.
  if (!planned.planned) return err(kNoCommand);
  const bool sign_in = ai_cli_install::is_sign_in(operation->step);
  process::ProcessInvocation invocation;
  if (const char* home = std::getenv("HOME"); home && *home) invocation.cwd = stdfs::path(home);
  invocation.program = planned.planned->program.string();
  invocation.args = planned.planned->args;
  // The PATH the probe searched, so that programs the command looks up by name are sought in the
  // same folders.
  invocation.env = {{"PATH", probed.search_path}};
  // The taps take the output as it arrives, and finish reads only the success and time-out
  // results, so no captured text is needed here.
  invocation.stdout_cap = 0;
  invocation.stderr_cap = 0;
  invocation.timeout = sign_in ? timeouts.sign_in : timeouts.install_or_update;
  return process::run_streamed(invocation, sign_in ? sign_in_tap(operation) : install_tap(operation),
                               operation->cancel,
                               sign_in ? process::CleanupMode::BeforeOutput : process::CleanupMode::AtEnd);
}

void run_operation(const std::shared_ptr<Operation>& operation, const WorkerDeps& deps) {
  auto probed = deps.probe(operation->tool);
  auto outcome = run_step(operation, probed, deps.timeouts);
  finish(*operation, operation->step, outcome);
  // Follows every verdict, failed and cancelled ones included, and comes after finish so that the
  // result is already stored when the request goes out.
  if (deps.beat) deps.beat();
}

void setup_worker(shell::App& app, const std::shared_ptr<Operation>& operation) {
  WorkerDeps deps;
  // Both callbacks hold the application by reference; they are used only until run_operation
  // returns.
  deps.probe = [&app](SetupTool tool) { return probe(app, tool); };
  deps.beat = [&app] { request_beat(app); };
  run_operation(operation, deps);
}

}  // namespace tarvels::ai_cli_setup
