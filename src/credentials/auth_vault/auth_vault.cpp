/*
 * Keeps one sign-in record per service in a credential backend, as JSON text with a revision
 * number. Reads, writes and clears take the process-wide operation lock, then the vault's state
 * lock, and load the stored record, which brings the in-memory mark up to the stored revision. A
 * mutation goes on only if the caller's expected revision equals that mark; it then stores mark +
 * 1 through a verified write, or tries to put the previous text back. Clearing stores a tombstone
 * instead of deleting the record, so the revision survives a sign-out.
 */
#include "credentials/auth_vault/auth_vault.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

#include <fmt/format.h>

#include "app_context/context.h"
#include "credentials/auth_vault/file_backend.h"
#include "credentials/auth_vault/keychain_backend.h"
#include "credentials/auth_vault/vault_log.h"
#include "common/json.h"
#include "common/text.h"
#include "platform/keychain.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace tarvels::auth_vault {

std::string_view error_code_name(AuthVaultErrorCode code) {
  switch (code) {
    case AuthVaultErrorCode::BACKEND_NOT_PERSISTENT: return "BACKEND_NOT_PERSISTENT";
    case AuthVaultErrorCode::INVALID_SERVICE: return "INVALID_SERVICE";
    case AuthVaultErrorCode::INVALID_SECRET_KEY: return "INVALID_SECRET_KEY";
    case AuthVaultErrorCode::INVALID_INPUT: return "INVALID_INPUT";
    case AuthVaultErrorCode::OPEN_FAILED: return "OPEN_FAILED";
    case AuthVaultErrorCode::READ_FAILED: return "READ_FAILED";
    case AuthVaultErrorCode::WRITE_FAILED: return "WRITE_FAILED";
    case AuthVaultErrorCode::DELETE_FAILED: return "DELETE_FAILED";
    case AuthVaultErrorCode::READBACK_FAILED: return "READBACK_FAILED";
    case AuthVaultErrorCode::CORRUPT_CREDENTIALS: return "CORRUPT_CREDENTIALS";
    case AuthVaultErrorCode::REVISION_REGRESSED: return "REVISION_REGRESSED";
    case AuthVaultErrorCode::REVISION_OVERFLOW: return "REVISION_OVERFLOW";
    case AuthVaultErrorCode::SERIALIZATION_FAILED: return "SERIALIZATION_FAILED";
    case AuthVaultErrorCode::RANDOM_GENERATION_FAILED: return "RANDOM_GENERATION_FAILED";
    case AuthVaultErrorCode::ROLLBACK_FAILED: return "ROLLBACK_FAILED";
  }
  // Reached only for a value outside the listed enumerators. Leaving out a default label lets
  // compilers warn when a new code has no name here.
  return "READ_FAILED";
}

// True for empty text as well as for text made only of Unicode white space, such as a lone U+3000.
bool is_blank(std::string_view s) { return text::trim(s).empty(); }

// ---- answers ----

Json AuthCredentialsReadResult::to_json() const {
  // The revision is present in every answer, because the caller has to send it back as the
  // expected revision of its next write or clear.
  Json j = Json::object();
  switch (status) {
    case Status::Present:
      j["status"] = "present";
      j["accessToken"] = access_token;
      // An absent refresh token is sent as an explicit null, so the key exists whenever the status
      // is "present".
      j["refreshToken"] = refresh_token ? Json(*refresh_token) : Json(nullptr);
      j["revision"] = revision;
      break;
    case Status::Missing:
      j["status"] = "missing";
      j["revision"] = revision;
      break;
    case Status::Unavailable:
      j["status"] = "unavailable";
      j["revision"] = revision;
      j["errorCode"] = std::string(error_code_name(error_code));
      break;
  }
  return j;
}

Json AuthVaultMutationSuccess::to_json() const { return Json{{"revision", revision}}; }

Json AuthVaultMutationError::to_json() const {
  Json j = Json::object();
  j["status"] = status == Status::Conflict ? "conflict" : "unavailable";
  j["revision"] = revision;
  // A conflict has no error code; its revision tells the caller which number the vault holds now.
  if (status == Status::Unavailable) j["errorCode"] = std::string(error_code_name(error_code));
  return j;
}

// ---- the stored record ----

namespace {

std::string_view json_kind(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a floating point number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "a sequence";
    case Json::value_t::object: return "a map";
    default: return "a value";
  }
}

