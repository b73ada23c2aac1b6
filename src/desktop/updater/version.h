#pragma once
// Release versions as the update server writes them, in semantic-version order.
#include <string_view>

#include "app_context/context.h"
#include "common/result.h"

namespace tarvels::updater {

// A release version; leading "v" characters are ignored ("v2.20.0").
Result<SemVer> parse_release_version(std::string_view text);

// Below zero, zero or above zero as `a` precedes, equals or follows `b`.
// A pre-release precedes its release; build metadata does not count.
int compare_versions(const SemVer& a, const SemVer& b);

}  // namespace tarvels::updater
