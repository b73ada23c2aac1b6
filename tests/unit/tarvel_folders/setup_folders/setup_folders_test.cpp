/*
 * Tests the two setup folder commands, one that suggests existing notes folders plus a new folder
 * and one that creates the new folder, by dispatching them through a headless app on a temporary
 * home. The files and links placed in that home decide which folders are suggested and how many
 * Markdown files each is credited with. Two further tests call count_markdown_files and home_dir
 * directly, for the scan budget and for the choice of the home folder.
 */
#include "tarvel_folders/setup_folders/setup_folders.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/json.h"
#include "app/commands.h"
#include "support/headless_app.h"
#include "support/scoped_env.h"
#include "support/temp_home.h"

namespace tarvels::setup_folders {
namespace {

namespace stdfs = std::filesystem;

// Creates the parent folders as well, so a test can lay out a whole tree by naming its files.
void touch(const stdfs::path& p) {
  stdfs::create_directories(p.parent_path());
  std::ofstream(p) << "x";
}

class SetupFolders : public ::testing::Test {
 protected:
  SetupFolders() {
    install_setup_folder_commands(*table);
    tarvels::testing::HeadlessApp::Options o;
    o.own_home = false;
    o.invoke = [t = table](shell::App& a, const shell::Invoke& inv) { return t->dispatch(a, inv); };
    app = std::make_unique<tarvels::testing::HeadlessApp>(std::move(o));
  }
  // Resolved, because the answers are compared with it as text and the temporary folder may itself
  // be reached through a link.
  stdfs::path home() { return stdfs::canonical(env.home()); }
  tarvels::testing::Answer call(const std::string& command, const std::string& name) {
    return app->invoke(command, {{"folderName", name}});
  }

  tarvels::testing::TempHome env;
  std::shared_ptr<commands::CommandTable> table = std::make_shared<commands::CommandTable>();
  std::unique_ptr<tarvels::testing::HeadlessApp> app;
};

// "Notes" counts 2: today.md and ideas/big.MD, as the extension ignores case and the scan goes one
// folder deep. The deeper file, the hidden folder, the hidden file and ".markdown" add nothing.
// The expected list holds the two Notes folders and no Obsidian entry, although that folder has a
// Markdown file too.
TEST_F(SetupFolders, SuggestsNotesFoldersAndTheNewFolder) {
  touch(home() / "Notes" / "today.md");
  touch(home() / "Notes" / "ideas" / "big.MD");
  touch(home() / "Notes" / "ideas" / "deeper" / "not-counted.md");
  touch(home() / "Notes" / ".hidden" / "not-counted.md");
  touch(home() / "Notes" / ".draft.md");
  touch(home() / "Notes" / "long.markdown");
  touch(home() / "Documents" / "Notes" / "a.md");
  touch(home() / "Obsidian" / "never-reached.md");
  auto a = call("setup_folder_suggestions", "my-notes");
  ASSERT_TRUE(a.ok) << a.value.dump();
  const std::string h = home().string();
  EXPECT_EQ(json::dump(a.value), R"({"notes":[{"path":")" + h + R"(/Notes","markdownFiles":2},{"path":")" + h +
                                     R"(/Documents/Notes","markdownFiles":1}],"newFolder":{"path":")" + h +
                                     R"(/Tarvels/my-notes","exists":false}})");

  auto created = call("create_setup_folder", "my-notes");
  ASSERT_TRUE(created.ok) << created.value.dump();
  EXPECT_EQ(created.value, h + "/Tarvels/my-notes");
  struct stat st;
  ASSERT_EQ(::stat((home() / "Tarvels" / "my-notes").c_str(), &st), 0);
  // The mask drops the file type bits. The new folder must be open to its owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(call("setup_folder_suggestions", "my-notes").value["newFolder"]["exists"], true);
  // Creating a folder that already exists succeeds and returns the same path, so the command can
  // be repeated.
  EXPECT_EQ(call("create_setup_folder", "my-notes").value, h + "/Tarvels/my-notes");
}

TEST_F(SetupFolders, LinksAndVaultsAreTakenByWhatTheyAre) {
  touch(home() / "Documents" / "Notes" / "a.md");
  // "Notes" is now a second name for Documents/Notes. The folder must be listed once, under its
  // real path.
  stdfs::create_directory_symlink(home() / "Documents" / "Notes", home() / "Notes");
  auto vaults = home() / "Library" / "Mobile Documents" / "iCloud~md~obsidian" / "Documents";
  touch(home() / "elsewhere" / "v.md");
  stdfs::create_directories(vaults);
  // "A-linked" leads to a folder with a Markdown file yet must be passed over, while the real
  // folder "B-vault" is listed.
  stdfs::create_directory_symlink(home() / "elsewhere", vaults / "A-linked");
  touch(vaults / "B-vault" / "x.md");
  auto a = call("setup_folder_suggestions", "x");
  const std::string h = home().string();
  ASSERT_EQ(a.value["notes"].size(), 2u) << a.value.dump();
  EXPECT_EQ(a.value["notes"][0]["path"], h + "/Documents/Notes");
  EXPECT_EQ(a.value["notes"][1]["path"], vaults.string() + "/B-vault");
}

