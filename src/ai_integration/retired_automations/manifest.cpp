/*
 * Moves the manifest between JSON text, records in memory and the file on disk. Reading goes from
 * a stat through a size-bounded read and a UTF-8 check to parse_manifest, whose record readers
 * stop at the first fault and hand its JSON path up, where it is worded against the original text.
 * Writing resolves the path, creates the folder and serializes a sorted copy before it replaces
 * the file, so a serialization failure leaves the old file as it was. Nothing here takes a lock or
 * keeps state between calls.
 */
#include "ai_integration/retired_automations/manifest.h"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>
#include <tuple>

#include "ai_integration/ai_tools/bounded_file.h"
#include "ai_integration/ai_tools/stored_json_read.h"
#include "common/fs.h"
#include "common/json.h"
#include "common/process.h"
#include "common/text.h"
#include "shell/shell.h"

namespace tarvels::retired_automations {
namespace {

namespace stdfs = std::filesystem;
using ai_tools::AiToolId;
using ai_tools::FaultAnchor;
using ai_tools::JsonFault;
using ai_tools::JsonStep;

using namespace ai_tools::stored_json_read;

// Reads one element of "entries". Unknown members are skipped without an error. The flags are
// needed because the fields have defaults: without them an absent toolId would pass as
// CodexDesktop.
Read<AiToolManagedAutomationEntry> read_entry(const Json& value, const std::vector<JsonStep>& path) {
  if (auto f = not_struct(value, "AiToolManagedAutomationEntry", path)) return err_value(*f);
  AiToolManagedAutomationEntry e;
  bool scope = false, tool = false, event = false, automation = false;
  for (auto it = value.begin(); it != value.end(); ++it) {
    auto at = child(path, it.key());
    if (it.key() == "scopeKey") {
      TRY_READ(e.scope_key, typed<std::string>(*it, at, json::as_string));
      scope = true;
    } else if (it.key() == "toolId") {
      TRY_READ(e.tool_id, tool_id(*it, at));
      tool = true;
    } else if (it.key() == "eventId") {
      TRY_READ(e.event_id, typed<std::string>(*it, at, json::as_string));
      event = true;
    } else if (it.key() == "automationId") {
      TRY_READ(e.automation_id, typed<std::string>(*it, at, json::as_string));
      automation = true;
    } else if (it.key() == "path") {
      // An explicit null reads the same as an absent member. No flag is kept, so this is the one
      // known member that may be left out.
      TRY_READ(e.path, string_or_null(*it, at));
    }
  }
  // Runs after the loop, so a bad value is reported ahead of an absent member. With toolId and
  // eventId both absent, the fault names toolId, the first of the two in this list.
  if (auto m = missing(path, {{"scopeKey", scope}, {"toolId", tool}, {"eventId", event}, {"automationId", automation}}))
    return err_value(*m);
  return e;
}

// Paths grow on the way down: a bad toolId in the third entry is reported at entries, 2, toolId,
// with the index added by read_list and the key by read_entry. An absent "entries" leaves the list
// empty, but a null one is a fault because it is not an array.
Read<AiToolsAutomationManifestFile> read_record(const Json& value) {
  if (auto f = not_struct(value, "AiToolsAutomationManifestFile", {})) return err_value(*f);
  AiToolsAutomationManifestFile m;
  bool version = false;
  for (auto it = value.begin(); it != value.end(); ++it) {
    std::vector<JsonStep> at{it.key()};
    if (it.key() == "version") {
      TRY_READ(m.version, typed<std::uint32_t>(*it, at, json::as_u32));
      version = true;
    } else if (it.key() == "entries") {
      TRY_READ(m.entries, read_list<AiToolManagedAutomationEntry>(*it, at, read_entry));
    }
  }
  if (auto f = missing({}, {{"version", version}})) return err_value(*f);
  return m;
}

Json entry_to_json(const AiToolManagedAutomationEntry& e) {
  Json out = Json::object();
  out["scopeKey"] = e.scope_key;
  out["toolId"] = ai_tools::ai_tool_to_json(e.tool_id);
  out["eventId"] = e.event_id;
  out["automationId"] = e.automation_id;
  // An unset path is left out instead of written as null, so a null that was read disappears at
  // the next write.
  if (e.path) out["path"] = *e.path;
  return out;
}

}  // namespace

// The keys compare as text, which gives claude, claude-cli, codex, codex-cli, cursor, vscode.
// Changing one reorders the entries of the next file written.
std::string_view tool_short_key(AiToolId id) {
  switch (id) {
    case AiToolId::CodexDesktop: return "codex";
    case AiToolId::ClaudeDesktop: return "claude";
    case AiToolId::VsCode: return "vscode";
    case AiToolId::Cursor: return "cursor";
    case AiToolId::CodexCli: return "codex-cli";
    case AiToolId::ClaudeCli: return "claude-cli";
  }
  return "";
}

Result<AiToolsAutomationManifestFile> parse_manifest(std::string_view text) {
  auto doc = json::parse(text);
  if (!doc) return err(std::move(doc).error());
  auto record = read_record(*doc);
  // The fault holds only a path into the document, so this needs the very text that was parsed to
  // find the place. Syntax errors return earlier with the parser's own message.
  if (!record) return err(ai_tools::describe_json_fault(text, record.error()));
  return std::move(record).value();
}

Result<std::string> serialize_manifest(const AiToolsAutomationManifestFile& manifest) {
  // Sorting a copy leaves the caller's order alone.
  auto entries = manifest.entries;
  // std::string orders by unsigned bytes, a prefix first.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    // The tuples hold references, also to the temporaries that tool_short_key returns. Those live
    // until the end of this expression, so the tuples must not be kept in variables that outlast
    // it.
    return std::forward_as_tuple(a.scope_key, tool_short_key(a.tool_id), a.event_id, a.automation_id) <
           std::forward_as_tuple(b.scope_key, tool_short_key(b.tool_id), b.event_id, b.automation_id);
  });
  Json out = Json::object();
  // Only 0 is raised to 1; a version of 3 is written as 3.
  out["version"] = manifest.version == 0 ? 1u : manifest.version;
  // Set before the loop so that a manifest without entries still writes an empty array.
  out["entries"] = Json::array();
  for (const auto& e : entries) out["entries"].push_back(entry_to_json(e));
  try {
    // The strict handler throws on a string that is not valid UTF-8, and the catch below turns
    // that into an error result.
    return out.dump(2, ' ', false, Json::error_handler_t::strict);
  } catch (const std::exception& e) {
    return err(std::string("Failed to serialize AI tools automation manifest: ") + e.what());
  }
}

