/*
 * Maps the program's output to a SetupResult. parse_report parses the text and looks for a
 * `state`. With one, read_state limits it to the known words and message_for picks the sentence
 * from the limited state and a few report members. Without one, the cancel flag picks the state
 * and cli_error makes the message from what the program wrote. The member readers treat a missing
 * or wrongly typed value as absent, so odd reports fall through to a default.
 */
#include "ai_integration/ai_tool_setup/report.h"

#include <string_view>

#include "common/json.h"
#include "common/text.h"

namespace tarvels::ai_tool_setup {

namespace {

using ai_tool_setup_process::cli_error;

// message_for has a sentence for each of these. A state added here alone would get its closing
// "Automatic setup is available" text.
constexpr const char* kKnownStates[] = {"ready", "hosted", "configured", "authorized", "cancelled", "failed", "conflict"};

// A member of the given JSON type, else nothing: another type counts as absent.
const Json* member(const Json& object, const char* key) {
  // The pointer leads into `object`, so it is valid only while that value lives unchanged. A
  // member holding null still gives a pointer, not nullptr.
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::optional<std::string> text_member(const Json& object, const char* key) {
  auto* v = member(object, key);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

// Takes the pointer from member() directly: null, a non-boolean such as 1 or "true", and false all
// count as not true.
bool true_member(const Json* v) { return v && v->is_boolean() && v->get<bool>(); }

// Unknown words and values that are no string become "unavailable", so the interface never meets a
// state outside its vocabulary.
std::string read_state(const Json& value) {
  if (!value.is_string()) return "unavailable";
  const auto& s = value.get_ref<const std::string&>();
  for (const char* known : kKnownStates)
    if (s == known) return s;
  return "unavailable";
}

std::string conflict_message(const Json& report) {
  auto* existing = member(report, "existing");
  // Without a text `kind` this stays empty, equals neither literal below, and the general sentence
  // is used.
  auto kind = existing ? text_member(*existing, "kind") : std::nullopt;
  if (kind == "relay")
    return "This app uses a different Tarvels account or server. Replace its connection only if you want to switch "
           "it to this account.";
  if (kind == "disabled")
    return "Tarvels is disabled in this app. Choose Replace connection to configure and enable it, or keep your "
           "current setting.";
  return "An existing Tarvels entry uses another configuration. Review it before choosing Replace connection.";
}

// Serves both "cancelled" and "failed".
std::string stopped_message(const Json& report) {
  // `written` is tested first because it tells that the new entry is still in the app's
  // configuration, which matters more to the user than the reason for the stop.
  if (true_member(member(report, "written")))
    return "Setup stopped before it finished, and this app's previous Tarvels entry could not be put back. It now "
           "uses your new connection, which stays authorized. Try Connect again to finish setup.";
  auto message = text_member(report, "message").value_or("");
  // The phrases are matched as parts of the program's message, so they depend on its exact
  // wording. A message with neither goes to cli_error.
  if (message.find("could not be revoked") != std::string::npos)
    return "Setup failed. Its new authorization could not be revoked; use MCP connection sessions below to remove it.";
  if (message.find("Another setup is editing") != std::string::npos)
    return "Another setup is changing this app's configuration. Try again in a moment.";
  return cli_error(message);
}

std::string message_for(const std::string& state, const Json& report) {
  if (state == "ready")
    return "Connect this app to your private Tarvel. Tarvels will configure it and open browser consent.";
  if (state == "conflict") return conflict_message(report);
  if (state == "hosted")
    return "A hosted Tarvels connection is configured. You can keep it or explicitly switch this app to the local "
           "CLI connection.";
  if (state == "configured") return "Configured, but authorization is unavailable. Connect again to repair it.";
  if (state == "authorized") {
    // Stays null when `host` is missing or no object; true_member then reads it as not connected,
    // and the restart sentence is chosen.
    const Json* connected = nullptr;
    if (auto* host = member(report, "host")) connected = member(*host, "connected");
    if (true_member(connected))
      return "Configured, authorized and connected. Ask this AI client to run the connection check below to verify "
             "it.";
    return "Configured and authorized. Restart or reopen this app so it loads Tarvels, then run the connection check "
           "below.";
  }
  if (state == "cancelled" || state == "failed") return stopped_message(report);
  // Reached for "unavailable", and so for every state that read_state did not recognise.
  return "Automatic setup is available when a supported version of this app is installed on this computer.";
}

}  // namespace

SetupResult result(std::string state, std::string message) {
  SetupResult r;
  r.state = std::move(state);
  r.message = std::move(message);
  return r;
}

SetupResult parse_report(const ai_tool_setup_process::Output& output, bool cancelled) {
  // Used only where the output holds no state. A report with a state keeps that state even when
  // the flag was set.
  const char* stopped = cancelled ? "cancelled" : "failed";
  auto parsed = json::parse(text::trim(output.stdout_text));
  if (!parsed) return result(stopped, cli_error(output.stderr_text));
  const Json& report = *parsed;
  // Also true for valid JSON that is no object, such as a list, since member() then gives nullptr.
  // A `state` of null is present, so it goes on and becomes "unavailable".
  if (!member(report, "state")) {
    // A report without a state may explain itself in its message, or the
    // program may have said why on standard error: both are searched.
    auto text = text_member(report, "message").value_or("") + "\n" + output.stderr_text;
    return result(stopped, cli_error(text));
  }
  SetupResult r;
  r.state = read_state(*member(report, "state"));
  // Built from r.state, not the raw text, so state and sentence cannot disagree.
  r.message = message_for(r.state, report);
  r.connection_id = text_member(report, "connectionId");
  r.session_id = text_member(report, "sessionId");
  r.transport = text_member(report, "transport");
  r.client_surface = text_member(report, "clientSurface");
  return r;
}

Json to_json(const SetupResult& r) {
  // Absent identifiers keep their key with a null value.
  auto optional = [](const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); };
  Json j = Json::object();
  j["state"] = r.state;
  j["message"] = r.message;
  j["connectionId"] = optional(r.connection_id);
  j["sessionId"] = optional(r.session_id);
  j["transport"] = optional(r.transport);
  j["clientSurface"] = optional(r.client_surface);
  return j;
}

}  // namespace tarvels::ai_tool_setup
