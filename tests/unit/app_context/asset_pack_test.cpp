/*
 * Checks the round trip of a web folder through the asset blob: pack_folder collects and
 * compresses the files, write_blob lays them out as one string, and PackedAssets opens that string
 * and serves each file by its key. The other tests feed in unusable folders, duplicate keys,
 * damaged blobs and broken brotli streams, which must come back as errors or missing values.
 * TempFolder supplies the files on disk, and large_script supplies text big enough to need
 * repeated decoding rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "app_context/asset_pack.h"
#include "app_context/packed_assets.h"

namespace tarvels {
namespace {

namespace fs = std::filesystem;

// Owns a folder under the system's temporary directory for the length of one test. Two random
// numbers in the name keep parallel runs apart.
class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("tarvels-pack-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  void write(const std::string& rel, const std::string& bytes) const {
    // rel must be relative: joining with an absolute path would discard path_ and write outside
    // the folder.
    auto p = path_ / rel;
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are written before the
    // folder is packed. Binary mode keeps line endings unchanged.
    std::ofstream(p, std::ios::binary) << bytes;
  }

 private:
  fs::path path_;
};

// Text that compresses poorly enough to span many 4 KiB decoder rounds.
std::string large_script() {
  // The fixed seed makes each call return the same text, since the standard defines the output of
  // mt19937.
  std::mt19937 gen(7);
  std::string s;
  while (s.size() < 300'000) s += "const v" + std::to_string(gen()) + " = " + std::to_string(gen()) + ";\n";
  return s;
}

TEST(AssetPack, PacksAFolderAndReadsItBack) {
  TempFolder dir;
  // Three of the nine files are scripts, and two of those hold the same "abc", which is what the
  // hash count below relies on. The favicon gives its length of 11 because its zero bytes would
  // otherwise end the string early.
  const std::map<std::string, std::string> files = {
      {"index.html", "<!doctype html><div id=\"root\"></div>"},
      {"favicon.png", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
      {"assets/index-AbCd_123.js", "abc"},
      {"assets/same-AbCd_456.js", "abc"},
      {"assets/big-Zz9-xY0q.js", large_script()},
      {"assets/index-QwEr5678.css", "body{margin:0}"},
      {"fonts/Sans.woff2", "wOF2 font bytes"},
      {"empty.txt", ""},
      {"probe.html", "<!doctype html>"},
  };
  for (const auto& [rel, bytes] : files) dir.write(rel, bytes);

  auto contents = asset_pack::pack_folder(dir.path());
  ASSERT_TRUE(contents) << contents.error();
  auto blob = asset_pack::write_blob(std::move(contents).value());
  ASSERT_TRUE(blob) << blob.error();
  auto table = PackedAssets::open_owned(std::move(blob).value());
  ASSERT_TRUE(table) << table.error();

  std::vector<std::string> expected_keys;
  for (const auto& [rel, bytes] : files) expected_keys.push_back("/" + rel);
  std::sort(expected_keys.begin(), expected_keys.end());
  EXPECT_EQ(table->keys(), expected_keys);
  for (const auto& [rel, bytes] : files) {
    auto got = table->get("/" + rel);
    ASSERT_TRUE(got) << rel;
    EXPECT_EQ(*got, bytes) << rel;
  }
  EXPECT_FALSE(table->get("index.html")) << "keys carry their leading slash";
  EXPECT_FALSE(table->get("/INDEX.HTML")) << "lookup is by exact key";
  EXPECT_FALSE(table->contains("/assets"));

  // One hash per script source, however many chunks hold it; the digest of
  // "abc" is the standard test vector.
  auto hashes = table->script_hashes("/index.html");
  ASSERT_EQ(hashes.size(), 2u);
  EXPECT_EQ(std::count(hashes.begin(), hashes.end(), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='"), 1);
  EXPECT_EQ(std::count(hashes.begin(), hashes.end(), asset_pack::script_hash_source(files.at("assets/big-Zz9-xY0q.js"))), 1);
  // 53 is the opening quote and "sha256-" with 8 characters, 44 of base64 for a 32-byte digest,
  // and the closing quote.
  for (const auto& h : hashes) EXPECT_EQ(h.size(), 53u) << h;
  // Pages have no inline scripts or styles of their own.
  EXPECT_EQ(table->script_hashes("/probe.html"), hashes);
  EXPECT_TRUE(table->style_hashes("/index.html").empty());
}

TEST(AssetPack, RefusesFoldersThatCannotServe) {
  TempFolder dir;
  dir.write("assets/a.js", "1");
  auto no_index = asset_pack::pack_folder(dir.path());
  ASSERT_FALSE(no_index);
  EXPECT_EQ(no_index.error(), "no index.html in " + dir.path().string());

  auto missing = asset_pack::pack_folder(dir.path() / "nothing");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().rfind("not a folder: ", 0), 0u) << missing.error();

  // Built by hand because a real folder cannot hold two files of the same name.
  asset_pack::Contents twice;
  twice.files = {{"/a.js", "x"}, {"/a.js", "y"}};
  auto blob = asset_pack::write_blob(twice);
  ASSERT_FALSE(blob);
  EXPECT_EQ(blob.error(), "duplicate asset key /a.js");
}

TEST(AssetPack, CorruptBlobsDoNotOpen) {
  asset_pack::Contents contents;
  // Contents carries bytes that are already compressed, so entries made by hand have to go through
  // compress first.
  contents.files = {{"/index.html", asset_pack::compress("<p>").value()},
                    {"/a.js", asset_pack::compress("1").value()}};
  contents.script_hashes = {asset_pack::script_hash_source("1")};
  contents.pages = {{"/index.html", {"'sha256-x'"}, {}}};
  auto blob = asset_pack::write_blob(contents).value();
  ASSERT_TRUE(PackedAssets::open(blob));

  // Every cut short version fails cleanly (the data area is last, so only
  // cuts into it can still parse the index; those fail on the offsets).
  for (std::size_t n = 0; n < blob.size(); ++n)
    EXPECT_FALSE(PackedAssets::open(std::string_view(blob).substr(0, n))) << "cut at " << n;

  auto bad_magic = blob;
  // Damages a copy, which leaves the intact blob for the next case.
  bad_magic[0] = 'X';
  auto opened = PackedAssets::open(bad_magic);
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error(), "asset blob: not an asset blob");

  auto huge_count = blob;
  // Inflates the count far beyond the two files stored, so open has to check it against the blob's
  // real size before walking the index.
  huge_count[8] = '\xff';
  huge_count[9] = '\xff';
  EXPECT_FALSE(PackedAssets::open(huge_count));
}

TEST(AssetPack, DecompressionFailuresAreMissingValues) {
  const std::string text = large_script();
  auto packed = asset_pack::compress(text).value();
  ASSERT_GT(packed.size(), 4096u);
  EXPECT_EQ(brotli_decompress(packed), text);
  // Empty text still packs to a stream of at least one byte, because the empty input below does
  // not decode.
  EXPECT_EQ(brotli_decompress(asset_pack::compress("").value()), "");

  struct Case {
    const char* name;
    std::string bytes;
  };
  // A stream that stops early must give no value at all instead of the text decoded so far, even
  // if just its last byte is gone.
  const Case cases[] = {
      {"empty input", ""},
      {"not brotli", "this is not a brotli stream at all"},
      {"cut short", packed.substr(0, packed.size() / 2)},
      {"cut by one byte", packed.substr(0, packed.size() - 1)},
  };
  for (const auto& c : cases) EXPECT_FALSE(brotli_decompress(c.bytes)) << c.name;
}

}  // namespace
}  // namespace tarvels
