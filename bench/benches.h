#pragma once

namespace tarvels::bench {

int assets_bench();
int ipc_bench();
int startup_bench();

}  // namespace tarvels::bench
