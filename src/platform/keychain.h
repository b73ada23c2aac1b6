#pragma once
// Generic passwords of the user's default keychain, addressed by service and
// account. On Linux the keychain is the Secret Service (libsecret); tests use
// the in-memory fake, whose every call can be made to fail.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/result.h"

namespace tarvels::platform {

// The outcomes callers tell apart; everything else is Failed.
enum class KeychainStatus {
  ItemNotFound,
  DuplicateItem,
  // The keychain is locked and may not ask the user to unlock it.
  InteractionNotAllowed,
  // The user dismissed the unlock prompt.
  UserCanceled,
  NoDefaultKeychain,
  // No keychain service answers (no session bus, no Secret Service).
  NotAvailable,
  // The call did not finish within its limit (an unanswered prompt).
  TimedOut,
  Failed,
};

std::string_view keychain_status_name(KeychainStatus status);

struct KeychainError {
  KeychainStatus status = KeychainStatus::Failed;
  // The keychain's own description; never holds item data.
  std::string message;
};

template <class T>
using KeychainResult = Result<T, KeychainError>;

enum class KeychainPersistence { UntilDelete, ProcessOnly };

class Keychain {
 public:
  virtual ~Keychain() = default;
  virtual std::string_view name() const = 0;
  virtual KeychainPersistence persistence() const = 0;

  // Reaches the user's default keychain.
  virtual KeychainResult<void> open_default() = 0;
  // The item's data, byte for byte; ItemNotFound when there is none.
  virtual KeychainResult<std::string> find_generic_password(std::string_view service, std::string_view account) = 0;
  // DuplicateItem when the item exists already.
  virtual KeychainResult<void> add_generic_password(std::string_view service, std::string_view account,
                                                    std::string_view data) = 0;
  // ItemNotFound when there is no such item.
  virtual KeychainResult<void> modify_generic_password(std::string_view service, std::string_view account,
                                                       std::string_view data) = 0;
  // ItemNotFound when there is no such item.
  virtual KeychainResult<void> delete_generic_password(std::string_view service, std::string_view account) = 0;
};

// The Secret Service keychain. Every call that would wait longer than
// `call_limit` (an unlock prompt nobody answers) is cancelled with TimedOut.
std::shared_ptr<Keychain> make_secret_service_keychain(std::chrono::milliseconds call_limit = std::chrono::minutes(2));

// The platform's keychain.
std::shared_ptr<Keychain> default_keychain();

// An in-memory keychain for tests. A hook sees every call first and decides
// whether it is carried out, fails, or is quietly twisted.
class FakeKeychain final : public Keychain {
 public:
  enum class Op { Open, Find, Add, Modify, Delete };
  struct Call {
    Op op;
    std::string service, account;
    std::size_t index;  // how many calls of this op came before
  };
  struct Action {
    enum class Kind {
      Proceed,
      Fail,
      // Add/Modify/Delete answer success without changing anything; Find
      // answers ItemNotFound.
      Ignore,
      // Add/Modify store `data` instead of what was given; Find answers it.
      Substitute,
    };
    Kind kind = Kind::Proceed;
    KeychainError error;
    std::string data;

    static Action proceed() { return {}; }
    static Action fail(KeychainStatus status, std::string message = "injected keychain failure") {
      return {Kind::Fail, {status, std::move(message)}, {}};
    }
    static Action ignore() { return {Kind::Ignore, {}, {}}; }
    static Action substitute(std::string data) { return {Kind::Substitute, {}, std::move(data)}; }
  };
  using Hook = std::function<Action(const Call&)>;

  std::string_view name() const override { return "fake"; }
  KeychainPersistence persistence() const override;
  void set_persistence(KeychainPersistence p);
  void set_hook(Hook hook);

  KeychainResult<void> open_default() override;
  KeychainResult<std::string> find_generic_password(std::string_view service, std::string_view account) override;
  KeychainResult<void> add_generic_password(std::string_view service, std::string_view account,
                                            std::string_view data) override;
  KeychainResult<void> modify_generic_password(std::string_view service, std::string_view account,
                                               std::string_view data) override;
  KeychainResult<void> delete_generic_password(std::string_view service, std::string_view account) override;

  // Direct access for tests, past the hook and the call log.
  std::optional<std::string> item(std::string_view service, std::string_view account) const;
  void put_item(std::string_view service, std::string_view account, std::string data);
  std::size_t item_count() const;
  std::vector<Call> calls() const;
  std::size_t count(Op op) const;
  void clear_calls();

 private:
  Action begin(Op op, std::string_view service, std::string_view account);

  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, std::string> items_;
  std::vector<Call> calls_;
  std::map<Op, std::size_t> counts_;
  Hook hook_;
  KeychainPersistence persistence_ = KeychainPersistence::UntilDelete;
};

}  // namespace tarvels::platform
