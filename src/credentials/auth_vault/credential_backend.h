#pragma once
// The vault's error codes and the one small storage interface that every
// credential store honours: UTF-8 texts under a service name and a key,
// every change proven by a fresh read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace tarvels::auth_vault {

// One byte; shown and serialised as its upper-case name.
enum class AuthVaultErrorCode : std::uint8_t {
  BACKEND_NOT_PERSISTENT = 0,
  INVALID_SERVICE = 1,
  INVALID_SECRET_KEY = 2,
  INVALID_INPUT = 3,
  OPEN_FAILED = 4,
  READ_FAILED = 5,
  WRITE_FAILED = 6,
  DELETE_FAILED = 7,
  READBACK_FAILED = 8,
  CORRUPT_CREDENTIALS = 9,
  REVISION_REGRESSED = 10,
  REVISION_OVERFLOW = 11,
  SERIALIZATION_FAILED = 12,
  RANDOM_GENERATION_FAILED = 13,
  ROLLBACK_FAILED = 14,
};

std::string_view error_code_name(AuthVaultErrorCode code);

// A failed backend or vault step: the message only ever reaches the log;
// callers outside the vault see the code alone.
struct AuthVaultFailure {
  std::string message;
  AuthVaultErrorCode code = AuthVaultErrorCode::READ_FAILED;
};

using BackendStatus = Result<void, AuthVaultFailure>;

inline Err<AuthVaultFailure> failure(AuthVaultErrorCode code, std::string message) {
  return {AuthVaultFailure{std::move(message), code}};
}

// A strict-reader error with its kind and position but without the bytes it
// quotes (a duplicated key's name), for logs next to stored secrets.
std::string redact_parse_error(std::string reason);

class CredentialBackend {
 public:
  virtual ~CredentialBackend() = default;
  // The stored text; nothing when no item exists.
  virtual Result<std::optional<std::string>, AuthVaultFailure> read(std::string_view service, std::string_view key) = 0;
  // Succeeds only when a fresh read answers exactly the bytes written.
  virtual BackendStatus write_verified(std::string_view service, std::string_view key, std::string_view value) = 0;
  // Succeeds only when a fresh read finds no item; a missing item is fine.
  virtual BackendStatus delete_verified(std::string_view service, std::string_view key) = 0;
};

}  // namespace tarvels::auth_vault
