/*
 * Picks the command for a tool and a step from the programs a probe found, and handles the text
 * around it. An update first works out from the tool's path which installer put it there, so that
 * the same installer is asked to upgrade it. The search path is built as a colon-separated list,
 * the form that the file lookup takes apart again. Printed output is made valid UTF-8 before it is
 * walked character by character, both for display and to find a sign-in address.
 */
#include "ai_integration/ai_cli_setup/install_plan.h"

#include <sys/stat.h>

#include "ai_integration/ai_cli_setup/vendor_addresses.h"
#include "ai_integration/ai_cli_setup/web_url.h"
#include "common/fs.h"
#include "common/text.h"

namespace tarvels::ai_cli_install {

namespace stdfs = std::filesystem;

namespace {

constexpr std::string_view kAnthropicInstaller = "Anthropic's installer, as you";
constexpr std::string_view kHomebrew = "Homebrew, as you";
constexpr std::string_view kNpm = "npm, as you";
constexpr std::string_view kNpmNewest = "npm, as you (it installs the newest version)";
constexpr std::string_view kClaudeUpdater = "Claude Code's own updater";
constexpr std::string_view kClaudeSignIn = "Claude Code's own sign-in, in your browser";
constexpr std::string_view kCodexSignIn = "Codex's own sign-in with ChatGPT, in your browser";

// Counted in characters, not bytes.
constexpr std::size_t kDisplayChars = 240;

std::string_view cask_name(SetupTool tool) { return tool == SetupTool::ClaudeCode ? "claude-code" : "codex"; }
std::string_view npm_package(SetupTool tool) {
  return tool == SetupTool::ClaudeCode ? "@anthropic-ai/claude-code" : "@openai/codex";
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// One scalar value of valid UTF-8 at `i`, with its length.
char32_t decode_at(std::string_view s, std::size_t i, std::size_t& length) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    length = 1;
    return b;
  }
  // The first byte alone gives the length, so `i` must be below the size and at the start of a
  // character in valid text.
  std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
  // A sequence cut off by the end counts as one replacement character of length 1, so a caller's
  // loop still moves forward and no byte past the end is read.
  if (i + n > s.size()) {
    length = 1;
    return 0xFFFD;
  }
  // Example: E2 82 AC has n = 3; E2 & 0F gives 2, then 2 << 6 | 02 gives 0x82, then 0x82 << 6 | 2C
  // gives 0x20AC, the euro sign.
  char32_t c = b & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  length = n;
  return c;
}

// Gives the walkers below the valid text that decode_at relies on.
std::string valid_text(std::string_view s) {
  return text::is_valid_utf8(s) ? std::string(s) : text::lossy_utf8(s);
}

bool splits_address_pieces(char32_t c) { return is_white_space(c) || c == '"' || c == '\'' || c == '<' || c == '>'; }

bool allowed_sign_in_host(std::string_view host) {
  for (auto allowed : kSignInHosts) {
    if (host == allowed) return true;
    // A subdomain needs a dot right before the allowed name. With "example.com" allowed,
    // "login.example.com" passes and "notexample.com" does not. The size test comes first so that
    // the index of that dot cannot fall below zero.
    if (host.size() > allowed.size() && host.substr(host.size() - allowed.size()) == allowed &&
        host[host.size() - allowed.size() - 1] == '.')
      return true;
  }
  return false;
}

std::optional<std::string> accepted_candidate(std::string_view piece) {
  auto at = piece.find("https://");
  if (at == std::string_view::npos) return std::nullopt;
  auto candidate = piece.substr(at);
  while (!candidate.empty() && std::string_view(".,)];").find(candidate.back()) != std::string_view::npos)
    candidate.remove_suffix(1);
  auto url = parse_web_url(candidate);
  if (!url || url->scheme != "https" || !url->username.empty() || !url->password.empty() || url->port ||
      url->host.empty())
    return std::nullopt;
  if (!allowed_sign_in_host(url->host)) return std::nullopt;
  return std::string(candidate);
}

}  // namespace

std::string_view tool_name(SetupTool tool) { return tool == SetupTool::ClaudeCode ? "claude_code" : "codex"; }

std::string_view step_name(SetupStep step) {
  switch (step) {
    case SetupStep::Install: return "install";
    case SetupStep::Update: return "update";
    case SetupStep::Signin: return "signin";
    case SetupStep::SigninConsole: return "signin_console";
    case SetupStep::SigninSso: return "signin_sso";
  }
  // Reached only by a value outside the enumeration.
  return "install";
}

bool is_sign_in(SetupStep step) {
  return step == SetupStep::Signin || step == SetupStep::SigninConsole || step == SetupStep::SigninSso;
}

std::string_view program_name(SetupTool tool) { return tool == SetupTool::ClaudeCode ? "claude" : "codex"; }

std::string_view docs_url(SetupTool tool) {
  return tool == SetupTool::ClaudeCode ? kClaudeCodeDocsUrl : kCodexDocsUrl;
}

