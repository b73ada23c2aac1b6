/*
 * Examines the folder a repository is meant to go into, in two ways. Preparing it may create the
 * folder and returns its resolved path together with whether it is empty; inspecting it changes
 * nothing and reports whether the folder is empty, holds the expected repository or holds
 * something else. Both rebuild the path from its parts and look at the folder's own entry without
 * following a link there. Inspection validates the path text itself, while preparation relies on
 * being given an absolute path.
 */
#include "tarvel_folders/repository_setup/destination.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "common/json.h"
#include "common/process.h"
#include "common/text.h"
#include "tarvel_folders/repository_setup/record.h"
#include "tarvel_folders/repository_setup/reference.h"

namespace tarvels::repository_setup {
namespace {

namespace stdfs = std::filesystem;

std::string os_error(int e) { return process::os_error_text(e); }

// The path's components as the system walks them: repeated and trailing
// slashes and "." parts produce none, ".." stays. Reading a path with a
// trailing slash would follow a link at its end, which the destination's own
// entry must never do.
std::vector<std::string> components(const stdfs::path& path) {
  std::vector<std::string> out;
  const std::string& s = path.native();
  std::size_t start = 0;
  // Includes the position just past the end: for "/a/" the last round starts at 3, finds an empty
  // part and stops.
  while (start <= s.size()) {
    auto end = s.find('/', start);
    std::string part = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty() && part != ".") out.push_back(std::move(part));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// Joins the first `count` parts, which must not exceed the number there are: {"a", "b"} with 1
// gives "/a", the parent of "/a/b". Zero parts give "/".
stdfs::path join_absolute(const std::vector<std::string>& parts, std::size_t count) {
  std::string s;
  for (std::size_t i = 0; i < count; ++i) s += "/" + parts[i];
  return s.empty() ? stdfs::path("/") : stdfs::path(s);
}

Result<stdfs::path> real_path(const stdfs::path& path) {
  // Given a null buffer, realpath allocates the result itself, so it is copied into a path and
  // then freed here.
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return err(os_error(errno));
  stdfs::path out(resolved);
  ::free(resolved);
  return out;
}

// Whether the folder has any entry; an entry that cannot be read counts.
Result<bool> has_entries(const stdfs::path& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return err(os_error(errno));
  bool any = false;
  for (;;) {
    // readdir returns null both at the end and on an error, and only errno tells them apart, so it
    // has to be cleared before each call.
    errno = 0;
    dirent* entry = ::readdir(dir);
    if (!entry) {
      // The listing broke off before its end, so the folder can't be claimed to be empty.
      if (errno != 0) any = true;
      break;
    }
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") {
      any = true;
      break;
    }
  }
  ::closedir(dir);
  return any;
}

std::string_view status_name(RepositoryDestinationStatus status) {
  switch (status) {
    case RepositoryDestinationStatus::Matches: return "matches";
    case RepositoryDestinationStatus::Empty: return "empty";
    case RepositoryDestinationStatus::Mismatch: return "mismatch";
  }
  // Reached only by a value outside the enumerators, since the switch returns for each of them.
  return "empty";
}

}  // namespace

Result<InspectTarvelRepositoryDestinationInput> InspectTarvelRepositoryDestinationInput::from_json(const Json& value) {
  auto fields = RecordFields::of(value, "InspectTarvelRepositoryDestinationInput", 2);
  if (!fields) return err(fields.error());
  // Read first, so when both fields are bad this is the error the caller sees.
  auto destination = fields->text(0, "destinationDir");
  if (!destination) return err(destination.error());
  auto fingerprint = fields->text(1, "repositoryFingerprint");
  if (!fingerprint) return err(fingerprint.error());
  return InspectTarvelRepositoryDestinationInput{std::move(destination).value(), std::move(fingerprint).value()};
}

Json RepositoryDestinationInspection::to_json() const {
  Json out = Json::object();
  out["status"] = std::string(status_name(status));
  out["message"] = message ? Json(*message) : Json(nullptr);
  return out;
}

Result<stdfs::path> validate_destination_path(std::string_view text) {
  // Only the ends are trimmed; spaces inside the path stay. The disk isn't consulted here.
  auto trimmed = text::trim(text);
  if (trimmed.empty() || text::has_control_chars(trimmed)) return err("Choose a valid local destination folder.");
  if (trimmed.front() != '/') return err("Choose an absolute local destination folder.");
  return stdfs::path(std::string(trimmed));
}

// Takes an existing folder as it is or creates the last part of the path. The path must be
// absolute, because a relative "a/b" would be rebuilt as "/a/b".
Result<PreparedDestination> prepare_destination(const stdfs::path& path) {
  auto parts = components(path);
  // Rebuilding drops a trailing slash: "/a/link/" becomes "/a/link", so lstat sees the link and
  // not the folder behind it.
  auto own = join_absolute(parts, parts.size());
  struct stat st;
  if (::lstat(own.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) return err("The selected destination is a symbolic link.");
    if (!S_ISDIR(st.st_mode)) return err("The selected destination is not a folder.");
    // Links higher up in the path are allowed and are resolved here, so the caller gets the real
    // location.
    auto resolved = real_path(own);
    if (!resolved) return err("The selected destination could not be resolved: " + resolved.error());
    auto entries = has_entries(*resolved);
    if (!entries) return err("The selected destination could not be inspected: " + entries.error());
    // A folder with entries is not refused; the second value tells the caller whether it is empty.
    return PreparedDestination{*resolved, !*entries};
  }
  // errno still belongs to the lstat above, as nothing has run in between. Only a missing entry
  // goes on to creation.
  if (errno != ENOENT) return err("The selected destination could not be inspected: " + os_error(errno));

  // Also keeps `parts.size() - 1` below from wrapping around at zero.
  if (parts.empty()) return err("The selected destination must have an existing parent folder.");
  auto parent = join_absolute(parts, parts.size() - 1);
  struct stat parent_st;
  // Only one level is ever created: for "/a/b/c" with "/a/b" missing, the call ends here.
  if (::lstat(parent.c_str(), &parent_st) != 0)
    return err("The destination parent folder is unavailable: " + os_error(errno));
  if (S_ISLNK(parent_st.st_mode)) return err("The destination parent is a symbolic link.");
  if (!S_ISDIR(parent_st.st_mode)) return err("The destination parent is not a folder.");
  auto real_parent = real_path(parent);
  if (!real_parent) return err("The destination parent could not be resolved: " + real_parent.error());
  const auto& name = parts.back();
  // ".." leads back out of the parent and can't name a new entry in it.
  if (name == "..") return err("Choose a new folder inside an existing destination.");
  auto created = *real_parent / name;
  // mkdir fails if the name has come into existence since the lstat above, so reaching the return
  // means this call made the folder. That is why it can be reported empty without a look inside.
  if (::mkdir(created.c_str(), 0777) != 0)
    return err("The destination folder could not be created: " + os_error(errno));
  return PreparedDestination{created, true};
}

// Bad input and folders that can't be examined are errors; what is found in a readable folder is a
// status. The reference is parsed before the disk is touched.
Result<RepositoryDestinationInspection> inspect_repository_destination_with_runner(
    GitRunner& runner, const InspectTarvelRepositoryDestinationInput& input) {
  auto reference = parse_repository_reference(input.repository_fingerprint, false);
  if (!reference) return err(reference.error());
  auto path = validate_destination_path(input.destination_dir);
  if (!path) return err(path.error());
  auto parts = components(*path);
  auto own = join_absolute(parts, parts.size());

  struct stat st;
  if (::lstat(own.c_str(), &st) != 0) {
    // A destination that doesn't exist yet counts as empty; its parent isn't checked here.
    if (errno == ENOENT) return RepositoryDestinationInspection{RepositoryDestinationStatus::Empty, std::nullopt};
    return err("The selected folder could not be inspected: " + os_error(errno));
  }
  // lstat doesn't follow links, so a link to a folder is refused here too.
  if (!S_ISDIR(st.st_mode)) return err("The selected destination is not a folder.");
  auto entries = has_entries(own);
  if (!entries) return err("The selected folder could not be inspected: " + entries.error());
  // Returns before the runner is used, so Git is consulted only for a folder that has entries.
  if (!*entries) return RepositoryDestinationInspection{RepositoryDestinationStatus::Empty, std::nullopt};
  auto remote = verify_repository_remote(runner, own, reference->fingerprint);
  // Whatever makes the verification fail becomes a mismatch, with its error text as the message,
  // and not an error of the inspection.
  if (!remote) return RepositoryDestinationInspection{RepositoryDestinationStatus::Mismatch, remote.error()};
  return RepositoryDestinationInspection{RepositoryDestinationStatus::Matches, std::nullopt};
}

}  // namespace tarvels::repository_setup
