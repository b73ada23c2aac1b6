#pragma once
// The credential vault: the signed-in session (access and refresh token) as
// one revisioned record in the credential store, every change verified by
// reading it back and undone on failure, plus the device refresh secret and
// the older single secrets beside it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "credentials/auth_vault/credential_backend.h"
#include "common/json_fwd.h"
#include "common/poison_lock.h"
#include "common/result.h"

namespace tarvels::shell {
class App;
}
namespace tarvels::commands {
class CommandHandlers;
}
namespace tarvels::platform {
class Keychain;
}

namespace tarvels::auth_vault {

inline constexpr std::string_view kCredentialsKey = "auth_credentials_v1";
inline constexpr std::string_view kAccessTokenKey = "access_token";
inline constexpr std::string_view kRefreshTokenKey = "refresh_token";
inline constexpr std::string_view kDeviceRefreshSecretKey = "device_refresh_secret";
inline constexpr std::string_view kDevCredentialsFile = "dev-credentials.json";
inline constexpr std::uint64_t kMaxRevision = UINT64_MAX;

// A text is blank when it is empty or made only of Unicode white space.
bool is_blank(std::string_view text);

enum class WriteAuthCredentialsReason { Login, Refresh, LegacyMigration };
enum class ClearAuthCredentialsReason { ExplicitLogout, TrustedInvalidation, UserReset };

struct WriteAuthCredentialsInput {
  std::string access_token;
  std::optional<std::string> refresh_token;
  std::uint64_t expected_revision = 0;
  WriteAuthCredentialsReason reason = WriteAuthCredentialsReason::Login;
};

struct ClearAuthCredentialsInput {
  std::uint64_t expected_revision = 0;
  ClearAuthCredentialsReason reason = ClearAuthCredentialsReason::ExplicitLogout;
};

struct RotateDeviceRefreshSecretInput {
  std::uint64_t expected_revision = 0;
  std::string rejected_secret;
};

// Record readers with the shell's reasons ("missing field `expectedRevision`").
Result<WriteAuthCredentialsInput> read_write_input(const Json& value);
Result<ClearAuthCredentialsInput> read_clear_input(const Json& value);
Result<std::uint64_t> read_get_or_create_input(const Json& value);
Result<RotateDeviceRefreshSecretInput> read_rotate_input(const Json& value);

std::string_view reason_name(WriteAuthCredentialsReason reason);
std::string_view reason_name(ClearAuthCredentialsReason reason);

struct AuthCredentialsReadResult {
  enum class Status { Present, Missing, Unavailable };
  Status status = Status::Missing;
  std::string access_token;                  // present
  std::optional<std::string> refresh_token;  // present
  std::uint64_t revision = 0;
  AuthVaultErrorCode error_code = AuthVaultErrorCode::READ_FAILED;  // unavailable

  // {"status":"present","accessToken":…,"refreshToken":…,"revision":…} and so on.
  Json to_json() const;
};

struct AuthVaultMutationSuccess {
  std::uint64_t revision = 0;
  Json to_json() const;
};

struct AuthVaultMutationError {
  enum class Status { Conflict, Unavailable };
  Status status = Status::Unavailable;
  std::uint64_t revision = 0;
  AuthVaultErrorCode error_code = AuthVaultErrorCode::READ_FAILED;  // unavailable

