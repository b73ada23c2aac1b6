// The older launch agent: recognising its property list, its choices, and
// what each reconciliation does with it and the login item.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "cli_agent/launch_agent/launch_agent.h"
#include "cli_agent/launch_agent/legacy_migration.h"
#include "platform/launchctl.h"
#include "support/temp_dir.h"
#include "unit/support/process.h"

namespace tarvels::launch_agent {
namespace {

namespace stdfs = std::filesystem;
using platform::FakeLoginItemService;
using Status_ = platform::LoginItemStatus;
using testing::write_text;

// The arguments and the label go into the XML as given, without escaping. A row that needs an
// entity in its text must therefore write the entity itself, as the one with &amp;lt; does.
std::string plist(const std::vector<std::string>& args, const std::string& label = kLegacyLabel) {
  std::string s = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>Label</key><string>" + label +
                  "</string><key>ProgramArguments</key><array>";
  for (const auto& a : args) s += "<string>" + a + "</string>";
  return s + "</array></dict></plist>\n";
}

// Recognition needs the legacy label and both the words agent and serve as strings, in whatever
// order. Choices exist only when --profile or --api-url is followed by a value, so a trailing
// --profile yields none although the file is still recognised. The entity row fixes the decoding
// order: &amp; has to come last, so that a&amp;lt;b gives a&lt;b. Decoded first, it would leave a
// fresh &lt; that the next step turns into a plain less-than sign.
TEST(LegacyPlist, RecognitionAndChoices) {
  struct Case {
    const char* name;
    std::string text;
    bool ours;
    std::optional<std::string> profile, api_url;
    bool choices;
  } cases[] = {
      {"plain", plist({"/usr/local/bin/tarvels", "agent", "serve"}), true, {}, {}, false},
      {"any order, other text between",
       "<string>serve</string> x <string>agent</string><string>" + std::string(kLegacyLabel) + "</string>", true, {},
       {}, false},
      {"no serve", plist({"tarvels", "agent"}), false, {}, {}, false},
      {"another label", plist({"agent", "serve"}, "com.example.agent-serve"), false, {}, {}, false},
      {"profile", plist({"agent", "serve", "--profile", "work"}), true, "work", {}, true},
      {"last value is --profile", plist({"agent", "serve", "--profile"}), true, {}, {}, false},
      {"api url only", plist({"agent", "serve", "--api-url", "https://x"}), true, {}, "https://x", true},
      {"entities, &amp; last", plist({"agent", "serve", "--profile", "a&amp;lt;b&lt;&quot;&apos;&gt;"}), true,
       "a&lt;b<\"'>", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_our_legacy_plist(c.text), c.ours);
    auto choices = legacy_plist_choices(c.text);
    // This has to be fatal: with a mismatch, the field checks below would be skipped or would
    // compare values the row does not define.
    ASSERT_EQ(choices.has_value(), c.choices);
    if (choices) {
      EXPECT_EQ(choices->profile, c.profile);
      EXPECT_EQ(choices->api_url, c.api_url);
    }
  }
}

// Stands in for the older agent's service and writes down each call in order, so that a row can
// compare the whole sequence and not just whether a call happened. The answer about an old runner
// comes from the field that the row sets.
class RecordingLegacy final : public LegacyService {
 public:
  bool old = false;
  std::vector<std::string> calls;
  bool runner_might_be_old() override {
    calls.push_back("might_be_old");
    return old;
  }
  void bootout() override { calls.push_back("bootout"); }
  void disable() override { calls.push_back("disable"); }
};

// Sets access and modification time to a whole second with zero nanoseconds. Without the exact
// zero, the row whose off time equals the file's time would not be a true tie.
void set_mtime(const stdfs::path& p, std::int64_t seconds) {
  timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ::utimensat(AT_FDCWD, p.c_str(), times, 0);
}

// Each row runs one reconciliation in a fresh home. In the supported rows with an allowed
// executable, a plain old file turns wanted on even when the caller passed false, unless the off
// time is at or after the file's modification. The old agent is retired once the new item is
// Enabled or the off time applies. If the item still awaits approval, the file stays and no legacy
// call is made, so the old agent is not lost before its successor can run.
TEST(LegacyMigration, ReconcileFollowsTheTable) {
  using Calls = std::vector<std::string>;
  enum class File { None, NotOurs, Choices, Plain };
  struct Case {
    const char* name;
    File file;
    bool wanted;
    // The tie counts as unchanged: with the file at 1000, an off time of 999 lets the migration go
    // ahead, while 1000 keeps the item off and retires the old agent.
    std::optional<std::int64_t> off;  // seconds; the file is modified at 1000
    Status_ status;
    // The status the fake reports once it has been registered. It is left empty in the rows that
    // expect no registration.
    std::optional<Status_> after_register;
    bool exe_ok;
    bool old_runner;
    // Expected:
    bool wanted_after, off_applies;
    int registers;
    // The exact sequence expected. Disable comes before bootout, and a runner that might be old
    // gets the disable but no bootout, though its file is still removed.
    Calls legacy;
    bool file_left;
  } cases[] = {
      {"no file, wanted, never off: registers", File::None, true, {}, Status_::NotRegistered, Status_::Enabled, true,
       false, true, false, 1, {}, false},
      {"no file, not wanted", File::None, false, {}, Status_::NotRegistered, Status_::Enabled, true, false, false,
       false, 0, {}, false},
      {"no file, wanted but turned off", File::None, true, 500, Status_::NotRegistered, Status_::Enabled, true, false,
       false, true, 0, {}, false},
      {"not ours, wanted: registers", File::NotOurs, true, {}, Status_::NotFound, Status_::Enabled, true, false, true,
       false, 1, {}, true},
      {"ours with choices: stays", File::Choices, true, {}, Status_::NotRegistered, Status_::Enabled, true, false,
       true, false, 0, {}, true},
      {"plain, never off: migrates", File::Plain, false, {}, Status_::NotRegistered, Status_::Enabled, true, false,
       true, false, 1, {"might_be_old", "disable", "bootout"}, false},
      {"plain, an old runner is not booted out", File::Plain, false, {}, Status_::Enabled, {}, true, true, true,
       false, 0, {"might_be_old", "disable"}, false},
      {"plain, awaiting approval: kept, wanted", File::Plain, false, {}, Status_::NotRegistered,
       Status_::RequiresApproval, true, false, true, false, 1, {}, true},
      {"plain, changed after the off time: migrates", File::Plain, false, 999, Status_::NotRegistered,
       Status_::Enabled, true, false, true, false, 1, {"might_be_old", "disable", "bootout"}, false},
      {"plain, unchanged since the off time: retired now", File::Plain, false, 1000, Status_::NotRegistered,
       Status_::Enabled, true, false, false, true, 0, {"might_be_old", "disable", "bootout"}, false},
      {"executable not allowed", File::Plain, true, {}, Status_::NotRegistered, Status_::Enabled, false, false, true,
       false, 0, {}, true},
      {"unsupported", File::Plain, false, 5, Status_::Unsupported, {}, true, false, false, true, 0, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir home;
    auto path = legacy_plist_path(home.path());
    switch (c.file) {
      case File::None: break;
      // Carries the right label but lacks serve, which is enough to make it someone else's file:
      // it is left in place and the new item is registered beside it.
      case File::NotOurs: write_text(path, plist({"agent"})); break;
      case File::Choices: write_text(path, plist({"agent", "serve", "--profile", "p"})); break;
      case File::Plain: write_text(path, plist({"agent", "serve"})); break;
    }
    // Must follow the write, which would otherwise leave the current time on the file and make it
    // newer than the off times in the table.
    if (c.file != File::None) set_mtime(path, 1000);
    // The test keeps its own handle on the state the service works on, so it can read the number
    // of registrations after the call.
    auto state = std::make_shared<FakeLoginItemService::State>();
    state->status = c.status;
    state->after_register = c.after_register;
    FakeLoginItemService service(state);
    RecordingLegacy legacy;
    legacy.old = c.old_runner;
    std::optional<std::chrono::system_clock::time_point> off;
    if (c.off) off = std::chrono::system_clock::time_point(std::chrono::seconds(*c.off));
    auto out = reconcile(service, path, c.wanted, off, c.exe_ok, legacy);
    EXPECT_EQ(out.wanted, c.wanted_after);
    EXPECT_EQ(out.off_applies, c.off_applies);
    EXPECT_EQ(state->registers, c.registers);
    EXPECT_EQ(legacy.calls, c.legacy);
    EXPECT_EQ(stdfs::exists(path), c.file_left);
  }
}

// The first line with a usable number wins: in the third row the hexadecimal, negative and empty
// values are passed over, 9 is taken and 10 is not reached. A single plus sign is accepted, two
// are not.
TEST(Launchctl, ThePidLineOfPrint) {
  struct Case {
    const char* output;
    std::optional<std::uint32_t> pid;
  } cases[] = {
      {"gui/501/x = {\n\tstate = running\n\tpid = 123\n}\n", 123},
      {"\t  pid = +42\n", 42},
      {"pid = 0x1f\npid = -3\npid = \npid = 9\npid = 10\n", 9},
      {"pid = ++4\n", std::nullopt},
      {"state = waiting\n", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::parse_print_pid(c.output), c.pid) << c.output;
  platform::FakeLaunchctl fake;
  // With no print output set for the target, the fake has no job to report. The text set next is
  // stored under the full gui target, while the lookup is given the bare label.
  EXPECT_EQ(platform::launchd_job_pid(fake, "a.agent-serve"), std::nullopt);
  fake.set_print(platform::gui_target("a.agent-serve"), "pid = 77\n");
  EXPECT_EQ(platform::launchd_job_pid(fake, "a.agent-serve"), 77u);
  // Linux has no launchd: the system form finds no job.
  platform::SystemLaunchctl system;
  EXPECT_EQ(platform::launchd_job_pid(system, "a.agent-serve"), std::nullopt);
}

// Volumes counts only as the top folder, so /opt/Volumes/ is accepted while /Volumes/ is refused.
// A path that could not be determined is refused too.
TEST(ExeAllowed, RefusesTranslocatedMountedAndDownloadedCopies) {
  struct Case {
    std::optional<stdfs::path> exe;
    bool allowed;
  } cases[] = {
      {stdfs::path("/Applications/Tarvels.app/Contents/MacOS/tarvels-desktop"), true},
      {stdfs::path("/Volumes/Tarvels/Tarvels.app/Contents/MacOS/tarvels-desktop"), false},
      {stdfs::path("/opt/Volumes/Tarvels.app/Contents/MacOS/tarvels-desktop"), true},
      {stdfs::path("/home/u/Downloads/Tarvels.app/Contents/MacOS/tarvels-desktop"), false},
      {stdfs::path("/private/var/folders/AppTranslocation/X/Tarvels.app/Contents/MacOS/t"), false},
      {std::nullopt, false},
  };
  for (const auto& c : cases) EXPECT_EQ(exe_allowed_path(c.exe), c.allowed) << (c.exe ? c.exe->string() : "none");
}

TEST(XdgAutostart, TheEntryStartsTheRunnerAtLogin) {
  testing::TempDir dir;
  // The space in the folder name forces the Exec line to quote the program, which the check on the
  // entry's text relies on.
  auto program = dir.path() / "My Apps" / "Tarvels.app" / "bin" / "tarvels";
  platform::XdgAutostartService missing(dir.path() / "autostart", "app.tarvels.desktop.agent-serve", program, nullptr);
  // A missing program is told apart from a missing entry: NotFound here, NotRegistered once the
  // program exists. Registering is refused as well, so no entry is made for a program that is not
  // there.
  EXPECT_EQ(missing.status(), Status_::NotFound);
  EXPECT_FALSE(missing.register_item());
  write_text(program, "#!/bin/sh\n");
  platform::XdgAutostartService service(dir.path() / "autostart", "app.tarvels.desktop.agent-serve", program, nullptr);
  EXPECT_EQ(service.status(), Status_::NotRegistered);
  ASSERT_TRUE(service.register_item());
  EXPECT_EQ(service.status(), Status_::Enabled);
  auto entry = testing::slurp(service.entry_path());
  EXPECT_NE(entry.find("Exec=\"" + program.string() + "\" agent serve\n"), std::string::npos) << entry;
  // An entry with Hidden=true is to be treated as if it were deleted, so the status falls back to
  // NotRegistered although the file exists. Unregistering still has to remove that file.
  write_text(service.entry_path(), entry + "Hidden=true\n");
  EXPECT_EQ(service.status(), Status_::NotRegistered);
  ASSERT_TRUE(service.unregister_item());
  EXPECT_FALSE(stdfs::exists(service.entry_path()));
  // Removing an entry that is already gone counts as success, so a repeated call is harmless.
  EXPECT_TRUE(service.unregister_item());
  EXPECT_EQ(platform::desktop_exec_word("/a/b"), "/a/b");
  // Two layers of escaping meet here. Quoting puts a backslash before the dollar sign, the double
  // quote and the backslash; the string layer then doubles each backslash. One backslash in the
  // path thus ends up as four, a dollar sign gets two in front, and a percent sign is doubled so
  // that it is not read as a field code.
  EXPECT_EQ(platform::desktop_exec_word("/a b/$x\"%\\"), "\"/a b/\\\\$x\\\\\"%%\\\\\\\\\"");
}

}  // namespace
}  // namespace tarvels::launch_agent
