/*
 * Feeds JSON answers straight to validate_bundled_cli_response and compares the error text,
 * without running a program. The arguments pick the rule: the words before the first flag name the
 * command, and the answer is tested for the members that command needs. Each test hands a table to
 * check(), where a null error means that the answer must pass. The `ok` member is not judged here,
 * and many passing answers leave it out.
 */
#include <gtest/gtest.h>

#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/json.h"

namespace tarvels::bundled_cli {
namespace {

using Args = std::vector<std::string>;

struct Case {
  const char* name;
  Args args;
  const char* answer;  // JSON text
  const char* error;   // nullptr: passes
};

// Text that is not JSON, or an expected error that does not come, ends the table at that case. A
// wrong text or an unexpected error is reported and the later cases still run.
void check(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    auto parsed = json::parse(c.answer);
    ASSERT_TRUE(parsed.ok()) << c.name << ": " << parsed.error();
    auto r = validate_bundled_cli_response(*parsed, c.args);
    if (c.error) {
      ASSERT_TRUE(r.has_value()) << c.name;
      EXPECT_EQ(*r, c.error) << c.name;
    } else {
      EXPECT_FALSE(r.has_value()) << c.name << ": " << r.value_or("");
    }
  }
}

const char* kRepair = "Bundled CLI hook repair response has an invalid shape.";
const char* kApprove = "Bundled CLI hook approval response has an invalid shape.";
// Also expected for `roots` alone, which is checked like `roots list`.
const char* kList =
    "Tarvels couldn't load your coding folders because its bundled terminal tool returned an unexpected response. "
    "Update Tarvels or retry the terminal tool setup, then try again.";
const char* kInspect =
    "Tarvels couldn't inspect this folder because its bundled terminal tool returned an unexpected response. Update "
    "Tarvels or retry the terminal tool setup, then try again.";
const char* kDisable = "Bundled CLI tool preference response has an invalid shape.";
const char* kDevice = "Bundled CLI device response has an invalid shape.";
const char* kSkills = "Bundled CLI Skill sync response has an invalid shape.";
const char* kDoctor = "Bundled CLI doctor response has an invalid shape.";
const char* kRepo = "Bundled CLI repository response has an invalid shape.";
// For a bad element inside `changes`, once the members around it have passed.
const char* kChanges = "Bundled CLI repository response contains invalid changes.";

// approvedCount must be a non-negative integer of at most 64 bits. 3.0 and 1e2 have whole values
// but are written as floating point and fail; 18446744073709551616 is 2^64, one above the largest
// unsigned 64-bit value. An empty `files` list passes, but one element that is not text fails the
// list. Other words after `hooks` are refused by name.
TEST(BundledCliShapeCheck, HookCommands) {
  check({
      {"repair with files", {"hooks", "codex", "repair", "--json"}, R"({"ok":true,"root":"/r","files":["a"]})", nullptr},
      {"repair with no files", {"hooks", "codex", "repair"}, R"({"ok":true,"root":"/r","files":[]})", nullptr},
      {"repair files mixed", {"hooks", "codex", "repair"}, R"({"root":"/r","files":["a",1]})", kRepair},
      {"repair root missing", {"hooks", "codex", "repair"}, R"({"files":[]})", kRepair},
      {"repair root not text", {"hooks", "codex", "repair"}, R"({"root":1,"files":[]})", kRepair},
      {"approve 3", {"hooks", "codex", "approve", "--json"}, R"({"root":"/r","approvedCount":3})", nullptr},
      {"approve 0", {"hooks", "codex", "approve"}, R"({"root":"/r","approvedCount":0})", nullptr},
      {"approve 3.0", {"hooks", "codex", "approve"}, R"({"root":"/r","approvedCount":3.0})", kApprove},
      {"approve 1e2", {"hooks", "codex", "approve"}, R"({"root":"/r","approvedCount":1e2})", kApprove},
      {"approve -1", {"hooks", "codex", "approve"}, R"({"root":"/r","approvedCount":-1})", kApprove},
      {"approve text", {"hooks", "codex", "approve"}, R"({"root":"/r","approvedCount":"3"})", kApprove},
      {"approve beyond 64 bits", {"hooks", "codex", "approve"}, R"({"root":"/r","approvedCount":18446744073709551616})",
       kApprove},
      {"hooks other tool", {"hooks", "claude", "repair"}, R"({})",
       "Tarvels has no check for the bundled CLI's `hooks claude repair` response."},
      {"hooks codex other", {"hooks", "codex", "status", "--json"}, R"({})",
       "Tarvels has no check for the bundled CLI's `hooks codex status` response."},
      {"hooks codex alone", {"hooks", "codex"}, R"({})", "Tarvels has no check for the bundled CLI's `hooks codex` response."},
  });
}

// Unlike `hooks`, `agent` and `skills`, this family lets a second word without a rule pass:
// relocate, or a flag in that place, accepts even {}. For disable-codex a result needs an `error`
// member that is null or text, so leaving it out is not the same as null.
TEST(BundledCliShapeCheck, RootsFamily) {
  check({
      {"roots alone", {"roots"}, R"({"ok":true,"roots":[]})", nullptr},
      {"roots alone without roots", {"roots"}, R"({"ok":true})", kList},
      {"list", {"roots", "list", "--sync", "--hook-health", "--json"}, R"({"roots":[{"x":1}]})", nullptr},
      {"list roots not array", {"roots", "list", "--json"}, R"({"roots":{}})", kList},
      {"inspect", {"roots", "inspect", "--root", "/r", "--json"}, R"({"root":{}})", nullptr},
      {"inspect root text", {"roots", "inspect", "--root", "/r"}, R"({"root":"/r"})", kInspect},
      {"disable", {"roots", "disable-codex"}, R"({"results":[{"rootDir":"/a","error":null},{"rootDir":"/b","error":"x"}]})",
       nullptr},
      {"disable empty", {"roots", "disable-codex"}, R"({"results":[]})", nullptr},
      {"disable lacking error", {"roots", "disable-codex"}, R"({"results":[{"rootDir":"/a"}]})", kDisable},
      {"disable error number", {"roots", "disable-codex"}, R"({"results":[{"rootDir":"/a","error":5}]})", kDisable},
      {"disable element not object", {"roots", "disable-codex"}, R"({"results":["/a"]})", kDisable},
      {"disable results missing", {"roots", "disable-codex"}, R"({})", kDisable},
      {"context passes anything", {"roots", "context", "--json"}, R"({"ok":true})", nullptr},
      {"relocate passes", {"roots", "relocate", "--from", "/a", "--to", "/b", "--json"}, R"({})", nullptr},
      {"flag as second word passes", {"roots", "--json"}, R"({})", nullptr},
  });
}

TEST(BundledCliShapeCheck, AgentSkillsAndDoctor) {
  // A complete answer: five lists under builtIn, with removed and preserved again at the top. Both
  // levels are required, so the cases below drop one list from each, and the lists may hold only
  // text.
  const char* skills_ok =
      R"({"builtIn":{"dirs":["/d"],"installed":[],"unchanged":["a"],"removed":[],"preserved":[]},"removed":[],"preserved":[]})";
  // For `doctor` the first word settles the rule, with or without flags after it. `agent` and
  // `skills` need the right second word too.
  check({
      {"device", {"agent", "device", "--json"}, R"({"installationKey":"k"})", nullptr},
      {"device key missing", {"agent", "device", "--json"}, R"({"ok":true})", kDevice},
      {"device key number", {"agent", "device"}, R"({"installationKey":7})", kDevice},
      {"agent other", {"agent", "serve", "--json"}, R"({})", "Tarvels has no check for the bundled CLI's `agent serve` response."},
      {"skills sync", {"skills", "sync", "--built-in-only", "--json"}, skills_ok, nullptr},
      {"skills builtIn lacks unchanged", {"skills", "sync"},
       R"({"builtIn":{"dirs":[],"installed":[],"removed":[],"preserved":[]},"removed":[],"preserved":[]})", kSkills},
      {"skills top removed missing", {"skills", "sync"},
       R"({"builtIn":{"dirs":[],"installed":[],"unchanged":[],"removed":[],"preserved":[]},"preserved":[]})", kSkills},
      {"skills dirs holding a number", {"skills", "sync"},
       R"({"builtIn":{"dirs":[1],"installed":[],"unchanged":[],"removed":[],"preserved":[]},"removed":[],"preserved":[]})",
       kSkills},
      {"skills list", {"skills", "list"}, R"({})", "Tarvels has no check for the bundled CLI's `skills list` response."},
      {"doctor", {"doctor", "--fix", "--no-report", "--json"}, R"({"roots":[]})", nullptr},
      {"doctor without roots", {"doctor", "--fix", "--no-report", "--json"}, R"({"ok":true})", kDoctor},
      {"doctor roots not array", {"doctor"}, R"({"roots":"x"})", kDoctor},
  });
}

TEST(BundledCliShapeCheck, RepositoryAnswers) {
  // Builds an answer around the given `changes`; `tail` supplies the last members, so a case can
  // leave one out or mistype it. "[]" with the default tail gives
  // {"root":"/r","changes":[],"warnings":[],"profile":null,"workspace":"w"}.
  auto answer = [](const char* changes, const char* tail = R"(,"profile":null,"workspace":"w")") {
    return std::string(R"({"root":"/r","changes":)") + changes + R"(,"warnings":[])" + tail + "}";
  };
  // The cases below hold c_str() pointers into these strings, so the vector must stay alive and
  // unchanged until check() has returned.
  std::vector<std::string> texts = {
      answer("[]"),
      answer(R"([{"action":"create","path":"a","scope":"repository"},{"action":"remove","path":"b","scope":"user","x":1}])"),
      answer("[]", R"(,"workspace":null)"),
      answer("[]", R"(,"profile":"p","workspace":1)"),
      answer(R"([{"action":"update","path":"a","scope":"workspace"}])"),
      answer(R"([{"action":"delete","path":"a","scope":"user"}])"),
      answer(R"([{"action":"create","scope":"user"}])"),
      answer(R"(["create"])"),
      answer(R"([{"action":"create","path":"a","scope":"nope"}])", R"(,"workspace":null)"),
  };
  // `profile` may be null but not absent. A change may carry extra keys, yet it needs a path and a
  // known action and scope. texts[8] lacks `profile` and also has a bad scope, which shows which
  // of the two checks runs first.
  check({
      {"empty changes", {"init", "--answers-json", "{}", "--dry-run", "--json"}, texts[0].c_str(), nullptr},
      {"valid changes with extra key", {"uninit", "--root", "/r", "--yes", "--json"}, texts[1].c_str(), nullptr},
      {"profile missing", {"init"}, texts[2].c_str(), kRepo},
      {"workspace a number", {"init"}, texts[3].c_str(), kRepo},
      {"scope workspace", {"init"}, texts[4].c_str(), kChanges},
      {"unknown action", {"uninit"}, texts[5].c_str(), kChanges},
      {"path missing", {"init"}, texts[6].c_str(), kChanges},
      {"change not an object", {"init"}, texts[7].c_str(), kChanges},
      // The members come first: a shape fault wins over a bad change.
      {"both faults", {"init"}, texts[8].c_str(), kRepo},
      {"root missing", {"init"}, R"({"changes":[],"warnings":[],"profile":null,"workspace":null})", kRepo},
      {"warnings not array", {"init"}, R"({"root":"/r","changes":[],"warnings":{},"profile":null,"workspace":null})",
       kRepo},
  });
}

// The name in the message is made of the words before the first one that begins with "-", joined
// by blanks. From {"", "x", "-y", "z"} these are "" and "x", which give " x"; z is behind the flag
// and left out. A flag in first place, or no arguments, gives an empty name. An answer that is not
// an object gets the general shape text even for `doctor`, which has a text of its own.
TEST(BundledCliShapeCheck, FormsWithoutACheck) {
  check({
      {"mcp hosts", {"mcp", "hosts", "--json"}, R"({"ok":true})",
       "Tarvels has no check for the bundled CLI's `mcp hosts` response."},
      {"version flag first", {"--version"}, R"({})", "Tarvels has no check for the bundled CLI's `` response."},
      {"no arguments", {}, R"({})", "Tarvels has no check for the bundled CLI's `` response."},
      {"empty word counts", {"", "x", "-y", "z"}, R"({})", "Tarvels has no check for the bundled CLI's ` x` response."},
      {"case matters", {"Doctor"}, R"({"roots":[]})", "Tarvels has no check for the bundled CLI's `Doctor` response."},
      {"not an object", {"doctor"}, R"([])", "Bundled CLI returned JSON with an invalid shape."},
  });
}

}  // namespace
}  // namespace tarvels::bundled_cli
