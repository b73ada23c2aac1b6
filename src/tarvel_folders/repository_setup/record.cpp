/*
 * Gives uniform access to a record that arrives as a JSON object or as an array of values. The
 * factory checks the overall shape, and each getter then looks up its field by name or by index.
 * The JSON value is held by pointer, so it must outlive the reader.
 */
#include "tarvel_folders/repository_setup/record.h"

#include <fmt/format.h>

#include "common/json.h"

namespace tarvels::repository_setup {

Result<RecordFields> RecordFields::of(const Json& value, std::string_view type, std::size_t field_count) {
  // Only too long an array is refused here. A short one passes, and the getters decide: for ["a"]
  // with two fields, text(1) is an error but optional_text(1) is empty.
  if (value.is_array() && value.size() > field_count)
    return err(fmt::format("invalid length {}, expected fewer elements in array", value.size()));
  if (!value.is_object() && !value.is_array())
    return err("invalid type: " + json::describe_unexpected(value) + ", expected struct " + std::string(type));
  return RecordFields(value, type, field_count);
}

const Json* RecordFields::find(std::size_t index, const char* name) const {
  if (v_->is_object()) {
    auto it = v_->find(name);
    return it == v_->end() ? nullptr : &*it;
  }
  return index < v_->size() ? &(*v_)[index] : nullptr;
}

Result<std::string> RecordFields::text(std::size_t index, const char* name) const {
  const Json* field = find(index, name);
  if (!field) {
    if (v_->is_object()) return err(fmt::format("missing field `{}`", name));
    return err(fmt::format("invalid length {}, expected struct {} with {} elements", v_->size(), type_, count_));
  }
  return json::as_string(*field);
}

Result<std::optional<std::string>> RecordFields::optional_text(std::size_t index, const char* name) const {
  const Json* field = find(index, name);
  if (!field || field->is_null()) return std::optional<std::string>{};
  auto text = json::as_string(*field);
  if (!text) return err(text.error());
  return std::optional<std::string>(std::move(text).value());
}

}  // namespace tarvels::repository_setup
