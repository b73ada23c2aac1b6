/*
 * Turns JSON text into Json values and back, and reads typed values out of them with descriptive
 * errors. Parsing is recursive descent over one cursor: the first fault travels up unchanged and
 * gets its line and column only at the top. The typed readers check the stored kind, and the range
 * where the target is narrower. Writing reserves an estimated size, then appends everything to one
 * string. Both directions share the table of special bytes and the UTF-8 check, so a change to
 * either affects reading and writing.
 */
#include "common/json.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_set>

#include <fmt/format.h>

namespace tarvels::json {
namespace {

// Bounds the mutual recursion of value, object and array, and so the stack that nested input can
// use. The outermost container has depth 1, so 128 nested lists parse and the 129th fails.
constexpr int kMaxDepth = 128;

// Bytes that end a run copied as it is, in JSON text read and written alike:
// the quote, the backslash, control characters and the start of every
// multi-byte UTF-8 sequence (which is checked on its own).
constexpr auto kSpecial = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 0x20; ++c) t[c] = true;
  for (int c = 0x80; c < 0x100; ++c) t[c] = true;
  t['"'] = t['\\'] = true;
  return t;
}();

// Length of the valid UTF-8 sequence at `at`, or 0.
std::size_t utf8_length(std::string_view s, std::size_t at) {
  // The cast matters where char is signed: bytes from 0x80 up would otherwise compare as negative.
  // The caller must pass an `at` inside the text, since b(0) is read unchecked.
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
  unsigned char c = b(0);
  // The lead byte sets the length: 0xE2 gives 3, for example. Continuation bytes (0x80 to 0xBF)
  // and 0xC0 and 0xC1, which could only start overlong forms, give 0.
  std::size_t n = c < 0xC2 ? 0 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF5 ? 4 : 0;
  if (n == 0 || at + n > s.size()) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((b(i) & 0xC0) != 0x80) return 0;
  if (c == 0xE0 && b(1) < 0xA0) return 0;  // overlong
  if (c == 0xED && b(1) >= 0xA0) return 0;  // surrogate
  if (c == 0xF0 && b(1) < 0x90) return 0;  // overlong
  if (c == 0xF4 && b(1) >= 0x90) return 0;  // beyond U+10FFFF
  return n;
}

// Counts the bytes from `at` that can be copied untouched. Zero means the end of the text or a
// special byte at `at`, so callers must check for the end before reading that byte.
std::size_t plain_run(std::string_view s, std::size_t at) {
  std::size_t i = at;
  while (i < s.size() && !kSpecial[static_cast<unsigned char>(s[i])]) ++i;
  return i - at;
}

