// The command cases that the web interface's browser tests also run against
// their fake shell: the native application must answer each of them as the
// file says, so the fake cannot drift from it unnoticed.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include <sys/wait.h>

#include "common/json.h"
#include "support/temp_home.h"

namespace tarvels {
namespace {

Json read_cases() {
  std::ifstream f(std::string(TARVELS_SOURCE_DIR) + "/tests/shared/command_cases.json");
  std::stringstream text;
  text << f.rdbuf();
  auto parsed = json::parse(text.str());
  EXPECT_TRUE(parsed.ok()) << (parsed ? "" : parsed.error());
  return parsed ? *parsed : Json::object();
}

// A case's arguments, with its long text (if any) put in at its path, so
// the shared file stays small.
Json args_of(const Json& c) {
  Json args = c["args"];
  if (!c.contains("fill")) return args;
  const Json& fill = c["fill"];
  const Json& path = fill["path"];
  Json* at = &args;
  for (const auto& step : path) at = step.is_number() ? &(*at)[step.get<std::size_t>()] : &(*at)[step.get<std::string>()];
  *at = std::string(fill["bytes"].get<std::size_t>(), fill["char"].get<std::string>().at(0));
  return args;
}

TEST(SharedCommandCases, TheApplicationAnswersEachCaseAsWritten) {
  const Json file = read_cases();
  ASSERT_TRUE(file.contains("cases") && file["cases"].is_array() && !file["cases"].empty());
  testing::TempHome home;
  const auto in = home.root() / "requests.jsonl";
  const auto out = home.root() / "answers.jsonl";
  {
    std::ofstream f(in);
    for (const auto& label : file["windows"])
      if (label != "main" && label != "sync-host")
        f << json::dump(Json{{"op", "open_window"}, {"label", label}}) << "\n";
    std::size_t i = 0;
    for (const auto& c : file["cases"])
      f << json::dump(Json{{"id", std::to_string(i++)},
                           {"op", "invoke"},
                           {"window", c["window"]},
                           {"cmd", c["command"]},
                           {"args", args_of(c)}})
        << "\n";
  }
  // A development identifier keeps the vault in a file of the temporary
  // home, so an empty vault reads the same on every machine.
  const std::string cmd = std::string(TARVELS_HEADLESS_BIN) + " --identifier app.tarvels.desktop.dev < " +
                          in.string() + " > " + out.string();
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  std::map<std::string, Json> answers;
  std::ifstream f(out);
  for (std::string line; std::getline(f, line);) {
    if (line.empty() || line[0] != '{') continue;
    auto answer = json::parse(line);
    ASSERT_TRUE(answer.ok()) << line;
    if (!answer->contains("id")) continue;
    std::string id = (*answer)["id"].get<std::string>();
    answer->erase("id");
    answers[id] = std::move(*answer);
  }
  std::size_t i = 0;
  for (const auto& c : file["cases"]) {
    SCOPED_TRACE(c["name"].get<std::string>());
    auto it = answers.find(std::to_string(i++));
    ASSERT_NE(it, answers.end()) << "no answer";
    EXPECT_EQ(it->second, c["expect"]);
  }
}

}  // namespace
}  // namespace tarvels
