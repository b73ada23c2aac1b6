// The asset table over the blob that assets_blob.S includes.
#include <cstddef>
#include <stdexcept>

#include "app_context/packed_assets.h"

extern "C" {
extern const char tarvels_assets_blob[];
extern const char tarvels_assets_blob_end[];
}

namespace tarvels {

const AssetTable& embedded_assets() {
  // A blob that does not read is a broken build: the context build fails.
  static const PackedAssets table = [] {
    auto size = static_cast<std::size_t>(tarvels_assets_blob_end - tarvels_assets_blob);
    auto opened = PackedAssets::open({tarvels_assets_blob, size});
    if (!opened) throw std::runtime_error("embedded web interface: " + opened.error());
    return std::move(opened).value();
  }();
  return table;
}

}  // namespace tarvels
