/*
 * Reduces the many spellings of a repository's location to one fingerprint for comparison and,
 * where the form allows, one clone URL. A reference is trimmed and screened, then sent by its
 * shape to the URL, scp-style or plain fingerprint parser. All three pass the path through the
 * same normalisation and build the fingerprint in the same way, so different spellings can be
 * compared as text. The lenient flag relaxes rules on transport, user and query, but not those on
 * host and path.
 */
#include "tarvel_folders/repository_setup/reference.h"

#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "common/text.h"
#include "tarvel_folders/repository_setup/validation.h"

namespace tarvels::repository_setup {
namespace {

constexpr const char* kInvalidReference = "The repository reference is invalid.";
constexpr const char* kUnsupportedProtocol = "The repository URL protocol is not supported.";
constexpr const char* kStrictTransport = "The repository clone URL must use HTTPS or credential-free SSH.";
constexpr const char* kMissingPath = "The repository URL is missing its repository path.";
constexpr const char* kQueryOrFragment = "Repository clone URLs cannot contain query strings or fragments.";
constexpr const char* kInvalidUrl = "The repository URL is invalid.";
constexpr const char* kInvalidHost = "The repository host is invalid.";
constexpr const char* kSshUser = "Repository SSH URLs must use the credential-free git user.";
constexpr const char* kCredentials = "Repository clone URLs cannot contain credentials.";
constexpr const char* kInvalidEncoding = "The repository path contains invalid URL encoding.";
constexpr const char* kInvalidPath = "The repository path is invalid.";
constexpr const char* kInvalidFingerprint = "The repository fingerprint is invalid.";

// Http and Git occur only in lenient parsing and produce a fingerprint without a clone URL.
enum class Scheme { Https, Ssh, Http, Git };

// The code points of valid UTF-8 text.
std::vector<std::uint32_t> code_points(std::string_view s) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length and the first bits, and each further byte adds six. For C3
    // A9, n is 2 and (0x03 << 6) | 0x29 gives 0xE9. There is no check for malformed input, so
    // callers must validate first.
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    std::uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

bool is_white_space(std::uint32_t cp) {
  return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000;
}

bool is_control(std::uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ends_with_git(std::string_view s) {
  return s.size() >= 4 && text::equals_ignore_ascii_case(s.substr(s.size() - 4), ".git");
}

// Empty parts are kept: "a//b" gives "a", "" and "b". The path check depends on this to refuse
// doubled slashes.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    auto at = s.find(sep, start);
    if (at == std::string_view::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, at - start));
    start = at + 1;
  }
}

// The text before the last "@" and the host after it, when there is one.
std::pair<std::optional<std::string_view>, std::string_view> split_user(std::string_view authority) {
  // Taking the last "@" leaves any earlier one in the user part: "a@b@host" gives user "a@b" and
  // host "host".
  auto at = authority.rfind('@');
  if (at == std::string_view::npos) return {std::nullopt, authority};
  return {authority.substr(0, at), authority.substr(at + 1)};
}

// A missing user fails too, and so does "git:secret", since the whole user part is compared.
bool is_git_user(std::optional<std::string_view> user) {
  return user && text::equals_ignore_ascii_case(*user, "git");
}

std::string fingerprint_of(std::string_view host, const NormalizedRepositoryPath& path) {
  // The host is lowered before the Azure step, which compares it exactly, and the path after it,
  // so that whatever that step returns is folded as well. Paths that differ only in case therefore
  // share a fingerprint.
  auto [folded_host, folded_path] = canonicalize_azure_identity(text::to_ascii_lower(host), path.decoded);
  return fmt::format("{}/{}", folded_host, text::to_ascii_lower(folded_path));
}

std::string path_for_clone(const NormalizedRepositoryPath& path) {
  // Built from the encoded path, so case and percent escapes stay as they were given; a suffix
  // written ".GIT" comes back as ".git".
  return path.encoded + (path.git_suffix ? ".git" : "");
}

}  // namespace

// For "a/b?x=1" the lenient answer is "a/b", while the strict one is an error.
Result<std::string> repository_path_without_transport_suffix(std::string_view path, bool lenient) {
  auto cut = path.find_first_of("?#");
  if (cut == std::string_view::npos) return std::string(path);
  if (!lenient) return err(kQueryOrFragment);
  return std::string(path.substr(0, cut));
}

