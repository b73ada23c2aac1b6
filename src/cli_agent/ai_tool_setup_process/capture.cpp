/*
 * Drains one child output stream on a detached thread into a capped buffer and tells the runner
 * when reading has stopped. start moves the pipe and a sender into the thread, which runs read;
 * the runner waits on the done channel and then takes the text. Buffer and channel state are
 * reference-counted, so a reader that outlives its Capture still writes to live memory.
 */
#include "cli_agent/ai_tool_setup_process/capture.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "common/text.h"

namespace tarvels::ai_tool_setup_process {

DoneChannel::Sender::~Sender() {
  // Moving a sender into the thread leaves an empty one behind, whose destructor must not report
  // the reader as gone.
  if (!state_) return;
  std::lock_guard lock(state_->mutex);
  state_->sender_gone = true;
  state_->cv.notify_all();
}

void DoneChannel::Sender::send() {
  if (!state_) return;
  std::lock_guard lock(state_->mutex);
  state_->sent = true;
  state_->cv.notify_all();
}

bool DoneChannel::wait_until(std::chrono::steady_clock::time_point deadline) const {
  std::unique_lock lock(state_->mutex);
  // The predicate reads both flags under the mutex, so a signal sent before the wait began is not
  // lost.
  return state_->cv.wait_until(lock, deadline, [&] { return state_->sent || state_->sender_gone; });
}

void Capture::read(process::UniqueFd pipe, DoneChannel::Sender done, std::shared_ptr<Shared> shared,
                   std::size_t cap, ChunkCallback callback) {
  char chunk[kChunkSize];
  for (;;) {
    ssize_t n = ::read(pipe.get(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    std::string_view bytes(chunk, static_cast<std::size_t>(n));
    if (callback && *callback) (*callback)(bytes);
    auto guard = shared->buffer.lock();
    if (guard.was_poisoned()) continue;
    std::size_t kept = guard->size();
    // With a cap of 10 and 8 bytes kept, a chunk of 5 appends 2 and sets the flag; a chunk of
    // exactly 2 fits and leaves it unset.
    std::size_t room = kept >= cap ? 0 : cap - kept;
    if (room < bytes.size()) shared->truncated.store(true);
    guard->append(bytes.substr(0, std::min(room, bytes.size())));
  }
  done.send();
  pipe.reset();
}

Status Capture::start(process::UniqueFd pipe, std::size_t cap, ChunkCallback callback) {
  try {
    std::thread([pipe = std::move(pipe), done = done_.sender(), shared = shared_, cap,
                 callback = std::move(callback)]() mutable {
      // A callback that throws ends this reader like a lost one: the runner
      // sees the sender gone, and the pipe closes.
      try {
        read(std::move(pipe), std::move(done), std::move(shared), cap, std::move(callback));
      } catch (...) {
      }
    }).detach();
  } catch (const std::system_error& e) {
    return err(e.what());
  }
  return {};
}

std::string Capture::text() const {
  auto guard = shared_->buffer.lock();
  if (guard.was_poisoned()) return {};
  return text::lossy_utf8(*guard);
}

}  // namespace tarvels::ai_tool_setup_process
