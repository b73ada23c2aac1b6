#pragma once
// The access token through which the `tarvels` program acts as the desktop
// user. The rule is the same for every caller: stored credentials win; the
// older single "access_token" secret counts only while no credentials record
// was ever written (revision 0), so that a sign-out is never undone by a
// leftover secret. Each caller words the outcomes its own way.
#include <optional>
#include <string>

#include "credentials/auth_vault/credential_backend.h"
#include "common/result.h"

namespace tarvels::shell {
class App;
}

namespace tarvels::tarvels_roots {

struct SessionRead {
  enum class Kind { Token, SignedOut, Failed };
  Kind kind = Kind::SignedOut;
  std::string token;                                                       // Token
  auth_vault::AuthVaultErrorCode code = auth_vault::AuthVaultErrorCode::READ_FAILED;  // Failed
};

// Reads the managed vault (takes the vault's own locks; hold none while
// calling). A vault that is not managed reads as failed to open.
SessionRead read_session(const shell::App& app);

// The token, or nothing for a signed-out or unreadable session.
std::optional<std::string> session_token_if_any(const shell::App& app);

inline constexpr const char* kNoLongerAuthenticated = "The current desktop session is no longer authenticated.";

// The token for the init and uninit runs, or "The current desktop session is
// no longer authenticated." / "Failed to read the current desktop session
// (CODE)".
Result<std::string> desktop_session_token(const shell::App& app);

}  // namespace tarvels::tarvels_roots
