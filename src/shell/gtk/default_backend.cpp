// Kept apart from the backend so that programs which bring their own serving
// (the tests) do not link the asset server.
#include "app_context/assets.h"
#include "app_context/context.h"
#include "shell/asset_server.h"
#include "shell/gtk/gtk_backend.h"

namespace tarvels::shell::gtk {

std::unique_ptr<Backend> make_default_gtk_backend(GtkBackendOptions options) {
  if (!options.serve) {
    options.serve = [fixed = options.assets](const AppContext& context, std::string_view url) {
      const AssetTable& table = fixed ? *fixed : context.assets ? *context.assets : embedded_assets();
      return serve_asset(table, kAssetOrigin, context.csp, url);
    };
  }
  return make_gtk_backend(std::move(options));
}

}  // namespace tarvels::shell::gtk
