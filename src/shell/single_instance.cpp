/*
 * Keeps a program to one running instance per user and hands later launches to the first. Each
 * launch tries a file lock in a private folder: the winner listens on a Unix socket beside it,
 * while the others send their arguments and working directory there and exit once acknowledged.
 * The listener thread serves one connection at a time and waits, for a bounded time, for the
 * program's callback before it replies. Listening replaces the socket file, so the lock must be
 * taken first and kept while the listener runs.
 */
#include "shell/single_instance.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "app_context/context.h"
#include "common/fs.h"
#include "common/json.h"
#include "common/process.h"
#include "common/runtime.h"
#include "shell/log.h"

namespace tarvels::shell {
namespace {

constexpr std::string_view kTarget = "tarvels_desktop_lib::single_instance";
// Arguments of one launch are small; anything larger is not ours.
constexpr std::uint32_t kMaxFrame = 1u << 20;
// How long a connected client may take to send its message.
constexpr auto kReadBound = std::chrono::seconds(2);
// How long the running instance waits for its callback before it answers.
constexpr auto kCallbackBound = std::chrono::seconds(10);

std::string errno_text(int e) { return std::strerror(e); }

using Fd = process::UniqueFd;

// Turns a fixed deadline into a poll timeout. A passed deadline gives 0, not a negative number,
// which poll would take as "wait forever"; the cap means that one wait lasts at most a minute.
int remaining_ms(std::chrono::steady_clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() < 0 ? 0 : static_cast<int>(std::min<long long>(left.count(), 60'000));
}

Status write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // send may take only part of the bytes, so the loop continues from the count already sent.
    // MSG_NOSIGNAL makes a closed peer come back as an error instead of a SIGPIPE that could end
    // the process.
    ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return err("could not send: " + errno_text(errno));
    }
    done += static_cast<std::size_t>(n);
  }
  return {};
}

// Fills the buffer completely or fails. The deadline is absolute and the wait is worked out again
// before each read, so a peer that sends one byte at a time cannot stretch it. A size of 0
// succeeds without touching the socket.
Status read_exact(int fd, char* out, std::size_t size, std::chrono::steady_clock::time_point deadline) {
  std::size_t done = 0;
  while (done < size) {
    pollfd p{fd, POLLIN, 0};
    int r = ::poll(&p, 1, remaining_ms(deadline));
    if (r < 0) {
      if (errno == EINTR) continue;
      return err("could not wait for an answer: " + errno_text(errno));
    }
    if (r == 0) return err("no answer in time");
    ssize_t n = ::recv(fd, out + done, size - done, 0);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return err("could not receive: " + errno_text(errno));
    }
    if (n == 0) return err("the connection was closed");
    done += static_cast<std::size_t>(n);
  }
  return {};
}

// A frame: four bytes of big-endian length, then that many bytes of JSON.
Status write_frame(int fd, const Json& value) {
  std::string body = json::dump(value);
  std::string frame(4, '\0');
  auto n = static_cast<std::uint32_t>(body.size());
  // Most significant byte first: a body of 258 bytes gets the header 00 00 01 02, which read_frame
  // puts together again as 256 + 2.
  for (int i = 0; i < 4; ++i) frame[i] = static_cast<char>((n >> (24 - 8 * i)) & 0xff);
  return write_all(fd, frame + body);
}

Result<Json> read_frame(int fd, std::chrono::steady_clock::time_point deadline) {
  unsigned char head[4];
  if (auto st = read_exact(fd, reinterpret_cast<char*>(head), 4, deadline); !st) return err(st.error());
  std::uint32_t n = (std::uint32_t(head[0]) << 24) | (std::uint32_t(head[1]) << 16) | (std::uint32_t(head[2]) << 8) |
                    std::uint32_t(head[3]);
  // The length comes from the peer, so it is checked before the buffer is allocated. Exactly
  // 1,048,576 bytes still passes.
  if (n > kMaxFrame) return err("a message of " + std::to_string(n) + " bytes is too large");
  std::string body(n, '\0');
  if (auto st = read_exact(fd, body.data(), n, deadline); !st) return err(st.error());
  return json::parse(body);
}

