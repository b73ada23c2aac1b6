/*
 * Runs the built headless driver as a child process, feeds it request lines from a file and checks
 * the JSON lines it prints. Most tests go through drive(), which returns the exit status and the
 * parsed answers; the folder-permission test builds its own command because it also controls the
 * file mode mask. Answers are matched to requests by position, which holds because the driver
 * finishes each request before reading the next, except an invoke marked async. The child inherits
 * this process's environment, so variables have to be set before it is started.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>

#include "common/json.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"
#include "support/window_events.h"
#include "support/process.h"

namespace tarvels {
namespace {

struct Run {
  // The raw wait status from std::system, not an exit code: read it with WIFEXITED and
  // WEXITSTATUS.
  int status = -1;
  std::vector<Json> answers;
  // Output that does not start with a brace, kept so a failed assertion can show it.
  std::string other_lines;
};

// Feeds the requests to the driver and collects the answer lines.
Run drive(const testing::TempHome& home, const std::vector<std::string>& requests, const std::string& flags = "") {
  auto in = home.root() / "requests.jsonl";
  auto out = home.root() / "answers.jsonl";
  {
    // The inner scope closes the stream, so all requests are on disk before the shell opens the
    // file.
    std::ofstream f(in);
    for (auto& r : requests) f << r << "\n";
  }
  // The shell splits this text, which is how one flags string can carry an option and its value.
  std::string cmd = std::string(TARVELS_HEADLESS_BIN) + " " + flags + " < " + in.string() + " > " + out.string();
  Run run;
  run.status = std::system(cmd.c_str());
  std::ifstream f(out);
  std::string line;
  while (std::getline(f, line)) {
    if (!line.empty() && line[0] == '{') {
      auto parsed = json::parse(line);
      EXPECT_TRUE(parsed.ok()) << line;
      // An unparsable line fails the test but adds no answer, so later answers move down one
      // place; the callers' size checks stop them before indexing.
      if (parsed) run.answers.push_back(*parsed);
    } else {
      run.other_lines += line + "\n";
    }
  }
  return run;
}

TEST(HeadlessDriver, SpeaksTheProtocol) {
  testing::TempHome home;
  // The single async request is last, so its late answer cannot change the positions of the
  // others. Both windows are opened before the emits, so that there is a settings window to
  // receive them.
  auto run = drive(home, {
                             R"({"op":"windows"})",
                             R"({"op":"invoke","cmd":"Show_App_Menu","args":{}})",
                             R"({"id":"m","op":"invoke","cmd":"show_app_menu","args":{}})",
                             R"({"op":"invoke","cmd":"report_app_badge_count","args":{"count":-1}})",
                             R"({"op":"open_window","label":"settings"})",
                             R"({"op":"open_window","label":"meeting-1"})",
                             R"({"op":"emit","window":"settings","event":"workspace-window-navigate","payload":"/x"})",
                             R"({"op":"emit","event":"desktop-did-wake","payload":null})",
                             R"({"op":"events","window":"main"})",
                             R"({"op":"events","window":"settings"})",
                             R"({"op":"close","label":"settings"})",
                             R"({"op":"commands"})",
                             R"({"op":"invoke","cmd":"check_cli_status","args":{},"async":true})",
                         });
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.other_lines;
  ASSERT_EQ(run.answers.size(), 13u) << run.other_lines;
  auto& a = run.answers;
  // Has to run before the comparisons below, which expect exact lists.
  for (auto& answer : a)
    if (answer.contains("value") && answer["value"].is_array())
      answer["value"] = testing::without_log_records(answer["value"]);
  EXPECT_EQ(a[0], json::parse(R"({"ok":true,"value":[{"label":"main","visible":true,"focused":true},)"
                              R"({"label":"sync-host","visible":false,"focused":false}]})")
                      .value());
  // Command names are case-sensitive: this spelling is unknown, while the lower-case one in the
  // next request succeeds and gets its id back.
  EXPECT_EQ(a[1], json::parse(R"({"ok":false,"error":"Command Show_App_Menu not found"})").value());
  EXPECT_EQ(a[2], json::parse(R"({"id":"m","ok":true,"value":null})").value());
  EXPECT_EQ(a[3]["error"], "invalid args `count` for command `report_app_badge_count`: invalid value: integer `-1`, expected u32");
  // The navigate event was aimed at settings, so main holds only the wake event, which was emitted
  // without a window.
  EXPECT_EQ(a[8]["value"], json::parse(R"([{"event":"desktop-did-wake","payload":null}])").value());
  // Settings gets both the targeted and the untargeted event, in the order they were emitted.
  EXPECT_EQ(a[9]["value"], json::parse(R"([{"event":"workspace-window-navigate","payload":"/x"},{"event":"desktop-did-wake","payload":null}])").value());
  EXPECT_TRUE(a[10]["ok"].get<bool>());
  // Adding or removing a command changes this total, and changing a command's mode changes the
  // sync count below: 79 commands with 33 sync leaves 46 async.
  ASSERT_EQ(a[11]["value"].size(), 79u);
  int sync = 0;
  for (auto& c : a[11]["value"]) sync += c["mode"] == "sync";
  EXPECT_EQ(sync, 33);
  // An async call's answer line comes when the command finishes.
  EXPECT_TRUE(a[12]["ok"].get<bool>()) << a[12];
  EXPECT_TRUE(a[12]["value"].contains("installState")) << a[12];
}

TEST(HeadlessDriver, BadRequestLinesAreAnsweredNotFatal) {
  testing::TempHome home;
  // Four requests give three answers: the first two are answered with errors, exit is answered,
  // and the reader then stops before the windows request.
  auto run = drive(home, {"not json", R"({"op":"nope"})", R"({"op":"exit"})", R"({"op":"windows"})"});
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
  ASSERT_EQ(run.answers.size(), 3u);
  EXPECT_FALSE(run.answers[0]["ok"].get<bool>());
  EXPECT_EQ(run.answers[1]["error"], "unknown op `nope`");
  EXPECT_TRUE(run.answers[2]["ok"].get<bool>());  // exit answers, and nothing after it runs
}

TEST(HeadlessDriver, EveryFolderTheApplicationMakesIsPrivate) {
  namespace stdfs = std::filesystem;
  testing::TempDir root;
  auto home = root / "home";
  stdfs::create_directories(home);
  ::mkdir((root / "run").c_str(), 0700);
  testing::ScopedEnv env;
  // None of the XDG folders exists yet: the application makes them all.
  env.set("HOME", home.string())
      .set("XDG_DATA_HOME", (root / "xdg" / "data").string())
      .set("XDG_CONFIG_HOME", (root / "xdg" / "config").string())
      .set("XDG_STATE_HOME", (root / "xdg" / "state").string())
      .set("XDG_RUNTIME_DIR", (root / "run").string())
      .set("TARVELS_DELEGATION", "off")
      .set("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  auto in = root / "requests.jsonl";
  {
    // These requests make the application write in several places. Their answers are not checked
    // one by one, only printed if too few folders turn up.
    std::ofstream f(in);
    f << R"({"op":"invoke","cmd":"write_auth_credentials","args":{"input":{"accessToken":"at","expectedRevision":0,"reason":"login"}}})"
      << "\n"
      << R"({"op":"invoke","cmd":"sync_tarvels_skills","args":{"workspace":"ws","apiUrl":"http://localhost:9"}})" << "\n"
      << R"({"op":"invoke","cmd":"plugin:store|load","args":{"path":"nested/settings.json"}})" << "\n";
  }
  // The usual umask, which leaves new folders open to everyone for reading.
  auto old_mask = ::umask(022);
  // The child inherits the mask. A folder requested with mode 0777 would come out as 0755 and fail
  // the check below, so the mask cannot hide a missing mode.
  std::string cmd = std::string(TARVELS_HEADLESS_BIN) + " --identifier app.tarvels.desktop.dev < " + in.string() +
                    " > " + (root / "answers.jsonl").string() + " 2>/dev/null";
  int status = std::system(cmd.c_str());
  ::umask(old_mask);
  // Checked only after the old mask is back, so a failure here cannot leave it changed for later
  // tests.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::vector<std::string> open;
  // Guards against an empty walk, which would leave the list of open folders empty and pass.
  std::size_t seen = 0;
  // The iterator yields what lies below each base, so the two base folders themselves are not
  // checked.
  for (const auto& base : {root / "xdg", home})
    for (const auto& e : stdfs::recursive_directory_iterator(base)) {
      // is_directory follows links, so a link to a folder has to be excluded separately.
      if (!e.is_directory() || e.is_symlink()) continue;
      ++seen;
      struct stat st {};
      ::lstat(e.path().c_str(), &st);
      if ((st.st_mode & 0777) != 0700) open.push_back(e.path().string());
    }
  // Comparing lists rather than counts makes a failure print the offending paths.
  EXPECT_EQ(open, std::vector<std::string>{});
  // The log, data and configuration folders at least, and the program's own.
  EXPECT_GE(seen, 8u) << testing::slurp(root / "answers.jsonl");
}

TEST(HeadlessDriver, AFolderChosenInTheOpenDialogIsSetUpByTheBundledProgram) {
  namespace stdfs = std::filesystem;
  testing::TempHome home;
  testing::ScopedEnv env;
  auto calls = home.root() / "calls.jsonl";
  // Names the file in which calls to the bundled program are recorded; the end of the test reads
  // it back.
  env.set("TARVELS_STANDIN_CALLS", calls.string())
      .set("TARVELS_STANDIN_SCENARIO", std::nullopt)
      .set("TARVELS_DELEGATION", "off")
      .set("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  auto folder = home.home() / "Projects" / "site";
  stdfs::create_directories(folder);
  const Json open_args = {{"options", {{"directory", true}, {"multiple", false}, {"title", "Choose a coding folder"}}}};
  // In these initialisers a list of key and value pairs becomes an object, while the
  // single-element list around "claude" becomes an array.
  const Json init_args = {{"rootDir", folder.string()},
                          {"answers", {{"tools", {"claude"}}}},
                          {"workspace", "acme"},
                          {"apiUrl", "http://localhost:9"}};
  // No window is given, so the driver uses main, which is the window the recorded dialogs are
  // expected to name.
  auto invoke = [](const std::string& cmd, const Json& args) {
    return json::dump(Json{{"op", "invoke"}, {"cmd", cmd}, {"args", args}});
  };
  // One dialog answer is scripted for two opens, so the first returns the folder and the second
  // finds nothing left. The answer has to be scripted before the open that uses it.
  auto run = drive(home,
                   {
                       invoke("write_auth_credentials",
                              {{"input", {{"accessToken", "at"}, {"expectedRevision", 0}, {"reason", "login"}}}}),
                       json::dump(Json{{"op", "set_dialog_answer"}, {"paths", {folder.string()}}}),
                       invoke("plugin:dialog|open", open_args),
                       // Nothing scripted is left: the person cancels.
                       invoke("plugin:dialog|open", open_args),
                       R"({"op":"dialogs"})",
                       R"({"op":"dialogs"})",
                       R"({"op":"set_dialog_answer","paths":"/not/a/list"})",
                       invoke("inspect_tarvels_root", {{"rootDir", folder.string()}}),
                       invoke("preview_tarvels_init", init_args),
                       invoke("apply_tarvels_init", init_args),
                       invoke("list_tarvels_roots", {{"workspace", nullptr}, {"apiUrl", nullptr}}),
                   },
                   "--identifier app.tarvels.desktop.dev");
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.other_lines;
  ASSERT_EQ(run.answers.size(), 11u) << run.other_lines;
  auto& a = run.answers;
  EXPECT_EQ(a[0]["ok"], true) << a[0];
  // With multiple set to false the result is a plain string, not a list of one.
  EXPECT_EQ(a[2], (Json{{"ok", true}, {"value", folder.string()}}));
  // Cancelling is a successful answer with a null value, not an error.
  EXPECT_EQ(a[3], (Json{{"ok", true}, {"value", nullptr}}));
  const Json shown = {{"window", "main"}, {"title", "Choose a coding folder"}, {"directory", true},
                      {"multiple", false}, {"defaultPath", nullptr}};
  // The cancelled dialog is recorded as well as the answered one.
  EXPECT_EQ(a[4]["value"], Json::array({shown, shown}));
  // Reading the dialogs empties the record, so the second read finds none.
  EXPECT_EQ(a[5]["value"], Json::array());
  EXPECT_EQ(a[6], (Json{{"ok", false}, {"error", "`paths`: invalid type: string \"/not/a/list\", expected a sequence"}}));

  // The chosen folder is inspected, previewed and set up by the program in
  // the bundle, then listed.
  EXPECT_EQ(a[7]["ok"], true) << a[7];
  EXPECT_EQ(a[8]["ok"], true) << a[8];
  EXPECT_EQ(a[9]["ok"], true) << a[9];
  EXPECT_TRUE(stdfs::exists(folder / ".tarvels" / "config.json"));
  ASSERT_EQ(a[10]["ok"], true) << a[10];
  std::vector<std::string> listed;
  for (const auto& r : a[10]["value"]["roots"]) listed.push_back(r["rootDir"].get<std::string>());
  EXPECT_EQ(listed, std::vector<std::string>{folder.string()});

  std::vector<std::vector<std::string>> inits;
  std::istringstream log(testing::slurp(calls));
  for (std::string line; std::getline(log, line);) {
    auto call = json::parse(line);
    // The log is filtered down to init calls, so other calls to the program do not affect the
    // comparison.
    if (!call || !call->contains("args")) continue;
    auto args = (*call)["args"].get<std::vector<std::string>>();
    if (!args.empty() && args[0] == "init") {
      // The target folder reaches the program as its working directory; it does not appear in the
      // expected arguments.
      EXPECT_EQ((*call)["cwd"], folder.string());
      inits.push_back(args);
    }
  }
  const std::string answers = R"({"tools":["claude"]})";
  // The preview must come first with --dry-run and the apply second with --yes. Both pass the same
  // answers as one compact JSON argument, and any further init call would fail the comparison.
  EXPECT_EQ(inits, (std::vector<std::vector<std::string>>{{"init", "--answers-json", answers, "--dry-run", "--json"},
                                                          {"init", "--answers-json", answers, "--yes", "--json"}}));
}

}  // namespace
}  // namespace tarvels
