/*
 * Pins the exact text and error messages of the AI tools preferences file, then its handling on
 * disk. The first two tests work on strings alone, one for the serializer and one for the parser.
 * The last two use a temporary folder to check reading, writing and removal of a root through the
 * functions that take the config folder. Reading and writing are not mirror images: the parser
 * accepts unknown keys, scheduler preferences and a true defaulted flag, while the written text
 * has no scheduler part and shows defaulted as false.
 */
#include "ai_integration/ai_tools/preferences.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/temp_dir.h"
#include "unit/support/process.h"

namespace tarvels::ai_tools {
namespace {

namespace stdfs = std::filesystem;

// The whole written form of a file without preferences: two-space indent, an empty list on one
// line and no newline at the end. A version of 0 is also written as 1, so this text serves for
// that case too.
constexpr const char* kEmpty = "{\n  \"version\": 1,\n  \"preferences\": []\n}";

// The defaults match an ordinary entry. A missing scope leaves scopeKey out of the written text,
// whereas an empty string is still written as a key.
AiToolPreference pref(std::string root, AiToolId tool, bool enabled, bool defaulted = false,
                      std::optional<std::string> scope = std::nullopt) {
  return AiToolPreference{std::move(root), tool, enabled, defaulted, std::move(scope)};
}

TEST(AiToolsPreferences, WrittenForm) {
  AiToolsPreferencesFile empty;
  // Zero is replaced by 1 when written, while the 7 set further down is kept.
  empty.version = 0;
  EXPECT_EQ(*serialize_ai_tools_preferences(empty), kEmpty);

  AiToolsPreferencesFile f;
  // The three entries differ on purpose. The first needs a quote and a newline escaped and has
  // defaulted set, which must come out as false. The second holds a non-ASCII letter that must
  // stay unescaped. The third has an empty scope, which must not be treated as a missing one.
  f.version = 7;
  f.preferences = {pref("/r/\"q\"\n", AiToolId::VsCode, true, true, "user:u1"), pref("/r/ü", AiToolId::Cursor, false),
                   pref("/r", AiToolId::ClaudeCli, false, false, "")};
  // A scheduler preference is present in memory but must leave no trace in the expected text.
  f.scheduler_preferences = {AiToolSchedulerPreference{AiToolId::CodexDesktop, true, "/r", false, {}, {}}};
  EXPECT_EQ(*serialize_ai_tools_preferences(f),
            "{\n"
            "  \"version\": 7,\n"
            "  \"preferences\": [\n"
            "    {\n"
            "      \"rootDir\": \"/r/\\\"q\\\"\\n\",\n"
            "      \"toolId\": \"vs_code\",\n"
            "      \"enabled\": true,\n"
            "      \"defaulted\": false,\n"
            "      \"scopeKey\": \"user:u1\"\n"
            "    },\n"
            "    {\n"
            "      \"rootDir\": \"/r/ü\",\n"
            "      \"toolId\": \"cursor\",\n"
            "      \"enabled\": false,\n"
            "      \"defaulted\": false\n"
            "    },\n"
            "    {\n"
            "      \"rootDir\": \"/r\",\n"
            "      \"toolId\": \"claude_cli\",\n"
            "      \"enabled\": false,\n"
            "      \"defaulted\": false,\n"
            "      \"scopeKey\": \"\"\n"
            "    }\n"
            "  ]\n"
            "}");
}

// Rows with an error compare the full message, position included, so a change to the parser's
// wording or column counting shows up here. Columns start at 1 and generally point at the
// character that settled the matter: in {"preferences":[]} the missing version is reported at
// column 18, the closing brace. Empty text is reported at column 0.
TEST(AiToolsPreferences, Reading) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;  // empty: reads
  };
  // The version must be an unsigned 32-bit integer written as one. 4294967296 is one more than the
  // largest such value and is refused, and 1.0 and 1e0 are refused although their value is whole.
  // A null scopeKey is accepted, but a null defaulted or preferences is not.
  const Case cases[] = {
      {"version only", R"({"version":0})", ""},
      {"everything",
       R"({"version":3,"extra":[1,{"x":null}],"preferences":[{"rootDir":"/a","toolId":"cursor","enabled":true,"defaulted":true,"scopeKey":null,"other":1}],"schedulerPreferences":[{"toolId":{"codex_cli":null},"schedulerEnabled":false,"rootDir":null,"unavailableReason":"x"}]})",
       ""},
      {"empty text", "", "EOF while parsing a value at line 1 column 0"},
      {"white space only", "  \n", "EOF while parsing a value at line 2 column 0"},
      {"trailing text", R"({"version":1} x)", "trailing characters at line 1 column 15"},
      {"duplicate key", R"({"version":1,"version":1})", "duplicate field `version` at line 1 column 23"},
      {"missing version", R"({"preferences":[]})", "missing field `version` at line 1 column 18"},
      {"negative version", R"({"version":-1})", "invalid value: integer `-1`, expected u32 at line 1 column 13"},
      {"fractional version", R"({"version":1.0})", "invalid type: floating point `1.0`, expected u32 at line 1 column 14"},
      {"version with an exponent", R"({"version":1e0})",
       "invalid type: floating point `1.0`, expected u32 at line 1 column 14"},
      {"quoted version", R"({"version":"1"})", "invalid type: string \"1\", expected u32 at line 1 column 14"},
      {"version above 32 bits", R"({"version":4294967296})",
       "invalid value: integer `4294967296`, expected u32 at line 1 column 21"},
      {"not an object", R"([1])", "invalid type: sequence, expected struct AiToolsPreferencesFile at line 1 column 1"},
      {"preferences null", R"({"version":1,"preferences":null})",
       "invalid type: null, expected a sequence at line 1 column 31"},
      {"preference without enabled", "{\"version\":1,\n\"preferences\":[{\"rootDir\":\"/a\",\"toolId\":\"cursor\"}]}",
       "missing field `enabled` at line 2 column 49"},
      {"preference without anything", R"({"version":1,"preferences":[{}]})",
       "missing field `rootDir` at line 1 column 30"},
      {"preference not an object", R"({"version":1,"preferences":[5]})",
       "invalid type: integer `5`, expected struct AiToolPreference at line 1 column 29"},
      {"unknown tool", R"({"version":1,"preferences":[{"rootDir":"/a","toolId":"Cursor","enabled":true}]})",
       "unknown variant `Cursor`, expected one of `codex_desktop`, `claude_desktop`, `vs_code`, `cursor`, "
       "`codex_cli`, `claude_cli` at line 1 column 61"},
      {"scheduler preference with an unknown tool",
       R"({"version":1,"schedulerPreferences":[{"toolId":"codex","schedulerEnabled":true}]})",
       "unknown variant `codex`, expected one of `codex_desktop`, `claude_desktop`, `vs_code`, `cursor`, "
       "`codex_cli`, `claude_cli` at line 1 column 54"},
      {"scheduler preference without its flag", R"({"version":1,"schedulerPreferences":[{"toolId":"cursor"}]})",
       "missing field `schedulerEnabled` at line 1 column 56"},
      {"defaulted null", R"({"version":1,"preferences":[{"rootDir":"/a","toolId":"cursor","enabled":true,"defaulted":null}]})",
       "invalid type: null, expected a boolean at line 1 column 93"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = parse_ai_tools_preferences(c.text);
    if (c.error.empty()) {
      // The parser's message is added to the failure output, since the row only says that reading
      // should succeed.
      EXPECT_TRUE(r) << r.error();
    } else {
      // ASSERT rather than EXPECT, because the next line takes the error out of the result and
      // there is none when parsing succeeded.
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error(), c.error);
    }
  }

