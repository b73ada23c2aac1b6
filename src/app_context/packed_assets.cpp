/*
 * Reads a packed blob and serves its files, keys and hashes. PackedAssets::open walks the header
 * and index once with a bounds-checked Reader, validates counts, key order and data ranges, and
 * keeps string views into the blob instead of copies. Lookups then search those views, and get
 * runs brotli_decompress on the value it finds. Since the table is made of views, the blob's bytes
 * must stay in place as long as the table is used; open_owned ensures this by keeping the string
 * alive with the table.
 */
#include "app_context/packed_assets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include <brotli/decode.h>

#include "app_context/asset_pack.h"

namespace tarvels {
namespace {

// Size of the two stack buffers through which the decoder is fed and drained.
constexpr std::size_t kChunk = 4096;

struct DecoderDeleter {
  void operator()(BrotliDecoderState* s) const { BrotliDecoderDestroyInstance(s); }
};

// A cursor over untrusted-length data. `pos_` never passes the end, because it advances only after
// a length check, so `bytes_.size() - pos_` cannot wrap around. After a method returns false its
// output may be unset or partly filled and must not be used.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool u32(std::uint32_t& v) {
    std::uint64_t wide;
    if (!fixed(4, wide)) return false;
    v = static_cast<std::uint32_t>(wide);
    return true;
  }
  bool u64(std::uint64_t& v) { return fixed(8, v); }
  bool text(std::string_view& out) {
    std::uint32_t n;
    // Compares the length with what is left rather than adding it to `pos_`, so a huge length
    // cannot overflow the sum.
    if (!u32(n) || bytes_.size() - pos_ < n) return false;
    out = bytes_.substr(pos_, n);
    pos_ += n;
    return true;
  }
  bool list(std::vector<std::string_view>& out) {
    std::uint32_t n;
    if (!u32(n)) return false;
    // Each item takes at least its length field, which bounds a corrupt count.
    if (n > (bytes_.size() - pos_) / 4) return false;
    out.resize(n);
    for (auto& item : out)
      if (!text(item)) return false;
    return true;
  }
  bool skip(std::string_view prefix) {
    if (bytes_.substr(pos_, prefix.size()) != prefix) return false;
    pos_ += prefix.size();
    return true;
  }
  std::size_t remaining() const { return bytes_.size() - pos_; }
  std::string_view rest() const { return bytes_.substr(pos_); }

