/*
 * Checks how a capture drains a pipe on a reader of its own, keeps the output up to a cap, hands
 * each chunk to a callback and signals when it is done. The capture tests write into a real pipe,
 * wait on finished(), and then compare the kept text with what the callback counted. The last test
 * drives the done signal by itself.
 */
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "cli_agent/ai_tool_setup_process/capture.h"

namespace tarvels::ai_tool_setup_process {
namespace {

using Clock = std::chrono::steady_clock;

// Totals shared between the callback, which runs while the capture reads, and the test, which
// looks at them after finished() has answered.
struct Seen {
  std::mutex mutex;
  std::size_t bytes = 0;
  std::size_t largest = 0;
};

ChunkCallback counting(std::shared_ptr<Seen> seen) {
  return std::make_shared<const std::function<void(std::string_view)>>([seen](std::string_view chunk) {
    std::lock_guard lock(seen->mutex);
    seen->bytes += chunk.size();
    seen->largest = std::max(seen->largest, chunk.size());
  });
}

// Feeds `data` through a real pipe into a capture and waits for its reader.
void feed(Capture& capture, std::size_t cap, const std::string& data, ChunkCallback callback) {
  int fds[2];
  ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
  ASSERT_TRUE(capture.start(process::UniqueFd(fds[0]), cap, std::move(callback)).ok());
  // Written from a second thread because a pipe holds a limited amount: the 1 MiB case blocks in
  // write() until the capture has drained part of it. Closing the write end gives the reader its
  // end of file, without which finished() would wait out its 30 seconds.
  std::thread writer([w = fds[1], data] {
    std::string_view rest(data);
    while (!rest.empty()) {
      ssize_t n = ::write(w, rest.data(), rest.size());
      if (n <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(w);
  });
  writer.join();
  ASSERT_TRUE(capture.finished(Clock::now() + std::chrono::seconds(30)));
}

// "ab\xC3\xA9" is 4 bytes; cap 3 leaves a lone C3, which text() shows as U+FFFD (EF BF BD), so the
// text can be longer than the cap. The literal "a\xFF" "b" is split because the hex escape would
// otherwise take in the b.
TEST(OutputCapture, CapsAndTruncation) {
  struct Case {
    const char* name;
    std::size_t cap;
    std::string data;
    std::string text;
    bool truncated;
  } cases[] = {
      {"nothing printed", 10, "", "", false},
      {"cap of 0 keeps nothing", 0, "a", "", true},
      {"exactly the cap", 5, "abcde", "abcde", false},
      {"one byte past the cap", 5, "abcdef", "abcde", true},
      {"chunk larger than the room", 100, std::string(4096, 'y'), std::string(100, 'y'), true},
      {"multi-byte character cut at the cap", 3, "ab\xC3\xA9", "ab\xEF\xBF\xBD", true},
      {"invalid bytes kept, shown replaced", 8, "a\xFF" "b", "a\xEF\xBF\xBD" "b", false},
      {"flood well past the cap", 65536, std::string(1 << 20, 'z'), std::string(65536, 'z'), true},
  };
  for (const auto& c : cases) {
    Capture capture;
    auto seen = std::make_shared<Seen>();
    feed(capture, c.cap, c.data, counting(seen));
    EXPECT_EQ(capture.text(), c.text) << c.name;
    EXPECT_EQ(capture.truncated(), c.truncated) << c.name;
    // The callback sees every byte, whatever the cap, in chunks of 4,096 at most.
    EXPECT_EQ(seen->bytes, c.data.size()) << c.name;
    EXPECT_LE(seen->largest, kChunkSize) << c.name;
  }
}

TEST(OutputCapture, PoisonedBufferKeepsNothingButStillDrains) {
  Capture capture;
  capture.poison_for_tests();
  auto seen = std::make_shared<Seen>();
  feed(capture, 1024, "hello", counting(seen));
  EXPECT_EQ(capture.text(), "");
  EXPECT_EQ(seen->bytes, 5u);
}

TEST(OutputCapture, AThrowingCallbackEndsTheReaderAsLost) {
  Capture capture;
  auto cb = std::make_shared<const std::function<void(std::string_view)>>(
      [](std::string_view) { throw std::runtime_error("callback failed"); });
  int fds[2];
  ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
  ASSERT_TRUE(capture.start(process::UniqueFd(fds[0]), 16, cb).ok());
  // The write end stays open until the check is over, so no end of file can stop the reader here;
  // the throw does.
  ASSERT_EQ(::write(fds[1], "x", 1), 1);
  // The reader is gone (its end of the channel dropped), which counts as done.
  EXPECT_TRUE(capture.finished(Clock::now() + std::chrono::seconds(30)));
  ::close(fds[1]);
}

// A channel counts as done once its sender has sent or been destroyed. A deadline already past
// turns the wait into a plain look at that state.
TEST(DoneSignal, DeadlinesAndLostSenders) {
  {
    DoneChannel ch;
    auto sender = ch.sender();
    EXPECT_FALSE(ch.wait_until(Clock::now() - std::chrono::seconds(1)));  // past, nothing sent
    sender.send();
    EXPECT_TRUE(ch.wait_until(Clock::now() - std::chrono::seconds(1)));  // past, but already sent
  }
  {
    DoneChannel ch;
    { auto sender = ch.sender(); }  // dropped without sending
    EXPECT_TRUE(ch.wait_until(Clock::now()));
  }
  {
    DoneChannel ch;
    auto sender = ch.sender();
    std::thread t([s = std::move(sender)]() mutable { s.send(); });
    EXPECT_TRUE(ch.wait_until(Clock::now() + std::chrono::seconds(30)));
    t.join();
  }
}

}  // namespace
}  // namespace tarvels::ai_tool_setup_process
