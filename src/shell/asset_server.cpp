/*
 * Answers one asset request: finds the table entry for an address, works out its content type and,
 * for HTML, puts in fresh nonces and writes a Content-Security-Policy that admits them.
 * serve_asset strips and decodes the path, tries fallbacks ending at /index.html, then passes the
 * page through replace_nonces and extend, first for scripts and then for styles. The header is
 * thus built from the very numbers placed in the page. The helpers keep no state between requests.
 */
#include "shell/asset_server.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

#include <openssl/rand.h>

#include "app_context/assets.h"
#include "common/text.h"
#include "shell/log.h"

namespace tarvels {
namespace {

// Pages mark where the shell puts a fresh nonce on every load.
constexpr std::string_view kScriptNonceToken = "__TARVELS_SCRIPT_NONCE__";
constexpr std::string_view kStyleNonceToken = "__TARVELS_STYLE_NONCE__";

using Directives = std::vector<std::pair<std::string, std::vector<std::string>>>;

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A "%" without two hex digits stays as it is.
std::string percent_decode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Both digits must lie inside the text: for "%41" i + 2 is 2 and the size is 3, and 4 * 16 + 1
    // gives "A".
    if (s[i] == '%' && i + 2 < s.size()) {
      int hi = hex_value(s[i + 1]), lo = hex_value(s[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        // Skips the two digits, and the loop steps past the "%". Decoded text is not decoded
        // again: "%2541" becomes "%41".
        i += 2;
        continue;
      }
    }
    out += s[i];
  }
  // Repaired only at the end, because one UTF-8 character may be spread over several escapes.
  return text::lossy_utf8(out);
}

std::uint64_t random_u64() {
  std::uint64_t v = 0;
  // RAND_bytes answers 1 on success; otherwise two draws from random_device are combined into 64
  // bits.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&v), sizeof v) == 1) return v;
  std::random_device device;
  return (std::uint64_t(device()) << 32) ^ device();
}

// Replaces every occurrence of `token` by a fresh number; answers the numbers.
std::vector<std::string> replace_nonces(std::string& page, std::string_view token) {
  std::vector<std::string> nonces;
  for (std::size_t at = page.find(token); at != std::string::npos; at = page.find(token, at)) {
    nonces.push_back(std::to_string(random_u64()));
    page.replace(at, token.size(), nonces.back());
    // The search goes on behind the inserted digits, so each occurrence gets its own number.
    at += nonces.back().size();
  }
  return nonces;
}

std::vector<std::string> split_blanks(std::string_view s) {
  std::vector<std::string> words;
  while (!s.empty()) {
    auto blank = s.find(' ');
    auto word = s.substr(0, blank);
    // Neighbouring blanks give empty words, which are dropped: "a  b" yields "a" and "b".
    if (!word.empty()) words.emplace_back(word);
    if (blank == std::string_view::npos) break;
    s.remove_prefix(blank + 1);
  }
  return words;
}

// Splits at ";" into names with their sources, in the order of the policy text. Empty parts, as
// after a trailing ";", are skipped.
Directives parse_policy(std::string_view policy) {
  Directives directives;
  while (true) {
    auto semicolon = policy.find(';');
    auto words = split_blanks(text::trim(policy.substr(0, semicolon)));
    if (!words.empty()) {
      std::string name = std::move(words.front());
      words.erase(words.begin());
      // A name that comes again keeps its first place but takes the later sources.
      auto same = std::find_if(directives.begin(), directives.end(), [&](const auto& d) { return d.first == name; });
      if (same != directives.end())
        same->second = std::move(words);
      else
        directives.emplace_back(std::move(name), std::move(words));
    }
    if (semicolon == std::string_view::npos) break;
    policy.remove_prefix(semicolon + 1);
  }
  return directives;
}

void extend(Directives& directives, std::string_view name, const std::vector<std::string>& nonces,
            const std::vector<std::string>& hashes) {
  // With nothing to add, no directive is created: a new script-src or style-src would replace
  // default-src for that kind of resource.
  if (nonces.empty() && hashes.empty()) return;
  auto it = std::find_if(directives.begin(), directives.end(), [&](const auto& d) { return d.first == name; });
  if (it == directives.end()) it = directives.insert(directives.end(), {std::string(name), {}});
  auto& sources = it->second;
  // Naming a source list shuts out whatever it does not mention, so the page's own origin is
  // added. An empty script-src with nonce 42 becomes "script-src 'self' 'nonce-42'".
  if (std::find(sources.begin(), sources.end(), "'self'") == sources.end()) sources.emplace_back("'self'");
  for (const auto& n : nonces) sources.push_back("'nonce-" + n + "'");
  sources.insert(sources.end(), hashes.begin(), hashes.end());
}

std::string write_policy(const Directives& directives) {
  std::string out;
  for (const auto& [name, sources] : directives) {
    if (!out.empty()) out += "; ";
    out += name;
    for (const auto& s : sources) {
      out += ' ';
      out += s;
    }
  }
  return out;
}

bool starts_with_html_tag(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\n' || bytes[i] == '\r' ||
                              bytes[i] == '\f'))
    ++i;
  // A UTF-8 byte order mark may stand before the tag. i is at most the size, so substr cannot
  // throw.
  if (bytes.substr(i, 3) == "\xEF\xBB\xBF") i += 3;
  auto rest = bytes.substr(i);
  static constexpr std::array<std::string_view, 5> kTags = {"<!doctype html", "<html", "<head", "<body", "<title"};
  for (auto tag : kTags) {
    if (!text::starts_with_ignore_ascii_case(rest, tag)) continue;
    // The tag must end there ("<header" is no "<head").
    if (rest.size() == tag.size()) return true;
    // In range, because rest starts with the tag and is not equal to it in length.
    char next = rest[tag.size()];
    if (next == '>' || next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '/') return true;
  }
  return false;
}

