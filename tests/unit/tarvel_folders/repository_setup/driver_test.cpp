// The repository, health-state and setup-folder commands as the page reaches
// them: through the headless application's own command table.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <fstream>

#include "common/json.h"
#include "support/temp_home.h"
#include "unit/tarvel_folders/repository_setup/git_world.h"

namespace tarvels::repository_setup::testing {
namespace {

std::vector<Json> drive(const tarvels::testing::TempHome& home, const std::vector<Json>& requests) {
  auto in = home.root() / "requests.jsonl";
  auto out = home.root() / "answers.jsonl";
  {
    std::ofstream f(in);
    for (const auto& r : requests) f << json::dump(r) << "\n";
  }
  std::string cmd = std::string(TARVELS_HEADLESS_BIN) + " < " + in.string() + " > " + out.string();
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::vector<Json> answers;
  std::ifstream f(out);
  for (std::string line; std::getline(f, line);) {
    if (line.empty() || line[0] != '{') continue;
    auto parsed = json::parse(line);
    if (parsed) answers.push_back(*parsed);
  }
  return answers;
}

Json invoke(const std::string& cmd, Json args) {
  return {{"op", "invoke"}, {"cmd", cmd}, {"args", std::move(args)}};
}

Json prepare(const stdfs::path& dest) {
  return invoke("prepare_tarvel_repository",
                {{"input", {{"destinationDir", dest.string()}, {"cloneUrl", kCloneUrl}, {"repositoryFingerprint", kFingerprint}}}});
}

TEST(RepositoryCommandsThroughTheDriver, AnswerAsThePageSeesThem) {
  tarvels::testing::TempHome home;
  GitWorld world;
  auto code = stdfs::canonical(home.home()) / "code";
  write_file(code / "other" / "todo.md", "keep");
  write_file(home.home() / "Notes" / "a.md", "a");

  auto answers = drive(home, {
                                 prepare(code / "repo"),
                                 prepare(code / "repo"),
                                 prepare(code / "other"),
                                 invoke("inspect_tarvel_repository_destination",
                                        {{"input", {{"destinationDir", (code / "repo").string()},
                                                    {"repositoryFingerprint", kCloneUrl}}}}),
                                 invoke("setup_folder_suggestions", {{"folderName", "my-tarvel"}}),
                                 invoke("create_setup_folder", {{"folderName", "My-Tarvel"}}),
                                 invoke("coding_folder_health_state",
                                        {{"namespace", "n"}, {"key", "k"}, {"operation", "claim"}}),
                             });
  ASSERT_EQ(answers.size(), 7u);
  const std::string repo = (code / "repo").string();
  EXPECT_EQ(json::dump(answers[0]), R"({"ok":true,"value":{"rootDir":")" + repo +
                                        R"(","action":"cloned","repositoryFingerprint":"example.test/owner/repo",)"
                                        R"("remoteName":"origin"}})");
  EXPECT_EQ(answers[1]["value"]["action"], "adopted");
  EXPECT_EQ(answers[2], Json({{"ok", false},
                              {"error",
                               {{"cleanedUp", true},
                                {"code", "non_empty_destination"},
                                {"message", "The selected non-empty folder is not a Git working tree."}}}}));
  EXPECT_EQ(json::dump(answers[3]), R"({"ok":true,"value":{"status":"matches","message":null}})");
  EXPECT_EQ(answers[4]["value"]["notes"],
            Json::array({{{"path", (stdfs::canonical(home.home()) / "Notes").string()}, {"markdownFiles", 1}}}));
  EXPECT_EQ(answers[4]["value"]["newFolder"],
            Json({{"path", (home.home() / "Tarvels" / "my-tarvel").string()}, {"exists", false}}));
  EXPECT_EQ(answers[5], Json({{"ok", false}, {"error", "That folder name can't be used."}}));
  EXPECT_EQ(answers[6], Json({{"ok", true}, {"value", true}}));
  EXPECT_TRUE(stdfs::exists(code / "repo" / "README.md"));
  EXPECT_TRUE(stdfs::exists(code / "other" / "todo.md"));
}

}  // namespace
}  // namespace tarvels::repository_setup::testing
