#pragma once
#include <string>
#include <string_view>

namespace tarvels::text {

// Trims every Unicode White_Space character at both ends (not only ASCII),
// as texts typed into the web interface or read from other programs expect.
std::string_view trim(std::string_view s);
std::string_view trim_start(std::string_view s);
std::string_view trim_end(std::string_view s);

// Replaces each invalid UTF-8 sequence with U+FFFD, so that child output and
// files of other programs can always be logged and answered as text.
std::string lossy_utf8(std::string_view bytes);
bool is_valid_utf8(std::string_view bytes);

bool starts_with_ignore_ascii_case(std::string_view s, std::string_view prefix);
bool equals_ignore_ascii_case(std::string_view a, std::string_view b);
std::string to_ascii_lower(std::string_view s);
bool has_control_chars(std::string_view s);

// Replaces {} placeholders in order; a small helper for the fixed message texts.
std::string replace_all(std::string s, std::string_view from, std::string_view to);

}  // namespace tarvels::text