// Formats whose first bytes say what they are.
std::string_view sniff(std::string_view b) {
  if (b.starts_with("\x89PNG\r\n\x1a\n")) return "image/png";
  if (b.starts_with("wOF2")) return "font/woff2";
  if (b.starts_with("wOFF")) return "font/woff";
  // The length is spelled out because the literal starts with a NUL: without it the view would be
  // empty and match every file.
  if (b.starts_with(std::string_view("\0asm", 4))) return "application/wasm";
  if (b.starts_with("\xFF\xD8\xFF")) return "image/jpeg";
  if (b.starts_with("GIF87a") || b.starts_with("GIF89a")) return "image/gif";
  // RIFF is a container for several formats; the four bytes at offset 8 tell which one this is.
  if (b.size() >= 12 && b.starts_with("RIFF") && b.substr(8, 4) == "WEBP") return "image/webp";
  if (b.starts_with(std::string_view("\0\0\1\0", 4))) return "image/vnd.microsoft.icon";
  if (b.starts_with("%PDF-")) return "application/pdf";
  if (starts_with_html_tag(b)) return "text/html";
  return {};
}

std::string_view type_by_extension(std::string_view path) {
  // Only the part after the last "/" counts, so the dot in "v1.2/readme" is not taken for an
  // extension.
  auto name = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
  auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string ext = text::to_ascii_lower(name.substr(dot + 1));
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kTypes = {{
      {"html", "text/html"},
      {"htm", "text/html"},
      {"js", "text/javascript"},
      {"mjs", "text/javascript"},
      {"css", "text/css"},
      {"json", "application/json"},
      {"map", "application/json"},
      {"wasm", "application/wasm"},
      {"svg", "image/svg+xml"},
      {"ico", "image/vnd.microsoft.icon"},
      {"png", "image/png"},
      {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},
      {"gif", "image/gif"},
      {"webp", "image/webp"},
      {"avif", "image/avif"},
      {"woff2", "font/woff2"},
      {"woff", "font/woff"},
      {"ttf", "font/ttf"},
      {"otf", "font/otf"},
      {"txt", "text/plain"},
      {"mp3", "audio/mpeg"},
      {"mp4", "video/mp4"},
      {"webm", "video/webm"},
  }};
  for (const auto& [e, type] : kTypes)
    if (e == ext) return type;
  return {};
}

std::string content_type(std::string_view bytes, std::string_view path) {
  // The bytes outrank the name: a PNG stored as "a.txt" is sent as image/png.
  if (auto t = sniff(bytes); !t.empty()) return std::string(t);
  if (auto t = type_by_extension(path); !t.empty()) return std::string(t);
  return "application/octet-stream";
}

}  // namespace

AssetResponse serve_asset(const AssetTable& assets, std::string_view origin, std::string_view csp,
                          std::string_view request_url) {
  auto url = request_url.substr(0, request_url.find_first_of("?#"));
  // An address outside the origin, or with nothing after it, leaves this empty and leads to
  // index.html.
  std::string_view raw = url.size() > origin.size() && url.starts_with(origin) ? url.substr(origin.size()) : "";
  // Makes "/docs/" look up the same names as "/docs". This comes before decoding, so an escaped
  // slash at the end is kept.
  if (raw.ends_with('/')) raw.remove_suffix(1);
  std::string path = percent_decode(raw);
  if (path.empty())
    path = "index.html";
  else if (path.front() == '/')
    path.erase(0, 1);

  // "docs/a" is tried as "/docs/a", "/docs/a.html" and "/docs/a/index.html". The last entry sends
  // the main page for unknown paths, so a route known only to the page's script still loads.
  const std::string candidates[] = {"/" + path, "/" + path + ".html", "/" + path + "/index.html", "/index.html"};
  std::optional<std::string> bytes;
  std::string_view served;
  for (std::size_t i = 0; i < std::size(candidates); ++i) {
    bytes = assets.get(candidates[i]);
    if (bytes) {
      // A view into candidates, which lives until the function returns.
      served = candidates[i];
      break;
    }
    if (i + 1 < std::size(candidates))
      log::debug(log::kLib, "asset `{}` not found; fallback to {}", path, candidates[i + 1]);
  }

  AssetResponse response;
  if (!bytes) {
    // Reached only when the table lacks even "/index.html".
    response.status = 500;
    response.headers.emplace_back("Content-Type", "text/plain");
    response.body = "asset not found: " + path;
    log::error(log::kLib, "{}", response.body);
    return response;
  }

  // The type goes by the requested path, not the entry served: an index.html sent for "settings"
  // is recognised by its opening tag.
  response.headers.emplace_back("Content-Type", content_type(*bytes, path));
  if (served.ends_with(".html")) {
    std::string page = text::lossy_utf8(*bytes);
    auto directives = parse_policy(csp);
    // replace_nonces edits the page in place and returns the numbers for the policy, so the body
    // must not be taken before both calls. Hashes are looked up under the entry served, not the
    // path requested.
    extend(directives, "script-src", replace_nonces(page, kScriptNonceToken), assets.script_hashes(served));
    extend(directives, "style-src", replace_nonces(page, kStyleNonceToken), assets.style_hashes(served));
    response.headers.emplace_back("Content-Security-Policy", write_policy(directives));
    response.body = std::move(page);
  } else {
    response.body = std::move(*bytes);
  }
  response.headers.emplace_back("Access-Control-Allow-Origin", std::string(origin));
  return response;
}

}  // namespace tarvels
