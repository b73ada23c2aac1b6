/*
 * Checks how the registry of local roots is read from under HOME and turned into records. A table
 * drives the first test: each case builds its own temporary home, writes the files it names, reads
 * the roots once with the log captured, and compares records, tools and warnings. The second test
 * shows that the path depends on HOME and that nothing is remembered between reads. A registry
 * that can't be used gives an empty list, never an error to the caller.
 */
#include "tarvel_folders/local_roots/local_roots.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/json.h"
#include "shell/log.h"
#include "support/scoped_env.h"
#include "support/temp_home.h"
#include "unit/support/process.h"

namespace tarvels::local_roots {
namespace {

namespace fs = std::filesystem;
using ai_tools::AiToolId;
using Tools = std::optional<std::vector<AiToolId>>;

// "{H}" in a text stands for the home folder.
std::string with_home(std::string text, const fs::path& home) {
  // The search resumes where the last replacement began, so the home path must not itself contain
  // "{H}".
  for (auto at = text.find("{H}"); at != std::string::npos; at = text.find("{H}", at))
    text.replace(at, 3, home.string());
  return text;
}

// Things made under HOME before the read: "dir/" a folder, "name=text" a
// file, "name@" a link to nothing.
void make(const fs::path& home, const std::string& spec) {
  // The first "=" decides before the endings are looked at, because a file's text may itself end
  // in "/" or "@". So "cfg.json={}" makes cfg.json with the text {}. A spec must not be empty, as
  // back() is called on it.
  if (auto eq = spec.find('='); eq != std::string::npos) {
    testing::write_text(home / spec.substr(0, eq), spec.substr(eq + 1));
  } else if (spec.back() == '/') {
    fs::create_directories(home / spec);
  } else if (spec.back() == '@') {
    auto link = home / spec.substr(0, spec.size() - 1);
    fs::create_directories(link.parent_path());
    // The target is never made, so a check that follows the link finds nothing.
    fs::create_symlink(home / "nowhere", link);
  }
}

// Two kinds of empty result are kept apart. A missing file, a folder in its place or text that
// isn't UTF-8 stays silent, while text that is not a valid registry is reported in the log.
TEST(LocalRoots, ReadingTheRegistry) {
  const char* kAll = "{H}/Library/Application Support/tarvels/local-roots.json";
  struct Case {
    const char* name;
    std::optional<std::string> registry;  // nothing: no file
    std::vector<std::string> made;
    // Each record's expected keys; a record with all eleven keys is compared
    // whole, key order included.
    std::string expect;
    // Set where the registry could be read as text but its JSON or its shape is wrong.
    bool warns = false;
    std::vector<Tools> tools = {};  // empty: every record's tools absent
  };
  // One bad entry empties the whole list, whereas blank roots and unknown keys are passed over.
  // The revision 9223372036854775808 is 2^63, one more than a signed 64-bit number can hold. A
  // root is stale when either its folder or its configuration is missing, and a stored
  // configuration path wins over the default one below the root.
  const Case cases[] = {
      {"no registry file", std::nullopt, {}, "[]"},
      {"registry is a folder", std::nullopt, {"Library/Application Support/tarvels/local-roots.json/"}, "[]"},
      {"not UTF-8", "{\"roots\":[{\"rootDir\":\"/a\xFF\"}]}", {}, "[]"},
      {"empty roots", R"({"roots":[]})", {}, "[]"},
      {"further top-level key ignored", R"({"roots":[],"version":2})", {}, "[]"},
      {"roots missing", R"({"version":2})", {}, "[]", true},
      {"roots null", R"({"roots":null})", {}, "[]", true},
      {"not JSON", R"({"roots":[)", {}, "[]", true},
      {"empty file", "", {}, "[]", true},
      {"trailing text", R"({"roots":[]} x)", {}, "[]", true},
      {"roots given twice", R"({"roots":[],"roots":[]})", {}, "[]", true},
      {"not an object", R"([])", {}, "[]", true},
      {"one bad entry hides the others", R"({"roots":[{"rootDir":"/a"},{"rootDir":"/b","bindingRevision":1.5}]})",
       {}, "[]", true},
      {"rootDir missing", R"({"roots":[{"displayName":"x"}]})", {}, "[]", true},
      {"rootDir a number", R"({"roots":[{"rootDir":5}]})", {}, "[]", true},
      {"bindingRevision as text", R"({"roots":[{"rootDir":"/a","bindingRevision":"1"}]})", {}, "[]", true},
      {"bindingRevision beyond 64 bits", R"({"roots":[{"rootDir":"/a","bindingRevision":9223372036854775808}]})",
       {}, "[]", true},
      {"entry key given twice", R"({"roots":[{"rootDir":"/a","rootDir":"/b"}]})", {}, "[]", true},
      {"entry not an object", R"({"roots":["/a"]})", {}, "[]", true},
      {"blank roots dropped, order kept", R"({"roots":[{"rootDir":"/b"},{"rootDir":"  "},{"rootDir":""},{"rootDir":"/a"}]})",
       {}, R"([{"rootDir":"/b"},{"rootDir":"/a"}])"},
      {"unknown entry key ignored, repeated roots stay",
       R"({"roots":[{"rootDir":"/a","colour":"red"},{"rootDir":"/a"}]})", {},
       R"([{"rootDir":"/a","stale":true},{"rootDir":"/a","stale":true}])"},
      {"live root with the default configuration",
       R"({"roots":[{"rootDir":"{H}/app","workspace":"ws","bindingRevision":-5,"tarvelId":"t1"}]})",
       {"app/.tarvels/config.json={\"integrations\":{\"enabledTools\":[\"cursor\"]}}"},
       R"([{"rootDir":"{H}/app","displayName":"app","workspace":"ws","profile":null,
            "configPath":"{H}/app/.tarvels/config.json","stale":false,"bindingId":null,"tarvelId":"t1",
            "codeSourceId":null,"repositorySubpath":null,"bindingRevision":-5}])",
       false,
       {std::vector{AiToolId::Cursor}}},
      {"configuration deleted: stale, path still the default",
       R"({"roots":[{"rootDir":"{H}/app","bindingRevision":null,"profile":null}]})", {"app/.codex/"},
       R"([{"rootDir":"{H}/app","displayName":"app","workspace":null,"profile":null,
            "configPath":"{H}/app/.tarvels/config.json","stale":true,"bindingId":null,"tarvelId":null,
            "codeSourceId":null,"repositorySubpath":null,"bindingRevision":null}])"},
      {"default path of a root ending in a slash", R"({"roots":[{"rootDir":"{H}/app/"}]})",
       {"app/.tarvels/config.json={}", "app/.codex/"},
       R"([{"configPath":"{H}/app/.tarvels/config.json","stale":false,"displayName":"app"}])", false,
       {std::vector{AiToolId::CodexDesktop, AiToolId::CodexCli}}},
      {"stored configuration path, a folder counts",
       R"({"roots":[{"rootDir":"{H}/app","configPath":"{H}/settings"}]})", {"app/", "settings/"},
       R"([{"configPath":"{H}/settings","stale":false}])"},
      {"configuration a link to nothing", R"({"roots":[{"rootDir":"{H}/app","configPath":"{H}/cfg"}]})",
       {"app/", "cfg@"}, R"([{"configPath":"{H}/cfg","stale":true}])"},
      {"root gone while its configuration is there",
       R"({"roots":[{"rootDir":"{H}/gone","configPath":"{H}/cfg.json"}]})", {"cfg.json={}"},
       R"([{"stale":true}])"},
      {"blank stored configuration path kept", R"({"roots":[{"rootDir":"{H}/app","configPath":" "}]})", {"app/"},
       R"([{"configPath":" ","stale":true}])"},
      {"display names",
       R"({"roots":[{"rootDir":"/Users/me/code/app/"},{"rootDir":"/Users/me/code/app/","displayName":" \t"},
                    {"rootDir":"/x","displayName":" My App "},{"rootDir":"/"},{"rootDir":"/a/.."}]})",
       {},
       R"([{"displayName":"app"},{"displayName":"app"},{"displayName":" My App "},{"displayName":"/"},
           {"displayName":"/a/.."}])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new home for each case, so files from one can't make another's root look live.
    testing::TempHome home;
    auto registry = home.home() / "Library" / "Application Support" / "tarvels" / "local-roots.json";
    // Runs before the registry is written, since one case puts a folder at the registry's own path
    // and writes no file.
    for (const auto& m : c.made) make(home.home(), with_home(m, home.home()));
    // No registry means no file at all, which differs from the empty text of "empty file": that
    // one has to warn.
    if (c.registry) testing::write_text(registry, with_home(*c.registry, home.home()));

    std::mutex mutex;
    std::string logged;
    log::Settings settings;
    // The sink refers to locals of this loop pass, so it must be taken out before they end. The
    // lock covers lines that may come from another thread.
    settings.stdout_sink = [&](std::string_view line) {
      std::lock_guard lock(mutex);
      logged += line;
    };
    log::configure(settings);
    auto roots = read_local_ai_roots();
    // Comes before the assertions, because a failed ASSERT returns at once and would leave the log
    // with a sink whose locals are gone.
    log::reset();

    auto expect = json::parse(with_home(c.expect, home.home()));
    ASSERT_TRUE(expect) << expect.error();
    // Has to be fatal: the loop below uses the same index for both lists.
    ASSERT_EQ(roots.size(), expect->size());
    for (std::size_t i = 0; i < roots.size(); ++i) {
      auto got = roots[i].to_json();
      const auto& want = (*expect)[i];
      // Eleven keys make a full record, compared as text so that key order counts. With fewer,
      // only the named keys are looked at.
      if (want.size() == 11) {
        EXPECT_EQ(json::dump(got), json::dump(want));
      } else {
        for (auto it = want.begin(); it != want.end(); ++it) EXPECT_EQ(got[it.key()], it.value()) << it.key();
      }
      // Rows past the end of the list expect no tools. Where they are given, enabledTools with
      // cursor yields Cursor alone, while a configuration of {} beside a .codex folder yields both
      // Codex tools.
      Tools tools = i < c.tools.size() ? c.tools[i] : std::nullopt;
      EXPECT_EQ(roots[i].configured_tools, tools) << i;
      // A stale root reports no tools even if a tool folder such as .codex is still there.
      if (roots[i].stale) {
        EXPECT_EQ(roots[i].configured_tools, std::nullopt);
      }
    }
    if (c.warns) {
      // The warning must name the full path of the registry, so that the user can find the file.
      EXPECT_NE(logged.find("Failed to parse Tarvels local roots registry at " + with_home(kAll, home.home())),
                std::string::npos)
          << logged;
      EXPECT_EQ(logged.find("expected"), std::string::npos) << "the parse error stays out: " << logged;
    } else {
      EXPECT_EQ(logged, "");
    }
  }
}

TEST(LocalRoots, HomeAloneNamesTheRegistryAndEveryCallReadsItAgain) {
  testing::TempHome home;
  // Declared after home and so destroyed before it, while the temporary folder still exists.
  testing::ScopedEnv env;
  auto registry = home.home() / "Library" / "Application Support" / "tarvels" / "local-roots.json";
  testing::write_text(registry, R"({"roots":[{"rootDir":"/a"}]})");
  // The XDG folders play no part.
  env.set("XDG_DATA_HOME", (home.root() / "elsewhere").string());
  ASSERT_EQ(read_local_ai_roots().size(), 1u);
  EXPECT_EQ(local_roots_registry_path(), registry);

  testing::write_text(registry, R"({"roots":[{"rootDir":"/a"},{"rootDir":"/b"}]})");
  // The same process sees the second root, so neither the text nor the records are kept from the
  // first read.
  EXPECT_EQ(read_local_ai_roots().size(), 2u);

  // Without HOME there is no path to build, and the read gives an empty list rather than failing.
  env.set("HOME", std::nullopt);
  EXPECT_TRUE(read_local_ai_roots().empty());
  EXPECT_EQ(local_roots_registry_path(), std::nullopt);
}

}  // namespace
}  // namespace tarvels::local_roots
