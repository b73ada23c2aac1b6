#pragma once
// The headless application with the real command table, a vault over an
// in-memory store, a temporary HOME and the stand-in program in its resource
// folder, whose calls the tests read back.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "credentials/auth_vault/auth_vault.h"
#include "common/json.h"
#include "app/commands.h"
#include "app/run.h"
#include "support/headless_app.h"
#include "support/scoped_env.h"
#include "support/temp_home.h"
#include "tarvel_folders/tarvels_roots/tarvels_roots.h"
#include "unit/support/process.h"

namespace tarvels::testing {

// Credential items in memory; reads can be made to fail.
class MemoryBackend : public auth_vault::CredentialBackend {
 public:
  // Owned jointly by the fixture and the backend, so both take the mutex before touching items or
  // fail_reads.
  struct Store {
    std::mutex mutex;
    std::map<std::string, std::string> items;
    bool fail_reads = false;
  };
  explicit MemoryBackend(std::shared_ptr<Store> store) : store_(std::move(store)) {}

  // An absent key is a success holding an empty optional; only fail_reads gives a failure. The
  // first argument is ignored, so items are told apart by key alone.
  Result<std::optional<std::string>, auth_vault::AuthVaultFailure> read(std::string_view,
                                                                       std::string_view key) override {
    std::lock_guard lock(store_->mutex);
    if (store_->fail_reads) return auth_vault::failure(auth_vault::AuthVaultErrorCode::READ_FAILED, "locked");
    auto it = store_->items.find(std::string(key));
    if (it == store_->items.end()) return std::optional<std::string>();
    return std::optional<std::string>(it->second);
  }
  // Overwrites an existing item and ignores fail_reads, which affects reads only.
  auth_vault::BackendStatus write_verified(std::string_view, std::string_view key, std::string_view value) override {
    std::lock_guard lock(store_->mutex);
    store_->items[std::string(key)] = std::string(value);
    return {};
  }
  // Erasing a key that is not there also succeeds.
  auth_vault::BackendStatus delete_verified(std::string_view, std::string_view key) override {
    std::lock_guard lock(store_->mutex);
    store_->items.erase(std::string(key));
    return {};
  }

 private:
  std::shared_ptr<Store> store_;
};

class FolderApp : public ::testing::Test {
 protected:
  // LegacyOnly has a token item that never went through the vault. SignedOutLegacyLeft has the
  // same item, but after a write and a clear that the vault did record.
  enum class Session { SignedOut, SignedIn, LegacyOnly, SignedOutLegacyLeft, Unavailable };

  void SetUp() override {
    resources_ = home_.root() / "Resources";
    std::filesystem::create_directories(resources_ / "bin");
    std::filesystem::create_symlink(standin_program(), resources_ / "bin" / "tarvels");
    scenario_ = home_.root() / "scenario.json";
    calls_ = home_.root() / "calls.jsonl";
    env_.set("TARVELS_STANDIN_SCENARIO", scenario_.string());
    env_.set("TARVELS_STANDIN_CALLS", calls_.string());
    env_.set("TARVELS_CONFIG_DIR", std::nullopt);
    // No Codex program is found unless a test puts one on the PATH.
    env_.set("PATH", (home_.root() / "empty-path").string() + ":/usr/bin:/bin");
    // A value inherited from the outer shell could otherwise reach the program and show up in
    // session_env.
    for (const char* name : {"TARVELS_DESKTOP_BRIDGE", "TARVELS_DESKTOP_ACCESS_TOKEN", "TARVELS_DESKTOP_WORKSPACE",
                             "TARVELS_DESKTOP_API_URL", "TARVELS_CODEX_BINARY"})
      env_.set(name, std::nullopt);
    start_app();
  }

  // The vault keeps its revision in memory, so a case that needs a session
  // history of its own needs an application of its own.
  void start_over(Session s) {
    // The old application goes first, then a new store is made, because the backend takes its
    // store pointer when start_app constructs it. HOME, its folders and the call log stay as they
    // were.
    app_.reset();
    store_ = std::make_shared<MemoryBackend::Store>();
    start_app();
    sign(s);
  }

  void start_app() {
    auto table = commands::make_command_table();
    tarvels_roots::install_tarvel_folder_commands(*table);
    HeadlessApp::Options options;
    // home_ already provides the temporary HOME, so the application must not make another.
    options.own_home = false;
    auto paths = app::app_paths(build_app_context());
    // Only the resource folder is replaced, which leads the lookup of the bundled program to the
    // symlink made in SetUp.
    paths.resources = resources_;
    options.paths = paths;
    // The handler keeps its own copy of the table pointer, as the local one ends with this method.
    options.invoke = [table](shell::App& app, const shell::Invoke& inv) { return table->dispatch(app, inv); };
    app_ = std::make_unique<HeadlessApp>(std::move(options));
    app_->app().manage(std::make_shared<auth_vault::AuthVault>("app.tarvels.desktop",
                                                               std::make_unique<MemoryBackend>(store_)));
  }

