#pragma once
// The asset table over a packed blob (layout in app_context/asset_pack.h).
// Values stay compressed; every lookup decompresses again.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_context/assets.h"
#include "common/result.h"

namespace tarvels {

// Nothing when the stream does not decode to its end.
std::optional<std::string> brotli_decompress(std::string_view compressed);

class PackedAssets final : public AssetTable {
 public:
  // `blob` must outlive the table (the embedded blob lives as long as the
  // process).
  static Result<PackedAssets> open(std::string_view blob);
  static Result<PackedAssets> open_owned(std::string blob);

  std::optional<std::string> get(std::string_view key) const override;
  bool contains(std::string_view key) const override;
  std::vector<std::string> keys() const override;
  std::vector<std::string> script_hashes(std::string_view page_key) const override;
  std::vector<std::string> style_hashes(std::string_view page_key) const override;

 private:
  struct Entry {
    std::string_view key;
    std::string_view data;
  };
  struct Page {
    std::string_view key;
    std::vector<std::string_view> scripts, styles;
  };

  PackedAssets() = default;
  const Entry* find(std::string_view key) const;
  const Page* find_page(std::string_view key) const;

  std::shared_ptr<const std::string> owned_;
  std::vector<Entry> entries_;  // ascending keys
  std::vector<std::string_view> script_hashes_;
  std::vector<Page> pages_;
};

}  // namespace tarvels
