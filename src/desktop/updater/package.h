#pragma once
// The update package: a gzip-compressed tar of the application bundle whose
// entries all lie below one top-level folder.
#include <filesystem>
#include <string_view>

#include "common/result.h"

namespace tarvels::updater {

// Unpacks the package into `destination` (an existing, empty folder),
// dropping the top-level folder. Every entry is checked first: no absolute
// path, no "..", no second top-level folder, no link that leaves the bundle,
// only files, folders and links. On failure `destination` may hold part of
// the package; the caller removes it.
Status unpack_bundle(std::string_view archive, const std::filesystem::path& destination);

}  // namespace tarvels::updater