TEST_F(SetupFolders, TheScanLooksAtFourHundredEntries) {
  for (int i = 0; i < 500; ++i) touch(home() / "Notes" / ("f" + std::to_string(i) + ".txt"));
  touch(home() / "Notes" / "late.md");
  // The directory order is the system's; the budget either ends before the
  // Markdown file or, rarely, finds it among the first 400.
  auto count = count_markdown_files(home() / "Notes");
  // Finds the 1-based place of late.md among the 501 entries. The folder is unchanged between the
  // scan and this loop, so both are expected to meet the same order: at a place equal to the
  // budget the file still counts, one place later it does not.
  std::size_t position = 0, seen = 0;
  for (const auto& e : stdfs::directory_iterator(home() / "Notes")) {
    ++seen;
    if (e.path().filename() == "late.md") position = seen;
  }
  EXPECT_EQ(count, position <= kScanEntryBudget ? 1u : 0u);
}

TEST_F(SetupFolders, FolderNamesFollowOneRule) {
  struct Case {
    std::string name;
    bool valid;
  };
  // Names are 1 to 63 lower-case letters, digits and hyphens, with no hyphen at either end and no
  // two in a row. Nothing is trimmed or lowered, so " a" and "My" are refused.
  const Case cases[] = {
      {"my-notes", true}, {"abc123", true}, {std::string(63, 'a'), true}, {std::string(64, 'a'), false},
      {"", false},        {"My", false},    {"-a", false},                {"a-", false},
      {"a--b", false},    {"a b", false},   {"a.b", false},               {"a/b", false},
      {" a", false},      {"../x", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto suggestion = call("setup_folder_suggestions", c.name);
    auto created = call("create_setup_folder", c.name);
    // The same bad name gets two treatments: the suggestions merely carry a null newFolder, while
    // creating fails with a message.
    if (c.valid) {
      EXPECT_TRUE(suggestion.value["newFolder"].is_object());
      EXPECT_TRUE(created.ok);
    } else {
      EXPECT_TRUE(suggestion.value["newFolder"].is_null());
      EXPECT_FALSE(created.ok);
      EXPECT_EQ(created.value, "That folder name can't be used.");
    }
  }
}

TEST_F(SetupFolders, AFileInTheWayIsNamed) {
  touch(home() / "Tarvels");
  auto a = call("create_setup_folder", "x");
  // The message names the folder that was asked for, although the entry in the way is its parent.
  // Error 17 is EEXIST on Linux.
  EXPECT_EQ(a.value, "Couldn't create " + home().string() + "/Tarvels/x: File exists (os error 17)");
}

TEST_F(SetupFolders, TheHomeFolderComesFromHomeThenUserProfile) {
  tarvels::testing::TempDir profile;
  struct Case {
    std::optional<std::string> home, user_profile;
    std::optional<std::string> answer;
  };
  // USERPROFILE is consulted only when HOME is unset. A HOME that is empty or relative ends the
  // search with no home at all, even though USERPROFILE is usable.
  const Case cases[] = {
      {std::nullopt, profile.path().string(), profile.path().string()},
      {"relative/home", profile.path().string(), std::nullopt},
      {"", profile.path().string(), std::nullopt},
      {std::nullopt, "relative", std::nullopt},
  };
  for (const auto& c : cases) {
    // Made anew in each round, so that one case's variables are put back before the next sets its
    // own.
    tarvels::testing::ScopedEnv vars;
    vars.set("HOME", c.home).set("USERPROFILE", c.user_profile);
    auto home = home_dir();
    EXPECT_EQ(home ? std::optional<std::string>(home->string()) : std::nullopt, c.answer);
    if (!c.answer) {
      // Without a home the suggestions are simply empty, while creating a folder reports the
      // reason.
      EXPECT_EQ(json::dump(call("setup_folder_suggestions", "x").value), R"({"notes":[],"newFolder":null})");
      EXPECT_EQ(call("create_setup_folder", "x").value, "Couldn't find your home folder.");
    }
  }
}

}  // namespace
}  // namespace tarvels::setup_folders
