#pragma once
// The report that the companion program prints for an AI app's connection
// set-up, turned into the answer the web interface shows: a state from a
// fixed vocabulary and one of a fixed set of sentences. The program's own
// message never reaches the user; it only picks a sentence and may carry a
// support reference.
#include <optional>
#include <string>

#include "cli_agent/ai_tool_setup_process/ai_tool_setup_process.h"
#include "common/json_fwd.h"

namespace tarvels::ai_tool_setup {

struct SetupResult {
  // One of "ready", "hosted", "configured", "authorized", "cancelled",
  // "failed", "conflict", "unavailable".
  std::string state;
  std::string message;
  std::optional<std::string> connection_id;
  std::optional<std::string> session_id;
  std::optional<std::string> transport;
  std::optional<std::string> client_surface;
};

// A result that carries no report: the given state and message, no identifiers.
SetupResult result(std::string state, std::string message);

// Reads the run's standard output as the report, with its standard error
// for output that is no report; `cancelled` is the set-up's cancel flag,
// which decides the state of output that is no report. Never fails; the
// run's success is not looked at.
SetupResult parse_report(const ai_tool_setup_process::Output& output, bool cancelled);

// {"state","message","connectionId","sessionId","transport","clientSurface"},
// absent identifiers as null.
Json to_json(const SetupResult& result);

}  // namespace tarvels::ai_tool_setup
