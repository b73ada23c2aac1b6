/*
 * Checks how installed AI tools are found: application bundles, the text of their Info.plist, URL
 * schemes, and programs on the PATH or inside a bundle. The lookups take no computer as an
 * argument, so an AiComputer must exist first to give them their own home, Applications folders,
 * PATH and plist tool. Within a test the steps build on one another: files and settings made
 * earlier stay in place, and a later check often shows that a new one takes precedence over them.
 */
#include "ai_integration/ai_tools/discovery.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "unit/ai_integration/ai_tools/support.h"

namespace tarvels::ai_tools {
namespace {

namespace stdfs = std::filesystem;
using testing::AiComputer;
using testing::xml_plist;

TEST(AiToolDiscovery, BundleCandidatesAndLookup) {
  AiComputer pc;
  // Candidates are places to look, listed whether or not anything is there, with the system folder
  // before the user's.
  EXPECT_EQ(macos_app_bundle_candidates("Claude.app"),
            (std::vector<stdfs::path>{pc.system_apps() / "Claude.app", pc.user_apps() / "Claude.app"}));
  EXPECT_EQ(find_macos_app_bundle("Claude.app"), std::nullopt);

  pc.bundle(pc.user_apps(), "Claude.app", "");
  EXPECT_EQ(find_macos_app_bundle("Claude.app"), pc.user_apps() / "Claude.app");
  // The user's copy stays in place, so the changed answer shows that the system folder wins when
  // both hold the bundle.
  pc.bundle(pc.system_apps(), "Claude.app", "");
  EXPECT_EQ(find_macos_app_bundle("Claude.app"), pc.system_apps() / "Claude.app");

  // A plain file is no bundle; a link to a folder is.
  testing::write_text(pc.system_apps() / "Cursor.app", "not a bundle");
  EXPECT_EQ(find_macos_app_bundle("Cursor.app"), std::nullopt);
  stdfs::create_directories(pc.home() / "elsewhere" / "Cursor");
  stdfs::create_directories(pc.user_apps());
  stdfs::create_directory_symlink(pc.home() / "elsewhere" / "Cursor", pc.user_apps() / "Cursor.app");
  EXPECT_EQ(find_macos_app_bundle("Cursor.app"), pc.user_apps() / "Cursor.app");

  // Without a home the user's folder is no longer a candidate. The link made there still exists
  // but isn't found, and the system folder holds just the plain file.
  pc.env().set("HOME", std::nullopt);
  EXPECT_EQ(macos_app_bundle_candidates("Cursor.app"), std::vector<stdfs::path>{pc.system_apps() / "Cursor.app"});
  EXPECT_EQ(find_macos_app_bundle("Cursor.app"), std::nullopt);
}

TEST(AiToolDiscovery, PlistStringValues) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> value;
  };
  // The value is found by searching the text, not by parsing it. In the JSON form the next quoted
  // text after the colon is taken and trimmed, so `3, "Other"` gives Other. In the XML form the
  // next string element is taken, even one that belongs to a later key. Once the quoted key is
  // found, the JSON form is settled: with no colon after it the answer is nothing, although a good
  // XML entry follows.
  const Case cases[] = {
      {"JSON with spaces around the colon and inside the quotes",
       R"({"CFBundleShortVersionString"  :   "  26.5 "})", "26.5"},
      {"JSON number answers the next quoted text", R"({"CFBundleShortVersionString": 3, "Other": "x"})", "Other"},
      {"JSON needle without a colon after it", "\"CFBundleShortVersionString\" <key>CFBundleShortVersionString</key><string>1</string>",
       std::nullopt},
      {"JSON without a closing quote", R"({"CFBundleShortVersionString": "1.2)", std::nullopt},
      {"XML form", "<key>CFBundleShortVersionString</key>\n<string> 1.2.3 </string>", "1.2.3"},
      {"XML integer then a later string",
       "<key>CFBundleShortVersionString</key><integer>4</integer><key>X</key><string>later</string>", "later"},
      {"XML without a string element", "<key>CFBundleShortVersionString</key><integer>4</integer>", std::nullopt},
      {"key in another letter case", R"({"cfbundleshortversionstring": "1"})", std::nullopt},
      {"no key at all", "<dict></dict>", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(plist_string_value(c.text, "CFBundleShortVersionString"), c.value);
  }
}

TEST(AiToolDiscovery, InfoPlistThroughTheToolOrTheFile) {
  AiComputer pc;
  auto bundle = pc.bundle(pc.system_apps(), "Claude.app", xml_plist({"claude"}));
  // The tool fails: the file's own text.
  EXPECT_EQ(read_macos_info_plist(bundle), xml_plist({"claude"}));

  auto log = pc.home() / "plutil-args";
  // This tool writes its arguments to the log, one per line, and then prints JSON. The line break
  // from echo is still in the answer, so the output is passed on untrimmed.
  auto tool = pc.program(pc.bin(), "plutil",
                         "printf '%s\\n' \"$@\" > '" + log.string() + "'\necho '{\"CFBundleURLSchemes\":[\"claude\"]}'");
  pc.use_plutil(std::make_shared<platform::LinuxPlutil>(tool));
  EXPECT_EQ(read_macos_info_plist(bundle), "{\"CFBundleURLSchemes\":[\"claude\"]}\n");
  // The `-o -` pair sends the result to standard output. Without it plutil would convert the file
  // in place and so change the installed application.
  EXPECT_EQ(testing::slurp(log), "-convert\njson\n-o\n-\n" + (bundle / "Contents" / "Info.plist").string() + "\n");

  // A tool that fails, is missing or hangs falls back to the file.
  pc.program(pc.bin(), "plutil", "exit 1");
  EXPECT_EQ(read_macos_info_plist(bundle), xml_plist({"claude"}));
  pc.use_plutil(std::make_shared<platform::LinuxPlutil>(pc.bin() / "missing"));
  EXPECT_EQ(read_macos_info_plist(bundle), xml_plist({"claude"}));
  // With exec the script's own process becomes the sleep, so there is no shell waiting on a child.
  // The limit of 200 milliseconds then has to end the wait long before the 60 seconds are over.
  pc.program(pc.bin(), "plutil", "exec sleep 60");
  pc.use_plutil(std::make_shared<platform::LinuxPlutil>(tool, std::chrono::milliseconds(200)));
  EXPECT_EQ(read_macos_info_plist(bundle), xml_plist({"claude"}));

  // Only a regular file is read directly.
  pc.use_plutil(std::make_shared<platform::FakePlutil>());
  auto fifo_bundle = pc.bundle(pc.system_apps(), "Fifo.app", "");
  // Opening a pipe for reading blocks until someone writes to it, so the kind of file has to be
  // checked before it is opened, or this test would hang. Creating it works because a bundle made
  // with an empty plist text has no Info.plist yet.
  ASSERT_EQ(::mkfifo((fifo_bundle / "Contents" / "Info.plist").c_str(), 0600), 0);
  EXPECT_EQ(read_macos_info_plist(fifo_bundle), std::nullopt);
  auto folder_bundle = pc.bundle(pc.system_apps(), "Folder.app", "");
  stdfs::create_directories(folder_bundle / "Contents" / "Info.plist");
  EXPECT_EQ(read_macos_info_plist(folder_bundle), std::nullopt);
  EXPECT_EQ(read_macos_info_plist(pc.system_apps() / "Missing.app"), std::nullopt);
}

TEST(AiToolDiscovery, UrlSchemes) {
  AiComputer pc;
  struct Case {
    const char* name;
    std::string plist;
    bool has_codex;
  };
  // Letter case in the plist doesn't matter, and both the XML and the JSON form count. The word
  // codex alone isn't enough: as a bundle name, with no scheme key in the plist, it gives false.
  const Case cases[] = {
      {"XML scheme list", xml_plist({"codex"}), true},
      {"scheme in capitals", xml_plist({"Codex"}), true},
      {"JSON form", R"({"CFBundleURLTypes":[{"CFBundleURLSchemes":["codex"]}]})", true},
      {"another scheme", xml_plist({"claude"}), false},
      {"codex named without the scheme key", xml_plist({}, {{"CFBundleName", "codex"}}), false},
      {"no plist", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty plist text writes no file, so without this removal the last case would still see
    // the plist of the case before it.
    stdfs::remove_all(pc.system_apps() / "Codex.app");
    auto b = pc.bundle(pc.system_apps(), "Codex.app", c.plist);
    EXPECT_EQ(macos_app_has_url_scheme(b, "codex"), c.has_codex);
  }
}

TEST(AiToolDiscovery, ProgramsOnThePath) {
  AiComputer pc;
  auto cwd = pc.home() / "work";
  auto third = pc.home() / "third";
  stdfs::create_directories(cwd);
  testing::write_text(third / "codex", "not executable");
  // The empty entry between the two colons stands for the current folder, and the order of entries
  // decides which program wins.
  pc.env().set("PATH", pc.bin().string() + "::" + third.string());
  // The file has no execute permission and is still found: being a file is enough here.
  EXPECT_EQ(find_command_in_path("codex"), third / "codex");

  testing::write_text(cwd / "codex", "");
  auto old = stdfs::current_path();
  stdfs::current_path(cwd);
  // Found through the empty entry, ahead of the third folder. The answer is the bare name, which
  // leads to the file just as long as the current folder stays the same.
  EXPECT_EQ(find_command_in_path("codex"), stdfs::path("codex"));
  // The current folder belongs to the whole process, so it must be put back before other tests
  // run.
  stdfs::current_path(old);

  stdfs::create_directories(pc.bin() / "claude");  // a folder is not a program
  EXPECT_EQ(find_command_in_path("claude"), std::nullopt);
  pc.env().set("PATH", std::nullopt);
  EXPECT_EQ(find_command_in_path("codex"), std::nullopt);
}

TEST(AiToolDiscovery, CodexDesktopApp) {
  struct Case {
    const char* name;
    std::vector<std::tuple<bool, std::string, std::string>> bundles;  // system folder?, name, identifier
    std::optional<std::pair<bool, std::string>> found;
  };
  // ChatGPT.app counts only with the Codex identifier, while Codex.app counts by name whatever its
  // identifier. The last case shows that the name ranks above the place: Codex.app in the home
  // folder beats a qualifying ChatGPT.app in the system folder.
  const Case cases[] = {
      {"nothing", {}, std::nullopt},
      {"ChatGPT with the Codex identifier", {{true, "ChatGPT.app", "com.openai.codex"}},
       std::pair{true, "ChatGPT.app"}},
      {"ChatGPT with another identifier", {{true, "ChatGPT.app", "com.openai.chat"}}, std::nullopt},
      {"Codex.app by its name alone", {{false, "Codex.app", "com.example.other"}}, std::pair{false, "Codex.app"}},
      {"Codex.app in the home folder before a qualifying ChatGPT",
       {{true, "ChatGPT.app", "com.openai.codex"}, {false, "Codex.app", ""}}, std::pair{false, "Codex.app"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new computer for each case, so that bundles from an earlier one can't be found.
    AiComputer pc;
    for (const auto& [system, name, identifier] : c.bundles)
      pc.bundle(system ? pc.system_apps() : pc.user_apps(), name,
                xml_plist({}, {{"CFBundleIdentifier", identifier}}));
    auto found = find_codex_desktop_macos_app_bundle();
    if (!c.found) {
      EXPECT_EQ(found, std::nullopt);
    } else {
      EXPECT_EQ(found, (c.found->first ? pc.system_apps() : pc.user_apps()) / c.found->second);
    }
  }
}

TEST(AiToolDiscovery, CodexProgram) {
  AiComputer pc;
  EXPECT_EQ(find_codex_binary(), std::nullopt);
  EXPECT_TRUE(codex_binary_environment(find_codex_binary()).empty());

  auto on_path = pc.program(pc.bin(), "codex", "exit 0");
  auto app = pc.bundle(pc.system_apps(), "Codex.app", "");
  EXPECT_EQ(find_codex_binary(), on_path);  // the app holds none of its programs

  // Listed from lowest to highest precedence. The loop adds one file at a time and leaves the
  // earlier ones, so each new answer shows that the later path wins. All three beat the program on
  // the PATH, and the empty files need no execute permission.
  const std::vector<stdfs::path> inner{app / "Contents" / "MacOS" / "codex", app / "Contents" / "Resources" / "codex",
                                       app / "Contents" / "Resources" / "codex-cli" / "CodexCLI.app" / "Contents" /
                                           "MacOS" / "codex"};
  for (const auto& program : inner) {
    testing::write_text(program, "");
    EXPECT_EQ(find_codex_binary(), program);
  }
  EXPECT_EQ(codex_binary_environment(inner.back()),
            (std::vector<EnvPair>{{"TARVELS_CODEX_BINARY", inner.back().string()}}));
  // The byte FF is not valid UTF-8 and is replaced by EF BF BD, the replacement character U+FFFD,
  // so the value is valid text but no longer the exact bytes of the path.
  EXPECT_EQ(codex_binary_environment(stdfs::path("/tmp/co\xFFx")),
            (std::vector<EnvPair>{{"TARVELS_CODEX_BINARY", "/tmp/co\xEF\xBF\xBDx"}}));
}

}  // namespace
}  // namespace tarvels::ai_tools
