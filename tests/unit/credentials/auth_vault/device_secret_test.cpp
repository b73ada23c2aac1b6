/*
 * Calls the vault directly, without the app, to check how the device secret is created, kept and
 * rotated and how the legacy keys are read, written and deleted. The failure tests script the fake
 * keychain by operation, key and call index, then compare the error code with what is left in the
 * store. Loops that script faults begin each case with a new keychain, a new vault and no rules,
 * because call indexes and stored items would otherwise carry over. The recurring rule is that a
 * failed write puts back the earlier state, and that ROLLBACK_FAILED is reported when this fails
 * too.
 */
#include "unit/credentials/auth_vault/vault_fixture.h"

namespace tarvels::auth_vault::testing {
namespace {

// Filled by position: the expected revision first, then the secret that the caller saw rejected.
RotateDeviceRefreshSecretInput rotate_input(std::uint64_t expected, std::string rejected) {
  return {expected, std::move(rejected)};
}

// A store reaches the keychain as Add for a new item and as Modify for an existing one, so the sum
// counts writes whichever way they went.
std::size_t writes(const platform::FakeKeychain& k) { return k.count(Op::Add) + k.count(Op::Modify); }

TEST(DeviceSecret, EncodingAndShape) {
  std::array<std::uint8_t, 32> zeros{};
  EXPECT_EQ(base64url(zeros.data(), zeros.size()), std::string(43, 'A'));
  // The bits of fb ff bf split into 62, 63, 62, 63, the two characters in which base64url differs
  // from plain base64. Two bytes leave 4 bits, padded with zeros to 60, or "8"; one byte leaves 2
  // bits, giving 48, or "w". No "=" is appended.
  const std::uint8_t bytes[] = {0xfb, 0xff, 0xbf};
  EXPECT_EQ(base64url(bytes, 3), "-_-_");
  EXPECT_EQ(base64url(bytes, 2), "-_8");
  EXPECT_EQ(base64url(bytes, 1), "-w");
  // Lengths from 43 to 128 are accepted. Both limits are tested, along with the lengths just
  // outside them.
  EXPECT_TRUE(is_well_formed_secret(std::string(43, 'a')));
  EXPECT_TRUE(is_well_formed_secret(std::string(128, '_')));
  EXPECT_FALSE(is_well_formed_secret(std::string(42, 'a')));
  EXPECT_FALSE(is_well_formed_secret(std::string(129, 'a')));
}

TEST_F(VaultTest, DeviceSecretIsCreatedOnceAndThenKept) {
  auto first = vault->get_or_create_device_refresh_secret(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 43u);
  EXPECT_TRUE(is_well_formed_secret(*first));
  // The second call finds the stored secret and returns it. The single write counted below shows
  // that it was not stored again.
  auto second = vault->get_or_create_device_refresh_secret(0);
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, *first);
  EXPECT_EQ(item(kDeviceRefreshSecretKey), *first);
  EXPECT_EQ(writes(*keychain), 1u);
}

TEST_F(VaultTest, DeviceSecretNeedsTheCurrentRevision) {
  // Two writes bring the revision to 2, so an expected revision of 1 is stale for both secret
  // operations.
  ASSERT_TRUE(vault->write_credentials(write_input(0)));
  ASSERT_TRUE(vault->write_credentials(write_input(1)));
  EXPECT_EQ(dumped(vault->get_or_create_device_refresh_secret(1)), R"({"status":"conflict","revision":2})");
  EXPECT_EQ(dumped(vault->rotate_device_refresh_secret(rotate_input(1, std::string(43, 'a')))),
            R"({"status":"conflict","revision":2})");
  // The conflict is found before a secret is generated, so nothing was stored.
  EXPECT_FALSE(item(kDeviceRefreshSecretKey));
  // The credentials record is read first, so its failures come through too.
  put(kCredentialsKey, "garbage");
  // A new vault on the same keychain has seen none of the writes above, and the record can't be
  // parsed, so the revision is reported as 0.
  EXPECT_EQ(dumped(make_vault()->get_or_create_device_refresh_secret(0)),
            R"({"status":"unavailable","revision":0,"errorCode":"CORRUPT_CREDENTIALS"})");
}

// Rotation replaces the stored secret only if it equals the rejected one; otherwise it returns
// what is stored. Two callers that had the same secret rejected thus end up with the same
// replacement, not with two that invalidate each other.
TEST_F(VaultTest, RotationIsACompareAndSwap) {
  auto old = *vault->get_or_create_device_refresh_secret(0);
  auto rotated = vault->rotate_device_refresh_secret(rotate_input(0, old));
  ASSERT_TRUE(rotated);
  EXPECT_NE(*rotated, old);
  EXPECT_EQ(rotated->size(), 43u);
  EXPECT_EQ(item(kDeviceRefreshSecretKey), *rotated);

  // A second caller reporting the same old secret gets the replacement.
  auto before = writes(*keychain);
  auto again = vault->rotate_device_refresh_secret(rotate_input(0, old));
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *rotated);
  EXPECT_EQ(writes(*keychain), before);
}

