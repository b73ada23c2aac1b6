#pragma once
// The reading side of a supervised child: one capture per output stream, a
// byte buffer that never grows past its cap, a flag for output that did not
// fit, and a one-message signal from the reader thread when its stream ended.
// The reader drains the pipe to its end whatever the cap, so a child never
// blocks on a full pipe because we stopped keeping its output.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "common/poison_lock.h"
#include "common/process.h"
#include "common/result.h"

namespace tarvels::ai_tool_setup_process {

// One callable shared by both readers of a child; it may be called from
// both reader threads at once and is not told which stream a chunk is from.
using ChunkCallback = std::shared_ptr<const std::function<void(std::string_view chunk)>>;

inline constexpr std::size_t kChunkSize = 4096;

// The one-message channel from a reader to the runner.
class DoneChannel {
 public:
  struct State {
    std::mutex mutex;
    std::condition_variable cv;
    bool sent = false;
    bool sender_gone = false;
  };

  // The reader's end: sends at most once; dropping it unsent also counts
  // as the end of the reader.
  class Sender {
   public:
    explicit Sender(std::shared_ptr<State> s) : state_(std::move(s)) {}
    Sender(Sender&&) noexcept = default;
    Sender& operator=(Sender&&) = delete;
    Sender(const Sender&) = delete;
    ~Sender();
    void send();

   private:
    std::shared_ptr<State> state_;
  };

  DoneChannel() : state_(std::make_shared<State>()) {}
  Sender sender() const { return Sender(state_); }
  // True once the message came or the sender is gone; false when the
  // deadline passes first. A deadline already past does not wait.
  bool wait_until(std::chrono::steady_clock::time_point deadline) const;

 private:
  std::shared_ptr<State> state_;
};

class Capture {
 public:
  // What the reader thread shares with the runner.
  struct Shared {
    PoisonLock<std::string> buffer;
    std::atomic<bool> truncated{false};
  };

  Capture() : shared_(std::make_shared<Shared>()) {}

  // Starts the detached reader thread for `pipe`. Fails only when no thread
  // can be started; the pipe is then closed.
  Status start(process::UniqueFd pipe, std::size_t cap, ChunkCallback callback);

  // The reader thread's body: reads chunks of at most 4,096 bytes until the
  // end of the stream or a read error (interrupted reads are retried), hands
  // each chunk to the callback before any capping, keeps what fits under the
  // cap, sets the flag when a chunk did not fit whole, drops chunks once the
  // buffer lock is poisoned; then signals and closes the pipe.
  static void read(process::UniqueFd pipe, DoneChannel::Sender done, std::shared_ptr<Shared> shared,
                   std::size_t cap, ChunkCallback callback);

  // The kept bytes as text, invalid UTF-8 replaced by U+FFFD; empty when
  // the buffer lock is poisoned.
  std::string text() const;
  bool finished(std::chrono::steady_clock::time_point deadline) const { return done_.wait_until(deadline); }
  bool truncated() const { return shared_->truncated.load(); }

  // Tests only: the state a failed holder leaves behind.
  void poison_for_tests() { shared_->buffer.lock().poison(); }

 private:
  std::shared_ptr<Shared> shared_;
  DoneChannel done_;
};

}  // namespace tarvels::ai_tool_setup_process
