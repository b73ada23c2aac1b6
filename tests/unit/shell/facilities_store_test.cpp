#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "shell/facilities/facilities.h"
#include "unit/shell/facilities_test_app.h"

namespace tarvels::shell::facilities {
namespace {

using test::TempDir;
using test::TestApp;

unsigned mode_of(const std::filesystem::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return 0;
  return st.st_mode & 0777;
}

std::string read(const std::filesystem::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void open_window(TestApp& t, const std::string& label) {
  ASSERT_TRUE(t.on_main([&] {
    WindowConfig c;
    c.label = label;
    return t.app().create_window(c).ok();
  }));
}

TEST(FacilitiesStore, OneStorePerFileSharedByWindowsAndKeptAcrossLoads) {
  TempDir root;
  {
    TestApp t(root.path(), test::plugins_of(make_store_facility()));
    open_window(t, "settings");
    auto a = t.invoke("main", "plugin:store|load", {{"path", "tarvels-auth.json"}});
    ASSERT_TRUE(a.ok) << a.value;
    auto b = t.invoke("settings", "plugin:store|load", {{"path", "tarvels-auth.json"}, {"options", Json::object()}});
    ASSERT_TRUE(b.ok) << b.value;
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(t.invoke("settings", "plugin:store|get_store", {{"path", "tarvels-auth.json"}}).value, a.value);
    EXPECT_EQ(t.invoke("main", "plugin:store|get_store", {{"path", "other.json"}}).value, Json(nullptr));

    auto rid = a.value;
    ASSERT_TRUE(t.invoke("main", "plugin:store|set", {{"rid", rid}, {"key", "workspace"}, {"value", "acme"}}).ok);
    ASSERT_TRUE(t.invoke("main", "plugin:store|set", {{"rid", rid}, {"key", "session"}, {"value", {{"n", 1}}}}).ok);
    // The other window sees the change before any save.
    EXPECT_EQ(t.invoke("settings", "plugin:store|get", {{"rid", rid}, {"key", "session"}}).value,
              Json::parse(R"([{"n":1},true])"));
    EXPECT_FALSE(std::filesystem::exists(t.data() / "tarvels-auth.json"));

    auto saved = t.invoke("settings", "plugin:store|save", {{"rid", rid}});
    ASSERT_TRUE(saved.ok) << saved.value;
    EXPECT_EQ(mode_of(t.data() / "tarvels-auth.json"), 0600u);
    EXPECT_EQ(mode_of(t.data()), 0700u);
  }
  // A later run reads what the first one saved.
  TestApp t(root.path(), test::plugins_of(make_store_facility()));
  auto r = t.invoke("main", "plugin:store|load", {{"path", "tarvels-auth.json"}});
  ASSERT_TRUE(r.ok) << r.value;
  Json rid = r.value;
  struct Case {
    const char* command;
    Json extra;
    Json expected;
  };
  const Case cases[] = {
      {"get", {{"key", "workspace"}}, Json::parse(R"(["acme",true])")},
      {"get", {{"key", "missing"}}, Json::parse(R"([null,false])")},
      {"keys", Json::object(), Json::parse(R"(["workspace","session"])")},
      {"values", Json::object(), Json::parse(R"(["acme",{"n":1}])")},
      {"entries", Json::object(), Json::parse(R"([["workspace","acme"],["session",{"n":1}]])")},
      {"length", Json::object(), Json(2)},
      {"has", {{"key", "session"}}, Json(true)},
      {"delete", {{"key", "session"}}, Json(true)},
      {"delete", {{"key", "session"}}, Json(false)},
      {"has", {{"key", "session"}}, Json(false)},
      {"clear", Json::object(), Json(nullptr)},
      {"length", Json::object(), Json(0)},
      // The file still holds both keys until the store is saved.
      {"reload", Json::object(), Json(nullptr)},
      {"length", Json::object(), Json(2)},
      {"reset", Json::object(), Json(nullptr)},
      {"keys", Json::object(), Json::array()},
  };
  for (const auto& c : cases) {
    Json args = c.extra;
    args["rid"] = rid;
    auto reply = t.invoke("main", std::string("plugin:store|") + c.command, args);
    EXPECT_TRUE(reply.ok) << c.command << ": " << reply.value;
    EXPECT_EQ(reply.value, c.expected) << c.command << " " << c.extra;
  }
}

TEST(FacilitiesStore, PathsThatLeaveTheDataFolderAreRefused) {
  TempDir root, outside;
  TestApp t(root.path(), test::plugins_of(make_store_facility()));
  std::filesystem::create_directories(t.data());
  std::filesystem::create_directory_symlink(outside.path(), t.data() / "link");
  { std::ofstream(outside.path() / "x.json") << R"({"secret":1})"; }
  std::filesystem::create_symlink(outside.path() / "x.json", t.data() / "linked.json");

  const char* refused[] = {"/etc/passwd",    "../outside.json", "a/../../x.json", "./x.json",    "",
                           "sub/",           "..",              "link/x.json",    "linked.json", "a/./b.json"};
  for (const char* path : refused) {
    std::string expected = "invalid store path `" + std::string(path) +
                           "`: a store is a relative file name inside the application data folder";
    for (const char* command : {"plugin:store|load", "plugin:store|get_store"}) {
      auto reply = t.invoke("main", command, {{"path", path}});
      EXPECT_FALSE(reply.ok) << command << " " << path;
      EXPECT_EQ(reply.value, Json(expected)) << command << " " << path;
    }
  }

  // A folder inside the data folder is fine, and made private on save.
  auto nested = t.invoke("main", "plugin:store|load", {{"path", "cache/relay.json"}});
  ASSERT_TRUE(nested.ok) << nested.value;
  ASSERT_TRUE(t.invoke("main", "plugin:store|set", {{"rid", nested.value}, {"key", "k"}, {"value", 1}}).ok);
  auto saved = t.invoke("main", "plugin:store|save", {{"rid", nested.value}});
  ASSERT_TRUE(saved.ok) << saved.value;
  EXPECT_EQ(mode_of(t.data() / "cache"), 0700u);
  EXPECT_EQ(mode_of(t.data() / "cache" / "relay.json"), 0600u);
  EXPECT_EQ(read(outside.path() / "x.json"), R"({"secret":1})");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.path()), {}), 1);
}

