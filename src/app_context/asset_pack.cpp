/*
 * Turns a folder of built web files into one binary blob in two steps. pack_folder walks the
 * folder, compresses the file contents and gathers script hashes and page entries into a Contents
 * value; write_blob then orders the files and serializes that value into one string. The put_
 * helpers append little-endian integers and length-prefixed text to the string. Failures travel
 * back as Result errors, and a partly written string is dropped with them.
 */
#include "app_context/asset_pack.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include <brotli/encode.h>
#include <openssl/evp.h>

namespace tarvels::asset_pack {
namespace {

// Shifting out the low byte first fixes the byte order whatever the host uses: 300 becomes 2C 01
// 00 00.
void put_u32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

void put_u64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// Guards the narrowing casts to u32 below; a truncated count or length would make a reader
// misplace everything that follows it.
bool fits_u32(std::size_t n) { return n <= std::numeric_limits<std::uint32_t>::max(); }

Result<void> put_text(std::string& out, std::string_view text) {
  if (!fits_u32(text.size())) return err("text too long for the asset blob");
  put_u32(out, static_cast<std::uint32_t>(text.size()));
  out.append(text);
  return {};
}

// An item that fails leaves the count and the earlier items in `out`, so the caller has to give up
// the whole string on an error.
Result<void> put_list(std::string& out, const std::vector<std::string>& list) {
  if (!fits_u32(list.size())) return err("list too long for the asset blob");
  put_u32(out, static_cast<std::uint32_t>(list.size()));
  for (const auto& s : list)
    if (auto r = put_text(out, s); !r) return r;
  return {};
}

// Binary mode keeps line endings as they are on disk, so the script hashes are taken over the
// exact bytes that get packed.
Result<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return err("cannot open " + path.string());
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return err("cannot read " + path.string());
  return bytes;
}

}  // namespace

Result<std::string> compress(std::string_view bytes) {
  std::size_t size = BrotliEncoderMaxCompressedSize(bytes.size());
  if (size == 0) return err("file too large to compress");
  std::string out(size, '\0');
  // `size` goes in as the capacity of `out` and comes back as the length of the stream, hence the
  // resize afterwards.
  if (!BrotliEncoderCompress(kBrotliQuality, kBrotliWindowBits, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data())))
    return err("brotli compression failed");
  out.resize(size);
  return out;
}

// Takes the plain bytes, not the compressed ones, because a browser hashes the script text it is
// about to run.
std::string script_hash_source(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digest_len = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &digest_len, EVP_sha256(), nullptr);
  // Base64 turns each started group of 3 bytes into 4 characters, and EVP_EncodeBlock adds a
  // terminating NUL that its result does not count. A 32-byte digest gives 44 characters.
  unsigned char b64[4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1];
  int n = EVP_EncodeBlock(b64, digest, static_cast<int>(digest_len));
  return "'sha256-" + std::string(reinterpret_cast<char*>(b64), static_cast<std::size_t>(n)) + "'";
}

Result<Contents> pack_folder(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return err("not a folder: " + dir.string());
  Contents contents;
  fs::recursive_directory_iterator it(dir, ec), end;
  if (ec) return err("cannot list " + dir.string() + ": " + ec.message());
  for (; it != end; it.increment(ec)) {
    if (ec) return err("cannot list " + dir.string() + ": " + ec.message());
    if (!it->is_regular_file(ec)) continue;
    // With `dir` as "dist", the file "dist/assets/a.js" gets the key "/assets/a.js";
    // generic_string keeps forward slashes on any platform.
    std::string key = "/" + it->path().lexically_relative(dir).generic_string();
    auto bytes = read_file(it->path());
    if (!bytes) return err(bytes.error());
    auto packed = compress(*bytes);
    if (!packed) return err(key + ": " + packed.error());
    if (key.ends_with(".js")) contents.script_hashes.push_back(script_hash_source(*bytes));
    if (key.ends_with(".html")) contents.pages.push_back({key, {}, {}});
    // Has to come last in the loop body, since it moves `key` away after the suffix tests and the
    // page entry have used it.
    contents.files.emplace_back(std::move(key), std::move(packed).value());
  }
  // A failed increment turns the iterator into the end iterator, so the loop stops and the error
  // is still waiting in `ec` here.
  if (ec) return err("cannot list " + dir.string() + ": " + ec.message());
  bool has_index = std::any_of(contents.files.begin(), contents.files.end(),
                               [](const auto& f) { return f.first == "/index.html"; });
  if (!has_index) return err("no index.html in " + dir.string());
  // Directory order varies between machines; the blob should not.
  std::sort(contents.script_hashes.begin(), contents.script_hashes.end());
  // Bundlers may emit two chunks with the same bytes; the policy names each
  // source once.
  contents.script_hashes.erase(std::unique(contents.script_hashes.begin(), contents.script_hashes.end()),
                               contents.script_hashes.end());
  std::sort(contents.pages.begin(), contents.pages.end(),
            [](const PageHashes& a, const PageHashes& b) { return a.key < b.key; });
  return contents;
}

// Takes the contents by value so that it can sort the files without touching the caller's copy.
Result<std::string> write_blob(Contents contents) {
  auto& files = contents.files;
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // After the sort equal keys are neighbours, so comparing adjacent pairs finds any duplicate.
  for (std::size_t i = 1; i < files.size(); ++i)
    if (files[i - 1].first == files[i].first) return err("duplicate asset key " + files[i].first);
  if (!fits_u32(files.size()) || !fits_u32(contents.script_hashes.size()) || !fits_u32(contents.pages.size()))
    return err("too many entries for the asset blob");

  std::string out(kMagic);
  put_u32(out, static_cast<std::uint32_t>(files.size()));
  put_u32(out, static_cast<std::uint32_t>(contents.script_hashes.size()));
  put_u32(out, static_cast<std::uint32_t>(contents.pages.size()));
  // Running total of the compressed sizes: files of 10, 25 and 5 bytes get the offsets 0, 10 and
  // 35.
  std::uint64_t offset = 0;
  for (const auto& [key, data] : files) {
    if (auto r = put_text(out, key); !r) return err(r.error());
    put_u64(out, offset);
    put_u64(out, data.size());
    offset += data.size();
  }
  for (const auto& hash : contents.script_hashes)
    if (auto r = put_text(out, hash); !r) return err(r.error());
  for (const auto& page : contents.pages) {
    if (auto r = put_text(out, page.key); !r) return err(r.error());
    if (auto r = put_list(out, page.scripts); !r) return err(r.error());
    if (auto r = put_list(out, page.styles); !r) return err(r.error());
  }
  // The values must follow in the same order as the index above, or the offsets would point at the
  // wrong files.
  for (const auto& file : files) out += file.second;
  return out;
}

}  // namespace tarvels::asset_pack
