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

int mcp_command(const Args& args, const stdfs::path& dir) {
  std::string form = args.size() > 1 ? args[1] : "";
  if (form == "hosts") {
    put(1, "[]\n");
    return 0;
  }
  if (form == "capabilities") {
    Json j;
    j["ok"] = true;
    j["hostSetup"] = 1;
    return answer(j);
  }
  if (form == "configure") {
    auto client = option(args, "--client").value_or("");
    Json report;
    if (has_flag(args, "--dry-run")) {
      report["state"] = "ready";
      report["clientSurface"] = client;
      return answer(report);
    }
    std::string id = "conn_" + random_hex(8);
    Json saved;
    saved["client"] = client;
    saved["endpoint"] = option(args, "--endpoint").value_or("");
    saved["connectionId"] = id;
    if (!write_file(dir / "mcp" / (client + ".json"), saved.dump() + "\n")) {
      report["state"] = "failed";
      report["message"] = "Could not read or write this app's configuration.";
      return answer(report, 1);
    }
    report["state"] = "configured";
    report["connectionId"] = id;
    report["transport"] = "stdio";
    report["clientSurface"] = client;
    return answer(report);
  }
  return fail("Unknown mcp command: " + form, 2);
}


}  // namespace standin
