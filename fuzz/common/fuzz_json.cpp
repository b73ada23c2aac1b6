// The strict reader: every input either reads or answers an error text, and
// what reads is written back to something that reads to the same value.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvels;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = json::parse(text);
  if (!parsed) {
    if (parsed.error().empty()) std::abort();
    return 0;
  }
  const Json& value = *parsed;
  (void)json::as_u8(value);
  (void)json::as_u32(value);
  (void)json::as_u64(value);
  (void)json::as_i64(value);
  (void)json::as_f64(value);
  (void)json::as_string_list(value);
  (void)json::describe_unexpected(value);
  auto again = json::parse(json::dump(value));
  if (!again || *again != value) std::abort();
  return 0;
}
