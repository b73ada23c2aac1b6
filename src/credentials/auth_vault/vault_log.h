#pragma once
#include <string_view>

namespace tarvels::auth_vault {
// The log target of the vault's own records.
inline constexpr std::string_view kVaultTarget = "tarvels_desktop_lib::auth_vault";
}  // namespace tarvels::auth_vault