// With nothing stored there is nothing to compare, so the rejected value is disregarded and a
// secret is created.
TEST_F(VaultTest, RotationWithNothingStoredCreatesASecret) {
  auto created = vault->rotate_device_refresh_secret(rotate_input(0, std::string(43, 'a')));
  ASSERT_TRUE(created);
  EXPECT_EQ(item(kDeviceRefreshSecretKey), *created);
}

TEST_F(VaultTest, RejectedSecretMustBeWellFormed) {
  // The first two miss the length limits by one. The three that end in "=", "+" and a space are 43
  // characters long, so they fail on the base64url alphabet alone.
  const std::string refused[] = {std::string(42, 'a'),       std::string(129, 'a'),      std::string(42, 'a') + "=",
                                 std::string(42, 'a') + "+", std::string(42, 'a') + " ", ""};
  for (const auto& r : refused) {
    SCOPED_TRACE(r);
    EXPECT_EQ(dumped(vault->rotate_device_refresh_secret(rotate_input(0, r))),
              R"({"status":"unavailable","revision":0,"errorCode":"INVALID_INPUT"})");
  }
  // The input is checked before the secret's item is touched. Calls for other keys are allowed
  // here, since the credentials record may be read for the revision.
  for (const auto& call : keychain->calls()) EXPECT_NE(call.account, kDeviceRefreshSecretKey);
}

