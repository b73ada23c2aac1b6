/*
 * Stores each credential as a generic password item in the default keychain, addressed by service
 * and key. Every operation first opens the keychain through open_entry and turns the keychain's
 * status into a vault error code. Writes and deletes open it a second time and look the item up
 * again, so they report success only after the keychain has confirmed the change. A missing item
 * is an ordinary result for a read or a delete, while other keychain errors become failures.
 */
#include "credentials/auth_vault/keychain_backend.h"

#include <fmt/format.h>

#include "common/text.h"
#include "platform/keychain.h"

namespace tarvels::auth_vault {
namespace {

using platform::KeychainStatus;

// What one opened item handle reads: the text, nothing, or the keychain's
// error text.
struct ItemRead {
  // At most one of the two is set. Both empty means that the item does not exist, so callers must
  // test the error before taking an empty value as "not found".
  std::optional<std::string> value;
  std::optional<std::string> error;
};

// Sorts a lookup into text, a missing item or an error. Only ItemNotFound counts as missing;
// another status, such as a refused access, keeps its message so that it is not mistaken for an
// absent credential.
ItemRead read_item(platform::Keychain& keychain, std::string_view service, std::string_view key) {
  auto found = keychain.find_generic_password(service, key);
  if (found) {
    // Data that is not text is a damaged item, not a missing one.
    if (!text::is_valid_utf8(*found)) return {std::nullopt, "the item's data is not valid UTF-8"};
    return {std::move(found).value(), std::nullopt};
  }
  if (found.error().status == KeychainStatus::ItemNotFound) return {};
  return {std::nullopt, found.error().message};
}

// Each step opens its own handle on the default keychain, so nothing is kept
// between calls and a read-back never sees a cached value.
std::optional<AuthVaultFailure> open_entry(platform::Keychain& keychain, std::string_view key) {
  // Returns a failure when the keychain cannot be opened and nothing on success, so callers write
  // it as an early return. The key serves only the message.
  auto opened = keychain.open_default();
  if (opened) return std::nullopt;
  return AuthVaultFailure{fmt::format("failed to open credential entry for key {}: {}", key, opened.error().message),
                          AuthVaultErrorCode::OPEN_FAILED};
}

}  // namespace

// The pointer must not be null, since each operation dereferences it.
KeyringCredentialBackend::KeyringCredentialBackend(std::shared_ptr<platform::Keychain> keychain)
    : keychain_(std::move(keychain)) {}

Result<std::optional<std::string>, AuthVaultFailure> KeyringCredentialBackend::read(std::string_view service,
                                                                                    std::string_view key) {
  if (auto f = open_entry(*keychain_, key)) return err_value(std::move(*f));
  auto r = read_item(*keychain_, service, key);
  if (r.error)
    return failure(AuthVaultErrorCode::READ_FAILED,
                   fmt::format("failed to read credential entry for key {}: {}", key, *r.error));
  return std::move(r.value);
}

// Adds or modifies the item, then reads it back and compares. A value that is not valid UTF-8
// cannot pass, because read_item refuses such data during the read-back.
BackendStatus KeyringCredentialBackend::write_verified(std::string_view service, std::string_view key,
                                                       std::string_view value) {
  if (auto f = open_entry(*keychain_, key)) return err_value(std::move(*f));
  // Decides between modifying and adding. The lookup is made directly and not through read_item,
  // so an item whose data is not valid text still counts as existing and can be overwritten.
  auto existing = keychain_->find_generic_password(service, key);
  platform::KeychainResult<void> written;
  if (existing) {
    written = keychain_->modify_generic_password(service, key, value);
  } else if (existing.error().status == KeychainStatus::ItemNotFound) {
    written = keychain_->add_generic_password(service, key, value);
  } else {
    // The lookup failed for a reason other than a missing item, so neither call is made and the
    // lookup's own error is reported as the write failure.
    written = err_value(existing.error());
  }
  if (!written)
    return failure(AuthVaultErrorCode::WRITE_FAILED,
                   fmt::format("failed to write credential entry for key {}: {}", key, written.error().message));

  // From here on the keychain has accepted the write. A failure below means that the result could
  // not be confirmed, not that the old value is still in place.
  if (auto f = open_entry(*keychain_, key)) return err_value(std::move(*f));
  auto back = read_item(*keychain_, service, key);
  if (back.error)
    return failure(AuthVaultErrorCode::READBACK_FAILED,
                   fmt::format("credential readback failed for key {}: {}", key, *back.error));
  if (!back.value)
    return failure(AuthVaultErrorCode::READBACK_FAILED,
                   fmt::format("credential readback failed for key {}: {}", key, "the item could not be found"));
  if (back.value->size() != value.size() || *back.value != value)
    return failure(AuthVaultErrorCode::READBACK_FAILED,
                   fmt::format("credential readback did not match for key {}", key));
  return {};
}

// An item that was already gone counts as deleted, so a repeated delete succeeds.
BackendStatus KeyringCredentialBackend::delete_verified(std::string_view service, std::string_view key) {
  if (auto f = open_entry(*keychain_, key)) return err_value(std::move(*f));
  auto deleted = keychain_->delete_generic_password(service, key);
  if (!deleted && deleted.error().status != KeychainStatus::ItemNotFound)
    return failure(AuthVaultErrorCode::DELETE_FAILED,
                   fmt::format("failed to delete credential entry for key {}: {}", key, deleted.error().message));

  if (auto f = open_entry(*keychain_, key)) return err_value(std::move(*f));
  // Looks for the item itself and not for readable text, so one with damaged data is still noticed
  // as remaining.
  auto back = keychain_->find_generic_password(service, key);
  if (back)
    return failure(AuthVaultErrorCode::READBACK_FAILED,
                   fmt::format("credential entry for key {} remained after deletion", key));
  // Only ItemNotFound proves the deletion. Another error leaves the item's state unknown and is
  // reported as a failed read-back.
  if (back.error().status != KeychainStatus::ItemNotFound)
    return failure(AuthVaultErrorCode::READBACK_FAILED,
                   fmt::format("credential deletion readback failed for key {}: {}", key, back.error().message));
  return {};
}

}  // namespace tarvels::auth_vault
