// "plugin:dialog|…": the desktop's own dialogs.
//
//   open {options: {title?, directory?, multiple?, defaultPath?}} → the
//       chosen absolute path, a list of them with `multiple`, or null when
//       the person cancelled. The dialog is modal to the calling window and
//       picks folders with `directory`, files otherwise. Other options
//       (filters, …) are accepted and left to the desktop's defaults. A
//       chosen path that is not UTF-8 is refused rather than handed on
//       altered, since the page would then act on another folder.
#include "common/text.h"
#include "shell/facilities/facilities.h"
#include "shell/facilities/facility.h"

namespace tarvels::shell::facilities {
namespace {

// Without a title of its own the dialog still tells what it is for.
constexpr const char* kDefaultTitle = "Open";

Result<OpenDialogRequest> read_request(const Args& args) {
  auto options = args.object("options");
  if (!options) return err(std::move(options).error());
  OptionReader r(args, **options);
  OpenDialogRequest request;
  request.title = kDefaultTitle;
  std::string default_path;
  Status steps[] = {
      r.text("title", request.title),
      r.flag("directory", request.directory),
      r.flag("multiple", request.multiple),
      r.text("defaultPath", default_path),
  };
  for (auto& st : steps)
    if (!st) return err(st.error());
  if (r.find("defaultPath")) request.default_path = std::move(default_path);
  return request;
}

// What the page receives: one path, or the list with `multiple`.
Json answer_of(const OpenDialogRequest& request, const std::optional<std::vector<std::string>>& paths) {
  if (!paths || paths->empty()) return Json(nullptr);
  if (request.multiple) {
    Json list = Json::array();
    for (const auto& p : *paths) list.push_back(p);
    return list;
  }
  return Json(paths->front());
}

class DialogFacility final : public Facility {
 public:
  DialogFacility() : Facility("dialog", "dialog") {
    command_async("open", [](App& app, const Invoke& invoke, const Args& args) {
      auto request = read_request(args);
      if (!request) return invoke.resolver.reject(request.error());
      app.run_on_main_thread([&app, label = invoke.window_label, resolver = invoke.resolver,
                              request = std::move(request).value()] {
        auto window = app.get_window(label);
        if (!window) return resolver.reject("window `" + label + "` not found");
        app.backend().open_dialog(*window, request, [resolver, request](OpenDialogAnswer answer) {
          if (!answer) return resolver.reject(answer.error());
          if (*answer)
            for (const auto& p : **answer)
              if (!text::is_valid_utf8(p))
                return resolver.reject("the chosen path " + text::lossy_utf8(p) + " is not valid UTF-8, so it cannot be used");
          resolver.resolve(answer_of(request, *answer));
        });
      });
    });
  }
};

}  // namespace

std::unique_ptr<Plugin> make_dialog_facility() { return std::make_unique<DialogFacility>(); }

}  // namespace tarvels::shell::facilities
