// The program's answers: exit status, standard output and error from the
// input, read for each argument vector whose answer shape is checked.
#include <cstdint>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/json.h"
#include "common/process.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvels;
  static const std::vector<std::vector<std::string>> vectors = {
      {"roots", "list", "--hook-health", "--json"},
      {"roots", "inspect", "--root", "/r", "--json"},
      {"roots", "context", "--json"},
      {"roots", "disable-codex", "--root", "/r", "--json"},
      {"hooks", "codex", "repair", "--json"},
      {"hooks", "codex", "approve", "--json"},
      {"agent", "device", "--json"},
      {"skills", "sync", "--built-in-only", "--json"},
      {"doctor", "--fix", "--no-report", "--json"},
      {"mcp", "hosts", "--json"},
      {"mcp", "capabilities", "--json"},
      {"init", "--answers-json", "{}", "--dry-run", "--json"},
  };
  FuzzedDataProvider in(data, size);
  const auto& args = vectors[in.ConsumeIntegralInRange<std::size_t>(0, vectors.size() - 1)];
  process::Output out;
  out.status = in.ConsumeBool() ? process::ExitStatus::exited_with(0)
                                : process::ExitStatus::exited_with(in.ConsumeIntegralInRange<int>(1, 255));
  out.stderr_bytes = in.ConsumeRandomLengthString(4096);
  out.stdout_bytes = in.ConsumeRemainingBytesAsString();
  // An empty error text is the program's own when it says so; any answer is
  // fine as long as reading it is safe.
  (void)bundled_cli::read_cli_answer(out, args);
  return 0;
}
