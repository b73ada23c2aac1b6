#pragma once
// The two encoders of the AI tools' hand-off links.
#include <string>
#include <string_view>

namespace tarvels::ai_tools {

// Every UTF-8 byte but the letters, digits and "-", ".", "_", "~" as %XX
// with upper-case hexadecimal digits.
std::string encode_url_component(std::string_view text);

// A "file://" URI of a folder path: backslashes as slashes, "//host/..."
// as the authority, a drive letter kept unencoded, every other path
// segment encoded as a component.
std::string folder_file_uri(std::string_view path);

}  // namespace tarvels::ai_tools
