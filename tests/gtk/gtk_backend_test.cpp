// The GTK backend under a real display: windows as the window system sees
// them, pages served through the asset scheme, calls over the bridge and
// events back, the permission check of pages and windows, and the exit.
#include <arpa/inet.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>

#include "desktop/app_menu/app_menu.h"
#include "common/runtime.h"
#include "harness.h"
#include "shell/log.h"
#include "shell/menu.h"

namespace tarvels::gtk_test {
namespace {

using shell::WindowEventKind;

// Values read back from a page lose their key order on the way.
nlohmann::json unordered(const Json& value) { return nlohmann::json::parse(json::dump(value)); }
// Parses expected text into the same type as the values read from a page. That type keeps members
// sorted, so comparing two of them ignores key order. Malformed text throws and fails the test.
nlohmann::json unordered(const char* text) { return nlohmann::json::parse(text); }

// ---- fixtures ----

// The page calls a command from its own script file and takes its colours
// from its own style sheet (inline ones are refused by the policy; the page
// records it if its inline script ran anyway).
std::shared_ptr<FixtureAssets> bridge_pages() {
  auto assets = std::make_shared<FixtureAssets>();
  assets->put("/index.html",
              "<!doctype html><html><head><meta charset=\"utf-8\"><title>Fixture</title>"
              "<script>window.__inlineRan = true;</script>"
              "<script src=\"/app.js\"></script>"
              "<link rel=\"stylesheet\" href=\"/app.css\"></head>"
              "<body><h1>Tarvels fixture</h1></body></html>");
  // The screenshot test looks for this background colour, rgb(12, 200, 34), in the picture it
  // takes; change both together.
  assets->put("/app.css", "html, body { margin: 0; height: 100%; background: rgb(12, 200, 34); }\n");
  // Runs on each load of a page that includes it and calls fixture_echo once. A __pageOutcome that
  // is no longer null thus tells a test that the page, the bridge and the answer all work, and
  // echo_calls rises by one per load.
  assets->put("/app.js",
              "window.__pageOutcome = null;\n"
              "window.__TARVELS__.invoke('fixture_echo', { from: 'the page' }).then(\n"
              "  function (v) { window.__pageOutcome = { ok: true, value: v }; },\n"
              "  function (e) { window.__pageOutcome = { ok: false, error: e }; });\n");
  // Has no script, so __pageOutcome stays undefined here and a test has to wait on the location
  // instead.
  assets->put("/other.html", "<!doctype html><html><body>other</body></html>");
  return assets;
}

// The application's own command table in small: answers at once, from
// another thread, with a rejection, or not at all.
struct FixtureCommands {
  // Counts fixture_echo alone, not fixture_echo_later. Tests compare it before and after a refused
  // call to show that nothing ran. It is atomic because the test reads it while the application
  // runs handlers.
  std::atomic<int> echo_calls{0};
  std::mutex mutex;
  // Filled before the command's name is looked at, so calls with unknown names leave their origin
  // here too. Guarded by the mutex above.
  std::vector<std::string> origins;

