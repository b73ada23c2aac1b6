// The authentication commands of the web interface and the change event
// that tells every window about a new credentials revision.
#include <fmt/format.h>

#include "credentials/auth_vault/auth_vault.h"
#include "common/json.h"
#include "shell/commands.h"
#include "shell/log.h"

namespace tarvels::auth_vault {
namespace {

// Turns the JSON arguments of a command call into typed vault inputs, runs one vault operation and
// maps its result back to JSON. Arguments are read before the vault is touched, so a malformed
// record ends in an argument error with no lock taken. Only a successful write or clear of the
// credentials is broadcast, and it goes out before the handler returns the new revision.
// Operations that check a revision reject with the mutation error as JSON, while the single-secret
// commands reject with a text that carries the error code.
constexpr std::string_view kChangedEvent = "desktop-auth-credentials-changed";

// Reads a record the way the shell reads every record argument: fields in
// the order given, keys it does not know ignored, then the first missing
// required field in declaration order.
Status expect_record(const Json& v, const char* type) { return json::expect_object(v, std::string("struct ") + type); }

// Names match exactly, case included. The list of expected names grows while scanning, so it is
// complete only when no name matched: "logout" against kClearReasons gives "unknown variant
// `logout`, expected one of `explicitLogout`, `trustedInvalidation`, `userReset`".
template <class Enum, std::size_t N>
Result<Enum> read_variant(const Json& v, const char* type, const std::pair<std::string_view, Enum> (&variants)[N]) {
  if (!v.is_string()) return err(fmt::format("invalid type: {}, expected enum {}", json::describe_unexpected(v), type));
  const auto& s = v.get_ref<const std::string&>();
  std::string expected;
  for (const auto& [name, value] : variants) {
    if (s == name) return value;
    expected += (expected.empty() ? "`" : ", `") + std::string(name) + "`";
  }
  return err(fmt::format("unknown variant `{}`, expected one of {}", s, expected));
}

// Both tables serve two directions: read_variant parses with them and reason_name looks up the
// text for the broadcast. A new enum value needs a row here, or it can't be received and is
// announced under the fallback name.
constexpr std::pair<std::string_view, WriteAuthCredentialsReason> kWriteReasons[] = {
    {"login", WriteAuthCredentialsReason::Login},
    {"refresh", WriteAuthCredentialsReason::Refresh},
    {"legacyMigration", WriteAuthCredentialsReason::LegacyMigration},
};
constexpr std::pair<std::string_view, ClearAuthCredentialsReason> kClearReasons[] = {
    {"explicitLogout", ClearAuthCredentialsReason::ExplicitLogout},
    {"trustedInvalidation", ClearAuthCredentialsReason::TrustedInvalidation},
    {"userReset", ClearAuthCredentialsReason::UserReset},
};

Status missing(const char* field) { return err(fmt::format("missing field `{}`", field)); }

// Moves the value out on success and leaves `out` untouched on failure, so a reader can assign a
// field and keep the error in one step.
template <class T>
Status take(Result<T> r, T& out) {
  if (!r) return err(std::move(r).error());
  out = std::move(r).value();
  return {};
}

}  // namespace

std::string_view reason_name(WriteAuthCredentialsReason r) {
  for (const auto& [name, value] : kWriteReasons)
    if (value == r) return name;
  return "login";
}

std::string_view reason_name(ClearAuthCredentialsReason r) {
  for (const auto& [name, value] : kClearReasons)
    if (value == r) return name;
  return "explicitLogout";
}

// Presence is tracked in flags rather than judged from the values, because revision 0 and an empty
// token are values a caller can really send. Neither is refused here; judging them is left to the
// vault.
Result<WriteAuthCredentialsInput> read_write_input(const Json& v) {
  if (auto st = expect_record(v, "WriteAuthCredentialsInput"); !st) return err(st.error());
  WriteAuthCredentialsInput in;
  bool access = false, expected = false, reason = false;
  for (auto it = v.begin(); it != v.end(); ++it) {
    Status st;
    if (it.key() == "accessToken") {
      st = take(json::as_string(*it), in.access_token);
      access = true;
    } else if (it.key() == "refreshToken") {
      // An explicit null and an absent key both leave refresh_token empty, so neither counts as an
      // error.
      if (!it->is_null()) {
        std::string token;
        st = take(json::as_string(*it), token);
        // Runs even when the value was not a string; the status check at the end of the loop body
        // then returns before `in` can be used.
        in.refresh_token = std::move(token);
      }
    } else if (it.key() == "expectedRevision") {
      st = take(json::as_u64(*it), in.expected_revision);
      expected = true;
    } else if (it.key() == "reason") {
      st = take(read_variant(*it, "WriteAuthCredentialsReason", kWriteReasons), in.reason);
      reason = true;
    }
    // A bad value ends the loop at once, so it is reported ahead of any missing field. An unknown
    // key leaves the status at success and passes.
    if (!st) return err(st.error());
  }
  // The order of these checks fixes which field is named: an empty object reports accessToken,
  // although all three required fields are absent.
  if (!access) return err(missing("accessToken").error());
  if (!expected) return err(missing("expectedRevision").error());
  if (!reason) return err(missing("reason").error());
  return in;
}

Result<ClearAuthCredentialsInput> read_clear_input(const Json& v) {
  if (auto st = expect_record(v, "ClearAuthCredentialsInput"); !st) return err(st.error());
  ClearAuthCredentialsInput in;
  bool expected = false, reason = false;
  for (auto it = v.begin(); it != v.end(); ++it) {
    Status st;
    if (it.key() == "expectedRevision") {
      st = take(json::as_u64(*it), in.expected_revision);
      expected = true;
    } else if (it.key() == "reason") {
      st = take(read_variant(*it, "ClearAuthCredentialsReason", kClearReasons), in.reason);
      reason = true;
    }
    if (!st) return err(st.error());
  }
  if (!expected) return err(missing("expectedRevision").error());
  if (!reason) return err(missing("reason").error());
  return in;
}

// With a single field no loop is needed. A key that is present but null goes to as_u64 and is
// judged as a value, not reported as missing.
Result<std::uint64_t> read_get_or_create_input(const Json& v) {
  if (auto st = expect_record(v, "GetOrCreateDeviceRefreshSecretInput"); !st) return err(st.error());
  auto it = v.find("expectedRevision");
  if (it == v.end()) return err(missing("expectedRevision").error());
  return json::as_u64(*it);
}

// The shape of rejectedSecret is not tested here; the vault does that after its revision check, so
// a stale caller learns of the conflict first.
Result<RotateDeviceRefreshSecretInput> read_rotate_input(const Json& v) {
  if (auto st = expect_record(v, "RotateDeviceRefreshSecretInput"); !st) return err(st.error());
  RotateDeviceRefreshSecretInput in;
  bool expected = false, rejected = false;
  for (auto it = v.begin(); it != v.end(); ++it) {
    Status st;
    if (it.key() == "expectedRevision") {
      st = take(json::as_u64(*it), in.expected_revision);
      expected = true;
    } else if (it.key() == "rejectedSecret") {
      st = take(json::as_string(*it), in.rejected_secret);
      rejected = true;
    }
    if (!st) return err(st.error());
  }
  if (!expected) return err(missing("expectedRevision").error());
  if (!rejected) return err(missing("rejectedSecret").error());
  return in;
}

namespace {

// Building the JSON may throw. The exception text then becomes the rejection value, so the caller
// still gets a rejection and nothing escapes the handler.
commands::CommandResult mutation_rejection(const AuthVaultMutationError& e) {
  try {
    return err_value(e.to_json());
  } catch (const std::exception& ex) {
    return err_value(Json(std::string(ex.what())));
  }
}

// Takes only the code, since the vault has already logged the detailed message and that text must
// not reach the web interface.
commands::CommandResult vault_unavailable(AuthVaultErrorCode code) {
  return commands::reject(fmt::format("Credential vault unavailable ({})", error_code_name(code)));
}

// The table checked that the vault is managed before the body runs.
AuthVault& vault_of(const commands::CommandCall& call) { return *call.app().try_state<AuthVault>(); }

// Sent after the vault released its locks, so a slow window never delays
// another vault operation; a failure to send leaves the stored change standing.
void broadcast(shell::App& app, const char* kind, std::uint64_t revision, std::string_view reason,
               const std::string& origin, const char* failure_text) {
  // The payload carries no tokens, so a window that wants them must read the credentials itself.
  // Without the catch, an exception from emit would leave the handler after the store had changed,
  // and the caller would never get the new revision.
  try {
    Json payload = Json::object();
    payload["kind"] = kind;
    payload["revision"] = revision;
    payload["reason"] = std::string(reason);
    payload["origin"] = origin;
    app.emit(std::string(kChangedEvent), payload);
  } catch (const std::exception& e) {
    // The format text is a parameter, not a compile-time constant, hence fmt::runtime. It may hold
    // one placeholder at most: a second would make fmt throw from inside this catch block.
    log::write(log::Level::Warn, log::kLib, fmt::format(fmt::runtime(failure_text), e.what()));
  }
}

}  // namespace

// The handlers capture nothing and look the vault up through the call each time, so no vault
// pointer is stored in the table.
void install_auth_commands(commands::CommandHandlers& table) {
  table.register_state_type<AuthVault>("AuthVault");

  // This command does not reject when the store can't be read; the failure travels as the status
  // "unavailable" inside a normal result.
  table.set_handler("read_auth_credentials", [](const commands::CommandCall& call) -> commands::CommandResult {
    return vault_of(call).read_credentials().to_json();
  });

  table.set_handler("write_auth_credentials", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto input = read_write_input(call.value("input"));
    if (!input) return call.invalid_args("input", input.error());
    auto written = vault_of(call).write_credentials(*input);
    if (!written) return mutation_rejection(written.error());
    // The calling window's label goes out as origin, which lets a listener tell its own change
    // from one made in another window.
    broadcast(call.app(), "changed", written->revision, reason_name(input->reason), call.window_label(),
              "Failed to broadcast verified authentication credential change: {}");
    return written->to_json();
  });

