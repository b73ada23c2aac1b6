#pragma once
// The program's answers and the envelopes built from them travel as generic
// JSON values, whose objects list their members by name at every depth
// (the order the web interface and the program have always seen).
#include "common/json_fwd.h"

namespace tarvels::tarvels_roots {

Json members_by_name(const Json& value);

}  // namespace tarvels::tarvels_roots
