#pragma once
// The typed reads of the two small AI tools files, each fault carrying the
// path of the value it concerns (see stored_json.h). For .cpp files only:
// it brings in the JSON library.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "ai_integration/ai_tools/ai_tool_id.h"
#include "ai_integration/ai_tools/stored_json.h"
#include "common/json.h"
#include "common/process.h"
#include "common/result.h"

namespace tarvels::ai_tools::stored_json_read {

template <class T>
using Read = Result<T, JsonFault>;

// Inside a reader that answers a Read: stores the value of `expression` in
// `target`, or answers its fault.
#define TRY_READ(target, expression)                  \
  do {                                                \
    auto r_ = (expression);                           \
    if (!r_) return err_value(std::move(r_).error()); \
    target = std::move(r_).value();                   \
  } while (0)

inline JsonFault fault_at(std::vector<JsonStep> path, std::string reason, FaultAnchor anchor = FaultAnchor::Value) {
  return JsonFault{std::move(reason), std::move(path), anchor};
}

inline std::vector<JsonStep> child(const std::vector<JsonStep>& path, JsonStep step) {
  auto out = path;
  out.push_back(std::move(step));
  return out;
}

// Wraps one of the reader's typed reads of a member value.
template <class T>
Read<T> typed(const Json& value, const std::vector<JsonStep>& path, Result<T> (*read)(const Json&)) {
  auto r = read(value);
  if (!r) return err_value(fault_at(path, r.error()));
  return std::move(r).value();
}

inline Read<std::optional<std::string>> string_or_null(const Json& value, const std::vector<JsonStep>& path) {
  if (value.is_null()) return std::optional<std::string>{};
  auto s = typed<std::string>(value, path, json::as_string);
  if (!s) return err_value(std::move(s).error());
  return std::optional<std::string>(std::move(s).value());
}

inline Read<AiToolId> tool_id(const Json& value, const std::vector<JsonStep>& path) {
  auto id = read_ai_tool_id(value);
  if (id) return *id;
  bool unknown_name = value.is_object() && value.size() == 1 && !ai_tool_from_name(value.begin().key());
  return err_value(fault_at(path, id.error(), unknown_name ? FaultAnchor::MemberName : FaultAnchor::Value));
}

inline std::optional<JsonFault> not_struct(const Json& value, std::string_view name, const std::vector<JsonStep>& path) {
  if (value.is_object()) return std::nullopt;
  return fault_at(path, "invalid type: " + json::describe_unexpected(value) + ", expected struct " + std::string(name));
}

// Checks one record's required members at its end, in declaration order.
inline std::optional<JsonFault> missing(const std::vector<JsonStep>& path,
                                        std::initializer_list<std::pair<const char*, bool>> required) {
  for (auto [key, seen] : required)
    if (!seen) return fault_at(path, std::string("missing field `") + key + "`", FaultAnchor::ObjectEnd);
  return std::nullopt;
}

template <class T>
Read<std::vector<T>> read_list(const Json& value, const std::vector<JsonStep>& path,
                               Read<T> (*read)(const Json&, const std::vector<JsonStep>&)) {
  if (!value.is_array())
    return err_value(fault_at(path, "invalid type: " + json::describe_unexpected(value) + ", expected a sequence"));
  std::vector<T> out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    auto item = read(value[i], child(path, i));
    if (!item) return err_value(std::move(item).error());
    out.push_back(std::move(item).value());
  }
  return out;
}

// The text a failed file operation reports.
inline std::string system_error_text(const std::error_code& ec) {
  return ec.category() == std::system_category() || ec.category() == std::generic_category()
             ? process::os_error_text(ec.value())
             : ec.message();
}

}  // namespace tarvels::ai_tools::stored_json_read
