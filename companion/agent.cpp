// The agent device record, the delegation service, tarvel folders and skills.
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

// Reads the stored key, or makes one and stores it, so later calls give the same key. An empty
// file counts as no key.
std::string installation_key(const stdfs::path& dir) {
  auto path = dir / "agent" / "installation-key";
  if (auto key = read_text(path); key && !key->empty()) return *key;
  std::string key = random_hex(16);
  write_file(path, key);
  return key;
}

namespace {
// The name this computer goes by, as the program reports it: the host name
// without its domain ("studio.local" is "studio").
std::string computer_name() {
  // The array is zeroed and its last byte is withheld from gethostname, so the text stays
  // terminated even if a long name is cut.
  char host[256] = {};
  if (::gethostname(host, sizeof host - 1) == 0) {
    std::string name(host);
    // Without a dot, find gives npos and substr keeps the whole name. A name that starts with a
    // dot becomes empty and falls through to the default.
    name = name.substr(0, name.find('.'));
    if (!name.empty()) return name;
  }
  return "This computer";
}
}  // namespace

// The mailbox, journal and lock paths are only reported here, not created. The lock directory is
// the one agent_serve writes to, so the two must name the same path.
int agent_device(const stdfs::path& dir) {
  auto agent = dir / "agent";
  Json j;
  j["ok"] = true;
  j["installationKey"] = installation_key(dir);
  j["displayName"] = computer_name();
  // The stand-in signs no AI tool in, so it knows no tool's account.
  j["toolAccounts"] = Json::object();
  j["announcementMailbox"] = (agent / "pane-announcements").string();
  j["announcementJournal"] = (agent / "pane-announcements-kept").string();
  j["serveLockDirectory"] = (agent / "serve-locks").string();
  j["toolInstalls"] = Json::object();
  auto auth = read_json(dir / "auth.json");
  // The user is the one auth_login stored; before a sign-in the profile is null.
  j["profile"] = auth && auth->is_object() && auth->contains("user") ? (*auth)["user"] : Json(nullptr);
  return answer(j);
}

