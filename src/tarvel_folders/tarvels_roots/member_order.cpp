/*
 * Rebuilds a JSON value recursively with the members of each object sorted by key, while arrays
 * keep their order and other values are copied as they are.
 */
#include "tarvel_folders/tarvels_roots/member_order.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/json.h"

namespace tarvels::tarvels_roots {

Json members_by_name(const Json& value) {
  if (value.is_array()) {
    Json out = Json::array();
    for (const auto& item : value) out.push_back(members_by_name(item));
    return out;
  }
  if (!value.is_object()) return value;
  // Pointers spare a copy of each subtree before it is rebuilt; they stay valid because `value` is
  // not changed meanwhile. Capitals sort first: "B" comes before "a".
  std::vector<std::pair<std::string, const Json*>> members;
  members.reserve(value.size());
  for (auto it = value.begin(); it != value.end(); ++it) members.emplace_back(it.key(), &it.value());
  // Byte order, as a map keyed by text orders its keys.
  std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  Json out = Json::object();
  for (const auto& [key, member] : members) out[key] = members_by_name(*member);
  return out;
}

}  // namespace tarvels::tarvels_roots
