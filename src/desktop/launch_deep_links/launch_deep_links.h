#pragma once
// Deep links that arrive before the web interface is ready wait here until
// it takes them, once; later links reach it as the deep-link receiver's
// new-URL event.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/poison_lock.h"
#include "common/result.h"
#include "shell/shell.h"

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::launch_deep_links {

// The event that carries opened links to the windows: a list of URL texts.
inline constexpr const char* kNewUrlEvent = "deep-link://new-url";

// Managed state: the links in the order of first arrival, each once, until
// the web interface takes them.
class LaunchDeepLinks {
 public:
  // Queues the links' texts; drops them all once the queue was taken.
  void record(const std::vector<std::string>& urls);
  // The whole queue the first time, an empty list ever after.
  std::vector<std::string> take();

  struct Snapshot {
    std::vector<std::string> links;
    bool taken = false;
  };
  Snapshot snapshot();

 private:
  struct Queue {
    std::vector<std::string> links;
    bool taken = false;
  };
  PoisonLock<Queue> queue_;
};

// The text form of a URL as the URL standard serializes it: surrounding
// blanks and controls removed, tabs and line breaks dropped, the scheme in
// lower case, and the characters a URL cannot hold percent-encoded. Nothing
// when the text has no scheme.
std::optional<std::string> url_text(std::string_view url);

// The deep-link receiver's links of this launch.
using CurrentUrls = std::function<Result<std::vector<std::string>>(shell::App&)>;
// Told of every opened link (after the queue and the event), so that the
// deep-link receiver can keep its current links.
using UrlsOpened = std::function<void(shell::App&, const std::vector<std::string>& urls)>;

struct Options {
  CurrentUrls current_urls;
  UrlsOpened on_urls_opened;
};

// "launch-deep-links": queues the current links when the facilities start
// and every opened link until the queue is taken. Must be registered after
// the deep-link receiver ("deep-link"); start-up ends otherwise.
std::unique_ptr<shell::Plugin> lifecycle_plugin(Options options);

// The links among this process's arguments, of the configured schemes: what
// the application was started with on Linux.
CurrentUrls launch_argument_links();

// take_launch_deep_links, and the LaunchDeepLinks state it needs.
void install_commands(commands::CommandHandlers& table);

}  // namespace tarvels::launch_deep_links
