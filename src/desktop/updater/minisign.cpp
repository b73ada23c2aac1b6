/*
 * Checks a minisign signature over bytes held in memory, with libsodium doing the Base64, hashing
 * and Ed25519 work. The key and the signature each arrive as Base64 of a whole minisign text file,
 * so decoding happens twice: once for the file and again for the lines inside it. The key is
 * parsed first, then the signature, and their key ids are compared. Two checks with the same key
 * follow, one over the data or its hash and one over the signature plus trusted comment, and both
 * must pass.
 */
#include "desktop/updater/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <mutex>
#include <vector>

namespace tarvels::updater {
namespace {

constexpr std::size_t kKeyIdBytes = 8;
// Both binary lines start with two algorithm letters and the key id. With Ed25519 sizes that is 2
// + 8 + 32 = 42 bytes for a key and 2 + 8 + 64 = 74 for a signature.
constexpr std::size_t kPublicKeyBytes = 2 + kKeyIdBytes + crypto_sign_PUBLICKEYBYTES;
constexpr std::size_t kSignatureBytes = 2 + kKeyIdBytes + crypto_sign_BYTES;
constexpr std::string_view kUntrusted = "untrusted comment: ";
constexpr std::string_view kTrusted = "trusted comment: ";

// sodium_init answers 1 when the library is already set up, so only a negative result is a
// failure. If the lambda throws, the once_flag stays unset and the next call tries again.
void init_sodium() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
  });
}

// The views point into `text`, so the decoded file must outlive them. Blank lines in the middle
// are kept, which keeps line positions fixed, but a final newline adds none: "a\nb\n" gives two
// lines.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto end = text.find('\n');
    auto line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

struct PublicKey {
  std::array<unsigned char, kKeyIdBytes> key_id;
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key;
};

struct Signature {
  bool prehashed = false;
  std::array<unsigned char, kKeyIdBytes> key_id;
  std::array<unsigned char, crypto_sign_BYTES> signature;
  std::string trusted_comment;
  std::array<unsigned char, crypto_sign_BYTES> global_signature;
};

Result<PublicKey> read_public_key(std::string_view pubkey_base64) {
  const std::string bad = "The configured updater public key is not a minisign public key";
  auto file = decode_base64(pubkey_base64);
  if (!file) return err(bad);
  auto lines = lines_of(*file);
  if (lines.size() < 2 || !lines[0].starts_with(kUntrusted)) return err(bad);
  auto raw = decode_base64(lines[1]);
  // The exact size is tested before the copies below read at fixed offsets 2 and 10. A key carries
  // "Ed" even when its signatures are of the prehashed "ED" form.
  if (!raw || raw->size() != kPublicKeyBytes || raw->compare(0, 2, "Ed") != 0) return err(bad);
  PublicKey k;
  std::copy_n(raw->begin() + 2, kKeyIdBytes, k.key_id.begin());
  std::copy_n(raw->begin() + 2 + kKeyIdBytes, k.key.size(), k.key.begin());
  return k;
}

Result<Signature> read_signature(std::string_view signature_base64) {
  auto file = decode_base64(signature_base64);
  if (!file) return err("The update signature is not valid Base64");
  const std::string bad = "The update signature is not a minisign signature";
  auto lines = lines_of(*file);
  // The four lines are the untrusted comment, the signature, the trusted comment and the global
  // signature; lines after them are ignored.
  if (lines.size() < 4 || !lines[0].starts_with(kUntrusted) || !lines[2].starts_with(kTrusted)) return err(bad);
  auto raw = decode_base64(lines[1]);
  auto global = decode_base64(lines[3]);
  if (!raw || raw->size() != kSignatureBytes || !global || global->size() != crypto_sign_BYTES) return err(bad);
  Signature s;
  if (raw->compare(0, 2, "ED") == 0) {
    s.prehashed = true;
  } else if (raw->compare(0, 2, "Ed") != 0) {
    return err("The update signature uses an algorithm that is not supported");
  }
  std::copy_n(raw->begin() + 2, kKeyIdBytes, s.key_id.begin());
  std::copy_n(raw->begin() + 2 + kKeyIdBytes, s.signature.size(), s.signature.begin());
  // The prefix is cut off because the global signature covers only the text after it.
  s.trusted_comment = std::string(lines[2].substr(kTrusted.size()));
  std::copy_n(global->begin(), s.global_signature.size(), s.global_signature.begin());
  return s;
}

const unsigned char* bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

Result<std::string> decode_base64(std::string_view text) {
  init_sodium();
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  // Four characters give three bytes, and the extra 3 covers a partial last group: 6 characters
  // reserve 6 bytes and need 4.
  std::string out(text.size() / 4 * 3 + 3, '\0');
  std::size_t length = 0;
  const char* end = nullptr;
  // No characters are set to be ignored, so a space or newline inside the text is refused. Because
  // an end pointer is passed, libsodium can report success after stopping early; comparing it with
  // the end of the text catches that.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr,
                        &length, &end, sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0 ||
      end != text.data() + text.size())
    return err("invalid Base64");
  out.resize(length);
  return out;
}

Status verify_minisign(std::string_view data, std::string_view signature_base64, std::string_view pubkey_base64) {
  init_sodium();
  auto key = read_public_key(pubkey_base64);
  if (!key) return err(std::move(key).error());
  auto sig = read_signature(signature_base64);
  if (!sig) return err(std::move(sig).error());
  // This comparison gives a clearer error for a wrong key; acceptance rests on the two signature
  // checks below.
  if (sig->key_id != key->key_id) return err(std::string(kDifferentKeyText));

  std::array<unsigned char, crypto_generichash_BYTES_MAX> hash;
  const unsigned char* message = bytes(data);
  unsigned long long message_length = data.size();
  // For the prehashed form the signed message is the 64-byte hash, not the data.
  if (sig->prehashed) {
    crypto_generichash(hash.data(), hash.size(), bytes(data), data.size(), nullptr, 0);
    message = hash.data();
    message_length = hash.size();
  }
  if (crypto_sign_verify_detached(sig->signature.data(), message, message_length, key->key.data()) != 0)
    return err(std::string(kSignatureFailedText));

  // The trusted comment is signed together with the signature, so that it
  // cannot be swapped or edited.
  std::string global(sig->signature.begin(), sig->signature.end());
  global += sig->trusted_comment;
  if (crypto_sign_verify_detached(sig->global_signature.data(), bytes(global), global.size(), key->key.data()) != 0)
    return err(std::string(kSignatureFailedText));
  return {};
}

}  // namespace tarvels::updater
