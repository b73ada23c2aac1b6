#pragma once
// A git runner scripted by the command word, for the paths real git cannot
// be made to take on demand; it records every call.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tarvel_folders/repository_setup/git.h"

namespace tarvels::repository_setup::testing {

class FakeGitRunner : public GitRunner {
 public:
  using Answer = Result<GitCommandOutput, GitStartFailure>;
  using Script = std::function<Answer(const std::filesystem::path&, const std::vector<std::string>&)>;

  // The answer for calls whose arguments, joined by blanks, are `args`.
  void on(const std::string& args, Script script) { scripts_[args] = std::move(script); }
  void on(const std::string& args, std::string out, bool success = true, std::string err_text = "") {
    on(args, [=](const auto&, const auto&) -> Answer { return GitCommandOutput{out, err_text, success}; });
  }

  Answer run(const std::filesystem::path& folder, const std::vector<std::string>& args) override {
    std::string joined;
    for (const auto& a : args) joined += (joined.empty() ? "" : " ") + a;
    calls.push_back(joined);
    auto it = scripts_.find(joined);
    if (it == scripts_.end()) return GitCommandOutput{"", "unexpected call: " + joined, false};
    return it->second(folder, args);
  }

  std::vector<std::string> calls;

 private:
  std::map<std::string, Script> scripts_;
};

}  // namespace tarvels::repository_setup::testing