  // The returned function captures this object, which must therefore outlive the application's
  // run; the tests declare it before run_app. Returning false says the name isn't in the table,
  // and the page gets "not found". Returning true says the call was taken, even if its answer
  // comes later or not at all.
  shell::InvokeHandler handler() {
    return [this](shell::App&, const shell::Invoke& call) {
      {
        std::lock_guard l(mutex);
        origins.push_back(call.origin);
      }
      if (call.command == "fixture_echo") {
        ++echo_calls;
        call.resolver.resolve(*call.args);
      } else if (call.command == "fixture_echo_later") {
        // The thread takes its own copy of the call, since the handler returns before the answer
        // is given.
        std::thread([call] { call.resolver.resolve(*call.args); }).detach();
      } else if (call.command == "fixture_refuse") {
        call.resolver.reject("refused by the fixture");
      } else if (call.command == "fixture_refuse_record") {
        // A rejection can carry a record as well as a text; the page receives it as an object with
        // its members.
        call.resolver.reject_value(Json{{"code", "conflict"}, {"revision", 3}});
      } else if (call.command == "fixture_forget") {
        // Dropped unanswered, on another thread.
        std::thread([keep = call.resolver] {}).detach();
      } else if (call.command == "fixture_label") {
        call.resolver.resolve(Json{{"window", call.window_label}, {"webview", call.webview_label}});
      } else {
        return false;
      }
      return true;
    };
  }
};

// The events facility in small, so that listen and emit have a native side.
class FixtureEvents final : public shell::Plugin {
 public:
  std::string_view name() const override { return "fixture-events"; }
  // Pages address the plugin by this key and not by its name: a call to plugin:event|listen
  // arrives below as the command "listen".
  std::string_view command_key() const override { return "event"; }
  bool handle_command(shell::App& app, std::string_view command, const shell::Invoke& call) override {
    const Json& a = *call.args;
    // No list of listeners is kept here. The call is recorded as one text, such as listen
    // {"event":"fixture-event","handler":1}, which the events test reads back and compares.
    if (command == "listen" || command == "unlisten") {
      std::lock_guard l(mutex);
      seen.push_back(std::string(command) + " " + json::dump(a));
      call.resolver.resolve(Json(nullptr));
      return true;
    }
    if (command == "emit") {
      // Passes no target, where emit_to below passes the label the page named. A member missing
      // from the arguments makes at() throw.
      app.page_emit(std::nullopt, a.at("event").get<std::string>(), a.at("payload"));
      call.resolver.resolve(Json(nullptr));
      return true;
    }
    if (command == "emit_to") {
      app.page_emit(a.at("target").get<std::string>(), a.at("event").get<std::string>(), a.at("payload"));
      call.resolver.resolve(Json(nullptr));
      return true;
    }
    return false;
  }
  // Guards the list below, which the handler fills and a test reads from its own body.
  std::mutex mutex;
  std::vector<std::string> seen;
};

// The handler keeps a pointer to commands, so the caller's object has to live until run_app
// returns. The events plugin goes in first, and the events test relies on that when it takes the
// front of the list.
AppSpec bridge_spec(std::shared_ptr<FixtureAssets> assets, FixtureCommands& commands) {
  AppSpec spec;
  spec.context = test_context();
  spec.assets = std::move(assets);
  spec.invoke = commands.handler();
  spec.plugins.push_back(std::make_unique<FixtureEvents>());
  return spec;
}

// A loopback page server of another origin.
class LoopbackServer {
 public:
  // The port is left at zero, so the system picks a free one and getsockname reads it back. The
  // thread starts last, once the socket is listening and the port is known.
  LoopbackServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0)
      throw std::runtime_error("cannot listen on loopback");
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    // The flag has to be set before the socket is shut down: the shutdown makes a waiting accept4
    // fail, and serve() then looks at the flag to tell the end from a passing error. The join
    // comes last because the thread uses the members of this object.
    stopping_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  void put(std::string path, std::string html) {
    // Pages can be added while the server runs; serve() takes the same lock to look them up.
    std::lock_guard l(mutex_);
    pages_[std::move(path)] = std::move(html);
  }
  // The port changes from run to run, so pages and expected texts build their addresses from this.
  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  void serve() {
    // Takes one connection at a time: read the request's head, answer, close. A second client
    // waits in the listen queue meanwhile.
    while (!stopping_) {
      int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) {
        if (stopping_) return;
        continue;
      }
      std::string request;
      char buffer[4096];
      // The head may arrive in several pieces, so reading goes on to the blank line that ends it.
      // If the client closes early, what came is used; an empty request gives an empty path and so
      // a 404.
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      std::string path;
      // The path lies between the first two spaces. In "GET /remote.html HTTP/1.1" they are at 3
      // and 16, so 12 characters from position 4 give "/remote.html".
      if (auto sp = request.find(' '); sp != std::string::npos)
        path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
      std::string body, status = "200 OK";
      {
        // Held for the lookup alone. The body is copied out, so a slow client doesn't block put().
        std::lock_guard l(mutex_);
        auto it = pages_.find(path);
        if (it == pages_.end()) {
          status = "404 Not Found";
        } else {
          body = it->second;
        }
      }
      // Content-Length tells the client where the body ends. MSG_NOSIGNAL on the send keeps a
      // client that has already gone from ending the whole test program with SIGPIPE.
      std::string answer = "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " +
                           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
      ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::map<std::string, std::string> pages_;
  std::thread thread_;
};

// ---- X11 views of a window ----

unsigned long xid_of(Session& s, const std::string& label) {
  // GTK objects belong to the main thread, so the lookup runs there. The result is 0 for an
  // unknown label, and the first test expects 0 for a window that is still hidden too.
  return s.on_main([&]() -> unsigned long {
    auto w = s.window(label);
    if (!w) return 0;
    return x11_window_id(shell::gtk::native_window(*w));
  });
}

// The -1 values mark what the tool's output didn't tell. A window that really lies at -1 looks the
// same.
struct XWindowInfo {
  int x = -1, y = -1, width = -1, height = -1;
  bool viewable = false;
};

// Takes the first match. The name goes into the pattern as it is, so it must hold no characters
// special to a regex. The minus sign is allowed because a window may lie left of or above the
// screen: "Width: 1200" gives 1200, "Absolute upper-left X:  -5" gives -5.
int field(const std::string& text, const std::string& name) {
  std::smatch m;
  if (std::regex_search(text, m, std::regex(name + ":\\s*(-?\\d+)"))) return std::stoi(m[1]);
  return -1;
}

// The target is an option of xwininfo, "-id 0x..." or "-root". When the tool fails, as for a
// window that is gone, its text has none of the fields, so the result is -1 throughout and not
// viewable. That lets callers poll it without handling errors.
XWindowInfo xwininfo(const std::string& target) {
  auto out = run_program("xwininfo " + target + " 2>&1");
  XWindowInfo info;
  info.x = field(out.text, "Absolute upper-left X");
  info.y = field(out.text, "Absolute upper-left Y");
  info.width = field(out.text, "Width");
  info.height = field(out.text, "Height");
  info.viewable = out.text.find("Map State: IsViewable") != std::string::npos;
  return info;
}

// The form in which xwininfo and xprop take a window id: 255 becomes "0xff".
std::string hex(unsigned long xid) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%lx", xid);
  return buffer;
}

// A key's value in the application's desktop entry.
std::string desktop_entry_value(const std::string& key) {
  // Read from the source tree. A file that can't be opened ends the loop at once and gives the
  // same empty text as a missing key, so callers assert that the value isn't empty.
  std::ifstream entry(std::string(TARVELS_SOURCE_DIR) + "/packaging/tarvels.desktop");
  for (std::string line; std::getline(entry, line);) {
    // The equals sign is part of the match, so asking for "Icon" doesn't stop at a longer key that
    // begins with it.
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  }
  return {};
}

// ---- tests ----

TEST(GtkWindows, MainWindowMapsTitledAtItsSizeCentredAndKeepsItsMinimum) {
  TARVELS_REQUIRE_DISPLAY();
  FixtureCommands commands;
  auto spec = bridge_spec(bridge_pages(), commands);
  // As configured: created hidden; the window-state saver shows it later.
  spec.context = std::make_shared<AppContext>(*spec.context);
  // Changed on the copy made just above, because the context is held by a shared pointer and
  // another holder would see the window hidden as well.
  spec.context->windows.at(0).visible = false;
  run_app(std::move(spec), [](Session& s) {
    auto main = s.window("main");
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->is_visible());
    EXPECT_EQ(xid_of(s, "main"), 0u) << "a hidden window is not on the screen";
    // Its page runs all the same (the hidden sync window relies on it).
    auto outcome = s.wait_for("main", "window.__pageOutcome");
    ASSERT_TRUE(outcome) << outcome.error();
    EXPECT_EQ(outcome->at("ok"), Json(true));

    main->show();
    unsigned long xid = 0;
    // The X server maps the window some time after show() returns, so both an id and the viewable
    // state are awaited before measuring.
    ASSERT_TRUE(s.wait_until([&] {
      xid = xid_of(s, "main");
      return xid != 0 && xwininfo("-id " + hex(xid)).viewable;
    }));
    EXPECT_TRUE(main->is_visible());

    auto info = xwininfo("-id " + hex(xid));
    EXPECT_EQ(info.width, 1200);
    EXPECT_EQ(info.height, 800);
    auto root = xwininfo("-root");
    // On a screen 1920 wide the left edge belongs at (1920 - 1200) / 2 = 360. The one pixel of
    // slack allows for rounding when the difference is odd.
    EXPECT_NEAR(info.x, (root.width - 1200) / 2, 1);
    EXPECT_NEAR(info.y, (root.height - 800) / 2, 1);

    auto props = run_program("xprop -id " + hex(xid) + " WM_NAME WM_NORMAL_HINTS WM_CLASS").text;
    EXPECT_NE(props.find("WM_NAME(STRING) = \"Tarvels\""), std::string::npos) << props;
    EXPECT_NE(props.find("program specified minimum size: 800 by 600"), std::string::npos) << props;
    EXPECT_EQ(main->title(), "Tarvels");
    // The launcher knows the window by the entry's class and shows the
    // entry's icon for it, whatever the program that runs it is called.
    auto wm_class = desktop_entry_value("StartupWMClass");
    ASSERT_FALSE(wm_class.empty());
    EXPECT_NE(props.find("WM_CLASS(STRING) = \"" + wm_class + "\""), std::string::npos) << props;
    auto icon = desktop_entry_value("Icon");
    ASSERT_FALSE(icon.empty());
    // GTK is asked on the main thread. A null name becomes an empty text, which then fails the
    // comparison below with a readable message.
    auto default_icon = s.on_main([] {
      const char* name = gtk_window_get_default_icon_name();
      return std::string(name ? name : "");
    });
    EXPECT_EQ(default_icon, icon);

    // Asking for less than the minimum gives the minimum.
    auto g = main->geometry();
    // Only the size is changed in the geometry just read, so the position goes back as it was.
    g.width = 600;
    g.height = 400;
    main->set_geometry(g);
    // The resize arrives at the X server later. Waiting for the width to leave 1200 shows that it
    // did, and the checks after it show where it stopped: at 800 by 600, not at 600 by 400.
    ASSERT_TRUE(s.wait_until([&] { return xwininfo("-id " + hex(xid)).width != 1200; }));
    info = xwininfo("-id " + hex(xid));
    EXPECT_EQ(info.width, 800);
    EXPECT_EQ(info.height, 600);
    // The shell's own record of the size may follow the X server's, so it is waited for
    // separately.
    ASSERT_TRUE(s.wait_until([&] { return main->geometry().width == 800; }));
    EXPECT_EQ(main->geometry().height, 600);
  });
}

