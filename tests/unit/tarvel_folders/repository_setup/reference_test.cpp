#include "tarvel_folders/repository_setup/reference.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tarvel_folders/repository_setup/validation.h"

namespace tarvels::repository_setup {
namespace {

constexpr const char* kInvalidReference = "The repository reference is invalid.";
constexpr const char* kProtocol = "The repository URL protocol is not supported.";
constexpr const char* kStrictTransport = "The repository clone URL must use HTTPS or credential-free SSH.";
constexpr const char* kMissingPath = "The repository URL is missing its repository path.";
constexpr const char* kQuery = "Repository clone URLs cannot contain query strings or fragments.";
constexpr const char* kInvalidUrl = "The repository URL is invalid.";
constexpr const char* kHost = "The repository host is invalid.";
constexpr const char* kSshUser = "Repository SSH URLs must use the credential-free git user.";
constexpr const char* kCredentials = "Repository clone URLs cannot contain credentials.";
constexpr const char* kEncoding = "The repository path contains invalid URL encoding.";
constexpr const char* kPath = "The repository path is invalid.";
constexpr const char* kFingerprint = "The repository fingerprint is invalid.";

constexpr bool S = false;  // strict
constexpr bool L = true;   // lenient

struct Case {
  std::string reference;
  bool lenient;
  // Either the fingerprint with the clone URL (nullopt: none), or the error.
  std::string fingerprint;
  std::optional<std::string> clone_url;
  std::string error;
};

Case ok(std::string ref, bool lenient, std::string fingerprint, std::optional<std::string> clone = std::nullopt) {
  return {std::move(ref), lenient, std::move(fingerprint), std::move(clone), ""};
}
Case bad(std::string ref, bool lenient, std::string error) { return {std::move(ref), lenient, "", std::nullopt, std::move(error)}; }

std::vector<Case> cases() {
  const std::string label63(63, 'a');
  const std::string host253 = label63 + "." + label63 + "." + label63 + "." + std::string(61, 'a');
  const std::string path700 = "o/" + std::string(698, 'r');
  // Credentials that lenient mode drops, padding a reference to a length.
  auto padded = [](std::size_t total) {
    std::string tail = "@example.com/o/r";
    return "https://" + std::string(total - 8 - tail.size(), 'u') + tail;
  };
  return {
      // One repository in every form, whatever the letter case.
      ok("https://example.com/Owner/Repo.git", S, "example.com/owner/repo", "https://example.com/Owner/Repo.git"),
      ok("https://example.com/Owner/Repo", S, "example.com/owner/repo", "https://example.com/Owner/Repo"),
      ok("git@example.com:Owner/Repo.git", S, "example.com/owner/repo", "git@example.com:Owner/Repo.git"),
      ok("ssh://git@example.com/Owner/Repo", S, "example.com/owner/repo", "git@example.com:Owner/Repo"),
      ok("example.com/owner/repo", S, "example.com/owner/repo"),
      ok("EXAMPLE.com/OWNER/REPO.GIT", S, "example.com/owner/repo"),
      ok("  https://Example.COM/Owner/Repo.GIT \n", S, "example.com/owner/repo", "https://example.com/Owner/Repo.git"),
      ok("ssh://GIT@example.com/o/r/", S, "example.com/o/r", "git@example.com:o/r"),
      ok("https://example.com/Ö/Repo", S, "example.com/Ö/repo", "https://example.com/Ö/Repo"),
      ok("https://example.com/o/r+x", S, "example.com/o/r+x", "https://example.com/o/r+x"),
      // Queries and fragments.
      bad("https://example.com/owner/repo.git?ref=x", S, kQuery),
      bad("git@example.com:owner/repo#main", S, kQuery),
      ok("https://example.com/owner/repo.git?ref=x", L, "example.com/owner/repo", "https://example.com/owner/repo.git"),
      bad("example.com/owner/repo?x", L, kQuery),
      bad("https://example.com/?x", L, kInvalidUrl),
      // Credentials and users.
      bad("https://user:secret@example.com/owner/repo", S, kCredentials),
      bad("https://git@example.com/owner/repo", S, kCredentials),
      bad("https://@example.com/owner/repo", S, kCredentials),
      ok("https://user:secret@example.com/Owner/Repo.git", L, "example.com/owner/repo",
         "https://example.com/Owner/Repo.git"),
      bad("ssh://example.com/owner/repo", S, kSshUser),
      bad("ssh://bob@example.com/owner/repo", S, kSshUser),
      ok("ssh://example.com/owner/repo", L, "example.com/owner/repo", "git@example.com:owner/repo"),
      bad("example.com:owner/repo", S, kSshUser),
      ok("bob@example.com:owner/repo", L, "example.com/owner/repo", "git@example.com:owner/repo"),
      // Ports, schemes, shapes.
      bad("https://example.com:443/owner/repo", S, kHost),
      bad("https://example.com:443/owner/repo", L, kHost),
      ok("git@example.com:22/owner/repo", S, "example.com/22/owner/repo", "git@example.com:22/owner/repo"),
      bad("http://example.com/o/r", S, kStrictTransport),
      bad("git://example.com/o/r", S, kStrictTransport),
      ok("http://example.com/o/r", L, "example.com/o/r"),
      ok("git://example.com/o/r.git", L, "example.com/o/r"),
      bad("ftp://example.com/o/r", L, kProtocol),
      bad("://example.com/o/r", L, kProtocol),
      bad("https://example.com", S, kMissingPath),
      bad("https:///owner/repo", S, kInvalidUrl),
      bad("example.com", S, kFingerprint),
      // Local paths and other refused references.
      bad("", S, kInvalidReference),
      bad(" \t ", S, kInvalidReference),
      bad("/srv/git/repo", L, kInvalidReference),
      bad("~/repo", L, kInvalidReference),
      bad("C:/repo", L, kInvalidReference),
      bad("file:///srv/repo", L, kInvalidReference),
      bad("FILE:srv/repo", L, kInvalidReference),
      bad("https://example.com/o/r\x01", S, kInvalidReference),
      bad(padded(1025), L, kInvalidReference),
      ok("  " + padded(1024) + "  ", L, "example.com/o/r", "https://example.com/o/r"),
      // Paths.
      bad("git@example.com:owner/repo/.git", S, kPath),
      bad("git@example.com:.git", S, kPath),
      ok("https://example.com/owner%2Frepo", S, "example.com/owner/repo", "https://example.com/owner%2Frepo"),
      bad("https://example.com/a/%2e%2e/b", S, kPath),
      bad("https://example.com/a%2F%2Fb", S, kPath),
      bad("https://example.com/a/./b", S, kPath),
      bad("https://example.com/o/repo%4", S, kEncoding),
      bad("https://example.com/o/repo%zz", S, kEncoding),
      bad("https://example.com/o/repo%ff", S, kEncoding),
      bad("https://example.com/o/r%20x", S, kPath),
      bad("https://example.com/o/r@x", S, kPath),
      bad("https://example.com/o/r%5Cx", S, kPath),
      ok("example.com/" + path700, S, "example.com/" + path700),
      bad("example.com/" + path700 + "r", S, kPath),
      // Hosts.
      ok(label63 + ".com/o/r", S, label63 + ".com/o/r"),
      bad(label63 + "a.com/o/r", S, kHost),
      ok(host253 + "/o/r", S, host253 + "/o/r"),
      bad(host253 + "a/o/r", S, kHost),
      ok("192.168.0.1/o/r", S, "192.168.0.1/o/r"),
      bad("a..b/o/r", S, kHost),
      bad(".a/o/r", S, kHost),
      bad("a./o/r", S, kHost),
      bad("-a.b/o/r", S, kHost),
      bad("a-.b/o/r", S, kHost),
      bad("a_b.com/o/r", S, kHost),
      bad("git@[::1]:o/r", L, kHost),
      bad("git@exämple.com:o/r", L, kHost),
      // Azure DevOps: every form folds to the web host's.
      ok("git@ssh.dev.azure.com:v3/Org/Project/Repo", S, "dev.azure.com/org/project/_git/repo",
         "git@ssh.dev.azure.com:v3/Org/Project/Repo"),
      ok("git@vs-ssh.visualstudio.com:V3/Org/Project/Repo", S, "dev.azure.com/org/project/_git/repo",
         "git@vs-ssh.visualstudio.com:V3/Org/Project/Repo"),
      ok("https://Org.visualstudio.com/Project/_git/Repo", S, "dev.azure.com/org/project/_git/repo",
         "https://org.visualstudio.com/Project/_git/Repo"),
      ok("https://dev.azure.com/Org/Project/_git/Repo", S, "dev.azure.com/org/project/_git/repo",
         "https://dev.azure.com/Org/Project/_git/Repo"),
      ok("git@ssh.dev.azure.com:v3/Org/Project/Repo/Deeper", S, "dev.azure.com/org/project/_git/repo/deeper",
         "git@ssh.dev.azure.com:v3/Org/Project/Repo/Deeper"),
      ok("git@ssh.dev.azure.com:v3/Org/Project", S, "ssh.dev.azure.com/v3/org/project",
         "git@ssh.dev.azure.com:v3/Org/Project"),
      ok("git@ssh.dev.azure.com:Org/Project/Repo", S, "ssh.dev.azure.com/org/project/repo",
         "git@ssh.dev.azure.com:Org/Project/Repo"),
      ok("git@vs-ssh.visualstudio.com:Org/Project/Repo", S, "dev.azure.com/vs-ssh/org/project/repo",
         "git@vs-ssh.visualstudio.com:Org/Project/Repo"),
      ok("https://a.b.visualstudio.com/P/_git/R", S, "dev.azure.com/a.b/p/_git/r", "https://a.b.visualstudio.com/P/_git/R"),
      ok("https://visualstudio.com/P/R", S, "visualstudio.com/p/r", "https://visualstudio.com/P/R"),
  };
}

TEST(RepositoryReference, NormalisesEveryForm) {
  for (const auto& c : cases()) {
    SCOPED_TRACE((c.lenient ? "lenient: " : "strict: ") + c.reference);
    auto parsed = parse_repository_reference(c.reference, c.lenient);
    if (!c.error.empty()) {
      ASSERT_FALSE(parsed.ok()) << parsed->fingerprint;
      EXPECT_EQ(parsed.error(), c.error);
      continue;
    }
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed->fingerprint, c.fingerprint);
    EXPECT_EQ(parsed->clone_url, c.clone_url);
  }
}

TEST(RepositoryReference, PathNormalisationKeepsTheWrittenForm) {
  auto p = normalize_repository_path("/Owner%2FRepo.Git/");
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p->decoded, "Owner/Repo");
  EXPECT_EQ(p->encoded, "Owner%2FRepo");
  EXPECT_TRUE(p->git_suffix);
}

}  // namespace
}  // namespace tarvels::repository_setup
