/*
 * Checks that one instance runs at a time and that a later launch passes its links to it over a
 * Unix socket and ends. The first tests start real driver processes under a temporary home and
 * question them with JSON requests; a test waits for the first driver to answer before it launches
 * another, except where the race itself is tested. The later tests call the guard's functions in
 * this process and fork a child that plays another user, which takes root.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include "support/driver_process.h"
#include "shell/single_instance.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"
#include "support/window_events.h"

namespace tarvels {
namespace {

using testing::without_log_records;

using testing::DriverProcess;
using testing::launch_to_end;

std::filesystem::path instance_folder(const testing::TempHome& home) {
  return home.root() / "run" / "app.tarvels.desktop";
}

// Once the driver answers, its facilities, the guard among them, are up.
void wait_ready(DriverProcess& d) { ASSERT_EQ(d.request(R"({"op":"windows"})")["ok"], true); }

// Gives a null Json when there is no main window, which callers use both to check that it is
// closed and to poll for its return.
Json main_window(DriverProcess& d) {
  auto windows = d.request(R"({"op":"windows"})")["value"];
  for (auto& w : windows)
    if (w["label"] == "main") return w;
  return Json(nullptr);
}

TEST(SingleInstance, SecondLaunchHandsOverItsLinkAndEnds) {
  struct Case {
    const char* name;
    bool close_main_first;
  };
  for (const Case& c : {Case{"main open", false}, Case{"main closed", true}}) {
    SCOPED_TRACE(c.name);
    // Declared before the driver, so it is destroyed after it and the home outlives the process
    // using it.
    testing::TempHome home;
    DriverProcess first;
    wait_ready(first);
    if (c.close_main_first) {
      first.request(R"({"op":"close","label":"main"})");
      EXPECT_TRUE(main_window(first).is_null());
    } else {
      // Moves the focus to another window first. Otherwise the "focused":true expected after the
      // second launch could be left over from the start.
      first.request(R"({"op":"open_window","label":"settings"})");
      first.request(R"({"op":"focus","label":"settings"})");
      EXPECT_EQ(main_window(first)["focused"], false);
    }

    EXPECT_EQ(launch_to_end({"tarvels://x"}), 0);

    EXPECT_EQ(main_window(first), json::parse(R"({"label":"main","visible":true,"focused":true})").value());
    EXPECT_EQ(first.request(R"({"op":"deep_link_queue"})")["value"],
              json::parse(R"({"links":["tarvels://x"],"taken":false})").value());
    EXPECT_EQ(without_log_records(first.request(R"({"op":"events","window":"main"})")["value"]),
              json::parse(R"([{"event":"deep-link://new-url","payload":["tarvels://x"]}])").value());
    // The driver has to end before the socket is looked for, since a running instance still has
    // it.
    EXPECT_EQ(first.finish(), 0);
    // The instance removes its socket when it ends; the lock file stays.
    EXPECT_FALSE(std::filesystem::exists(instance_folder(home) / "instance.sock"));
  }
}

TEST(SingleInstance, LaunchLinksAndForwardedLinksQueueOnceInArrivalOrder) {
  testing::TempHome home;
  DriverProcess first({"tarvels://a"});
  wait_ready(first);
  EXPECT_EQ(launch_to_end({"tarvels://b", "tarvels://a", "--flag", "https://example.com/x"}), 0);
  EXPECT_EQ(first.request(R"({"op":"deep_link_queue"})")["value"]["links"],
            json::parse(R"(["tarvels://a","tarvels://b"])").value());
}

TEST(SingleInstance, StaleSocketOfAKilledInstanceIsReclaimed) {
  testing::TempHome home;
  {
    DriverProcess killed;
    wait_ready(killed);
    // Ends the process without letting it clean up, which is how the socket file is left behind.
    killed.kill_hard();
  }
  // Asserted because without the leftover socket the rest would only test an ordinary start.
  ASSERT_TRUE(std::filesystem::exists(instance_folder(home) / "instance.sock"));

  DriverProcess next;
  wait_ready(next);
  EXPECT_EQ(launch_to_end({"tarvels://after"}), 0);
  EXPECT_EQ(next.request(R"({"op":"deep_link_queue"})")["value"]["links"],
            json::parse(R"(["tarvels://after"])").value());
}

TEST(SingleInstance, TwoLaunchesRacingOverAStaleSocketMakeOneInstance) {
  testing::TempHome home;
  {
    DriverProcess killed;
    wait_ready(killed);
    killed.kill_hard();
  }
  // Started without waiting in between, so both meet the stale socket at about the same time. They
  // carry the same link, so the expected queue is one entry whichever of them wins.
  DriverProcess a({"tarvels://r"}), b({"tarvels://r"});
  // Exactly one of them ends by itself, having handed over its launch.
  int a_status = -1, b_status = -1;
  // Polls without blocking, with -1 standing for "still running", and gives up after 3000 sleeps
  // of 10 ms, about 30 seconds.
  for (int i = 0; i < 3000 && a_status == -1 && b_status == -1; ++i) {
    a_status = testing::wait_status(a.pid(), WNOHANG);
    b_status = testing::wait_status(b.pid(), WNOHANG);
    if (a_status == -1 && b_status == -1) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(a_status != -1 || b_status != -1) << "neither launch handed over";
  ASSERT_FALSE(a_status != -1 && b_status != -1) << "both launches ended";
  // The one still running is the instance. The other's exit status has already been collected by
  // wait_status, so its DriverProcess is told so through reaped() at the end.
  DriverProcess& instance = a_status == -1 ? a : b;
  EXPECT_EQ(a_status == -1 ? b_status : a_status, 0);
  EXPECT_EQ(instance.request(R"({"op":"deep_link_queue"})")["value"]["links"],
            json::parse(R"(["tarvels://r"])").value());
  (&instance == &a ? b : a).reaped();
}

TEST(SingleInstance, DriverOpsForLaunchesReopensAndOpenedLinks) {
  testing::TempHome home;
  DriverProcess d;
  wait_ready(d);
  EXPECT_EQ(d.request(R"({"op":"launch","args":["tarvels://one"]})"),
            json::parse(R"({"ok":true,"value":{"status":0}})").value());
  EXPECT_EQ(d.request(R"({"op":"open_urls","urls":["tarvels://two","tarvels://one"]})")["ok"], true);
  EXPECT_EQ(d.request(R"({"op":"open_urls","urls":"tarvels://x"})")["ok"], false);
  EXPECT_EQ(d.request(R"({"op":"deep_link_queue"})")["value"]["links"],
            json::parse(R"(["tarvels://one","tarvels://two"])").value());

  d.request(R"({"op":"close","label":"main"})");
  EXPECT_EQ(d.request(R"({"op":"reopen"})")["ok"], true);
  // The reopen comes back to the main thread as a task of its own.
  Json main;
  // A null result means that the reopen has not been carried out yet. The loop allows 10000 tries,
  // at least 10 seconds, before the comparison below fails.
  for (int i = 0; i < 10000 && main.is_null(); ++i) {
    main = main_window(d);
    if (main.is_null()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(main, json::parse(R"({"label":"main","visible":true,"focused":true})").value());
  EXPECT_EQ(d.finish(), 0);
}

// ---- the guard's parts ----

using ScratchDir = testing::TempDir;

// Used as both user and group id. The error text expected in
// ASocketOfAnotherUserIsNotSentTheLaunch spells out this number, so change the two together.
constexpr uid_t kNobody = 65534;

TEST(SingleInstance, ConnectionsOfAnotherUserAreRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  // The folder is open to others and the socket is set to 0777 below, so file permissions do not
  // keep the child out. The refusal has to come from the listener's check of who is connecting.
  ScratchDir dir(0755);
  std::atomic<int> handled{0};
  auto socket = dir.path() / "instance.sock";
  auto listener = shell::InstanceListener::listen(socket, [&](shell::InstanceMessage) { ++handled; });
  ASSERT_TRUE(listener.ok()) << listener.error();
  ::chmod(socket.c_str(), 0777);

  pid_t child = ::fork();
  if (child == 0) {
    // The group goes first, since after setuid the process may no longer change it. The child
    // leaves through _exit so that it does not run the parent's cleanup. Status 3 means it could
    // not change user, 1 that the launch was not acknowledged, and the parent accepts only 1.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    auto sent = shell::send_to_instance(socket, {{"prog", "tarvels://x"}, "/"},
                                        std::chrono::steady_clock::now() + std::chrono::seconds(5));
    ::_exit(sent.ok() ? 0 : 1);
  }
  EXPECT_EQ(testing::wait_status(child), 1) << "the other user's launch was acknowledged";
  EXPECT_EQ(handled.load(), 0);

  // The same message from this user is taken.
  auto sent = shell::send_to_instance(socket, {{"prog"}, "/"}, std::chrono::steady_clock::now() + std::chrono::seconds(5));
  EXPECT_TRUE(sent.ok()) << sent.error();
  EXPECT_EQ(handled.load(), 1);
}

TEST(SingleInstance, ASocketOfAnotherUserIsNotSentTheLaunch) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  // Open to everyone, because the child has to create its socket here after giving up root.
  ScratchDir dir(0777);
  auto socket = dir.path() / "foreign.sock";
  int ready[2], report[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(report), 0);
  pid_t child = ::fork();
  if (child == 0) {
    // A listener of another user that reports how many bytes it was sent.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, socket.c_str(), sizeof addr.sun_path - 1);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 1) != 0) ::_exit(4);
    (void)!::write(ready[1], "r", 1);
    int c = ::accept(fd, nullptr, nullptr);
    char buf[256];
    long total = 0;
    ssize_t n;
    while ((n = ::read(c, buf, sizeof buf)) > 0) total += n;
    (void)!::write(report[1], &total, sizeof total);
    ::_exit(0);
  }
  char r;
  // Waits until the child is listening; otherwise the connection could be tried before the socket
  // exists.
  ASSERT_EQ(::read(ready[0], &r, 1), 1);
  auto sent = shell::send_to_instance(socket, {{"prog", "tarvels://auth/callback?code=secret"}, "/"},
                                      std::chrono::steady_clock::now() + std::chrono::seconds(5));
  ASSERT_FALSE(sent.ok());
  EXPECT_EQ(sent.error(), "the single-instance socket belongs to user 65534");
  // Starts at -1 so that the 0 expected below can only have come from the child. The child reports
  // after its connection is closed, so the number is final.
  long received = -1;
  ASSERT_EQ(::read(report[0], &received, sizeof received), static_cast<ssize_t>(sizeof received));
  // Zero bytes means that the owner is checked before anything is written, so the link and its
  // query never leave this process.
  EXPECT_EQ(received, 0);
  EXPECT_EQ(testing::wait_status(child), 0);
  for (int fd : {ready[0], ready[1], report[0], report[1]}) ::close(fd);
}

TEST(SingleInstance, GuardFolderMustBeThisUsersOwn) {
  ScratchDir root(0700);
  // Not created here, so the function has to make this folder, whereas loose exists with 0755 and
  // has to be narrowed.
  auto plain = root.path() / "plain";
  auto loose = root.path() / "loose";
  std::filesystem::create_directory(loose);
  ::chmod(loose.c_str(), 0755);
  auto link = root.path() / "link";
  std::filesystem::create_directory_symlink(loose, link);

  EXPECT_TRUE(shell::ensure_owned_private_dir(plain).ok());
  EXPECT_TRUE(shell::ensure_owned_private_dir(loose).ok());
  for (const auto& p : {plain, loose}) {
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u) << p;
  }
  // The link points to a folder that was just accepted, so it is refused for being a link.
  EXPECT_FALSE(shell::ensure_owned_private_dir(link).ok());
  // Giving a folder to another user takes root, so only this part is left out for other users.
  if (::geteuid() == 0) {
    auto foreign = root.path() / "foreign";
    std::filesystem::create_directory(foreign);
    ASSERT_EQ(::chown(foreign.c_str(), kNobody, kNobody), 0);
    auto st = shell::ensure_owned_private_dir(foreign);
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error(), foreign.string() + " belongs to another user");
  }
}

TEST(SingleInstance, DeepLinkArgumentsAreThoseOfTheConfiguredSchemes) {
  std::vector<std::string> args{"/x/tarvels-desktop", "--identifier", "tarvels://a", "TARVELS://B?q=1",
                                "https://example.com/", "tarvels:", "a tarvels://c", "1tarvels://d", "tarvelsx://e"};
  EXPECT_EQ(shell::deep_link_arguments(args, {"tarvels"}),
            (std::vector<std::string>{"tarvels://a", "TARVELS://B?q=1", "tarvels:"}));
  EXPECT_TRUE(shell::deep_link_arguments(args, {}).empty());
}

}  // namespace
}  // namespace tarvels