TEST(GtkWindows, ScreenshotShowsThePageRendered) {
  TARVELS_REQUIRE_DISPLAY();
  FixtureCommands commands;
  run_app(bridge_spec(bridge_pages(), commands), [](Session& s) {
    ASSERT_TRUE(s.wait_for("main", "window.__pageOutcome"));
    unsigned long xid = 0;
    ASSERT_TRUE(s.wait_until([&] {
      xid = xid_of(s, "main");
      return xid != 0 && xwininfo("-id " + hex(xid)).viewable;
    }));
    // The picture is taken of the whole screen, so the window's position is needed to find a point
    // inside it.
    auto info = xwininfo("-id " + hex(xid));
    std::string shot = std::string(TARVELS_GTK_TEST_OUTPUT_DIR) + "/gtk-main-window.png";
    // The page's background fills the window once it is painted.
    bool painted = s.wait_until([&] {
      // A capture that fails counts as "not painted yet" and is tried again, as is a picture that
      // can't be loaded.
      if (run_program("import -window root '" + shot + "' 2>&1").status != 0) return false;
      GError* error = nullptr;
      GdkPixbuf* image = gdk_pixbuf_new_from_file(shot.c_str(), &error);
      if (!image) {
        g_clear_error(&error);
        return false;
      }
      // Half way across and 40 pixels above the lower edge, far from the heading at the top. For a
      // 1200 by 800 window at 360, 140 that is the point 960, 900.
      int x = info.x + info.width / 2, y = info.y + info.height - 40;
      bool match = false;
      // A window reaching past the screen could put the point outside the picture, and reading
      // there would run past the pixel buffer.
      if (x < gdk_pixbuf_get_width(image) && y < gdk_pixbuf_get_height(image)) {
        // Rows may be padded, so a row is found through the rowstride and not through the width
        // times the channels.
        const guchar* p = gdk_pixbuf_get_pixels(image) + y * gdk_pixbuf_get_rowstride(image) +
                          x * gdk_pixbuf_get_n_channels(image);
        // Each channel may be off by up to 7 from the style sheet's rgb(12, 200, 34).
        match = std::abs(p[0] - 12) < 8 && std::abs(p[1] - 200) < 8 && std::abs(p[2] - 34) < 8;
      }
      g_object_unref(image);
      return match;
    });
    EXPECT_TRUE(painted) << "the page's colour never showed in " << shot;
  });
}

// The settled text has the shape that settle() gives: ok true with a value, or ok false with an
// error. Refusals can thus be compared in the same way as answers.
struct CallCase {
  const char* name;
  const char* call;      // a promise expression in the page
  const char* settled;   // the JSON it settles with
};

// All cases run one after another on a single load of the page, so a call that upset the bridge
// would show in the cases after it.
TEST(GtkBridge, PagesOfTheAssetSchemeCallCommandsAndGetOneAnswerEach) {
  TARVELS_REQUIRE_DISPLAY();
  FixtureCommands commands;
  run_app(bridge_spec(bridge_pages(), commands), [&](Session& s) {
    auto outcome = s.wait_for("main", "window.__pageOutcome");
    ASSERT_TRUE(outcome) << outcome.error();
    EXPECT_EQ(unordered(*outcome), unordered(R"({"ok":true,"value":{"from":"the page"}})"));
    EXPECT_EQ(*s.eval("main", "window.__inlineRan === undefined"), Json(true))
        << "the page's policy header did not reach the page";

    // The first case sends a quote, a backslash and the line separator U+2028 both ways. The C++
    // literal is unescaped twice: four backslashes in the source are two in the page's script and
    // one in the string it passes.
    const CallCase cases[] = {
        {"value from the main thread", "__TARVELS__.invoke('fixture_echo', { n: 42, text: 'a\"b\\\\c\\u2028d' })",
         R"({"ok":true,"value":{"n":42,"text":"a\"b\\c\u2028d"}})"},
        {"value from another thread", "__TARVELS__.invoke('fixture_echo_later', { n: 1 })",
         R"({"ok":true,"value":{"n":1}})"},
        {"no arguments", "__TARVELS__.invoke('fixture_echo')", R"({"ok":true,"value":{}})"},
        {"text rejection", "__TARVELS__.invoke('fixture_refuse', {})",
         R"({"ok":false,"error":"refused by the fixture"})"},
        {"record rejection", "__TARVELS__.invoke('fixture_refuse_record', {})",
         R"({"ok":false,"error":{"code":"conflict","revision":3}})"},
        {"dropped unanswered", "__TARVELS__.invoke('fixture_forget', {})",
         R"({"ok":false,"error":"the command ended without an answer"})"},
        {"unknown name", "__TARVELS__.invoke('no_such_command', {})",
         R"({"ok":false,"error":"Command no_such_command not found"})"},
        {"name differing in case", "__TARVELS__.invoke('FIXTURE_ECHO', {})",
         R"({"ok":false,"error":"Command FIXTURE_ECHO not found"})"},
        {"facility that is not registered", "__TARVELS__.invoke('plugin:window|set_title', { title: 'x' })",
         R"({"ok":false,"error":"Command plugin:window|set_title not found"})"},
        {"arguments that are no object", "__TARVELS__.invoke('fixture_echo', 5)",
         R"({"ok":false,"error":"the arguments of command fixture_echo must be an object"})"},
        {"calling window", "__TARVELS__.invoke('fixture_label')",
         R"({"ok":true,"value":{"window":"main","webview":"main"}})"},
    };
    for (const auto& c : cases) {
      auto got = s.settle("main", c.call);
      ASSERT_TRUE(got) << c.name << ": " << got.error();
      EXPECT_EQ(unordered(*got), unordered(c.settled)) << c.name;
    }

    // The origin handed to the command table is the page's address.
    {
      std::lock_guard l(commands.mutex);
      ASSERT_FALSE(commands.origins.empty());
      // The first origin comes from the call app.js makes while loading. It is the full address of
      // the document, not just its scheme and host.
      EXPECT_EQ(commands.origins.front(), "tarvels-asset://localhost/index.html");
    }

    // The interface itself: the window's label, not replaceable by the page,
    // and the transport gone from the page's reach.
    EXPECT_EQ(*s.eval("main", "__TARVELS__.label"), Json("main"));
    EXPECT_EQ(*s.eval("main", "Object.isFrozen(window.__TARVELS__)"), Json(true));
    // The assignment may throw or be ignored, depending on the script's mode. Both are accepted;
    // what counts is that invoke is still there afterwards.
    EXPECT_EQ(*s.eval("main", "(function(){ try { window.__TARVELS__ = 1; } catch (e) {} "
                              "return typeof window.__TARVELS__.invoke; })()"),
              Json("function"));
    EXPECT_EQ(*s.eval("main", "typeof window.__TARVELS_IPC__"), Json("undefined"));

    // A page's serialisation hooks see the arguments, never the window's key.
    auto hooked = s.settle("main",
                           "(Object.prototype.toJSON = function () { (window.__hooked = window.__hooked || [])"
                           ".push(Object.keys(this).join()); return Object.assign({}, this); },"
                           " __TARVELS__.invoke('fixture_echo', { a: 1 }).finally(function () {"
                           " delete Object.prototype.toJSON; }))");
    ASSERT_TRUE(hooked) << hooked.error();
    EXPECT_EQ(unordered(*hooked), unordered(R"({"ok":true,"value":{"a":1}})"));
    // JSON.stringify calls the hook for each object it writes while the hook is installed. One
    // entry, "a", shows that the arguments alone passed through it; a message wrapped around them
    // would have left its own keys here.
    EXPECT_EQ(unordered(*s.eval("main", "window.__hooked")), unordered(R"(["a"])"));

    // Posting to the handler directly, without the page's key, is refused.
    auto direct = s.settle("main",
                           "window.webkit.messageHandlers.tarvels.postMessage("
                           "JSON.stringify({ cmd: 'fixture_echo', args: {} })).then(JSON.parse)");
    ASSERT_TRUE(direct) << direct.error();
    // Two layers: the outer ok says that the handler's promise resolved, the inner one is the
    // bridge's own answer, a refusal.
    EXPECT_EQ(unordered(*direct), unordered(R"({"ok":true,"value":{"ok":false,
              "error":"the bridge takes calls only from the window's top frame"}})"));
  });
}

