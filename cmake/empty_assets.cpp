// The asset table of a build without the web interface.
#include "app_context/assets.h"

namespace tarvels {
namespace {
class EmptyAssets final : public AssetTable {
 public:
  std::optional<std::string> get(std::string_view) const override { return std::nullopt; }
  bool contains(std::string_view) const override { return false; }
  std::vector<std::string> keys() const override { return {}; }
  std::vector<std::string> script_hashes(std::string_view) const override { return {}; }
  std::vector<std::string> style_hashes(std::string_view) const override { return {}; }
};
}  // namespace

const AssetTable& embedded_assets() {
  static const EmptyAssets table;
  return table;
}
}  // namespace tarvels