// Serves in one of two ways: as a background runner that waits for a signal, or for a desktop
// session that feeds it lines on standard input. The lock file carries the process id in its name,
// so several servers do not overwrite each other's, and both ways remove it when they stop.
int agent_serve(const Args& args, const stdfs::path& dir) {
  auto lock_dir = dir / "agent" / "serve-locks";
  auto lock = lock_dir / (std::to_string(::getpid()) + ".lock");
  Json lock_record;
  lock_record["pid"] = ::getpid();
  lock_record["format"] = 2;
  if (!write_file(lock, lock_record.dump() + "\n")) std::fprintf(stderr, "agent serve: could not write its lock\n");
  std::optional<pid_t> parent;
  if (auto p = option(args, "--parent-pid")) parent = static_cast<pid_t>(std::atol(p->c_str()));
  std::fprintf(stderr, "agent serve: started (pid %d)\n", ::getpid());

  if (!has_flag(args, "--desktop-session")) {
    // Started at login as the background runner: serves until told to stop.
    static volatile sig_atomic_t stop = 0;
    struct sigaction sa {};
    // A plain function pointer is needed here, so the lambda can capture nothing; that is why the
    // flag is static. The handler does no more than set it, and the loop below sees the change
    // after pause returns.
    sa.sa_handler = [](int) { stop = 1; };
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
    while (!stop) ::pause();
    std::error_code ec;
    stdfs::remove(lock, ec);
    std::fprintf(stderr, "agent serve: stopped\n");
    return 0;
  }

  std::string pending;
  for (;;) {
    // The timeout of one second makes the loop check the parent even while standard input is
    // silent.
    pollfd p{0, POLLIN, 0};
    int r = ::poll(&p, 1, 1000);
    if (r < 0 && errno != EINTR) break;
    // Signal 0 sends nothing and only tests whether the process exists. Only ESRCH ends the
    // service; a refusal for lack of permission means the parent is still there.
    if (parent && ::kill(*parent, 0) < 0 && errno == ESRCH) break;
    if (r <= 0) continue;
    char buf[4096];
    ssize_t n = ::read(0, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // Zero means the other end closed standard input, which stops the service just as a read error
    // does.
    if (n <= 0) break;
    pending.append(buf, static_cast<std::size_t>(n));
    // One read can bring several lines or part of one. Whole lines are handled here, and the rest
    // waits in `pending` for the next read.
    for (auto nl = pending.find('\n'); nl != std::string::npos; nl = pending.find('\n')) {
      std::string line = pending.substr(0, nl);
      pending.erase(0, nl + 1);
      Json entry;
      entry["pid"] = ::getpid();
      entry["stdin"] = line;
      log_json_line(entry);
      // Covers both text that is not JSON and JSON of an unexpected shape, so one bad line does
      // not stop the service.
      try {
        auto msg = Json::parse(line);
        if (msg.contains("accessToken"))
          std::fprintf(stderr, "agent serve: session for workspace %s\n", msg.value("workspace", "").c_str());
        else if (msg.contains("announceRunId"))
          std::fprintf(stderr, "agent serve: pane run %s\n", msg.value("announceRunId", "").c_str());
      } catch (...) {
        std::fprintf(stderr, "agent serve: unreadable line ignored\n");
      }
    }
  }
  std::error_code ec;
  stdfs::remove(lock, ec);
  std::fprintf(stderr, "agent serve: stopped\n");
  return 0;
}

int agent_tarvel_folder(const Args& args, const stdfs::path& dir) {
  auto tarvel = option(args, "--tarvel");
  if (!tarvel) return fail("agent tarvel-folder needs --tarvel.", 2);
  auto home = env("HOME");
  if (!home || home->empty()) return fail("HOME is not set.");
  auto folder = stdfs::path(*home) / "Tarvels" / *tarvel;
  std::error_code ec;
  // An existing folder is no error, so the command can be repeated. The folder is made before the
  // registry is changed, so a failure here leaves the registry as it was.
  stdfs::create_directories(folder, ec);
  if (ec) return fail_with_code("folder_unavailable", "Could not create the Codex app folder.");
  Json registry = read_registry(dir);
  Json fields;
  fields["tarvelId"] = *tarvel;
  register_root(registry, folder.string(), fields);
  if (!write_registry(dir, registry)) return fail("Could not update the local roots registry.");
  Json j;
  j["ok"] = true;
  j["tarvelId"] = *tarvel;
  j["rootDir"] = folder.string();
  return answer(j);
}


int skills_sync(const stdfs::path& dir) {
  if (!session_present()) return fail("Skill sync needs a desktop session.");
  auto base = dir / "skills" / "built-in";
  Json installed = Json::array(), unchanged = Json::array();
  const std::string body = "# Tarvels\n\nWork with your tarvels from this folder.\n";
  for (const char* name : {"tarvels"}) {
    auto file = base / name / "SKILL.md";
    // A missing file reads as no value and so differs from the body, as does an edited one; both
    // are written anew. A first run lists the skill as installed, a second as unchanged.
    if (read_text(file) == std::optional<std::string>(body)) {
      unchanged.push_back(name);
    } else {
      if (!write_file(file, body)) return fail("Could not write the built-in skills.");
      installed.push_back(name);
    }
  }
  Json built_in;
  built_in["dirs"] = Json::array({base.string()});
  built_in["installed"] = installed;
  built_in["unchanged"] = unchanged;
  built_in["removed"] = Json::array();
  built_in["preserved"] = Json::array();
  Json j;
  j["ok"] = true;
  j["builtIn"] = built_in;
  j["removed"] = Json::array();
  j["preserved"] = Json::array();
  return answer(j);
}


}  // namespace standin
