#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "platform/opener.h"
#include "shell/facilities/facilities.h"
#include "unit/shell/facilities_test_app.h"

namespace tarvels::shell::facilities {
namespace {

using test::TempDir;
using test::TestApp;

TEST(FacilitiesOpener, OpenUrlOpensOnlyWhatTheScopesAllow) {
  TempDir root;
  auto opener = std::make_shared<platform::FakeOpener>();
  TestApp t(root.path(), test::plugins_of(make_opener_facility(opener)));
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"webcal://calendar.example/team.ics", true},  // the command scope
      {"https://tarvels.example/help", true},        // the facility-wide scope
      {"http://localhost:3000/", true},
      {"mailto:team@tarvels.example", true},
      {"tel:+15551234", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"tarvels://open", false},
      {"ftp://files.example/x", false},
      {" https://tarvels.example", false},
      {"", false},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    auto reply = t.invoke("main", "plugin:opener|open_url", {{"url", c.url}});
    if (c.opens) {
      EXPECT_TRUE(reply.ok) << c.url << ": " << reply.value;
      EXPECT_EQ(reply.value, Json(nullptr)) << c.url;
      expected.push_back(c.url);
    } else {
      EXPECT_FALSE(reply.ok) << c.url;
      EXPECT_EQ(reply.value, Json("Not allowed to open url " + std::string(c.url))) << c.url;
    }
  }
  EXPECT_EQ(opener->opened(), expected);

  // The scopes allow the default handler only.
  auto with = t.invoke("main", "plugin:opener|open_url", {{"url", "https://tarvels.example"}, {"with", "firefox"}});
  EXPECT_FALSE(with.ok);
  EXPECT_EQ(with.value, Json("Not allowed to open url https://tarvels.example with firefox"));

  opener->fail_with("xdg-open could not open it: no program is available to open it");
  auto failed = t.invoke("main", "plugin:opener|open_url", {{"url", "https://tarvels.example"}});
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.value, Json("xdg-open could not open it: no program is available to open it"));
  EXPECT_EQ(opener->opened(), expected);
}

TEST(FacilitiesOpener, RevealTakesExistingAbsolutePaths) {
  TempDir root;
  auto opener = std::make_shared<platform::FakeOpener>();
  TestApp t(root.path(), test::plugins_of(make_opener_facility(opener)));
  auto file = root.path() / "notes.txt";
  { std::ofstream(file) << "x"; }
  auto gone = (root.path() / "gone.txt").string();
  struct Case {
    Json paths;
    std::string error;  // empty: revealed
  };
  const Case cases[] = {
      {Json::array({file.string()}), ""},
      {Json::array({"notes.txt"}), "cannot reveal `notes.txt`: the path is not absolute"},
      {Json::array({gone}), "cannot reveal `" + gone + "`: it does not exist"},
      {Json::array(), "invalid args `paths` for command `reveal_item_in_dir`: no path given"},
      {Json("/tmp"),
       "invalid args `paths` for command `reveal_item_in_dir`: invalid type: string \"/tmp\", expected a sequence"},
  };
  for (const auto& c : cases) {
    auto reply = t.invoke("main", "plugin:opener|reveal_item_in_dir", {{"paths", c.paths}});
    EXPECT_EQ(reply.ok, c.error.empty()) << c.paths << ": " << reply.value;
    if (!c.error.empty()) {
      EXPECT_EQ(reply.value, Json(c.error));
    }
  }
  EXPECT_EQ(opener->revealed(), std::vector<std::filesystem::path>{file});
}

// The desktop opener runs its program with the target as one argument, with
// no shell in between.
class LinuxOpenerTest : public ::testing::Test {
 protected:
  std::filesystem::path script(const char* name, int exit_code) {
    auto path = dir_.path() / name;
    {
      std::ofstream out(path);
      out << "#!/bin/sh\n"
          << "printf '%s\\n' \"$#\" >> '" << calls().string() << "'\n"
          << "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> '" << calls().string() << "'; done\n"
          << "exit " << exit_code << "\n";
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
  }
  std::filesystem::path calls() const { return dir_.path() / "calls"; }
  std::string recorded() const {
    std::ifstream in(calls());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  TempDir dir_;
};

TEST_F(LinuxOpenerTest, PassesTheTargetAsOneArgument) {
  platform::LinuxOpener opener(script("open", 0).string());
  auto marker = dir_.path() / "pwned";
  std::string url = "https://x.example/?q=$(touch " + marker.string() + ")&a=`id`;b c";
  ASSERT_TRUE(opener.open(url).ok());
  ASSERT_TRUE(opener.reveal("/srv/projects/tarvel/readme.md").ok());
  ASSERT_TRUE(opener.reveal("/srv/projects/tarvel/").ok());
  EXPECT_EQ(recorded(), "1\n[" + url + "]\n1\n[/srv/projects/tarvel]\n1\n[/srv/projects]\n");
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(LinuxOpenerTest, ReportsWhatWentWrong) {
  platform::LinuxOpener failing(script("fail", 4).string());
  auto st = failing.open("https://x.example");
  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), script("fail", 4).string() + " could not open it: the program that opens it failed");

  platform::LinuxOpener ok(script("open", 0).string());
  struct Case {
    std::string target;
    const char* error;
  };
  const Case refused[] = {
      {"--help", "cannot open a target that begins with \"-\""},
      {"", "nothing to open"},
      {std::string("https://x\0y", 11), "cannot open a target that holds a NUL byte"},
  };
  std::string before = recorded();
  for (const auto& c : refused) {
    auto r = ok.open(c.target);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), c.error);
  }
  EXPECT_EQ(recorded(), before);

  platform::LinuxOpener missing((dir_.path() / "no-such-program").string());
  auto m = missing.open("https://x.example");
  ASSERT_FALSE(m.ok());
  EXPECT_EQ(m.error(), "could not run " + (dir_.path() / "no-such-program").string() + ": No such file or directory");
}

}  // namespace
}  // namespace tarvels::shell::facilities
