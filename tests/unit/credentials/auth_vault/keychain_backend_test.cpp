/*
 * Exercises the keychain credential backend over a fake keychain whose calls can be made to fail,
 * vanish or store other bytes. A write is followed by a fresh open and a read-back, and a delete
 * by a look-up that must find nothing, so a keychain that reports success without doing the work
 * is still caught. The table test breaks one step at a time and checks the error code and the
 * exact message.
 */
#include "unit/credentials/auth_vault/vault_fixture.h"

namespace tarvels::auth_vault::testing {
namespace {

class KeychainBackendTest : public VaultTest {
 protected:
  // The fixture's members are constructed before this one, so `keychain` already exists here.
  KeyringCredentialBackend backend{keychain};
};

TEST_F(KeychainBackendTest, ItemsRoundTripByServiceAndKey) {
  EXPECT_EQ(*backend.read(kService, "k"), std::nullopt);
  ASSERT_TRUE(backend.write_verified(kService, "k", "first"));
  ASSERT_TRUE(backend.write_verified(kService, "k", "zweite \u00fc\U0001F511"));
  EXPECT_EQ(*backend.read(kService, "k"), "zweite \u00fc\U0001F511");
  // The first write found no item and added one; the second found it and changed it in place.
  EXPECT_EQ(keychain->count(Op::Add), 1u);
  EXPECT_EQ(keychain->count(Op::Modify), 1u);
  // The same key under another service is a separate item.
  EXPECT_EQ(*backend.read("app.tarvels.desktop.dev", "k"), std::nullopt);
  ASSERT_TRUE(backend.delete_verified(kService, "k"));
  EXPECT_EQ(*backend.read(kService, "k"), std::nullopt);
  // Deleting an item that is already gone succeeds.
  EXPECT_TRUE(backend.delete_verified(kService, "k"));
}

TEST_F(KeychainBackendTest, DataThatIsNotTextIsAReadError) {
  // The byte 0xff cannot occur anywhere in valid UTF-8.
  put("k", "\xff\xfe");
  auto r = backend.read(kService, "k");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().code, AuthVaultErrorCode::READ_FAILED);
  EXPECT_EQ(r.error().message, "failed to read credential entry for key k: the item's data is not valid UTF-8");
}

// Each failing step, its code and its message (the key, never the value).
TEST_F(KeychainBackendTest, FailuresNameTheStepAndTheKey) {
  struct Case {
    const char* name;
    bool stored;    // an item exists before
    bool deleting;  // delete_verified rather than write_verified
    Op op;
    // Which call of `op` to hit, counted from 0 after the rule is installed.
    long n;
    Action action;
    AuthVaultErrorCode code;
    const char* message;
  };
  const auto failed = Action::fail(KeychainStatus::InteractionNotAllowed, "keyring locked");
  // For a write, Find 0 is the look-up that chooses between adding and changing, and Find 1 is the
  // read-back. A delete has no such look-up, so its Find 0 is already the read-back. Open 1 is the
  // fresh open before either read-back.
  const Case cases[] = {
      {"open", false, false, Op::Open, 0, failed, AuthVaultErrorCode::OPEN_FAILED,
       "failed to open credential entry for key k: keyring locked"},
      {"fresh open for the read-back", false, false, Op::Open, 1, failed, AuthVaultErrorCode::OPEN_FAILED,
       "failed to open credential entry for key k: keyring locked"},
      {"look-up before writing", true, false, Op::Find, 0, failed, AuthVaultErrorCode::WRITE_FAILED,
       "failed to write credential entry for key k: keyring locked"},
      {"create", false, false, Op::Add, 0, failed, AuthVaultErrorCode::WRITE_FAILED,
       "failed to write credential entry for key k: keyring locked"},
      {"replace", true, false, Op::Modify, 0, failed, AuthVaultErrorCode::WRITE_FAILED,
       "failed to write credential entry for key k: keyring locked"},
      {"read-back fails", true, false, Op::Find, 1, failed, AuthVaultErrorCode::READBACK_FAILED,
       "credential readback failed for key k: keyring locked"},
      {"read-back finds nothing", true, false, Op::Find, 1, Action::ignore(), AuthVaultErrorCode::READBACK_FAILED,
       "credential readback failed for key k: the item could not be found"},
      {"read-back differs", true, false, Op::Modify, 0, Action::substitute("value-but-longer"),
       AuthVaultErrorCode::READBACK_FAILED, "credential readback did not match for key k"},
      {"delete", true, true, Op::Delete, 0, failed, AuthVaultErrorCode::DELETE_FAILED,
       "failed to delete credential entry for key k: keyring locked"},
      {"delete is lost", true, true, Op::Delete, 0, Action::ignore(), AuthVaultErrorCode::READBACK_FAILED,
       "credential entry for key k remained after deletion"},
      {"deletion read-back fails", true, true, Op::Find, 0, failed, AuthVaultErrorCode::READBACK_FAILED,
       "credential deletion readback failed for key k: keyring locked"},
      {"fresh open after deleting", true, true, Op::Open, 1, failed, AuthVaultErrorCode::OPEN_FAILED,
       "failed to open credential entry for key k: keyring locked"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The keychain has to be replaced first: clear_rules, put and on all act on the one the
    // fixture holds at that moment, and the backend must be built over the same one.
    keychain = std::make_shared<platform::FakeKeychain>();
    clear_rules();
    KeyringCredentialBackend b(keychain);
    if (c.stored) put("k", "old");
    // Calls to open are matched with an empty key, because a rule compares its key with the
    // account carried by the call.
    on(c.op, c.op == Op::Open ? "" : "k", c.action, c.n);
    auto r = c.deleting ? b.delete_verified(kService, "k") : b.write_verified(kService, "k", "value");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().code, c.code);
    EXPECT_EQ(r.error().message, c.message);
  }
}

}  // namespace
}  // namespace tarvels::auth_vault::testing
