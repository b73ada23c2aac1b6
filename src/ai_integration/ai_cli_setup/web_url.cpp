/*
 * Splits an http or https address into scheme, user info, host and port, so that callers can
 * compare the host with names they know. parse_web_url first cleans the text, then cuts out the
 * authority, and domain decodes and checks the host. Anything it can't read with certainty gives
 * no result instead of a partial one.
 */
#include "ai_integration/ai_cli_setup/web_url.h"

#include <algorithm>

namespace tarvels::ai_cli_install {
namespace {

// These helpers know ASCII only, so they don't depend on the locale, and no byte from 0x80 up
// matches.
bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// Expects a character that passed is_hex: 'C' becomes 'c' - 'a' + 10 = 12.
int hex_value(char c) { return is_digit(c) ? c - '0' : lower(c) - 'a' + 10; }

// Browsers drop leading and trailing controls and spaces, and every tab and
// line break inside, before they read an address.
std::string preprocess(std::string_view text) {
  auto is_c0_or_space = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!text.empty() && is_c0_or_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_c0_or_space(text.back())) text.remove_suffix(1);
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\t' && c != '\n' && c != '\r') out.push_back(c);
  return out;
}

// Applied after percent-decoding, so "claude.ai%2Fx" is refused for its slash instead of passing
// as a host name.
bool forbidden_in_domain(unsigned char c) {
  if (c <= 0x1F || c == 0x7F) return true;
  switch (c) {
    case ' ': case '#': case '%': case '/': case ':': case '<': case '>':
    case '?': case '@': case '[': case '\\': case ']': case '^': case '|':
      return true;
    default:
      return false;
  }
}

std::string percent_decode(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Decodes once only. "%2561" becomes "%61", and domain then refuses the remaining percent
    // sign, as it does one without two hex digits after it.
    if (s[i] == '%' && i + 2 < s.size() && is_hex(s[i + 1]) && is_hex(s[i + 2])) {
      out.push_back(static_cast<char>(hex_value(s[i + 1]) * 16 + hex_value(s[i + 2])));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

// The last label (a trailing empty one aside) is a number: the host is read
// as an IPv4 address.
bool ends_in_a_number(std::string_view host) {
  // Sets one trailing dot aside, so "1.2.3.4." is judged by its "4".
  if (!host.empty() && host.back() == '.' && host.size() > 1) host.remove_suffix(1);
  auto dot = host.rfind('.');
  auto last = dot == std::string_view::npos ? host : host.substr(dot + 1);
  if (last.empty()) return false;
  if (std::all_of(last.begin(), last.end(), is_digit)) return true;
  if (last.size() >= 2 && last[0] == '0' && (last[1] == 'x' || last[1] == 'X'))
    return std::all_of(last.begin() + 2, last.end(), is_hex);
  return false;
}

std::optional<std::string> domain(std::string_view raw) {
  if (raw.empty()) return std::nullopt;
  auto decoded = percent_decode(raw);
  std::string host;
  for (char c : decoded) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) return std::nullopt;
    if (forbidden_in_domain(u)) return std::nullopt;
    host.push_back(lower(c));
  }
  if (host.empty()) return std::nullopt;
  std::size_t start = 0;
  // Visits each label, including an empty one after a trailing dot. The start never passes the
  // text's size inside the loop, which compare requires. The host is already lower-case, so "XN--"
  // is caught too.
  while (start <= host.size()) {
    auto end = host.find('.', start);
    if (end == std::string::npos) end = host.size();
    if (host.compare(start, 4, "xn--") == 0 && end - start >= 4) return std::nullopt;
    start = end + 1;
  }
  if (ends_in_a_number(host)) return std::nullopt;
  return host;
}

}  // namespace

std::optional<WebUrlAuthority> parse_web_url(std::string_view text) {
  auto input = preprocess(text);
  std::string_view s = input;
  if (s.empty() || !is_alpha(s.front())) return std::nullopt;
  std::size_t i = 0;
  WebUrlAuthority out;
  while (i < s.size() && (is_alpha(s[i]) || is_digit(s[i]) || s[i] == '+' || s[i] == '-' || s[i] == '.'))
    out.scheme.push_back(lower(s[i++]));
  if (i >= s.size() || s[i] != ':') return std::nullopt;
  if (out.scheme != "http" && out.scheme != "https") return std::nullopt;
  ++i;
  // For these schemes any run of slashes, either way round, leads to the
  // authority.
  while (i < s.size() && (s[i] == '/' || s[i] == '\\')) ++i;
  auto end = s.find_first_of("/\\?#", i);
  auto authority = s.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);

  if (auto at = authority.rfind('@'); at != std::string_view::npos) {
    auto userinfo = authority.substr(0, at);
    auto colon = userinfo.find(':');
    out.username = std::string(userinfo.substr(0, colon));
    if (colon != std::string_view::npos) out.password = std::string(userinfo.substr(colon + 1));
    authority.remove_prefix(at + 1);
    if (authority.empty()) return std::nullopt;
  }
  // A bracket opens an IPv6 address, which callers have no use for. It is refused before the
  // search for a colon, since such addresses contain colons.
  if (!authority.empty() && authority.front() == '[') return std::nullopt;
  auto colon = authority.find(':');
  auto host = domain(authority.substr(0, colon));
  if (!host) return std::nullopt;
  out.host = std::move(*host);
  if (colon != std::string_view::npos) {
    auto digits = authority.substr(colon + 1);
    if (!std::all_of(digits.begin(), digits.end(), is_digit)) return std::nullopt;
    if (!digits.empty()) {
      std::uint32_t port = 0;
      for (char c : digits) {
        port = port * 10 + static_cast<std::uint32_t>(c - '0');
        // Tested after each digit, so the value never exceeds 65535 * 10 + 9 and can't overflow,
        // however many digits follow.
        if (port > 65535) return std::nullopt;
      }
      std::uint32_t default_port = out.scheme == "https" ? 443 : 80;
      // Port 443 is left out for https but kept for http, so an explicit default port and none at
      // all look the same to callers.
      if (port != default_port) out.port = static_cast<std::uint16_t>(port);
    }
  }
  return out;
}

}  // namespace tarvels::ai_cli_install
