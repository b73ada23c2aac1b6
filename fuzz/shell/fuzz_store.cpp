// A key-value store file as found on disk: opened, read, changed and saved.
#include <cstdint>
#include <string_view>

#include "common/json.h"
#include "fuzz_support.h"
#include "shell/store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvels;
  static const auto path = fuzzing::fuzz_home() / "stores" / "fuzz.json";
  fuzzing::write_scratch(path, std::string_view(reinterpret_cast<const char*>(data), size));
  auto store = shell::Store::open(path);
  if (!store) return 0;
  auto& s = **store;
  for (const auto& [key, value] : s.entries()) (void)s.get(key);
  s.set("fuzz", Json::object({{"n", s.length()}}));
  (void)s.save();
  (void)s.reload();
  return 0;
}
