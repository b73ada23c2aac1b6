#pragma once
// Typed reading of stored JSON text with the reader's usual position: the
// text is parsed once (syntax faults carry their own position), records are
// read from the tree, and a record fault is placed back into the text by
// the path of the value it concerns.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvels::ai_tools {

// An object member by name, or a list element by index.
using JsonStep = std::variant<std::string, std::size_t>;

enum class FaultAnchor {
  // The value itself: its last byte, or the opening bracket of a list or
  // object (a compound value is refused before it is read).
  Value,
  // The closing brace of the object (a field found missing at its end).
  ObjectEnd,
  // The first member name of the object (an unknown variant given as a name).
  MemberName,
};

struct JsonFault {
  std::string reason;
  std::vector<JsonStep> path;
  FaultAnchor anchor = FaultAnchor::Value;
};

// "<reason> at line L column C" for a fault of `text`, which must have
// parsed as JSON.
std::string describe_json_fault(std::string_view text, const JsonFault& fault);

}  // namespace tarvels::ai_tools
