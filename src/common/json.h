#pragma once
// The one strict JSON reader that the command bridge and every file reader
// share: duplicate keys are refused, integer widths are checked, and the
// error texts follow the wording the web interface and stored files expect
// ("invalid type: floating point `1.5`, expected u32", "missing field `x`").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <vector>

#include <nlohmann/json.hpp>

#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels {

namespace json {

// Parses one JSON document; the error reads "<reason> at line L column C".
Result<Json> parse(std::string_view text);

// How a value that does not fit is described: "floating point `1.5`",
// "integer `-1`", "string \"x\"", "boolean `true`", "null", "a sequence"...
std::string describe_unexpected(const Json& value);

// Typed reads of one value; the error is the reader's reason without position.
Result<std::string> as_string(const Json& value);
Result<bool> as_bool(const Json& value);
Result<std::uint8_t> as_u8(const Json& value);
Result<std::uint32_t> as_u32(const Json& value);
Result<std::uint64_t> as_u64(const Json& value);
Result<std::int64_t> as_i64(const Json& value);
Result<double> as_f64(const Json& value);
Result<std::vector<std::string>> as_string_list(const Json& value);
// `expected` names the record for the error, e.g. "struct AiToolPreference".
Status expect_object(const Json& value, std::string_view expected);

// Reads field `key` of an object. A missing or null required field is
// "missing field `key`"; optional fields answer nothing when missing or null.
template <class T>
using Reader = Result<T> (*)(const Json&);

template <class T>
Result<T> field(const Json& object, std::string_view key, Reader<T> read) {
  auto it = object.find(std::string(key));
  if (it == object.end()) return err("missing field `" + std::string(key) + "`");
  return read(*it);
}

template <class T>
Result<std::optional<T>> optional_field(const Json& object, std::string_view key, Reader<T> read) {
  auto it = object.find(std::string(key));
  if (it == object.end() || it->is_null()) return std::optional<T>{};
  auto r = read(*it);
  if (!r) return err(std::move(r).error());
  return std::optional<T>(std::move(r).value());
}

// Compact serialisation; invalid UTF-8 in strings is replaced, never thrown.
std::string dump(const Json& value);
std::string dump_pretty(const Json& value, int indent = 2);

}  // namespace json
}  // namespace tarvels
