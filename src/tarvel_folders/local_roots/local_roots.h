#pragma once
// The registry of local tarvel roots that the shipped `tarvels` program keeps
// under HOME ("Library/Application Support/tarvels/local-roots.json"). The
// desktop only reads it, on every call, and never fails doing so: a missing,
// unreadable or malformed file is an empty list.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai_integration/ai_tools/ai_tool_id.h"
#include "common/json_fwd.h"

namespace tarvels::local_roots {

struct LocalAiRoot {
  std::string root_dir;
  std::string display_name;
  std::optional<std::string> workspace;
  std::optional<std::string> profile;
  std::string config_path;
  bool stale = false;
  std::optional<std::string> binding_id;
  std::optional<std::string> tarvel_id;
  std::optional<std::string> code_source_id;
  std::optional<std::string> repository_subpath;
  std::optional<std::int64_t> binding_revision;
  // The tools the root opts into; never for a stale root. Not part of the
  // JSON form.
  std::optional<std::vector<ai_tools::AiToolId>> configured_tools;

  // rootDir, displayName, workspace, profile, configPath, stale, bindingId,
  // tarvelId, codeSourceId, repositorySubpath, bindingRevision; absent
  // values as null.
  Json to_json() const;
};

// HOME's registry; HOME alone names the home folder.
std::vector<LocalAiRoot> read_local_ai_roots();
// The registry at `path`, with the same rules.
std::vector<LocalAiRoot> read_local_ai_roots_at(const std::filesystem::path& path);

std::optional<std::filesystem::path> local_roots_registry_path();

// The root's last path component when it has a non-blank one, else the
// whole text.
std::string fallback_root_display_name(std::string_view root);
// "<root>/.tarvels/config.json".
std::string default_config_path(std::string_view root);

}  // namespace tarvels::local_roots