TEST(GtkBridge, EventsReachListenersWithTheirPayloadIntact) {
  TARVELS_REQUIRE_DISPLAY();
  FixtureCommands commands;
  auto spec = bridge_spec(bridge_pages(), commands);
  // Taken before the spec is moved away. The plugin stays where it is on the heap and merely
  // changes owner, so the pointer holds while the application runs, and it is used inside the body
  // alone.
  auto* events = static_cast<FixtureEvents*>(spec.plugins.front().get());
  run_app(std::move(spec), [&](Session& s) {
    ASSERT_TRUE(s.wait_for("main", "window.__pageOutcome"));
    // The function that ends the listening has no JSON form, so the page keeps it in __off for
    // later and returns its type.
    auto listened = s.settle("main",
                             "(window.__heard = [], __TARVELS__.listen('fixture-event', function (e) { "
                             "window.__heard.push(e); }).then(function (off) { window.__off = off; return typeof off; }))");
    ASSERT_TRUE(listened) << listened.error();
    EXPECT_EQ(unordered(*listened), unordered(R"({"ok":true,"value":"function"})"));

    // Texts that would end or break a script if they were pasted unescaped.
    Json payload = {{"text", "quote \" backslash \\ line\u2028para\u2029 </script> \n"},
                    {"n", 7},
                    {"list", {nullptr, true}}};
    s.app().emit_to("main", "fixture-event", payload);
    // Asks for exactly one event, so a payload delivered twice would not pass as one.
    auto heard = s.wait_for("main", "window.__heard.length === 1 && window.__heard[0]");
    ASSERT_TRUE(heard) << heard.error();
    EXPECT_EQ(heard->at("event"), Json("fixture-event"));
    EXPECT_EQ(unordered(heard->at("payload")), unordered(payload));

    // A page's own event comes back through the shell to this window.
    auto sent = s.settle("main", "__TARVELS__.emitTo('main', 'fixture-event', 'to myself')");
    ASSERT_TRUE(sent) << sent.error();
    auto second = s.wait_for("main", "window.__heard.length === 2 && window.__heard[1].payload");
    ASSERT_TRUE(second) << second.error();
    EXPECT_EQ(*second, Json("to myself"));

    // Once unlistened, the handler hears nothing more; a second listener
    // shows that later events did arrive.
    ASSERT_TRUE(s.settle("main", "window.__off()"));
    // Added after the first listener has gone. Its mark is the proof of delivery: without it, an
    // unchanged count of 2 could just mean that the event was still on its way.
    ASSERT_TRUE(s.settle("main",
                         "(window.__marks = 0, __TARVELS__.listen('fixture-event', function () { window.__marks++; })"
                         ".then(function () { return true; }))"));
    s.app().emit("fixture-event", Json(nullptr));
    ASSERT_TRUE(s.wait_for("main", "window.__marks === 1 || null"));
    EXPECT_EQ(*s.eval("main", "window.__heard.length"), Json(2));

    std::lock_guard l(events->mutex);
    // Three records: listen, unlisten and the second listen. The 1 that the first listener was
    // given as handler returns as the eventId that unlisten names. The comparison is of texts, so
    // the order of members counts.
    ASSERT_EQ(events->seen.size(), 3u);
    EXPECT_EQ(events->seen[0], R"(listen {"event":"fixture-event","handler":1})");
    EXPECT_EQ(events->seen[1], R"(unlisten {"event":"fixture-event","eventId":1})");
  });
}