struct ParseError {
  std::string reason;
  std::size_t offset;  // byte at which the fault was seen
};

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  // Accepts exactly one value with optional whitespace around it; `1 2` fails at the `2`.
  Result<Json, ParseError> document() {
    skip_ws();
    Json v;
    if (auto e = value(v, 0)) return err_value(std::move(*e));
    skip_ws();
    if (pos_ < s_.size()) return err_value(ParseError{"trailing characters", pos_});
    return v;
  }

 private:
  using Fault = std::optional<ParseError>;

  // Records the cursor as it stands, so pos_ must already be on the offending byte when this is
  // called.
  Fault fail(std::string reason) const { return ParseError{std::move(reason), pos_}; }
  // The cursor is past the end here, so the last byte is reported instead: `[1` gives offset 1.
  // Empty text gives 0, which avoids wrapping below zero.
  Fault eof(const char* what) const {
    return ParseError{std::string("EOF while parsing ") + what, s_.empty() ? 0 : s_.size() - 1};
  }

  void skip_ws() {
    while (pos_ < s_.size()) {
      char c = s_[pos_];
      if (c != ' ' && c != '\n' && c != '\t' && c != '\r') break;
      ++pos_;
    }
  }

  // Expects whitespace to be skipped already. `depth` counts the containers around this value;
  // only an object or a list adds one.
  Fault value(Json& out, int depth) {
    if (pos_ >= s_.size()) return eof("a value");
    char c = s_[pos_];
    switch (c) {
      case '{': return object(out, depth + 1);
      case '[': return array(out, depth + 1);
      case '"': {
        std::string str;
        if (auto e = string(str)) return e;
        out = std::move(str);
        return {};
      }
      case 't': return ident("true", Json(true), out);
      case 'f': return ident("false", Json(false), out);
      case 'n': return ident("null", Json(nullptr), out);
      default:
        if (c == '-' || (c >= '0' && c <= '9')) return number(out);
        return fail("expected value");
    }
  }

  // Matches byte by byte, so `tru` reports the end of the text while `trux` faults on the `x`.
  // Letters after a full match, as in `truely`, are left for the caller, which rejects them as
  // unexpected text.
  Fault ident(std::string_view word, Json v, Json& out) {
    for (char w : word) {
      if (pos_ >= s_.size()) return eof("a value");
      if (s_[pos_] != w) return fail("expected ident");
      ++pos_;
    }
    out = std::move(v);
    return {};
  }

  Fault object(Json& out, int depth) {
    if (depth > kMaxDepth) return fail("recursion limit exceeded");
    ++pos_;  // '{'
    out = Json::object();
    std::unordered_set<std::string> seen;
    skip_ws();
    if (pos_ >= s_.size()) return eof("an object");
    if (s_[pos_] == '}') {
      ++pos_;
      return {};
    }
    for (;;) {
      skip_ws();
      if (pos_ >= s_.size()) return eof("an object");
      // An empty object has already returned above, so a closing brace here can only follow a
      // comma.
      if (s_[pos_] == '}') return fail("trailing comma");
      if (s_[pos_] != '"') return fail("key must be a string");
      std::string key;
      if (auto e = string(key)) return e;
      if (!seen.insert(key).second) return fail("duplicate field `" + key + "`");
      skip_ws();
      if (pos_ >= s_.size()) return eof("an object");
      if (s_[pos_] != ':') return fail("expected `:`");
      ++pos_;
      skip_ws();
      Json v;
      if (auto e = value(v, depth)) return e;
      // Keys are known to be new (above): appended without the ordered
      // map's own search, which would make a large object quadratic.
      static_cast<Json::object_t::Container&>(out.get_ref<Json::object_t&>())
          .emplace_back(std::move(key), std::move(v));
      skip_ws();
      if (pos_ >= s_.size()) return eof("an object");
      if (s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (s_[pos_] == '}') {
        ++pos_;
        return {};
      }
      return fail("expected `,` or `}`");
    }
  }

  Fault array(Json& out, int depth) {
    if (depth > kMaxDepth) return fail("recursion limit exceeded");
    ++pos_;  // '['
    out = Json::array();
    skip_ws();
    if (pos_ >= s_.size()) return eof("a list");
    if (s_[pos_] == ']') {
      ++pos_;
      return {};
    }
    for (;;) {
      skip_ws();
      // As with objects, `[]` was handled above. If the text ends after the comma, value() reports
      // the end instead.
      if (pos_ < s_.size() && s_[pos_] == ']') return fail("trailing comma");
      Json v;
      if (auto e = value(v, depth)) return e;
      out.push_back(std::move(v));
      skip_ws();
      if (pos_ >= s_.size()) return eof("a list");
      if (s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (s_[pos_] == ']') {
        ++pos_;
        return {};
      }
      return fail("expected `,` or `]`");
    }
  }

  // Needs a code point up to 0x10FFFF that is not a surrogate; string() ensures that. U+20AC takes
  // the three-byte branch: 0xE0|2, 0x80|2, 0x80|0x2C, giving E2 82 AC.
  static void append_utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // Reads exactly four hex digits in either case: `20aC` gives 0x20AC. On a bad digit the cursor
  // stays on it, so the error points there.
  Fault hex4(std::uint32_t& cp) {
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      if (pos_ >= s_.size()) return eof("a string");
      char c = s_[pos_];
      int d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else return fail("invalid escape");
      cp = cp * 16 + static_cast<std::uint32_t>(d);
      ++pos_;
    }
    return {};
  }

  // Starts on the opening quote and ends just past the closing one, appending the unescaped bytes
  // to `out`. Each round copies a plain run, then deals with the one special byte that stopped it.
  Fault string(std::string& out) {
    ++pos_;  // opening quote
    for (;;) {
      if (std::size_t run = plain_run(s_, pos_)) {
        out.append(s_.data() + pos_, run);
        pos_ += run;
      }
      if (pos_ >= s_.size()) return eof("a string");
      unsigned char c = static_cast<unsigned char>(s_[pos_]);
      if (c == '"') {
        ++pos_;
        return {};
      }
      if (c < 0x20) return fail("control character (\\u0000-\\u001F) found while parsing a string");
      if (c == '\\') {
        ++pos_;
        if (pos_ >= s_.size()) return eof("a string");
        char e = s_[pos_++];
        switch (e) {
          case '"': out += '"'; break;
          case '\\': out += '\\'; break;
          case '/': out += '/'; break;
          case 'b': out += '\b'; break;
          case 'f': out += '\f'; break;
          case 'n': out += '\n'; break;
          case 'r': out += '\r'; break;
          case 't': out += '\t'; break;
          case 'u': {
            std::uint32_t cp;
            if (auto f = hex4(cp)) return f;
            // A low surrogate is valid only as the second half of a pair, which the next branch
            // consumes.
            if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("lone leading surrogate in hex escape");
            if (cp >= 0xD800 && cp <= 0xDBFF) {
              if (pos_ + 1 >= s_.size() || s_[pos_] != '\\' || s_[pos_ + 1] != 'u')
                return fail("unexpected end of hex escape");
              pos_ += 2;
              std::uint32_t lo;
              if (auto f = hex4(lo)) return f;
              if (lo < 0xDC00 || lo > 0xDFFF) return fail("lone leading surrogate in hex escape");
              cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
            }
            append_utf8(out, cp);
            break;
          }
          default:
            // Undoes the advance past the escape letter so that the error points at the letter
            // itself.
            --pos_;
            return fail("invalid escape");
        }
        continue;
      }
      if (c < 0x80) {
        out += static_cast<char>(c);
        ++pos_;
        continue;
      }
      // Raw multi-byte text is checked before it is copied; together with the surrogate checks
      // this means parsed strings hold only valid UTF-8.
      std::size_t n = utf8_length(s_, pos_);
      if (n == 0) return fail("invalid unicode code point");
      out.append(s_.substr(pos_, n));
      pos_ += n;
    }
  }

  // Checks the JSON number grammar by hand first, because the strto functions also accept forms
  // JSON forbids, such as leading zeros or hexadecimal. The caller has already seen a minus sign
  // or a digit.
  Fault number(Json& out) {
    std::size_t start = pos_;
    bool negative = false;
    if (s_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    auto digit = [&] { return pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9'; };
    if (!digit()) return pos_ >= s_.size() ? eof("a value") : fail("invalid number");
    if (s_[pos_] == '0') {
      ++pos_;
      if (digit()) return fail("invalid number");
    } else {
      while (digit()) ++pos_;
    }
    bool is_float = false;
    if (pos_ < s_.size() && s_[pos_] == '.') {
      is_float = true;
      ++pos_;
      if (!digit()) return pos_ >= s_.size() ? eof("a value") : fail("invalid number");
      while (digit()) ++pos_;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      is_float = true;
      ++pos_;
      if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      if (!digit()) return pos_ >= s_.size() ? eof("a value") : fail("invalid number");
      while (digit()) ++pos_;
    }
    // The strto functions need a terminated string, which a view into the text does not provide.
    std::string text(s_.substr(start, pos_ - start));
    // Negative integers are stored signed and the others unsigned, a split the typed readers below
    // must handle. One that does not fit falls through to double: 18446744073709551615 stays an
    // integer, 18446744073709551616 does not.
    if (!is_float) {
      errno = 0;
      if (negative) {
        long long v = std::strtoll(text.c_str(), nullptr, 10);
        if (errno == 0) {
          out = static_cast<std::int64_t>(v);
          return {};
        }
      } else {
        unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
        if (errno == 0) {
          out = static_cast<std::uint64_t>(v);
          return {};
        }
      }
    }
    errno = 0;
    double d = std::strtod(text.c_str(), nullptr);
    // ERANGE is also set on underflow, so infinity is tested too: `1e400` is rejected, while
    // `1e-400` is accepted as a value at or near zero. The cursor goes back to make the error
    // point at the number's start.
    if (errno == ERANGE && std::isinf(d)) {
      pos_ = start;
      return fail("number out of range");
    }
    out = d;
    return {};
  }

  // Only a view: the text must outlive the parser, as it does within parse().
  std::string_view s_;
  std::size_t pos_ = 0;
};

std::string with_position(const ParseError& e, std::string_view text) {
  std::size_t line = 1, column = 0;
  std::size_t end = std::min(e.offset + 1, text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 0;
    } else {
      ++column;
    }
  }
  return fmt::format("{} at line {} column {}", e.reason, line, column);
}

// Used only for error text: 3.0 gives `3.0` and 2.5 gives `2.5`. From 1e16 up the general format
// is used, which avoids long runs of digits.
std::string format_float(double d) {
  // Whole numbers keep a ".0" so they read as floating point, like the
  // page's own number formatting does for non-integers.
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e16) return fmt::format("{:.1f}", d);
  return fmt::format("{}", d);
}