Result<stdfs::path> manifest_path_in(const stdfs::path& config_dir) {
  // Joining onto an empty folder would give a bare file name, which would be taken against the
  // working folder.
  if (config_dir.empty()) return err("Failed to resolve app config directory: unknown path");
  return config_dir / kManifestFileName;
}

Result<stdfs::path> ai_tools_automation_manifest_path(const shell::App& app) {
  return manifest_path_in(app.paths().config);
}

Result<AiToolsAutomationManifestFile> read_ai_tools_automation_manifest_file(const stdfs::path& path) {
  struct stat st;
  // stat follows links, so a link whose target is gone also counts as no file.
  if (::stat(path.c_str(), &st) != 0) return AiToolsAutomationManifestFile{};
  auto bytes = ai_tools::read_bounded_file(path, kMaxManifestBytes);
  if (!bytes) return err("Failed to read AI tools automation manifest: " + bytes.error());
  if (!text::is_valid_utf8(*bytes))
    return err("Failed to read AI tools automation manifest: stream did not contain valid UTF-8");
  auto record = parse_manifest(*bytes);
  if (!record) return err("Failed to parse AI tools automation manifest: " + record.error());
  return std::move(record).value();
}

Status write_manifest_in(const stdfs::path& config_dir, const AiToolsAutomationManifestFile& manifest) {
  auto path = manifest_path_in(config_dir);
  if (!path) return err(std::move(path).error());
  auto folder = path->parent_path();
  std::error_code ec;
  ec = fs::create_private_dirs(folder);
  if (ec)
    return err("Failed to create AI tools automation manifest directory at " + folder.string() + ": " +
               system_error_text(ec));
  auto text = serialize_manifest(manifest);
  if (!text) return err(std::move(text).error());
  if (auto st = fs::write_atomic(*path, *text); !st)
    return err("Failed to write AI tools automation manifest at " + path->string() + ": " + st.error());
  return {};
}

Status write_ai_tools_automation_manifest_file(const shell::App& app, const AiToolsAutomationManifestFile& manifest) {
  return write_manifest_in(app.paths().config, manifest);
}

}  // namespace tarvels::retired_automations