TEST(GtkBridge, PagesOfOtherOriginsAndWindowsOutsideThePatternsAreRefused) {
  TARVELS_REQUIRE_DISPLAY();
  // Declared before the application runs, so it goes on serving until run_app has returned.
  LoopbackServer server;
  // Both promises leave their outcome on the window, where the test can poll for it after the
  // navigation. The remote page does have the interface; the refusal comes when it calls.
  const char* call_and_record =
      "<script>"
      "function record(name, p) { p.then(function (v) { window[name] = { ok: true, value: v }; },"
      "  function (e) { window[name] = { ok: false, error: e }; }); }"
      "record('__own', window.__TARVELS__.invoke('fixture_echo', { from: 'remote' }));"
      "record('__facility', window.__TARVELS__.invoke('plugin:event|emit', { event: 'x', payload: null }));"
      "</script>";
  server.put("/remote.html", std::string("<!doctype html><html><body>") + call_and_record + "</body></html>");
  // A framed page of another origin sees no interface; posting to the
  // handler itself gets a refusal, which it reports to the page that frames it.
  server.put("/frame.html",
             "<!doctype html><html><body><script>"
             "var report = { hasInterface: typeof window.__TARVELS__ !== 'undefined' };"
             "var h = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.tarvels;"
             "if (!h) { report.handler = false; parent.postMessage(report, '*'); } else {"
             "  report.handler = true;"
             "  h.postMessage(JSON.stringify({ cmd: 'fixture_echo', args: { from: 'frame' } })).then("
             "    function (r) { report.reply = JSON.parse(r); parent.postMessage(report, '*'); },"
             "    function (e) { report.error = String(e); parent.postMessage(report, '*'); });"
             "}</script></body></html>");

  auto assets = bridge_pages();
  assets->put("/framed.html",
              "<!doctype html><html><head><script src=\"/framed.js\"></script></head><body>"
              "<iframe src=\"" + server.origin() + "/frame.html\"></iframe></body></html>");
  assets->put("/framed.js",
              "window.addEventListener('message', function (e) { window.__frameReport = e.data; });");
  FixtureCommands commands;
  auto spec = bridge_spec(assets, commands);
  // The policy has to admit the loopback frame, or it would not load and no refusal would be
  // tested. The port isn't known in advance, hence the star.
  spec.csp = "default-src 'self'; frame-src http://127.0.0.1:*";

  run_app(std::move(spec), [&](Session& s) {
    ASSERT_TRUE(s.wait_for("main", "window.__pageOutcome"));
    int calls_from_local_pages = commands.echo_calls.load();

    // A window whose label matches no pattern: its own commands pass, the
    // facility's are refused.
    WindowConfig stranger;
    stranger.label = "stranger";
    stranger.title = "Stranger";
    ASSERT_TRUE(s.on_main([&] { return s.app().create_window(stranger).ok(); }));
    // Waits for the call this window's page makes on loading, so that it is already counted when
    // the number is taken below.
    ASSERT_TRUE(s.wait_for("stranger", "window.__pageOutcome"));
    auto facility = s.settle("stranger", "__TARVELS__.emit('fixture-event', 1)");
    ASSERT_TRUE(facility) << facility.error();
    EXPECT_EQ(unordered(*facility), unordered(R"({"ok":false,"error":"Command plugin:event|emit not allowed by ACL"})"));
    auto own = s.settle("stranger", "__TARVELS__.invoke('fixture_echo', { n: 2 })");
    ASSERT_TRUE(own) << own.error();
    EXPECT_EQ(unordered(*own), unordered(R"({"ok":true,"value":{"n":2}})"));
    // From here on the count must stand still. Neither remote.html nor framed.html loads app.js,
    // so moving between them adds no permitted call.
    calls_from_local_pages = commands.echo_calls.load();

    // The top page of another origin can call nothing at all.
    s.window("main")->navigate(server.origin() + "/remote.html");
    auto remote_own = s.wait_for("main", "window.__own");
    ASSERT_TRUE(remote_own) << remote_own.error();
    EXPECT_EQ(unordered(*remote_own), unordered(R"({"ok":false,"error":"Command fixture_echo not allowed by ACL"})"));
    auto remote_facility = s.wait_for("main", "window.__facility");
    ASSERT_TRUE(remote_facility) << remote_facility.error();
    EXPECT_EQ(unordered(*remote_facility), unordered(R"({"ok":false,"error":"Command plugin:event|emit not allowed by ACL"})"));
    EXPECT_EQ(s.window("main")->url(), server.origin() + "/remote.html");

    // A framed page of another origin inside a local page.
    s.window("main")->navigate("framed.html");
    auto report = s.wait_for("main", "window.__frameReport");
    ASSERT_TRUE(report) << report.error();
    EXPECT_EQ(report->at("hasInterface"), Json(false));
    // The web view may give the frame no message handler at all, and then there is nothing to
    // answer. If there is one, its reply has to be the refusal.
    if (report->at("handler") == Json(true)) {
      EXPECT_EQ(unordered(report->value("reply", Json())),
                unordered(R"({"ok":false,"error":"the bridge takes calls only from the window's top frame"})"))
          << json::dump(*report);
    }
    EXPECT_EQ(commands.echo_calls.load(), calls_from_local_pages) << "a command ran for a refused page";
  });
}

// Both channels of the bridge, the script message and the request, held to
// one table of refusals: a page of another origin, a frame inside a page, a
// window outside the permission patterns and a name outside the command
// table get the same texts, and no command runs for the refused ones.
TEST(GtkBridge, BothChannelsRefuseTheSameCallsWithTheSameTexts) {
  TARVELS_REQUIRE_DISPLAY();
  LoopbackServer server;
  // The page makes no call by itself; it waits for the test to name the channel.
  server.put("/remote.html",
             "<!doctype html><html><body><script>"
             "window.__call = function (way) {"
             "  return window.__TARVELS__.invoke('fixture_echo', { from: 'remote' }, { transport: way }); };"
             "</script></body></html>");
  auto assets = bridge_pages();
  // A frame of the application's own origin: it has no interface of its
  // own, so it tries each channel by hand with a key it does not have.
  assets->put("/framed.html",
              "<!doctype html><html><head></head><body><iframe src=\"/sub.html\"></iframe></body></html>");
  assets->put("/sub.html", "<!doctype html><html><head><script src=\"/sub.js\"></script></head><body></body></html>");
  // Speaks both wire forms by hand. The message channels post one JSON text and differ in the held
  // member; the request goes to /__tarvels_ipc__ with key, command and document in its headers and
  // the outcome in a response header. Each way resolves or rejects as invoke would, so settle()
  // can compare them with the other cases.
  assets->put("/sub.js",
              "window.__try = function (way) {\n"
              "  var doc = location.href;\n"
              "  if (way === 'message' || way === 'extension') {\n"
              "    return window.webkit.messageHandlers.tarvels.postMessage(JSON.stringify(\n"
              "      { token: 'forged', url: doc, held: way === 'extension', cmd: 'fixture_echo', args: {} }))\n"
              "      .then(function (r) {\n"
              "        var a = JSON.parse(r); if (a.ok) return a.value; throw a.error; });\n"
              "  }\n"
              "  return fetch('/__tarvels_ipc__', { method: 'POST', body: '{}', headers: {\n"
              "      'Tarvels-Key': 'forged', 'Tarvels-Command': 'fixture_echo',\n"
              "      'Tarvels-Document': encodeURIComponent(doc) } }).then(function (r) {\n"
              "    var ok = r.headers.get('Tarvels-Outcome') === 'ok';\n"
              "    return r.text().then(function (t) { var v = JSON.parse(t); if (ok) return v; throw v; });\n"
              "  });\n"
              "};\n");
  FixtureCommands commands;
  auto spec = bridge_spec(assets, commands);
  // 'self' covers the application's own scripts and also the /sub.html frame, since no separate
  // frame rule is given.
  spec.csp = "default-src 'self'";

  struct Case {
    const char* name;
    const char* window;
    const char* page;  // where the window goes first, or null
    const char* call;  // with WAY in place of the channel's name
    const char* settled;
    bool runs;  // whether the command runs
  };
  // The table below keeps a bare pointer into this string, so it has to outlive the cases.
  const std::string remote = server.origin() + "/remote.html";
  // The large text repeats three characters of 1, 2 and 3 bytes in UTF-8, so 100,000 times makes
  // 600,000 bytes. The page compares it itself and hands back true, so a failure doesn't print the
  // whole text.
  const Case cases[] = {
      {"an own command", "main", nullptr, "__TARVELS__.invoke('fixture_echo', { n: 1 }, { transport: WAY })",
       R"({"ok":true,"value":{"n":1}})", true},
      // Past the size from which the extension holds answers.
      {"an own command with a large answer", "main", nullptr,
       "__TARVELS__.invoke('fixture_echo', { big: 'x\u00e9\u2028'.repeat(100000) }, { transport: WAY })"
       ".then(function (v) { return v.big === 'x\u00e9\u2028'.repeat(100000); })",
       R"({"ok":true,"value":true})", true},
      {"a name outside the table", "main", nullptr, "__TARVELS__.invoke('no_such_command', {}, { transport: WAY })",
       R"({"ok":false,"error":"Command no_such_command not found"})", false},
      {"arguments that are no object", "main", nullptr, "__TARVELS__.invoke('fixture_echo', 5, { transport: WAY })",
       R"({"ok":false,"error":"the arguments of command fixture_echo must be an object"})", false},
      {"a window outside the patterns", "stranger", nullptr,
       "__TARVELS__.invoke('plugin:event|emit', { event: 'x', payload: null }, { transport: WAY })",
       R"({"ok":false,"error":"Command plugin:event|emit not allowed by ACL"})", false},
      {"a frame inside the page", "main", "framed.html", "document.querySelector('iframe').contentWindow.__try(WAY)",
       R"({"ok":false,"error":"the bridge takes calls only from the window's top frame"})", false},
      {"a page of another origin", "main", remote.c_str(), "window.__call(WAY)",
       R"({"ok":false,"error":"Command fixture_echo not allowed by ACL"})", false},
  };

  run_app(std::move(spec), [&](Session& s) {
    ASSERT_TRUE(s.wait_for("main", "window.__pageOutcome"));
    WindowConfig stranger;
    stranger.label = "stranger";
    stranger.title = "Stranger";
    ASSERT_TRUE(s.on_main([&] { return s.app().create_window(stranger).ok(); }));
    // Both pages' own calls must be over before the loop begins, as they would raise the count it
    // compares.
    ASSERT_TRUE(s.wait_for("stranger", "window.__pageOutcome"));
    // The names carry their JavaScript quotes because they are pasted into the call as they stand.
    for (const char* way : {"'message'", "'extension'", "'request'"}) {
      for (const auto& c : cases) {
        std::string label = std::string(c.name) + " over " + way;
        // Cases without a page run on the index page, which main and the stranger are showing when
        // a case begins.
        if (c.page) {
          s.window(c.window)->navigate(c.page);
          // Functions have no JSON form: wait for their type.
          ASSERT_TRUE(s.wait_for(c.window, std::string(c.page) == "framed.html"
                                                ? "(document.querySelector('iframe') && typeof document"
                                                  ".querySelector('iframe').contentWindow.__try === 'function') || null"
                                                : "(typeof window.__call === 'function') || null"))
              << label;
        }
        std::string call = c.call;
        // Replaces the first WAY, and each call holds it once. In a new case without it, find()
        // would give npos and replace() would throw.
        call.replace(call.find("WAY"), 3, way);
        // Read after the navigation has finished, so the difference taken below belongs to this
        // one call.
        int before = commands.echo_calls.load();
        auto got = s.settle(c.window, call);
        ASSERT_TRUE(got) << label << ": " << got.error();
        EXPECT_EQ(unordered(*got), unordered(c.settled)) << label;
        EXPECT_EQ(commands.echo_calls.load() - before, c.runs ? 1 : 0) << label;
        if (c.page) {
          // Back to the index page for the next case. Waiting for its outcome makes sure that the
          // call from app.js is counted now and not in the middle of the next comparison.
          s.window(c.window)->navigate("index.html");
          ASSERT_TRUE(s.wait_for(c.window, "window.__pageOutcome")) << label;
        }
      }
    }
    // Without a choice, large arguments take the request channel (the
    // frame's case above shows its handler answering): the same answer.
    auto large = s.settle("main",
                          "(function () { var big = 'x\u00e9\u2028\\\"'.repeat(100000);"
                          " return __TARVELS__.invoke('fixture_echo', { big: big }).then(function (v) {"
                          " return v.big === big; }); })()");
    ASSERT_TRUE(large) << large.error();
    EXPECT_EQ(unordered(*large), unordered(R"({"ok":true,"value":true})"));
    // The extension's hand-over of held answers is the bridge's alone.
    auto hidden = s.eval("main", "typeof window.__TARVELS_ANSWERS__");
    ASSERT_TRUE(hidden) << hidden.error();
    EXPECT_EQ(*hidden, Json("undefined"));
  });
}

// Without the web-process extension (a bundle that lost it) a large answer
// asked for through it comes on the plain reply, the same answer.
TEST(GtkBridge, WithoutTheExtensionLargeAnswersComeOnThePlainReply) {
  TARVELS_REQUIRE_DISPLAY();
  // mkdtemp writes the final name over the six X characters, so this must be a writable array and
  // not a pointer to a literal.
  char dir[] = "/tmp/tarvels-no-extension-XXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  FixtureCommands commands;
  auto spec = bridge_spec(bridge_pages(), commands);
  // Changes a single option, the folder searched for the extension, and passes the others on as
  // they came. The path is held by value, so the function doesn't depend on the array above.
  spec.make_backend = [empty = std::string(dir)](shell::gtk::GtkBackendOptions o) {
    o.web_extensions = empty;
    return shell::gtk::make_gtk_backend(std::move(o));
  };
  run_app(std::move(spec), [&](Session& s) {
    ASSERT_TRUE(s.wait_for("main", "window.__pageOutcome"));
    // The first round asks for the extension's channel by name; the second leaves the choice to
    // the bridge. Both must deliver all 200,000 characters.
    for (const char* way : {"'extension'", "undefined"}) {
      auto got = s.settle("main", std::string("__TARVELS__.invoke('fixture_echo', { big: 'y'.repeat(200000) }, "
                                              "{ transport: ") + way + " }).then(function (v) { return v.big.length; })");
      ASSERT_TRUE(got) << way << ": " << got.error();
      EXPECT_EQ(unordered(*got), unordered(R"({"ok":true,"value":200000})")) << way;
    }
  });
  // Deletes an empty folder and throws for one with something in it, so this also shows that the
  // run left nothing behind there.
  std::filesystem::remove(dir);
}

// A web process that ends takes its page with it: the window says so in the
// log, answers the calls the page left open with an error, so that a late
// answer reaches no later page, and loads its page again.
TEST(GtkBridge, AWindowWhoseWebProcessEndsReloadsAndAnswersItsOpenCalls) {
  TARVELS_REQUIRE_DISPLAY();
  // Guards both lists below, which the command handler, the log sink and the test body share.
  std::mutex mutex;
  // Keeping the resolvers leaves the calls unanswered, and lets the test answer them after the
  // page that made them is gone.
  std::vector<shell::Resolver> held;
  std::vector<std::string> lines;
  FixtureCommands commands;
  auto spec = bridge_spec(bridge_pages(), commands);
  // A copy of the fixture's handler, made before the spec gets a new one. The new handler takes
  // fixture_hold for itself and passes other names on to this copy; held by reference to
  // spec.invoke, it would call itself.
  auto fixture = spec.invoke;
  spec.invoke = [&, fixture](shell::App& app, const shell::Invoke& call) {
    if (call.command != "fixture_hold") return fixture(app, call);
    std::lock_guard l(mutex);
    held.push_back(call.resolver);
    return true;
  };
  log::Settings settings;
  // Collects the log's lines for the check at the end. It refers to locals of this test, so the
  // log must be reset before they go.
  settings.stdout_sink = [&](std::string_view line) {
    std::lock_guard l(mutex);
    lines.emplace_back(line);
  };
  log::configure(settings);

  run_app(std::move(spec), [&](Session& s) {
    ASSERT_TRUE(s.wait_for("main", "window.__pageOutcome"));
    // The comma expression gives true at once and leaves the call's promise open. The __before
    // mark belongs to this document and so tells the old page from the reloaded one.
    for (const char* way : {"'message'", "'request'"})
      ASSERT_TRUE(s.eval("main", std::string("(__TARVELS__.invoke('fixture_hold', {}, { transport: ") + way +
                                     " }), window.__before = true)"));
    // Both calls have to be with the handler before the process is ended, or there would be no
    // open calls to deal with.
    ASSERT_TRUE(s.wait_until([&] {
      std::lock_guard l(mutex);
      return held.size() == 2;
    }));
    // Each load of the page adds one echo call, so a higher count means that the page's script has
    // run again.
    int loads = commands.echo_calls.load();
    s.on_main([&] { webkit_web_view_terminate_web_process(WEBKIT_WEB_VIEW(shell::gtk::native_web_view(*s.window()))); });
    // The page loads again: its script calls once more, and what the old
    // page set is gone.
    ASSERT_TRUE(s.wait_until([&] { return commands.echo_calls.load() > loads; }));
    ASSERT_TRUE(s.wait_for("main", "window.__pageOutcome"));
    EXPECT_EQ(*s.eval("main", "window.__before === undefined"), Json(true));
    // The commands answer late: nothing reaches the new page, nothing breaks.
    {
      std::lock_guard l(mutex);
      for (auto& r : held) r.resolve(Json("late"));
    }
    // A fresh call that gets its own answer, and not "late", shows that the old answers weren't
    // matched to the new page.
    auto after = s.settle("main", "__TARVELS__.invoke('fixture_echo', { still: 'working' })");
    ASSERT_TRUE(after) << after.error();
    EXPECT_EQ(unordered(*after), unordered(R"({"ok":true,"value":{"still":"working"}})"));
    // The log may still be writing lines while they are searched.
    std::lock_guard l(mutex);
    bool logged = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("the web process of window `main` ended (it was terminated); reloading its page") !=
             std::string::npos;
    });
    EXPECT_TRUE(logged);
  });
  // Must come after the run and before the test returns, because the sink refers to the mutex and
  // the list declared here.
  log::reset();
}

TEST(GtkWindows, OperationsReachTheWebViewAndTheWindow) {
  TARVELS_REQUIRE_DISPLAY();
  FixtureCommands commands;
  run_app(bridge_spec(bridge_pages(), commands), [&](Session& s) {
    auto main = s.window("main");
    ASSERT_TRUE(s.wait_for("main", "window.__pageOutcome"));
    ASSERT_TRUE(s.wait_until([&] { return main->is_visible() && xid_of(s, "main") != 0; }));

    // At zoom 2 the page has half as many CSS pixels across, so 1200 becomes 600. The layout
    // follows the zoom a little later and is therefore waited for.
    double width = s.eval("main", "window.innerWidth")->get<double>();
    ASSERT_TRUE(main->set_zoom(2.0));
    EXPECT_EQ(main->zoom(), 2.0);
    ASSERT_TRUE(s.wait_for("main", "window.innerWidth === " + std::to_string(static_cast<int>(width / 2)) + " || null"));
    // Zero, a negative number and NaN are refused, and the zoom set before them stays in force.
    for (double bad : {0.0, -1.0, std::nan("")}) EXPECT_FALSE(main->set_zoom(bad)) << bad;
    EXPECT_EQ(main->zoom(), 2.0);

    main->set_title("Renamed");
    EXPECT_EQ(main->title(), "Renamed");
    auto xid = xid_of(s, "main");
    // title() answers at once, while the X server learns the new name later, so the property is
    // polled.
    ASSERT_TRUE(s.wait_until([&] {
      return run_program("xprop -id " + hex(xid) + " WM_NAME").text.find("\"Renamed\"") != std::string::npos;
    }));

    main->eval("window.__evaluated = 'yes';");
    EXPECT_TRUE(s.wait_for("main", "window.__evaluated"));

    main->navigate("/other.html");
    // This page has no script of its own to signal that it is ready, so its address is the sign.
    ASSERT_TRUE(s.wait_for("main", "location.pathname === '/other.html' || null"));
    EXPECT_EQ(main->url(), "tarvels-asset://localhost/other.html");

    main->hide();
    // The id read before hiding is used from here on. Hiding unmaps the window and doesn't replace
    // it, so the same id becomes viewable again below.
    ASSERT_TRUE(s.wait_until([&] { return !xwininfo("-id " + hex(xid)).viewable; }));
    EXPECT_FALSE(main->is_visible());
    // Called while the window is hidden: it has to bring the window back as well as give it the
    // focus.
    main->set_focus();
    ASSERT_TRUE(s.wait_until([&] { return xwininfo("-id " + hex(xid)).viewable; }));
    EXPECT_TRUE(main->is_visible());
    ASSERT_TRUE(s.wait_until([&] { return main->is_focused(); }));
    bool heard_focus = false;
    // Looks through all the events recorded so far; one Focused event for this window is enough.
    for (auto& e : s.window_events()) heard_focus |= e.label == "main" && e.kind == WindowEventKind::Focused;
    EXPECT_TRUE(heard_focus);

    // The pages' storage lives in private folders under the data folder.
    auto data = s.app().paths().data;
    for (const auto& dir : {data, data / "webview", data / "webview" / "data", data / "webview" / "cache"}) {
      struct stat st {};
      ASSERT_EQ(::stat(dir.c_str(), &st), 0) << dir;
      // The mask leaves out the file type. 0700 gives the owner full access and everyone else
      // none.
      EXPECT_EQ(st.st_mode & 0777, 0700u) << dir;
    }
  });
}

// The labels of a menu shell's items, in order ("-" for a separator).
std::vector<std::string> labels_of(GtkWidget* shell) {
  std::vector<std::string> out;
  // The list is newly made and has to be freed, but the widgets in it still belong to the
  // container, so g_list_free is enough.
  GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
  for (GList* c = children; c; c = c->next) {
    if (GTK_IS_SEPARATOR_MENU_ITEM(c->data)) {
      out.push_back("-");
    } else {
      const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(c->data));
      // A label read as a mnemonic is marked, so that the test sees it.
      std::string text = label ? label : "";
      if (gtk_menu_item_get_use_underline(GTK_MENU_ITEM(c->data))) text = "mnemonic:" + text;
      out.push_back(text);
    }
  }
  g_list_free(children);
  return out;
}

