#include <gtest/gtest.h>

#include "common/json.h"

namespace tarvels {
namespace {

struct ParseCase {
  const char* name;
  const char* text;
  const char* error;  // nullptr: parses
};

TEST(StrictJson, ParseErrors) {
  const ParseCase cases[] = {
      {"plain object", R"({"a":1,"b":[true,null,"x"]})", nullptr},
      {"duplicate key", R"({"a":1,"a":2})", "duplicate field `a` at line 1 column 11"},
      {"nested duplicate", "{\"o\":{\"k\":1,\n\"k\":2}}", "duplicate field `k` at line 2 column 4"},
      {"trailing characters", R"({"a":1} x)", "trailing characters at line 1 column 9"},
      {"empty input", "", "EOF while parsing a value at line 1 column 0"},
      {"unterminated object", R"({"a":1)", "EOF while parsing an object at line 1 column 6"},
      {"trailing comma", R"({"a":1,})", "trailing comma at line 1 column 8"},
      {"bare word", "nul", "EOF while parsing a value at line 1 column 3"},
      {"control character", "\"a\x01\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
      {"leading zero", "01", "invalid number at line 1 column 2"},
      {"number out of range", "1e400", "number out of range at line 1 column 1"},
      {"lone low surrogate", R"("\udc00")", "lone leading surrogate in hex escape at line 1 column 8"},
      {"invalid utf-8", "\"\xff\"", "invalid unicode code point at line 1 column 2"},
  };
  for (const auto& c : cases) {
    auto r = json::parse(c.text);
    if (c.error) {
      ASSERT_FALSE(r.ok()) << c.name;
      EXPECT_EQ(r.error(), c.error) << c.name;
    } else {
      EXPECT_TRUE(r.ok()) << c.name << ": " << (r.ok() ? "" : r.error());
    }
  }
}

TEST(StrictJson, DeepNestingIsRefusedNotOverflowed) {
  std::string deep(100000, '[');
  auto r = json::parse(deep);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("recursion limit exceeded"), std::string::npos);
}

TEST(StrictJson, KeepsFieldOrderAndEscapes) {
  auto r = json::parse(R"({"z":1,"a":"\u00e9\ud83d\ude00","m":-5})");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(json::dump(*r), "{\"z\":1,\"a\":\"\xC3\xA9\xF0\x9F\x98\x80\",\"m\":-5}");
}

struct WidthCase {
  const char* text;
  const char* u32_error;  // nullptr: accepted
};

TEST(StrictJson, UnsignedWidths) {
  const WidthCase cases[] = {
      {"0", nullptr},
      {"4294967295", nullptr},
      {"4294967296", "invalid value: integer `4294967296`, expected u32"},
      {"-1", "invalid value: integer `-1`, expected u32"},
      {"1.5", "invalid type: floating point `1.5`, expected u32"},
      {"1.0", "invalid type: floating point `1.0`, expected u32"},
      {"1e3", "invalid type: floating point `1000.0`, expected u32"},
      {"\"7\"", "invalid type: string \"7\", expected u32"},
      {"true", "invalid type: boolean `true`, expected u32"},
      {"null", "invalid type: null, expected u32"},
      {"[]", "invalid type: sequence, expected u32"},
  };
  for (const auto& c : cases) {
    auto v = json::parse(c.text);
    ASSERT_TRUE(v.ok()) << c.text;
    auto r = json::as_u32(*v);
    if (c.u32_error) {
      ASSERT_FALSE(r.ok()) << c.text;
      EXPECT_EQ(r.error(), c.u32_error);
    } else {
      EXPECT_TRUE(r.ok()) << c.text;
    }
  }
  EXPECT_TRUE(json::as_u64(*json::parse("18446744073709551615")).ok());
  EXPECT_EQ(json::as_u8(*json::parse("256")).error(), "invalid value: integer `256`, expected u8");
}

TEST(StrictJson, FieldReaders) {
  auto obj = *json::parse(R"({"name":"x","n":null})");
  EXPECT_EQ(json::field<std::string>(obj, "missing", json::as_string).error(), "missing field `missing`");
  EXPECT_EQ(json::field<std::string>(obj, "name", json::as_string).value(), "x");
  auto opt = json::optional_field<std::string>(obj, "n", json::as_string);
  ASSERT_TRUE(opt.ok());
  EXPECT_FALSE(opt->has_value());
  EXPECT_EQ(json::expect_object(Json::array(), "struct Entry").error(),
            "invalid type: sequence, expected struct Entry");
}

}  // namespace
}  // namespace tarvels