TEST(FacilitiesStore, FailuresAreAnsweredAndLeaveFilesAlone) {
  TempDir root;
  TestApp t(root.path(), test::plugins_of(make_store_facility()));
  std::filesystem::create_directories(t.data());
  { std::ofstream(t.data() / "broken.json") << "{not json"; }

  auto broken = t.invoke("main", "plugin:store|load", {{"path", "broken.json"}});
  EXPECT_FALSE(broken.ok);
  EXPECT_EQ(broken.value.get<std::string>().rfind("failed to parse store ", 0), 0u) << broken.value;
  EXPECT_EQ(read(t.data() / "broken.json"), "{not json");
  // A failed load keeps nothing open, so a repaired file loads later.
  EXPECT_EQ(t.invoke("main", "plugin:store|get_store", {{"path", "broken.json"}}).value, Json(nullptr));

  auto rid = t.invoke("main", "plugin:store|load", {{"path", "ok.json"}}).value;
  struct Case {
    const char* command;
    Json args;
    const char* error;
  };
  const Case cases[] = {
      {"get", {{"rid", 99u}, {"key", "k"}}, "resource id 99 is invalid"},
      {"save", {{"rid", 99u}}, "resource id 99 is invalid"},
      {"set", {{"rid", rid}, {"key", "k"}}, "invalid args `value` for command `set`: command set missing required key value"},
      {"get", {{"rid", rid}, {"key", 5}}, "invalid args `key` for command `get`: invalid type: integer `5`, expected a string"},
      {"get", {{"rid", -1}, {"key", "k"}}, "invalid args `rid` for command `get`: invalid value: integer `-1`, expected u32"},
      {"load", {{"path", "ok.json"}, {"options", 3}}, "invalid args `options` for command `load`: invalid type: integer `3`, expected a map"},
  };
  for (const auto& c : cases) {
    auto reply = t.invoke("main", std::string("plugin:store|") + c.command, c.args);
    EXPECT_FALSE(reply.ok) << c.command;
    EXPECT_EQ(reply.value, Json(c.error)) << c.command;
  }
}

}  // namespace
}  // namespace tarvels::shell::facilities
