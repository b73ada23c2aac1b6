/*
 * Exercises the vault's rules for reading, writing and clearing the stored session, mostly over a
 * fake keychain. Each change names the revision its caller last saw; the vault compares it with
 * the stored record, writes the next revision, and answers with a conflict if the two differ.
 * Besides the store, a vault remembers the highest revision it has seen, called the mark here, and
 * refuses records that fall below it. Tests damage records directly or inject keychain failures,
 * then check the answer, the stored bytes and often the log. The last tests cover threads,
 * poisoned locks and the choice of backend.
 */
#include <atomic>
#include <thread>

#include <unistd.h>

#include "credentials/auth_vault/file_backend.h"
#include "unit/credentials/auth_vault/vault_fixture.h"

namespace tarvels::auth_vault::testing {
namespace {

// The exact text that write_input(0) with its default token leaves in an empty store.
constexpr const char* kRecord1 =
    R"({"kind":"credentials","version":1,"revision":1,"accessToken":"access-1","refreshToken":null})";

// Zero stands for "nothing stored yet" and is also the revision a first writer has to name.
TEST_F(VaultTest, FirstReadOfAnEmptyStoreIsMissingAtZero) {
  EXPECT_EQ(dumped(vault->read_credentials()), R"({"status":"missing","revision":0})");
}

// Traces the revisions: naming 0 stores 1, naming 0 again conflicts and reports 1, and naming 1
// then stores 2.
TEST_F(VaultTest, WriteStoresTheNextRevisionAndAStaleRepeatConflicts) {
  auto first = vault->write_credentials(write_input(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->revision, 1u);
  EXPECT_EQ(item(), kRecord1);

  auto again = vault->write_credentials(write_input(0, "other"));
  EXPECT_EQ(dumped(again), R"({"status":"conflict","revision":1})");
  // The refused write left the stored text as it was.
  EXPECT_EQ(item(), kRecord1);

  ASSERT_TRUE(vault->write_credentials(write_input(1, "access-2", "refresh-2")));
  EXPECT_EQ(dumped(vault->read_credentials()),
            R"({"status":"present","accessToken":"access-2","refreshToken":"refresh-2","revision":2})");
}

// This request is wrong in two ways, stale and blank. The conflict has to win, so that the caller
// learns the current revision.
TEST_F(VaultTest, ConflictComesBeforeTheTokenCheck) {
  ASSERT_TRUE(vault->write_credentials(write_input(0)));
  EXPECT_EQ(dumped(vault->write_credentials(write_input(0, "   "))), R"({"status":"conflict","revision":1})");
}

// Blankness decides only whether a token is accepted. An accepted token is never trimmed.
TEST_F(VaultTest, TokensAreCheckedForBlanknessAndStoredUnchanged) {
  struct Case {
    const char* name;
    std::string access;
    std::optional<std::string> refresh;
    bool accepted;
  };
  // U+00A0 and U+2003 lie outside ASCII, so a check for ASCII white space alone would let that row
  // through. A missing refresh token is allowed, while a blank one is refused.
  const Case cases[] = {
      {"empty access token", "", std::nullopt, false},
      {"white-space access token", " \t\n", std::nullopt, false},
      {"no-break space access token", "\u00a0\u2003", std::nullopt, false},
      {"empty refresh token", "a", std::string(""), false},
      {"white-space refresh token", "a", std::string(" "), false},
      {"no refresh token", "a", std::nullopt, true},
      {"padded tokens", "  a  ", std::string("\tr "), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Read afresh for each row, because accepted rows raise the revision and refused ones must
    // not.
    auto mark = vault->read_credentials().revision;
    auto r = vault->write_credentials(write_input(mark, c.access, c.refresh));
    if (!c.accepted) {
      EXPECT_EQ(dumped(r),
                fmt::format(R"({{"status":"unavailable","revision":{},"errorCode":"INVALID_INPUT"}})", mark));
      continue;
    }
    ASSERT_TRUE(r);
    auto read = vault->read_credentials();
    // The padded row must come back with its spaces, tab and carriage return intact.
    EXPECT_EQ(read.access_token, c.access);
    EXPECT_EQ(read.refresh_token, c.refresh);
  }
}

// A clear overwrites the record with a tombstone instead of deleting it, removes both legacy token
// items and stores a new device secret.
TEST_F(VaultTest, ClearWritesATombstoneAndCleansUp) {
  put(kAccessTokenKey, "old-access");
  put(kRefreshTokenKey, "old-refresh");
  auto cleared = vault->clear_credentials(clear_input(0));
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->revision, 1u);
  EXPECT_EQ(item(), R"({"kind":"tombstone","version":1,"revision":1})");
  EXPECT_FALSE(item(kAccessTokenKey));
  EXPECT_FALSE(item(kRefreshTokenKey));
  auto secret = item(kDeviceRefreshSecretKey);
  ASSERT_TRUE(secret);
  // The random source fills 32 bytes. At six bits a character, 256 bits take 42.7 characters, so
  // 43 without padding.
  EXPECT_EQ(secret->size(), 43u);
  EXPECT_TRUE(is_well_formed_secret(*secret));
  // The status is the same as for an empty store, but the revision is 1, so a writer still naming
  // 0 gets a conflict.
  EXPECT_EQ(dumped(vault->read_credentials()), R"({"status":"missing","revision":1})");
  // A clear with nothing legacy stored is no failure either.
  EXPECT_TRUE(vault->clear_credentials(clear_input(1)));
}

TEST_F(VaultTest, ATombstoneFromAnEarlierRunSetsTheRevision) {
  put(kCredentialsKey, R"({"kind":"tombstone","version":1,"revision":5})");
  EXPECT_EQ(dumped(vault->read_credentials()), R"({"status":"missing","revision":5})");
  // A second vault with no memory of its own: its first operation is a write, which must take the
  // revision from the stored tombstone.
  auto fresh = make_vault();
  EXPECT_EQ(dumped(fresh->write_credentials(write_input(0))), R"({"status":"conflict","revision":5})");
  EXPECT_EQ(fresh->write_credentials(write_input(5))->revision, 6u);
}

// Records with no kind, an unknown kind, extra fields or no refresh token still count as
// credentials if the version, revision and access token are sound.
TEST_F(VaultTest, OlderUntaggedRecordsReadAsCredentials) {
  const char* records[] = {
      R"({"version":1,"revision":4,"accessToken":"a"})",
      R"({"revision":4,"accessToken":"a","version":1,"refreshToken":null,"extra":[1]})",
      R"({"kind":"session","version":1,"revision":4,"accessToken":"a"})",
  };
  for (const char* record : records) {
    SCOPED_TRACE(record);
    put(kCredentialsKey, record);
    auto v = make_vault();
    EXPECT_EQ(dumped(v->read_credentials()),
              R"({"status":"present","accessToken":"a","refreshToken":null,"revision":4})");
  }
  // The next write carries the revision on from 4 to 5 and stores the record in the tagged form.
  ASSERT_TRUE(make_vault()->write_credentials(write_input(4, "b")));
  EXPECT_EQ(item(), R"({"kind":"credentials","version":1,"revision":5,"accessToken":"b","refreshToken":null})");
}

// Covers wrong versions, revision 0, blank tokens, numbers out of range or in the wrong form,
// repeated or missing fields, and text that is no record at all.
TEST_F(VaultTest, CorruptRecordsBlockReadsWritesAndClears) {
  // The revision has to be written as an integer: 1.0 is refused although it equals 1. Revision 0
  // is refused because it means that nothing is stored.
  const char* records[] = {
      R"({"kind":"credentials","version":2,"revision":1,"accessToken":"a"})",
      R"({"kind":"credentials","version":1,"revision":0,"accessToken":"a"})",
      R"({"kind":"credentials","version":1,"revision":1,"accessToken":" "})",
      R"({"kind":"credentials","version":1,"revision":1,"accessToken":"a","refreshToken":"\u00a0"})",
      R"({"kind":"tombstone","version":2,"revision":1})",
      R"({"kind":"tombstone","version":1,"revision":0})",
      R"({"kind":"credentials","version":1,"revision":-1,"accessToken":"a"})",
      R"({"kind":"credentials","version":256,"revision":1,"accessToken":"a"})",
      R"({"kind":"credentials","version":1,"revision":1.0,"accessToken":"a"})",
      R"({"kind":"credentials","version":1,"revision":1,"revision":1,"accessToken":"a"})",
      R"({"kind":"credentials","version":1,"revision":1})",
      "not json",
      "",
      "[]",
  };
  for (const char* record : records) {
    SCOPED_TRACE(record);
    put(kCredentialsKey, record);
    // A new vault starts with its mark at 0, which is the revision all three answers report.
    auto v = make_vault();
    const char* corrupt = R"({"status":"unavailable","revision":0,"errorCode":"CORRUPT_CREDENTIALS"})";
    EXPECT_EQ(dumped(v->read_credentials()), corrupt);
    // Naming 0 agrees with the mark, so the refusal must come from the record and not from a
    // conflict.
    EXPECT_EQ(dumped(v->write_credentials(write_input(0))), corrupt);
    EXPECT_EQ(dumped(v->clear_credentials(clear_input(0))), corrupt);
    // Even a clear leaves the corrupt record in place, byte for byte.
    EXPECT_EQ(item(), record);
  }
}

// The record is tried in the tagged form and then in the older one. Both attempts stop at the
// revision, and the log has to give both reasons.
TEST_F(VaultTest, DecodeFailuresLogBothReasonsButNoStoredBytes) {
  put(kCredentialsKey, R"({"kind":"credentials","version":1,"revision":"SECRET-REV","accessToken":"SECRET-TOKEN"})");
  ::testing::internal::CaptureStdout();
  auto read = vault->read_credentials();
  std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(read.error_code, AuthVaultErrorCode::CORRUPT_CREDENTIALS);
  EXPECT_NE(log.find("Authentication credential vault unavailable: failed to decode authentication vault state: "
                     "invalid type for field `revision`: a string, expected u64; legacy decode failed: invalid type "
                     "for field `revision`: a string, expected u64"),
            std::string::npos)
      << log;
  // Both planted values begin with SECRET, so one search covers the revision as well as the token.
  EXPECT_EQ(log.find("SECRET"), std::string::npos) << log;

  // A parse error could easily quote the text around it. Here it may give only the position.
  put(kCredentialsKey, R"({"accessToken":"SECRET-TOKEN","accessToken":"x"})");
  ::testing::internal::CaptureStdout();
  (void)vault->read_credentials();
  log = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("duplicate field at line 1 column"), std::string::npos) << log;
  EXPECT_EQ(log.find("SECRET"), std::string::npos) << log;
}

// The vault saw revision 7, so a record at 3 means that the store has gone back in time. The
// answers keep reporting 7.
TEST_F(VaultTest, AStoredRevisionBelowTheMarkIsRefused) {
  put(kCredentialsKey, R"({"kind":"credentials","version":1,"revision":7,"accessToken":"a"})");
  ASSERT_EQ(vault->read_credentials().revision, 7u);
  put(kCredentialsKey, R"({"kind":"credentials","version":1,"revision":3,"accessToken":"a"})");
  const char* regressed = R"({"status":"unavailable","revision":7,"errorCode":"REVISION_REGRESSED"})";
  EXPECT_EQ(dumped(vault->read_credentials()), regressed);
  // Naming 7 matches the mark, yet the write is refused, because the regressed record is found
  // before anything is written.
  EXPECT_EQ(dumped(vault->write_credentials(write_input(7))), regressed);
  EXPECT_EQ(dumped(vault->clear_credentials(clear_input(7))), regressed);
  // A record at the mark again is accepted.
  put(kCredentialsKey, R"({"kind":"tombstone","version":1,"revision":7})");
  // Equal to the mark is enough; only a lower revision is refused.
  EXPECT_EQ(dumped(vault->read_credentials()), R"({"status":"missing","revision":7})");
}

// 18446744073709551615 is 2^64 - 1, and adding one would wrap to 0. The callers name the right
// revision, so the answer is an overflow and not a conflict.
TEST_F(VaultTest, TheLargestRevisionCannotBeFollowed) {
  put(kCredentialsKey, R"({"kind":"tombstone","version":1,"revision":18446744073709551615})");
  ASSERT_EQ(vault->read_credentials().revision, kMaxRevision);
  const char* overflow = R"({"status":"unavailable","revision":18446744073709551615,"errorCode":"REVISION_OVERFLOW"})";
  EXPECT_EQ(dumped(vault->write_credentials(write_input(kMaxRevision))), overflow);
  EXPECT_EQ(dumped(vault->clear_credentials(clear_input(kMaxRevision))), overflow);
}

TEST_F(VaultTest, AFailedReadLeavesTheMarkAndReportsTheBackendCode) {
  ASSERT_TRUE(vault->write_credentials(write_input(0)));
  struct Case {
    Op op;
    const char* key;
    const char* code;
  };
  // An open is matched by an empty key, a look-up by the record's own key.
  const Case cases[] = {{Op::Open, "", "OPEN_FAILED"}, {Op::Find, kCredentialsKey.data(), "READ_FAILED"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Without an n the rule hits every matching call, so all three operations below meet the same
    // failure.
    fail(c.op, c.key, KeychainStatus::InteractionNotAllowed);
    // The store cannot be read at this point, so the revision 1 in the answer is the one the vault
    // remembers.
    auto expected = fmt::format(R"({{"status":"unavailable","revision":1,"errorCode":"{}"}})", c.code);
    EXPECT_EQ(dumped(vault->read_credentials()), expected);
    EXPECT_EQ(dumped(vault->write_credentials(write_input(1))), expected);
    EXPECT_EQ(dumped(vault->clear_credentials(clear_input(1))), expected);
    // Rules add up across calls, so this row's rule must go before the next row, and before the
    // read that shows the vault has recovered.
    clear_rules();
    EXPECT_EQ(vault->read_credentials().revision, 1u);
  }
  EXPECT_EQ(item(), kRecord1);
}

// Every way a verified write can fail, with and without an earlier record:
// the store is put back as it was and the write's code is answered.
TEST_F(VaultTest, FailedWritesAreRolledBack) {
  struct Case {
    const char* name;
    bool stored_before;
    Op op;
    Action action;
    const char* code;
  };
  // With an earlier record the vault changes the item, without one it adds it, so `op` has to
  // agree with `stored_before`.
  const Case cases[] = {
      {"replace fails", true, Op::Modify, Action::fail(KeychainStatus::Failed), "WRITE_FAILED"},
      {"replace stores other bytes", true, Op::Modify, Action::substitute("garbage"), "READBACK_FAILED"},
      {"replace is lost", true, Op::Modify, Action::ignore(), "READBACK_FAILED"},
      {"create fails", false, Op::Add, Action::fail(KeychainStatus::DuplicateItem), "WRITE_FAILED"},
      {"create stores other bytes", false, Op::Add, Action::substitute("garbage"), "READBACK_FAILED"},
      {"create is lost", false, Op::Add, Action::ignore(), "READBACK_FAILED"},
  };
  for (bool clearing : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (clearing ? " (clear)" : " (write)"));
      // The order matters: clear_rules works on the current keychain, and make_vault builds its
      // backend over it, so the new keychain has to be in place first.
      keychain = std::make_shared<platform::FakeKeychain>();
      clear_rules();
      vault = make_vault();
      std::uint64_t mark = 0;
      if (c.stored_before) {
        ASSERT_TRUE(vault->write_credentials(write_input(0)));
        mark = 1;
      }
      // Installed after the preparing write, so call 0 is the one under test. Only that call is
      // hit, which lets the rollback's own change go through.
      on(c.op, kCredentialsKey, c.action, 0);
      auto r =
          clearing ? vault->clear_credentials(clear_input(mark)) : vault->write_credentials(write_input(mark, "new"));
      // The answer carries the old revision, not the one the failed write was meant to store.
      EXPECT_EQ(dumped(r), fmt::format(R"({{"status":"unavailable","revision":{},"errorCode":"{}"}})", mark, c.code));
      if (c.stored_before) {
        EXPECT_EQ(item(), kRecord1);
      } else {
        EXPECT_FALSE(item());
      }
      // A successful read at the old revision also shows that the failed attempt did not raise the
      // mark.
      EXPECT_EQ(vault->read_credentials().revision, mark);
      // A clear that failed touched nothing else.
      EXPECT_FALSE(item(kDeviceRefreshSecretKey));
    }
  }
}

// Breaks the write and then its rollback as well. The answer must name the rollback failure, since
// the store no longer holds what it held before.
TEST_F(VaultTest, AFailedRollbackIsReportedAsSuch) {
  // With a record before: the write stores garbage, putting the old text back fails.
  ASSERT_TRUE(vault->write_credentials(write_input(0)));
  // Call 0 is the write, which stores garbage and fails its read-back. Call 1 is the rollback
  // putting the old text back.
  on(Op::Modify, kCredentialsKey, Action::substitute("garbage"), 0);
  on(Op::Modify, kCredentialsKey, Action::fail(KeychainStatus::Failed), 1);
  ::testing::internal::CaptureStdout();
  auto r = vault->write_credentials(write_input(1, "new"));
  std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(dumped(r), R"({"status":"unavailable","revision":1,"errorCode":"ROLLBACK_FAILED"})");
  EXPECT_NE(log.find("Authentication credential rollback failed: failed to write credential entry for key "
                     "auth_credentials_v1: injected keychain failure"),
            std::string::npos)
      << log;

  // Without a record before: the clear's tombstone is lost, deleting it again fails.
  keychain = std::make_shared<platform::FakeKeychain>();
  clear_rules();
  vault = make_vault();
  // The tombstone is stored as garbage, not dropped, so there is an item to remove. With no
  // earlier record the rollback is a delete, which the next rule makes fail.
  on(Op::Add, kCredentialsKey, Action::substitute("garbage"), 0);
  fail(Op::Delete, kCredentialsKey);
  ::testing::internal::CaptureStdout();
  r = vault->clear_credentials(clear_input(0));
  log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(dumped(r), R"({"status":"unavailable","revision":0,"errorCode":"ROLLBACK_FAILED"})");
  EXPECT_NE(log.find("Authentication credential rollback failed for key auth_credentials_v1: "), std::string::npos)
      << log;
}

// Once the tombstone is verified the clear has succeeded. Failures in the clean-up that follows
// are logged and do not change the answer.
TEST_F(VaultTest, ACleanUpThatFailsAfterAClearLeavesTheClearStanding) {
  put(kAccessTokenKey, "old-access");
  fail(Op::Delete, kAccessTokenKey);
  // No device secret is stored yet, so the rotation would add one, and that is the call to fail.
  fail(Op::Add, kDeviceRefreshSecretKey);
  ::testing::internal::CaptureStdout();
  auto r = vault->clear_credentials(clear_input(0));
  std::string log = ::testing::internal::GetCapturedStdout();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->revision, 1u);
  EXPECT_NE(log.find("Authentication auxiliary credential cleanup deferred for key access_token: "), std::string::npos);
  EXPECT_NE(log.find("Authentication device bootstrap rotation deferred: "), std::string::npos);
  EXPECT_EQ(dumped(vault->read_credentials()), R"({"status":"missing","revision":1})");

