/*
 * Tests how the asset server turns a URL into a response from a table of brotli-compressed files.
 * Most tests build a small table from a fixture, call `serve_asset` with an origin, a policy and a
 * URL, and check status, body and headers. Pages also carry a Content-Security-Policy, which is
 * split back into directives so that its added hashes and nonces can be compared with values
 * computed here. The last test applies the same checks to the assets built into the application.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include <openssl/evp.h>

#include "app_context/asset_pack.h"
#include "app_context/context.h"
#include "app_context/packed_assets.h"
#include "shell/asset_server.h"

namespace tarvels {
namespace {

constexpr std::string_view kOrigin = "tarvels-asset://localhost";

const char* const kIndex = "<!doctype html><html lang=\"en\"><body><div id=\"root\"></div></body></html>";
const char* const kAbout = "<!DOCTYPE html><title>About</title>";
const char* const kDocs = "<html><body>docs</body></html>";
const char* const kEntry = "import './chunk-Zz_9-x0Y.js';console.log('entry');";
const char* const kChunk = "export const x = 1;";
// The lengths are given because both values contain NUL bytes, at which a plain literal would be
// cut. They must match the bytes written: 8 for the signature, 4 for the length and 4 for the name
// make 16.
const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
const std::string kWasm("\0asm\1\0\0\0", 8);

// Independent of the packer: what a policy source of these bytes must be.
std::string sha256_source(std::string_view bytes) {
  // A SHA-256 digest has 32 bytes. Base64 turns them into 44 characters, and the encoder adds a
  // NUL, hence the 45 below. With the 8 characters of `'sha256-` and the closing quote, a source
  // is 53 characters long.
  unsigned char digest[32];
  unsigned int n = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &n, EVP_sha256(), nullptr);
  unsigned char b64[45];
  EVP_EncodeBlock(b64, digest, 32);
  return "'sha256-" + std::string(reinterpret_cast<char*>(b64)) + "'";
}

// Splits a table's content by whether it can be unpacked, so that a test can ask for a key that is
// present but unusable.
struct Fixture {
  std::map<std::string, std::string> files;  // decodable
  std::vector<std::string> broken;           // keys whose value is not brotli
};

// Packs the fixture into a blob and opens it as the server would see it. Hashes are computed from
// the uncompressed bytes, since those are what the browser receives and checks.
PackedAssets make_table(const Fixture& f) {
  asset_pack::Contents c;
  for (const auto& [key, bytes] : f.files) {
    c.files.emplace_back(key, asset_pack::compress(bytes).value());
    if (key.ends_with(".js")) c.script_hashes.push_back(sha256_source(bytes));
    // Pages are registered with two empty lists, so a policy gains no page-specific sources from
    // the fixture.
    if (key.ends_with(".html")) c.pages.push_back({key, {}, {}});
  }
  // Broken scripts get no hash, which keeps the number of hashes equal to the number of scripts in
  // `files`.
  for (const auto& key : f.broken) c.files.emplace_back(key, "definitely not brotli");
  auto table = PackedAssets::open_owned(asset_pack::write_blob(std::move(c)).value());
  EXPECT_TRUE(table) << table.error();
  return std::move(table).value();
}

// Covers the shapes the lookup must tell apart: a page at the root, a page with its own name, a
// folder with an index, and assets of many types. One script key holds bytes that do not
// decompress.
Fixture interface_fixture() {
  return {{
              {"/index.html", kIndex},
              {"/about.html", kAbout},
              {"/docs/index.html", kDocs},
              {"/favicon.png", kPng},
              {"/fonts/Sans-Variable.woff2", "wOF2\0\1font"},
              {"/assets/index-AbCd1234.js", kEntry},
              {"/assets/chunk-Zz_9-x0Y.js", kChunk},
              {"/assets/index-QwEr5678.css", "body{margin:0}"},
              {"/assets/app.wasm", kWasm},
              {"/assets/data.json", "{\"a\":1}"},
              {"/icon.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
              {"/favicon.ico", std::string("\0\0\1\0\1\0", 6)},
              {"/LICENSE", "MIT"},
          },
          {"/assets/broken-00000000.js"}};
}

// Returns the first match by exact name, or an empty string. Use `has_header` where absent and
// empty must be told apart.
std::string header(const AssetResponse& r, std::string_view name) {
  for (const auto& [n, v] : r.headers)
    if (n == name) return v;
  return {};
}

bool has_header(const AssetResponse& r, std::string_view name) {
  for (const auto& [n, v] : r.headers)
    if (n == name) return true;
  return false;
}

// Splits a policy into directive names and their sources, keeping source order. For `default-src
// 'self'; script-src blob:` the first cut is at 18, so the rest starts at 20. A name that occurs
// twice fails the test, because browsers ignore the repeat and its sources would have no effect.
std::map<std::string, std::vector<std::string>> directives(std::string_view policy) {
  std::map<std::string, std::vector<std::string>> out;
  while (!policy.empty()) {
    auto cut = policy.find("; ");
    std::istringstream words{std::string(policy.substr(0, cut))};
    // Without a further separator the remainder becomes empty, which ends the loop after the last
    // directive.
    policy = cut == std::string_view::npos ? std::string_view() : policy.substr(cut + 2);
    std::string name, w;
    words >> name;
    EXPECT_FALSE(out.count(name)) << "directive written twice: " << name;
    auto& sources = out[name];
    while (words >> w) sources.push_back(w);
  }
  return out;
}

TEST(AssetServer, ServesByPathWithFallbacks) {
  const auto fixture = interface_fixture();
  const auto table = make_table(fixture);
  const std::string csp = build_app_context().csp;
  struct Case {
    const char* name;
    std::string url;
    std::string body;  // the file expected
    const char* type;
    bool page;
  };
  const std::string o(kOrigin);
  const auto& f = fixture.files;
  // The query and fragment are cut and percent codes decoded before lookup, so
  // `/assets%2Findex-AbCd1234.js` finds the script. A path without its own file may match a page,
  // as `/about` does `/about.html`, or a folder index, as `/docs` does. Anything else gets the
  // application page with status 200, so that client-side routes load. That includes a missing or
  // undecodable script and a URL of another origin, even if its path exists in the table.
  const Case cases[] = {
      {"bare origin", o, kIndex, "text/html", true},
      {"root", o + "/", kIndex, "text/html", true},
      {"index by name", o + "/index.html", kIndex, "text/html", true},
      {"route", o + "/workspace-acme/tarvels/42", kIndex, "text/html", true},
      {"route with trailing slash", o + "/settings/", kIndex, "text/html", true},
      {"route without it", o + "/settings", kIndex, "text/html", true},
      {"hash route", o + "/#/settings", kIndex, "text/html", true},
      {"page without extension", o + "/about", kAbout, "text/html", true},
      {"page by name", o + "/about.html", kAbout, "text/html", true},
      {"folder index", o + "/docs", kDocs, "text/html", true},
      {"folder index, trailing slash", o + "/docs/", kDocs, "text/html", true},
      {"missing chunk", o + "/assets/missing-12345678.js", kIndex, "text/html", true},
      {"undecodable chunk", o + "/assets/broken-00000000.js", kIndex, "text/html", true},
      {"script", o + "/assets/index-AbCd1234.js", kEntry, "text/javascript", false},
      {"percent-encoded dot", o + "/favicon%2Epng", kPng, "image/png", false},
      {"percent-encoded slash", o + "/assets%2Findex-AbCd1234.js", kEntry, "text/javascript", false},
      {"query cut", o + "/favicon.png?v=3", kPng, "image/png", false},
      {"fragment cut", o + "/assets/chunk-Zz_9-x0Y.js#top?x=1", kChunk, "text/javascript", false},
      {"font", o + "/fonts/Sans-Variable.woff2", f.at("/fonts/Sans-Variable.woff2"), "font/woff2", false},
      {"style sheet", o + "/assets/index-QwEr5678.css", f.at("/assets/index-QwEr5678.css"), "text/css", false},
      {"wasm", o + "/assets/app.wasm", kWasm, "application/wasm", false},
      {"json", o + "/assets/data.json", f.at("/assets/data.json"), "application/json", false},
      {"svg", o + "/icon.svg", f.at("/icon.svg"), "image/svg+xml", false},
      {"ico", o + "/favicon.ico", f.at("/favicon.ico"), "image/vnd.microsoft.icon", false},
      {"unknown kind", o + "/LICENSE", "MIT", "application/octet-stream", false},
      {"another origin", "https://example.com/favicon.png", kIndex, "text/html", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = serve_asset(table, kOrigin, csp, c.url);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(header(r, "Content-Type"), c.type);
    // The policy belongs to pages alone. It follows what was served and not what was asked for, so
    // a missing script answered with the application page carries it too.
    EXPECT_EQ(has_header(r, "Content-Security-Policy"), c.page);
    EXPECT_EQ(header(r, "Access-Control-Allow-Origin"), kOrigin);
    // The position is checked as well as the value: Content-Type has to be the first header.
    EXPECT_EQ(r.headers.front().first, "Content-Type");
  }
}

TEST(AssetServer, PagePolicyCarriesEveryScriptHash) {
  const auto fixture = interface_fixture();
  const auto table = make_table(fixture);
  const std::string csp = build_app_context().csp;
  const auto configured = directives(csp);

  // The second URL is a route answered with the same page, so its policy needs the same hashes or
  // the scripts would be blocked there.
  for (const char* url : {"tarvels-asset://localhost/", "tarvels-asset://localhost/workspace-acme/chat"}) {
    SCOPED_TRACE(url);
    auto policy = directives(header(serve_asset(table, kOrigin, csp, url), "Content-Security-Policy"));
    // Only script-src changes; it keeps its configured sources first.
    EXPECT_EQ(policy.size(), configured.size());
    for (const auto& [name, sources] : configured) {
      if (name != "script-src") {
        EXPECT_EQ(policy[name], sources) << name;
      }
    }
    const auto& script_src = policy["script-src"];
    const auto& base = configured.at("script-src");
    // This has to stop the test when it fails, because the comparison below reads as many elements
    // from `script_src` as `base` has.
    ASSERT_GE(script_src.size(), base.size());
    EXPECT_TRUE(std::equal(base.begin(), base.end(), script_src.begin()));

    std::size_t scripts = 0;
    for (const auto& [key, bytes] : fixture.files) {
      if (!key.ends_with(".js")) continue;
      ++scripts;
      auto hash = sha256_source(bytes);
      EXPECT_EQ(hash.size(), 53u);
      // Counting exactly one catches a hash added twice as well as a missing one.
      EXPECT_EQ(std::count(script_src.begin(), script_src.end(), hash), 1) << key;
    }
    auto hashes = std::count_if(script_src.begin(), script_src.end(),
                                [](const std::string& s) { return s.starts_with("'sha256-"); });
    // Together with the check per script, this rules out extra hashes. The fixture has two
    // readable scripts, so two are expected, and the broken one adds none.
    EXPECT_EQ(static_cast<std::size_t>(hashes), scripts);
  }
}

TEST(AssetServer, PolicyWithoutHashesIsTheConfiguredText) {
  const auto table = make_table({{{"/index.html", kIndex}}, {}});
  const std::string csp = build_app_context().csp;
  auto r = serve_asset(table, kOrigin, csp, "tarvels-asset://localhost/");
  // Compares the raw text and not the parsed directives. With nothing to add, the policy must pass
  // through unchanged, spacing included.
  EXPECT_EQ(header(r, "Content-Security-Policy"), csp);
}

// What the page's policy leaves to no fallback: default-src does not
// govern the base address or form targets, and plugins are refused outright.
TEST(AssetServer, PagePolicyFixesBaseFormsAndPlugins) {
  // The two URLs serve different pages, so the directives are shown to hold beyond the application
  // page.
  const auto table = make_table(interface_fixture());
  const std::string csp = build_app_context().csp;
  for (const char* url : {"tarvels-asset://localhost/", "tarvels-asset://localhost/about"}) {
    SCOPED_TRACE(url);
    auto policy = directives(header(serve_asset(table, kOrigin, csp, url), "Content-Security-Policy"));
    EXPECT_EQ(policy["base-uri"], (std::vector<std::string>{"'self'"}));
    EXPECT_EQ(policy["form-action"], (std::vector<std::string>{"'none'"}));
    EXPECT_EQ(policy["object-src"], (std::vector<std::string>{"'none'"}));
  }
}

// Placeholders in a page are replaced by nonces when it is served, and the same values go into the
// policy. Two script tags and one style tag mean that sharing a nonce within a page, or between
// script and style, would be noticed.
TEST(AssetServer, NoncesAreFreshPerOccurrenceAndPerRequest) {
  const std::string page =
      "<!doctype html><script nonce=\"__TARVELS_SCRIPT_NONCE__\"></script>"
      "<script nonce=\"__TARVELS_SCRIPT_NONCE__\"></script><style nonce=\"__TARVELS_STYLE_NONCE__\"></style>";
  const auto table = make_table({{{"/index.html", page}}, {}});
  // A repeated directive keeps its last list; script-src lacks 'self'.
  const std::string csp =
      "default-src 'self'; script-src https://old.example; script-src  blob: ; style-src 'self' 'unsafe-inline'";

  auto first = serve_asset(table, kOrigin, csp, "tarvels-asset://localhost/");
  auto second = serve_asset(table, kOrigin, csp, "tarvels-asset://localhost/");
  // The same request twice must differ, which fails if the filled-in page is ever cached.
  EXPECT_NE(first.body, second.body);

  std::vector<std::string> nonces;
  const std::string_view attr = "nonce=\"";
  // The nonces are read from the served body, since they cannot be known beforehand. `at` moves
  // past the attribute text before the next search, otherwise the loop would find the same one
  // forever.
  for (auto at = first.body.find(attr); at != std::string::npos; at = first.body.find(attr, at)) {
    at += attr.size();
    auto digits = first.body.find_first_not_of("0123456789", at);
    nonces.push_back(first.body.substr(at, digits - at));
    EXPECT_FALSE(nonces.back().empty());
    // The digits must run right up to the closing quote, so a partly replaced placeholder fails
    // here.
    EXPECT_EQ(first.body[digits], '"');
  }
  ASSERT_EQ(nonces.size(), 3u);
  EXPECT_EQ(std::set<std::string>(nonces.begin(), nonces.end()).size(), 3u);
  EXPECT_EQ(first.body.find("__TARVELS_"), std::string::npos);

  auto policy = directives(header(first, "Content-Security-Policy"));
  // The last `script-src` list wins, so the old host is gone and `blob:` comes first. `'self'` is
  // added because that list lacks it, followed by the nonces in page order.
  EXPECT_EQ(policy["script-src"],
            (std::vector<std::string>{"blob:", "'self'", "'nonce-" + nonces[0] + "'", "'nonce-" + nonces[1] + "'"}));
  // This list already has `'self'`, so just the nonce is appended.
  EXPECT_EQ(policy["style-src"], (std::vector<std::string>{"'self'", "'unsafe-inline'", "'nonce-" + nonces[2] + "'"}));
  EXPECT_EQ(policy["default-src"], (std::vector<std::string>{"'self'"}));
}

// When the application page itself cannot be read there is nothing left to fall back on, and the
// answer is a plain-text 500 without a policy. The message names the path after clean-up:
// `/a%20b/?q` loses its query and trailing slash and is decoded to `a b`, while an empty path is
// reported as `index.html`.
TEST(AssetServer, MissingApplicationPageIsAnError) {
  const std::string csp = build_app_context().csp;
  struct Case {
    const char* name;
    Fixture fixture;
    const char* url;
    const char* body;
  };
  const Case cases[] = {
      {"undecodable page, root", {{{"/favicon.png", kPng}}, {"/index.html"}}, "tarvels-asset://localhost/", "asset not found: index.html"},
      {"undecodable page, route", {{}, {"/index.html"}}, "tarvels-asset://localhost/a%20b/?q", "asset not found: a b"},
      {"empty table", {{}, {}}, "tarvels-asset://localhost", "asset not found: index.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The table is a temporary that ends with this statement, so the checks below rely on the
    // response holding its own bytes.
    auto r = serve_asset(make_table(c.fixture), kOrigin, csp, c.url);
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(header(r, "Content-Type"), "text/plain");
    EXPECT_FALSE(has_header(r, "Content-Security-Policy"));
  }
}

TEST(EmbeddedAssets, EveryScriptIsHashedAndThePageServes) {
  const AssetTable& assets = embedded_assets();
  const auto keys = assets.keys();
  // An empty table would let the loop pass without checking anything.
  ASSERT_FALSE(keys.empty());
  const auto hashes = assets.script_hashes("/index.html");
  std::set<std::string> scripts;
  for (const auto& key : keys) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(key.starts_with("/"));
    auto bytes = assets.get(key);
    ASSERT_TRUE(bytes);
    if (!key.ends_with(".js")) continue;
    // A set, because two scripts with equal bytes give one hash. Comparing sizes with a plain
    // count of scripts would then fail.
    scripts.insert(sha256_source(*bytes));
    // Hashing the unpacked bytes again catches a stored hash that no longer matches its script,
    // which a browser would refuse to run.
    EXPECT_EQ(std::count(hashes.begin(), hashes.end(), sha256_source(*bytes)), 1);
  }
  EXPECT_FALSE(scripts.empty());
  // Chunks with the same bytes share their hash.
  EXPECT_EQ(hashes.size(), scripts.size());
  EXPECT_TRUE(assets.style_hashes("/index.html").empty());

  const std::string csp = build_app_context().csp;
  auto page = serve_asset(assets, kOrigin, csp, "tarvels-asset://localhost/");
  ASSERT_EQ(page.status, 200);
  EXPECT_EQ(header(page, "Content-Type"), "text/html");
  EXPECT_NE(page.body.find("<div id=\"root\"></div>"), std::string::npos);
  EXPECT_NE(page.body.find("<html lang=\"en\" data-theme=\"light\" data-theme-scheme=\"light\">"), std::string::npos);
  // An inline script would have no hash in the table, as hashes are compared with script files
  // alone, and the policy would then block it.
  EXPECT_EQ(page.body.find("<script>"), std::string::npos) << "no inline scripts";
  auto script_src = directives(header(page, "Content-Security-Policy"))["script-src"];
  // The table listing the hashes is not enough: the policy sent with the page has to contain them
  // too.
  for (const auto& h : hashes) EXPECT_EQ(std::count(script_src.begin(), script_src.end(), h), 1) << h;

  // The page icon: a 32 by 32 RGBA PNG.
  auto icon = serve_asset(assets, kOrigin, csp, "tarvels-asset://localhost/favicon.png");
  ASSERT_EQ(icon.status, 200);
  EXPECT_EQ(header(icon, "Content-Type"), "image/png");
  // Byte 25 is the last one read below, so 26 are needed. This stops the test before it could read
  // past the end.
  ASSERT_GE(icon.body.size(), 26u);
  EXPECT_EQ(icon.body.substr(12, 4), "IHDR");
  // In a PNG the header chunk's name is at offset 12, after the 8-byte signature and a 4-byte
  // length. Width and height follow at 16 and 20 as big-endian 32-bit numbers, and hexadecimal 20
  // is 32.
  EXPECT_EQ(icon.body.substr(16, 8), std::string("\0\0\0\x20\0\0\0\x20", 8));
  // The colour type follows the bit depth at 24, and 6 means colour with an alpha channel.
  EXPECT_EQ(icon.body[25], 6) << "RGBA";
}

}  // namespace
}  // namespace tarvels
