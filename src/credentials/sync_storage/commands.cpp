/*
 * Exposes sync storage to the shell as four commands: load, apply, clear and clear all but one
 * scope. Each handler decodes its arguments, checks that the call comes from the sync host's
 * window, and only then calls SyncStorage. The nested change argument is decoded field by field
 * through RecordFields, which accepts both objects and positional arrays. The first error found
 * ends the decoding and becomes the command's answer, so storage never receives a partly read
 * change.
 */
#include "credentials/sync_storage/commands.h"

#include <fmt/format.h>

#include "common/json.h"
#include "shell/commands.h"

namespace tarvels::sync_storage {
namespace {

constexpr const char* kOnlySyncHost = "Only the desktop sync host may access sync storage.";

// A record argument read by field name from an object, or by position from
// the array form that the bridge also accepts.
class RecordFields {
 public:
  // Refuses an array with too many elements at once. A shorter one is accepted here, because only
  // the caller knows which fields may be absent; require reports those that may not.
  static Result<RecordFields> of(const Json& v, std::string_view type, std::size_t field_count) {
    if (v.is_array() && v.size() > field_count)
      return err(fmt::format("invalid length {}, expected fewer elements in array", v.size()));
    if (!v.is_object() && !v.is_array())
      return err("invalid type: " + json::describe_unexpected(v) + ", expected struct " + std::string(type));
    return RecordFields(v, type, field_count);
  }

  // The field's value, or nothing when it is absent.
  const Json* find(std::size_t index, const char* name) const {
    if (v_->is_object()) {
      auto it = v_->find(name);
      return it == v_->end() ? nullptr : &*it;
    }
    // In the array form a field is absent when the array ends before its position, so only
    // trailing fields can be left out.
    return index < v_->size() ? &(*v_)[index] : nullptr;
  }

  // Words the error to suit the form used. For the array ["a"] read as a SyncRecord, position 1 is
  // absent and the text is "invalid length 1, expected struct SyncRecord with 2 elements"; an
  // object gets "missing field `value`" instead.
  Result<const Json*> require(std::size_t index, const char* name) const {
    if (const Json* f = find(index, name)) return f;
    if (v_->is_object()) return err(fmt::format("missing field `{}`", name));
    return err(fmt::format("invalid length {}, expected struct {} with {} elements", v_->size(), type_, count_));
  }

