#pragma once
// Repository references: clone URLs, scp-style addresses and bare
// host-and-path fingerprints of one repository reduce to the same
// fingerprint, whichever transport or letter case names it. Pure functions,
// safe on any thread.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/result.h"

namespace tarvels::repository_setup {

// Azure DevOps names one repository through several hosts; these are the
// service's own fixed names.
inline constexpr std::string_view kAzureWebHost = "dev.azure.com";
inline constexpr std::string_view kAzureSshHost = "ssh.dev.azure.com";
inline constexpr std::string_view kAzureLegacySshHost = "vs-ssh.visualstudio.com";
// The per-organisation hosts ("org.visualstudio.com"); the older SSH host
// belongs to this family too.
inline constexpr std::string_view kAzureOrganizationHostSuffix = ".visualstudio.com";

// Limits in bytes of UTF-8 text.
inline constexpr std::size_t kMaxReferenceBytes = 1024;
inline constexpr std::size_t kMaxRepositoryPathBytes = 700;

struct RepositoryReference {
  // "host/path", ASCII letters lower-cased: no scheme, user, port or ".git".
  std::string fingerprint;
  // For https, ssh and scp-style references: a URL git can clone from.
  std::optional<std::string> clone_url;
};

struct NormalizedRepositoryPath {
  std::string decoded;  // percent-decoded; feeds the fingerprint
  std::string encoded;  // as written, escapes kept; feeds the clone URL
  bool git_suffix = false;
};

// Strict mode takes what the web interface hands in: credential-free HTTPS,
// and SSH with the user "git". Lenient mode reads whatever remote URL a
// checkout holds, so that it still yields a fingerprint to compare.
Result<RepositoryReference> parse_repository_reference(std::string_view reference, bool lenient);

// The steps of parse_repository_reference, on the trimmed reference.
Result<RepositoryReference> parse_url_repository_reference(std::string_view reference, std::size_t scheme_end,
                                                           bool lenient);
Result<RepositoryReference> parse_scp_repository_reference(std::string_view reference, std::size_t colon,
                                                           bool lenient);
Result<RepositoryReference> parse_fingerprint_reference(std::string_view reference);
Result<std::string> repository_path_without_transport_suffix(std::string_view path, bool lenient);
Result<NormalizedRepositoryPath> normalize_repository_path(std::string_view path);
// Host in ASCII lower case and decoded path, folded to the web host's form.
std::pair<std::string, std::string> canonicalize_azure_identity(std::string_view host, std::string_view path);

}  // namespace tarvels::repository_setup
