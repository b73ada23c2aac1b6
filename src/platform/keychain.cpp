/*
 * Names the keychain outcomes, hands out the process-wide keychain and implements the in-memory
 * fake. Each keychain operation of the fake first goes through begin, which logs the call and asks
 * the hook for an action; the operation then fails, pretends, substitutes data or works on the
 * item map. One mutex guards the items, log, counters, hook and persistence, but it is released
 * between begin and the work on the map.
 */
#include "platform/keychain.h"

namespace tarvels::platform {

std::string_view keychain_status_name(KeychainStatus status) {
  switch (status) {
    case KeychainStatus::ItemNotFound: return "item not found";
    case KeychainStatus::DuplicateItem: return "duplicate item";
    case KeychainStatus::InteractionNotAllowed: return "interaction not allowed";
    case KeychainStatus::UserCanceled: return "user canceled";
    case KeychainStatus::NoDefaultKeychain: return "no default keychain";
    case KeychainStatus::NotAvailable: return "keychain not available";
    case KeychainStatus::TimedOut: return "timed out";
    case KeychainStatus::Failed: return "failed";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast.
  return "failed";
}

// The keychain is built on the first call, with the default call limit, and every later call
// shares the same object.
std::shared_ptr<Keychain> default_keychain() {
  static const auto keychain = make_secret_service_keychain();
  return keychain;
}

// ---- FakeKeychain ----

KeychainPersistence FakeKeychain::persistence() const {
  std::lock_guard l(mutex_);
  return persistence_;
}

void FakeKeychain::set_persistence(KeychainPersistence p) {
  std::lock_guard l(mutex_);
  persistence_ = p;
}

void FakeKeychain::set_hook(Hook hook) {
  std::lock_guard l(mutex_);
  hook_ = std::move(hook);
}

// Logs the call and copies the hook under one lock, so index and log order agree between threads.
// The counter starts at 0 and is read before it is raised: the second Find gets index 1, which
// lets a hook fail just that call. Without a hook the call proceeds.
FakeKeychain::Action FakeKeychain::begin(Op op, std::string_view service, std::string_view account) {
  Hook hook;
  Call call;
  {
    std::lock_guard l(mutex_);
    call = Call{op, std::string(service), std::string(account), counts_[op]++};
    calls_.push_back(call);
    hook = hook_;
  }
  // Outside the lock: a hook may look at the items or throw.
  return hook ? hook(call) : Action::proceed();
}

// There is nothing to open, so every action other than Fail counts as success.
KeychainResult<void> FakeKeychain::open_default() {
  auto a = begin(Op::Open, {}, {});
  if (a.kind == Action::Kind::Fail) return err_value(a.error);
  return {};
}

KeychainResult<std::string> FakeKeychain::find_generic_password(std::string_view service, std::string_view account) {
  auto a = begin(Op::Find, service, account);
  switch (a.kind) {
    case Action::Kind::Fail: return err_value(a.error);
    case Action::Kind::Ignore: return err_value(KeychainError{KeychainStatus::ItemNotFound, "item not found"});
    // The substitute is answered without looking at the map, so it works for items that do not
    // exist.
    case Action::Kind::Substitute: return a.data;
    case Action::Kind::Proceed: break;
  }
  std::lock_guard l(mutex_);
  auto it = items_.find({std::string(service), std::string(account)});
  if (it == items_.end()) return err_value(KeychainError{KeychainStatus::ItemNotFound, "item not found"});
  return it->second;
}

KeychainResult<void> FakeKeychain::add_generic_password(std::string_view service, std::string_view account,
                                                        std::string_view data) {
  auto a = begin(Op::Add, service, account);
  if (a.kind == Action::Kind::Fail) return err_value(a.error);
  // Success is reported before the duplicate check, so an ignored add succeeds even for an
  // existing item.
  if (a.kind == Action::Kind::Ignore) return {};
  std::lock_guard l(mutex_);
  auto key = std::make_pair(std::string(service), std::string(account));
  // Substituted data does not bypass this check; an existing item is left as it was.
  if (items_.count(key)) return err_value(KeychainError{KeychainStatus::DuplicateItem, "duplicate item"});
  items_[key] = a.kind == Action::Kind::Substitute ? a.data : std::string(data);
  return {};
}

KeychainResult<void> FakeKeychain::modify_generic_password(std::string_view service, std::string_view account,
                                                           std::string_view data) {
  auto a = begin(Op::Modify, service, account);
  if (a.kind == Action::Kind::Fail) return err_value(a.error);
  if (a.kind == Action::Kind::Ignore) return {};
  std::lock_guard l(mutex_);
  auto it = items_.find({std::string(service), std::string(account)});
  if (it == items_.end()) return err_value(KeychainError{KeychainStatus::ItemNotFound, "item not found"});
  it->second = a.kind == Action::Kind::Substitute ? a.data : std::string(data);
  return {};
}

KeychainResult<void> FakeKeychain::delete_generic_password(std::string_view service, std::string_view account) {
  auto a = begin(Op::Delete, service, account);
  if (a.kind == Action::Kind::Fail) return err_value(a.error);
  if (a.kind == Action::Kind::Ignore) return {};
  std::lock_guard l(mutex_);
  if (items_.erase({std::string(service), std::string(account)}) == 0)
    return err_value(KeychainError{KeychainStatus::ItemNotFound, "item not found"});
  return {};
}

std::optional<std::string> FakeKeychain::item(std::string_view service, std::string_view account) const {
  std::lock_guard l(mutex_);
  auto it = items_.find({std::string(service), std::string(account)});
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

// Overwrites an existing item, unlike add_generic_password, which reports a duplicate.
void FakeKeychain::put_item(std::string_view service, std::string_view account, std::string data) {
  std::lock_guard l(mutex_);
  items_[{std::string(service), std::string(account)}] = std::move(data);
}

std::size_t FakeKeychain::item_count() const {
  std::lock_guard l(mutex_);
  return items_.size();
}

std::vector<FakeKeychain::Call> FakeKeychain::calls() const {
  std::lock_guard l(mutex_);
  return calls_;
}

std::size_t FakeKeychain::count(Op op) const {
  std::lock_guard l(mutex_);
  // find is used because operator[] would insert an entry and cannot be called on a const map.
  auto it = counts_.find(op);
  return it == counts_.end() ? 0 : it->second;
}

// Clearing the counters makes the next call of each op start at index 0 again; items, hook and
// persistence stay.
void FakeKeychain::clear_calls() {
  std::lock_guard l(mutex_);
  calls_.clear();
  counts_.clear();
}

}  // namespace tarvels::platform
