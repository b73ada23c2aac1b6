// The command-line program's pending login request, a file it writes: the
// first line of the input is the code the page asks about, the rest the file.
#include <cstdint>
#include <string_view>

#include "credentials/cli_desktop_sign_in/cli_login_request.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvels;
  static const auto folder = fuzzing::fuzz_home() / "login-request";
  std::string_view input(reinterpret_cast<const char*>(data), size);
  auto newline = input.find('\n');
  auto code = input.substr(0, newline == std::string_view::npos ? input.size() : newline);
  auto file = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  fuzzing::write_scratch(folder / "desktop-login-request.json", file);
  (void)cli_login_request::request_matches_in(folder, code, 1'700'000'000'000ULL);
  return 0;
}
