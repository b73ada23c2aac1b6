/*
 * Keeps credentials in one JSON file and holds no copy of them between calls, so the path is the
 * only state an object carries. A read parses the whole file through load and picks one entry. A
 * write, or a delete that finds its entry, loads the map, changes that entry and saves the whole
 * map through store. Both then read the file again and report success only if it shows the
 * expected result. Failures travel back as an error code with a message.
 */
#include "credentials/auth_vault/file_backend.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "common/fs.h"
#include "common/json.h"
#include "common/text.h"

namespace tarvels::auth_vault {
namespace {

// Gives only the JSON type of a value, so a type error can describe a misplaced entry without
// quoting what was stored there.
std::string_view stored_kind(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "a sequence";
    case Json::value_t::object: return "a map";
    default: return "a value";
  }
}

// Tells three outcomes apart: the file's bytes, an empty optional when the file does not exist,
// and the system's error text for other failures. An existing file of zero bytes yields an empty
// string, not an empty optional.
Result<std::optional<std::string>, std::string> read_whole(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::optional<std::string>{};
    return err(std::strerror(errno));
  }
  std::string bytes;
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      // A signal can interrupt the read before any data arrives; the same read is then tried
      // again.
      if (errno == EINTR) continue;
      // The error number is saved first because close may overwrite errno.
      int e = errno;
      ::close(fd);
      return err(std::strerror(e));
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return std::optional<std::string>(std::move(bytes));
}

}  // namespace

std::string redact_parse_error(std::string reason) {
  constexpr std::string_view dup = "duplicate field `";
  if (reason.rfind(dup, 0) == 0) {
    auto close = reason.find('`', dup.size());
    if (close != std::string::npos) reason = "duplicate field" + reason.substr(close + 1);
  }
  return reason;
}

Result<CredentialMap, AuthVaultFailure> FileCredentialBackend::load(const std::filesystem::path& path) {
  auto read = read_whole(path);
  if (!read) return failure(AuthVaultErrorCode::READ_FAILED, "failed to read the dev credential file: " + read.error());
  // With no file there is nothing to parse, so the first write can start from an empty map.
  if (!read->has_value()) return CredentialMap{};
  const std::string& bytes = **read;
  if (!text::is_valid_utf8(bytes))
    return failure(AuthVaultErrorCode::READ_FAILED,
                   "failed to read the dev credential file: stream did not contain valid UTF-8");

  auto unreadable = [](std::string why) {
    return failure(AuthVaultErrorCode::CORRUPT_CREDENTIALS, "dev credential file is unreadable: " + why);
  };
  auto parsed = json::parse(bytes);
  if (!parsed) return unreadable(redact_parse_error(parsed.error()));
  const Json& top = *parsed;
  if (!top.is_object()) return unreadable(fmt::format("invalid type: {}, expected a map of services", stored_kind(top)));
  CredentialMap map;
  // Errors point to an entry by its position in the parsed object, counted from 1, instead of by
  // its name. If the second key of the first service holds a number, the message ends with
  // "expected a string (service 1, key 2)".
  std::size_t service_index = 0;
  for (auto it = top.begin(); it != top.end(); ++it, ++service_index) {
    if (!it->is_object())
      return unreadable(
          fmt::format("invalid type: {}, expected a map of keys (service {})", stored_kind(*it), service_index + 1));
    // The service is entered before its keys are looked at, so a service stored as an empty map
    // stays in the result and is written back by the next store.
    auto& keys = map[it.key()];
    std::size_t key_index = 0;
    for (auto kv = it->begin(); kv != it->end(); ++kv, ++key_index) {
      if (!kv->is_string())
        return unreadable(fmt::format("invalid type: {}, expected a string (service {}, key {})", stored_kind(*kv),
                                      service_index + 1, key_index + 1));
      keys[kv.key()] = kv->get<std::string>();
    }
  }
  return map;
}

