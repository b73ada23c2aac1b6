/*
 * Pins down the JSON reader and writer: which texts are refused and with what message, what the
 * compact writer puts out, and how typed readers report a wrong value. Most tests are tables that
 * parse a text and compare the exact error or the dumped result. The writer is held against the
 * library's own dump, and its output is read back to close the circle. The typed readers work on
 * values already parsed, so their errors carry no line or column.
 */
#include <gtest/gtest.h>

#include "common/json.h"

namespace tarvels {
namespace {

struct ParseCase {
  const char* name;
  const char* text;
  const char* error;  // nullptr: parses
};

// The position is part of the contract. For a duplicate key it is the colon after the second key:
// in {"a":1,"a":2} that is column 11. An early end reports the last column read, so empty input
// gives column 0, and an out-of-range number reports where it starts.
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
  // The brackets are left open on purpose. A reader that went through them all would complain
  // about the end of input or run out of stack, so the limit has to strike on the way down.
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

// The compact writer writes what the JSON library's own writer writes, byte
// for byte (with invalid UTF-8 replaced), so that answers keep their texts;
// and reading that text gives the value back.
TEST(StrictJson, WriterMatchesTheLibraryByteForByte) {
  // The keys go in against alphabetical order, so a writer or container that sorted them would be
  // noticed.
  Json record = Json::object();
  record["z"] = 1;
  record["a"] = "text";
  // Two rows depend on how their literals are split. The zero byte is added as a separate string,
  // since a C string would end there, and "ab\xff" is closed before cd because the hex escape
  // would otherwise swallow those letters.
  const std::pair<const char*, Json> cases[] = {
      {"null", Json(nullptr)},
      {"booleans", Json::array({true, false})},
      {"integers", Json::array({0, -1, std::int64_t(-9223372036854775807LL - 1), std::uint64_t(18446744073709551615ULL)})},
      {"floats", Json::array({1.0, -0.5, 1e300, 3.141592653589793, 1e-7})},
      {"escapes", Json("quote \" backslash \\ slash / \b\f\n\r\t")},
      {"control characters", Json(std::string("\x01\x1f\x7f", 3) + std::string(1, '\0'))},
      {"non-ASCII", Json("\xC3\xA9 \xE2\x80\xA8 \xF0\x9F\x98\x80")},
      {"invalid UTF-8 inside", Json("ab\xff" "cd\xC3")},
      {"truncated sequence at the end", Json("ok\xE2\x82")},
      {"overlong and surrogate", Json("\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80")},
      {"a long plain run", Json(std::string(100000, 'x') + "\"" + std::string(100000, 'y'))},
      {"keys in their order", record},
      {"empty containers", Json::array({Json::array(), Json::object(), ""})},
      {"nested", Json::array({record, Json::array({record, Json::array({nullptr})})})},
  };
  for (const auto& [name, value] : cases) {
    // An indent of -1 asks for the compact form, false leaves non-ASCII text unescaped, and the
    // replace handler substitutes invalid UTF-8 where the default would throw.
    std::string expected = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    EXPECT_EQ(json::dump(value), expected) << name;
    // Reads the expected text rather than comparing with the value itself: in the rows with
    // invalid UTF-8 the replacement has already changed the string, so only the texts can agree.
    auto back = json::parse(expected);
    ASSERT_TRUE(back.ok()) << name << ": " << back.error();
    EXPECT_EQ(json::dump(*back), expected) << name;
  }
}

// A large object reads in time proportional to its size: keys are appended,
// not searched for in the ordered map.
TEST(StrictJson, ManyKeysKeepTheirOrderAndDuplicatesAreStillFound) {
  // The closing brace is left off so that the same text can be finished in two ways, once as it is
  // and once with a repeated k7.
  std::string text = "{";
  for (int i = 0; i < 20000; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  auto r = json::parse(text + "}");
  ASSERT_TRUE(r.ok()) << r.error();
  ASSERT_EQ(r->size(), 20000u);
  EXPECT_EQ(r->begin().key(), "k0");
  EXPECT_EQ((*r)["k19999"], Json(19999));
  // The repeated key sits near the front of 20000, so comparing with just the neighbouring key
  // would miss it.
  auto dup = json::parse(text + ",\"k7\":1}");
  ASSERT_FALSE(dup.ok());
  EXPECT_NE(dup.error().find("duplicate field `k7`"), std::string::npos);
}

struct WidthCase {
  const char* text;
  const char* u32_error;  // nullptr: accepted
};

// An integer outside the range is an invalid value, while anything that is not an integer is an
// invalid type. Being whole does not help: 1.0 is refused, and 1e3 is reported as the floating
// point 1000.0.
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
    // Each text is valid JSON, so a refusal in this table has to come from the width check and not
    // from the parser.
    ASSERT_TRUE(v.ok()) << c.text;
    auto r = json::as_u32(*v);
    if (c.u32_error) {
      ASSERT_FALSE(r.ok()) << c.text;
      EXPECT_EQ(r.error(), c.u32_error);
    } else {
      EXPECT_TRUE(r.ok()) << c.text;
    }
  }
  // The largest 64-bit value must survive parsing without a detour through floating point. The
  // next check takes 256, one above the largest u8.
  EXPECT_TRUE(json::as_u64(*json::parse("18446744073709551615")).ok());
  EXPECT_EQ(json::as_u8(*json::parse("256")).error(), "invalid value: integer `256`, expected u8");
}

TEST(StrictJson, FieldReaders) {
  auto obj = *json::parse(R"({"name":"x","n":null})");
  EXPECT_EQ(json::field<std::string>(obj, "missing", json::as_string).error(), "missing field `missing`");
  EXPECT_EQ(json::field<std::string>(obj, "name", json::as_string).value(), "x");
  // A field that is present but null reads as no value, without an error, and the null does not
  // reach the string reader.
  auto opt = json::optional_field<std::string>(obj, "n", json::as_string);
  ASSERT_TRUE(opt.ok());
  EXPECT_FALSE(opt->has_value());
  // The caller's description goes into the message as the expected type.
  EXPECT_EQ(json::expect_object(Json::array(), "struct Entry").error(),
            "invalid type: sequence, expected struct Entry");
}

}  // namespace
}  // namespace tarvels
