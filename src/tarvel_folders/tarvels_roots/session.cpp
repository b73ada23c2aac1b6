/*
 * Works out which access token, if any, stands for the desktop user. read_session asks the vault
 * and sorts the result into token, signed out or failed; the other two functions only translate
 * that for their callers, one into an optional, the other into error texts.
 */
#include "tarvel_folders/tarvels_roots/session.h"

#include "credentials/auth_vault/auth_vault.h"
#include "shell/shell.h"

namespace tarvels::tarvels_roots {

using auth_vault::AuthCredentialsReadResult;
using auth_vault::AuthVault;

SessionRead read_session(const shell::App& app) {
  SessionRead out;
  auto vault = app.try_state<AuthVault>();
  if (!vault) {
    out.kind = SessionRead::Kind::Failed;
    out.code = auth_vault::AuthVaultErrorCode::OPEN_FAILED;
    return out;
  }
  auto read = vault->read_credentials();
  switch (read.status) {
    case AuthCredentialsReadResult::Status::Present:
      out.kind = SessionRead::Kind::Token;
      out.token = std::move(read.access_token);
      return out;
    case AuthCredentialsReadResult::Status::Unavailable:
      out.kind = SessionRead::Kind::Failed;
      out.code = read.error_code;
      return out;
    case AuthCredentialsReadResult::Status::Missing: break;
  }
  // `out` still says signed out here. A revision other than 0 means a record was once written, so
  // the older secret is not even read.
  if (read.revision != 0) return out;
  auto legacy = vault->read_legacy_secret(auth_vault::kAccessTokenKey);
  if (!legacy) {
    out.kind = SessionRead::Kind::Failed;
    out.code = legacy.error();
    return out;
  }
  // The outer result was checked above; the inner value may still be absent, which leaves the
  // session signed out.
  if (*legacy) {
    out.kind = SessionRead::Kind::Token;
    out.token = std::move(**legacy);
  }
  return out;
}

// Callers cannot tell a signed-out session from a failed read here; desktop_session_token keeps
// them apart.
std::optional<std::string> session_token_if_any(const shell::App& app) {
  auto read = read_session(app);
  if (read.kind != SessionRead::Kind::Token) return std::nullopt;
  return std::move(read.token);
}

Result<std::string> desktop_session_token(const shell::App& app) {
  auto read = read_session(app);
  switch (read.kind) {
    case SessionRead::Kind::Token: return std::move(read.token);
    case SessionRead::Kind::SignedOut: return err(kNoLongerAuthenticated);
    case SessionRead::Kind::Failed: break;
  }
  return err("Failed to read the current desktop session (" + std::string(auth_vault::error_code_name(read.code)) +
             ")");
}

}  // namespace tarvels::tarvels_roots