std::string claude_installer_pipeline() {
  return "curl --proto =https --tlsv1.2 -fsSL " + std::string(kClaudeInstallerUrl) + " | bash";
}

Planned direct(const stdfs::path& program, std::string_view display_name, std::vector<std::string> args,
               std::string_view source, std::string_view docs) {
  Planned p;
  p.program = program;
  p.display = std::string(display_name);
  // Must run before the arguments are moved away below. They are joined with plain spaces and
  // without quoting, so the result is for reading, not for a shell.
  for (const auto& a : args) p.display += " " + a;
  p.args = std::move(args);
  // This and the documentation address are kept as views, so the text behind them must outlive the
  // plan; the callers in `plan` pass constants.
  p.source = source;
  p.docs_url = docs;
  return p;
}

InstallOrigin origin(SetupTool tool, const stdfs::path& path) {
  auto text = fs::path_text(path);
  for (auto& c : text)
    if (c == '\\') c = '/';
  auto cask = std::string(cask_name(tool));
  // The slash after the name keeps the two casks apart:
  // "/opt/homebrew/Caskroom/claude-code@latest/…" does not contain "/Caskroom/claude-code/".
  if (contains(text, "/Caskroom/" + cask + "@latest/")) return InstallOrigin::CaskLatest;
  if (contains(text, "/Caskroom/" + cask + "/")) return InstallOrigin::Cask;
  if (contains(text, "/node_modules/" + std::string(npm_package(tool)) + "/")) return InstallOrigin::Npm;
  return InstallOrigin::Other;
}

PlanResult plan(SetupTool tool, SetupStep step, const Probe& probe) {
  const auto docs = docs_url(tool);
  PlanResult none{std::nullopt, docs};
  auto with = [&](Planned p) { return PlanResult{std::move(p), docs}; };
  const bool claude = tool == SetupTool::ClaudeCode;

  if (step == SetupStep::Install) {
    if (claude) {
      auto pipeline = claude_installer_pipeline();
      // With pipefail a failed download fails the whole command; otherwise the status would be
      // that of the last bash, which succeeds on empty input. The user is shown exactly the
      // pipeline that runs.
      Planned p{"/bin/bash", {"-o", "pipefail", "-c", pipeline}, pipeline, kAnthropicInstaller, docs};
      return with(std::move(p));
    }
    // Homebrew wins when both are present; with neither, only the documentation page is offered.
    if (probe.brew) return with(direct(*probe.brew, "brew", {"install", "--cask", "codex"}, kHomebrew, docs));
    if (probe.npm) return with(direct(*probe.npm, "npm", {"install", "-g", "@openai/codex"}, kNpm, docs));
    return none;
  }

  // Updating and signing in need the installed program, and the lines below dereference it without
  // another test.
  if (!probe.tool) return none;

  if (step == SetupStep::Update) {
    // A link such as "/opt/homebrew/bin/codex" reveals nothing and would count as Other, while its
    // target under "/Caskroom/codex/" counts as Cask. The resolved path is therefore preferred.
    auto from = origin(tool, probe.canonical ? *probe.canonical : *probe.tool);
    if (claude) {
      switch (from) {
        case InstallOrigin::Cask:
          // Without the installer that owns this copy there is no command; no other installer is
          // tried in its place.
          if (!probe.brew) return none;
          return with(direct(*probe.brew, "brew", {"upgrade", "claude-code"}, kHomebrew, docs));
        case InstallOrigin::CaskLatest:
          if (!probe.brew) return none;
          return with(direct(*probe.brew, "brew", {"upgrade", "claude-code@latest"}, kHomebrew, docs));
        case InstallOrigin::Npm:
          if (!probe.npm) return none;
          return with(direct(*probe.npm, "npm", {"install", "-g", "@anthropic-ai/claude-code@latest"}, kNpm, docs));
        case InstallOrigin::Other:
          return with(direct(*probe.tool, "claude", {"update"}, kClaudeUpdater, docs));
      }
      return none;
    }
    switch (from) {
      case InstallOrigin::Cask:
      case InstallOrigin::CaskLatest:
        if (!probe.brew) return none;
        return with(direct(*probe.brew, "brew", {"upgrade", "--cask", "codex"}, kHomebrew, docs));
      case InstallOrigin::Npm:
        if (!probe.npm) return none;
        return with(direct(*probe.npm, "npm", {"install", "-g", "@openai/codex"}, kNpmNewest, docs));
      case InstallOrigin::Other:
        // Codex gets no command when its origin is unknown, unlike Claude Code, which falls back
        // on its own updater.
        return none;
    }
    return none;
  }

  if (claude) {
    // Only the sign-in steps get this far, so the last choice stands for SigninSso.
    const char* mode = step == SetupStep::Signin ? "--claudeai" : step == SetupStep::SigninConsole ? "--console" : "--sso";
    return with(direct(*probe.tool, "claude", {"auth", "login", mode}, kClaudeSignIn, docs));
  }
  if (step == SetupStep::Signin) return with(direct(*probe.tool, "codex", {"login"}, kCodexSignIn, docs));
  return none;
}

