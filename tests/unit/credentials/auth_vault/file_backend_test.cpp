/*
 * Exercises the file credential backend on real files in a temporary folder, checking the exact
 * bytes, permission bits and inode after each operation. The tests go through read, write_verified
 * and delete_verified, and plant raw bytes behind the backend's back to see how it meets damaged
 * content. The file is one JSON object of services, each an object of string keys and values. The
 * last test puts a whole vault on top and opens a second one on the same path to show that the
 * state lives in the file.
 */
#include <fstream>

#include <sys/stat.h>

#include "credentials/auth_vault/file_backend.h"
#include "common/fs.h"
#include "unit/credentials/auth_vault/vault_fixture.h"

namespace tarvels::auth_vault::testing {
namespace {

namespace stdfs = std::filesystem;

// Returns the permission bits including set-id and sticky, so an unexpected special bit fails a
// comparison too. A path that cannot be examined gives 0, which matches none of the modes expected
// here.
unsigned mode_of(const stdfs::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

// The marker keeps a file that cannot be read apart from one that is empty.
std::string contents(const stdfs::path& p) { return fs::read_file(p).value_or("<missing>"); }

// Puts exact bytes in place without the backend. The stream closes on return, so the next call
// sees all of them.
void write_raw(const stdfs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class FileBackendTest : public ::testing::Test {
 protected:
  // Under 022 a file created with the usual 0666 would end up as 0644, so finding 0600 shows that
  // the backend asks for it. The mask belongs to the whole process and is therefore put back in
  // TearDown.
  void SetUp() override { old_umask_ = ::umask(022); }
  void TearDown() override { ::umask(old_umask_); }

  TempDir dir;
  // Members are initialised in the order declared, and each of these uses the one before it:
  // folder needs dir, file needs folder, backend needs file.
  stdfs::path folder = dir.path() / "data" / "app.tarvels.desktop.dev";
  stdfs::path file = folder / "dev-credentials.json";
  FileCredentialBackend backend{file};
  mode_t old_umask_ = 0;
};

TEST_F(FileBackendTest, TheFirstWriteCreatesAPrivateFolderAndFile) {
  EXPECT_EQ(*backend.read("svc", "k"), std::nullopt);
  // Reading a store that does not exist yet answers "nothing" and must not create the folder.
  EXPECT_FALSE(stdfs::exists(folder));
  ASSERT_TRUE(backend.write_verified("svc", "k", "v\u00fc"));
  // The u-umlaut is stored as its UTF-8 bytes, not as a JSON escape.
  EXPECT_EQ(contents(file), "{\"svc\":{\"k\":\"v\u00fc\"}}");
  EXPECT_EQ(mode_of(folder), 0700u);
  EXPECT_EQ(mode_of(file), 0600u);
  EXPECT_EQ(*backend.read("svc", "k"), "v\u00fc");
  // Nothing but the file is left in the folder.
  EXPECT_EQ(std::distance(stdfs::directory_iterator(folder), stdfs::directory_iterator()), 1);

  // A change replaces the file whole (a new file moved over the old one),
  // so a reader sees the old or the new content, never a mix.
  struct stat before {}, after {};
  ::stat(file.c_str(), &before);
  ASSERT_TRUE(backend.write_verified("svc", "k2", "w"));
  ::stat(file.c_str(), &after);
  // Rewriting in place would keep the inode number; a different one shows that another file took
  // over the name.
  EXPECT_NE(before.st_ino, after.st_ino);
  EXPECT_EQ(mode_of(file), 0600u);
  EXPECT_EQ(std::distance(stdfs::directory_iterator(folder), stdfs::directory_iterator()), 1);
}

// The keys go in as b then a, and service "other" goes in last, yet the text comes out sorted at
// both levels.
TEST_F(FileBackendTest, KeysAndServicesAreWrittenInByteOrder) {
  ASSERT_TRUE(backend.write_verified("svc", "b", "2"));
  ASSERT_TRUE(backend.write_verified("svc", "a", "1"));
  ASSERT_TRUE(backend.write_verified("other", "z", "3"));
  EXPECT_EQ(contents(file), R"({"other":{"z":"3"},"svc":{"a":"1","b":"2"}})");
  EXPECT_EQ(*backend.read("other", "a"), std::nullopt);
}

TEST_F(FileBackendTest, DeletingTheLastKeyRemovesTheServiceOnly) {
  ASSERT_TRUE(backend.write_verified("svc", "k", "v"));
  ASSERT_TRUE(backend.write_verified("other", "k", "w"));
  ASSERT_TRUE(backend.delete_verified("svc", "k"));
  EXPECT_EQ(contents(file), R"({"other":{"k":"w"}})");
  ASSERT_TRUE(backend.delete_verified("other", "k"));
  // The file stays behind as an empty object once its last service is gone.
  EXPECT_EQ(contents(file), "{}");
}

// Deleting counts as success when there is nothing to delete: without a file, with an unknown key
// and with an unknown service. None of these may create or touch the file.
TEST_F(FileBackendTest, DeletingWhatIsNotStoredWritesNothing) {
  ASSERT_TRUE(backend.delete_verified("svc", "k"));
  EXPECT_FALSE(stdfs::exists(file));
  ASSERT_TRUE(backend.write_verified("svc", "k", "v"));
  auto before = stdfs::last_write_time(file);
  struct stat st1 {};
  ::stat(file.c_str(), &st1);
  ASSERT_TRUE(backend.delete_verified("svc", "missing"));
  ASSERT_TRUE(backend.delete_verified("nobody", "k"));
  struct stat st2 {};
  ::stat(file.c_str(), &st2);
  EXPECT_EQ(st1.st_ino, st2.st_ino);  // not replaced
  // Catches a rewrite in place, which the inode comparison would miss.
  EXPECT_EQ(stdfs::last_write_time(file), before);
}

TEST_F(FileBackendTest, ALeftoverTemporaryFileDoesNotDisturbTheNextWrite) {
  ASSERT_TRUE(fs::ensure_private_dir(folder));
  // Half a JSON text under a temporary's name, as an interrupted write could leave it.
  write_raw(folder / "dev-credentials.json.tmp", "{\"half");
  ASSERT_TRUE(backend.write_verified("svc", "k", "v"));
  EXPECT_EQ(contents(file), R"({"svc":{"k":"v"}})");
}

TEST_F(FileBackendTest, AnUnreadableFileStopsEveryOperation) {
  struct Case {
    const char* name;
    std::string bytes;
    AuthVaultErrorCode code;
    const char* message;
  };
  // The messages give types, counts and positions but never a stored key or value. In the
  // duplicate key row, column 30 is the colon after the second name; in the broken row, column 19
  // is simply the length of the text.
  const Case cases[] = {
      {"empty file", "", AuthVaultErrorCode::CORRUPT_CREDENTIALS,
       "dev credential file is unreadable: EOF while parsing a value at line 1 column 0"},
      {"number value", R"({"svc":{"k":5}})", AuthVaultErrorCode::CORRUPT_CREDENTIALS,
       "dev credential file is unreadable: invalid type: a number, expected a string (service 1, key 1)"},
      {"string service", R"({"svc":"SECRET"})", AuthVaultErrorCode::CORRUPT_CREDENTIALS,
       "dev credential file is unreadable: invalid type: a string, expected a map of keys (service 1)"},
      {"top-level list", R"(["SECRET"])", AuthVaultErrorCode::CORRUPT_CREDENTIALS,
       "dev credential file is unreadable: invalid type: a sequence, expected a map of services"},
      {"duplicate key", R"({"svc":{"SECRET":"a","SECRET":"b"}})", AuthVaultErrorCode::CORRUPT_CREDENTIALS,
       "dev credential file is unreadable: duplicate field at line 1 column 30"},
      {"broken JSON", R"({"svc":{"k":"SECRET)", AuthVaultErrorCode::CORRUPT_CREDENTIALS,
       "dev credential file is unreadable: EOF while parsing a string at line 1 column 19"},
      {"not UTF-8", "{\"svc\":{\"k\":\"\xff\"}}", AuthVaultErrorCode::READ_FAILED,
       "failed to read the dev credential file: stream did not contain valid UTF-8"},
  };
  ASSERT_TRUE(fs::ensure_private_dir(folder));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_raw(file, c.bytes);
    auto read = backend.read("svc", "k");
    // Writing and deleting change one key among others, so they must refuse when the existing
    // content cannot be understood, or the other entries would be lost.
    auto write = backend.write_verified("svc", "k", "v");
    auto del = backend.delete_verified("svc", "k");
    ASSERT_FALSE(read);
    ASSERT_FALSE(write);
    ASSERT_FALSE(del);
    for (const auto* f : {&read.error(), &write.error(), &del.error()}) {
      EXPECT_EQ(f->code, c.code);
      EXPECT_EQ(f->message, c.message);
    }
    EXPECT_EQ(contents(file), c.bytes);  // never repaired or replaced
  }
}

TEST_F(FileBackendTest, AFileThatCannotBeReadOrWrittenIsReported) {
  // A folder where the file should be cannot be read as a file.
  stdfs::create_directories(file);
  auto read = backend.read("svc", "k");
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().code, AuthVaultErrorCode::READ_FAILED);
  // rfind with position 0 tests for a prefix only. The rest of the message is left open.
  EXPECT_EQ(read.error().message.rfind("failed to read the dev credential file: ", 0), 0u);

