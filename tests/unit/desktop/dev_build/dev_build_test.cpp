/*
 * Tests how a development build is recognised by its identifier and kept apart from a release
 * through environment values for the command line program. The pure functions are checked with
 * tables, and configure_as runs the same decision inside a headless app to see the stored
 * environment and the folder made on disk. The last test fixes the status record reported for the
 * command line program.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "desktop/dev_build/dev_build.h"
#include "support/headless_app.h"

namespace tarvels {
namespace {

using dev_build::Environment;

// The identifier must end in ".dev" exactly. ".dev" alone is enough, while "dev" lacks the dot,
// and a trailing space, other case or further characters such as "dev2" make it a release.
TEST(DevBuild, TheIdentifierDecides) {
  struct Case {
    const char* identifier;
    bool dev;
  } cases[] = {
      {"app.tarvels.desktop.dev", true},
      {"x.dev", true},
      {".dev", true},
      {"dev", false},
      {"app.tarvels.desktop", false},
      {"app.tarvels.desktop.DEV", false},
      {"app.tarvels.desktop.Dev", false},
      {"app.tarvels.desktop.dev2", false},
      {"app.tarvels.desktop.dev ", false},
      {"app.tarvels.desktopdev", false},
  };
  const std::filesystem::path data = "/d/app.tarvels.desktop.dev";
  for (const auto& c : cases) {
    EXPECT_EQ(dev_build::is_dev_build(c.identifier), c.dev) << c.identifier;
    auto env = dev_build::dev_cli_environment_for(c.identifier, data);
    if (!c.dev) {
      EXPECT_FALSE(env) << c.identifier;
      continue;
    }
    ASSERT_TRUE(env) << c.identifier;
    // Pairs are compared in order, and later checks pick them by index, so the order is fixed. The
    // config folder is cli below the data folder, while the store is the data folder itself.
    EXPECT_EQ(*env, (Environment{{"TARVELS_CONFIG_DIR", "/d/app.tarvels.desktop.dev/cli"},
                                 {"TARVELS_DESKTOP_STORE_DIR", "/d/app.tarvels.desktop.dev"},
                                 {"TARVELS_NATIVE_VAULT", "off"}}))
        << c.identifier;
  }
  // An empty data path gives no environment, even for a development identifier.
  EXPECT_FALSE(dev_build::dev_cli_environment_for("x.dev", ""));
  // Paths that are not UTF-8 are given as text with the bytes replaced.
  auto odd = dev_build::dev_cli_environment_for("x.dev", "/d/\xff");
  ASSERT_TRUE(odd);
  // The byte ff cannot occur in UTF-8 and becomes ef bf bd, the encoding of the replacement
  // character U+FFFD. Index 1 is the store folder, where the path appears without the cli suffix.
  EXPECT_EQ((*odd)[1].second, "/d/\xef\xbf\xbd");
}

// What configuring left behind: the stored pairs, if any, and whether the cli folder exists with
// access for its owner alone.
struct Configured {
  std::optional<Environment> env;
  bool cli_private = false;
};

Configured configure_as(const std::string& identifier) {
  testing::HeadlessApp::Options o;
  o.edit_context = [identifier](AppContext& c) { c.identifier = identifier; };
  testing::HeadlessApp h(std::move(o));
  // A fresh target for each call, because an environment accepts its values only once.
  DevCliEnvironment target;
  h.on_main([&] { dev_build::configure_into(h.app(), target); });
  Configured out;
  if (target.is_set()) out.env = target.pairs();
  struct stat st {};
  auto cli = h.app().paths().data / "cli";
  // The mask keeps the set-user, set-group and sticky bits as well, so the mode must be exactly
  // 0700. A folder that does not exist makes stat fail and gives false.
  out.cli_private = ::stat(cli.c_str(), &st) == 0 && (st.st_mode & 07777) == 0700;
  return out;
}

TEST(DevBuild, ConfigureSetsTheEnvironmentOfADevelopmentBuildOnly) {
  auto dev = configure_as("app.tarvels.desktop.dev");
  ASSERT_TRUE(dev.env);
  // Stops the test here on a wrong size, since the checks below index into the list.
  ASSERT_EQ(dev.env->size(), 3u);
  EXPECT_EQ((*dev.env)[0].first, "TARVELS_CONFIG_DIR");
  // Only the end is compared, because the leading part depends on the folder the headless app was
  // given.
  EXPECT_TRUE((*dev.env)[0].second.ends_with("/app.tarvels.desktop.dev/cli"));
  EXPECT_EQ((*dev.env)[2], (std::pair<std::string, std::string>{"TARVELS_NATIVE_VAULT", "off"}));
  EXPECT_TRUE(dev.cli_private);

  auto release = configure_as("app.tarvels.desktop.DEV");
  EXPECT_FALSE(release.env);
  EXPECT_FALSE(release.cli_private);
}

TEST(DevBuild, TheEnvironmentIsSetOnce) {
  DevCliEnvironment env;
  EXPECT_FALSE(env.is_set());
  EXPECT_TRUE(env.set({{"A", "1"}}));
  // A second set is refused and leaves the first pairs untouched.
  EXPECT_FALSE(env.set({{"B", "2"}}));
  EXPECT_EQ(env.pairs(), (Environment{{"A", "1"}}));
}

// The record is compared as text, so the order of its keys matters too. Without a program the
// state is "missing" and targetPath is an empty string, not null. With a program it counts as
// installed and current even when its version could not be read; a known version fills
// bundledVersion, installedVersion and version alike.
TEST(DevBuild, CliStatusOfADevelopmentBuild) {
  struct Case {
    const char* name;
    std::optional<std::filesystem::path> program;
    std::optional<std::string> version;
    const char* json;
  } cases[] = {
      {"no shipped program", std::nullopt, std::nullopt,
       R"({"cliAvailable":false,"cliInstalled":false,"cliBroken":false,"targetPath":"","sourcePath":null,)"
       R"("bundledVersion":null,"installedVersion":null,"linkTarget":null,"installState":"missing",)"
       R"("repairAction":"none","desktopVersion":"2.19.0","version":null,"warning":null,"automaticInstallError":null})"},
      {"shipped program, version unread", "/b/Resources/bin/tarvels", std::nullopt,
       R"({"cliAvailable":true,"cliInstalled":true,"cliBroken":false,"targetPath":"/b/Resources/bin/tarvels",)"
       R"("sourcePath":"/b/Resources/bin/tarvels","bundledVersion":null,"installedVersion":null,"linkTarget":null,)"
       R"("installState":"current","repairAction":"none","desktopVersion":"2.19.0","version":null,"warning":null,)"
       R"("automaticInstallError":null})"},
      {"shipped program with its version", "/b/Resources/bin/tarvels", "1.4.0",
       R"({"cliAvailable":true,"cliInstalled":true,"cliBroken":false,"targetPath":"/b/Resources/bin/tarvels",)"
       R"("sourcePath":"/b/Resources/bin/tarvels","bundledVersion":"1.4.0","installedVersion":"1.4.0",)"
       R"("linkTarget":null,"installState":"current","repairAction":"none","desktopVersion":"2.19.0",)"
       R"("version":"1.4.0","warning":null,"automaticInstallError":null})"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(json::dump(dev_build::cli_status(c.program, c.version, "2.19.0")), c.json) << c.name;
}

}  // namespace
}  // namespace tarvels