// Reading is more lenient than rotating: a stored "abc" is returned as it is, but rotation refuses
// to work on it. A blank value counts as corrupt for both.
TEST_F(VaultTest, MalformedStoredSecrets) {
  struct Case {
    const char* stored;
    const char* get;     // answer of get_or_create
    const char* rotate;  // answer of rotate
  };
  const char* corrupt = R"({"status":"unavailable","revision":0,"errorCode":"CORRUPT_CREDENTIALS"})";
  const Case cases[] = {
      {"abc", "abc", corrupt},
      {"   ", corrupt, corrupt},
      {"", corrupt, corrupt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    put(kDeviceRefreshSecretKey, c.stored);
    auto got = vault->get_or_create_device_refresh_secret(0);
    // Either the secret or the error as JSON, so one column of the table can hold both kinds of
    // answer.
    EXPECT_EQ(got ? *got : dumped(got), c.get);
    EXPECT_EQ(dumped(vault->rotate_device_refresh_secret(rotate_input(0, std::string(43, 'a')))), c.rotate);
    // A malformed value is left in place; neither call repairs or overwrites it.
    EXPECT_EQ(item(kDeviceRefreshSecretKey), c.stored);
  }
}

// The random bytes are drawn before anything is written, so a failing source leaves the keychain
// unchanged.
TEST_F(VaultTest, NoRandomBytesNoSecret) {
  auto v = make_vault(failing_random());
  const char* failed = R"({"status":"unavailable","revision":0,"errorCode":"RANDOM_GENERATION_FAILED"})";
  EXPECT_EQ(dumped(v->get_or_create_device_refresh_secret(0)), failed);
  EXPECT_EQ(dumped(v->rotate_device_refresh_secret(rotate_input(0, std::string(43, 'a')))), failed);
  EXPECT_EQ(writes(*keychain), 0u);
}

// No earlier value exists here, so undoing means deleting the new item. If the delete fails, the
// altered item stays behind and the code changes from READBACK_FAILED to ROLLBACK_FAILED.
TEST_F(VaultTest, CreatingASecretThatDoesNotStickIsUndone) {
  struct Case {
    const char* name;
    Action write;
    bool delete_fails;
    const char* code;
    bool left;  // an item remains
  };
  const Case cases[] = {
      {"write fails", Action::fail(KeychainStatus::Failed), false, "WRITE_FAILED", false},
      {"write is altered", Action::substitute("other"), false, "READBACK_FAILED", false},
      {"write altered, delete fails", Action::substitute("other"), true, "ROLLBACK_FAILED", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    keychain = std::make_shared<platform::FakeKeychain>();
    clear_rules();
    vault = make_vault();
    // The backend reads back what it wrote, which is how a substituted value is noticed even
    // though the Add itself reported success.
    on(Op::Add, kDeviceRefreshSecretKey, c.write);
    if (c.delete_fails) fail(Op::Delete, kDeviceRefreshSecretKey);
    EXPECT_EQ(dumped(vault->get_or_create_device_refresh_secret(0)),
              fmt::format(R"({{"status":"unavailable","revision":0,"errorCode":"{}"}})", c.code));
    EXPECT_EQ(item(kDeviceRefreshSecretKey).has_value(), c.left);
  }
  // The vault's own read-back (after the backend's) finds nothing.
  keychain = std::make_shared<platform::FakeKeychain>();
  clear_rules();
  vault = make_vault();
  // Finds of the key count from 0: the current value, the backend's look-up, the backend's
  // read-back, then the vault's read-back. Index 3 therefore hides the item only from the last
  // check.
  on(Op::Find, kDeviceRefreshSecretKey, Action::ignore(), 3);
  EXPECT_EQ(dumped(vault->get_or_create_device_refresh_secret(0)),
            R"({"status":"unavailable","revision":0,"errorCode":"READBACK_FAILED"})");
  EXPECT_TRUE(item(kDeviceRefreshSecretKey));  // nothing is undone at this step
}

TEST_F(VaultTest, ARotationThatDoesNotStickPutsTheOldSecretBack) {
  struct Case {
    const char* name;
    Op op;
    long n;  // which call of `op` on the key
    Action action;
    bool rollback_fails;
    const char* code;
  };
  // Finds of the key during a rotation: 0 the current value, 1 the backend's
  // look-up before it writes, 2 its read-back, 3 the vault's read-back.
  const Case cases[] = {
      {"write fails", Op::Modify, 0, Action::fail(KeychainStatus::Failed), false, "WRITE_FAILED"},
      {"backend read-back differs", Op::Modify, 0, Action::substitute("other"), false, "READBACK_FAILED"},
      {"vault read-back fails", Op::Find, 3, Action::fail(KeychainStatus::Failed), false, "READ_FAILED"},
      {"vault read-back differs", Op::Find, 3, Action::substitute(std::string(43, 'z')), false, "READBACK_FAILED"},
      {"vault read-back finds nothing", Op::Find, 3, Action::ignore(), false, "READBACK_FAILED"},
      {"write fails, rollback fails", Op::Modify, 0, Action::fail(KeychainStatus::Failed), true, "ROLLBACK_FAILED"},
  };
  // Well formed and equal to the rejected secret passed below, so the comparison succeeds and the
  // rotation goes on to its write.
  const std::string old(43, 'o');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    keychain = std::make_shared<platform::FakeKeychain>();
    clear_rules();
    vault = make_vault();
    put(kDeviceRefreshSecretKey, old);
    on(c.op, kDeviceRefreshSecretKey, c.action, c.n);
    // Modify 0 writes the new secret and Modify 1 puts the old one back. The rollback runs even if
    // the first Modify failed, which is why the last case ends in ROLLBACK_FAILED and not in
    // WRITE_FAILED.
    if (c.rollback_fails) on(Op::Modify, kDeviceRefreshSecretKey, Action::fail(KeychainStatus::Failed), 1);
    EXPECT_EQ(dumped(vault->rotate_device_refresh_secret(rotate_input(0, old))),
              fmt::format(R"({{"status":"unavailable","revision":0,"errorCode":"{}"}})", c.code));
    if (!c.rollback_fails) {
      EXPECT_EQ(item(kDeviceRefreshSecretKey), old);
    }
  }
}

struct KeyCase {
  std::string key;
  bool accepted;
};

// Three names match exactly, with case and trailing spaces counting. Other keys need the prefix
// `app_guest_` and 1 to 128 ASCII letters, digits, "-" or "_", so a suffix of 128 passes and 129
// fails.
std::vector<KeyCase> key_cases() {
  return {
      {"access_token", true},
      {"refresh_token", true},
      {"device_refresh_secret", true},
      {"app_guest_a", true},
      {"app_guest_A-z_09", true},
      {"app_guest_" + std::string(128, 'x'), true},
      {"auth_credentials_v1", false},
      {"ACCESS_TOKEN", false},
      {"Refresh_token", false},
      {"access_token ", false},
      {"", false},
      {"app_guest_", false},
      {"app_guest_.", false},
      {"app_guest_a.b", false},
      {"app_guest_a=", false},
      {"app_guest_\u00e9", false},
      {"APP_GUEST_a", false},
      {"app_guest_" + std::string(129, 'x'), false},
  };
}

TEST_F(VaultTest, LegacyKeysFollowTheAllowList) {
  for (const auto& c : key_cases()) {
    SCOPED_TRACE(c.key);
    // Cleared for each key so that the check for no calls below isn't upset by the accepted keys
    // before it.
    keychain->clear_calls();
    EXPECT_EQ(AuthVault::validate_secret_key(c.key).ok(), c.accepted);
    // The delete comes last, so an accepted key leaves no item for later cases.
    auto read = vault->read_legacy_secret(c.key);
    auto write = vault->write_legacy_secret(c.key, "value");
    auto del = vault->delete_legacy_secret(c.key);
    if (c.accepted) {
      EXPECT_TRUE(read && write && del);
      continue;
    }
    // READ_FAILED stands in for a call that wrongly succeeded. It differs from INVALID_SECRET_KEY,
    // so the comparison fails instead of reading an error that isn't there.
    for (auto code :
         {read ? AuthVaultErrorCode::READ_FAILED : read.error(),
          write ? AuthVaultErrorCode::READ_FAILED : write.error(), del ? AuthVaultErrorCode::READ_FAILED : del.error()})
      EXPECT_EQ(code, AuthVaultErrorCode::INVALID_SECRET_KEY);
    // The key is validated before the keychain is used, for all three operations.
    EXPECT_TRUE(keychain->calls().empty());
  }
  EXPECT_EQ(AuthVault::validate_secret_key("x").error().message, "unsupported authentication secret key");
}

TEST_F(VaultTest, LegacySecretsAreReadWrittenAndDeleted) {
  // A missing item reads as an empty optional, not as an error, and deleting it succeeds.
  EXPECT_EQ(*vault->read_legacy_secret("access_token"), std::nullopt);
  EXPECT_TRUE(vault->delete_legacy_secret("access_token"));
  EXPECT_EQ(vault->write_legacy_secret("access_token", "").error(), AuthVaultErrorCode::INVALID_INPUT);
  // A single space is stored and returned unchanged; legacy values are not trimmed.
  ASSERT_TRUE(vault->write_legacy_secret("access_token", " "));
  EXPECT_EQ(*vault->read_legacy_secret("access_token"), " ");
  ASSERT_TRUE(vault->write_legacy_secret("access_token", "second"));
  EXPECT_EQ(item(kAccessTokenKey), "second");
  ASSERT_TRUE(vault->delete_legacy_secret("access_token"));
  EXPECT_FALSE(item(kAccessTokenKey));

  // The device secret is a legacy key too: no revision check, no event.
  ASSERT_TRUE(vault->write_credentials(write_input(0)));
  ASSERT_TRUE(vault->write_legacy_secret("device_refresh_secret", "set-directly"));
  // The credentials write above made the revision 1 and the legacy write didn't move it. The value
  // is 12 characters long, too short to be well formed, but is returned because it is not blank.
  EXPECT_EQ(*vault->get_or_create_device_refresh_secret(1), "set-directly");
}

// The way back depends on what was there: an old value is written again, a newly created item is
// deleted.
TEST_F(VaultTest, AFailedLegacyWriteRestoresThePreviousValue) {
  struct Case {
    const char* name;
    bool stored_before;
    Op op;
    bool restore_fails;
    AuthVaultErrorCode code;
  };
  const Case cases[] = {
      {"replace altered", true, Op::Modify, false, AuthVaultErrorCode::READBACK_FAILED},
      {"create altered", false, Op::Add, false, AuthVaultErrorCode::READBACK_FAILED},
      {"replace altered, restore fails", true, Op::Modify, true, AuthVaultErrorCode::ROLLBACK_FAILED},
      {"create altered, delete fails", false, Op::Add, true, AuthVaultErrorCode::ROLLBACK_FAILED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    keychain = std::make_shared<platform::FakeKeychain>();
    clear_rules();
    vault = make_vault();
    if (c.stored_before) put("app_guest_x", "old");
    // Index 0 garbles just the first write, so the write that restores "old" gets through.
    on(c.op, "app_guest_x", Action::substitute("garbage"), 0);
    // Blocks both ways back. With an old value the second Modify fails; without one the Delete
    // does.
    if (c.restore_fails) {
      fail(Op::Modify, "app_guest_x", KeychainStatus::Failed, 1);
      fail(Op::Delete, "app_guest_x");
    }
    auto r = vault->write_legacy_secret("app_guest_x", "new");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), c.code);
    if (!c.restore_fails) {
      EXPECT_EQ(item("app_guest_x"), c.stored_before ? std::optional<std::string>("old") : std::nullopt);
    }
  }
  // A previous value that cannot be read stops the write before it starts.
  clear_rules();
  // The last case wrote to this same keychain, so the log is emptied before writes are counted.
  keychain->clear_calls();
  fail(Op::Find, "app_guest_x");
  EXPECT_EQ(vault->write_legacy_secret("app_guest_x", "new").error(), AuthVaultErrorCode::READ_FAILED);
  EXPECT_EQ(writes(*keychain), 0u);
  // The Find rule is still active, yet the code is DELETE_FAILED and not READ_FAILED: the result
  // comes from the delete itself, not from a look-up before it.
  fail(Op::Delete, "app_guest_x");
  EXPECT_EQ(vault->delete_legacy_secret("app_guest_x").error(), AuthVaultErrorCode::DELETE_FAILED);
}

}  // namespace
}  // namespace tarvels::auth_vault::testing
