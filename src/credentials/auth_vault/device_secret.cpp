// The single secrets beside the credentials record: the device refresh
// secret (created once, replaced by compare-and-swap) and the older secrets
// under their allow-listed keys.
#include <fmt/format.h>

#include "credentials/auth_vault/auth_vault.h"
#include "credentials/auth_vault/vault_log.h"
#include "shell/log.h"

namespace tarvels::auth_vault {
namespace {

// Reads, creates, replaces and deletes single values through the backend while holding the
// operation lock and then the state lock. The device secret methods first read the credentials
// record to bring the revision mark up to date, and go on only if the caller's expected revision
// equals it. The older-secret methods check the key before locking and use no revision. When a
// write fails, the earlier state is put back and the write's error reported; if that also fails,
// ROLLBACK_FAILED takes its place.
constexpr std::string_view kGuestPrefix = "app_guest_";

// Accepts 1 to 128 ASCII characters. The ranges are spelled out so that the locale has no
// influence and bytes outside ASCII fail. With the ten-character prefix the longest guest key has
// 138 characters, and the bare prefix is refused.
bool guest_suffix_ok(std::string_view s) {
  if (s.empty() || s.size() > 128) return false;
  for (char c : s) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

// The key of the credentials record is not on the list, so the older-secret methods can't read or
// change that record past its revision check. The error text leaves the offered key out.
Result<void, AuthVaultFailure> AuthVault::validate_secret_key(std::string_view key) {
  if (key == kAccessTokenKey || key == kRefreshTokenKey || key == kDeviceRefreshSecretKey) return {};
  // The prefix test must come first: the second substr throws when the key is shorter than the
  // prefix, and the short circuit prevents that.
  if (key.substr(0, kGuestPrefix.size()) == kGuestPrefix && guest_suffix_ok(key.substr(kGuestPrefix.size()))) return {};
  return failure(AuthVaultErrorCode::INVALID_SECRET_KEY, "unsupported authentication secret key");
}

Result<std::string, AuthVaultMutationError> AuthVault::get_or_create_device_refresh_secret(
    std::uint64_t expected_revision) {
  using E = AuthVaultMutationError;
  // Both guards live until the method returns, which makes the look-up and the creation one step
  // for other vault operations in this process. Otherwise two callers could both find nothing and
  // create different secrets.
  auto operations = lock_vault_operations();
  auto state = lock_state();
  std::uint64_t& mark = state->mark;
  // The record itself is not used; the read serves to refresh the mark and to stop on an
  // unreadable record. With the mark at 7 and 6 expected, the next line answers a conflict
  // carrying 7.
  if (auto stored = read_stored_state(mark); !stored) return err_value(unavailable_error(mark, stored.error()));
  if (expected_revision != mark) return err_value(E::conflict(mark));

  auto current = backend_->read(service_, kDeviceRefreshSecretKey);
  if (!current) return err_value(unavailable_error(mark, current.error()));
  if (*current) {
    // A blank stored secret is reported, not overwritten. Only blankness is tested, so a secret of
    // another shape is still returned here, whereas rotation refuses it.
    if (is_blank(**current)) return err_value(E::unavailable(mark, AuthVaultErrorCode::CORRUPT_CREDENTIALS));
    return std::move(**current);
  }

  auto secret = new_secret();
  if (!secret) {
    log::warn(kVaultTarget, "Failed to generate a device refresh secret: {}", secret.error().message);
    return err_value(E::unavailable(mark, AuthVaultErrorCode::RANDOM_GENERATION_FAILED));
  }
  if (auto written = backend_->write_verified(service_, kDeviceRefreshSecretKey, *secret); !written) {
    // The read above found no item, so deleting restores the earlier state whatever the failed
    // write left behind.
    auto rolled_back = backend_->delete_verified(service_, kDeviceRefreshSecretKey);
    if (rolled_back) return err_value(unavailable_error(mark, written.error()));
    log::error(kVaultTarget, "Device refresh secret rollback failed: {}", rolled_back.error().message);
    return err_value(E::unavailable(mark, AuthVaultErrorCode::ROLLBACK_FAILED));
  }
  auto back = backend_->read(service_, kDeviceRefreshSecretKey);
  if (!back) return err_value(unavailable_error(mark, back.error()));
  if (!*back || is_blank(**back)) return err_value(E::unavailable(mark, AuthVaultErrorCode::READBACK_FAILED));
  return std::move(**back);
}

// The rejected secret acts as the expected old value. If two callers both reject S1, the first
// stores S2; the second then finds S2, which differs from S1, and receives it without another
// replacement. When nothing is stored, a new secret is created.
Result<std::string, AuthVaultMutationError> AuthVault::rotate_device_refresh_secret(
    const RotateDeviceRefreshSecretInput& input) {
  using E = AuthVaultMutationError;
  auto operations = lock_vault_operations();
  auto state = lock_state();
  std::uint64_t& mark = state->mark;
  if (auto stored = read_stored_state(mark); !stored) return err_value(unavailable_error(mark, stored.error()));
  if (input.expected_revision != mark) return err_value(E::conflict(mark));
  if (!is_well_formed_secret(input.rejected_secret))
    return err_value(E::unavailable(mark, AuthVaultErrorCode::INVALID_INPUT));

  auto current = backend_->read(service_, kDeviceRefreshSecretKey);
  if (!current) return err_value(unavailable_error(mark, current.error()));
  // Refers into `current`, which must stay unchanged until the last possible undo, because the
  // rollback takes its value from here.
  const std::optional<std::string>& previous = *current;
  if (previous) {
    // A malformed secret is never rotated here; it stays for a person to look at.
    if (!is_well_formed_secret(*previous))
      return err_value(E::unavailable(mark, AuthVaultErrorCode::CORRUPT_CREDENTIALS));
    // Someone else rotated it already: hand out the replacement.
    if (*previous != input.rejected_secret) return *previous;
  }

  auto secret = new_secret();
  if (!secret) {
    log::warn(kVaultTarget, "Failed to generate a replacement device refresh secret: {}", secret.error().message);
    return err_value(E::unavailable(mark, AuthVaultErrorCode::RANDOM_GENERATION_FAILED));
  }
  // Puts the previous secret back; answers the error the caller sees.
  auto undo = [&](const std::function<E()>& after_rollback) -> E {
    // The error comes in as a callable so that it is built only once the rollback has succeeded; a
    // failed rollback outranks it.
    auto rolled_back = rollback_value(previous);
    if (rolled_back) return after_rollback();
    log::error(kVaultTarget, "Device refresh secret rollback failed: {}", rolled_back.error().message);
    return E::unavailable(mark, AuthVaultErrorCode::ROLLBACK_FAILED);
  };
  if (auto written = backend_->write_verified(service_, kDeviceRefreshSecretKey, *secret); !written)
    return err_value(undo([&] { return unavailable_error(mark, written.error()); }));
  auto back = backend_->read(service_, kDeviceRefreshSecretKey);
  if (!back) return err_value(undo([&] { return unavailable_error(mark, back.error()); }));
  // The bytes must equal the generated secret; a missing item or a different text both lead to the
  // rollback.
  if (!*back || **back != *secret)
    return err_value(undo([&] { return E::unavailable(mark, AuthVaultErrorCode::READBACK_FAILED); }));
  return std::move(**back);
}

// A key with no item is a success holding nothing; only a bad key or a failed read gives an error
// code.
Result<std::optional<std::string>, AuthVaultErrorCode> AuthVault::read_legacy_secret(std::string_view key) {
  if (auto v = validate_secret_key(key); !v) return err_value(v.error().code);
  auto operations = lock_vault_operations();
  auto state = lock_state();
  auto read = backend_->read(service_, key);
  if (!read) {
    log::warn(kVaultTarget, "Authentication secret read unavailable: {}", read.error().message);
    return err_value(read.error().code);
  }
  return std::move(read).value();
}

Result<void, AuthVaultErrorCode> AuthVault::write_legacy_secret(std::string_view key, std::string_view value) {
  if (auto v = validate_secret_key(key); !v) return err_value(v.error().code);
  // Only the empty text is refused; a value made of white space passes.
  if (value.empty()) return err_value(AuthVaultErrorCode::INVALID_INPUT);
  auto operations = lock_vault_operations();
  auto state = lock_state();
  // The old value must be fetched before writing, since the rollback needs it. If this read fails,
  // nothing is written.
  auto previous = backend_->read(service_, key);
  if (!previous) {
    log::warn(kVaultTarget, "Authentication secret read unavailable: {}", previous.error().message);
    return err_value(previous.error().code);
  }
  auto written = backend_->write_verified(service_, key, value);
  if (written) return {};
  auto restored = restore(key, *previous);
  if (restored) {
    log::warn(kVaultTarget, "Authentication secret write unavailable: {}", written.error().message);
    return err_value(written.error().code);
  }
  log::error(kVaultTarget, "Authentication secret rollback failed: {}", restored.error().message);
  return err_value(AuthVaultErrorCode::ROLLBACK_FAILED);
}

// There is no rollback here: a failed delete is logged and its code returned, without restoring
// anything.
Result<void, AuthVaultErrorCode> AuthVault::delete_legacy_secret(std::string_view key) {
  if (auto v = validate_secret_key(key); !v) return err_value(v.error().code);
  auto operations = lock_vault_operations();
  auto state = lock_state();
  if (auto deleted = backend_->delete_verified(service_, key); !deleted) {
    log::warn(kVaultTarget, "Authentication secret delete unavailable: {}", deleted.error().message);
    return err_value(deleted.error().code);
  }
  return {};
}

}  // namespace tarvels::auth_vault