  // Index 1 is the "everything" row, so that row must stay second in the table. Its values are
  // checked here because the loop only sees that it reads.
  auto full = parse_ai_tools_preferences(cases[1].text);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->version, 3u);
  ASSERT_EQ(full->preferences.size(), 1u);
  // The flag is read as stored. Only the written form turns it to false.
  EXPECT_TRUE(full->preferences[0].defaulted);
  EXPECT_EQ(full->preferences[0].scope_key, std::nullopt);
  ASSERT_EQ(full->scheduler_preferences.size(), 1u);
  // The stored toolId was the object {"codex_cli":null}, which reads the same as the plain string
  // "codex_cli".
  EXPECT_EQ(full->scheduler_preferences[0].tool_id, AiToolId::CodexCli);
  EXPECT_EQ(full->scheduler_preferences[0].unavailable_reason, "x");
}

TEST(AiToolsPreferences, FileReadsAndWrites) {
  testing::TempDir dir;
  auto config = dir.path() / "config" / "app.tarvels.desktop";
  auto file = config / kPreferencesFileName;

  // The folder does not exist yet. Reading treats that as version 1 with no preferences, not as an
  // error.
  auto missing = read_ai_tools_preferences_in(config);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->version, 1u);
  EXPECT_TRUE(missing->preferences.empty());
  // Removing a root when there is no file succeeds without creating one, which the check on the
  // config folder confirms.
  ASSERT_TRUE(remove_ai_tools_preferences_for_root_in(config, "/a"));
  EXPECT_FALSE(stdfs::exists(config));

  // Writing makes the missing folders itself, two levels deep here.
  ASSERT_TRUE(write_ai_tools_preferences_in(config, AiToolsPreferencesFile{}));
  EXPECT_EQ(testing::slurp(file), kEmpty);
  struct stat st;
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask drops the file type bits, leaving the permissions: read and write for the owner,
  // nothing for anyone else.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The byte 0xFF cannot occur in UTF-8. The text is otherwise well formed, and the message names
  // the read step, not the parse step.
  testing::write_text(file, "{\"version\":1,\"x\":\"\xFF\"}");
  EXPECT_EQ(read_ai_tools_preferences_in(config).error(),
            "Failed to read AI tools preferences: stream did not contain valid UTF-8");
  // An empty file is a parse error, unlike a missing file, which reads as the defaults.
  testing::write_text(file, "");
  EXPECT_EQ(read_ai_tools_preferences_in(config).error(),
            "Failed to parse AI tools preferences: EOF while parsing a value at line 1 column 0");
  // The file has to go first, since a folder cannot be made where a regular file stands.
  stdfs::remove(file);
  stdfs::create_directories(file);
  EXPECT_EQ(read_ai_tools_preferences_in(config).error(),
            "Failed to read AI tools preferences: Is a directory (os error 21)");
  // An empty config path is refused with its own message before a folder could be made from it.
  EXPECT_EQ(write_ai_tools_preferences_in({}, AiToolsPreferencesFile{}).error(),
            "Failed to resolve app config directory: unknown path");

  // A regular file stands where a parent folder is needed, so creating the folder fails with the
  // system's own message and number after the path.
  testing::write_text(dir.path() / "blocker", "");
  auto blocked = dir.path() / "blocker" / "config";
  EXPECT_EQ(write_ai_tools_preferences_in(blocked, AiToolsPreferencesFile{}).error(),
            "Failed to create AI tools preferences directory at " + blocked.string() + ": Not a directory (os error 20)");
}

