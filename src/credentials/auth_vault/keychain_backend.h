#pragma once
// The release credential store: each item a generic password of the user's
// default keychain, service = the vault's service name, account = the key.
#include <memory>

#include "credentials/auth_vault/credential_backend.h"

namespace tarvels::platform {
class Keychain;
}

namespace tarvels::auth_vault {

class KeyringCredentialBackend final : public CredentialBackend {
 public:
  // The label in the vault's start-up log.
  static constexpr std::string_view kLabel = "apple-native";

  explicit KeyringCredentialBackend(std::shared_ptr<platform::Keychain> keychain);

  Result<std::optional<std::string>, AuthVaultFailure> read(std::string_view service, std::string_view key) override;
  BackendStatus write_verified(std::string_view service, std::string_view key, std::string_view value) override;
  BackendStatus delete_verified(std::string_view service, std::string_view key) override;

 private:
  std::shared_ptr<platform::Keychain> keychain_;
};

}  // namespace tarvels::auth_vault
