#pragma once
// The runner's announcement mailbox: empty request files that the desktop
// drops into the folders that the agent device record names, for the runner
// to pick up. Nothing here reads, renames or removes them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::pane_mailbox {

inline constexpr const char* kNoMailbox = "the CLI named no announcement mailbox";

struct Announcement {
  std::string run_id;
  std::uint32_t seq = 0;
  bool operator==(const Announcement&) const = default;
};

// A record member that names an absolute path: a non-empty text beginning
// with "/". Anything else counts as absent.
std::optional<std::filesystem::path> absolute_member(const Json& record, const char* key);

// The mailbox, then the journal ("pane-announcements-kept" beside the
// mailbox unless the record names one); none without a mailbox.
std::vector<std::filesystem::path> mailbox_dirs(const Json& record);

// "check-tools" in the mailbox (the first folder) only.
Status request_tool_check(const std::vector<std::filesystem::path>& folders);

struct WriteOutcome {
  // Announcements, from the front, written into every folder.
  std::size_t written = 0;
  std::optional<std::string> error;
};

// "<run id>.<seq>" into every folder, announcement by announcement; the
// first failure ends the work.
WriteOutcome write_announcements(const std::vector<std::filesystem::path>& folders,
                                 const std::vector<Announcement>& announcements);

}  // namespace tarvels::pane_mailbox
