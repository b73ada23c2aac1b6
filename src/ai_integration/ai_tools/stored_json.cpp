/*
 * Turns a record fault, which knows only the path to a value, into a message with a line and
 * column. A small scanner walks the text again along that path and yields a byte offset, which is
 * then counted into a position. It does not check syntax, so the text must already have parsed as
 * JSON.
 */
#include "ai_integration/ai_tools/stored_json.h"

#include <fmt/format.h>

#include "common/json.h"

namespace tarvels::ai_tools {
namespace {

// Holds only a view, so the text must outlive it, and keeps no cursor: callers pass offsets in and
// get offsets back.
class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}

  std::size_t skip_ws(std::size_t i) const {
    while (i < s_.size() && (s_[i] == ' ' || s_[i] == '\n' || s_[i] == '\t' || s_[i] == '\r')) ++i;
    return i;
  }

  // One past the end of the string starting at i (at its quote).
  std::size_t string_end(std::size_t i) const {
    for (++i; i < s_.size(); ++i) {
      if (s_[i] == '\\') {
        // Steps over the escaped character, so that an escaped quote does not end the string.
        ++i;
      } else if (s_[i] == '"') {
        return i + 1;
      }
    }
    return s_.size();
  }

  // One past the end of the value starting at i.
  std::size_t value_end(std::size_t i) const {
    if (i >= s_.size()) return i;
    char c = s_[i];
    if (c == '"') return string_end(i);
    if (c == '{' || c == '[') {
      // One counter serves both bracket kinds, because they pair up correctly in text that has
      // parsed.
      int depth = 0;
      for (; i < s_.size(); ++i) {
        char d = s_[i];
        if (d == '"') {
          // Skips whole strings so that brackets inside them are not counted; the minus one
          // offsets the loop's own step.
          i = string_end(i) - 1;
        } else if (d == '{' || d == '[') {
          ++depth;
        } else if (d == '}' || d == ']') {
          if (--depth == 0) return i + 1;
        }
      }
      return s_.size();
    }
    while (i < s_.size() && s_[i] != ',' && s_[i] != '}' && s_[i] != ']' && s_[i] != ' ' && s_[i] != '\n' &&
           s_[i] != '\t' && s_[i] != '\r')
      ++i;
    return i;
  }

  // Moves i from the object's brace to the value of its member `key`.
  bool member(std::size_t& i, const std::string& key) const {
    // `i` moves even when the search fails, so it then no longer marks the object.
    i = skip_ws(i + 1);
    while (i < s_.size() && s_[i] == '"') {
      std::size_t end = string_end(i);
      // Names are decoded before comparing, since the text may spell a letter as an escape while
      // the path holds the plain name.
      auto decoded = json::parse(s_.substr(i, end - i));
      std::size_t v = skip_ws(skip_ws(end) + 1);  // past ':'
      if (decoded && decoded->is_string() && decoded->get<std::string>() == key) {
        i = v;
        return true;
      }
      i = skip_ws(value_end(v));
      if (i < s_.size() && s_[i] == ',') i = skip_ws(i + 1);
    }
    return false;
  }

  // Moves i from the list's bracket to the element, counting from 0: in [7, 8] index 1 passes the
  // 7 and its comma and stops at the 8.
  bool element(std::size_t& i, std::size_t index) const {
    i = skip_ws(i + 1);
    for (std::size_t k = 0; i < s_.size() && s_[i] != ']'; ++k) {
      if (k == index) return true;
      i = skip_ws(value_end(i));
      if (i < s_.size() && s_[i] == ',') i = skip_ws(i + 1);
    }
    return false;
  }

  std::string_view s_;
};

std::string with_position(std::string_view text, std::string_view reason, std::size_t offset) {
  std::size_t line = 1, column = 0;
  std::size_t end = std::min(offset + 1, text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 0;
    } else {
      ++column;
    }
  }
  return fmt::format("{} at line {} column {}", reason, line, column);
}

}  // namespace

std::string describe_json_fault(std::string_view text, const JsonFault& fault) {
  Scanner s(text);
  std::size_t at = s.skip_ws(0);
  for (const auto& step : fault.path) {
    bool found = std::holds_alternative<std::string>(step) ? s.member(at, std::get<std::string>(step))
                                                            : s.element(at, std::get<std::size_t>(step));
    // A path that cannot be followed falls back to the last byte of the text, so the reason is
    // still reported.
    if (!found) return with_position(text, fault.reason, text.empty() ? 0 : text.size() - 1);
  }
  std::size_t end = s.value_end(at);
  // The last byte of the value: for the 12 in {"a":12} the end is 7, the offset 6 and the column
  // 7.
  std::size_t offset = end == 0 ? 0 : end - 1;
  switch (fault.anchor) {
    case FaultAnchor::Value:
      if (at < text.size() && (text[at] == '{' || text[at] == '[')) offset = at;
      break;
    // The last byte of an object is already its closing brace.
    case FaultAnchor::ObjectEnd: break;
    case FaultAnchor::MemberName:
      // Points at the closing quote of the first name: offset 3, column 4, in {"x":1}.
      if (at < text.size() && text[at] == '{') offset = s.string_end(s.skip_ws(at + 1)) - 1;
      break;
  }
  return with_position(text, fault.reason, offset);
}

}  // namespace tarvels::ai_tools