// Gives null when no title matches or the matching item has no submenu. Labels are compared
// exactly, underscores included.
GtkWidget* submenu_titled(GtkWidget* bar, const std::string& title) {
  GtkWidget* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(bar));
  for (GList* c = children; c; c = c->next) {
    const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(c->data));
    if (label && title == label) found = gtk_menu_item_get_submenu(GTK_MENU_ITEM(c->data));
  }
  g_list_free(children);
  return found;
}

TEST(GtkMenu, TheMenuBarShowsTheMenuAndItsAcceleratorsReachTheHandler) {
  TARVELS_REQUIRE_DISPLAY();
  FixtureCommands commands;
  run_app(bridge_spec(bridge_pages(), commands), [&](Session& s) {
    ASSERT_TRUE(s.wait_for("main", "window.__pageOutcome"));
    // Shared with the menu handler, which the application keeps and which may outlive this
    // function's locals.
    auto clicked = std::make_shared<std::vector<std::string>>();
    // Menus are GTK widgets, so building them and setting the bar happen together on the main
    // thread. A false from there fails the assertion outside.
    ASSERT_TRUE(s.on_main([&] {
      auto menu = app_menu::build_menu(s.app());
      if (!menu) return false;
      s.app().on_menu_event([clicked](shell::App&, const std::string& id) { clicked->push_back(id); });
      return s.app().set_menu(*menu).ok();
    }));
    auto main = s.window("main");
    auto bar_labels = s.on_main([&] { return labels_of(shell::gtk::native_menu_bar(*main)); });
    EXPECT_EQ(bar_labels, (std::vector<std::string>{"Tarvels", "File", "Edit", "View", "Go", "Window", "Help"}));

    // A title with an underscore is shown as it is, not as a mnemonic.
    app_menu::WorkspaceMenuStateInput state;
    // Enabled here because the accelerator test below expects go-home to fire. The titles are
    // numbered from one, so "C" is the item that answers as tarvel-2.
    state.enabled = {{"go-home", true}};
    state.tarvels = {"A_b", "C"};
    ASSERT_TRUE(s.on_main([&] { return app_menu::set_workspace_menu_state(s.app(), state).ok(); }));
    auto go = s.on_main([&] { return labels_of(submenu_titled(shell::gtk::native_menu_bar(*main), "Go")); });
    // Separators count as entries too. The two titles are the last ones, at 16 and 17.
    ASSERT_EQ(go.size(), 18u);
    EXPECT_EQ(go[16], "A_b");
    EXPECT_EQ(go[17], "C");

    // Accelerators of enabled items reach the handler; a disabled item's do not.
    s.on_main([&] {
      GObject* window = G_OBJECT(shell::gtk::native_window(*main));
      // Drives the window's accelerator groups directly, without a key event or the web view. Of
      // the four presses the last one, Ctrl+J, must leave no trace.
      gtk_accel_groups_activate(window, GDK_KEY_n, GdkModifierType(GDK_CONTROL_MASK | GDK_SHIFT_MASK));
      gtk_accel_groups_activate(window, GDK_KEY_h, GdkModifierType(GDK_CONTROL_MASK | GDK_SHIFT_MASK));
      gtk_accel_groups_activate(window, GDK_KEY_2, GDK_CONTROL_MASK);
      gtk_accel_groups_activate(window, GDK_KEY_j, GDK_CONTROL_MASK);
    });
    // Read without waiting: activating an accelerator is expected to run the handler before
    // on_main returns. The order shows that each press reached its own item.
    EXPECT_EQ(*clicked, (std::vector<std::string>{"new-window", "go-home", "tarvel-2"}));

    // A window made later gets the menu bar too.
    WindowConfig second;
    second.label = "workspace-2";
    ASSERT_TRUE(s.on_main([&] { return s.app().create_window(second).ok(); }));
    EXPECT_TRUE(s.on_main([&] { return shell::gtk::native_menu_bar(*s.window("workspace-2")) != nullptr; }));
  });
}