// Field readers whose errors name the field and the JSON kind found, never
// the value: the record sits beside the tokens.
Result<std::uint64_t> unsigned_field(const Json& obj, const char* name, std::uint64_t max, const char* width) {
  auto it = obj.find(name);
  if (it == obj.end()) return err(fmt::format("missing field `{}`", name));
  // Negative integers pass this test and fail the next one. With a maximum of 255, the number 1.0
  // is thus an invalid type, while -1 and 256 are invalid values.
  if (!it->is_number_integer())
    return err(fmt::format("invalid type for field `{}`: {}, expected {}", name, json_kind(*it), width));
  if (!it->is_number_unsigned() || it->get<std::uint64_t>() > max)
    return err(fmt::format("invalid value for field `{}`: expected {}", name, width));
  return it->get<std::uint64_t>();
}

Result<std::string> text_field(const Json& obj, const char* name) {
  auto it = obj.find(name);
  if (it == obj.end()) return err(fmt::format("missing field `{}`", name));
  if (!it->is_string())
    return err(fmt::format("invalid type for field `{}`: {}, expected a string", name, json_kind(*it)));
  return it->get<std::string>();
}

Result<std::optional<std::string>> optional_text_field(const Json& obj, const char* name) {
  auto it = obj.find(name);
  // A missing key and an explicit null both mean that there is no refresh token; neither is an
  // error.
  if (it == obj.end() || it->is_null()) return std::optional<std::string>{};
  if (!it->is_string())
    return err(fmt::format("invalid type for field `{}`: {}, expected a string", name, json_kind(*it)));
  return std::optional<std::string>(it->get<std::string>());
}

// Fills the fields shared by the tagged and the legacy form. Without with_tokens, as for a
// tombstone, the token keys are not even looked at. A version of 2 is accepted here and refused
// later by valid, since this step checks only shape and range.
Status read_credentials_fields(const Json& obj, StoredAuthVaultState& s, bool with_tokens) {
  auto version = unsigned_field(obj, "version", 255, "u8");
  if (!version) return err(version.error());
  auto revision = unsigned_field(obj, "revision", UINT64_MAX, "u64");
  if (!revision) return err(revision.error());
  // The limit of 255 passed above makes this narrowing lossless.
  s.version = static_cast<std::uint8_t>(*version);
  s.revision = *revision;
  if (!with_tokens) return {};
  auto access = text_field(obj, "accessToken");
  if (!access) return err(access.error());
  auto refresh = optional_text_field(obj, "refreshToken");
  if (!refresh) return err(refresh.error());
  s.access_token = std::move(access).value();
  s.refresh_token = std::move(refresh).value();
  return {};
}

// Reads the current form, in which `kind` decides whether tokens are required. It fails on a
// record without `kind`, which is what sends decode_stored_state on to the legacy form.
Result<StoredAuthVaultState> decode_tagged(const Json& v) {
  if (!v.is_object())
    return err(fmt::format("invalid type: {}, expected internally tagged enum StoredAuthVaultState", json_kind(v)));
  auto kind = v.find("kind");
  if (kind == v.end()) return err("missing field `kind`");
  if (!kind->is_string())
    return err(fmt::format("invalid type for field `kind`: {}, expected a string", json_kind(*kind)));
  StoredAuthVaultState s;
  const auto& k = kind->get_ref<const std::string&>();
  if (k == "credentials") {
    s.kind = StoredAuthVaultState::Kind::Credentials;
  } else if (k == "tombstone") {
    s.kind = StoredAuthVaultState::Kind::Tombstone;
  } else {
    // The unknown text is left out of the message, in keeping with the rule that errors never
    // quote stored values.
    return err("unknown variant of field `kind`, expected `credentials` or `tombstone`");
  }
  if (auto st = read_credentials_fields(v, s, s.kind == StoredAuthVaultState::Kind::Credentials); !st)
    return err(st.error());
  return s;
}

// Reads the form without `kind`, where tokens are always required. The kind of the result stays at
// the struct's default, because nothing here sets it.
Result<StoredAuthVaultState> decode_legacy(const Json& v) {
  if (!v.is_object())
    return err(fmt::format("invalid type: {}, expected struct LegacyStoredAuthCredentials", json_kind(v)));
  StoredAuthVaultState s;
  if (auto st = read_credentials_fields(v, s, true); !st) return err(st.error());
  return s;
}

