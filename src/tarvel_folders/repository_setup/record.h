#pragma once
// Reads the fields of a command's record argument, given as an object or as
// the array of its field values in declared order, with the JSON reader's
// own error texts.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::repository_setup {

class RecordFields {
 public:
  static Result<RecordFields> of(const Json& value, std::string_view type, std::size_t field_count);
  Result<std::string> text(std::size_t index, const char* name) const;
  // Absent and null are the same.
  Result<std::optional<std::string>> optional_text(std::size_t index, const char* name) const;

 private:
  RecordFields(const Json& value, std::string_view type, std::size_t count) : v_(&value), type_(type), count_(count) {}
  const Json* find(std::size_t index, const char* name) const;
  const Json* v_;
  std::string type_;
  std::size_t count_;
};

}  // namespace tarvels::repository_setup