// Produces two forms of one path. "/Org/My%2Dapp.git/" loses its outer slashes and suffix, giving
// encoded "Org/My%2Dapp", decoded "Org/My-app" and git_suffix true. The encoded form goes into
// clone URLs, the decoded one into fingerprints.
Result<NormalizedRepositoryPath> normalize_repository_path(std::string_view path) {
  // The fingerprint parser hands its path over uncut, so a query or fragment has to be refused
  // here too.
  if (path.find_first_of("?#") != std::string_view::npos) return err(kQueryOrFragment);
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  NormalizedRepositoryPath out;
  if (path.size() > 3 && ends_with_git(path)) {
    path.remove_suffix(4);
    out.git_suffix = true;
  }
  // Catches paths made only of slashes and also a bare ".git", which is empty once its suffix is
  // gone.
  if (path.empty()) return err(kInvalidPath);
  out.encoded = std::string(path);

  std::string decoded;
  decoded.reserve(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] != '%') {
      decoded.push_back(path[i]);
      continue;
    }
    // Both digits must exist: "a%2" fails, while "a%20" gets past this test because its last digit
    // is the final character.
    if (i + 2 >= path.size()) return err(kInvalidEncoding);
    int high = hex_value(path[i + 1]);
    int low = hex_value(path[i + 2]);
    if (high < 0 || low < 0) return err(kInvalidEncoding);
    decoded.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  // Escapes can form any bytes, so validity is checked after decoding and before code_points,
  // which relies on it.
  if (!text::is_valid_utf8(decoded)) return err(kInvalidEncoding);

  if (decoded.empty() || decoded.size() > kMaxRepositoryPathBytes) return err(kInvalidPath);
  // Runs on the decoded text so that escapes cannot bring in a refused character: "%40" becomes
  // "@" and fails just as a written "@" does.
  for (std::uint32_t cp : code_points(decoded)) {
    if (cp == '\\' || cp == '@' || cp == '#' || cp == '?' || is_white_space(cp) || is_control(cp))
      return err(kInvalidPath);
  }
  // Also done after decoding, so "%2E%2E" counts as ".." and an escaped slash separates segments
  // like a plain one.
  for (auto segment : split(decoded, '/')) {
    if (segment.empty() || segment == "." || segment == "..") return err(kInvalidPath);
  }
  out.decoded = std::move(decoded);
  return out;
}

// Brings the SSH, organization-host and web forms of an Azure repository to the web form. The host
// must already be in lower case, because it is compared exactly.
std::pair<std::string, std::string> canonicalize_azure_identity(std::string_view host, std::string_view path) {
  if (host == kAzureSshHost || host == kAzureLegacySshHost) {
    auto segments = split(path, '/');
    // "v3/org/project/repo" becomes "org/project/_git/repo", and segments after the fourth stay
    // part of the repository name. With fewer than four segments this rewrite does not apply.
    if (segments.size() >= 4 && text::equals_ignore_ascii_case(segments[0], "v3")) {
      std::string repository(segments[3]);
      for (std::size_t i = 4; i < segments.size(); ++i) repository += "/" + std::string(segments[i]);
      return {std::string(kAzureWebHost), fmt::format("{}/{}/_git/{}", segments[1], segments[2], repository)};
    }
  }
  // The host must be longer than the suffix, so there is an organization name to move to the front
  // of the path: "project/_git/repo" on the host of "org" becomes "org/project/_git/repo".
  if (host.size() > kAzureOrganizationHostSuffix.size() &&
      host.substr(host.size() - kAzureOrganizationHostSuffix.size()) == kAzureOrganizationHostSuffix) {
    auto organization = text::to_ascii_lower(host.substr(0, host.size() - kAzureOrganizationHostSuffix.size()));
    return {std::string(kAzureWebHost), fmt::format("{}/{}", organization, path)};
  }
  return {std::string(host), std::string(path)};
}

