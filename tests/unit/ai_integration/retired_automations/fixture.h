/*
 * Prepares the disk state and environment that the clean-up tests run against. A ToolHome clears
 * the tools' folder variables, and its path helpers then say where the manifest and the tools'
 * folders belong under the temporary home. The helpers create no tool folder, so a test makes the
 * ones it needs. Manifest text is built from entry() strings joined into an array and stored with
 * write_manifest.
 */
#pragma once
// A temporary home with the Codex and Claude folders at their defaults, the
// application-configuration folder inside it, and small file helpers.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_home.h"

namespace tarvels::retired_automations::testing {

namespace stdfs = std::filesystem;

// Each id ends in sixteen hexadecimal digits, the form expected for a managed id; capitals count
// too.
inline constexpr const char* kCodexId = "tarvels-scheduled-event-codex-0123456789abcdef";
inline constexpr const char* kCodexId2 = "tarvels-scheduled-event-codex-fedcba9876543210";
inline constexpr const char* kClaudeId = "tarvels-scheduled-event-claude-0123456789ABCDEF";

inline void write_text(const stdfs::path& path, const std::string& text) {
  stdfs::create_directories(path.parent_path());
  // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
  // statement, so the file is complete on return.
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string read_text(const stdfs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  // For a missing or empty file nothing is inserted and the result is an empty string.
  out << in.rdbuf();
  return out.str();
}

struct ToolHome {
  tarvels::testing::TempHome home;
  tarvels::testing::ScopedEnv env;

  ToolHome() {
    env.set("CODEX_HOME", std::nullopt).set("CLAUDE_APP_SUPPORT_DIR", std::nullopt).set("CLAUDE_CONFIG_DIR", std::nullopt);
  }
  stdfs::path config() const { return home.config() / "app.tarvels.desktop"; }
  stdfs::path manifest() const { return config() / "ai-tools-scheduler-automations.json"; }
  stdfs::path codex_automation(const std::string& id) const { return home.home() / ".codex" / "automations" / id; }
  stdfs::path sessions() const { return home.home() / "Library" / "Application Support" / "Claude" / "claude-code-sessions"; }
  stdfs::path claude_task_folder(const std::string& id) const { return home.home() / ".claude" / "scheduled-tasks" / id; }

  // Both arguments are pasted in as raw JSON, so entries_json must be a whole array such as "[]".
  void write_manifest(const std::string& entries_json, const std::string& version = "1") const {
    write_text(manifest(), "{\"version\": " + version + ", \"entries\": " + entries_json + "}");
  }
};

inline std::string entry(const std::string& tool, const std::string& id, const std::string& scope = "s",
                         const std::string& event = "e") {
  return "{\"scopeKey\":\"" + scope + "\",\"toolId\":\"" + tool + "\",\"eventId\":\"" + event +
         "\",\"automationId\":\"" + id + "\"}";
}

}  // namespace tarvels::retired_automations::testing