template <class T>
Result<T> as_unsigned(const Json& v, const char* name) {
  // Must be tested first, because is_number_integer() is also true for unsigned values, and
  // reading a large one as signed would change it.
  if (v.is_number_unsigned()) {
    std::uint64_t u = v.get<std::uint64_t>();
    // Compared at full width before the narrowing cast: 300 read as u8 is an error rather than 44.
    if (u > std::numeric_limits<T>::max())
      return err(fmt::format("invalid value: integer `{}`, expected {}", u, name));
    return static_cast<T>(u);
  }
  if (v.is_number_integer()) {
    // Values built in code hold small numbers as signed integers.
    std::int64_t i = v.get<std::int64_t>();
    if (i >= 0 && static_cast<std::uint64_t>(i) <= std::numeric_limits<T>::max()) return static_cast<T>(i);
    return err(fmt::format("invalid value: integer `{}`, expected {}", i, name));
  }
  return err(fmt::format("invalid type: {}, expected {}", describe_unexpected(v), name));
}

}  // namespace

Result<Json> parse(std::string_view text) {
  auto r = Parser(text).document();
  if (!r) return err(with_position(r.error(), text));
  return std::move(r).value();
}

// Scalars are shown with their value, but lists and objects only by kind, which keeps error
// messages from carrying whole documents. Strings go through dump(), so they appear quoted and
// escaped.
std::string describe_unexpected(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return fmt::format("boolean `{}`", v.get<bool>());
    case Json::value_t::number_unsigned: return fmt::format("integer `{}`", v.get<std::uint64_t>());
    case Json::value_t::number_integer: return fmt::format("integer `{}`", v.get<std::int64_t>());
    case Json::value_t::number_float: return fmt::format("floating point `{}`", format_float(v.get<double>()));
    case Json::value_t::string: return "string " + dump(v);
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    default: return "value";
  }
}

