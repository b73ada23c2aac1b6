#pragma once

#include "common/runtime.h"

namespace tarvels::coding_folders {

// Serialises every run that lets the `tarvels` program change coding
// folders. It guards no data of its own; holders keep the guard across the
// whole of their program runs and drop it before they answer.
inline AsyncMutex CODING_FOLDER_MUTATION_LOCK;

}  // namespace tarvels::coding_folders
