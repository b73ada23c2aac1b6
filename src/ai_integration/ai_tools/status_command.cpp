// get_ai_tools_status: roots, then the six detections, then the scope key,
// then each root's preferences, every step finished before the next.
#include "ai_integration/ai_tools/status.h"
#include "common/json.h"
#include "shell/commands.h"
#include "tarvel_folders/local_roots/local_roots.h"

namespace tarvels::ai_tools {

commands::CommandResult get_ai_tools_status_command(const commands::CommandCall& call) {
  auto scope_key = ai_tools_scope_key(call.value("scope"));
  if (!scope_key) return call.invalid_args("scope", scope_key.error());

  auto roots = local_roots::read_local_ai_roots();
  auto detections = detect_ai_tools();

  Json out = Json::object();
  out["roots"] = Json::array();
  for (const auto& root : roots) out["roots"].push_back(root.to_json());
  out["tools"] = Json::array();
  for (const auto& d : detections) out["tools"].push_back(to_json(d));
  out["preferences"] = Json::array();
  for (const auto& root : roots)
    for (const auto& p : root_preferences({root.root_dir, root.stale, root.configured_tools}, detections, *scope_key))
      out["preferences"].push_back(preference_to_json(p));
  return out;
}

}  // namespace tarvels::ai_tools
