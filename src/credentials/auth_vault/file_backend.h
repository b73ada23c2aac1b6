#pragma once
// The development build's credential store: one private JSON file,
// {"<service>":{"<key>":"<value>",…},…}, rewritten whole and atomically on
// every change.
#include <filesystem>
#include <map>
#include <string>

#include "credentials/auth_vault/credential_backend.h"

namespace tarvels::auth_vault {

using CredentialMap = std::map<std::string, std::map<std::string, std::string>>;

class FileCredentialBackend final : public CredentialBackend {
 public:
  explicit FileCredentialBackend(std::filesystem::path path) : path_(std::move(path)) {}
  const std::filesystem::path& path() const { return path_; }

  Result<std::optional<std::string>, AuthVaultFailure> read(std::string_view service, std::string_view key) override;
  BackendStatus write_verified(std::string_view service, std::string_view key, std::string_view value) override;
  BackendStatus delete_verified(std::string_view service, std::string_view key) override;

  // A missing file is an empty mapping.
  static Result<CredentialMap, AuthVaultFailure> load(const std::filesystem::path& path);
  static BackendStatus store(const std::filesystem::path& path, const CredentialMap& map);

 private:
  Result<std::optional<std::string>, AuthVaultFailure> read_value(std::string_view service, std::string_view key);

  std::filesystem::path path_;
};

}  // namespace tarvels::auth_vault
