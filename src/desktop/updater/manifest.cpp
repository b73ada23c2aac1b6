/*
 * Turns the text of an update manifest into a Release and picks the package in it that suits this
 * build. parse_manifest checks the JSON, the version and the optional fields, stops at a part that
 * does not fit and keeps the whole document in raw. select_package works on such a document
 * separately, so a manifest without a package for this build still parses, and the lack shows when
 * a package is asked for.
 */
#include "desktop/updater/manifest.h"

#include "common/json.h"
#include "desktop/updater/version.h"

namespace tarvels::updater {
namespace {

// Also checks the bounds, so callers can test a field without first knowing that the text is long
// enough.
bool digits(std::string_view s, std::size_t at, std::size_t n) {
  if (at + n > s.size()) return false;
  for (std::size_t i = at; i < at + n; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// Expects that digits has accepted the same range; it checks neither the bounds nor the
// characters.
int number(std::string_view s, std::size_t at, std::size_t n) {
  int v = 0;
  for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (s[i] - '0');
  return v;
}

// A text field that may be absent or null; another type is not a manifest.
Result<std::optional<std::string>> optional_text(const Json& m, const char* key) {
  auto it = m.find(key);
  if (it == m.end() || it->is_null()) return std::optional<std::string>{};
  if (!it->is_string()) return err(std::string(kNoManifestText));
  return std::optional<std::string>(it->get<std::string>());
}

// An entry counts only with both url and signature as strings; otherwise the caller goes on to its
// next choice.
std::optional<PackageRef> package_of(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  auto url = entry.find("url");
  auto sig = entry.find("signature");
  if (url == entry.end() || sig == entry.end() || !url->is_string() || !sig->is_string()) return std::nullopt;
  return PackageRef{url->get<std::string>(), sig->get<std::string>()};
}

}  // namespace

// Checks the fixed positions first, then the ranges, then what follows the seconds. The shortest
// accepted form has 20 characters, such as "2024-01-31T10:20:30Z", and that length test comes
// before any single character is indexed.
bool is_rfc3339(std::string_view s) {
  // date-time = full-date ("T" / "t" / " ") full-time
  if (!digits(s, 0, 4) || s.size() < 20 || s[4] != '-' || !digits(s, 5, 2) || s[7] != '-' || !digits(s, 8, 2))
    return false;
  if (s[10] != 'T' && s[10] != 't' && s[10] != ' ') return false;
  if (!digits(s, 11, 2) || s[13] != ':' || !digits(s, 14, 2) || s[16] != ':' || !digits(s, 17, 2)) return false;
  int month = number(s, 5, 2), day = number(s, 8, 2);
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  // A second of 60 is allowed, as RFC 3339 does for leap seconds.
  if (number(s, 11, 2) > 23 || number(s, 14, 2) > 59 || number(s, 17, 2) > 60) return false;
  std::size_t at = 19;
  if (at < s.size() && s[at] == '.') {
    // A dot needs at least one digit after it: "30.5Z" passes and "30.Z" does not.
    std::size_t start = ++at;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at;
    if (at == start) return false;
  }
  if (at == s.size()) return false;
  if (s[at] == 'Z' || s[at] == 'z') return at + 1 == s.size();
  if (s[at] != '+' && s[at] != '-') return false;
  // A numeric offset takes exactly six characters, as in "+02:00", and must end the text.
  return at + 6 == s.size() && digits(s, at + 1, 2) && s[at + 3] == ':' && digits(s, at + 4, 2) &&
         number(s, at + 1, 2) <= 23 && number(s, at + 4, 2) <= 59;
}

Result<Release> parse_manifest(std::string_view body) {
  auto parsed = json::parse(body);
  if (!parsed || !parsed->is_object()) return err(std::string(kNoManifestText));
  const Json& m = *parsed;
  auto version = optional_text(m, "version");
  if (!version) return err(std::move(version).error());
  // The name stands in when the version is absent or null. A version of another type has already
  // failed above and does not fall back.
  if (!*version) {
    version = optional_text(m, "name");
    if (!version) return err(std::move(version).error());
  }
  if (!*version) return err(std::string(kNoManifestText));
  auto semver = parse_release_version(**version);
  if (!semver) return err(std::string(kNoManifestText));
  auto notes = optional_text(m, "notes");
  auto date = optional_text(m, "pub_date");
  if (!notes || !date) return err(std::string(kNoManifestText));
  if (*date && !is_rfc3339(**date)) return err(std::string(kNoManifestText));
  Release r;
  // The version is parsed from the full text, while the stored text loses each leading 'v':
  // "v1.2.3" is kept as "1.2.3".
  auto text = std::string_view(**version);
  while (!text.empty() && text.front() == 'v') text.remove_prefix(1);
  r.version_text = std::string(text);
  r.version = std::move(semver).value();
  r.notes = std::move(notes).value();
  r.pub_date = std::move(date).value();
  // Moved last because m refers into the parsed document; the fields read before are copies and
  // stay valid.
  r.raw = std::make_shared<const Json>(std::move(parsed).value());
  return r;
}

Result<PackageRef> select_package(const Json& manifest) {
  // A url and signature at the top level win over the platforms object.
  if (auto top = package_of(manifest)) return *top;
  auto platforms = manifest.find("platforms");
  if (platforms != manifest.end() && platforms->is_object()) {
    // The order of kPlatformKeys is the order of preference. An entry that lacks a url or a
    // signature is passed over like a missing one.
    for (auto key : kPlatformKeys) {
      auto entry = platforms->find(std::string(key));
      if (entry == platforms->end()) continue;
      if (auto p = package_of(*entry)) return *p;
    }
  }
  std::string tried;
  for (auto key : kPlatformKeys) tried += (tried.empty() ? "" : ", ") + std::string(key);
  return err("None of the platform keys of this build (" + tried +
             ") was found with a url and a signature in the manifest's `platforms` object");
}

}  // namespace tarvels::updater
