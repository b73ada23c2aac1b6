#pragma once
// Packing the built web interface into one blob that the executable embeds.
// Used by the build-time packer and by tests; the running application only
// reads blobs (app_context/packed_assets.h).
//
// Blob layout, integers little-endian:
//   "TVASSET1"
//   u32 file count, u32 script-hash count, u32 page count
//   per file, keys strictly ascending: u32 key length, key, u64 offset, u64 size
//   per script hash: u32 length, text
//   per page: u32 key length, key, u32 n, n × (u32 length, script hash),
//             u32 m, m × (u32 length, style hash)
//   the compressed values, offsets counted from the first of them
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/result.h"

namespace tarvels::asset_pack {

inline constexpr std::string_view kMagic = "TVASSET1";

// Quality 9 with a 4 MiB window packs the interface to about a quarter of its
// size at a fraction of quality 11's time, so a full repack stays short.
inline constexpr int kBrotliQuality = 9;
inline constexpr int kBrotliWindowBits = 22;

struct PageHashes {
  std::string key;
  std::vector<std::string> scripts;
  std::vector<std::string> styles;
};

struct Contents {
  std::vector<std::pair<std::string, std::string>> files;  // key → compressed bytes
  std::vector<std::string> script_hashes;
  std::vector<PageHashes> pages;
};

Result<std::string> compress(std::string_view bytes);

// "'sha256-" + Base64 of the SHA-256 digest + "'", as a policy source.
std::string script_hash_source(std::string_view bytes);

// Every regular file under `dir` as "/relative/path"; a hash for every ".js"
// file and an entry without hashes for every ".html" page.
Result<Contents> pack_folder(const std::filesystem::path& dir);

// Sorts the files by key; duplicate keys are refused.
Result<std::string> write_blob(Contents contents);

}  // namespace tarvels::asset_pack
