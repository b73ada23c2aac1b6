#pragma once
// minisign signatures: the prehashed form ("ED", over the BLAKE2b-512 hash
// of the file) and the legacy form ("Ed", over the file itself), each with a
// global signature over the signature and its trusted comment.
#include <string>
#include <string_view>

#include "common/result.h"

namespace tarvels::updater {

inline constexpr std::string_view kSignatureFailedText = "The signature verification failed";
inline constexpr std::string_view kDifferentKeyText =
    "The signature was created with a different key than the one provided";

// Verifies `data` against a signature and a public key, each given as
// Base64 of its minisign file. The error is the text the page shows.
Status verify_minisign(std::string_view data, std::string_view signature_base64, std::string_view pubkey_base64);

// Standard Base64; trailing "=" may be left off.
Result<std::string> decode_base64(std::string_view text);

}  // namespace tarvels::updater
