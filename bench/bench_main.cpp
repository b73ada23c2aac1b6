// tarvels_bench [assets|ipc|startup|storage|runner|all]: each prints its
// table and its ratio line. BENCH_QUICK=1 runs a few rounds only.
#include <cstdio>
#include <string>

#include "benches.h"
#include "common/memory.h"

int main(int argc, char** argv) {
  using namespace tarvels::bench;
  std::string which = argc > 1 ? argv[1] : "all";
  // As the application does (its run), so that the in-process floor and the
  // window in this process treat large blocks the same.
  tarvels::memory::keep_large_blocks();
  int status = 0;
  if (which == "assets" || which == "all") status |= assets_bench();
  if (which == "ipc" || which == "all") status |= ipc_bench();
  if (which == "startup" || which == "all") status |= startup_bench();
  if (which == "storage" || which == "all") status |= storage_bench();
  if (which == "runner" || which == "all") status |= runner_bench();
  if (which != "assets" && which != "ipc" && which != "startup" && which != "storage" && which != "runner" &&
      which != "all") {
    std::fprintf(stderr, "usage: tarvels_bench [assets|ipc|startup|storage|runner|all]\n");
    return 2;
  }
  return status;
}
