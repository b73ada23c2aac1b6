/*
 * Tests the updater's building blocks by calling them directly, with no application or server.
 * They are covered in the order an update needs them: comparing versions, reading a manifest,
 * choosing a package, verifying its signature and unpacking it. Most tests run a table of inputs
 * and compare either the value or the error text. Signatures are checked on bytes in memory, while
 * unpacking writes into a staging folder that the test creates first.
 */
#include <gtest/gtest.h>

#include "common/json.h"
#include "support/temp_dir.h"
#include "desktop/updater/fixtures.h"
#include "desktop/updater/install.h"
#include "desktop/updater/manifest.h"
#include "desktop/updater/minisign.h"
#include "desktop/updater/package.h"
#include "desktop/updater/version.h"

namespace tarvels::updater {
namespace {

namespace fx = testing::updater_fixtures;
using testing::TempDir;

TEST(UpdaterVersion, OrdersReleasesAsSemanticVersions) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  // Numbers compare as numbers, so 2.9.0 is below 2.10.0 and alpha.2 below alpha.10. A numeric
  // part ranks below a word, a pre-release ranks below its release, and build metadata doesn't
  // count. Leading v's are dropped, even two of them.
  const Case cases[] = {
      {"2.20.0", "2.19.0", 1},
      {"v2.20.0", "2.19.0", 1},
      {"vv2.19.0", "2.19.0", 0},
      {"2.19.0", "2.19.0+build.7", 0},
      {"2.19.0-beta.1", "2.19.0", -1},
      {"2.19.1-beta.1", "2.19.0", 1},
      {"2.19.0-alpha", "2.19.0-alpha.1", -1},
      {"2.19.0-alpha.2", "2.19.0-alpha.10", -1},
      {"2.19.0-alpha.10", "2.19.0-alpha.beta", -1},
      {"2.19.0-rc.1", "2.19.0-beta.11", 1},
      {"10.0.0", "9.99.99", 1},
      {"2.9.0", "2.10.0", -1},
  };
  for (const auto& c : cases) {
    auto a = parse_release_version(c.a);
    auto b = parse_release_version(c.b);
    // Fatal, because both results are dereferenced on the next line.
    ASSERT_TRUE(a && b) << c.a << " " << c.b;
    int got = compare_versions(*a, *b);
    // Only the sign of the comparison matters, so a result of 5 would be reduced to 1 before it is
    // compared.
    EXPECT_EQ((got > 0) - (got < 0), c.expected) << c.a << " vs " << c.b;
    // Swapping the arguments has to turn the order round; a comparison that isn't symmetric would
    // break the choice between two releases.
    EXPECT_EQ(-compare_versions(*b, *a) > 0, c.expected > 0) << c.b << " vs " << c.a;
  }
  // All three numbers are required, and a hyphen must be followed by a pre-release name.
  for (const char* bad : {"", "v", "2.19", "2.19.x", "x2.19.0", "2.19.0-"})
    EXPECT_FALSE(parse_release_version(bad)) << bad;
}

TEST(UpdaterManifest, ReadsTheReleaseFields) {
  auto r = parse_manifest(R"({"version":"v2.20.0","notes":"Faster sync","pub_date":"2026-03-01T10:00:00Z",)"
                          R"("platforms":{},"extra":1})");
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->version_text, "2.20.0");
  EXPECT_EQ(r->notes, "Faster sync");
  EXPECT_EQ(r->pub_date, "2026-03-01T10:00:00Z");
  // Fields that the parser has no use for stay available in the raw document.
  EXPECT_EQ((*r->raw)["extra"], 1);

  // The version may come from "name" when "version" is absent. Missing notes and dates are
  // nullopt, not empty strings.
  auto named = parse_manifest(R"({"name":"2.21.0"})");
  ASSERT_TRUE(named) << named.error();
  EXPECT_EQ(named->version_text, "2.21.0");
  EXPECT_EQ(named->notes, std::nullopt);
  EXPECT_EQ(named->pub_date, std::nullopt);

  // An optional field of the wrong kind spoils the whole manifest instead of being dropped. A
  // repeated key is refused too, so it never has to be decided which of two versions counts. Every
  // row gives the same text.
  const char* not_manifests[] = {
      "",
      "[]",
      "{}",
      R"({"version":2})",
      R"({"version":"next"})",
      R"({"version":"2.20.0","notes":5})",
      R"({"version":"2.20.0","pub_date":"yesterday"})",
      R"({"version":"2.20.0","version":"2.21.0"})",
  };
  for (const char* body : not_manifests) {
    auto bad = parse_manifest(body);
    ASSERT_FALSE(bad) << body;
    EXPECT_EQ(bad.error(), kNoManifestText) << body;
  }
}