// Asks the kernel for the user id at the other end, so the answer does not depend on what the peer
// writes. Both the sender and the listener compare it with their own effective user before they
// exchange a message.
Result<uid_t> peer_uid(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
    return err("could not read the peer's credentials: " + errno_text(errno));
  return cred.uid;
}

Result<sockaddr_un> socket_address(const std::filesystem::path& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string& s = path.native();
  // The comparison is >= because the terminating zero must fit too: a path may have at most one
  // byte less than sun_path holds.
  if (s.size() >= sizeof addr.sun_path) return err("the socket path " + s + " is too long");
  std::memcpy(addr.sun_path, s.c_str(), s.size() + 1);
  return addr;
}

Result<InstanceMessage> read_message(const Json& v) {
  if (!v.is_object()) return err("a message is a JSON object");
  InstanceMessage m;
  auto args = json::field(v, "args", json::as_string_list);
  if (!args) return err(args.error());
  auto cwd = json::field(v, "cwd", json::as_string);
  if (!cwd) return err(cwd.error());
  m.args = std::move(args).value();
  m.cwd = std::move(cwd).value();
  return m;
}

// Decides what claim_instance does next. Refused ends the claim at once, while NotListening
// (connect failed) and NoAnswer (connected, but no valid acknowledgement) are tried again until
// the deadline.
enum class SendFailure { NotListening, Refused, NoAnswer };

Result<void, std::pair<SendFailure, std::string>> try_send(const std::filesystem::path& socket,
                                                           const InstanceMessage& message,
                                                           std::chrono::steady_clock::time_point deadline) {
  using E = std::pair<SendFailure, std::string>;
  auto addr = socket_address(socket);
  if (!addr) return err_value(E{SendFailure::Refused, addr.error()});
  Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (fd.get() < 0) return err_value(E{SendFailure::Refused, "could not make a socket: " + errno_text(errno)});
  int rc;
  do {
    rc = ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved first, because building the message text may allocate and change errno.
    int e = errno;
    return err_value(E{SendFailure::NotListening, "could not connect to " + socket.string() + ": " + errno_text(e)});
  }
  // The arguments can carry sign-in links; they go to this user only.
  auto uid = peer_uid(fd.get());
  if (!uid) return err_value(E{SendFailure::Refused, uid.error()});
  if (*uid != ::geteuid())
    return err_value(E{SendFailure::Refused, "the single-instance socket belongs to user " + std::to_string(*uid)});
  Json body = Json::object();
  body["args"] = message.args;
  body["cwd"] = message.cwd;
  if (auto st = write_frame(fd.get(), body); !st) return err_value(E{SendFailure::NoAnswer, st.error()});
  auto ack = read_frame(fd.get(), deadline);
  if (!ack) return err_value(E{SendFailure::NoAnswer, ack.error()});
  if (!ack->is_object() || ack->value("ok", false) != true)
    return err_value(E{SendFailure::NoAnswer, "the running instance did not accept the launch"});
  return {};
}

bool valid_scheme(std::string_view s) {
  // A scheme starts with a letter, followed by letters, digits, "+", "-" or ".": "a+b" passes,
  // "1a" does not.
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  return true;
}

}  // namespace

// ---- folders and arguments ----

std::filesystem::path instance_dir(const std::string& identifier) {
  // A relative or unset runtime folder is passed over. /tmp is shared between users, so the
  // fallback name carries the user id, as in "name-1000", to keep their instances apart.
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run == '/') return std::filesystem::path(run) / identifier;
  return std::filesystem::path("/tmp") / (identifier + "-" + std::to_string(::geteuid()));
}