// A key press as the window system delivers it to the window.
void press_key(GtkWidget* window, guint keyval, GdkModifierType state, guint32 time) {
  // Must run on the main thread, with the window realised, since the event needs its GDK window.
  GdkDisplay* display = gtk_widget_get_display(window);
  GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
  // Freeing the event drops a reference to its window, so the event needs one of its own. Without
  // it the window would lose a reference that belongs to someone else.
  event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
  event->key.send_event = FALSE;
  event->key.time = time;
  event->key.state = state;
  event->key.keyval = keyval;
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  // Takes the first key that produces the symbol. If the keymap has none, code and group stay at
  // the zero a new event starts with.
  if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count) && count > 0) {
    event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
    event->key.group = static_cast<guint8>(keys[0].group);
  }
  g_free(keys);
  // A hand-made event has no device until it is given one; this is the keyboard a real press would
  // come from.
  gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
  // Enters GTK's ordinary dispatch, so the window and its focused widget handle the event as they
  // would a real press.
  gtk_main_do_event(event);
  gdk_event_free(event);
}

// The page sees every key first; the menu's accelerator fires only for a
// key the page left unhandled, and once.
TEST(GtkMenu, ThePageGetsKeysFirstAndAcceleratorsOnlyTheOnesItLeaves) {
  TARVELS_REQUIRE_DISPLAY();
  FixtureCommands commands;
  auto assets = bridge_pages();
  // Still loads app.js, so __pageOutcome goes on telling the test when the page is ready.
  assets->put("/index.html",
              "<!doctype html><html><head><meta charset=\"utf-8\"><script src=\"/app.js\"></script>"
              "<script src=\"/keys.js\"></script></head><body><h1>keys</h1></body></html>");
  // Each key is recorded before the page decides about it, so the test sees taken and left keys
  // alike. With Shift held the key reads "C", hence the lower case: the press becomes
  // "Ctrl+Shift+c".
  assets->put("/keys.js",
              "window.__keys = [];\n"
              "window.__take = false;\n"
              "document.addEventListener('keydown', function (e) {\n"
              "  window.__keys.push((e.ctrlKey ? 'Ctrl+' : '') + (e.shiftKey ? 'Shift+' : '') + e.key.toLowerCase());\n"
              "  if (window.__take) e.preventDefault();\n"
              "});\n");
  run_app(bridge_spec(assets, commands), [&](Session& s) {
    ASSERT_TRUE(s.wait_for("main", "window.__pageOutcome"));
    auto clicked = std::make_shared<std::vector<std::string>>();
    auto main = s.window("main");
    ASSERT_TRUE(s.on_main([&] {
      auto menu = app_menu::build_menu(s.app());
      if (!menu) return false;
      s.app().on_menu_event([clicked](shell::App&, const std::string& id) { clicked->push_back(id); });
      if (!s.app().set_menu(*menu).ok()) return false;
      app_menu::WorkspaceMenuStateInput state;
      // The item has to be enabled for its accelerator, Ctrl+Shift+C, to fire; otherwise a silent
      // menu would prove nothing about the page.
      state.enabled = {{"show-agents", true}};
      if (!app_menu::set_workspace_menu_state(s.app(), state).ok()) return false;
      // Key events go to the focused widget, so without this the page might not see them.
      gtk_widget_grab_focus(shell::gtk::native_web_view(*main));
      return true;
    }));
    // The times rise from press to press, as those of real events do.
    auto press = [&](guint32 time) {
      s.on_main([&] { press_key(shell::gtk::native_window(*main), GDK_KEY_C, GdkModifierType(GDK_CONTROL_MASK | GDK_SHIFT_MASK), time); });
    };
    // Copies the list on the main thread, where the handler fills it.
    auto clicks = [&] { return s.on_main([&] { return *clicked; }); };
    // Waits for at least n keys. A failed evaluation or a result that isn't a whole number counts
    // as "not yet".
    auto keys_seen = [&](std::size_t n) {
      return s.wait_until([&] {
        auto keys = s.eval("main", "window.__keys.length");
        return keys && keys->is_number_integer() && keys->get<std::size_t>() >= n;
      });
    };

    // Taken by the page (a format key in its editor): the menu never hears of it.
    ASSERT_TRUE(s.eval("main", "window.__take = true"));
    press(1000);
    ASSERT_TRUE(keys_seen(1));
    // The view answers the page's verdict a little later; give it the time
    // an unhandled key would need to come back.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(clicks(), std::vector<std::string>{});

    // Left by the page: after the page saw it, the accelerator runs once.
    ASSERT_TRUE(s.eval("main", "window.__take = false"));
    press(2000);
    ASSERT_TRUE(keys_seen(2));
    EXPECT_TRUE(s.wait_until([&] { return !clicks().empty(); }));
    // A second run of the accelerator would fall into this pause, so the comparison after it shows
    // that it fired once.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(clicks(), std::vector<std::string>{"show-agents"});
    // Two entries for two presses: the key that came back to the menu wasn't shown to the page a
    // second time.
    EXPECT_EQ(unordered(*s.eval("main", "window.__keys")), unordered(R"(["Ctrl+Shift+c", "Ctrl+Shift+c"])"));

    // The next key still reaches the page (the view kept no forwarding flag).
    press(3000);
    ASSERT_TRUE(keys_seen(3));
  });
}

