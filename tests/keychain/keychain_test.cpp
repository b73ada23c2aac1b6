// The keychain layer and the keychain backend against a real Secret Service
// (run by with_keyring.sh inside a private D-Bus session).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "credentials/auth_vault/auth_vault.h"
#include "credentials/auth_vault/keychain_backend.h"
#include "common/json.h"
#include "platform/keychain.h"

namespace tarvels {
namespace {

using auth_vault::AuthVaultErrorCode;
using platform::KeychainStatus;

// The secret-tool command further down spells this name out, so the two must change together.
constexpr const char* kService = "app.tarvels.desktop";

// The backend is built on the same keychain object, so a test can plant an item through one and
// read it through the other. Members are initialized in order, so keychain has to stay above
// backend. Items live in the service and outlast the fixture, which is why each test uses a
// service name of its own.
class SecretServiceTest : public ::testing::Test {
 protected:
  std::shared_ptr<platform::Keychain> keychain = platform::make_secret_service_keychain();
  auth_vault::KeyringCredentialBackend backend{keychain};
};

TEST_F(SecretServiceTest, TheLayerTellsItsStatusesApart) {
  const char* service = "app.tarvels.keychain-layer";
  ASSERT_TRUE(keychain->open_default());
  EXPECT_EQ(keychain->persistence(), platform::KeychainPersistence::UntilDelete);
  EXPECT_EQ(keychain->find_generic_password(service, "a").error().status, KeychainStatus::ItemNotFound);
  // Modifying never creates an item; a missing one is reported just as find and delete report it.
  EXPECT_EQ(keychain->modify_generic_password(service, "a", "x").error().status, KeychainStatus::ItemNotFound);
  EXPECT_EQ(keychain->delete_generic_password(service, "a").error().status, KeychainStatus::ItemNotFound);
  // Bytes are kept as they are, NUL and all.
  const std::string bytes("one\0two\xff", 8);
  // The length is given because the text holds a NUL: 3 + 1 + 3 + 1 = 8 bytes. Without it the
  // string would end after "one".
  ASSERT_TRUE(keychain->add_generic_password(service, "a", bytes));
  EXPECT_EQ(keychain->add_generic_password(service, "a", "y").error().status, KeychainStatus::DuplicateItem);
  // Still the first value: the refused duplicate changed nothing.
  EXPECT_EQ(*keychain->find_generic_password(service, "a"), bytes);
  ASSERT_TRUE(keychain->modify_generic_password(service, "a", "replaced"));
  EXPECT_EQ(*keychain->find_generic_password(service, "a"), "replaced");
  ASSERT_TRUE(keychain->delete_generic_password(service, "a"));
  EXPECT_EQ(keychain->find_generic_password(service, "a").error().status, KeychainStatus::ItemNotFound);
}

TEST_F(SecretServiceTest, TheBackendKeepsItsContract) {
  const char* service = "app.tarvels.backend";
  // Two layers: the read itself succeeds, and the optional inside is empty. A missing item is not
  // an error here, unlike in the keychain layer.
  EXPECT_EQ(*backend.read(service, "k"), std::nullopt);
  ASSERT_TRUE(backend.write_verified(service, "k", "first"));
  EXPECT_EQ(*backend.read(service, "k"), "first");
  // The same call creates and replaces, so callers needn't know whether the item exists. The text
  // goes beyond ASCII to show that UTF-8 comes back unchanged.
  ASSERT_TRUE(backend.write_verified(service, "k", "zweite \u00fc\u00df \U0001F511"));
  EXPECT_EQ(*backend.read(service, "k"), "zweite \u00fc\u00df \U0001F511");
  // Another application identifier never sees these items.
  EXPECT_EQ(*backend.read("app.tarvels.backend.dev", "k"), std::nullopt);
  // Deleting what isn't there succeeds, and the item of the same account under the other service
  // stays.
  EXPECT_TRUE(backend.delete_verified("app.tarvels.backend.dev", "k"));
  EXPECT_EQ(*backend.read(service, "k"), "zweite \u00fc\u00df \U0001F511");
  ASSERT_TRUE(backend.delete_verified(service, "k"));
  EXPECT_EQ(*backend.read(service, "k"), std::nullopt);
  EXPECT_TRUE(backend.delete_verified(service, "k"));
}

TEST_F(SecretServiceTest, AnItemThatIsNotTextIsAReadError) {
  const char* service = "app.tarvels.binary";
  // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is no continuation byte (those run from 0x80 to
  // 0xBF), so this is not valid text. It is added through the keychain layer, which takes raw
  // bytes.
  ASSERT_TRUE(keychain->add_generic_password(service, "k", "\xc3\x28"));
  auto r = backend.read(service, "k");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().code, AuthVaultErrorCode::READ_FAILED);
  ASSERT_TRUE(keychain->delete_generic_password(service, "k"));
}

TEST_F(SecretServiceTest, TheVaultsItemIsASecretServiceItem) {
  // The vault is handed the fixture's keychain, so the test can look at the stored item directly.
  auto vault = auth_vault::AuthVault::for_config(kService, {}, [this] { return keychain; });
  ASSERT_TRUE(vault);
  auth_vault::WriteAuthCredentialsInput in;
  in.access_token = "access";
  ASSERT_TRUE((*vault)->write_credentials(in));
  // Compared as text, so the order of the keys counts too. The first write has revision 1, and a
  // refresh token that wasn't given is stored as an explicit null.
  const std::string stored =
      R"({"kind":"credentials","version":1,"revision":1,"accessToken":"access","refreshToken":null})";
  EXPECT_EQ(*keychain->find_generic_password(kService, "auth_credentials_v1"), stored);
  EXPECT_EQ((*vault)->read_credentials().to_json().dump(),
            R"({"status":"present","accessToken":"access","refreshToken":null,"revision":1})");

  // The checks above have run by now; only the look through a second, independent client is
  // skipped.
  if (std::system("command -v secret-tool >/dev/null 2>&1") != 0) GTEST_SKIP() << "secret-tool is not installed";
  FILE* p = ::popen("secret-tool lookup service app.tarvels.desktop account auth_credentials_v1", "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[512];
  // A pipe may deliver the text in pieces, so this reads until nothing comes. The buffer isn't
  // terminated, hence the append by length.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  EXPECT_EQ(::pclose(p), 0);
  EXPECT_EQ(out, stored);
}

// Without a session bus the layer answers at once instead of waiting. The
// library keeps its connection for the process, so this runs in a fresh one.
TEST(SecretServiceDeathTest, NoServiceIsReportedNotAwaited) {
  // This style runs the test program anew for the child instead of only forking, so no connection
  // made by an earlier test is carried over. The address is set there before the keychain is first
  // used.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
        auto chain = platform::make_secret_service_keychain();
        auto found = chain->find_generic_password(kService, "k");
        auth_vault::KeyringCredentialBackend b(chain);
        auto r = b.read(kService, "k");
        bool ok =
            !found && found.error().status == KeychainStatus::NotAvailable && !r &&
            (r.error().code == AuthVaultErrorCode::OPEN_FAILED || r.error().code == AuthVaultErrorCode::READ_FAILED);
        std::fprintf(
            stderr, "status %s: %s\n",
            std::string(platform::keychain_status_name(found ? KeychainStatus::Failed : found.error().status)).c_str(),
            r ? "read succeeded" : r.error().message.c_str());
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "status keychain not available: ");
}

}  // namespace
}  // namespace tarvels
