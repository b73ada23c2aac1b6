/*
 * Bench entry points, whose results main ORs into its exit status.
 */
#pragma once

namespace tarvels::bench {

int assets_bench();
int ipc_bench();
int startup_bench();
int storage_bench();
int runner_bench();

}  // namespace tarvels::bench
