/*
 * Leaves messages for the runner as empty files whose names carry the content. The folders come
 * from a JSON record, with the mailbox first, and missing ones are made before a file is created.
 */
#include "cli_agent/pane_mailbox/pane_mailbox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/json.h"
#include "common/process.h"

namespace tarvels::pane_mailbox {

namespace stdfs = std::filesystem;

namespace {

// Missing folders, parents first, each made private (the runner's mailbox
// says which pane runs exist).
Status create_dirs(const stdfs::path& dir) {
  // For "/a/b" this tries "/", "/a" and "/a/b". Existing folders keep their mode; 0700 applies to
  // new ones.
  stdfs::path at;
  for (const auto& part : dir) {
    at /= part;
    if (::mkdir(at.c_str(), 0700) == 0) continue;
    // Saved at once, because the stat call below can overwrite errno.
    int e = errno;
    struct stat st;
    if (e == EEXIST && ::stat(at.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    return err(process::os_error_text(e == EEXIST ? ENOTDIR : e));
  }
  return {};
}

// Truncating makes a repeat harmless: an existing file simply stays empty.
Status touch_empty(const stdfs::path& file) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return err(process::os_error_text(errno));
  ::close(fd);
  return {};
}

}  // namespace

std::optional<stdfs::path> absolute_member(const Json& record, const char* key) {
  if (!record.is_object()) return std::nullopt;
  auto it = record.find(key);
  if (it == record.end() || !it->is_string()) return std::nullopt;
  const auto& s = it->get_ref<const std::string&>();
  if (s.empty() || s.front() != '/') return std::nullopt;
  return stdfs::path(s);
}

std::vector<stdfs::path> mailbox_dirs(const Json& record) {
  auto mailbox = absolute_member(record, "announcementMailbox");
  if (!mailbox) return {};
  std::vector<stdfs::path> out{*mailbox};
  if (auto journal = absolute_member(record, "announcementJournal")) {
    out.push_back(*journal);
  } else {
    auto text = mailbox->string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    // Without the trimming, the parent of "/x/mail/" would be "/x/mail". Trimmed, the second
    // folder is "/x/pane-announcements-kept"; a mailbox of "/" gets none.
    stdfs::path trimmed(text);
    if (trimmed.has_relative_path()) out.push_back(trimmed.parent_path() / "pane-announcements-kept");
  }
  return out;
}

Status request_tool_check(const std::vector<stdfs::path>& folders) {
  if (folders.empty()) return err(kNoMailbox);
  if (auto st = create_dirs(folders.front()); !st) return st;
  // Only the mailbox gets this file, so it relies on mailbox_dirs putting that first.
  return touch_empty(folders.front() / "check-tools");
}

WriteOutcome write_announcements(const std::vector<stdfs::path>& folders,
                                 const std::vector<Announcement>& announcements) {
  if (folders.empty()) return {0, std::string(kNoMailbox)};
  for (std::size_t i = 0; i < announcements.size(); ++i) {
    const auto& a = announcements[i];
    auto name = a.run_id + "." + std::to_string(a.seq);
    for (const auto& folder : folders) {
      // The count returned on failure covers announcements written to every folder. If the second
      // fails, it is 1, though some folders may already hold the second file.
      if (auto st = create_dirs(folder); !st) return {i, st.error()};
      if (auto st = touch_empty(folder / name); !st) return {i, st.error()};
    }
  }
  return {announcements.size(), std::nullopt};
}

}  // namespace tarvels::pane_mailbox
