/*
 * Holds the table of commands, each with its name, its sync or async mode, the states it uses and
 * its arguments, and looks commands up by name. The table is plain data: no handler is called or
 * bound here. The list and the hash index over it are each built on first use and then kept until
 * the program exits. The index points into the list, so the list must not change once built.
 * find_command fetches the list itself, so the two functions may be called in either order.
 */
#include <unordered_map>

#include "app/commands.h"

namespace tarvels::commands {
namespace {

using T = ArgType;
// The mode stands second in a row, ahead of the states and arguments, so a row cannot give those
// without choosing one.
constexpr Mode S = Mode::Sync;
constexpr Mode A = Mode::Async;

// Each of these helpers makes one argument for the last list of a row. The rows pass only string
// literals, whose characters last as long as the program, so the views stay valid.
ArgSpec text(std::string_view k) { return {k, T::Text}; }
ArgSpec opt_text(std::string_view k) { return {k, T::Text, true}; }
ArgSpec boolean(std::string_view k) { return {k, T::Bool}; }
// The third value is all that separates this from boolean: "replace" may be left out for
// start_cli_desktop_sign_in but not for run_ai_tool_setup.
ArgSpec opt_bool(std::string_view k) { return {k, T::Bool, true}; }
ArgSpec u32(std::string_view k) { return {k, T::U32}; }
// No element type is recorded, so "identifiers" and "rootDirs" look alike in the table although
// they belong to different commands.
ArgSpec list(std::string_view k) { return {k, T::List}; }
ArgSpec any(std::string_view k) { return {k, T::Any}; }
ArgSpec opt_any(std::string_view k) { return {k, T::Any, true}; }
// The false has to be spelled out because the type name comes after it. That name is only text, so
// the compiler does not notice a misspelt one.
ArgSpec record(std::string_view k, std::string_view type) { return {k, T::Record, false, type}; }
ArgSpec opt_record(std::string_view k, std::string_view type) { return {k, T::Record, true, type}; }

// Each constant pairs a key with a type name and is shared by the rows that need that state;
// kStorage, for example, stands in the four sync_storage rows.
const StateSpec kVault{"vault", "AuthVault"};
const StateSpec kStorage{"storage", "SyncStorage"};
const StateSpec kDeepLinks{"links", "LaunchDeepLinks"};

// A row reads name, mode, states, arguments. The sync_storage_apply row, for example, is async,
// uses kStorage and takes the texts "lane" and "scope" and then a "change" record of type
// SyncLaneChange. A command without states still needs the empty braces in third place, or its
// arguments would land in the states' position. Names should be unique, since the lookup finds
// only one row for each.
std::vector<CommandSpec> build() {
  return {
      // Desktop shell.
      {"apply_window_chrome", S, {}, {text("label")}},
      {"claim_pending_menu_command", S, {}, {text("event")}},
      {"desktop_window_session_clear", S, {}, {}},
      {"desktop_window_session_forget", S, {}, {text("label")}},
      {"desktop_window_session_list", S, {}, {}},
      {"desktop_window_session_upsert", S, {}, {record("entry", "DesktopWindowSessionEntry")}},
      {"dismiss_all_desktop_notifications", S, {}, {}},
      {"dismiss_desktop_notifications", S, {}, {list("identifiers")}},
      {"get_system_idle_state", S, {}, {}},
      {"open_app_log_file", S, {}, {}},
      {"relaunch_after_update", S, {}, {}},
      {"report_app_badge_count", S, {}, {u32("count")}},
      {"set_workspace_menu_state", S, {}, {record("state", "WorkspaceMenuStateInput")}},
      {"show_app_menu", S, {}, {}},
      {"show_desktop_notification", S, {}, {record("input", "DesktopNotificationRequest")}},
      {"take_launch_deep_links", S, {kDeepLinks}, {}},
      {"zoom_workspace_window", S, {}, {text("direction")}},
      // Local credentials and sync storage.
      {"read_auth_credentials", S, {kVault}, {}},
      {"write_auth_credentials", S, {kVault}, {record("input", "WriteAuthCredentialsInput")}},
      {"clear_auth_credentials", S, {kVault}, {record("input", "ClearAuthCredentialsInput")}},
      {"get_auth_secret", S, {kVault}, {text("key")}},
      {"set_auth_secret", S, {kVault}, {text("key"), text("value")}},
      {"delete_auth_secret", S, {kVault}, {text("key")}},
      {"get_or_create_device_refresh_secret", S, {kVault},
       {record("input", "GetOrCreateDeviceRefreshSecretInput")}},
      {"rotate_device_refresh_secret", S, {kVault}, {record("input", "RotateDeviceRefreshSecretInput")}},
      {"clear_cli_login_request", S, {}, {text("userCode")}},
      {"cli_login_request_is_local", S, {}, {text("userCode")}},
      {"start_cli_desktop_sign_in", A, {}, {text("apiUrl"), text("userId"), opt_bool("replace")}},
      {"sync_storage_load", A, {kStorage}, {text("lane"), text("scope")}},
      {"sync_storage_apply", A, {kStorage}, {text("lane"), text("scope"), record("change", "SyncLaneChange")}},
      {"sync_storage_clear", A, {kStorage}, {text("lane"), text("scope")}},
      {"sync_storage_clear_except", A, {kStorage}, {text("lane"), text("keepScope")}},
      // Companion command-line program and background agent.
      {"check_cli_status", A, {}, {}},
      {"retry_cli_reconciliation", A, {}, {}},
      {"backup_and_replace_cli", A, {}, {}},
      {"repair_cli_installation", A, {}, {boolean("requestAdmin")}},
      {"agent_background_enable", A, {}, {}},
      {"agent_background_disable", A, {}, {}},
      {"agent_background_status", A, {}, {}},
      {"open_login_items_settings", A, {}, {}},
      {"agent_pane_device", A, {}, {}},
      {"announce_agent_pane_run", A, {}, {text("runId"), u32("instructionSeq")}},
      {"tarvels_agent_context", A, {}, {}},
      {"sync_tarvels_skills", A, {}, {text("workspace"), text("apiUrl")}},
      // Tarvel folders and repositories.
      {"list_tarvels_roots", A, {}, {opt_text("workspace"), opt_text("apiUrl")}},
      {"inspect_tarvels_root", A, {}, {text("rootDir")}},
      {"preview_tarvels_init", A, {}, {text("rootDir"), any("answers"), text("workspace"), text("apiUrl")}},
      {"apply_tarvels_init", A, {}, {text("rootDir"), any("answers"), text("workspace"), text("apiUrl")}},
      {"preview_tarvels_uninit", A, {}, {text("rootDir"), text("workspace"), text("apiUrl")}},
      {"apply_tarvels_uninit", A, {}, {text("rootDir"), text("workspace"), text("apiUrl")}},
      {"repair_tarvels_folder_issue", A, {}, {list("rootDirs"), text("tool"), text("code")}},
      {"prepare_tarvel_repository", A, {}, {record("input", "PrepareTarvelRepositoryInput")}},
      {"inspect_tarvel_repository_destination", A, {},
       {record("input", "InspectTarvelRepositoryDestinationInput")}},
      {"link_tarvel_folder", A, {},
       {text("rootDir"), text("tarvelId"), text("repository"), list("tools"), text("workspace"), text("apiUrl")}},
      {"link_codex_app_tarvel_folder", A, {}, {text("tarvelId"), text("workspace"), text("apiUrl")}},
      {"relocate_tarvel_folder", A, {},
       {text("from"), text("to"), opt_bool("plan"), text("workspace"), text("apiUrl")}},
      {"first_tarvels_candidates", A, {}, {}},
      {"first_tarvels_make", A, {}, {text("rootDir"), text("name"), text("workspace"), text("apiUrl")}},
      {"create_setup_folder", A, {}, {text("folderName")}},
      {"setup_folder_suggestions", A, {}, {text("folderName")}},
      {"coding_folder_health_state", A, {}, {text("namespace"), text("key"), text("operation"), opt_any("value")}},
      // AI tools integration.
      {"get_ai_tools_status", S, {}, {opt_record("scope", "AiToolsPreferenceScope")}},
      {"open_ai_tool_url", A, {}, {text("url")}},
      {"send_workstream_to_ai_tool", A, {}, {record("request", "SendWorkstreamToAiToolRequest")}},
      {"repair_tarvels_codex_hooks", A, {},
       {list("rootDirs"), opt_text("codexNetworkAccess"), opt_bool("preserveCommandAccess")}},
      {"approve_tarvels_codex_hooks", A, {}, {list("rootDirs")}},
      {"disable_tarvels_codex", A, {}, {text("rootDir")}},
      {"detect_ai_mcp_apps", A, {}, {}},
      {"inspect_ai_tool_setup", A, {}, {text("tool"), text("mcpUrl"), text("accountId"), text("userId")}},
      {"run_ai_tool_setup", A, {},
       {text("tool"), text("mcpUrl"), text("operationId"), text("action"), boolean("replace"), text("accountId"),
        text("userId")}},
      {"cancel_ai_tool_setup", S, {}, {text("operationId")}},
      {"restart_ai_mcp_app", A, {}, {text("tool")}},
      {"agent_tool_setup_plan", A, {}, {text("tool"), text("step")}},
      {"agent_tool_setup_start", A, {}, {text("tool"), text("step"), text("operationId")}},
      {"agent_tool_setup_status", S, {}, {text("operationId")}},
      {"agent_tool_setup_cancel", S, {}, {text("operationId")}},
      {"agent_tool_setup_reopen", S, {}, {text("operationId")}},
      {"agent_tool_setup_operations", S, {}, {}},
      {"agent_tool_check_again", A, {}, {}},
  };
}

}  // namespace

const std::vector<CommandSpec>& command_specs() {
  // A function-local static is initialized once, even when several threads make the first call
  // together. The vector is const and never grows afterwards, so the addresses of its elements
  // stay fixed, which the index in find_command relies on.
  static const std::vector<CommandSpec> specs = build();
  return specs;
}

// The match is exact and case-sensitive. The returned pointer refers to an element of the shared
// list, so the caller must not delete it.
const CommandSpec* find_command(std::string_view name) {
  // The list is completed while this initializer runs, so at exit it is destroyed after the index
  // that points into it.
  static const auto index = [] {
    std::unordered_map<std::string_view, const CommandSpec*> m;
    // The loop variable has to be a reference: with a copy, &s would point at a local that is gone
    // after each step. emplace keeps the first row for a name, so a later duplicate would stay in
    // the list but never be found here.
    for (const auto& s : command_specs()) m.emplace(s.name, &s);
    return m;
  }();
  auto it = index.find(name);
  // An unknown name gives a null pointer, which callers have to check before using the result.
  return it == index.end() ? nullptr : it->second;
}

}  // namespace tarvels::commands