// Checks the content once the shape is known to be right. A tombstone needs only version 1 and a
// nonzero revision; credentials also need an access token that is not blank, and a refresh token
// that is either absent or not blank.
bool valid(const StoredAuthVaultState& s) {
  if (s.version != 1 || s.revision == 0) return false;
  if (s.kind == StoredAuthVaultState::Kind::Tombstone) return true;
  return !is_blank(s.access_token) && (!s.refresh_token || !is_blank(*s.refresh_token));
}

}  // namespace

// Tries the tagged form first and the legacy one second. For example,
// {"version":1,"revision":3,"accessToken":"a"} fails as tagged for want of `kind` and is then
// accepted as legacy without a refresh token. If both fail, the message carries both reasons; text
// that does not parse as JSON fails both ways with the redacted parse error.
Result<StoredAuthVaultState, AuthVaultFailure> decode_stored_state(std::string_view text) {
  auto parsed = json::parse(text);
  Result<StoredAuthVaultState> tagged =
      parsed ? decode_tagged(*parsed) : Result<StoredAuthVaultState>(err(redact_parse_error(parsed.error())));
  if (!tagged) {
    auto legacy =
        parsed ? decode_legacy(*parsed) : Result<StoredAuthVaultState>(err(redact_parse_error(parsed.error())));
    if (!legacy)
      return failure(AuthVaultErrorCode::CORRUPT_CREDENTIALS,
                     fmt::format("failed to decode authentication vault state: {}; legacy decode failed: {}",
                                 tagged.error(), legacy.error()));
    tagged = std::move(legacy);
  }
  // This runs after the choice of form, so a tagged record with a blank token is reported as
  // corrupt and not retried as legacy.
  if (!valid(*tagged))
    return failure(AuthVaultErrorCode::CORRUPT_CREDENTIALS, "the stored authentication vault state is invalid");
  return std::move(tagged).value();
}

// Writes the tagged form only, so a legacy record is converted by the next successful write or
// clear. Throws when a token is not valid UTF-8; both callers catch that before they touch the
// backend.
std::string encode_stored_state(const StoredAuthVaultState& s) {
  Json j = Json::object();
  if (s.kind == StoredAuthVaultState::Kind::Credentials) {
    j["kind"] = "credentials";
    j["version"] = s.version;
    j["revision"] = s.revision;
    j["accessToken"] = s.access_token;
    j["refreshToken"] = s.refresh_token ? Json(*s.refresh_token) : Json(nullptr);
  } else {
    j["kind"] = "tombstone";
    j["version"] = s.version;
    j["revision"] = s.revision;
  }
  // Strict: a text that is not UTF-8 must fail here rather than be stored
  // altered, since the read-back compares the bytes.
  return j.dump(-1, ' ', false, Json::error_handler_t::strict);
}

// ---- secrets ----

RandomSource system_random() {
  return [](std::array<std::uint8_t, 32>& out) -> Status {
    // getentropy fills the whole buffer or fails, and accepts at most 256 bytes per call, so 32
    // need no loop.
    if (::getentropy(out.data(), out.size()) != 0) return err(std::strerror(errno));
    return {};
  };
}

// Encodes without padding: each three bytes become four characters, and a rest of one or two bytes
// becomes two or three. For 32 bytes, ten full groups give 40 characters and the last two bytes
// give 3, so 43 in all, the same number that the reserve works out as 130 / 3.
std::string base64url(const std::uint8_t* data, std::size_t size) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  out.reserve((size * 4 + 2) / 3);
  std::size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    std::uint32_t n = (std::uint32_t(data[i]) << 16) | (std::uint32_t(data[i + 1]) << 8) | data[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  if (size - i == 1) {
    // The missing low bits count as zero: a single byte 0xFF gives the indexes 63 and 48, hence
    // "_w".
    std::uint32_t n = std::uint32_t(data[i]) << 16;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
  } else if (size - i == 2) {
    std::uint32_t n = (std::uint32_t(data[i]) << 16) | (std::uint32_t(data[i + 1]) << 8);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
  }
  return out;
}

namespace {
bool in_secret_alphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
bool all_secret_alphabet(std::string_view s) {
  for (char c : s)
    if (!in_secret_alphabet(c)) return false;
  return true;
}
}  // namespace

// The lower limit of 43 is the length base64url gives for 32 bytes, so what new_secret makes
// passes.
bool is_well_formed_secret(std::string_view s) { return s.size() >= 43 && s.size() <= 128 && all_secret_alphabet(s); }