  // A second vault over the same keychain, with the rules above still in force. It names revision
  // 1, left by the first clear, and meets a failing random source.
  auto no_random = make_vault(failing_random());
  ::testing::internal::CaptureStdout();
  r = no_random->clear_credentials(clear_input(1));
  log = ::testing::internal::GetCapturedStdout();
  ASSERT_TRUE(r);
  EXPECT_NE(log.find("Authentication device bootstrap rotation deferred because random generation failed: entropy "
                     "source unavailable"),
            std::string::npos);
}

// Captures three paths in one log: a write that succeeds, one that fails its read-back, and a
// read.
TEST_F(VaultTest, TokensNeverReachTheLog) {
  ::testing::internal::CaptureStdout();
  ASSERT_TRUE(vault->write_credentials(write_input(0, "SECRET-A", "SECRET-R")));
  on(Op::Modify, kCredentialsKey, Action::substitute("garbage"), 0);
  (void)vault->write_credentials(write_input(1, "SECRET-B"));
  (void)vault->read_credentials();
  std::string log = ::testing::internal::GetCapturedStdout();
  // Finding the expected failure text proves that the log was really captured, without which the
  // search for SECRET would show nothing.
  EXPECT_NE(log.find("credential readback did not match for key auth_credentials_v1"), std::string::npos) << log;
  EXPECT_EQ(log.find("SECRET"), std::string::npos) << log;
}

