/*
 * Holds the links that an application start brings until the web interface asks for them, and
 * passes opened links on as events. The plugin's setup fills a LaunchDeepLinks queue from the
 * current_urls hook and hands it to the app as managed state. An Opened event then goes to the
 * queue, to the windows and to the on_urls_opened hook, in that order. The take_launch_deep_links
 * command empties the queue once, after which record ignores what arrives. Queue and event both
 * carry the text that url_text gives.
 */
#include "desktop/launch_deep_links/launch_deep_links.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "app_context/context.h"
#include "common/json.h"
#include "shell/commands.h"
#include "shell/single_instance.h"

namespace tarvels::launch_deep_links {
namespace {

bool is_c0_or_space(unsigned char c) { return c <= 0x20; }

// The first character of a scheme must be a letter; digits, '+', '-' and '.' count from the second
// on. The cast to unsigned char is needed because the ctype functions are undefined for negative
// values.
bool scheme_char(char c, bool first) {
  unsigned char u = static_cast<unsigned char>(c);
  if (std::isalpha(u)) return true;
  return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

class LaunchDeepLinksPlugin final : public shell::Plugin {
 public:
  explicit LaunchDeepLinksPlugin(Options options) : options_(std::move(options)) {}
  std::string_view name() const override { return "launch-deep-links"; }

  void setup(shell::App& app) override {
    bool receiver_first = false;
    // The loop stops at this plugin itself, so a receiver registered later leaves the flag false
    // and the process ends with status 101.
    for (const auto& p : app.plugins()) {
      if (p.get() == this) break;
      if (p->name() == "deep-link") receiver_first = true;
    }
    if (!receiver_first) {
      std::fprintf(stderr, "the deep-link receiver must be registered before launch-deep-links\n");
      std::fflush(stderr);
      std::exit(101);
    }
    auto links = std::make_shared<LaunchDeepLinks>();
    if (options_.current_urls) {
      auto current = options_.current_urls(app);
      if (current && !current->empty()) links->record(*current);
    }
    app.manage(links);
  }

  void on_run_event(shell::App& app, const shell::RunEvent& event) override {
    if (event.kind != shell::RunEventKind::Opened) return;
    if (auto links = app.try_state<LaunchDeepLinks>()) links->record(event.urls);
    Json texts = Json::array();
    // Links without a scheme are left out of the event, and no event is sent when none remain. The
    // hook below still gets the list as it came.
    for (const auto& u : event.urls)
      if (auto t = url_text(u)) texts.push_back(*t);
    if (!texts.empty()) app.emit(kNewUrlEvent, texts);
    if (options_.on_urls_opened) options_.on_urls_opened(app, event.urls);
  }

 private:
  Options options_;
};

}  // namespace

// Works in one pass over a trimmed copy: " Tarvels:a b" loses its leading space, gets its scheme
// lowered and its inner space escaped, and comes out as "tarvels:a%20b".
std::optional<std::string> url_text(std::string_view url) {
  while (!url.empty() && is_c0_or_space(static_cast<unsigned char>(url.front()))) url.remove_prefix(1);
  while (!url.empty() && is_c0_or_space(static_cast<unsigned char>(url.back()))) url.remove_suffix(1);
  std::string s;
  for (char c : url)
    if (c != '\t' && c != '\n' && c != '\r') s += c;
  auto colon = s.find(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  for (std::size_t i = 0; i < colon; ++i) {
    if (!scheme_char(s[i], i == 0)) return std::nullopt;
    s[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
  }
  static const char* hex = "0123456789ABCDEF";
  std::string out = s.substr(0, colon + 1);
  bool in_path = true;  // before the query and the fragment
  for (std::size_t i = colon + 1; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '?' || c == '#') in_path = false;
    // Works byte by byte, so a two-byte UTF-8 letter such as C3 A9 becomes "%C3%A9". '%' itself
    // passes through, which keeps existing escapes from being escaped twice.
    bool encode = c <= 0x20 || c >= 0x7f || c == '"' || c == '<' || c == '>' ||
                  (in_path && (c == '`' || c == '{' || c == '}'));
    if (encode) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0xf];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void LaunchDeepLinks::record(const std::vector<std::string>& urls) {
  auto q = queue_.lock();
  if (q.was_poisoned()) q.clear_poison();
  if (q->taken) return;
  for (const auto& u : urls) {
    auto text = url_text(u);
    if (!text) continue;
    // Duplicates are found by comparing normalized texts, so two spellings that differ just in the
    // case of the scheme are queued once.
    if (std::find(q->links.begin(), q->links.end(), *text) != q->links.end()) continue;
    q->links.push_back(std::move(*text));
  }
}

std::vector<std::string> LaunchDeepLinks::take() {
  auto q = queue_.lock();
  if (q.was_poisoned()) q.clear_poison();
  if (q->taken) return {};
  // Set under the same lock that hands out the links, so a link recorded at the same moment is
  // either in the returned list or dropped.
  q->taken = true;
  return std::exchange(q->links, {});
}

LaunchDeepLinks::Snapshot LaunchDeepLinks::snapshot() {
  auto q = queue_.lock();
  return Snapshot{q->links, q->taken};
}

std::unique_ptr<shell::Plugin> lifecycle_plugin(Options options) {
  return std::make_unique<LaunchDeepLinksPlugin>(std::move(options));
}

CurrentUrls launch_argument_links() {
  return [](shell::App& app) -> Result<std::vector<std::string>> {
    return shell::deep_link_arguments(shell::process_arguments(), app.context().deep_link_schemes);
  };
}

void install_commands(commands::CommandHandlers& table) {
  table.register_state_type<LaunchDeepLinks>("LaunchDeepLinks");
  table.set_handler("take_launch_deep_links", [](const commands::CommandCall& call) -> commands::CommandResult {
    Json out = Json::array();
    for (auto& link : call.app().try_state<LaunchDeepLinks>()->take()) out.push_back(std::move(link));
    return out;
  });
}

}  // namespace tarvels::launch_deep_links
