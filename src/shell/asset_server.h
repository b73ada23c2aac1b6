#pragma once
// Serving the asset scheme: one request address in, one response out.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvels {

class AssetTable;

struct AssetResponse {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;  // in order
  std::string body;
};

// `origin` is the application's asset origin ("tarvels-asset://localhost"),
// `csp` the configured policy text.
AssetResponse serve_asset(const AssetTable& assets, std::string_view origin, std::string_view csp,
                          std::string_view request_url);

}  // namespace tarvels
