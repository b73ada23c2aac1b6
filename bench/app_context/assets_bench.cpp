// Serving the embedded interface: every asset decompressed and served once
// per round, against copying the same uncompressed bytes from memory.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app_context/assets.h"
#include "app_context/context.h"
#include "benches.h"
#include "shell/asset_server.h"
#include "shell/shell.h"
#include "stats.h"

namespace tarvels::bench {

int assets_bench() {
  const AssetTable& table = embedded_assets();
  auto context = build_app_context();
  std::vector<std::string> urls, plain;
  std::size_t total = 0;
  for (const auto& key : table.keys()) {
    auto bytes = table.get(key);
    // A key without bytes is left out of both lists, so the two timed loops handle the same assets
    // and total covers them.
    if (!bytes) continue;
    urls.push_back(std::string(shell::kAssetOrigin) + key);
    total += bytes->size();
    plain.push_back(std::move(*bytes));
  }
  if (urls.empty()) {
    std::printf("assets: this build embeds no web interface\n");
    return 1;
  }
  const int rounds = quick() ? 3 : 40;
  std::vector<double> serve_s, copy_s;
  std::string sink;
  std::size_t served = 0;
  for (int r = 0; r < rounds; ++r) {
    double t0 = now_s();
    for (const auto& url : urls) {
      auto response = serve_asset(table, shell::kAssetOrigin, context.csp, url);
      // Adding up the sizes uses each response, so the compiler has less room to drop the work
      // being timed.
      served += response.body.size();
    }
    double t1 = now_s();
    for (const auto& bytes : plain) {
      // The same string is reused across rounds, so once it has grown to the largest asset the
      // copies need no new allocation.
      sink.assign(bytes.data(), bytes.size());  // what a response body costs without the table
      served += sink.size() & 1;
    }
    double t2 = now_s();
    serve_s.push_back(t1 - t0);
    copy_s.push_back(t2 - t1);
  }
  double mb = static_cast<double>(total) / 1e6;
  // Throughput from the median time of a whole round: 6 MB in 0.03 s is 200 MB/s.
  double serve = mb / median(serve_s), copy = mb / median(copy_s);
  std::printf("\n== Asset serving: %zu assets, %s MB uncompressed, median of %d rounds\n", urls.size(),
              fixed(mb, 3).c_str(), rounds);
  print_row({"path", "MB/s"}, {34, 12});
  print_row({"decompress and serve (application)", fixed(serve, 1)}, {34, 12});
  print_row({"copy from memory (floor)", fixed(copy, 1)}, {34, 12});
  // Both speeds cover the same bytes, so floor speed over serving speed equals serving time over
  // floor time: 2000 against 200 MB/s prints 10.0x.
  std::printf("ratio assets: application / floor time = %sx\n", fixed(copy / serve, 1).c_str());
  return served > 0 ? 0 : 1;
}

}  // namespace tarvels::bench
