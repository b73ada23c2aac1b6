// Codex hooks and the MCP set-up commands.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Works on the project in the current directory, not on the configuration folder. Repair writes
// the hooks file whole, replacing what was there; approve changes nothing and only counts whether
// the file exists.
int hooks_command(const Args& args) {
  std::string root = cwd_text();
  auto hooks = stdfs::path(root) / ".codex" / "hooks.json";
  if (starts_with(args, {"hooks", "codex", "repair"})) {
    Json file;
    file["hooks"] = Json::array({"tarvels"});
    file["networkAccess"] = optional_text(option(args, "--network-access"));
    file["preserveCommandAccess"] = has_flag(args, "--preserve-command-access");
    if (!write_file(hooks, file.dump(2) + "\n")) return fail("Could not write the Codex hooks.");
    Json j;
    j["ok"] = true;
    j["root"] = root;
    j["files"] = Json::array({(stdfs::path(".codex") / "hooks.json").string()});
    return answer(j);
  }
  if (starts_with(args, {"hooks", "codex", "approve"})) {
    Json j;
    j["ok"] = true;
    j["root"] = root;
    j["approvedCount"] = path_exists(hooks) ? 1u : 0u;
    return answer(j);
  }
  return fail("Unknown hooks command.", 2);
}

namespace {

// An app that can be connected. The client name is both the value given to --client and the name
// of the file its connection is saved in.
struct McpHost {
  const char* client;
  const char* display_name;
  // Under HOME: the folder whose presence means the host is installed.
  const char* marker;
};

// Codex Desktop must stay first, because find_host returns entry 0 for chatgpt-desktop.
constexpr McpHost kMcpHosts[] = {
    {"codex-desktop", "Codex Desktop", "Applications/Codex.app"},
    {"codex", "Codex CLI", ".codex"},
    {"claude-desktop", "Claude Desktop", "Library/Application Support/Claude"},
    {"claude-code", "Claude Code", ".claude"},
    {"cursor", "Cursor", ".cursor"},
};

// The result points into the static table, so nobody frees it; an unknown client gives null.
const McpHost* find_host(const std::string& client) {
  for (const auto& h : kMcpHosts)
    if (client == h.client) return &h;
  // The ChatGPT app shares the Codex app's configuration.
  if (client == "chatgpt-desktop") return &kMcpHosts[0];
  return nullptr;
}

// The name comes from the table entry, not from the argument, so codex-desktop and chatgpt-desktop
// share codex-desktop.json.
stdfs::path saved_connection(const stdfs::path& dir, const McpHost& host) {
  return dir / "mcp" / (std::string(host.client) + ".json");
}

// Expects a JSON object; both callers check that before they call.
Json relay_entry(const Json& saved) {
  Json existing;
  existing["kind"] = "relay";
  existing["connectionId"] = saved.value("connectionId", "");
  return existing;
}

int mcp_hosts(const stdfs::path& dir) {
  auto home = env("HOME").value_or("");
  Json hosts = Json::array();
  for (const auto& h : kMcpHosts) {
    Json host;
    host["client"] = h.client;
    host["displayName"] = h.display_name;
    // Without HOME nothing counts as installed; the marker would otherwise be looked up relative
    // to the current directory.
    host["installed"] = !home.empty() && path_exists(stdfs::path(home) / h.marker);
    // A saved connection is listed even when the app itself is not found.
    if (auto saved = read_json(saved_connection(dir, h)); saved && saved->is_object())
      host["existing"] = relay_entry(*saved);
    hosts.push_back(host);
  }
  put(1, hosts.dump() + "\n");
  return 0;
}

// A set-up report: what a connection of the client to the endpoint finds
// (--dry-run) or does. A saved connection to another endpoint or account is
// a conflict unless --replace is given.
int mcp_configure(const Args& args, const stdfs::path& dir) {
  Json report;
  // This check comes first because the code below dereferences these options without testing them
  // again.
  for (const char* required : {"--client", "--endpoint", "--account-id", "--user-id", "--executable"}) {
    if (!option(args, required)) {
      report["state"] = "failed";
      report["message"] = std::string("Missing ") + required + ".";
      return answer(report, 2);
    }
  }
  auto client = *option(args, "--client");
  const McpHost* host = find_host(client);
  if (!host) {
    report["state"] = "unavailable";
    report["message"] = "No supported app: " + client;
    return answer(report);
  }
  auto endpoint = *option(args, "--endpoint");
  auto account = *option(args, "--account-id");
  auto path = saved_connection(dir, *host);
  auto saved = read_json(path);
  // A file that holds something other than an object counts as no connection, so a set-up may
  // overwrite it without --replace.
  if (saved && !saved->is_object()) saved.reset();
  // Only the endpoint and the account decide this; a different user or executable is no conflict.
  bool same = saved && saved->value("endpoint", "") == endpoint && saved->value("accountId", "") == account;

  // Tested before --dry-run, so a dry run reports the conflict too.
  if (saved && !same && !has_flag(args, "--replace")) {
    report["state"] = "conflict";
    report["existing"] = relay_entry(*saved);
    report["clientSurface"] = client;
    return answer(report);
  }
  // A dry run ends here, before anything is written: "authorized" if this connection is already
  // saved, "ready" if it could be set up.
  if (has_flag(args, "--dry-run")) {
    report["state"] = same ? "authorized" : "ready";
    if (same) {
      report["connectionId"] = saved->value("connectionId", "");
      report["host"]["connected"] = true;
    }
    report["clientSurface"] = client;
    return answer(report);
  }

  Json entry;
  // For chatgpt-desktop the entry stores codex-desktop, while the report repeats the name that was
  // asked for.
  entry["client"] = host->client;
  entry["endpoint"] = endpoint;
  entry["accountId"] = account;
  entry["userId"] = *option(args, "--user-id");
  entry["executable"] = *option(args, "--executable");
  // Each set-up gets a new id, even when the same connection was already saved.
  entry["connectionId"] = "conn_" + random_hex(8);
  if (!write_file(path, entry.dump() + "\n")) {
    report["state"] = "failed";
    report["message"] = "Could not read or write this app's configuration.";
    return answer(report, 1);
  }
  report["state"] = "authorized";
  report["connectionId"] = entry["connectionId"];
  report["sessionId"] = "sess_" + random_hex(8);
  report["transport"] = "stdio";
  report["clientSurface"] = client;
  // A set-up just made is reported as not connected; a later dry run that finds it saved says
  // true.
  report["host"]["connected"] = false;
  return answer(report);
}

}  // namespace

int mcp_command(const Args& args, const stdfs::path& dir) {
  // A call without a second word leaves this empty and ends in the error below.
  std::string form = args.size() > 1 ? args[1] : "";
  if (form == "hosts") return mcp_hosts(dir);
  if (form == "capabilities") {
    Json j;
    j["ok"] = true;
    j["hostSetup"] = 1;
    return answer(j);
  }
  if (form == "configure") return mcp_configure(args, dir);
  return fail("Unknown mcp command: " + form, 2);
}


}  // namespace standin
