// The roots registry and the folder commands: roots, init, uninit, doctor,
// folder candidates.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>




#include "standin.h"

namespace standin {

namespace {

// A folder's identity in the registry: its path without trailing slashes.
std::string folder_key(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // Purely textual: "/a/b//" becomes "/a/b", while "/" and the empty string come back as they are
  // because of the size check. Links and ".." are not resolved, so two spellings of one folder can
  // still have different keys.
  return path;
}

// The issues `doctor --fix` knows how to mend, per tool: the file each
// writes into the folder.
std::optional<stdfs::path> fix_file(const std::string& tool, const std::string& code) {
  // Here the file depends on the tool; a tool not listed falls through to the empty result, which
  // doctor_command reports as an issue it can't fix.
  if (code == "hooks_missing") {
    if (tool == "codex") return stdfs::path(".codex") / "hooks.json";
    if (tool == "claude") return stdfs::path(".claude") / "settings.json";
    if (tool == "cursor") return stdfs::path(".cursor") / "hooks.json";
    if (tool == "copilot") return stdfs::path(".github") / "copilot-instructions.md";
    if (tool == "gemini") return stdfs::path(".gemini") / "settings.json";
  }
  // One guidance file serves every tool, so the tool name plays no part in this case.
  if (code == "guidance_missing") return stdfs::path("AGENTS.md");
  return std::nullopt;
}

}  // namespace

// The registry is read once up front and each form ends in its own return. Only relocate writes
// the registry back, and only disable-codex touches a folder's own configuration. Missing options
// and unknown forms exit with 2, other refusals with 1.
int roots_command(const Args& args, const stdfs::path& dir) {
  std::string form = args.size() > 1 ? args[1] : "list";
  Json registry = read_registry(dir);
  // Searching backwards from position 0 can only match at the start, so this tests for a leading
  // dash. "roots --sync" thus counts as a listing, with args[1] being the flag rather than a form.
  if (form == "list" || form.rfind("-", 0) == 0) {
    bool sync = has_flag(args, "--sync");
    if (sync && !session_present()) return fail("Sign in to Tarvels to sync your coding folders.");
    Json roots = Json::array();
    for (const auto& e : registry["roots"]) {
      // A copy is extended, so exists and hookHealth appear in the answer without becoming part of
      // the registry entry. Whatever else the entry holds is passed through.
      Json r = e;
      auto root = e.value("rootDir", std::string());
      r["exists"] = path_exists(root);
      if (has_flag(args, "--hook-health")) {
        Json health;
        // Health here means only that the hooks file is present; its contents are not read.
        health["codex"] = path_exists(stdfs::path(root) / ".codex" / "hooks.json") ? "ok" : "missing";
        r["hookHealth"] = health;
      }
      roots.push_back(r);
    }
    Json j;
    j["ok"] = true;
    j["roots"] = roots;
    j["synced"] = sync;
    return answer(j);
  }
  if (form == "inspect") {
    auto root = option(args, "--root");
    if (!root) return fail("roots inspect needs --root.", 2);
    Json info;
    info["rootDir"] = *root;
    info["exists"] = path_exists(*root);
    info["configured"] = path_exists(root_config(*root));
    // Set before the loop so that the key is present for an unknown folder too. The loop does not
    // stop at a match, so with duplicate entries the last tarvelId found is the one reported.
    info["registered"] = false;
    for (const auto& e : registry["roots"]) {
      if (e.value("rootDir", std::string()) != *root) continue;
      info["registered"] = true;
      if (e.contains("tarvelId")) info["tarvelId"] = e["tarvelId"];
    }
    Json j;
    j["ok"] = true;
    j["root"] = info;
    return answer(j);
  }
  if (form == "context") {
    Json roots = Json::array();
    for (const auto& e : registry["roots"]) roots.push_back(e.value("rootDir", std::string()));
    Json j;
    j["ok"] = true;
    j["cwd"] = cwd_text();
    j["roots"] = roots;
    return answer(j);
  }
  if (form == "relocate") {
    auto from = option(args, "--from");
    auto to = option(args, "--to");
    if (!from || !to) return fail("roots relocate needs --from and --to.", 2);
    bool plan = has_flag(args, "--plan");
    // Comparing keys makes "/a/b" and "/a/b/" the same folder, and such a move is refused before
    // the registry is searched.
    if (folder_key(*from) == folder_key(*to))
      return fail_with_code("relocate_same_folder", "The folder is already there.");
    // This points into the registry itself, so edits through it are what write_registry saves
    // later. Adding or removing roots between here and those edits could leave it dangling.
    Json* entry = nullptr;
    for (auto& e : registry["roots"])
      if (e.value("rootDir", std::string()) == *from) entry = &e;
    if (!entry) return fail_with_code("not_linked", "That folder is not linked to a Tarvel.");
    if (!path_exists(*to)) return fail_with_code("folder_unavailable", "The new folder is no longer there.");
    // An entry without a tarvel can still be relocated; the answer then carries null for it.
    Json tarvel = entry->contains("tarvelId") ? (*entry)["tarvelId"] : Json(nullptr);
    // A planned move passes the same checks and gives the same answer, apart from its planned
    // flag, but leaves the registry as it was. Even a real move changes only the entry: the folder
    // must already be at its new place, as the check above demands.
    if (!plan) {
      (*entry)["rootDir"] = *to;
      (*entry)["displayName"] = stdfs::path(*to).filename().string();
      (*entry)["configPath"] = root_config(*to).string();
      if (!write_registry(dir, registry)) return fail("Could not update the local roots registry.");
    }
    Json j;
    j["ok"] = true;
    j["tarvelId"] = tarvel;
    j["fromFolderKey"] = folder_key(*from);
    j["toFolderKey"] = folder_key(*to);
    j["from"] = *from;
    j["to"] = *to;
    j["planned"] = plan;
    return answer(j);
  }
  if (form == "disable-codex") {
    auto root = option(args, "--root");
    if (!root) return fail("roots disable-codex needs --root.", 2);
    Json result;
    result["rootDir"] = *root;
    // Present as null from the start, so a reader can tell success from failure by this one key.
    result["error"] = nullptr;
    if (!path_exists(*root)) {
      result["error"] = "The folder is no longer there.";
    } else {
      // Settings already in the file survive, since only one nested value is changed. A file that
      // is absent, can't be parsed or holds something other than an object is replaced by a fresh
      // object.
      auto config = read_json(root_config(*root)).value_or(Json::object());
      if (!config.is_object()) config = Json::object();
      config["integrations"]["codex"] = false;
      if (!write_file(root_config(*root), config.dump(2) + "\n")) result["error"] = "Could not write the configuration.";
    }
    Json j;
    // The command itself succeeds even when the folder could not be changed. Callers have to look
    // at the error inside results, as the exit code stays 0.
    j["ok"] = true;
    j["results"] = Json::array({result});
    return answer(j);
  }
  return fail("Unknown roots command: " + form, 2);
}

// The reported path is relative to the folder, so it is the same for every root and the parameter
// goes unused. Nothing is touched here; the caller does the actual writing or removing.
Json changes_for(const std::string& root, const char* action) {
  Json change;
  change["action"] = action;
  change["path"] = (stdfs::path(".tarvels") / "config.json").string();
  change["scope"] = "repository";
  (void)root;
  return Json::array({change});
}

// The common body of the init and uninit answers. Both callers add "applied" afterwards, which
// tells a preview from a real change.
Json repository_answer(const std::string& root, Json changes) {
  Json j;
  j["ok"] = true;
  j["root"] = root;
  j["changes"] = std::move(changes);
  j["warnings"] = Json::array();
  j["profile"] = nullptr;
  j["workspace"] = optional_text(env("TARVELS_DESKTOP_WORKSPACE"));
  return j;
}

// Three objects are filled side by side: config goes to the folder's file, fields to its registry
// entry, and extra only to the answer. Without --yes the first two are dropped and the caller gets
// a preview. If several ways of binding are given, --answers-json wins over --tarvel, and that
// over --new-tarvel.
int init_command(const Args& args, const stdfs::path& dir) {
  std::string root = cwd_text();
  bool apply = has_flag(args, "--yes");
  // Only the exact value "desktop" demands a session; a missing --auth or another value skips the
  // check.
  if (option(args, "--auth") == std::optional<std::string>("desktop") && !session_present())
    return fail_with_code("not_signed_in", "Sign in to Tarvels again.");
  // Has to be decided before the write below, after which the file exists and every run would look
  // like an update.
  const char* action = path_exists(root_config(root)) ? "update" : "create";
  // Starting from the existing file keeps keys that this command does not set.
  Json config = read_json(root_config(root)).value_or(Json::object());
  if (!config.is_object()) config = Json::object();
  Json fields;
  // May be null. register_root skips null fields, so an unset variable leaves an earlier workspace
  // in the entry alone.
  fields["workspace"] = optional_text(env("TARVELS_DESKTOP_WORKSPACE"));
  Json extra;

  if (auto answers = option(args, "--answers-json")) {
    try {
      // The answers are kept whole in the configuration, whether or not they name a tarvel. A
      // parse error returns before anything has been written.
      config["answers"] = Json::parse(*answers);
    } catch (...) {
      return fail("--answers-json is not valid JSON.", 2);
    }
    // Answers that name a tarvel bind the folder to it, with the tools and
    // scope they chose, as the desktop's settings expect.
    const Json chosen = config["answers"];
    // The contains checks must come first, because reading a missing key of a const object is not
    // allowed. With a missing, non-text or empty id the answers are still stored, but no binding
    // is made.
    if (chosen.is_object() && chosen.contains("tarvelId") && chosen["tarvelId"].is_string() && !chosen["tarvelId"].get<std::string>().empty()) {
      config["tarvelId"] = chosen["tarvelId"];
      fields["tarvelId"] = chosen["tarvelId"];
      if (chosen.contains("enabledTools") && chosen["enabledTools"].is_array()) fields["enabledTools"] = chosen["enabledTools"];
      if (chosen.contains("bindingScope") && chosen["bindingScope"].is_string()) fields["bindingScope"] = chosen["bindingScope"];
      fields["integrationsExplicit"] = true;
    }
  } else if (auto tarvel = option(args, "--tarvel")) {
    config["tarvelId"] = *tarvel;
    // Kept as the text given on the command line, not split into a list; without the option it is
    // an empty string.
    config["tools"] = option(args, "--tools").value_or("");
    config["repository"] = option(args, "--repository").value_or("none");
    fields["tarvelId"] = *tarvel;
    extra["tarvelId"] = *tarvel;
  } else if (has_flag(args, "--new-tarvel")) {
    auto name = option(args, "--name");
    if (!name || name->empty()) return fail_with_code("invalid_name", "A Tarvel's name has 1 to 80 characters.", 2);
    // Only this branch refuses a folder that already has a tarvel; the two above replace the id.
    // The refusal names the present one, so the caller can offer it.
    if (config.contains("tarvelId")) {
      Json j;
      j["ok"] = false;
      j["code"] = "already_in_tarvel";
      j["message"] = "This folder already belongs to a Tarvel.";
      j["details"] = {{"tarvelId", config["tarvelId"]}};
      return answer(j, 1);
    }
    // Eight random bytes give 16 hex digits, so an id has 23 characters. A preview makes one too
    // but does not store it, so the later run with --yes answers with a different id.
    std::string id = "tarvel_" + random_hex(8);
    config["tarvelId"] = id;
    config["name"] = *name;
    fields["tarvelId"] = id;
    fields["displayName"] = *name;
    Json tarvel;
    tarvel["id"] = id;
    tarvel["name"] = *name;
    tarvel["visibility"] = option(args, "--visibility").value_or("private");
    extra["tarvel"] = tarvel;
    extra["tarvelId"] = id;
    extra["tarvelName"] = *name;
    extra["webUrl"] = env("TARVELS_DESKTOP_API_URL").value_or("https://tarvels.app") + "/t/" + id;
  } else {
    return fail("init needs --answers-json, --tarvel or --new-tarvel.", 2);
  }

  // The folder's file is written before the registry, so a failed write there leaves no new entry
  // pointing at a folder without its configuration.
  if (apply) {
    if (!write_file(root_config(root), config.dump(2) + "\n"))
      return fail_with_code("write_failed", "Could not write the tarvel configuration.");
    Json registry = read_registry(dir);
    // A folder bound to a tarvel anew gets a binding of its own; the same
    // binding again keeps its id.
    if (fields.contains("tarvelId") && fields["tarvelId"].is_string()) {
      // An entry counts only if folder, tarvel and an existing bindingId all agree. Then bindingId
      // stays out of fields and the merge leaves the old one in place. For example, moving a
      // folder from tarvel A to B gives it a new id, while repeating A does not.
      bool kept = false;
      for (const auto& e : registry["roots"])
        kept = kept || (folder_key(e.value("rootDir", std::string())) == folder_key(root) && e.contains("bindingId") &&
                        e.value("tarvelId", std::string()) == fields["tarvelId"].get<std::string>());
      if (!kept) fields["bindingId"] = "bind_" + random_hex(8);
    }
    register_root(registry, root, fields);
    if (!write_registry(dir, registry)) return fail("Could not update the local roots registry.");
  }
  Json j = repository_answer(root, changes_for(root, action));
  j["applied"] = apply;
  // These keys go in last and at the top level, so one with the same name as a common key would
  // replace it.
  for (auto it = extra.begin(); it != extra.end(); ++it) j[it.key()] = it.value();
  return answer(j);
}

// Unlike init, the folder comes from --root and not from the working directory, so it can be run
// from elsewhere.
int uninit_command(const Args& args, const stdfs::path& dir) {
  auto root = option(args, "--root");
  if (!root) return fail("uninit needs --root.", 2);
  bool apply = has_flag(args, "--yes");
  // Looked at before the removal, since afterwards the list would be empty. A folder without a
  // configuration reports no changes, yet --yes still drops its registry entry.
  Json changes = path_exists(root_config(*root)) ? changes_for(*root, "remove") : Json::array();
  if (apply) {
    std::error_code ec;
    // Only the configuration file goes; the .tarvels folder around it stays. The error_code form
    // does not throw, and a file that is already absent is no error.
    stdfs::remove(root_config(*root), ec);
    Json registry = read_registry(dir);
    // Entries to keep are collected in a new array, which avoids erasing while iterating and drops
    // duplicates of the folder too. Other keys of the registry are left as they were.
    Json kept = Json::array();
    for (const auto& e : registry["roots"])
      if (e.value("rootDir", std::string()) != *root) kept.push_back(e);
    registry["roots"] = kept;
    if (!write_registry(dir, registry)) return fail("Could not update the local roots registry.");
  }
  Json j = repository_answer(*root, changes);
  j["applied"] = apply;
  return answer(j);
}

// Mending needs --fix, --tool and --code together. With one of them missing, the command instead
// lists the registered folders, each with an empty issue list.
int doctor_command(const Args& args, const stdfs::path& dir) {
  auto tool = option(args, "--tool");
  auto code = option(args, "--code");
  bool fix = has_flag(args, "--fix");
  Json roots = Json::array();
  if (fix && tool && code) {
    // One folder, the working one: it must be set up for Tarvels, and the
    // issue must be one the stand-in can mend for that tool.
    std::string root = cwd_text();
    if (!path_exists(root_config(root))) return fail("This folder is not set up for Tarvels.");
    auto file = fix_file(*tool, *code);
    if (!file) return fail_with_code("unknown_issue", "Tarvels can't fix " + *code + " for " + *tool + ".");
    auto path = stdfs::path(root) / *file;
    Json files = Json::array();
    // A file that is already there is never overwritten. The answer then still names the tool and
    // code, but with an empty files list.
    if (!path_exists(path)) {
      // JSON files start as an empty object so that they parse; the others get a heading.
      // Copilot's hooks_missing, for instance, maps to a .md file and so gets "# Tarvels".
      // write_file also creates a parent such as .codex.
      std::string body = file->extension() == ".json" ? "{}\n" : "# Tarvels\n";
      if (!write_file(path, body)) return fail("Could not write " + file->string() + ".");
      files.push_back(file->string());
    }
    Json fixed;
    fixed["tool"] = *tool;
    fixed["code"] = *code;
    fixed["files"] = files;
    Json r;
    r["rootDir"] = root;
    r["issues"] = Json::array();
    r["fixed"] = Json::array({fixed});
    roots.push_back(r);
  } else {
    Json registry = read_registry(dir);
    for (const auto& e : registry["roots"]) {
      Json r;
      r["rootDir"] = e.value("rootDir", std::string());
      r["issues"] = Json::array();
      roots.push_back(r);
    }
  }
  Json j;
  j["ok"] = true;
  j["roots"] = roots;
  j["fixed"] = fix;
  j["tool"] = optional_text(tool);
  j["code"] = optional_text(code);
  j["reported"] = !has_flag(args, "--no-report");
  j["cwd"] = cwd_text();
  return answer(j);
}

namespace {

// The tarvel a folder is already in: its registry entry's, else its own
// configuration's.
std::optional<std::string> tarvel_of_folder(const Json& registry, const stdfs::path& folder) {
  for (const auto& e : registry["roots"]) {
    if (folder_key(e.value("rootDir", std::string())) != folder_key(folder.string())) continue;
    // A matching entry without a usable id does not end the search: later entries and then the
    // folder's own file can still supply one.
    if (e.contains("tarvelId") && e["tarvelId"].is_string() && !e["tarvelId"].get<std::string>().empty())
      return e["tarvelId"].get<std::string>();
  }
  // Reached only when the registry gave no id. A configuration that can't be read or parsed counts
  // as having none.
  if (auto config = read_json(root_config(folder.string()));
      config && config->is_object() && config->contains("tarvelId") && (*config)["tarvelId"].is_string())
    return (*config)["tarvelId"].get<std::string>();
  return std::nullopt;
}

// "owner/name" of the folder's origin remote, from its git configuration.
std::optional<std::string> repository_name(const stdfs::path& folder) {
  // If the file can't be opened, the first getline fails and the result is empty. That covers a
  // work tree where .git is a file and not a folder.
  std::ifstream in(folder / ".git" / "config");
  std::string line;
  bool origin = false;
  while (std::getline(in, line)) {
    auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    line = line.substr(first);
    if (line[0] == '[') {
      // Each section header switches this on or off, so a url under another remote is ignored even
      // when it comes first in the file.
      origin = line.rfind("[remote \"origin\"]", 0) == 0;
      continue;
    }
    if (!origin || line.rfind("url", 0) != 0) continue;
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    // Spaces and a trailing slash are trimmed before the ".git" check, because "name.git/" would
    // otherwise keep its suffix.
    std::string url = line.substr(eq + 1);
    while (!url.empty() && (url.front() == ' ' || url.front() == '\t')) url.erase(0, 1);
    while (!url.empty() && (url.back() == ' ' || url.back() == '\r' || url.back() == '/')) url.pop_back();
    if (url.size() > 4 && url.compare(url.size() - 4, 4, ".git") == 0) url.resize(url.size() - 4);
    // Turning colons into slashes lets one rule serve both address styles. "host:owner/name.git"
    // has become "host:owner/name" by now and turns into "host/owner/name"; the last two slashes
    // are at 10 and 4, so the text from 5 on is "owner/name".
    std::replace(url.begin(), url.end(), ':', '/');
    auto last = url.rfind('/');
    // A slash at 0 has nothing before it, and last - 1 would wrap around to a huge position.
    if (last == std::string::npos || last == 0) return std::nullopt;
    auto before = url.rfind('/', last - 1);
    auto name = url.substr(before == std::string::npos ? 0 : before + 1);
    // A doubled slash, as in "a//name", leaves "/name" here, which has no owner and is rejected.
    if (name.empty() || name.front() == '/' || name.back() == '/') return std::nullopt;
    return name;
  }
  return std::nullopt;
}

}  // namespace

// The folders in HOME that hold a git repository, as the first-tarvels
// offer reads them: a folder already in a tarvel names it and cannot be
// chosen; the others can.
int folder_candidates(const stdfs::path& dir) {
  Json candidates = Json::array();
  Json registry = read_registry(dir);
  if (auto home = env("HOME"); home && !home->empty()) {
    std::error_code ec;
    std::vector<stdfs::path> folders;
    // With the error_code form a HOME that can't be opened yields an empty range, and so an empty
    // list instead of an exception.
    for (const auto& entry : stdfs::directory_iterator(*home, ec)) {
      auto name = entry.path().filename().string();
      if (name.empty() || name[0] == '.' || !entry.is_directory(ec)) continue;
      // Existence is enough, so a .git that is a file, as in a linked work tree, qualifies as
      // well.
      if (!path_exists(entry.path() / ".git")) continue;
      folders.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting keeps the answer the same from run to run.
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders) {
      Json c;
      c["path"] = folder.string();
      c["name"] = folder.filename().string();
      auto tarvel = tarvel_of_folder(registry, folder);
      c["selectable"] = !tarvel.has_value();
      // The double braces build an object with one key, id, rather than an array. Selectable and
      // tarvel come from the same lookup, so they can't disagree.
      c["tarvel"] = tarvel ? Json{{"id", *tarvel}} : Json(nullptr);
      Json tools = Json::array();
      if (path_exists(folder / ".claude")) tools.push_back("claude");
      if (path_exists(folder / ".codex")) tools.push_back("codex");
      c["tools"] = tools;
      auto repository = repository_name(folder);
      c["repository"] = repository ? Json{{"displayName", *repository}} : Json(nullptr);
      c["labels"] = Json::array();
      c["lastUsedAt"] = nullptr;
      candidates.push_back(c);
    }
  }
  Json j;
  j["ok"] = true;
  j["candidates"] = candidates;
  return answer(j);
}


}  // namespace standin