// Makes sure that the folder is a real directory, owned by this user and closed to others, whether
// it was just made or existed before. An existing folder of this user with wider permissions is
// tightened rather than refused.
Status ensure_owned_private_dir(const std::filesystem::path& dir) {
  std::error_code ec;
  if (dir.has_parent_path()) ec = fs::create_private_dirs(dir.parent_path());
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
    return err("could not create " + dir.string() + ": " + errno_text(errno));
  // O_NOFOLLOW turns down a symbolic link in the last path component. The owner check and the
  // permission change then use this descriptor, so both concern the same folder even if the path
  // is replaced in between.
  Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.get() < 0) return err(dir.string() + " is not a folder of its own: " + errno_text(errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return err("could not inspect " + dir.string() + ": " + errno_text(errno));
  if (st.st_uid != ::geteuid()) return err(dir.string() + " belongs to another user");
  if ((st.st_mode & 07777) != 0700 && ::fchmod(fd.get(), 0700) != 0)
    return err("could not protect " + dir.string() + ": " + errno_text(errno));
  return {};
}

std::vector<std::string> process_arguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  std::size_t start = 0;
  // Each argument ends with a zero byte, and empty ones are kept: "a", 0, 0, "b", 0 gives "a", ""
  // and "b". The program name comes first. If the file cannot be read, the list is empty.
  while (start < all.size()) {
    auto end = all.find('\0', start);
    if (end == std::string::npos) end = all.size();
    args.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return args;
}

std::vector<std::string> deep_link_arguments(const std::vector<std::string>& args,
                                             const std::vector<std::string>& schemes) {
  std::vector<std::string> links;
  for (const auto& a : args) {
    auto colon = a.find(':');
    if (colon == std::string::npos) continue;
    std::string_view scheme(a.data(), colon);
    // Rules out options and paths that merely contain a colon: "--url=app:x" has the candidate
    // scheme "--url=app", which starts with "-".
    if (!valid_scheme(scheme)) continue;
    for (const auto& s : schemes) {
      if (scheme.size() != s.size()) continue;
      bool same = true;
      // The comparison ignores case, so "APP:x" matches the scheme "app". The argument is passed
      // on as written, and the break adds it once even if the scheme list repeats itself.
      for (std::size_t i = 0; i < s.size(); ++i)
        same &= std::tolower(static_cast<unsigned char>(scheme[i])) == std::tolower(static_cast<unsigned char>(s[i]));
      if (same) {
        links.push_back(a);
        break;
      }
    }
  }
  return links;
}

// ---- listener ----

Result<std::unique_ptr<InstanceListener>> InstanceListener::listen(std::filesystem::path socket,
                                                                   InstanceHandler handler) {
  auto addr = socket_address(socket);
  if (!addr) return err(addr.error());
  // bind fails on an existing path, so a socket file left by an ended instance has to go first.
  // This is sound only while the caller holds the instance lock, as otherwise it could cut off a
  // live listener.
  if (::unlink(socket.c_str()) != 0 && errno != ENOENT)
    return err("could not remove the stale socket " + socket.string() + ": " + errno_text(errno));
  Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (fd.get() < 0) return err("could not make a socket: " + errno_text(errno));
  if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr) != 0)
    return err("could not listen on " + socket.string() + ": " + errno_text(errno));
  if (::listen(fd.get(), 16) != 0) return err("could not listen on " + socket.string() + ": " + errno_text(errno));
  Fd wake(::eventfd(0, EFD_CLOEXEC));
  if (wake.get() < 0) return err("could not make an event descriptor: " + errno_text(errno));
  // Until the releases below, the local descriptors close themselves on an early return. The
  // thread starts last because loop reads both descriptor fields; it holds a plain pointer to the
  // object, which the destructor keeps valid by joining.
  std::unique_ptr<InstanceListener> l(new InstanceListener());
  l->socket_ = std::move(socket);
  l->handler_ = std::move(handler);
  l->listen_fd_ = fd.release();
  l->wake_fd_ = wake.release();
  l->thread_ = std::thread([p = l.get()] { p->loop(); });
  return l;
}

InstanceListener::~InstanceListener() { stop(); }

// Wakes the thread through the event descriptor and joins it before closing anything, so loop
// never polls a closed or reused descriptor. It waits for a connection being served to finish. A
// second call does nothing, since the thread is no longer joinable and both descriptors are -1.
void InstanceListener::stop() {
  if (thread_.joinable()) {
    std::uint64_t one = 1;
    (void)!::write(wake_fd_, &one, sizeof one);
    thread_.join();
  }
  if (listen_fd_ >= 0) {
    ::close(listen_fd_);
    listen_fd_ = -1;
    ::unlink(socket_.c_str());
  }
  if (wake_fd_ >= 0) {
    ::close(wake_fd_);
    wake_fd_ = -1;
  }
}