// Eight threads each read the revision and try to write the next one until 25 of their writes have
// succeeded. A conflict is a normal outcome here and just leads to another try.
TEST_F(VaultTest, ConcurrentWritersAreSerialisedAndRevisionsOnlyGrow) {
  constexpr int kThreads = 8, kWritesEach = 25;
  // The threads only count what goes wrong; the main thread checks the total after joining them.
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // `t` is copied because the loop changes it while threads run. The rest is taken by reference,
    // which holds because the threads are joined before the test ends.
    threads.emplace_back([&, t] {
      std::uint64_t last = 0;
      for (int done = 0; done < kWritesEach;) {
        auto seen = vault->read_credentials().revision;
        // A thread must never read a revision older than its own last write.
        if (seen < last) ++failures;
        auto r = vault->write_credentials(write_input(seen, "token-" + std::to_string(t)));
        if (r) {
          // If two threads both see 4, one stores 5 and the other gets a conflict. A success is
          // therefore exactly one above what was seen.
          if (r->revision != seen + 1 || r->revision <= last) ++failures;
          last = r->revision;
          ++done;
        } else if (r.error().status != AuthVaultMutationError::Status::Conflict || r.error().revision < seen) {
          // Reached by an error other than a conflict, or by a conflict that reports a revision
          // lower than the one just read.
          ++failures;
        }
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures.load(), 0);
  // 8 times 25 gives 200: each success adds one revision and a conflict adds none.
  EXPECT_EQ(vault->read_credentials().revision, std::uint64_t(kThreads * kWritesEach));
}

// A holder that is unwound while it holds the vault locks leaves them
// poisoned; later operations say so and carry on. The lock is process-wide,
// so this runs in a process of its own.
TEST(AuthVaultDeathTest, PoisonedLocksAreTakenOver) {
  // This style runs the test binary again for the child, so the child does not inherit lock state
  // from earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // gtest matches the pattern against standard error only, which is why descriptor 1 is pointed
  // there first. The child exits with 0 only if the write and the read after the exception both
  // work.
  EXPECT_EXIT(
      {
        ::dup2(2, 1);  // the log goes to standard output
        auto keychain = std::make_shared<platform::FakeKeychain>();
        keychain->set_hook([](const platform::FakeKeychain::Call& c) -> platform::FakeKeychain::Action {
          // Throws out of the first look-up, while read_credentials is still running and holding
          // the locks.
          if (c.op == platform::FakeKeychain::Op::Find && c.index == 0) throw std::runtime_error("unwound");
          return {};
        });
        AuthVault vault(kService, std::make_unique<KeyringCredentialBackend>(keychain), counter_random());
        try {
          (void)vault.read_credentials();
        } catch (const std::runtime_error&) {
        }
        bool ok = vault.write_credentials(write_input(0)).ok() && vault.read_credentials().revision == 1;
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0),
      "Recovering a poisoned authentication vault operation lock.*Recovering a poisoned authentication vault lock");
}

// An identifier ending in ".dev" gets the file backend in the data folder, and other accepted
// identifiers get the keychain.
TEST(AuthVaultForConfig, ChoosesTheBackendByIdentifier) {
  TempDir dir;
  int keychains_asked = 0;
  auto fake = std::make_shared<platform::FakeKeychain>();
  // Counts how often a keychain is asked for, to show that a development build never does so.
  auto factory = [&]() -> std::shared_ptr<platform::Keychain> {
    ++keychains_asked;
    return fake;
  };

  auto dev = AuthVault::for_config("app.tarvels.desktop.dev", dir.path(), factory);
  ASSERT_TRUE(dev);
  // The cast gives null for any other backend, so it tells which one was chosen.
  auto* file = dynamic_cast<FileCredentialBackend*>(&(*dev)->backend());
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->path(), dir.path() / "dev-credentials.json");
  ASSERT_TRUE((*dev)->write_credentials(write_input(0)));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "dev-credentials.json"));
  EXPECT_EQ(keychains_asked, 0);

  auto release = AuthVault::for_config(" app.tarvels.desktop", dir.path(), factory);
  ASSERT_TRUE(release);
  EXPECT_EQ((*release)->service(), " app.tarvels.desktop");  // kept exactly as configured
  ASSERT_TRUE((*release)->write_credentials(write_input(0)));
  // The leading space is part of the service name in the keychain too, not only in what service()
  // returns.
  EXPECT_TRUE(fake->item(" app.tarvels.desktop", kCredentialsKey));
  EXPECT_EQ(keychains_asked, 1);

  struct Refusal {
    const char* identifier;
    std::filesystem::path data;
    AuthVaultErrorCode code;
  };
  // A development build without a data folder has nowhere to put its file. An identifier that is
  // empty or only white space, the no-break space included, is refused as a service name.
  const Refusal refusals[] = {
      {"app.tarvels.desktop.dev", "", AuthVaultErrorCode::OPEN_FAILED},
      {"", dir.path(), AuthVaultErrorCode::INVALID_SERVICE},
      {" \u00a0", dir.path(), AuthVaultErrorCode::INVALID_SERVICE},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.identifier);
    auto v = AuthVault::for_config(r.identifier, r.data, factory);
    ASSERT_FALSE(v);
    EXPECT_EQ(v.error(), r.code);
  }
  // Only ".dev" at the very end, by exact bytes, makes a development build.
  EXPECT_TRUE(dynamic_cast<FileCredentialBackend*>(&(*AuthVault::for_config(".dev", dir.path(), factory))->backend()));
  // The ending is compared with its case, so "a.DEV" goes to the keychain.
  EXPECT_FALSE(
      dynamic_cast<FileCredentialBackend*>(&(*AuthVault::for_config("a.DEV", dir.path(), factory))->backend()));

  // Changes the shared fake for good, so it must follow the checks that need a keychain which
  // keeps its items.
  fake->set_persistence(platform::KeychainPersistence::ProcessOnly);
  ::testing::internal::CaptureStdout();
  auto transient = AuthVault::for_config("app.tarvels.desktop", dir.path(), factory);
  std::string log = ::testing::internal::GetCapturedStdout();
  ASSERT_FALSE(transient);
  // A keychain that forgets its items when the process ends is refused outright, and the log names
  // the backend and the service.
  EXPECT_EQ(transient.error(), AuthVaultErrorCode::BACKEND_NOT_PERSISTENT);
  EXPECT_NE(log.find("Authentication credential backend is unavailable (backend=apple-native, "
                     "service=app.tarvels.desktop): the selected keyring backend does not persist until deletion"),
            std::string::npos);
}

}  // namespace
}  // namespace tarvels::auth_vault::testing