  void TearDown() override { app_.reset(); }

  // Needs start_app to have run. The reference must not be kept across start_over, which destroys
  // the application.
  auth_vault::AuthVault& vault() { return *app_->app().try_state<auth_vault::AuthVault>(); }

  void sign(Session s) {
    switch (s) {
      case Session::SignedOut: break;
      case Session::SignedIn: write_credentials("token-1"); break;
      case Session::LegacyOnly: put_legacy("legacy-token"); break;
      case Session::SignedOutLegacyLeft: {
        auto written = write_credentials("token-1");
        auth_vault::ClearAuthCredentialsInput clear;
        clear.expected_revision = written;
        // A failed ASSERT here leaves sign only; the calling test goes on.
        ASSERT_TRUE(vault().clear_credentials(clear).ok());
        // Put in after the clear, so the clear can't be what removes it.
        put_legacy("legacy-token");
        break;
      }
      case Session::Unavailable: {
        std::lock_guard lock(store_->mutex);
        store_->fail_reads = true;
        break;
      }
    }
  }

  // Reads the current revision first and hands it back as the expected one. Returns the new
  // revision, or 0 after a recorded failure.
  std::uint64_t write_credentials(const std::string& token) {
    auto current = vault().read_credentials().revision;
    auth_vault::WriteAuthCredentialsInput in;
    in.access_token = token;
    in.expected_revision = current;
    auto r = vault().write_credentials(in);
    EXPECT_TRUE(r.ok());
    return r ? r->revision : 0;
  }

  // Writes straight to the store, so the vault takes no part and sees no write.
  void put_legacy(const std::string& token) {
    std::lock_guard lock(store_->mutex);
    store_->items[std::string(auth_vault::kAccessTokenKey)] = token;
  }

  Answer invoke(const std::string& command, const Json& args = Json::object()) {
    // Through the text form, as the bridge hands arguments over.
    return app_->invoke(command, json::parse(args.dump()).value());
  }

  // Scripts the stand-in: the first response whose "args" prefix the call's.
  void script(const std::vector<Json>& responses) {
    Json s;
    s["responses"] = Json::array();
    for (const auto& r : responses) s["responses"].push_back(r);
    // Replaces the earlier scenario whole; responses do not add up over several calls.
    write_text(scenario_, s.dump());
  }

  // Lines that don't parse or have no "args" are skipped, so the result holds program calls in the
  // order they were logged.
  std::vector<Json> calls() const {
    std::vector<Json> out;
    std::istringstream in(slurp(calls_));
    for (std::string line; std::getline(in, line);) {
      auto j = json::parse(line);
      if (j && j->contains("args")) out.push_back(*j);
    }
    return out;
  }
  void forget_calls() { std::filesystem::remove(calls_); }

  static std::vector<std::string> args_of(const Json& call) {
    return call["args"].get<std::vector<std::string>>();
  }
  // The session variables a call carried, in name order.
  static std::map<std::string, std::string> session_env(const Json& call) {
    std::map<std::string, std::string> out;
    for (auto it = call["env"].begin(); it != call["env"].end(); ++it)
      if (it.key().rfind("TARVELS_DESKTOP_", 0) == 0) out[it.key()] = it.value().get<std::string>();
    return out;
  }
  // The complete set a call should carry: comparing it with session_env also catches a variable
  // too many.
  static std::map<std::string, std::string> session_vars(const std::string& token, const std::string& workspace,
                                                         const std::string& api_url) {
    return {{"TARVELS_DESKTOP_ACCESS_TOKEN", token},
            {"TARVELS_DESKTOP_API_URL", api_url},
            {"TARVELS_DESKTOP_BRIDGE", "1"},
            {"TARVELS_DESKTOP_WORKSPACE", workspace}};
  }

  // A folder under HOME, made now.
  std::filesystem::path folder(const std::string& name) {
    auto p = home_.home() / name;
    std::filesystem::create_directories(p);
    return p;
  }

  // Members are destroyed in reverse order, so the environment and HOME outlast the application.
  TempHome home_;
  ScopedEnv env_;
  std::shared_ptr<MemoryBackend::Store> store_ = std::make_shared<MemoryBackend::Store>();
  std::filesystem::path resources_, scenario_, calls_;
  std::unique_ptr<HeadlessApp> app_;
};

}  // namespace tarvels::testing
