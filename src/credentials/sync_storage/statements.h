/*
 * SQL texts that read, upsert and delete rows of the two tables, with parameters bound by
 * position: ?1 is the lane in each text and ?2 a scope, followed by a key and its value where they
 * are needed. A caller must bind in the order of these numbers.
 */
#pragma once
// The sync cache's statements on its two tables. The storage benchmark runs
// the same texts through the bare C API as its floor.

namespace tarvels::sync_storage::sql {

inline constexpr const char* kLoadMeta =
    "SELECT meta_key, value FROM sync_meta WHERE lane = ?1 AND scope = ?2 ORDER BY meta_key";
inline constexpr const char* kLoadRecords =
    "SELECT record_key, payload FROM sync_records WHERE lane = ?1 AND scope = ?2 ORDER BY record_key";
inline constexpr const char* kReplaceRecords = "DELETE FROM sync_records WHERE lane = ?1 AND scope = ?2";
inline constexpr const char* kReplaceMeta = "DELETE FROM sync_meta WHERE lane = ?1 AND scope = ?2";
inline constexpr const char* kDeleteRecord = "DELETE FROM sync_records WHERE lane = ?1 AND scope = ?2 AND record_key = ?3";
// A put of a key that is already stored replaces its payload instead of failing on the primary
// key; excluded names the row that was to be inserted.
inline constexpr const char* kPutRecord =
    "INSERT INTO sync_records (lane, scope, record_key, payload) VALUES (?1, ?2, ?3, ?4)\n"
    "ON CONFLICT (lane, scope, record_key) DO UPDATE SET payload = excluded.payload";
inline constexpr const char* kPutMeta =
    "INSERT INTO sync_meta (lane, scope, meta_key, value) VALUES (?1, ?2, ?3, ?4)\n"
    "ON CONFLICT (lane, scope, meta_key) DO UPDATE SET value = excluded.value";
inline constexpr const char* kDeleteMeta = "DELETE FROM sync_meta WHERE lane = ?1 AND scope = ?2 AND meta_key = ?3";
// Here ?2 is the scope that survives.
inline constexpr const char* kClearOtherRecords = "DELETE FROM sync_records WHERE lane = ?1 AND scope <> ?2";
inline constexpr const char* kClearOtherMeta = "DELETE FROM sync_meta WHERE lane = ?1 AND scope <> ?2";

}  // namespace tarvels::sync_storage::sql
