// "plugin:opener|…": hands addresses and folders to the desktop.
//
//   open_url {url, with?}   → null once handed over. Only addresses that
//       match an allow pattern of the permission entries' scopes or of the
//       opener's own scope, and no deny pattern, are opened ("*" stands for
//       any run of characters); any other is "Not allowed to open url <url>".
//       The scopes allow the default handler only, so a `with` program is
//       refused: "Not allowed to open url <url> with <with>".
//   reveal_item_in_dir {paths: [absolute path, …]} → null once the folder
//       holding each item is open in the file manager; the items must exist.
#include <filesystem>

#include "app_context/context.h"
#include "common/runtime.h"
#include "platform/opener.h"
#include "shell/facilities/facilities.h"
#include "shell/facilities/facility.h"

namespace tarvels::shell::facilities {
namespace {

namespace stdfs = std::filesystem;

bool url_allowed(const App& app, const Invoke& invoke, const std::string& url) {
  const auto& acl = app.context().acl;
  std::vector<const OpenerScope*> scopes{&acl.opener_scope()};
  if (auto entries = acl.resolve(invoke.command, invoke.window_label, invoke.webview_label,
                                 is_local_origin(invoke.origin))) {
    for (const auto* e : *entries)
      if (e->scope)
        if (const auto* s = acl.command_scope(*e->scope)) scopes.push_back(s);
  }
  bool allowed = false;
  for (const auto* s : scopes) {
    for (const auto& p : s->deny)
      if (label_pattern_matches(p, url)) return false;
    for (const auto& p : s->allow)
      if (label_pattern_matches(p, url)) allowed = true;
  }
  return allowed;
}

class OpenerFacility final : public Facility {
 public:
  explicit OpenerFacility(std::shared_ptr<platform::Opener> opener)
      : Facility("opener", "opener"),
        opener_(opener ? std::move(opener) : std::make_shared<platform::LinuxOpener>()) {
    command_async("open_url", [this](App& app, const Invoke& invoke, const Args& args) {
      auto url = args.text("url");
      if (!url) return invoke.resolver.reject(url.error());
      auto with = args.optional_text("with");
      if (!with) return invoke.resolver.reject(with.error());
      if (!url_allowed(app, invoke, *url)) return invoke.resolver.reject("Not allowed to open url " + *url);
      if (*with) return invoke.resolver.reject("Not allowed to open url " + *url + " with " + **with);
      run(app, invoke, [url = std::move(url).value()](platform::Opener& o) { return o.open(url); });
    });
    command_async("reveal_item_in_dir", [this](App& app, const Invoke& invoke, const Args& args) {
      auto paths = args.text_list("paths");
      if (!paths) return invoke.resolver.reject(paths.error());
      if (paths->empty()) return invoke.resolver.reject(args.invalid("paths", "no path given"));
      std::vector<stdfs::path> items;
      for (const auto& p : *paths) {
        stdfs::path item(p);
        if (!item.is_absolute()) return invoke.resolver.reject("cannot reveal `" + p + "`: the path is not absolute");
        items.push_back(item.lexically_normal());
      }
      run(app, invoke, [items = std::move(items)](platform::Opener& o) -> Status {
        for (const auto& item : items) {
          std::error_code ec;
          if (!stdfs::exists(stdfs::symlink_status(item, ec)))
            return err("cannot reveal `" + item.string() + "`: it does not exist");
          if (auto st = o.reveal(item); !st) return st;
        }
        return {};
      });
    });
  }

 private:
  // The handler may take a moment to start: off the main thread.
  void run(App& app, const Invoke& invoke, std::function<Status(platform::Opener&)> work) {
    (void)app.runtime().spawn_blocking<bool>(
        "opener", [opener = opener_, work = std::move(work), resolver = invoke.resolver]() -> Result<bool> {
          auto st = work(*opener);
          if (st) {
            resolver.resolve(Json(nullptr));
          } else {
            resolver.reject(st.error());
          }
          return true;
        });
  }

  std::shared_ptr<platform::Opener> opener_;
};

}  // namespace

std::unique_ptr<Plugin> make_opener_facility(std::shared_ptr<platform::Opener> opener) {
  return std::make_unique<OpenerFacility>(std::move(opener));
}

}  // namespace tarvels::shell::facilities
