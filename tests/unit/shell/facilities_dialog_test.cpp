#include <gtest/gtest.h>

#include "shell/facilities/facilities.h"
#include "unit/shell/facilities_test_app.h"

namespace tarvels::shell::facilities {
namespace {

using test::TempDir;
using test::TestApp;

using Paths = std::optional<std::vector<std::string>>;

HeadlessBackend& backend_of(TestApp& t) { return dynamic_cast<HeadlessBackend&>(t.app().backend()); }

TEST(FacilitiesDialog, OpenAnswersWhatThePersonChoseInTheShapeAsked) {
  TempDir root;
  TestApp t(root.path(), test::plugins_of(make_dialog_facility()));
  struct Case {
    const char* name;
    Json options;
    bool scripted;  // false: nobody scripted an answer, so the person cancels
    Paths chosen;
    Json expected;
  };
  const Case cases[] = {
      {"a folder", {{"directory", true}, {"multiple", false}, {"title", "Choose a coding folder"}}, true,
       Paths{{"/home/ada/site"}}, "/home/ada/site"},
      {"several files", {{"multiple", true}}, true, Paths{{"/a.txt", "/b.txt"}}, Json::array({"/a.txt", "/b.txt"})},
      {"one path of several for a single choice", Json::object(), true, Paths{{"/a.txt", "/b.txt"}}, "/a.txt"},
      {"a cancelled single choice", {{"directory", true}}, true, std::nullopt, nullptr},
      {"a cancelled multiple choice", {{"multiple", true}}, true, std::nullopt, nullptr},
      {"nothing chosen in a multiple choice", {{"multiple", true}}, true, Paths{std::vector<std::string>{}}, nullptr},
      {"nobody answers", {{"directory", true}}, false, std::nullopt, nullptr},
      {"null options are the defaults", {{"title", nullptr}, {"directory", nullptr}}, true, Paths{{"/x"}}, "/x"},
  };
  for (const auto& c : cases) {
    if (c.scripted) t.on_main([&] { backend_of(t).script_dialog_answer(c.chosen); });
    auto reply = t.invoke("main", "plugin:dialog|open", {{"options", c.options}});
    EXPECT_TRUE(reply.ok) << c.name << ": " << reply.value;
    EXPECT_EQ(reply.value, c.expected) << c.name;
  }
  auto shown = t.on_main([&] { return backend_of(t).take_dialogs(); });
  ASSERT_EQ(shown.size(), std::size(cases));
  // What the page asked for reaches the dialog; without a title it still
  // says what it is for.
  EXPECT_EQ(shown[0].window, "main");
  EXPECT_EQ(shown[0].request.title, "Choose a coding folder");
  EXPECT_TRUE(shown[0].request.directory);
  EXPECT_FALSE(shown[0].request.multiple);
  EXPECT_EQ(shown[1].request.title, "Open");
  EXPECT_FALSE(shown[1].request.directory);
  EXPECT_TRUE(shown[1].request.multiple);
  EXPECT_EQ(shown[7].request.title, "Open");
  EXPECT_FALSE(shown[7].request.directory);
}

TEST(FacilitiesDialog, TheDialogBelongsToTheCallingWindowAndStartsWhereAsked) {
  TempDir root;
  TestApp t(root.path(), test::plugins_of(make_dialog_facility()));
  ASSERT_TRUE(t.on_main([&] {
    WindowConfig config;
    config.label = "workspace-2";
    return t.app().create_window(config).ok();
  }));
  t.on_main([&] {
    backend_of(t).script_dialog_answer(Paths{{"/first"}});
    backend_of(t).script_dialog_answer(Paths{{"/second"}});
  });
  // Scripted answers are used in order, one per dialog.
  auto first = t.invoke("workspace-2", "plugin:dialog|open", {{"options", {{"defaultPath", "/home/ada"}}}});
  auto second = t.invoke("main", "plugin:dialog|open", {{"options", Json::object()}});
  EXPECT_EQ(first.value, Json("/first"));
  EXPECT_EQ(second.value, Json("/second"));
  auto shown = t.on_main([&] { return backend_of(t).take_dialogs(); });
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].window, "workspace-2");
  EXPECT_EQ(shown[0].request.default_path, std::optional<std::string>("/home/ada"));
  EXPECT_EQ(shown[1].window, "main");
  EXPECT_EQ(shown[1].request.default_path, std::nullopt);

  // A window that has gone has nothing to hold a dialog.
  auto gone = t.invoke("workspace-3", "plugin:dialog|open", {{"options", Json::object()}});
  EXPECT_FALSE(gone.ok);
  EXPECT_EQ(gone.value, Json("window `workspace-3` not found"));
  EXPECT_TRUE(t.on_main([&] { return backend_of(t).take_dialogs(); }).empty());

  // A folder name the page could only receive altered is refused, so the
  // page never acts on another folder.
  t.on_main([&] { backend_of(t).script_dialog_answer(Paths{{"/home/ada/ok", "/home/ada/caf\xe9"}}); });
  auto mangled = t.invoke("main", "plugin:dialog|open", {{"options", {{"multiple", true}}}});
  EXPECT_FALSE(mangled.ok);
  EXPECT_EQ(mangled.value, Json("the chosen path /home/ada/caf\xef\xbf\xbd is not valid UTF-8, so it cannot be used"));
}

TEST(FacilitiesDialog, BadOptionsAreRefusedBeforeAnyDialogShows) {
  TempDir root;
  TestApp t(root.path(), test::plugins_of(make_dialog_facility()));
  const std::string head = "invalid args `options` for command `open`: ";
  const std::pair<Json, std::string> cases[] = {
      {Json::object(), head + "command open missing required key options"},
      {{{"options", "folder"}}, head + "invalid type: string \"folder\", expected a map"},
      {{{"options", {{"title", 3}}}}, head + "`title`: invalid type: integer `3`, expected a string"},
      {{{"options", {{"directory", "yes"}}}}, head + "`directory`: invalid type: string \"yes\", expected a boolean"},
      {{{"options", {{"multiple", 1}}}}, head + "`multiple`: invalid type: integer `1`, expected a boolean"},
      {{{"options", {{"defaultPath", false}}}}, head + "`defaultPath`: invalid type: boolean `false`, expected a string"},
  };
  for (const auto& [args, error] : cases) {
    auto reply = t.invoke("main", "plugin:dialog|open", args);
    EXPECT_FALSE(reply.ok) << args;
    EXPECT_EQ(reply.value, Json(error)) << args;
  }
  EXPECT_TRUE(t.on_main([&] { return backend_of(t).take_dialogs(); }).empty());
  // Saving stays refused by the permission table.
  EXPECT_EQ(t.invoke("main", "plugin:dialog|save", {{"options", Json::object()}}).value,
            Json("Command plugin:dialog|save not allowed by ACL"));
}

}  // namespace
}  // namespace tarvels::shell::facilities