// Roots are matched as exact text. "/a/", "/A" and " /a" are all different from "/a", while the
// scope plays no part: both "/a" entries go, one stored under s1 and the other under s2.
TEST(AiToolsPreferences, RemovingARoot) {
  testing::TempDir dir;
  auto file = dir.path() / kPreferencesFileName;
  // Version 0, the unknown key "keep", the scheduler list and the true defaulted flags would each
  // change if the file were rewritten, so the stored text shows whether a write took place.
  const std::string stored =
      R"({"version":0,"keep":true,"preferences":[)"
      R"({"rootDir":"/a","toolId":"cursor","enabled":true,"defaulted":true,"scopeKey":"s1"},)"
      R"({"rootDir":"/a/","toolId":"vs_code","enabled":false},)"
      R"({"rootDir":"/A","toolId":"vs_code","enabled":false},)"
      R"({"rootDir":"/a","toolId":"codex_cli","enabled":false,"scopeKey":"s2"},)"
      R"({"rootDir":"/b","toolId":"claude_cli","enabled":true,"defaulted":true,"scopeKey":null}],)"
      R"("schedulerPreferences":[{"toolId":"cursor","schedulerEnabled":true,"rootDir":"/a"}]})";
  testing::write_text(file, stored);

  ASSERT_TRUE(remove_ai_tools_preferences_for_root_in(dir.path(), "/c"));
  ASSERT_TRUE(remove_ai_tools_preferences_for_root_in(dir.path(), " /a"));
  // Neither call matched an entry, so the file must be the same byte for byte, not just equal in
  // meaning.
  EXPECT_EQ(testing::slurp(file), stored);

  ASSERT_TRUE(remove_ai_tools_preferences_for_root_in(dir.path(), "/a"));
  // Three of the five entries are left in their old order. The rewrite also normalizes the rest:
  // version 0 becomes 1, the unknown key and scheduler list are gone, and "/b" loses its null
  // scopeKey and gets defaulted false.
  EXPECT_EQ(testing::slurp(file),
            "{\n  \"version\": 1,\n  \"preferences\": [\n"
            "    {\n      \"rootDir\": \"/a/\",\n      \"toolId\": \"vs_code\",\n      \"enabled\": false,\n"
            "      \"defaulted\": false\n    },\n"
            "    {\n      \"rootDir\": \"/A\",\n      \"toolId\": \"vs_code\",\n      \"enabled\": false,\n"
            "      \"defaulted\": false\n    },\n"
            "    {\n      \"rootDir\": \"/b\",\n      \"toolId\": \"claude_cli\",\n      \"enabled\": true,\n"
            "      \"defaulted\": false\n    }\n  ]\n}");

  // A file that does not read is left alone.
  testing::write_text(file, R"({"version":1,"preferences":[{"rootDir":"/a"}]})");
  // Column 44 is the closing brace of the entry, where the missing toolId is noticed. The error
  // comes back although the root itself would have matched.
  EXPECT_EQ(remove_ai_tools_preferences_for_root_in(dir.path(), "/a").error(),
            "Failed to parse AI tools preferences: missing field `toolId` at line 1 column 44");
  EXPECT_EQ(testing::slurp(file), R"({"version":1,"preferences":[{"rootDir":"/a"}]})");
}

}  // namespace
}  // namespace tarvels::ai_tools
