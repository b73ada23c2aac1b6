#pragma once
// The authority of an http or https address, read the way browsers read
// addresses (the WHATWG URL rules), for checking where an address really
// leads before it is trusted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvels::ai_cli_install {

struct WebUrlAuthority {
  std::string scheme;  // "http" or "https"
  std::string username;
  std::string password;
  // A domain, lower-case ASCII.
  std::string host;
  // None when absent or the scheme's default.
  std::optional<std::uint16_t> port;
};

// Nothing when the text is no absolute http or https address by those
// rules. Also nothing, rather than a guess, for hosts that a browser would
// first convert (non-ASCII or punycode labels) and for IP addresses: callers
// only compare hosts with known domain names.
std::optional<WebUrlAuthority> parse_web_url(std::string_view text);

}  // namespace tarvels::ai_cli_install
