// `auth login --desktop-provision`.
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

// Prints its progress as events, one JSON object each: first the code and address to confirm, then
// signed_in.
int auth_login(const Args& args, const stdfs::path& dir) {
  if (!has_flag(args, "--desktop-provision")) return fail("Only desktop sign-in is available here.", 2);
  auto api = option(args, "--api-url");
  auto user = option(args, "--desktop-user");
  if (!api || !user) return fail("auth login needs --api-url and --desktop-user.", 2);
  auto auth = read_json(dir / "auth.json");
  // Both the user and the API address must match; the same user at another address signs in anew.
  bool same = auth && auth->is_object() && auth->value("user", std::string()) == *user &&
              auth->value("apiUrl", std::string()) == *api;
  // With --desktop-replace even a matching sign-in runs the whole way and is stored again.
  if (same && !has_flag(args, "--desktop-replace")) {
    Json j;
    j["state"] = "already_signed_in";
    return answer(j);
  }
  std::string code = random_hex(2) + "-" + random_hex(2);
  for (auto& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Json start;
  start["event"] = "device_authorization";
  start["userCode"] = code;
  start["verificationUri"] = *api + "/device";
  answer(start);
  // The stand-in approves at once.
  Json record;
  record["user"] = *user;
  record["apiUrl"] = *api;
  // The record is stored before signed_in is printed, so that event means the sign-in is on disk.
  // On failure the caller has seen only the first event, and gets exit code 1.
  if (!write_file(dir / "auth.json", record.dump() + "\n")) {
    std::fprintf(stderr, "could not store the sign-in\n");
    return 1;
  }
  put(1, "{\"event\":\"signed_in\"}\n");
  return 0;
}


}  // namespace standin
