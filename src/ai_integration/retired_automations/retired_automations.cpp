/*
 * Runs one clean-up pass over the manifest, removing what each managed entry left behind and
 * writing back the entries that did not finish. The manifest is written before the preferences are
 * read, so a preferences failure returns an error even though the removals are already recorded.
 */
#include "ai_integration/retired_automations/retired_automations.h"

#include <mutex>

#include "ai_integration/ai_tools/preferences.h"
#include "ai_integration/retired_automations/manifest.h"
#include "ai_integration/retired_automations/native.h"
#include "shell/shell.h"

namespace tarvels::retired_automations {

using ai_tools::AiToolId;

Result<CleanupCounts> cleanup_retired_automations_in(const std::filesystem::path& config_dir) {
  auto path = manifest_path_in(config_dir);
  if (!path) return err(std::move(path).error());
  auto manifest = read_ai_tools_automation_manifest_file(*path);
  if (!manifest) return err(std::move(manifest).error());

  auto codex = codex_home();
  std::uint64_t removed = 0;
  AiToolsAutomationManifestFile kept{manifest->version, {}};
  for (auto& entry : manifest->entries) {
    bool finished = false;
    // An id that fails this check is never made into a path. Its entry keeps finished false, so it
    // is written back and counted as pending.
    if (is_managed_automation_id(entry.tool_id, entry.automation_id)) {
      if (entry.tool_id == AiToolId::CodexDesktop) {
        auto gone = remove_native_folder(codex / "automations" / entry.automation_id);
        // A folder that was already gone finishes the entry without counting as removed. One
        // folder removed, one already gone and one failed removal give the counts 1 and 1.
        finished = gone.ok();
        if (gone.ok() && *gone) ++removed;
      } else {
        auto outcome = remove_retired_claude_automation(entry.automation_id);
        finished = outcome != RemovalOutcome::Failed;
        if (outcome == RemovalOutcome::Changed) ++removed;
      }
    }
    if (!finished) kept.entries.push_back(std::move(entry));
  }

  if (auto st = write_manifest_in(config_dir, kept); !st) return err(std::move(st).error());

  // Held across the read and the write, as every writer of the file does.
  std::lock_guard lock(ai_tools::AI_TOOLS_PREFERENCES_LOCK);
  auto preferences = ai_tools::read_ai_tools_preferences_in(config_dir);
  if (!preferences) return err(std::move(preferences).error());
  if (!preferences->scheduler_preferences.empty()) {
    if (auto st = ai_tools::write_ai_tools_preferences_in(config_dir, *preferences); !st)
      return err(std::move(st).error());
  }
  return CleanupCounts{removed, kept.entries.size()};
}

Result<CleanupCounts> cleanup_retired_ai_tool_scheduler_automations(shell::App& app) {
  return cleanup_retired_automations_in(app.paths().config);
}

}  // namespace tarvels::retired_automations
