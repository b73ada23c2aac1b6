#pragma once
// The JSON value type for headers that only pass values around.
#include <nlohmann/json_fwd.hpp>

namespace tarvels {
using Json = nlohmann::ordered_json;
}
