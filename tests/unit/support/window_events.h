#pragma once
// Log records that the log facility forwards to every window ("log://log")
// arrive among a window's events; tests about other events leave them out.
#include "common/json.h"

namespace tarvels::testing {

inline Json without_log_records(const Json& events) {
  Json kept = Json::array();
  for (const auto& e : events)
    if (!(e.is_object() && e.value("event", "") == "log://log")) kept.push_back(e);
  return kept;
}

}  // namespace tarvels::testing
