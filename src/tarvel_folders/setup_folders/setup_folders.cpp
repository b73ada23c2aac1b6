/*
 * Suggests existing notes folders and a new workspace folder under the user's home, and creates
 * the latter on request. For suggestions, a fixed list of likely places plus the Obsidian vaults
 * is resolved, freed of duplicates and scanned for Markdown files within a budget. The new
 * folder's name must pass one check shared by suggesting and creating, so both arrive at the same
 * path. The two commands do their disk work on blocking workers and turn exceptions into plain
 * error texts.
 */
#include "tarvel_folders/setup_folders/setup_folders.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>

#include "common/json.h"
#include "common/process.h"
#include "common/runtime.h"
#include "common/fs.h"
#include "common/text.h"
#include "shell/commands.h"

namespace tarvels::setup_folders {
namespace {

namespace stdfs = std::filesystem;

constexpr const char* kObsidianVaults = "Library/Mobile Documents/iCloud~md~obsidian/Documents";


// Follows links, so a link to a folder counts; a path that cannot be examined reads as no folder.
bool is_folder(const stdfs::path& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Gives each folder one spelling, by which suggest_in recognises duplicates. Nothing comes back
// for a path that does not exist.
std::optional<stdfs::path> real_path(const stdfs::path& p) {
  char* resolved = ::realpath(p.c_str(), nullptr);
  if (!resolved) return std::nullopt;
  stdfs::path out(resolved);
  ::free(resolved);
  return out;
}

// The entry names of a folder in the system's order; nothing when it cannot
// be listed.
std::optional<std::vector<std::string>> list(const stdfs::path& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return std::nullopt;
  std::vector<std::string> names;
  while (dirent* entry = ::readdir(dir)) {
    // The entry belongs to the directory stream and may be overwritten by the next readdir, so the
    // name is copied into the list.
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

// Only the last dot counts and letter case does not: "a.b.MD" matches. A name that is just ".md"
// is a hidden file without an extension.
bool has_markdown_extension(std::string_view name) {
  auto dot = name.rfind('.');
  return dot != std::string_view::npos && dot != 0 && text::equals_ignore_ascii_case(name.substr(dot + 1), "md");
}

}  // namespace

Json SetupFolderSuggestions::to_json() const {
  Json list = Json::array();
  for (const auto& n : notes) {
    Json entry = Json::object();
    entry["path"] = n.path;
    entry["markdownFiles"] = n.markdown_files;
    list.push_back(std::move(entry));
  }
  Json out = Json::object();
  out["notes"] = std::move(list);
  if (new_folder) {
    Json folder = Json::object();
    folder["path"] = new_folder->path;
    folder["exists"] = new_folder->exists;
    out["newFolder"] = std::move(folder);
  } else {
    // An explicit null keeps the member present in every answer.
    out["newFolder"] = nullptr;
  }
  return out;
}

// With neither slash nor dot allowed, the name adds exactly one component below "Tarvels".
// "my-notes" passes; "My-notes", "-a" and "a--b" do not.
bool valid_folder_name(std::string_view name) {
  if (name.empty() || name.size() > 63) return false;
  if (name.front() == '-' || name.back() == '-' || name.find("--") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

std::optional<stdfs::path> home_dir() {
  const char* home = std::getenv("HOME");
  if (!home) home = std::getenv("USERPROFILE");
  // An empty value fails here too, as its first character is the terminator and not a slash.
  if (!home || home[0] != '/') return std::nullopt;
  return stdfs::path(home);
}

// The order is the order of preference, because suggest_in stops once it has enough. The fixed
// names are listed without checking that they exist.
std::vector<stdfs::path> notes_candidates(const stdfs::path& home) {
  std::vector<stdfs::path> out;
  for (const char* sub : {"Notes", "notes", "Documents/Notes", "Documents/notes", "Obsidian", "Documents/Obsidian"})
    out.push_back(home / sub);
  auto vaults = home / kObsidianVaults;
  if (auto names = list(vaults)) {
    // The system lists entries in no fixed order; sorting makes the same vaults come first each
    // time.
    std::sort(names->begin(), names->end());
    for (const auto& name : *names) {
      struct stat st;
      auto entry = vaults / name;
      // lstat does not follow links, so only real folders count as vaults and loose files are
      // passed over.
      if (::lstat(entry.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) out.push_back(entry);
    }
  }
  return out;
}

std::uint64_t count_markdown_files(const stdfs::path& folder) {
  struct Item {
    stdfs::path path;
    int depth;
  };
  std::vector<Item> work{{folder, 0}};
  std::size_t budget = kScanEntryBudget;
  std::uint64_t count = 0;
  while (!work.empty()) {
    // Moved out before the pop, since pushing subfolders below may reallocate the list and would
    // leave a reference dangling.
    auto item = std::move(work.back());
    work.pop_back();
    auto names = list(item.path);
    if (!names) continue;
    for (const auto& name : *names) {
      // One budget covers the whole scan, hidden entries included: 390 entries at the top leave 10
      // for all subfolders together. When it runs out, the count so far is the answer, a lower
      // bound.
      if (budget == 0) return count;
      --budget;
      if (text::lossy_utf8(name).front() == '.') continue;
      auto entry = item.path / name;
      struct stat st;
      // Links are neither counted nor entered, so a link back to a parent cannot cause a loop.
      if (::lstat(entry.c_str(), &st) != 0) continue;
      if (S_ISREG(st.st_mode) && has_markdown_extension(name)) {
        ++count;
      } else if (S_ISDIR(st.st_mode) && item.depth == 0) {
        work.push_back({entry, 1});
      }
    }
  }
  return count;
}

SetupFolderSuggestions suggest_in(const stdfs::path& home, std::string_view folder_name) {
  SetupFolderSuggestions out;
  std::vector<stdfs::path> taken;
  for (const auto& candidate : notes_candidates(home)) {
    // Only folders with Markdown files fill the list, so an empty "Notes" does not use up a place.
    if (out.notes.size() == kMaxNotesSuggestions) break;
    auto real = real_path(candidate);
    if (!real || !is_folder(*real)) continue;
    if (std::find(taken.begin(), taken.end(), *real) != taken.end()) continue;
    // Remembered before the count, so that a folder without Markdown files is not scanned again
    // under another name.
    taken.push_back(*real);
    if (auto count = count_markdown_files(*real); count > 0) out.notes.push_back(NotesFolderSuggestion{fs::path_text(*real), count});
  }
  // An unusable name only drops the new folder; the notes found are still answered.
  if (valid_folder_name(folder_name)) {
    auto path = home / "Tarvels" / std::string(folder_name);
    out.new_folder = NewFolderSuggestion{fs::path_text(path), is_folder(path)};
  }
  return out;
}

// Calling it again for a folder that already exists succeeds with the same path.
Result<std::string> create_in(const stdfs::path& home, std::string_view folder_name) {
  if (!valid_folder_name(folder_name)) return err("That folder name can't be used.");
  auto path = home / "Tarvels" / std::string(folder_name);
  // Each missing folder on the way, private: it will hold workspace files.
  stdfs::path step;
  for (const auto& part : path) {
    step /= part;
    if (::mkdir(step.c_str(), 0700) == 0) continue;
    // Saved at once, because the stat inside is_folder may overwrite errno before the message is
    // built.
    int e = errno;
    // EEXIST is also reported when a file has the name, so only a real folder lets the walk go on.
    // Folders that were already there keep their permissions.
    if (e == EEXIST && is_folder(step)) continue;
    return err("Couldn't create " + fs::path_text(path) + ": " + process::os_error_text(e));
  }
  return fs::path_text(path);
}

namespace {

// A worker that fails answers its own error text, without a label.
Result<Json> own_text_on_failure(const std::function<Result<Json>()>& work) {
  try {
    return work();
  } catch (const std::exception& e) {
    return err(e.what());
  }
}

}  // namespace

void install_setup_folder_commands(commands::CommandHandlers& table) {
  table.set_handler("setup_folder_suggestions", [](const commands::CommandCall& call) -> commands::CommandResult {
    // The name is copied into the task, so the worker does not depend on the call object.
    auto task = call.app().runtime().spawn_blocking<Json>(
        "Setup folder suggestions", [name = call.text("folderName")]() -> Result<Json> {
          return own_text_on_failure([&]() -> Result<Json> {
            auto home = home_dir();
            // Without a home folder the suggestions are simply empty, whereas creating a folder
            // reports an error.
            if (!home) return SetupFolderSuggestions{}.to_json();
            return suggest_in(*home, name).to_json();
          });
        });
    auto answer = task.get();
    if (!answer) return commands::reject(answer.error());
    return std::move(answer).value();
  });

  table.set_handler("create_setup_folder", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto task = call.app().runtime().spawn_blocking<Json>(
        "Create setup folder", [name = call.text("folderName")]() -> Result<Json> {
          return own_text_on_failure([&]() -> Result<Json> {
            auto home = home_dir();
            if (!home) return err("Couldn't find your home folder.");
            auto created = create_in(*home, name);
            if (!created) return err(created.error());
            return Json(*created);
          });
        });
    auto answer = task.get();
    if (!answer) return commands::reject(answer.error());
    return std::move(answer).value();
  });
}

}  // namespace tarvels::setup_folders