TEST(GtkLoop, CloseAsksThenDestroysAndTheAppForgetsTheWindow) {
  TARVELS_REQUIRE_DISPLAY();
  FixtureCommands commands;
  run_app(bridge_spec(bridge_pages(), commands), [&](Session& s) {
    WindowConfig second;
    second.label = "workspace-2";
    ASSERT_TRUE(s.on_main([&] { return s.app().create_window(second).ok(); }));
    ASSERT_TRUE(s.wait_for("workspace-2", "window.__pageOutcome"));
    // What the window manager's close button does.
    s.on_main([&] { gtk_window_close(GTK_WINDOW(shell::gtk::native_window(*s.window("workspace-2")))); });
    // The window is gone for the application once the lookup by its label finds nothing.
    ASSERT_TRUE(s.wait_until([&] { return !s.window("workspace-2"); }));
    std::vector<WindowEventKind> kinds;
    // Other kinds are left out because opening and showing the window records events too. The
    // order is part of the check: the request comes before the destruction.
    for (auto& e : s.window_events())
      if (e.label == "workspace-2" && (e.kind == WindowEventKind::CloseRequested || e.kind == WindowEventKind::Destroyed))
        kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<WindowEventKind>{WindowEventKind::CloseRequested, WindowEventKind::Destroyed}));
    // Closing one of two windows must leave the other, and the application, running.
    EXPECT_TRUE(s.window("main"));
  });
}

// Kept apart from the plugin because the application owns that one, while the test reads the kinds
// after run_app has returned.
struct HeardRunEvents {
  std::mutex mutex;
  std::vector<shell::RunEventKind> kinds;
};

class RunEvents final : public shell::Plugin {
 public:
  explicit RunEvents(std::shared_ptr<HeardRunEvents> heard) : heard_(std::move(heard)) {}
  std::string_view name() const override { return "run-events"; }
  void on_run_event(shell::App&, const shell::RunEvent& e) override {
    // The lock pairs with the one the test takes when it searches the list.
    std::lock_guard l(heard_->mutex);
    heard_->kinds.push_back(e.kind);
  }

 private:
  std::shared_ptr<HeardRunEvents> heard_;
};

TEST(GtkLoop, ExitRequestsAndTerminationSignalsEndTheLoopTheNormalWay) {
  TARVELS_REQUIRE_DISPLAY();
  struct ExitCase {
    const char* name;
    std::function<void(Session&)> end;
    int status;
  };
  // An exit request ends the run with the status it names, here 3. The two signals are sent to the
  // test's own process and end the run with 0, as an ordinary exit.
  const ExitCase cases[] = {
      {"exit request", [](Session& s) { s.app().request_exit(3); }, 3},
      {"SIGTERM", [](Session&) { ::kill(::getpid(), SIGTERM); }, 0},
      {"SIGINT", [](Session&) { ::kill(::getpid(), SIGINT); }, 0},
  };
  // Each case starts a new application in the same process, so the later ones also depend on the
  // loop before them having ended fully.
  for (const auto& c : cases) {
    FixtureCommands commands;
    auto spec = bridge_spec(bridge_pages(), commands);
    auto heard = std::make_shared<HeardRunEvents>();
    spec.plugins.push_back(std::make_unique<RunEvents>(heard));
    // Filled inside the body, because the session it comes from isn't at hand once run_app has
    // returned.
    std::vector<RecordedWindowEvent> events;
    int status = run_app(std::move(spec), [&](Session& s) {
      ASSERT_TRUE(s.wait_for("main", "window.__pageOutcome")) << c.name;
      c.end(s);
      // Its result isn't asserted: if the wait runs out, the checks on status and events below say
      // what is missing.
      s.wait_until([&] { return s.app().exit_requested() && !s.window("main"); });
      events = s.window_events();
    });
    EXPECT_EQ(status, c.status) << c.name;
    std::lock_guard l(heard->mutex);
    // Asked for in all three cases, so a signal has to pass through the same exit request as the
    // application's own call.
    EXPECT_NE(std::find(heard->kinds.begin(), heard->kinds.end(), shell::RunEventKind::ExitRequested),
              heard->kinds.end())
        << c.name;
    bool destroyed = false;
    for (auto& e : events) destroyed |= e.label == "main" && e.kind == WindowEventKind::Destroyed;
    EXPECT_TRUE(destroyed) << c.name << ": the window was not destroyed by the exit";
  }
}

}  // namespace
}  // namespace tarvels::gtk_test

int main(int argc, char** argv) {
  // Has to come first, so that the settings, logs and web storage of the tests go to the temporary
  // home and not to the user's own.
  tarvels::gtk_test::use_temporary_home();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
