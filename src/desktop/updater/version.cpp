/*
 * Parses release versions and orders them by semantic-version precedence. The three numbers are
 * compared first; only when they tie are the pre-release parts split at their dots and compared
 * piece by piece.
 */
#include "desktop/updater/version.h"

#include <vector>

namespace tarvels::updater {
namespace {

// Empty pieces are kept, so the result has at least one element: "rc..1" gives "rc", "" and "1".
std::vector<std::string_view> identifiers(std::string_view pre) {
  std::vector<std::string_view> out;
  while (true) {
    auto dot = pre.find('.');
    out.push_back(pre.substr(0, dot));
    if (dot == std::string_view::npos) return out;
    pre.remove_prefix(dot + 1);
  }
}

bool numeric(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id)
    if (c < '0' || c > '9') return false;
  return true;
}

int compare_identifier(std::string_view a, std::string_view b) {
  bool na = numeric(a), nb = numeric(b);
  if (na && nb) {
    // Compared as numbers of any length: strip leading zeros, then the
    // longer one is larger.
    while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
    // With leading zeros gone, "10" beats "9" by length alone, and no conversion can overflow.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  }
  // Numeric identifiers have lower precedence than alphanumeric ones.
  if (na != nb) return na ? -1 : 1;
  // Text identifiers compare byte by byte, so "RC" comes before "alpha".
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int three_way(unsigned long long a, unsigned long long b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

Result<SemVer> parse_release_version(std::string_view text) {
  auto rest = text;
  while (!rest.empty() && rest.front() == 'v') rest.remove_prefix(1);
  auto v = parse_semver(rest);
  // The error quotes the text as it was given, including a leading "v".
  if (!v) return err("invalid version `" + std::string(text) + "`");
  return v;
}

int compare_versions(const SemVer& a, const SemVer& b) {
  if (int c = three_way(a.major, b.major)) return c;
  if (int c = three_way(a.minor, b.minor)) return c;
  if (int c = three_way(a.patch, b.patch)) return c;
  // With equal numbers, 1.2.0 ranks above 1.2.0-rc.1, and two versions without a pre-release are
  // equal.
  if (a.pre.empty() || b.pre.empty()) return a.pre.empty() == b.pre.empty() ? 0 : (a.pre.empty() ? 1 : -1);
  auto ia = identifiers(a.pre), ib = identifiers(b.pre);
  for (std::size_t i = 0; i < ia.size() && i < ib.size(); ++i)
    if (int c = compare_identifier(ia[i], ib[i])) return c;
  // When the shared identifiers tie, the longer list ranks higher: "rc" comes before "rc.1".
  return three_way(ia.size(), ib.size());
}

}  // namespace tarvels::updater