// Lower-case letters, a space as separator, fractions and a leap second of 60 are accepted. An
// offset is required and needs its colon, a decimal point needs digits after it, and nothing may
// follow the offset.
TEST(UpdaterManifest, PublicationTimesFollowRfc3339) {
  for (const char* ok : {"2026-03-01T10:00:00Z", "2026-03-01t10:00:00z", "2026-03-01 10:00:00.123+01:30",
                         "2026-12-31T23:59:60-08:00"})
    EXPECT_TRUE(is_rfc3339(ok)) << ok;
  for (const char* bad : {"2026-03-01", "2026-03-01T10:00:00", "2026-13-01T10:00:00Z", "2026-03-01T10:00:00.Z",
                          "2026-03-01T10:00:00+0100", "2026-03-01T25:00:00Z", "2026-03-01T10:00:00Zjunk"})
    EXPECT_FALSE(is_rfc3339(bad)) << bad;
}

TEST(UpdaterManifest, PicksThePackageOfThisPlatform) {
  struct Case {
    const char* manifest;
    const char* url;  // nullptr: the platform-keys error
  };
  // A complete pair at the top level wins, then the "-app" key, then the plain platform key,
  // whatever their order in the document. A candidate lacking its signature is passed over, so the
  // fourth row falls back to the plain package. Entries for other platforms are never used.
  const Case cases[] = {
      {R"({"url":"https://a/top","signature":"s","platforms":{"darwin-x86_64-app":{"url":"https://a/app","signature":"s"}}})",
       "https://a/top"},
      {R"({"url":"https://a/top","platforms":{"darwin-x86_64-app":{"url":"https://a/app","signature":"s"}}})",
       "https://a/app"},
      {R"({"platforms":{"darwin-x86_64":{"url":"https://a/plain","signature":"s"},)"
       R"("darwin-x86_64-app":{"url":"https://a/app","signature":"s"}}})",
       "https://a/app"},
      {R"({"platforms":{"darwin-x86_64-app":{"url":"https://a/app"},"darwin-x86_64":{"url":"https://a/plain","signature":"s"}}})",
       "https://a/plain"},
      {R"({"platforms":{"darwin-x86_64-app":{"url":"https://a/app"}}})", nullptr},
      {R"({"platforms":{"linux-x86_64":{"url":"https://a/linux","signature":"s"}}})", nullptr},
      {R"({"platforms":[]})", nullptr},
      {R"({})", nullptr},
  };
  for (const auto& c : cases) {
    auto m = json::parse(c.manifest);
    ASSERT_TRUE(m) << c.manifest;
    auto p = select_package(*m);
    if (c.url) {
      ASSERT_TRUE(p) << c.manifest << ": " << p.error();
      EXPECT_EQ(p->url, c.url);
      EXPECT_EQ(p->signature, "s");
    } else {
      ASSERT_FALSE(p) << c.manifest;
      // The error has to name both keys that were tried, so that whoever publishes the manifest
      // can see what it lacks.
      EXPECT_NE(p.error().find("darwin-x86_64-app, darwin-x86_64"), std::string::npos) << p.error();
      EXPECT_NE(p.error().find("`platforms` object"), std::string::npos) << p.error();
    }
  }
}

TEST(UpdaterSignature, VerifiesMinisignSignaturesOfBothForms) {
  struct Case {
    const char* name;
    const char* package;
    std::string signature;  // as the manifest carries it
    const char* expected;   // nullptr: verified
  };
  std::string comment_tampered = fx::signature("package.tar.gz.comment-tampered.minisig");
  // Both signature forms are accepted. The trusted comment is covered as well, so changing it
  // fails even though the package is intact. Bad Base64 and valid Base64 of something else have
  // separate texts.
  const Case cases[] = {
      {"prehashed", "package.tar.gz", fx::signature("package.tar.gz.minisig"), nullptr},
      {"legacy", "package.tar.gz", fx::signature("package.tar.gz.legacy.minisig"), nullptr},
      {"another key", "package.tar.gz", fx::signature("package.tar.gz.other.minisig"),
       "The signature was created with a different key than the one provided"},
      {"tampered package", "tampered.tar.gz", fx::signature("package.tar.gz.minisig"),
       "The signature verification failed"},
      {"tampered package, legacy", "tampered.tar.gz", fx::signature("package.tar.gz.legacy.minisig"),
       "The signature verification failed"},
      {"tampered trusted comment", "package.tar.gz", comment_tampered, "The signature verification failed"},
      {"bad Base64", "package.tar.gz", "not*base64!", "The update signature is not valid Base64"},
      {"Base64 of something else", "package.tar.gz", fx::base64("hello"),
       "The update signature is not a minisign signature"},
  };
  auto key = fx::test_pubkey();
  for (const auto& c : cases) {
    auto verified = verify_minisign(fx::fixture(c.package), c.signature, key);
    if (!c.expected) {
      EXPECT_TRUE(verified) << c.name << ": " << verified.error();
    } else {
      ASSERT_FALSE(verified) << c.name;
      EXPECT_EQ(verified.error(), c.expected) << c.name;
    }
  }
  // The padding of the configured key may be left off.
  auto unpadded = key;
  while (unpadded.back() == '=') unpadded.pop_back();
  EXPECT_TRUE(verify_minisign(fx::fixture("package.tar.gz"), fx::signature("package.tar.gz.minisig"), unpadded));
  // This is valid Base64 but far too short for a key, so the error is about the key and not about
  // the signature.
  auto bad_key = verify_minisign(fx::fixture("package.tar.gz"), fx::signature("package.tar.gz.minisig"), "AAAA");
  ASSERT_FALSE(bad_key);
  EXPECT_EQ(bad_key.error(), "The configured updater public key is not a minisign public key");
}

TEST(UpdaterSignature, TheShippedPublicKeyReads) {
  // A package signed with any other key is refused for its key id, which
  // needs the configured key to decode first.
  auto context = build_app_context();
  auto v = verify_minisign(fx::fixture("package.tar.gz"), fx::signature("package.tar.gz.minisig"),
                           context.updater.pubkey);
  ASSERT_FALSE(v);
  // A configured key that didn't decode would give the public key error instead, so this text
  // shows that it was read.
  EXPECT_EQ(v.error(), kDifferentKeyText);
}

TEST(UpdaterPackage, UnpacksTheBundleBelowItsTopFolder) {
  TempDir root;
  auto out = root / "staging";
  // The folder is made before unpacking, as in the other unpacking test.
  std::filesystem::create_directory(out);
  auto unpacked = unpack_bundle(fx::fixture("package.tar.gz"), out);
  ASSERT_TRUE(unpacked) << unpacked.error();
  // The archive's top folder is dropped, so Contents lies directly in the staging folder.
  EXPECT_EQ(fx::read(out / "Contents/MacOS/tarvels-desktop"), "#!/bin/sh\necho 2.20.0\n");
  EXPECT_EQ(fx::read(out / "Contents/MacOS/version-link"), "new resources\n");
  // Reading through the link above would also succeed for a plain copy; this shows that it is
  // still a link, with its relative target.
  EXPECT_EQ(std::filesystem::read_symlink(out / "Contents/MacOS/version-link"), "../Resources/version.txt");
  auto perms = std::filesystem::status(out / "Contents/Resources/bin/tarvels").permissions();
  // The owner's execute bit must survive unpacking, or the bundled program couldn't be started.
  EXPECT_NE(perms & std::filesystem::perms::owner_exec, std::filesystem::perms::none);
  EXPECT_EQ(fx::names_in(root.path()), std::vector<std::string>{"staging"});
  // The process's working folder is not the unpacker's.
  EXPECT_NE(std::filesystem::current_path(), out);
}

TEST(UpdaterPackage, RefusesEntriesThatLeaveTheBundle) {
  struct Case {
    const char* package;
    const char* error_start;
  };
  // Besides plain escapes, the rows cover a link reached through another link, a hard link, a
  // second top folder and a named pipe. No signature is checked here, so the tampered archive is
  // refused only because it can't be read.
  const Case cases[] = {
      {"dotdot.tar.gz", "The update package holds an entry outside the bundle: Tarvels.app/../x"},
      {"absolute.tar.gz", "The update package holds an entry outside the bundle: /tmp/tarvels-updater-fixture-absolute"},
      {"link-out.tar.gz", "The update package holds a link that leaves the bundle: Tarvels.app/Contents/escape"},
      {"link-through-link.tar.gz", "The update package holds a link that leaves the bundle: Tarvels.app/Contents/escape"},
      {"hardlink-out.tar.gz", "The update package holds a link that leaves the bundle: Tarvels.app/Contents/passwd"},
      {"two-tops.tar.gz", "The update package holds more than one top-level folder: Other.app/x"},
      {"fifo.tar.gz", "The update package holds an entry that is no file, folder or link: Tarvels.app/Contents/pipe"},
      {"tampered.tar.gz", "The update package could not be read"},
  };
  for (const auto& c : cases) {
    TempDir root;
    auto out = root / "staging";
    std::filesystem::create_directory(out);
    auto unpacked = unpack_bundle(fx::fixture(c.package), out);
    ASSERT_FALSE(unpacked) << c.package;
    EXPECT_TRUE(unpacked.error().starts_with(c.error_start)) << c.package << ": " << unpacked.error();
    // An entry that climbed out of the staging folder would appear beside it under root.
    EXPECT_EQ(fx::names_in(root.path()), std::vector<std::string>{"staging"}) << c.package;
    EXPECT_FALSE(std::filesystem::exists(out / "Contents/escape")) << c.package;
  }
  // The absolute path lies outside every temporary root, so the checks in the loop can't see it.
  EXPECT_FALSE(std::filesystem::exists("/tmp/tarvels-updater-fixture-absolute"));
}

}  // namespace
}  // namespace tarvels::updater
