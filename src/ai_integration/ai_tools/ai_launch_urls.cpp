/*
 * Builds the encoded text for hand-off links. folder_file_uri normalises the slashes, splits a
 * path into authority and path, and passes each segment through encode_url_component, so the
 * separators stay while the names are escaped.
 */
#include "ai_integration/ai_tools/ai_launch_urls.h"

#include <vector>

namespace tarvels::ai_tools {
namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string encode_url_component(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  // The byte must be unsigned: as a signed char, 0xC3 would be negative and c >> 4 would index
  // outside kHex. It gives "%C3", and a space (0x20) gives "%20".
  for (unsigned char c : text) {
    if (unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string folder_file_uri(std::string_view raw) {
  std::string text(raw);
  for (auto& c : text)
    if (c == '\\') c = '/';

  std::string authority, path;
  if (text.size() == 1) {
    path = text;
  } else if (text.rfind("//", 0) == 0) {
    auto rest = text.substr(2);
    auto slash = rest.find('/');
    if (slash == std::string::npos) {
      authority = rest;
    } else {
      authority = rest.substr(0, slash);
      path = "/" + rest.substr(slash + 1);
    }
  } else if (text.size() >= 2 && text[1] == ':') {
    path = "/" + text;
  } else {
    path = text;
  }

  std::string joined;
  std::size_t start = 0, index = 0;
  for (;;) {
    auto slash = path.find('/', start);
    auto segment = std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // The path starts with a slash, so segment 0 is empty and a drive can only be segment 1.
    // Elsewhere a colon is encoded as %3A.
    bool drive = index == 1 && segment.size() == 2 && is_ascii_letter(segment[0]) && segment[1] == ':';
    if (index) joined += '/';
    joined += drive ? std::string(segment) : encode_url_component(segment);
    if (slash == std::string::npos) break;
    start = slash + 1;
    ++index;
  }
  return "file://" + authority + joined;
}

}  // namespace tarvels::ai_tools
