#pragma once
// The count on the application's launcher icon, through the launcher-entry
// signal that docks and panels on Linux read.
#include <cstdint>
#include <optional>

#include "common/result.h"

namespace tarvels::platform {

// com.canonical.Unity.LauncherEntry "Update" for the application's launcher;
// nothing hides the count.
Status send_launcher_entry(std::optional<std::uint32_t> value);

}  // namespace tarvels::platform