void InstanceListener::loop() {
  for (;;) {
    pollfd p[2] = {{listen_fd_, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
    int r = ::poll(p, 2, -1);
    if (r < 0) {
      if (errno == EINTR) continue;
      log::error(kTarget, "the single-instance listener stopped: {}", errno_text(errno));
      return;
    }
    // Checked before the listening socket, so a stop request wins over a connection that is
    // already waiting.
    if (p[1].revents) return;
    if (!(p[0].revents & POLLIN)) continue;
    int c = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) continue;
    Fd conn(c);
    serve(conn.get());
  }
}

// Handles one launch on the listener thread. A refused or malformed message gets no reply: loop
// closes the connection, and the sender sees that as NoAnswer.
void InstanceListener::serve(int fd) {
  auto uid = peer_uid(fd);
  if (!uid) {
    log::warn(kTarget, "refused a launch message: {}", uid.error());
    return;
  }
  if (*uid != ::geteuid()) {
    log::warn(kTarget, "refused a launch message from user {}", *uid);
    return;
  }
  auto frame = read_frame(fd, std::chrono::steady_clock::now() + kReadBound);
  if (!frame) {
    log::warn(kTarget, "ignored a launch message: {}", frame.error());
    return;
  }
  auto message = read_message(*frame);
  if (!message) {
    log::warn(kTarget, "ignored a launch message: {}", message.error());
    return;
  }
  // The handler runs before the reply, so an acknowledged sender knows that its launch has been
  // handed over. A failed reply is ignored, as the launch has been processed by then.
  if (handler_) handler_(std::move(message).value());
  (void)write_frame(fd, Json{{"ok", true}});
}

// ---- client and claim ----

Status send_to_instance(const std::filesystem::path& socket, const InstanceMessage& message,
                        std::chrono::steady_clock::time_point deadline) {
  auto r = try_send(socket, message, deadline);
  if (!r) return err(r.error().second);
  return {};
}

// Closing the descriptor releases the flock. The lock file itself stays on disk, since its mere
// presence does not mean that an instance runs.
InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

Result<InstanceClaim, ClaimError> claim_instance(const std::filesystem::path& dir, const InstanceMessage& message,
                                                 InstanceHandler handler, std::chrono::milliseconds bound) {
  // The false flag means that no running instance was involved; SingleInstancePlugin::setup then
  // carries on without the guard instead of ending the launch.
  auto setup_error = [](std::string m) { return err_value(ClaimError{std::move(m), false}); };
  if (auto st = ensure_owned_private_dir(dir); !st) return setup_error(st.error());
  auto socket = dir / "instance.sock";
  auto lock_path = dir / "instance.lock";
  // Tested here so that a path that is too long counts as a set-up problem. In try_send it would
  // come back as Refused and be reported as a running instance.
  if (auto addr = socket_address(socket); !addr) return setup_error(addr.error());
  Fd lock(::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (lock.get() < 0) return setup_error("could not open " + lock_path.string() + ": " + errno_text(errno));

  auto deadline = std::chrono::steady_clock::now() + bound;
  std::string last;
  for (;;) {
    // The lock is tried again on each round without blocking, so a launch that finds the holder
    // gone takes over as the first instance. The handler is moved only here, where both outcomes
    // return.
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) {
      auto listener = InstanceListener::listen(socket, std::move(handler));
      if (!listener) return setup_error(listener.error());
      InstanceClaim claim;
      claim.lock = std::make_unique<InstanceLock>(lock.release());
      claim.listener = std::move(listener).value();
      return claim;
    }
    if (errno != EWOULDBLOCK && errno != EINTR)
      return setup_error("could not lock " + lock_path.string() + ": " + errno_text(errno));
    auto sent = try_send(socket, message, deadline);
    if (sent) {
      InstanceClaim claim;
      claim.forwarded = true;
      return claim;
    }
    if (sent.error().first == SendFailure::Refused) return err_value(ClaimError{sent.error().second, true});
    last = sent.error().second;
    // The holder is still starting (not listening yet) or is ending (and
    // will release the lock); either resolves itself shortly.
    if (std::chrono::steady_clock::now() >= deadline)
      return err_value(ClaimError{"the running instance did not answer: " + last, true});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// ---- the facility ----

struct SingleInstancePlugin::Sync {
  std::mutex mutex;
  std::condition_variable cv;
  bool exiting = false;
};

SingleInstancePlugin::SingleInstancePlugin(Callback callback)
    : callback_(std::move(callback)), sync_(std::make_shared<Sync>()) {}

// The listener thread calls back into this object, so it is joined before the members go away.
SingleInstancePlugin::~SingleInstancePlugin() {
  if (claim_.listener) claim_.listener->stop();
}

void SingleInstancePlugin::setup(App& app) {
  InstanceMessage self;
  self.args = process_arguments();
  std::error_code ec;
  // The error-code form does not throw; if the folder cannot be read, an empty path is sent.
  self.cwd = std::filesystem::current_path(ec).string();
  auto claim = claim_instance(instance_dir(app.context().identifier), self,
                              [this, &app](InstanceMessage m) { handle(app, std::move(m)); });
  if (!claim) {
    if (claim.error().instance_running) {
      // Starting a second instance beside a live one would have both write
      // the same files; this launch ends instead, and says why.
      log::error(kTarget, "Another instance is running but did not answer: {}", claim.error().message);
      // _Exit skips the flushing of stdio buffers along with destructors and exit handlers, so
      // pending output is written out by hand.
      std::fflush(stdout);
      std::fflush(stderr);
      std::_Exit(1);
    }
    log::warn(kTarget, "The single-instance guard is off: {}", claim.error().message);
    return;
  }
  if (claim->forwarded) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
  }
  // The listener thread is already running at this point, so a launch may arrive before this
  // assignment. handle therefore relies on callback_ and sync_, not on claim_.
  claim_ = std::move(claim).value();
}

// Runs on the listener thread and hands the callback to the runtime, then waits until it finishes,
// 10 seconds pass or the application exits. In all three cases it returns normally, and the sender
// is acknowledged.
void SingleInstancePlugin::handle(App& app, InstanceMessage message) {
  struct Done {
    bool done = false;
  };
  // Held by shared_ptr and captured by value, since the task may still set it after the wait has
  // timed out and this function has returned.
  auto done = std::make_shared<Done>();
  auto sync = sync_;
  app.runtime().spawn([&app, callback = callback_, message, done, sync] {
    try {
      if (callback) callback(app, message.args, message.cwd);
    } catch (const std::exception& e) {
      // A std::exception is logged and still counts as finished, so the sender does not have to
      // sit out the full wait.
      log::error(kTarget, "the second-launch callback failed: {}", e.what());
    }
    std::lock_guard l(sync->mutex);
    done->done = true;
    sync->cv.notify_all();
  });
  {
    std::unique_lock l(sync->mutex);
    sync->cv.wait_for(l, kCallbackBound, [&] { return done->done || sync->exiting; });
  }
  auto links = deep_link_arguments(message.args, app.context().deep_link_schemes);
  if (!links.empty()) {
    // Posted because this is the listener thread, while run events belong on the main thread. It
    // comes after the wait, so a callback that finishes in time has run before the links are
    // opened.
    app.run_on_main_thread([&app, links] { app.dispatch_run_event(RunEvent{RunEventKind::Opened, 0, links}); });
  }
}

// The flag must be set before stop: stop joins the listener thread, which may be waiting in handle
// for a callback, and without the flag the exit could hang there for up to 10 seconds. The flag
// stays set, so a later launch does not wait either.
void SingleInstancePlugin::on_run_event(App&, const RunEvent& event) {
  if (event.kind != RunEventKind::Exit) return;
  {
    std::lock_guard l(sync_->mutex);
    sync_->exiting = true;
    sync_->cv.notify_all();
  }
  if (claim_.listener) claim_.listener->stop();
}

}  // namespace tarvels::shell