// ---- locks ----

VaultOperationGuard lock_vault_operations() {
  // Being a function-local static, this is one lock for all vaults in the process. Holding it
  // across a whole operation keeps another vault object from changing the store between the read
  // and the write.
  static PoisonLock<VaultOperationLock> AUTH_VAULT_OPERATION_LOCK;
  VaultOperationGuard guard = AUTH_VAULT_OPERATION_LOCK.lock();
  // The lock guards no data, so a holder that failed half-way left nothing
  // torn; going on is safe. The mark stays so that every later holder says so.
  if (guard.was_poisoned()) log::error(kVaultTarget, "Recovering a poisoned authentication vault operation lock");
  return guard;
}

// Guards the mark. The operations below take it after lock_vault_operations; a path that took the
// two in the opposite order could deadlock with them.
AuthVault::StateGuard AuthVault::lock_state() {
  StateGuard guard = state_.lock();
  if (guard.was_poisoned()) log::error(kVaultTarget, "Recovering a poisoned authentication vault lock");
  return guard;
}

// ---- the vault ----

AuthVault::AuthVault(std::string service, std::unique_ptr<CredentialBackend> backend, RandomSource random)
    : service_(std::move(service)), backend_(std::move(backend)), random_(std::move(random)) {}

Result<std::shared_ptr<AuthVault>, AuthVaultErrorCode> AuthVault::for_app(const shell::App& app) {
  // The keychain goes in as a function so that it is asked for only when the file backend is not
  // chosen.
  return for_config(app.context().identifier, app.paths().data, [] { return platform::default_keychain(); });
}

Result<std::shared_ptr<AuthVault>, AuthVaultErrorCode> AuthVault::for_config(
    const std::string& identifier, const std::filesystem::path& data_dir,
    const std::function<std::shared_ptr<platform::Keychain>()>& keychain) {
  // An identifier such as "sample.dev" selects the file backend and never reaches the keychain. An
  // empty data directory is refused, since the path would otherwise be relative to the working
  // directory.
  if (identifier.size() >= 4 && identifier.ends_with(".dev")) {
    if (data_dir.empty()) return err_value(AuthVaultErrorCode::OPEN_FAILED);
    auto path = data_dir / std::string(kDevCredentialsFile);
    log::info(kVaultTarget, "Tarvels Dev credential vault initialized (backend=file, service={}, path={})", identifier,
              path.string());
    return std::make_shared<AuthVault>(identifier, std::make_unique<FileCredentialBackend>(path));
  }
  if (is_blank(identifier)) return err_value(AuthVaultErrorCode::INVALID_SERVICE);
  auto chain = keychain();
  // No keychain at all and one that may drop its entries by itself get the same answer; a sign-in
  // stored there could vanish without a clear.
  if (!chain || chain->persistence() != platform::KeychainPersistence::UntilDelete) {
    log::error(kVaultTarget, "Authentication credential backend is unavailable (backend={}, service={}): {}",
               KeyringCredentialBackend::kLabel, identifier,
               "the selected keyring backend does not persist until deletion");
    return err_value(AuthVaultErrorCode::BACKEND_NOT_PERSISTENT);
  }
  log::info(kVaultTarget, "Persistent authentication credential vault initialized (backend={}, service={})",
            KeyringCredentialBackend::kLabel, identifier);
  return std::make_shared<AuthVault>(identifier, std::make_unique<KeyringCredentialBackend>(std::move(chain)));
}

// Loads and decodes the record and moves the caller's mark to its revision. With a mark of 5, a
// stored 7 raises it to 7, while a stored 4 is an error and leaves it at 5. The caller must hold
// the state lock, as mark refers into the guarded state.
Result<std::optional<AuthVault::Stored>, AuthVaultFailure> AuthVault::read_stored_state(std::uint64_t& mark) {
  auto read = backend_->read(service_, kCredentialsKey);
  if (!read) return err_value(std::move(read).error());
  // No record is a success with an empty optional, and the mark keeps its value.
  if (!*read) return std::optional<Stored>{};
  auto decoded = decode_stored_state(**read);
  if (!decoded) return err_value(std::move(decoded).error());
  if (decoded->revision < mark)
    return failure(AuthVaultErrorCode::REVISION_REGRESSED, "stored authentication vault revision regressed");
  mark = decoded->revision;
  // The raw text travels with the decoded state so that a rollback can put back the exact former
  // bytes, including those of a legacy record, instead of a fresh encoding.
  return std::optional<Stored>(Stored{std::move(decoded).value(), std::move(**read)});
}