  // A file where the folder should be: nothing can be written under it.
  write_raw(dir.path() / "plain-file", "x");
  auto write =
      FileCredentialBackend::store(dir.path() / "plain-file" / "dev-credentials.json", {{"svc", {{"k", "v"}}}});
  ASSERT_FALSE(write);
  EXPECT_EQ(write.error().code, AuthVaultErrorCode::WRITE_FAILED);
  EXPECT_EQ(write.error().message.rfind("failed to write the dev credential file: ", 0), 0u);
}

// Two entries share one service: the vault's record and a legacy secret. After a clear, a second
// vault on the same path must find the tombstone.
TEST_F(FileBackendTest, TheVaultRunsOnTheFile) {
  AuthVault v("app.tarvels.desktop.dev", std::make_unique<FileCredentialBackend>(file), counter_random());
  ASSERT_TRUE(v.write_credentials(write_input(0, "at", "rt")));
  ASSERT_TRUE(v.write_legacy_secret("app_guest_x", "g"));
  // The vault's record is itself JSON kept as a string, hence the escaped quotes. "app_guest_x"
  // sorts before "auth_credentials_v1" although it was written later.
  EXPECT_EQ(contents(file),
            R"({"app.tarvels.desktop.dev":{"app_guest_x":"g","auth_credentials_v1":"{\"kind\":\"credentials\",)"
            R"(\"version\":1,\"revision\":1,\"accessToken\":\"at\",\"refreshToken\":\"rt\"}"}})");
  ASSERT_TRUE(v.clear_credentials(clear_input(1)));
  AuthVault restarted("app.tarvels.desktop.dev", std::make_unique<FileCredentialBackend>(file), counter_random());
  // This vault has done nothing before, so revision 2 can only come from the file.
  EXPECT_EQ(dumped(restarted.read_credentials()), R"({"status":"missing","revision":2})");
  EXPECT_EQ(mode_of(file), 0600u);
}

}  // namespace
}  // namespace tarvels::auth_vault::testing