 private:
  RecordFields(const Json& v, std::string_view type, std::size_t count) : v_(&v), type_(type), count_(count) {}
  // Points into the caller's JSON and does not own it. That value must outlive this object and the
  // pointers that find and require return.
  const Json* v_;
  std::string_view type_;
  std::size_t count_;
};

// Both fields are looked up before either type is checked, so {"key":5} is reported as missing its
// value and not as having a key of the wrong type.
Result<SyncRecord> read_record(const Json& v) {
  auto fields = RecordFields::of(v, "SyncRecord", 2);
  if (!fields) return err(fields.error());
  auto key = fields->require(0, "key");
  if (!key) return err(key.error());
  auto value = fields->require(1, "value");
  if (!value) return err(value.error());
  auto k = json::as_string(**key);
  if (!k) return err(k.error());
  auto val = json::as_string(**value);
  if (!val) return err(val.error());
  return SyncRecord{std::move(k).value(), std::move(val).value()};
}

Result<SyncMetaEntry> read_meta_entry(const Json& v) {
  auto fields = RecordFields::of(v, "SyncMetaEntry", 2);
  if (!fields) return err(fields.error());
  auto key = fields->require(0, "key");
  if (!key) return err(key.error());
  auto k = json::as_string(**key);
  if (!k) return err(k.error());
  SyncMetaEntry entry{std::move(k).value(), std::nullopt};
  // Only here does null mean "absent": a null value deletes the key.
  if (const Json* value = fields->find(1, "value"); value && !value->is_null()) {
    auto val = json::as_string(*value);
    if (!val) return err(val.error());
    entry.value = std::move(val).value();
  }
  return entry;
}

// An absent list leaves the output untouched and is no error, but an explicit null is refused
// because it is not an array. Reading stops at the first bad item, and callers then discard what
// was collected.
template <class T>
Status read_list(const Json* list, Result<T> (*read)(const Json&), std::vector<T>& out) {
  if (!list) return {};
  if (!list->is_array()) return err("invalid type: " + json::describe_unexpected(*list) + ", expected a sequence");
  out.reserve(list->size());
  for (const auto& item : *list) {
    auto r = read(item);
    if (!r) return err(r.error());
    out.push_back(std::move(r).value());
  }
  return {};
}

// The window's label decides who may use the storage, so each handler must call this before
// touching it.
bool from_sync_host(const commands::CommandCall& call) { return call.window_label() == kSyncHostLabel; }

commands::CommandResult answer(const Status& st) {
  if (!st) return commands::reject(st.error());
  return Json(nullptr);
}

}  // namespace

// The index passed with each name is the field's place in the array form, so the order is part of
// the format. For example, [true, [["k","v"]], ["old"], []] sets replace, puts one record, deletes
// "old" and changes no meta entry. Fields that are absent keep the defaults of SyncLaneChange.
Result<SyncLaneChange> read_sync_lane_change(const Json& value) {
  auto fields = RecordFields::of(value, "SyncLaneChange", 4);
  if (!fields) return err(fields.error());
  SyncLaneChange change;
  if (const Json* replace = fields->find(0, "replace")) {
    auto b = json::as_bool(*replace);
    if (!b) return err(b.error());
    change.replace = *b;
  }
  if (auto st = read_list(fields->find(1, "put"), read_record, change.put); !st) return err(st.error());
  if (auto st = read_list(fields->find(2, "delete"), json::as_string, change.delete_); !st) return err(st.error());
  if (auto st = read_list(fields->find(3, "meta"), read_meta_entry, change.meta); !st) return err(st.error());
  return change;
}

// Takes the contents by value so that the strings can be moved out of them; a caller that passes
// an lvalue pays for a full copy.
Json contents_json(SyncLaneContents contents) {
  // The values are moved, not copied: a lane can hold many megabytes.
  auto list = [](std::vector<SyncRecord>& records) {
    Json out = Json::array();
    // Room is reserved on the underlying array, which avoids moving the entries again as a large
    // lane grows.
    out.get_ref<Json::array_t&>().reserve(records.size());
    for (auto& r : records) {
      Json entry = Json::object();
      entry["key"] = std::move(r.key);
      entry["value"] = std::move(r.value);
      out.push_back(std::move(entry));
    }
    return out;
  };
  Json out = Json::object();
  out["meta"] = list(contents.meta);
  out["records"] = list(contents.records);
  return out;
}

void install_sync_storage_commands(commands::CommandHandlers& table) {
  // Declares the state type that each handler below fetches from the app.
  table.register_state_type<SyncStorage>("SyncStorage");

  table.set_handler("sync_storage_load", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto storage = call.app().try_state<SyncStorage>();
    std::string lane = call.text("lane"), scope = call.text("scope");
    if (!from_sync_host(call)) return commands::reject(kOnlySyncHost);
    auto contents = storage->load(lane, scope);
    if (!contents) return commands::reject(contents.error());
    return contents_json(std::move(contents).value());
  });

  table.set_handler("sync_storage_apply", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto storage = call.app().try_state<SyncStorage>();
    std::string lane = call.text("lane"), scope = call.text("scope");
    auto change = read_sync_lane_change(call.value("change"));
    // A malformed change is reported against the "change" argument before the window is checked,
    // so a caller outside the sync host can get this error instead of the refusal. Storage is
    // untouched in both cases.
    if (!change) return call.invalid_args("change", change.error());
    if (!from_sync_host(call)) return commands::reject(kOnlySyncHost);
    return answer(storage->apply(lane, scope, *change));
  });

  table.set_handler("sync_storage_clear", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto storage = call.app().try_state<SyncStorage>();
    std::string lane = call.text("lane"), scope = call.text("scope");
    if (!from_sync_host(call)) return commands::reject(kOnlySyncHost);
    return answer(storage->clear(lane, scope));
  });

  table.set_handler("sync_storage_clear_except", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto storage = call.app().try_state<SyncStorage>();
    // The scope argument has the opposite role here: it names the one to keep, and it arrives as
    // "keepScope" and not "scope".
    std::string lane = call.text("lane"), keep = call.text("keepScope");
    if (!from_sync_host(call)) return commands::reject(kOnlySyncHost);
    return answer(storage->clear_except(lane, keep));
  });
}

}  // namespace tarvels::sync_storage