BackendStatus AuthVault::restore(std::string_view key, const std::optional<std::string>& previous) {
  // When there was nothing before, undoing means deleting; writing an empty text would leave a
  // record that does not decode.
  return previous ? backend_->write_verified(service_, key, *previous) : backend_->delete_verified(service_, key);
}

BackendStatus AuthVault::rollback_value(const std::optional<std::string>& previous) {
  return restore(kDeviceRefreshSecretKey, previous);
}

AuthVaultMutationError AuthVault::unavailable_error(std::uint64_t mark, const AuthVaultFailure& f) {
  // The detailed message goes to the log only; the caller receives just the code and the current
  // mark.
  log::warn(kVaultTarget, "Authentication credential vault unavailable: {}", f.message);
  return AuthVaultMutationError::unavailable(mark, f.code);
}

Result<std::string, AuthVaultFailure> AuthVault::new_secret() {
  std::array<std::uint8_t, 32> bytes{};
  // A failed random source ends here, so the zero-filled buffer is never encoded as a secret.
  if (auto st = random_(bytes); !st) return failure(AuthVaultErrorCode::RANDOM_GENERATION_FAILED, st.error());
  return base64url(bytes.data(), bytes.size());
}

AuthCredentialsReadResult AuthVault::read_credentials() {
  auto operations = lock_vault_operations();
  auto state = lock_state();
  using S = AuthCredentialsReadResult::Status;
  auto stored = read_stored_state(state->mark);
  if (!stored) {
    log::warn(kVaultTarget, "Authentication credential vault unavailable: {}", stored.error().message);
    // The mark is the last revision accepted by this vault, as a failed read does not change it.
    return {S::Unavailable, {}, {}, state->mark, stored.error().code};
  }
  if (!*stored) return {S::Missing, {}, {}, state->mark, {}};
  const auto& record = (*stored)->state;
  // A signed-out record looks the same as no record, except that it supplies its own revision,
  // which the next sign-in must name.
  if (record.kind == StoredAuthVaultState::Kind::Tombstone) return {S::Missing, {}, {}, record.revision, {}};
  return {S::Present, record.access_token, record.refresh_token, record.revision, {}};
}

// With a mark of 4 after the read, an expected revision of 4 stores and returns 5, while 3 is a
// conflict that answers 4. The checks and the encoding come before the backend write, so a refusal
// leaves the stored record as it was.
Result<AuthVaultMutationSuccess, AuthVaultMutationError> AuthVault::write_credentials(
    const WriteAuthCredentialsInput& input) {
  auto operations = lock_vault_operations();
  auto state = lock_state();
  std::uint64_t& mark = state->mark;
  auto stored = read_stored_state(mark);
  if (!stored) return err_value(unavailable_error(mark, stored.error()));
  std::optional<std::string> previous;
  if (*stored) previous = std::move((*stored)->raw);

  // Compared only after the read, because the read may just have raised the mark to a newer stored
  // revision.
  if (input.expected_revision != mark) return err_value(AuthVaultMutationError::conflict(mark));
  // valid would reject such a record on the next read, so it must not be stored.
  if (is_blank(input.access_token) || (input.refresh_token && is_blank(*input.refresh_token)))
    return err_value(AuthVaultMutationError::unavailable(mark, AuthVaultErrorCode::INVALID_INPUT));
  // Has to come before mark + 1 is computed.
  if (mark == kMaxRevision)
    return err_value(AuthVaultMutationError::unavailable(kMaxRevision, AuthVaultErrorCode::REVISION_OVERFLOW));

  // The version is left at the struct's default. It must be 1, or valid refuses the record when it
  // is read back.
  StoredAuthVaultState record;
  record.kind = StoredAuthVaultState::Kind::Credentials;
  record.revision = mark + 1;
  record.access_token = input.access_token;
  record.refresh_token = input.refresh_token;
  std::string text;
  try {
    text = encode_stored_state(record);
  } catch (const std::exception&) {
    // The writer's text would quote a byte of the token.
    log::warn(kVaultTarget, "Failed to serialize authentication credential bundle: {}", "a token is not valid UTF-8");
    return err_value(AuthVaultMutationError::unavailable(mark, AuthVaultErrorCode::SERIALIZATION_FAILED));
  }

  auto written = backend_->write_verified(service_, kCredentialsKey, text);
  if (written) {
    // The mark moves only after the verified write; raised earlier, a failed write would make the
    // older stored record look like a regression.
    mark += 1;
    return AuthVaultMutationSuccess{mark};
  }
  // A failed verified write does not tell what the backend now holds, so the former text is put
  // back. If that works, the caller gets the write's own error; if not, ROLLBACK_FAILED says that
  // the stored content is uncertain.
  auto rolled_back = restore(kCredentialsKey, previous);
  if (rolled_back) return err_value(unavailable_error(mark, written.error()));
  log::error(kVaultTarget, "Authentication credential rollback failed: {}", rolled_back.error().message);
  return err_value(AuthVaultMutationError::unavailable(mark, AuthVaultErrorCode::ROLLBACK_FAILED));
}

