#pragma once
// Shared pieces of the vault tests: a vault over the fake keychain with a
// predictable random source, and a private temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "credentials/auth_vault/auth_vault.h"
#include "credentials/auth_vault/keychain_backend.h"
#include "common/json.h"
#include "platform/keychain.h"
#include "support/temp_dir.h"

namespace tarvels::auth_vault::testing {

inline constexpr const char* kService = "app.tarvels.desktop";

// Distinct secrets from a counter, so tests can tell them apart.
inline RandomSource counter_random() {
  auto n = std::make_shared<std::uint8_t>(0);
  return [n](std::array<std::uint8_t, 32>& out) -> Status {
    out.fill(++*n);
    return {};
  };
}

inline RandomSource failing_random() {
  return [](std::array<std::uint8_t, 32>&) -> Status { return err("entropy source unavailable"); };
}

using ::tarvels::testing::TempDir;

using Op = platform::FakeKeychain::Op;
using Action = platform::FakeKeychain::Action;
using Call = platform::FakeKeychain::Call;
using platform::KeychainStatus;

inline WriteAuthCredentialsInput write_input(std::uint64_t expected, std::string access = "access-1",
                                             std::optional<std::string> refresh = std::nullopt) {
  WriteAuthCredentialsInput in;
  in.access_token = std::move(access);
  in.refresh_token = std::move(refresh);
  in.expected_revision = expected;
  return in;
}

inline ClearAuthCredentialsInput clear_input(std::uint64_t expected) {
  ClearAuthCredentialsInput in;
  in.expected_revision = expected;
  return in;
}

class VaultTest : public ::testing::Test {
 protected:
  std::unique_ptr<AuthVault> make_vault(RandomSource random = counter_random()) {
    return std::make_unique<AuthVault>(kService, std::make_unique<KeyringCredentialBackend>(keychain), random);
  }
  std::optional<std::string> item(std::string_view key = kCredentialsKey) const {
    return keychain->item(kService, key);
  }
  void put(std::string_view key, std::string value) { keychain->put_item(kService, key, std::move(value)); }
  // Fails calls of `op` on `key`: every one, or only the n-th (from 0) of them.
  void fail(Op op, std::string_view key, KeychainStatus status = KeychainStatus::Failed, long n = -1) {
    on(op, key, Action::fail(status), n);
  }
  // Rules are checked in the order added; `n` counts the calls of that op
  // on that key.
  void on(Op op, std::string_view key, Action action, long n = -1) {
    rules_->push_back({op, std::string(key), n, std::move(action)});
    auto seen = std::make_shared<std::map<std::pair<Op, std::string>, long>>();
    keychain->set_hook([rules = rules_, seen](const Call& c) {
      long i = (*seen)[{c.op, c.account}]++;
      for (auto& r : *rules) {
        if (r.op == c.op && r.key == c.account && (r.n < 0 || i == r.n)) return r.action;
      }
      return Action::proceed();
    });
  }
  void clear_rules() {
    rules_->clear();
    keychain->set_hook(nullptr);
  }

  struct Rule {
    Op op;
    std::string key;
    long n;
    Action action;
  };
  std::shared_ptr<std::vector<Rule>> rules_ = std::make_shared<std::vector<Rule>>();

 protected:
  std::shared_ptr<platform::FakeKeychain> keychain = std::make_shared<platform::FakeKeychain>();
  std::unique_ptr<AuthVault> vault = make_vault();
};

// The JSON form, which is what every caller sees.
inline std::string dumped(const AuthCredentialsReadResult& r) { return r.to_json().dump(); }
template <class T>
std::string dumped(const Result<T, AuthVaultMutationError>& r) {
  return r ? std::string("ok") : r.error().to_json().dump();
}

}  // namespace tarvels::auth_vault::testing
