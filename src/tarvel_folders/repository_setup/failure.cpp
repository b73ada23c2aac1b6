/*
 * Turns git's error output into what a user and the program can use: a short message, a failure
 * code and the JSON record that carries both. Message and code are drawn from the same raw text
 * but independently, so a phrase past the part kept for the message can still decide the code.
 * Emptying a folder, also here, reports its result as a plain bool that takes no part in the
 * classification.
 */
#include "tarvel_folders/repository_setup/failure.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <vector>

#include "common/fs.h"
#include "common/json.h"
#include "common/text.h"

namespace tarvels::repository_setup {
namespace {

constexpr std::size_t kMaxConciseChars = 500;

// Entries must be in lower case, since they are searched for in lowered output. The open
// parenthesis after "permission denied" lets one entry match "(publickey)" as well as
// "(publickey,password)".
constexpr std::array<std::string_view, 11> kAuthPhrases = {
    "authentication failed",
    "could not read username",
    "could not read password",
    "invalid username or password",
    "permission denied (publickey",
    "host key verification failed",
    "terminal prompts disabled",
    "repository not found",
    "access denied",
    "the requested url returned error: 403",
    "the requested url returned error: 401",
};

constexpr std::array<std::string_view, 10> kNetworkPhrases = {
    "could not resolve host", "failed to connect",      "connection timed out", "operation timed out",
    "connection refused",     "connection reset",       "network is unreachable", "ssl_connect",
    "ssl connection",         "early eof",
};

// Cuts after `max` Unicode scalar values of valid UTF-8 text.
std::string first_chars(std::string s, std::size_t max) {
  // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls on a
  // lead byte and never inside a character. With max 1, "éa" is cut at index 2 and leaves "é".
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (count == max) {
      s.resize(i);
      break;
    }
    ++count;
  }
  return s;
}

}  // namespace

std::string_view failure_code_name(RepositoryPreparationFailureCode code) {
  switch (code) {
    case RepositoryPreparationFailureCode::Auth: return "auth";
    case RepositoryPreparationFailureCode::NonEmptyDestination: return "non_empty_destination";
    case RepositoryPreparationFailureCode::Network: return "network";
    case RepositoryPreparationFailureCode::SubpathMissing: return "subpath_missing";
    case RepositoryPreparationFailureCode::Unknown: return "unknown";
  }
  return "unknown";
}

Json RepositoryPreparationFailure::to_json() const {
  Json out = Json::object();
  out["cleanedUp"] = cleaned_up;
  out["code"] = std::string(failure_code_name(code));
  out["message"] = message;
  return out;
}

// Blank lines do not count towards the three: "a\n\n b \n" gives "a b". The repair to valid UTF-8
// comes before the cut because first_chars relies on it.
std::string concise_git_error(std::string_view error_output) {
  std::string joined;
  int kept = 0;
  std::size_t start = 0;
  while (kept < 3 && start <= error_output.size()) {
    auto end = error_output.find('\n', start);
    auto line = text::trim(error_output.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (!line.empty()) {
      if (kept > 0) joined += ' ';
      joined += line;
      ++kept;
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return first_chars(text::lossy_utf8(joined), kMaxConciseChars);
}

RepositoryPreparationFailureCode classify_clone_failure(std::string_view error_output) {
  auto lower = text::to_ascii_lower(error_output);
  for (auto phrase : kAuthPhrases)
    if (lower.find(phrase) != std::string::npos) return RepositoryPreparationFailureCode::Auth;
  for (auto phrase : kNetworkPhrases)
    if (lower.find(phrase) != std::string::npos) return RepositoryPreparationFailureCode::Network;
  return RepositoryPreparationFailureCode::Unknown;
}

bool clear_directory_contents(const std::filesystem::path& folder) {
  // O_DIRECTORY makes the open fail on anything but a folder; the answer is then false and nothing
  // has been removed.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  return fs::clear_directory_at(fd);
}

}  // namespace tarvels::repository_setup