// Goes through the same read, revision check and rollback as write_credentials, but stores a
// tombstone. With the record simply deleted, a later read would find no revision to raise its mark
// to.
Result<AuthVaultMutationSuccess, AuthVaultMutationError> AuthVault::clear_credentials(
    const ClearAuthCredentialsInput& input) {
  auto operations = lock_vault_operations();
  auto state = lock_state();
  std::uint64_t& mark = state->mark;
  auto stored = read_stored_state(mark);
  if (!stored) return err_value(unavailable_error(mark, stored.error()));
  std::optional<std::string> previous;
  if (*stored) previous = std::move((*stored)->raw);

  if (input.expected_revision != mark) return err_value(AuthVaultMutationError::conflict(mark));
  if (mark == kMaxRevision)
    return err_value(AuthVaultMutationError::unavailable(kMaxRevision, AuthVaultErrorCode::REVISION_OVERFLOW));

  StoredAuthVaultState tombstone;
  tombstone.kind = StoredAuthVaultState::Kind::Tombstone;
  tombstone.revision = mark + 1;
  std::string text;
  try {
    text = encode_stored_state(tombstone);
  } catch (const std::exception& e) {
    // The exception text can be logged here because a tombstone contains no token.
    log::warn(kVaultTarget, "Failed to serialize authentication vault tombstone: {}", e.what());
    return err_value(AuthVaultMutationError::unavailable(mark, AuthVaultErrorCode::SERIALIZATION_FAILED));
  }

  auto written = backend_->write_verified(service_, kCredentialsKey, text);
  if (!written) {
    auto rolled_back = restore(kCredentialsKey, previous);
    if (rolled_back) return err_value(unavailable_error(mark, written.error()));
    log::error(kVaultTarget, "Authentication credential rollback failed for key {}: {}", kCredentialsKey,
               rolled_back.error().message);
    return err_value(AuthVaultMutationError::unavailable(mark, AuthVaultErrorCode::ROLLBACK_FAILED));
  }

  // Signed out: the older single tokens go and the device gets a fresh
  // secret. The sign-out stands whatever these steps do.
  for (auto key : {kAccessTokenKey, kRefreshTokenKey}) {
    // Each key is handled by itself: a failed deletion is logged and the loop goes on to the next
    // one.
    if (auto st = backend_->delete_verified(service_, key); !st)
      log::warn(kVaultTarget, "Authentication auxiliary credential cleanup deferred for key {}: {}", key,
                st.error().message);
  }
  // The old device secret stays in place if no new one can be generated.
  auto secret = new_secret();
  if (!secret) {
    log::warn(kVaultTarget, "Authentication device bootstrap rotation deferred because random generation failed: {}",
              secret.error().message);
  } else if (auto st = backend_->write_verified(service_, kDeviceRefreshSecretKey, *secret); !st) {
    log::warn(kVaultTarget, "Authentication device bootstrap rotation deferred: {}", st.error().message);
  }

  // The tombstone already carries this number. Both locks are still held, so no other operation
  // sees the mark before it catches up.
  mark += 1;
  return AuthVaultMutationSuccess{mark};
}

Status open_auth_vault(shell::App& app) {
  auto vault = AuthVault::for_app(app);
  // On failure nothing is registered with the app, and the name of the code becomes the error
  // text.
  if (!vault) return err(std::string(error_code_name(vault.error())));
  app.manage<AuthVault>(std::move(vault).value());
  return {};
}

}  // namespace tarvels::auth_vault