  table.set_handler("clear_auth_credentials", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto input = read_clear_input(call.value("input"));
    if (!input) return call.invalid_args("input", input.error());
    auto cleared = vault_of(call).clear_credentials(*input);
    if (!cleared) return mutation_rejection(cleared.error());
    broadcast(call.app(), "cleared", cleared->revision, reason_name(input->reason), call.window_label(),
              "Failed to broadcast verified authentication credential clear: {}");
    return cleared->to_json();
  });

  table.set_handler("get_auth_secret", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto value = vault_of(call).read_legacy_secret(call.text("key"));
    if (!value) return vault_unavailable(value.error());
    // A missing secret answers null, which keeps "nothing stored" apart from a rejected read.
    return *value ? Json(**value) : Json(nullptr);
  });

  table.set_handler("set_auth_secret", [](const commands::CommandCall& call) -> commands::CommandResult {
    // Input errors come back in the same wording as store errors: an empty value is rejected as
    // "Credential vault unavailable (INVALID_INPUT)".
    auto st = vault_of(call).write_legacy_secret(call.text("key"), call.text("value"));
    if (!st) return vault_unavailable(st.error());
    return Json(nullptr);
  });

  table.set_handler("delete_auth_secret", [](const commands::CommandCall& call) -> commands::CommandResult {
    // Deleting a key that holds nothing also succeeds, because the backend accepts a missing item.
    auto st = vault_of(call).delete_legacy_secret(call.text("key"));
    if (!st) return vault_unavailable(st.error());
    return Json(nullptr);
  });

  table.set_handler("get_or_create_device_refresh_secret", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto expected = read_get_or_create_input(call.value("input"));
    if (!expected) return call.invalid_args("input", expected.error());
    // The reply is the bare secret, without a revision, and no event is sent, since the
    // credentials record has not been changed.
    auto secret = vault_of(call).get_or_create_device_refresh_secret(*expected);
    if (!secret) return mutation_rejection(secret.error());
    return Json(*secret);
  });

  table.set_handler("rotate_device_refresh_secret", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto input = read_rotate_input(call.value("input"));
    if (!input) return call.invalid_args("input", input.error());
    // The secret returned is not necessarily new: if another caller has already replaced the
    // rejected one, that replacement is the answer.
    auto secret = vault_of(call).rotate_device_refresh_secret(*input);
    if (!secret) return mutation_rejection(secret.error());
    return Json(*secret);
  });
}

}  // namespace tarvels::auth_vault