// No conversion takes place: the number 5 is an error, not the text `5`.
Result<std::string> as_string(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  return err("invalid type: " + describe_unexpected(v) + ", expected a string");
}

Result<bool> as_bool(const Json& v) {
  if (v.is_boolean()) return v.get<bool>();
  return err("invalid type: " + describe_unexpected(v) + ", expected a boolean");
}

Result<std::uint8_t> as_u8(const Json& v) { return as_unsigned<std::uint8_t>(v, "u8"); }
Result<std::uint32_t> as_u32(const Json& v) { return as_unsigned<std::uint32_t>(v, "u32"); }
Result<std::uint64_t> as_u64(const Json& v) { return as_unsigned<std::uint64_t>(v, "u64"); }

Result<std::int64_t> as_i64(const Json& v) {
  // parse() stores non-negative integers as unsigned, so a parsed 5 takes the second branch and
  // only negatives, or signed values built in code, take this one.
  if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<std::int64_t>();
  if (v.is_number_unsigned()) {
    std::uint64_t u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return err(fmt::format("invalid value: integer `{}`, expected i64", u));
    return static_cast<std::int64_t>(u);
  }
  return err("invalid type: " + describe_unexpected(v) + ", expected i64");
}

// Integers are accepted too; above 2^53 they may lose precision in the conversion.
Result<double> as_f64(const Json& v) {
  if (v.is_number()) return v.get<double>();
  return err("invalid type: " + describe_unexpected(v) + ", expected f64");
}

// All or nothing: the first item that is not a string fails the whole list, and the error does not
// say which item it was. An empty list is valid.
Result<std::vector<std::string>> as_string_list(const Json& v) {
  if (!v.is_array()) return err("invalid type: " + describe_unexpected(v) + ", expected a sequence");
  std::vector<std::string> out;
  out.reserve(v.size());
  for (const auto& item : v) {
    auto s = as_string(item);
    if (!s) return err(std::move(s).error());
    out.push_back(std::move(s).value());
  }
  return out;
}

// `expected` is the phrase that ends the error message, so callers can name the structure they
// wanted.
Status expect_object(const Json& v, std::string_view expected) {
  if (v.is_object()) return {};
  return err("invalid type: " + describe_unexpected(v) + ", expected " + std::string(expected));
}

