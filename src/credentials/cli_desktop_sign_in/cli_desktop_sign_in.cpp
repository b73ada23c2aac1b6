/*
 * Runs the bundled CLI's sign-in and answers the caller from the first line it prints. A reader
 * thread turns the child's output into lines and passes them through a shared Lines queue to one
 * receiver. If the first line announces a pending sign-in, a detached thread takes over the child,
 * the reader and the claim, and logs how the run ends. Otherwise the child is stopped before the
 * answer is returned. IN_FLIGHT allows one sign-in at a time and stays set until the Claim object
 * is destroyed.
 */
#include "credentials/cli_desktop_sign_in/cli_desktop_sign_in.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "cli_agent/agent_pane_device/agent_pane_device.h"
#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/json.h"
#include "common/process.h"
#include "common/runtime.h"
#include "common/text.h"
#include "shell/commands.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace tarvels::cli_desktop_sign_in {

namespace {

constexpr std::string_view kTarget = "tarvels_desktop_lib::cli_desktop_sign_in";
// Bounds only the wait for the first line. Once a sign-in is pending, the background thread waits
// without a limit.
constexpr auto kFirstLineLimit = std::chrono::seconds(30);
// A last line goes into the log cut to this many characters.
constexpr std::size_t kLoggedLineLimit = 200;

// Set by the command handler and cleared by the destructor of Claim; a second start in between is
// answered with "busy".
std::atomic<bool> IN_FLIGHT{false};

// Held by whoever ends the work; releases the claim exactly once.
class Claim {
 public:
  // Creating a Claim does not set the flag, so one may be made only after IN_FLIGHT has been
  // taken. Copying is disabled because a second object would clear the flag early.
  Claim() = default;
  Claim(const Claim&) = delete;
  Claim& operator=(const Claim&) = delete;
  ~Claim() { IN_FLIGHT.store(false); }
};

// Lines of the child's output, from the reader thread to one receiver.
class Lines {
 public:
  void push(std::string line) {
    std::lock_guard lock(m_);
    q_.push_back(std::move(line));
    cv_.notify_all();
  }
  // Wakes a waiting receiver for good. Lines already queued can still be taken afterwards.
  void close() {
    std::lock_guard lock(m_);
    closed_ = true;
    cv_.notify_all();
  }
  // Tells the reader that no one will take further lines; it sees this at its next non-blank line
  // and stops.
  void stop_receiving() {
    std::lock_guard lock(m_);
    receiving_ = false;
  }
  bool receiving() {
    std::lock_guard lock(m_);
    return receiving_;
  }
  // A line, or nothing when the channel closed (or the wait ran out).
  std::optional<std::string> next(std::optional<std::chrono::steady_clock::time_point> deadline) {
    std::unique_lock lock(m_);
    // Closing also satisfies the wait, but the queue is checked first afterwards, so lines pushed
    // before the close are delivered before the end is reported.
    auto ready = [&] { return !q_.empty() || closed_; };
    if (deadline)
      cv_.wait_until(lock, *deadline, ready);
    else
      cv_.wait(lock, ready);
    if (q_.empty()) return std::nullopt;
    auto line = std::move(q_.front());
    q_.pop_front();
    return line;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::string> q_;
  bool closed_ = false, receiving_ = true;
};

// Splits the pipe's bytes into lines whatever the size of each read. If "ab\r\ncd" arrives, "ab"
// is passed on and "cd" waits in the buffer for its newline or the end of the output. Owning the
// pipe, it closes it on return.
void read_lines(process::UniqueFd pipe, std::shared_ptr<Lines> lines) {
  std::string buffer;
  char chunk[8192];
  // Returns whether reading should go on. Blank lines are skipped, while invalid UTF-8 or a
  // receiver that has left ends the reading.
  auto emit = [&](std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!text::is_valid_utf8(line)) return false;
    if (text::trim(line).empty()) return true;
    if (!lines->receiving()) return false;
    lines->push(std::move(line));
    return true;
  };
  bool go = true;
  while (go) {
    ssize_t n = ::read(pipe.get(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    buffer.append(chunk, static_cast<std::size_t>(n));
    for (auto nl = buffer.find('\n'); go && nl != std::string::npos; nl = buffer.find('\n')) {
      go = emit(buffer.substr(0, nl));
      buffer.erase(0, nl + 1);
    }
  }
  // The output may end without a newline; the rest is then the last line.
  if (go && !buffer.empty()) emit(buffer);
  // Reached on every way out of the loop, since a receiver waiting without a deadline would
  // otherwise never wake.
  lines->close();
}

// Drops ASCII control characters, so child output cannot break up or restyle a log record, and
// then shortens long text.
std::string loggable(const std::string& line) {
  std::string out;
  for (char c : line)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
  if (out.size() > kLoggedLineLimit) {
    // The limit counts bytes, so the cut can fall inside a UTF-8 character. The steps below remove
    // trailing continuation bytes and then their lead byte. If a three-byte character starts at
    // offset 198, two of its bytes survive the cut and both are removed, leaving 198 bytes before
    // the ellipsis.
    out.resize(kLoggedLineLimit);
    while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
    if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
    out += "…";
  }
  return out;
}

// Signals the whole process group first, so that helpers started by the child end too, and then
// waits so that no zombie process remains.
void end_child(process::Child& child) {
  child.kill_group();
  (void)child.kill();
  (void)child.wait();
}

// Takes ownership of everything the running sign-in needs, so the command can return while the
// user approves the code. The claim lives in the thread's closure and is released only after the
// outcome has been handled.
void finish_in_background(process::Child child, std::shared_ptr<Lines> lines, std::thread reader,
                          std::unique_ptr<Claim> claim) {
  std::thread([child = std::move(child), lines, reader = std::move(reader), claim = std::move(claim)]() mutable {
    // Keeps only the latest line, which serves as the reason in the log when the exit is
    // unsuccessful. Draining until the queue closes also comes before waiting for the child, so
    // its output is consumed while it runs.
    std::string last;
    while (auto line = lines->next(std::nullopt)) last = std::move(*line);
    auto status = child.wait();
    reader.join();
    if (!status)
      log::warn(kTarget, "Terminal CLI sign-in did not finish: {}", status.error());
    else if (status->success()) {
      agent_pane_device::forget_device();
      log::info(kTarget, "Terminal CLI signed in as the desktop user");
    } else {
      log::warn(kTarget, "Terminal CLI sign-in exited with {}: {}", status->to_string(), loggable(last));
    }
  }).detach();
}

// Holding the claim by value means that an early return releases it; only the pending path hands
// it on.
Result<Json> start(const shell::App& app, const std::string& api_url, const std::string& user_id, bool replace,
                   std::unique_ptr<Claim> claim) {
  auto program = bundled_cli::resolve_cli_binary(app);
  if (!program) return err("Bundled CLI binary not found in app resources.");
  auto command = bundled_cli::quiet_command(*program);
  command.args(sign_in_args(api_url, user_id, replace));
  command.set_stdin(process::Stdio::null()).set_stdout(process::Stdio::piped()).set_stderr(process::Stdio::null());
  auto child = command.spawn();
  if (!child) return err("Failed to run the bundled CLI: " + child.error());
  if (!child->stdout_pipe.valid()) return err("The bundled CLI has no output stream.");
  auto lines = std::make_shared<Lines>();
  std::thread reader(read_lines, std::move(child->stdout_pipe), lines);

  // Nothing comes back both when the time runs out and when the output ends without a usable line,
  // so both give the same error.
  auto first = lines->next(std::chrono::steady_clock::now() + kFirstLineLimit);
  Result<Json> outcome = first ? parse_first_line(*first) : err("The bundled CLI did not start sign-in in time.");
  if (outcome && outcome->value("state", "") == "pending") {
    finish_in_background(std::move(*child), lines, std::move(reader), std::move(claim));
    return outcome;
  }
  // Reached for failures and for "already_signed_in" alike. The child must be ended before the
  // join, because the reader may be blocked on a pipe that the child still holds open.
  lines->stop_receiving();
  end_child(*child);
  reader.join();
  return outcome;
}

}  // namespace

std::vector<std::string> sign_in_args(const std::string& api_url, const std::string& user_id, bool replace) {
  std::vector<std::string> args = {"auth", "login", "--desktop-provision", "--api-url", api_url, "--desktop-user", user_id};
  if (replace) args.emplace_back("--desktop-replace");
  return args;
}

// Rebuilds the answer from known fields, so nothing else the CLI prints reaches the caller. The
// state is checked first, then the event, then the error. A device_authorization event with a
// missing or empty userCode falls through to the error text, or to the general message if there is
// none.
Result<Json> parse_first_line(const std::string& line) {
  constexpr const char* kUnexpected = "The bundled CLI returned an unexpected sign-in response.";
  auto value = json::parse(text::trim(line));
  if (!value || !value->is_object()) return err(kUnexpected);
  const Json& o = *value;
  auto text_of = [&](const char* key) -> const Json* {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? &*it : nullptr;
  };
  if (auto s = text_of("state"); s && *s == "already_signed_in") return Json{{"state", "already_signed_in"}};
  if (auto e = text_of("event"); e && *e == "device_authorization")
    if (auto code = text_of("userCode"); code && !code->get<std::string>().empty())
      return Json{{"state", "pending"}, {"userCode", *code}};
  if (auto e = text_of("error")) return err(e->get<std::string>());
  return err(kUnexpected);
}

void install_commands(commands::CommandHandlers& table) {
  table.set_handler("start_cli_desktop_sign_in", [](const commands::CommandCall& call) -> commands::CommandResult {
    // The exchange tests and sets the flag in one step, so two simultaneous calls cannot both go
    // on. The busy answer creates no Claim, which would release the other call's flag when
    // destroyed.
    if (IN_FLIGHT.exchange(true)) return Json{{"state", "busy"}};
    // The shared pointer around the unique one keeps the lambda below copyable; start moves the
    // claim out of it when it runs.
    auto claim = std::make_shared<std::unique_ptr<Claim>>(std::make_unique<Claim>());
    auto& app = call.app();
    std::string api_url = call.text("apiUrl"), user_id = call.text("userId");
    bool replace = call.optional_boolean("replace").value_or(false);
    auto r = app.runtime()
                 .spawn_blocking<Json>("CLI sign-in",
                                       [&app, api_url, user_id, replace, claim]() -> Result<Json> {
                                         return start(app, api_url, user_id, replace, std::move(*claim));
                                       })
                 .get();
    if (!r) return commands::reject(r.error());
    return *r;
  });
}

}  // namespace tarvels::cli_desktop_sign_in
