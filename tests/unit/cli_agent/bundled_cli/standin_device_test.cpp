// The stand-in's device record as the desktop and its interface read it: a
// record without a name is no device at all to the pane, and the demo makes
// this computer a known one by placing its installation key beforehand.
#include <unistd.h>

#include <gtest/gtest.h>

#include "cli_agent/bundled_cli/bundled_cli.h"
#include "cli_agent/pane_mailbox/pane_mailbox.h"
#include "unit/cli_agent/bundled_cli/cli_fixture.h"

namespace tarvels {
namespace {

class StandInDevice : public testing::CliFixture {
 protected:
  Result<Json> device(const std::vector<EnvPair>& env = {}) {
    return bundled_cli::run_cli_json_at(resources_ / "bin" / "tarvels", {"agent", "device", "--json"}, env,
                                        std::nullopt);
  }
};

TEST_F(StandInDevice, NamesThisComputerAndItsMailbox) {
  char host[256] = {};
  ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
  std::string name(host);
  name = name.substr(0, name.find('.'));

  auto record = device();
  ASSERT_TRUE(record.ok()) << record.error();
  EXPECT_EQ((*record)["displayName"], name.empty() ? "This computer" : name);
  EXPECT_TRUE((*record)["toolAccounts"].is_object());
  auto key = (*record)["installationKey"].get<std::string>();
  EXPECT_EQ(key.size(), 32u);

  // Where the desktop writes a run's announcements.
  auto agent = home_ / "Library" / "Application Support" / "tarvels" / "agent";
  EXPECT_EQ(pane_mailbox::mailbox_dirs(*record),
            (std::vector<std::filesystem::path>{agent / "pane-announcements", agent / "pane-announcements-kept"}));

  // The key is made once and kept.
  auto again = device();
  ASSERT_TRUE(again.ok()) << again.error();
  EXPECT_EQ((*again)["installationKey"], key);
}

TEST_F(StandInDevice, KeepsAnInstallationKeyPlacedBeforehand) {
  auto config = root_.path() / "dev-cli";
  struct Case {
    const char* name;
    std::filesystem::path folder;
    std::vector<EnvPair> env;
  } cases[] = {
      {"the program's own folder", home_ / "Library" / "Application Support" / "tarvels", {}},
      {"a development build's folder", config, {{"TARVELS_CONFIG_DIR", config.string()}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories(c.folder / "agent");
    testing::write_text(c.folder / "agent" / "installation-key", "inst_demo_laptop");
    auto record = device(c.env);
    ASSERT_TRUE(record.ok()) << record.error();
    EXPECT_EQ((*record)["installationKey"], "inst_demo_laptop");
    EXPECT_EQ((*record)["announcementMailbox"], (c.folder / "agent" / "pane-announcements").string());
  }
}

}  // namespace
}  // namespace tarvels
