#pragma once
// The four commands through which the hidden sync window reaches its cache.
#include "common/json_fwd.h"
#include "common/result.h"
#include "credentials/sync_storage/sync_storage.h"

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::sync_storage {

inline constexpr const char* kSyncHostLabel = "sync-host";

// sync_storage_load, sync_storage_apply, sync_storage_clear and
// sync_storage_clear_except, with the managed SyncStorage they need.
void install_sync_storage_commands(commands::CommandHandlers& table);

// A change as the page sends it: an object, or an array of its field values
// in the order replace, put, delete, meta. The error is the reader's reason.
Result<SyncLaneChange> read_sync_lane_change(const Json& value);
// {"meta":[{"key":…,"value":…}…],"records":[…]}
Json contents_json(SyncLaneContents contents);

}  // namespace tarvels::sync_storage