BackendStatus FileCredentialBackend::store(const std::filesystem::path& path, const CredentialMap& map) {
  // The whole text is built before the disk is touched, so a serialization failure leaves the
  // existing file as it was.
  std::string bytes;
  try {
    // std::map keeps both levels in ascending byte order.
    Json top = Json::object();
    for (const auto& [service, keys] : map) {
      Json inner = Json::object();
      for (const auto& [key, value] : keys) inner[key] = value;
      top[service] = std::move(inner);
    }
    // Compact output with non-ASCII text left unescaped. The strict handler throws on invalid
    // UTF-8 instead of replacing bytes, which would silently change a credential.
    bytes = top.dump(-1, ' ', false, Json::error_handler_t::strict);
  } catch (const std::exception&) {
    // The writer's own text quotes the offending byte, which may be a secret's.
    return failure(AuthVaultErrorCode::SERIALIZATION_FAILED,
                   "failed to serialize the dev credential file: a stored text is not valid UTF-8");
  }
  // The folder and the file hold secrets: both private, whatever the umask.
  if (path.has_parent_path()) {
    // The folder has to be there before the file can be written into it. A bare file name has no
    // parent path and skips this step.
    if (auto st = fs::ensure_private_dir(path.parent_path()); !st)
      return failure(AuthVaultErrorCode::WRITE_FAILED, "failed to write the dev credential file: " + st.error());
  }
  if (auto st = fs::write_atomic(path, bytes, 0600); !st)
    return failure(AuthVaultErrorCode::WRITE_FAILED, "failed to write the dev credential file: " + st.error());
  return {};
}

// Loads the file afresh on each call, which is what lets the write and delete methods use it as
// their check. A missing service and a missing key both give an empty optional, not a failure.
Result<std::optional<std::string>, AuthVaultFailure> FileCredentialBackend::read_value(std::string_view service,
                                                                                       std::string_view key) {
  auto map = load(path_);
  if (!map) return err_value(std::move(map).error());
  auto s = map->find(std::string(service));
  if (s == map->end()) return std::optional<std::string>{};
  auto k = s->second.find(std::string(key));
  if (k == s->second.end()) return std::optional<std::string>{};
  return std::optional<std::string>(k->second);
}

Result<std::optional<std::string>, AuthVaultFailure> FileCredentialBackend::read(std::string_view service,
                                                                                 std::string_view key) {
  return read_value(service, key);
}

// Replaces or adds one value and keeps the other entries. A file that load cannot read or parse
// ends the call here, before store could overwrite it.
BackendStatus FileCredentialBackend::write_verified(std::string_view service, std::string_view key,
                                                    std::string_view value) {
  auto map = load(path_);
  if (!map) return err_value(std::move(map).error());
  (*map)[std::string(service)][std::string(key)] = std::string(value);
  if (auto st = store(path_, *map); !st) return st;
  auto back = read_value(service, key);
  if (!back) return err_value(std::move(back).error());
  // A missing entry and a differing value both count as a failed write; the message names the key
  // but not either value.
  if (!*back || **back != value)
    return failure(AuthVaultErrorCode::READBACK_FAILED,
                   fmt::format("dev credential readback did not match for key {}", key));
  return {};
}

// Deleting something that is not there succeeds without rewriting the file. The read-back runs in
// both cases, so success means that the key was absent when the file was last read.
BackendStatus FileCredentialBackend::delete_verified(std::string_view service, std::string_view key) {
  auto map = load(path_);
  if (!map) return err_value(std::move(map).error());
  auto s = map->find(std::string(service));
  if (s != map->end()) {
    auto k = s->second.find(std::string(key));
    if (k != s->second.end()) {
      s->second.erase(k);
      // A service that loses its last key is dropped too, so no empty map is left behind for it.
      // Only the service that was just changed is considered.
      if (s->second.empty()) map->erase(s);
      if (auto st = store(path_, *map); !st) return st;
    }
  }
  auto back = read_value(service, key);
  if (!back) return err_value(std::move(back).error());
  if (*back)
    return failure(AuthVaultErrorCode::READBACK_FAILED,
                   fmt::format("dev credential for key {} remained after deletion", key));
  return {};
}

}  // namespace tarvels::auth_vault
