#pragma once
// The GTK 3 + WebKitGTK backend: real windows, each hosting one web view
// that loads the application's pages from the asset scheme and talks to the
// native side through the bridge. Everything GTK happens on the thread that
// runs the loop; the handles carry calls from other threads to it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/result.h"
#include "shell/asset_server.h"
#include "shell/shell.h"

typedef struct _GtkWidget GtkWidget;

namespace tarvels {
class AssetTable;
}

namespace tarvels::shell::gtk {

// The scheme of the application's own pages ("tarvels-asset://localhost/…").
inline constexpr const char* kAssetScheme = "tarvels-asset";

// Answers one request of the asset scheme. Runs on a worker of the
// application's runtime, so it must only read shared state.
using AssetServe = std::function<AssetResponse(const AppContext& context, std::string_view url)>;

struct GtkBackendOptions {
  // The table that the default serving reads. Nothing: the context's table,
  // else the one linked into the executable.
  const AssetTable* assets = nullptr;
  // Nothing: serve_asset over the table above with the context's policy
  // (make_default_gtk_backend only).
  AssetServe serve;
  // The folder of the web-process extension that hands large answers to
  // the page. Empty: the bundle's ("../Frameworks/web-extensions" beside the
  // executable). Without it, answers take the plain reply.
  std::string web_extensions;
};

// A backend that serves the asset scheme with `options.serve`.
std::unique_ptr<Backend> make_gtk_backend(GtkBackendOptions options);

// The application's backend: `options.serve` defaults to serve_asset.
std::unique_ptr<Backend> make_default_gtk_backend(GtkBackendOptions options = {});

// The window's top-level widget (a GtkWindow), or null once it is destroyed.
// Main thread only; for diagnostics and tests.
GtkWidget* native_window(Window& window);
// The window's menu bar (a GtkMenuBar), or null when no menu is shown.
GtkWidget* native_menu_bar(Window& window);
// The window's web view (a WebKitWebView), or null once it is destroyed.
GtkWidget* native_web_view(Window& window);

// Evaluates `script` in the window's page and hands over the JSON text of
// its value ("null" for undefined), or the script's error. Main thread only;
// `done` runs on the main thread.
void evaluate_json(Window& window, std::string script, std::function<void(Result<std::string>)> done);

}  // namespace tarvels::shell::gtk
