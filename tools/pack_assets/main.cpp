// Build-time packer: turns the web build folder into the blob that the
// executables embed.
//
//   tarvels-pack-assets <built web folder> <blob file>
//
// The blob is rewritten only when its bytes change, so that an unchanged
// interface does not relink every executable.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "app_context/asset_pack.h"

namespace fs = std::filesystem;
using namespace tarvels;

namespace {

bool same_content(const fs::path& path, const std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return old == bytes;
}

bool write_replacing(const fs::path& path, const std::string& bytes) {
  fs::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <built web folder> <blob file>\n", argv[0]);
    return 2;
  }
  fs::path dir = argv[1], blob_path = argv[2];
  auto contents = asset_pack::pack_folder(dir);
  if (!contents) {
    std::fprintf(stderr, "pack_assets: %s\n", contents.error().c_str());
    return 1;
  }
  std::size_t files = contents->files.size(), hashes = contents->script_hashes.size(), packed = 0;
  for (const auto& f : contents->files) packed += f.second.size();
  auto blob = asset_pack::write_blob(std::move(contents).value());
  if (!blob) {
    std::fprintf(stderr, "pack_assets: %s\n", blob.error().c_str());
    return 1;
  }
  if (!same_content(blob_path, *blob) && !write_replacing(blob_path, *blob)) {
    std::fprintf(stderr, "pack_assets: cannot write %s\n", blob_path.string().c_str());
    return 1;
  }
  std::printf("pack_assets: %zu files, %zu script hashes, %zu bytes compressed\n", files, hashes, packed);
  return 0;
}
