#pragma once
// Reading files that other programs or users put in place: only regular
// files (a FIFO or a device would block the reader, which may be the main
// thread), and only up to a size that such a file can sensibly have.
#include <cstddef>
#include <filesystem>
#include <string>

#include "common/result.h"

namespace tarvels::ai_tools {

// Links followed. The error is the system's description ("No such file or
// directory (os error 2)", "Is a directory (os error 21)"), or says that the
// path is not a regular file or is larger than `max_bytes`.
Result<std::string> read_bounded_file(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace tarvels::ai_tools
