#pragma once
// The web interface packed into the executable: brotli-compressed files
// looked up by exact key ("/index.html", "/assets/index-1a2b3c4d.js").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvels {

class AssetTable {
 public:
  virtual ~AssetTable() = default;
  // The decompressed bytes, or nothing when the key is absent or its bytes
  // do not decompress.
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  virtual bool contains(std::string_view key) const = 0;
  virtual std::vector<std::string> keys() const = 0;
  // "'sha256-…'" of every script asset, then the page's own hashes.
  virtual std::vector<std::string> script_hashes(std::string_view page_key) const = 0;
  virtual std::vector<std::string> style_hashes(std::string_view page_key) const = 0;
};

// The table linked into this executable (empty in a build without the web
// interface).
const AssetTable& embedded_assets();

}  // namespace tarvels
