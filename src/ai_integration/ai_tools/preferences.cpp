/*
 * Loads, saves and prunes the stored AI tool preferences. Reading passes the file's bytes through
 * a bounded read, a UTF-8 check and the JSON parser to the record readers, whose faults carry a
 * path that is then placed back into the text. Writing ends in one helper that does not lock; its
 * callers take the shared lock first, and the removal holds it over its read as well. The
 * functions that take an App only supply its configuration folder to the folder-based ones.
 */
#include "ai_integration/ai_tools/preferences.h"

#include <sys/stat.h>

#include <system_error>

#include "ai_integration/ai_tools/bounded_file.h"
#include "ai_integration/ai_tools/stored_json_read.h"
#include "common/fs.h"
#include "common/json.h"
#include "common/process.h"
#include "common/text.h"
#include "shell/shell.h"

namespace tarvels::ai_tools {
namespace {

namespace stdfs = std::filesystem;

using namespace stored_json_read;

// Flags record which required members were seen, because a default such as `enabled` false could
// not be told from a stored false. Absent optional members keep the struct's defaults, and members
// with other names are ignored.
Read<AiToolPreference> read_preference(const Json& value, const std::vector<JsonStep>& path) {
  if (auto f = not_struct(value, "AiToolPreference", path)) return err_value(*f);
  AiToolPreference p;
  bool root = false, tool = false, enabled = false;
  for (auto it = value.begin(); it != value.end(); ++it) {
    // Extends the path by the member's name, so that a fault can be placed at this value and not
    // at the whole record.
    auto at = child(path, it.key());
    if (it.key() == "rootDir") {
      TRY_READ(p.root_dir, typed<std::string>(*it, at, json::as_string));
      root = true;
    } else if (it.key() == "toolId") {
      TRY_READ(p.tool_id, tool_id(*it, at));
      tool = true;
    } else if (it.key() == "enabled") {
      TRY_READ(p.enabled, typed<bool>(*it, at, json::as_bool));
      enabled = true;
    } else if (it.key() == "defaulted") {
      TRY_READ(p.defaulted, typed<bool>(*it, at, json::as_bool));
    } else if (it.key() == "scopeKey") {
      TRY_READ(p.scope_key, string_or_null(*it, at));
    }
  }
  // Can only be decided after the loop, since the members may come in any order.
  if (auto m = missing(path, {{"rootDir", root}, {"toolId", tool}, {"enabled", enabled}})) return err_value(*m);
  return p;
}

// Reads a retired record in the same way, with only the tool and its switch required. The result
// lives in memory alone: serialization leaves this list out, so the next write drops it from the
// file.
Read<AiToolSchedulerPreference> read_scheduler_preference(const Json& value, const std::vector<JsonStep>& path) {
  if (auto f = not_struct(value, "AiToolSchedulerPreference", path)) return err_value(*f);
  AiToolSchedulerPreference p;
  bool tool = false, enabled = false;
  for (auto it = value.begin(); it != value.end(); ++it) {
    auto at = child(path, it.key());
    if (it.key() == "toolId") {
      TRY_READ(p.tool_id, tool_id(*it, at));
      tool = true;
    } else if (it.key() == "schedulerEnabled") {
      TRY_READ(p.scheduler_enabled, typed<bool>(*it, at, json::as_bool));
      enabled = true;
    } else if (it.key() == "rootDir") {
      TRY_READ(p.root_dir, string_or_null(*it, at));
    } else if (it.key() == "defaulted") {
      TRY_READ(p.defaulted, typed<bool>(*it, at, json::as_bool));
    } else if (it.key() == "unavailableReason") {
      TRY_READ(p.unavailable_reason, string_or_null(*it, at));
    } else if (it.key() == "scopeKey") {
      TRY_READ(p.scope_key, string_or_null(*it, at));
    }
  }
  if (auto m = missing(path, {{"toolId", tool}, {"schedulerEnabled", enabled}})) return err_value(*m);
  return p;
}

// The root of the reader tree, so its own faults have an empty path and each list gets a path of
// one step. Only `version` is required: {"version":1} reads as a record with two empty lists,
// while {} is refused.
Read<AiToolsPreferencesFile> read_file_record(const Json& value) {
  if (auto f = not_struct(value, "AiToolsPreferencesFile", {})) return err_value(*f);
  AiToolsPreferencesFile f;
  bool version = false;
  for (auto it = value.begin(); it != value.end(); ++it) {
    std::vector<JsonStep> at{it.key()};
    if (it.key() == "version") {
      TRY_READ(f.version, typed<std::uint32_t>(*it, at, json::as_u32));
      version = true;
    } else if (it.key() == "preferences") {
      TRY_READ(f.preferences, read_list<AiToolPreference>(*it, at, read_preference));
    } else if (it.key() == "schedulerPreferences") {
      TRY_READ(f.scheduler_preferences, read_list<AiToolSchedulerPreference>(*it, at, read_scheduler_preference));
    }
  }
  if (auto m = missing({}, {{"version", version}})) return err_value(*m);
  return f;
}

// Refuses an empty folder, because joining the file name to it would give a relative path and so a
// file in the working directory.
Result<stdfs::path> path_in(const stdfs::path& config_dir) {
  if (config_dir.empty()) return err("Failed to resolve app config directory: unknown path");
  return config_dir / kPreferencesFileName;
}

// The caller must already hold AI_TOOLS_PREFERENCES_LOCK. The text is serialized completely before
// the file is touched, so a serialization error leaves the stored file as it was.
Status write_unlocked(const stdfs::path& config_dir, const AiToolsPreferencesFile& file) {
  auto path = path_in(config_dir);
  if (!path) return err(std::move(path).error());
  auto folder = path->parent_path();
  std::error_code ec;
  ec = fs::create_private_dirs(folder);
  if (ec)
    return err("Failed to create AI tools preferences directory at " + folder.string() + ": " +
               system_error_text(ec));
  auto text = serialize_ai_tools_preferences(file);
  if (!text) return err(std::move(text).error());
  if (auto st = fs::write_atomic(*path, *text); !st)
    return err("Failed to write AI tools preferences at " + path->string() + ": " + st.error());
  return {};
}

}  // namespace

// Serves both the saved file and the answer of the status command, so a member changed here
// changes in both.
Json preference_to_json(const AiToolPreference& p) {
  Json out = Json::object();
  out["rootDir"] = p.root_dir;
  out["toolId"] = ai_tool_to_json(p.tool_id);
  out["enabled"] = p.enabled;
  out["defaulted"] = p.defaulted;
  if (p.scope_key) out["scopeKey"] = *p.scope_key;
  return out;
}

// Syntax errors pass through with the parser's own message. A record fault is located by scanning
// `text` a second time, so it must be the very text that was parsed.
Result<AiToolsPreferencesFile> parse_ai_tools_preferences(std::string_view text) {
  auto doc = json::parse(text);
  if (!doc) return err(std::move(doc).error());
  auto record = read_file_record(*doc);
  if (!record) return err(describe_json_fault(text, record.error()));
  return std::move(record).value();
}

Result<std::string> serialize_ai_tools_preferences(const AiToolsPreferencesFile& file) {
  Json out = Json::object();
  // Only 0 is replaced: a file read with version 3 is written back with version 3.
  out["version"] = file.version == 0 ? 1u : file.version;
  out["preferences"] = Json::array();
  // Each record is copied by the loop, so clearing `defaulted` changes the written form and not
  // the caller's record.
  for (auto p : file.preferences) {
    p.defaulted = false;
    out["preferences"].push_back(preference_to_json(p));
  }
  // The strict handler makes dump throw on a string that is not valid UTF-8; the catch turns that
  // into an error result, so callers need not expect an exception.
  try {
    return out.dump(2, ' ', false, Json::error_handler_t::strict);
  } catch (const std::exception& e) {
    return err(std::string("Failed to serialize AI tools preferences: ") + e.what());
  }
}

Result<AiToolsPreferencesFile> read_ai_tools_preferences_in(const stdfs::path& config_dir) {
  auto path = path_in(config_dir);
  if (!path) return err(std::move(path).error());
  struct stat st;
  if (::stat(path->c_str(), &st) != 0) return AiToolsPreferencesFile{};
  // From here on a failure is an error and no longer the default record. The removal relies on
  // this: it stops instead of replacing a file it could not read.
  auto bytes = read_bounded_file(*path, kMaxPreferencesBytes);
  if (!bytes) return err("Failed to read AI tools preferences: " + bytes.error());
  if (!text::is_valid_utf8(*bytes)) return err("Failed to read AI tools preferences: stream did not contain valid UTF-8");
  auto record = parse_ai_tools_preferences(*bytes);
  if (!record) return err("Failed to parse AI tools preferences: " + record.error());
  return std::move(record).value();
}

// The lock covers the write alone. A caller that built `file` from an earlier read must hold the
// lock since that read, or a change saved in between is lost.
Status write_ai_tools_preferences_in(const stdfs::path& config_dir, const AiToolsPreferencesFile& file) {
  std::lock_guard lock(AI_TOOLS_PREFERENCES_LOCK);
  return write_unlocked(config_dir, file);
}

// Reads, filters and saves under a single lock. The read function takes no lock itself, and the
// unlocked helper does the saving because the lock is already held.
Status remove_ai_tools_preferences_for_root_in(const stdfs::path& config_dir, std::string_view root_dir) {
  std::lock_guard lock(AI_TOOLS_PREFERENCES_LOCK);
  // A file that does not exist reads as empty lists, so nothing is dropped below and no file gets
  // created.
  auto file = read_ai_tools_preferences_in(config_dir);
  if (!file) return err(std::move(file).error());
  auto& prefs = file->preferences;
  auto before = prefs.size();
  std::erase_if(prefs, [&](const AiToolPreference& p) { return p.root_dir == root_dir; });
  // Returning here leaves the file untouched. A rewrite would not be neutral, since it omits the
  // scheduler preferences and clears every `defaulted` flag.
  if (prefs.size() == before) return {};
  return write_unlocked(config_dir, *file);
}

// Builds the path without looking at the disk, so success does not mean that the file exists.
Result<stdfs::path> ai_tools_preferences_path(const shell::App& app) { return path_in(app.paths().config); }

Result<AiToolsPreferencesFile> read_ai_tools_preferences_file(const shell::App& app) {
  return read_ai_tools_preferences_in(app.paths().config);
}

Status write_ai_tools_preferences_file(const shell::App& app, const AiToolsPreferencesFile& file) {
  return write_ai_tools_preferences_in(app.paths().config, file);
}

Status remove_ai_tools_preferences_for_root(const shell::App& app, std::string_view root_dir) {
  return remove_ai_tools_preferences_for_root_in(app.paths().config, root_dir);
}

}  // namespace tarvels::ai_tools
