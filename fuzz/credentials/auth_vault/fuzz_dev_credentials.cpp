// The development build's credential file, which a developer may edit by hand.
#include <cstdint>
#include <string_view>

#include "credentials/auth_vault/file_backend.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvels;
  static const auto path = fuzzing::fuzz_home() / "dev" / "credentials.json";
  fuzzing::write_scratch(path, std::string_view(reinterpret_cast<const char*>(data), size));
  auth_vault::FileCredentialBackend backend(path);
  (void)auth_vault::FileCredentialBackend::load(path);
  (void)backend.read("app.tarvels.desktop.dev", "access_token");
  return 0;
}
