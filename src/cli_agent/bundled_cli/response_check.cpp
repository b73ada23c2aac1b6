// What the callers of each program command read from its answer, checked
// before they see it; a command without a rule is refused, so that a new
// command cannot reach its callers unchecked.
#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/json.h"

namespace tarvels::bundled_cli {

namespace {

// A missing member and one of the wrong type both answer false, and extra members are ignored, so
// the program may add fields without failing a check.
bool has_string(const Json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string();
}

bool has_array(const Json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_array();
}

bool has_object(const Json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_object();
}

// Null is a valid value but absence is not: {"error":null} passes and {} fails, so callers can
// read the member without looking for it first.
bool has_string_or_null(const Json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && (it->is_string() || it->is_null());
}

// An empty array passes; a single element of another type, as in ["a",1], fails the whole member.
bool has_string_array(const Json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_array()) return false;
  for (const auto& e : *it)
    if (!e.is_string()) return false;
  return true;
}

// Written without sign, fraction or exponent and within 64 bits: the strict
// reader keeps exactly those as unsigned integers.
bool has_unsigned(const Json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_number_unsigned();
}

// Joins the words before the first option to name the command in the refusal text: "agent",
// "remove", "--name", "x" gives "agent remove". Stopping at the option keeps its value, and
// everything after it, out of the message.
std::string leading_words(const std::vector<std::string>& args) {
  std::string label;
  bool first = true;
  for (const auto& a : args) {
    if (!a.empty() && a[0] == '-') break;
    if (!first) label += ' ';
    label += a;
    first = false;
  }
  return label;
}

using Check = std::optional<std::string>;
// The result is inverted from a usual check: an empty optional means accepted, and a value is the
// rejection text.
const Check kPass = std::nullopt;

Check hooks_repair(const Json& a) {
  if (has_string(a, "root") && has_string_array(a, "files")) return kPass;
  return "Bundled CLI hook repair response has an invalid shape.";
}

Check hooks_approve(const Json& a) {
  if (has_string(a, "root") && has_unsigned(a, "approvedCount")) return kPass;
  return "Bundled CLI hook approval response has an invalid shape.";
}

// Only the array itself is required; its entries are not examined, so an empty list is a valid
// answer.
Check roots_list(const Json& a) {
  if (has_array(a, "roots")) return kPass;
  return "Tarvels couldn't load your coding folders because its bundled terminal tool returned an unexpected "
         "response. Update Tarvels or retry the terminal tool setup, then try again.";
}

Check roots_inspect(const Json& a) {
  if (has_object(a, "root")) return kPass;
  return "Tarvels couldn't inspect this folder because its bundled terminal tool returned an unexpected response. "
         "Update Tarvels or retry the terminal tool setup, then try again.";
}

Check roots_disable_codex(const Json& a) {
  const char* text = "Bundled CLI tool preference response has an invalid shape.";
  if (!has_array(a, "results")) return text;
  // Each entry must be an object before its members are looked up. One bad entry rejects the whole
  // answer, while an empty `results` passes.
  for (const auto& e : a.at("results"))
    if (!e.is_object() || !has_string(e, "rootDir") || !has_string_or_null(e, "error")) return text;
  return kPass;
}

Check agent_device(const Json& a) {
  if (has_string(a, "installationKey")) return kPass;
  return "Bundled CLI device response has an invalid shape.";
}

Check skills_sync(const Json& a) {
  const char* text = "Bundled CLI Skill sync response has an invalid shape.";
  // `removed` and `preserved` are required twice, once inside `builtIn` and once at the top level.
  // The object test comes first because the at call below needs the member to exist.
  if (!has_object(a, "builtIn")) return text;
  const auto& built_in = a.at("builtIn");
  for (const char* key : {"dirs", "installed", "unchanged", "removed", "preserved"})
    if (!has_string_array(built_in, key)) return text;
  if (!has_string_array(a, "removed") || !has_string_array(a, "preserved")) return text;
  return kPass;
}

Check doctor(const Json& a) {
  if (has_array(a, "roots")) return kPass;
  return "Bundled CLI doctor response has an invalid shape.";
}

Check repository(const Json& a) {
  if (!has_string(a, "root") || !has_array(a, "changes") || !has_array(a, "warnings") ||
      !has_string_or_null(a, "profile") || !has_string_or_null(a, "workspace"))
    return "Bundled CLI repository response has an invalid shape.";
  // The members around the list were checked above with their own text; a bad entry gets a
  // different one, which tells the two failures apart.
  for (const auto& change : a.at("changes")) {
    bool valid = change.is_object() && has_string(change, "action") && has_string(change, "path") &&
                 has_string(change, "scope");
    // The strings are read only once their presence and type are proven, since at and get would
    // throw otherwise.
    if (valid) {
      auto action = change.at("action").get<std::string>();
      auto scope = change.at("scope").get<std::string>();
      // Both words must match exactly and in lower case: "create" with "user" passes, "Create" or
      // a scope of "global" rejects the whole answer. A new action or scope in the program has to
      // be added here before its answers are accepted.
      valid = (action == "create" || action == "update" || action == "remove") &&
              (scope == "repository" || scope == "user");
    }
    if (!valid) return "Bundled CLI repository response contains invalid changes.";
  }
  return kPass;
}

}  // namespace

std::optional<std::string> validate_bundled_cli_response(const Json& answer, const std::vector<std::string>& args) {
  if (!answer.is_object()) return "Bundled CLI returned JSON with an invalid shape.";
  // An index past the end gives nothing, which compares unequal to every word, so the tests below
  // need no length checks.
  auto at = [&](std::size_t i) -> std::optional<std::string_view> {
    if (i < args.size()) return std::string_view(args[i]);
    return std::nullopt;
  };
  auto family = at(0);
  // A third word other than these two matches no return in this branch and reaches the refusal at
  // the end.
  if (family == "hooks" && at(1) == "codex") {
    if (at(2) == "repair") return hooks_repair(answer);
    if (at(2) == "approve") return hooks_approve(answer);
  } else if (family == "roots") {
    auto form = at(1);
    // A bare `roots` with no second word is held to the same rule as `roots list`.
    if (!form || form == "list") return roots_list(answer);
    if (form == "inspect") return roots_inspect(answer);
    if (form == "disable-codex") return roots_disable_codex(answer);
    return kPass;
  } else if (family == "agent" && at(1) == "device") {
    return agent_device(answer);
  } else if (family == "skills" && at(1) == "sync") {
    return skills_sync(answer);
  } else if (family == "doctor") {
    return doctor(answer);
  } else if (family == "init" || family == "uninit") {
    return repository(answer);
  }
  // For "agent", "list", "--all" the text names `agent list`. A new command needs a branch above,
  // or its successful answers end here as errors.
  return "Tarvels has no check for the bundled CLI's `" + leading_words(args) + "` response.";
}

}  // namespace tarvels::bundled_cli