  static AuthVaultMutationError conflict(std::uint64_t revision) { return {Status::Conflict, revision, {}}; }
  static AuthVaultMutationError unavailable(std::uint64_t revision, AuthVaultErrorCode code) {
    return {Status::Unavailable, revision, code};
  }
  Json to_json() const;
};

// The decoded stored record; a legacy untagged record reads as credentials.
struct StoredAuthVaultState {
  enum class Kind { Credentials, Tombstone };
  Kind kind = Kind::Credentials;
  std::uint8_t version = 1;
  std::uint64_t revision = 0;
  std::string access_token;
  std::optional<std::string> refresh_token;
};

// Decodes a stored record (tagged, else the older untagged form) and checks
// it. Error texts name kinds and fields, never stored bytes.
Result<StoredAuthVaultState, AuthVaultFailure> decode_stored_state(std::string_view text);
std::string encode_stored_state(const StoredAuthVaultState& state);

// Fills the buffer from the operating system's random source; the error
// is the source's description.
using RandomSource = std::function<Status(std::array<std::uint8_t, 32>&)>;
RandomSource system_random();

// Unpadded URL-safe Base64.
std::string base64url(const std::uint8_t* data, std::size_t size);
// 43 to 128 characters of A-Z a-z 0-9 - _.
bool is_well_formed_secret(std::string_view secret);

// A guard over the process-wide operation lock that every vault operation
// takes before the vault's own mutex.
struct VaultOperationLock {};
using VaultOperationGuard = PoisonLock<VaultOperationLock>::Guard;
VaultOperationGuard lock_vault_operations();

struct AuthVaultRuntimeState {
  // The highest revision this process has read or written.
  std::uint64_t mark = 0;
};

class AuthVault {
 public:
  AuthVault(std::string service, std::unique_ptr<CredentialBackend> backend, RandomSource random = system_random());
  AuthVault(const AuthVault&) = delete;
  AuthVault& operator=(const AuthVault&) = delete;

  // The vault of this application: the application identifier as service
  // name; an identifier ending in ".dev" keeps its items in
  // "dev-credentials.json" of the data folder, any other in the keychain.
  static Result<std::shared_ptr<AuthVault>, AuthVaultErrorCode> for_app(const shell::App& app);
  // The same choice from its parts (an empty data folder stands for one
  // that does not resolve).
  static Result<std::shared_ptr<AuthVault>, AuthVaultErrorCode> for_config(
      const std::string& identifier, const std::filesystem::path& data_dir,
      const std::function<std::shared_ptr<platform::Keychain>()>& keychain);

  const std::string& service() const { return service_; }
  CredentialBackend& backend() { return *backend_; }

  AuthCredentialsReadResult read_credentials();
  Result<AuthVaultMutationSuccess, AuthVaultMutationError> write_credentials(const WriteAuthCredentialsInput& input);
  Result<AuthVaultMutationSuccess, AuthVaultMutationError> clear_credentials(const ClearAuthCredentialsInput& input);

  Result<std::string, AuthVaultMutationError> get_or_create_device_refresh_secret(std::uint64_t expected_revision);
  Result<std::string, AuthVaultMutationError> rotate_device_refresh_secret(const RotateDeviceRefreshSecretInput& input);

  Result<std::optional<std::string>, AuthVaultErrorCode> read_legacy_secret(std::string_view key);
  Result<void, AuthVaultErrorCode> write_legacy_secret(std::string_view key, std::string_view value);
  Result<void, AuthVaultErrorCode> delete_legacy_secret(std::string_view key);
  static Result<void, AuthVaultFailure> validate_secret_key(std::string_view key);

 private:
  using StateGuard = PoisonLock<AuthVaultRuntimeState>::Guard;
  struct Stored {
    StoredAuthVaultState state;
    std::string raw;
  };
  StateGuard lock_state();
  Result<std::optional<Stored>, AuthVaultFailure> read_stored_state(std::uint64_t& mark);
  BackendStatus rollback_value(const std::optional<std::string>& previous);
  BackendStatus restore(std::string_view key, const std::optional<std::string>& previous);
  AuthVaultMutationError unavailable_error(std::uint64_t mark, const AuthVaultFailure& failure);
  Result<std::string, AuthVaultFailure> new_secret();

  std::string service_;
  std::unique_ptr<CredentialBackend> backend_;
  RandomSource random_;
  PoisonLock<AuthVaultRuntimeState> state_;
};

// Start-up: builds the vault for the application and registers it as
// managed state. The error text is the vault's error code.
Status open_auth_vault(shell::App& app);

// The eight authentication commands.
void install_auth_commands(commands::CommandHandlers& table);

}  // namespace tarvels::auth_vault