 private:
  bool fixed(int n, std::uint64_t& v) {
    if (bytes_.size() - pos_ < static_cast<std::size_t>(n)) return false;
    v = 0;
    // Goes through unsigned char first, since a plain char of 0x80 or more could be negative and
    // smear sign bits over the higher bytes. The bytes 2C 01 00 00 give 44 + 256 = 300.
    for (int i = 0; i < n; ++i) v |= std::uint64_t(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    pos_ += n;
    return true;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

// Streams through fixed buffers because the blob does not record the unpacked size. Empty input
// yields nothing, since the decoder asks for more at once and none is left.
std::optional<std::string> brotli_decompress(std::string_view compressed) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;
  std::string out;
  out.reserve(compressed.size());
  std::array<std::uint8_t, kChunk> input;
  std::array<std::uint8_t, kChunk> output;
  std::size_t consumed = 0;
  std::size_t avail_in = 0;
  const std::uint8_t* next_in = input.data();
  for (;;) {
    // Refills only when the decoder has used up the previous chunk; otherwise `next_in` still
    // points at unread bytes that a copy would overwrite.
    if (avail_in == 0 && consumed < compressed.size()) {
      avail_in = std::min(kChunk, compressed.size() - consumed);
      std::memcpy(input.data(), compressed.data() + consumed, avail_in);
      consumed += avail_in;
      next_in = input.data();
    }
    std::size_t avail_out = output.size();
    std::uint8_t* next_out = output.data();
    auto result = BrotliDecoderDecompressStream(decoder.get(), &avail_in, &next_in, &avail_out, &next_out, nullptr);
    // Appends before looking at the result, because the call that reports success may also have
    // produced the last bytes.
    out.append(reinterpret_cast<const char*>(output.data()), output.size() - avail_out);
    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        if (avail_in == 0 && consumed == compressed.size()) return std::nullopt;  // cut short
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        break;
      default:
        return std::nullopt;
    }
  }
}

// The string moves to its final heap place before open takes views into it. Moving it afterwards
// could leave the views dangling, as a short string may store its characters inside the object.
// Copies of the table share the one string.
Result<PackedAssets> PackedAssets::open_owned(std::string blob) {
  auto owned = std::make_shared<const std::string>(std::move(blob));
  auto table = open(*owned);
  if (!table) return err(table.error());
  table->owned_ = std::move(owned);
  return table;
}

Result<PackedAssets> PackedAssets::open(std::string_view blob) {
  Reader r(blob);
  auto corrupt = [](std::string_view what) { return err("asset blob: " + std::string(what)); };
  if (!r.skip(asset_pack::kMagic)) return corrupt("not an asset blob");
  std::uint32_t file_count, hash_count, page_count;
  if (!r.u32(file_count) || !r.u32(hash_count) || !r.u32(page_count)) return corrupt("header cut short");
  // A file entry takes at least 20 bytes, a hash or page at least 4.
  if (file_count > r.remaining() / 20 || hash_count > r.remaining() / 4 || page_count > r.remaining() / 4)
    return corrupt("counts larger than the blob");

  PackedAssets table;
  struct Span {
    std::uint64_t offset, size;
  };
  std::vector<Span> spans(file_count);
  table.entries_.resize(file_count);
  for (std::uint32_t i = 0; i < file_count; ++i) {
    if (!r.text(table.entries_[i].key) || !r.u64(spans[i].offset) || !r.u64(spans[i].size))
      return corrupt("file index cut short");
    // find does a binary search and relies on this order; the strict comparison also rules out
    // duplicate keys.
    if (i > 0 && !(table.entries_[i - 1].key < table.entries_[i].key)) return corrupt("keys out of order");
  }
  table.script_hashes_.resize(hash_count);
  for (auto& hash : table.script_hashes_)
    if (!r.text(hash)) return corrupt("script hashes cut short");
  table.pages_.resize(page_count);
  for (auto& page : table.pages_)
    if (!r.text(page.key) || !r.list(page.scripts) || !r.list(page.styles)) return corrupt("page hashes cut short");
  // Offsets count from here, so the ranges can be checked only after the whole index has been
  // read.
  std::string_view data = r.rest();
  for (std::uint32_t i = 0; i < file_count; ++i) {
    // Subtracting avoids a sum that could wrap in 64 bits. With 100 bytes of data, offset 90 and
    // size 20 fail because 20 is more than the 10 left; offset 100 with size 0 passes.
    if (spans[i].offset > data.size() || spans[i].size > data.size() - spans[i].offset)
      return corrupt("file outside the blob");
    table.entries_[i].data = data.substr(spans[i].offset, spans[i].size);
  }
  return table;
}

// lower_bound gives the first key not less than the wanted one, which may be a different key or
// the end, hence both tests.
const PackedAssets::Entry* PackedAssets::find(std::string_view key) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const Entry& e, std::string_view k) { return e.key < k; });
  return it != entries_.end() && it->key == key ? &*it : nullptr;
}

// A linear scan, as open does not require the pages to be in any order; the first match wins.
const PackedAssets::Page* PackedAssets::find_page(std::string_view key) const {
  for (const auto& page : pages_)
    if (page.key == key) return &page;
  return nullptr;
}

std::optional<std::string> PackedAssets::get(std::string_view key) const {
  const Entry* e = find(key);
  if (!e) return std::nullopt;
  return brotli_decompress(e->data);
}

bool PackedAssets::contains(std::string_view key) const { return find(key) != nullptr; }

std::vector<std::string> PackedAssets::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.emplace_back(e.key);
  return out;
}

// The shared hashes are returned even for an unknown page; a known page adds its own after them.
std::vector<std::string> PackedAssets::script_hashes(std::string_view page_key) const {
  std::vector<std::string> out(script_hashes_.begin(), script_hashes_.end());
  if (const Page* page = find_page(page_key)) out.insert(out.end(), page->scripts.begin(), page->scripts.end());
  return out;
}

std::vector<std::string> PackedAssets::style_hashes(std::string_view page_key) const {
  std::vector<std::string> out;
  if (const Page* page = find_page(page_key)) out.assign(page->styles.begin(), page->styles.end());
  return out;
}

}  // namespace tarvels