// scheme_end is the index of "://", so the rest begins three characters later. The protocol is
// judged before anything else, and its error wins over those for host or path.
Result<RepositoryReference> parse_url_repository_reference(std::string_view reference, std::size_t scheme_end,
                                                           bool lenient) {
  auto scheme_text = text::to_ascii_lower(reference.substr(0, scheme_end));
  Scheme scheme;
  if (scheme_text == "https") {
    scheme = Scheme::Https;
  } else if (scheme_text == "ssh") {
    scheme = Scheme::Ssh;
  } else if (scheme_text == "http" || scheme_text == "git") {
    if (!lenient) return err(kStrictTransport);
    scheme = scheme_text == "http" ? Scheme::Http : Scheme::Git;
  } else {
    return err(kUnsupportedProtocol);
  }

  auto rest = reference.substr(scheme_end + 3);
  auto slash = rest.find('/');
  if (slash == std::string_view::npos) return err(kMissingPath);
  auto authority = rest.substr(0, slash);
  auto path = repository_path_without_transport_suffix(rest.substr(slash + 1), lenient);
  if (!path) return err(path.error());
  if (authority.empty() || path->empty()) return err(kInvalidUrl);

  auto [user, host] = split_user(authority);
  // Any colon in the host is refused, so a URL with a port is invalid even in lenient mode.
  if (host.find(':') != std::string_view::npos || !valid_repository_host(host)) return err(kInvalidHost);
  if (!lenient) {
    if (scheme == Scheme::Ssh && !is_git_user(user)) return err(kSshUser);
    if (scheme == Scheme::Https && user) return err(kCredentials);
  }

  auto normalized = normalize_repository_path(*path);
  if (!normalized) return err(normalized.error());
  RepositoryReference out;
  out.fingerprint = fingerprint_of(host, *normalized);
  auto lower_host = text::to_ascii_lower(host);
  // A user accepted leniently is dropped from an HTTPS clone URL. An SSH URL is rewritten in scp
  // style with the user git, whichever user was given. For other schemes clone_url stays unset.
  if (scheme == Scheme::Https) {
    out.clone_url = fmt::format("https://{}/{}", lower_host, path_for_clone(*normalized));
  } else if (scheme == Scheme::Ssh) {
    out.clone_url = fmt::format("git@{}:{}", lower_host, path_for_clone(*normalized));
  }
  return out;
}

// The caller passes the first colon, so the authority cannot contain another. In lenient mode the
// user may be missing or different, yet the clone URL is still built with git.
Result<RepositoryReference> parse_scp_repository_reference(std::string_view reference, std::size_t colon,
                                                           bool lenient) {
  auto authority = reference.substr(0, colon);
  auto path = repository_path_without_transport_suffix(reference.substr(colon + 1), lenient);
  if (!path) return err(path.error());
  auto [user, host] = split_user(authority);
  if (!valid_repository_host(host)) return err(kInvalidHost);
  if (!lenient && !is_git_user(user)) return err(kSshUser);

  auto normalized = normalize_repository_path(*path);
  if (!normalized) return err(normalized.error());
  RepositoryReference out;
  out.fingerprint = fingerprint_of(host, *normalized);
  out.clone_url = fmt::format("git@{}:{}", text::to_ascii_lower(host), path_for_clone(*normalized));
  return out;
}

// Reads "host/path" with no scheme. It names a repository but not how to reach it, so clone_url is
// empty. The result is folded again, so a fingerprint typed in mixed case still compares equal.
Result<RepositoryReference> parse_fingerprint_reference(std::string_view reference) {
  auto slash = reference.find('/');
  if (slash == std::string_view::npos) return err(kInvalidFingerprint);
  auto host = reference.substr(0, slash);
  if (!valid_repository_host(host)) return err(kInvalidHost);
  auto normalized = normalize_repository_path(reference.substr(slash + 1));
  if (!normalized) return err(normalized.error());
  return RepositoryReference{fingerprint_of(host, *normalized), std::nullopt};
}

Result<RepositoryReference> parse_repository_reference(std::string_view reference, bool lenient) {
  auto trimmed = text::trim(reference);
  if (trimmed.empty() || trimmed.size() > kMaxReferenceBytes) return err(kInvalidReference);
  if (text::has_control_chars(trimmed) || !text::is_valid_utf8(trimmed)) return err(kInvalidReference);
  // These must be sorted out before the shapes below: "C:/work" has a colon before its first slash
  // and would otherwise be read as scp style with host "C".
  bool local_path = trimmed.front() == '/' || trimmed.front() == '~' ||
                    (trimmed.size() >= 2 && is_ascii_letter(trimmed[0]) && trimmed[1] == ':') ||
                    (trimmed.size() > 4 && text::starts_with_ignore_ascii_case(trimmed, "file:"));
  if (local_path) return err(kInvalidReference);

  // Looked for first, because a URL also has a colon ahead of any slash and would pass the scp
  // test.
  if (auto scheme_end = trimmed.find("://"); scheme_end != std::string_view::npos)
    return parse_url_repository_reference(trimmed, scheme_end, lenient);
  auto colon = trimmed.find(':');
  // A colon counts as the scp separator only before the first slash; "host/a:b" goes on to the
  // fingerprint parser.
  if (colon != std::string_view::npos && trimmed.substr(0, colon).find('/') == std::string_view::npos)
    return parse_scp_repository_reference(trimmed, colon, lenient);
  return parse_fingerprint_reference(trimmed);
}

}  // namespace tarvels::repository_setup