const std::vector<std::string>& default_fixed_folders() {
  static const std::vector<std::string> folders = {"/opt/homebrew/bin", "/usr/local/bin", "/usr/bin",
                                                   "/bin",              "/usr/sbin",      "/sbin"};
  return folders;
}

std::string command_path(const std::optional<std::string>& login_path, const std::optional<std::string>& process_path,
                         const std::optional<stdfs::path>& home, const std::vector<std::string>& fixed_folders) {
  std::vector<std::string> entries, keys;
  auto add = [&](std::string_view entry) {
    // Folders are compared without trailing slashes but kept as first written:
    // "/usr/bin/:/usr/bin" gives "/usr/bin/" once. Empty entries and "/" both shrink to an empty
    // key and are dropped.
    auto key = entry;
    while (!key.empty() && key.back() == '/') key.remove_suffix(1);
    if (key.empty()) return;
    for (const auto& k : keys)
      if (k == key) return;
    keys.emplace_back(key);
    entries.emplace_back(entry);
  };
  auto add_parts = [&](std::string_view list) {
    std::size_t i = 0;
    // The bound includes the size so that the piece after the last colon is handled too; if it is
    // empty, `add` ignores it.
    while (i <= list.size()) {
      auto j = list.find(':', i);
      if (j == std::string_view::npos) j = list.size();
      add(list.substr(i, j - i));
      i = j + 1;
    }
  };
  if (login_path) add_parts(*login_path);
  if (process_path) add_parts(*process_path);
  if (home) add(fs::path_text(*home / ".local" / "bin"));
  for (const auto& f : fixed_folders) add(f);
  std::string out;
  for (const auto& e : entries) {
    if (!out.empty()) out += ':';
    out += e;
  }
  return out;
}

std::optional<stdfs::path> find_on(std::string_view path_list, std::string_view name) {
  std::size_t i = 0;
  while (i <= path_list.size()) {
    auto j = path_list.find(':', i);
    if (j == std::string_view::npos) j = path_list.size();
    auto folder = path_list.substr(i, j - i);
    // Moved on before the tests, since `continue` would otherwise read the same folder for ever.
    i = j + 1;
    // Skipping relative folders keeps the result independent of the working directory.
    if (folder.empty() || folder.front() != '/') continue;
    auto candidate = stdfs::path(std::string(folder)) / std::string(name);
    struct stat st;
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> display_line(std::string_view raw) {
  auto line = valid_text(raw);
  std::string kept;
  std::size_t i = 0, n = 0;
  while (i < line.size()) {
    char32_t c = decode_at(line, i, n);
    // After ESC and "[", everything up to a final character from 0x40 to 0x7E is dropped, so
    // "ESC[31mred" leaves "red". Any other escape loses just ESC and the character after it. An
    // unfinished sequence swallows the rest of the line.
    if (c == 0x1B) {
      i += n;
      if (i >= line.size()) break;
      char32_t next = decode_at(line, i, n);
      i += n;
      if (next != '[') continue;
      while (i < line.size()) {
        char32_t f = decode_at(line, i, n);
        i += n;
        if (f >= 0x40 && f <= 0x7E) break;
      }
      continue;
    }
    if (c == '\t') {
      kept.push_back(' ');
    } else if (c >= 0x20 && !(c >= 0x7F && c <= 0x9F)) {
      kept.append(line, i, n);
    }
    i += n;
  }
  auto trimmed = text::trim(kept);
  if (trimmed.empty()) return std::nullopt;
  std::size_t end = 0, count = 0;
  // Trimming came first, so outer blanks do not use up the limit. Whole characters are stepped
  // over, so the cut never falls inside a UTF-8 sequence.
  while (end < trimmed.size() && count < kDisplayChars) {
    decode_at(trimmed, end, n);
    end += n;
    ++count;
  }
  return std::string(trimmed.substr(0, end));
}

std::optional<std::string> sign_in_url(std::string_view raw) {
  auto text = valid_text(raw);
  std::size_t i = 0, n = 0, piece_start = 0;
  while (i <= text.size()) {
    bool at_end = i == text.size();
    char32_t c = at_end ? 0 : decode_at(text, i, n);
    // The end of the text acts as a separator, so an address that runs to the last character is
    // examined too. A rejected piece does not end the search.
    if (at_end || splits_address_pieces(c)) {
      if (i > piece_start)
        if (auto found = accepted_candidate(std::string_view(text).substr(piece_start, i - piece_start))) return found;
      if (at_end) break;
      i += n;
      piece_start = i;
      continue;
    }
    i += n;
  }
  return std::nullopt;
}

bool is_white_space(char32_t c) {
  // U+200B, the zero-width space, lies just past the 0x2000 range and does not count, so it does
  // not split an address.
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace tarvels::ai_cli_install
