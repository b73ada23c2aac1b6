#pragma once
// The outside addresses of the AI command-line set-up, in one place: the
// Claude Code installer script, the two documentation pages and the hosts on
// which the vendors' command-line programs put their browser sign-in pages.
#include <array>
#include <string_view>

namespace tarvels::ai_cli_install {

inline constexpr std::string_view kClaudeInstallerUrl = "https://claude.ai/install.sh";
inline constexpr std::string_view kClaudeCodeDocsUrl = "https://docs.anthropic.com/en/docs/claude-code/setup";
inline constexpr std::string_view kCodexDocsUrl = "https://developers.openai.com/codex/cli";

// In the order they are tried: Claude's web application, Claude's product
// site, Anthropic, Anthropic's developer console, OpenAI's sign-in, ChatGPT,
// OpenAI. A host matches itself and every host below it.
inline constexpr std::array<std::string_view, 7> kSignInHosts = {
    "claude.ai", "claude.com", "anthropic.com", "console.anthropic.com", "auth.openai.com", "chatgpt.com", "openai.com",
};

}  // namespace tarvels::ai_cli_install
