/*
 * Pins how parse_report turns the setup program's output into a state and a sentence for the user.
 * Standard output counts as a report only if, once trimmed, the whole of it is one JSON object
 * with a state key; otherwise the state comes from the cancelled flag and the sentence from
 * phrases found in the text. The table covers both routes, and the second test covers the optional
 * identifiers and the JSON sent to the interface. The sentences are compared in full, so a change
 * of wording in the code has to be made here too.
 */
#include "ai_integration/ai_tool_setup/report.h"

#include <gtest/gtest.h>

#include "common/json.h"

namespace tarvels::ai_tool_setup {
namespace {

// Expected for text naming invalid TOML and for text mentioning mcpServers.
constexpr const char* kInvalidSettings =
    "This app's configuration file has invalid settings. Repair it, then try Connect again.";
// The fallback sentence, expected when no known phrase is found in the text that is searched.
constexpr const char* kDidNotFinish =
    "Connection setup did not finish. Try again or use the connection diagnostics below.";
// Goes with the state "unavailable", which also replaces state values that aren't recognised, such
// as "Ready", null or 3.
constexpr const char* kUnavailable =
    "Automatic setup is available when a supported version of this app is installed on this computer.";
// Expected for "authorized" unless host.connected is the boolean true; the text "yes" is not
// enough.
constexpr const char* kAuthorizedRestart =
    "Configured and authorized. Restart or reopen this app so it loads Tarvels, then run the connection check below.";
// Expected when written is the boolean true. It takes precedence over phrases in the message,
// because the user has to know that the new entry is still in place.
constexpr const char* kWritten =
    "Setup stopped before it finished, and this app's previous Tarvels entry could not be put back. It now uses "
    "your new connection, which stays authorized. Try Connect again to finish setup.";

// One row: the two output streams and the cancelled flag go in, and the state and message are what
// must come out.
struct ReportCase {
  const char* name;
  std::string stdout_text;
  std::string stderr_text;
  // Decides between "cancelled" and "failed" only when the output has no state. With a state
  // present it is ignored: {"state":"failed"} stays "failed" though the flag is true.
  bool cancelled;
  std::string state;
  std::string message;
};

// Rows with the same sentence but different states, such as the first two, show that the flag
// chooses the state while the text alone chooses the sentence.
TEST(McpSetupReport, StatesAndSentences) {
  // Has the 8-4-4-4-12 shape of a UUID and mixes upper and lower case, so the row that uses it
  // also shows that the reference is copied with its case unchanged.
  const std::string ref = "0123abcd-4567-89AB-cdef-0123456789ab";
  // A key that is present with null differs from a missing key: {"state":null} gives "unavailable"
  // even with the cancelled flag set, while {"message":"stopped"} falls back to the flag and to
  // the phrases. Once there is a state, standard error is no longer searched: the cancelled row
  // with an empty message has "invalid TOML" there and still expects the general sentence. When
  // the output can't be parsed as a whole, only standard error is searched.
  const ReportCase cases[] = {
      {"no output, stderr names invalid TOML", "", "error: invalid TOML in config.toml", false, "failed",
       kInvalidSettings},
      {"the same, cancelled", "", "error: invalid TOML in config.toml", true, "cancelled", kInvalidSettings},
      {"progress before the report: read from stderr alone", "Opening browser...\n{\"state\":\"authorized\"}",
       "Could not read config", false, "failed",
       "Tarvels could not read this app's configuration. Check its file permissions, then try Connect again."},
      {"text after the value", "{\"state\":\"ready\"} trailing", "", false, "failed", kDidNotFinish},
      {"no state: message searched with stderr", "{\"message\":\"Could not read the file\"}", "", false, "failed",
       "Tarvels could not read this app's configuration. Check its file permissions, then try Connect again."},
      {"no state: stderr phrase after the message", "{\"message\":\"stopped\"}", "mcpServers setting is bad", true,
       "cancelled", kInvalidSettings},
      {"not an object", "[1,2]", "", false, "failed", kDidNotFinish},
      {"unicode white space around the report", "\u00a0 {\"state\":\"configured\"}\n\u2003", "", false, "configured",
       "Configured, but authorization is unavailable. Connect again to repair it."},
      {"state null", "{\"state\":null}", "", true, "unavailable", kUnavailable},
      {"state in other case", "{\"state\":\"Ready\"}", "", false, "unavailable", kUnavailable},
      {"state \"unavailable\" itself", "{\"state\":\"unavailable\"}", "", false, "unavailable", kUnavailable},
      {"state a number", "{\"state\":3}", "", false, "unavailable", kUnavailable},
      {"ready", "{\"state\":\"ready\",\"message\":\"cancelled\"}", "", false, "ready",
       "Connect this app to your private Tarvel. Tarvels will configure it and open browser consent."},
      {"hosted", "{\"state\":\"hosted\"}", "", false, "hosted",
       "A hosted Tarvels connection is configured. You can keep it or explicitly switch this app to the local CLI "
       "connection."},
      {"conflict with a relay", "{\"state\":\"conflict\",\"existing\":{\"kind\":\"relay\"}}", "", false, "conflict",
       "This app uses a different Tarvels account or server. Replace its connection only if you want to switch it "
       "to this account."},
      {"conflict with a disabled entry", "{\"state\":\"conflict\",\"existing\":{\"kind\":\"disabled\"}}", "", false,
       "conflict",
       "Tarvels is disabled in this app. Choose Replace connection to configure and enable it, or keep your current "
       "setting."},
      {"conflict without existing", "{\"state\":\"conflict\"}", "", false, "conflict",
       "An existing Tarvels entry uses another configuration. Review it before choosing Replace connection."},
      {"conflict with another kind", "{\"state\":\"conflict\",\"existing\":{\"kind\":\"stdio\"}}", "", false,
       "conflict", "An existing Tarvels entry uses another configuration. Review it before choosing Replace connection."},
      {"authorized and connected", "{\"state\":\"authorized\",\"host\":{\"connected\":true}}", "", false,
       "authorized",
       "Configured, authorized and connected. Ask this AI client to run the connection check below to verify it."},
      {"authorized, connected as a text", "{\"state\":\"authorized\",\"host\":{\"connected\":\"yes\"}}", "", false,
       "authorized", kAuthorizedRestart},
      {"authorized without host", "{\"state\":\"authorized\"}", "", false, "authorized", kAuthorizedRestart},
      {"written is tested first",
       "{\"state\":\"failed\",\"written\":true,\"message\":\"token could not be revoked\"}", "", false, "failed",
       kWritten},
      {"written as a text counts as false", "{\"state\":\"failed\",\"written\":\"true\"}", "", false, "failed",
       kDidNotFinish},
      {"could not be revoked", "{\"state\":\"failed\",\"message\":\"grant could not be revoked\"}", "", false,
       "failed",
       "Setup failed. Its new authorization could not be revoked; use MCP connection sessions below to remove it."},
      {"another setup is editing", "{\"state\":\"cancelled\",\"message\":\"Another setup is editing config\"}", "",
       false, "cancelled", "Another setup is changing this app's configuration. Try again in a moment."},
      {"cancelled with an empty message", "{\"state\":\"cancelled\",\"message\":\"\"}", "invalid TOML", false,
       "cancelled", kDidNotFinish},
      {"cancelled with a cancelled message", "{\"state\":\"cancelled\",\"message\":\"user cancelled\"}", "", false,
       "cancelled", "Connection cancelled. Your existing connections were kept."},
      {"failed with a support reference",
       "{\"state\":\"failed\",\"message\":\"server error. Reference: " + ref + "\"}", "", false, "failed",
       std::string(kDidNotFinish) + " Support reference: " + ref},
      {"the flag plays no part once there is a state", "{\"state\":\"failed\"}", "", true, "failed", kDidNotFinish},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The third initialiser stays true throughout this table, so the differences between rows come
    // from the two texts and the flag.
    auto r = parse_report({c.stdout_text, c.stderr_text, true}, c.cancelled);
    EXPECT_EQ(r.state, c.state);
    EXPECT_EQ(r.message, c.message);
  }
}

// Identifiers are copied only if they are strings, and the JSON form always carries the same six
// keys.
TEST(McpSetupReport, IdentifiersAndJsonForm) {
  // Each field tries a different rule: the empty connectionId stays an empty string, the number in
  // sessionId becomes null, the null clientSurface stays null and the unknown key "extra" is
  // dropped.
  auto r = parse_report({"{\"state\":\"Ready\",\"connectionId\":\"\",\"sessionId\":7,\"transport\":\"stdio\","
                         "\"clientSurface\":null,\"extra\":1}",
                         "", false},
                        false);
  // The state written out is the normalised "unavailable", not the "Ready" that was received, so
  // the interface doesn't have to handle unknown states.
  EXPECT_EQ(json::dump(to_json(r)),
            "{\"state\":\"unavailable\",\"message\":\"Automatic setup is available when a supported version of this "
            "app is installed on this computer.\",\"connectionId\":\"\",\"sessionId\":null,\"transport\":\"stdio\","
            "\"clientSurface\":null}");

  // Output that is no report carries no identifiers, whatever it holds.
  auto failed = parse_report({"{\"connectionId\":\"c1\"}", "", true}, false);
  EXPECT_EQ(failed.connection_id, std::nullopt);

  // A report made from only a state and a message still writes its four identifiers as null rather
  // than leaving them out.
  EXPECT_EQ(json::dump(to_json(result("cancelled", "Stopped."))),
            "{\"state\":\"cancelled\",\"message\":\"Stopped.\",\"connectionId\":null,\"sessionId\":null,"
            "\"transport\":null,\"clientSurface\":null}");
}

}  // namespace
}  // namespace tarvels::ai_tool_setup