namespace {

// The compact text of the library's own writer, byte for byte, written in
// runs: the library escapes through a small buffer one byte at a time, which
// made large answers cost many times their copy.
class Writer {
 public:
  // Keeps a reference to the caller's string, which must outlive the writer; output is appended to
  // what it already holds.
  explicit Writer(std::string& out) : out_(out) {}

  void value(const Json& v) {
    switch (v.type()) {
      case Json::value_t::null: out_ += "null"; return;
      case Json::value_t::boolean: out_ += v.get<bool>() ? "true" : "false"; return;
      case Json::value_t::number_integer: number(v.get<std::int64_t>()); return;
      case Json::value_t::number_unsigned: number(v.get<std::uint64_t>()); return;
      case Json::value_t::string: string(v.get_ref<const std::string&>()); return;
      case Json::value_t::array: {
        out_ += '[';
        bool first = true;
        for (const auto& item : v) {
          if (!first) out_ += ',';
          first = false;
          value(item);
        }
        out_ += ']';
        return;
      }
      case Json::value_t::object: {
        out_ += '{';
        bool first = true;
        // Members are written in stored order. The parser appends them in text order, so parsing
        // and dumping keeps the order of the keys.
        for (const auto& [key, item] : v.get_ref<const Json::object_t&>()) {
          if (!first) out_ += ',';
          first = false;
          string(key);
          out_ += ':';
          value(item);
        }
        out_ += '}';
        return;
      }
      default:
        // Floating point (shortest round trip, "1.0" for whole numbers) and
        // binary values: small, so the library writes them.
        out_ += v.dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
  }

 private:
  template <class T>
  void number(T n) {
    // The longest 64-bit values, such as -9223372036854775808, take 20 characters, so to_chars
    // cannot run out of room. No terminator is needed because the end pointer is used.
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
    out_.append(buffer, end);
  }

  void string(std::string_view s) {
    // Marks the spot before the opening quote. If invalid UTF-8 turns up later, everything written
    // since is dropped and the library's text, which brings its own quotes, replaces it.
    std::size_t start = out_.size();
    out_ += '"';
    std::size_t i = 0;
    while (i < s.size()) {
      if (std::size_t run = plain_run(s, i)) {
        out_.append(s.data() + i, run);
        i += run;
        if (i >= s.size()) break;
      }
      unsigned char c = static_cast<unsigned char>(s[i]);
      if (c >= 0x80) {
        std::size_t n = utf8_length(s, i);
        if (n == 0) {
          // Invalid UTF-8: the library's replacement rules, for this text.
          out_.resize(start);
          out_ += Json(std::string(s)).dump(-1, ' ', false, Json::error_handler_t::replace);
          return;
        }
        out_.append(s.data() + i, n);
        i += n;
        continue;
      }
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\t': out_ += "\\t"; break;
        case '\n': out_ += "\\n"; break;
        case '\f': out_ += "\\f"; break;
        case '\r': out_ += "\\r"; break;
        default: {
          static constexpr char kHex[] = "0123456789abcdef";
          char escape[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
          out_.append(escape, sizeof escape);
        }
      }
      ++i;
    }
    out_ += '"';
  }

  std::string& out_;
};

// A lower bound of the text's size, so that the text grows without copies
// for answers made of a few long strings.
std::size_t size_hint(const Json& v, int depth = 0) {
  // Sets only the capacity that dump() reserves, so an imprecise figure costs memory or a
  // regrowth, not correctness. Escapes are not counted.
  switch (v.type()) {
    case Json::value_t::string: return v.get_ref<const std::string&>().size() + 2;
    case Json::value_t::array: {
      // Below this depth a flat guess stops the walk, so deep values are not fully traversed
      // twice.
      if (depth > 8) return 16;
      std::size_t n = 2;
      for (const auto& item : v) n += 1 + size_hint(item, depth + 1);
      return n;
    }
    case Json::value_t::object: {
      if (depth > 8) return 16;
      std::size_t n = 2;
      for (const auto& [key, item] : v.get_ref<const Json::object_t&>()) n += key.size() + 4 + size_hint(item, depth + 1);
      return n;
    }
    default: return 8;
  }
}

}  // namespace

std::string dump(const Json& value) {
  std::string out;
  out.reserve(size_hint(value));
  Writer(out).value(value);
  return out;
}

std::string dump_pretty(const Json& value, int indent) {
  // The replace handler matters: by default the library throws on invalid UTF-8 instead of
  // substituting it.
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tarvels::json
