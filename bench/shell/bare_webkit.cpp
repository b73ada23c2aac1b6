// The floor of start-up: GTK and one web view, the embedded index page
// served from memory through a custom scheme, nothing of the shell. It
// prints "first-paint <epoch ms>" when the page reports its first frame (the
// page reports through the same call it makes in the application, which a
// stand-in of the shell's interface turns into a script message).
// With "--sync-host" a second, hidden view loads the same page in the first
// one's web process, the floor of the application's main and sync-host
// windows.
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app_context/assets.h"
#include "app_context/context.h"

namespace {

constexpr const char* kStandIn = R"JS(window.__TARVELS__ = {
  label: 'main',
  invoke: function (cmd, args) {
    if (cmd === 'plugin:log|log' && args && String(args.message).indexOf('painted its first frame') >= 0)
      window.webkit.messageHandlers.bench.postMessage(String(args.message));
    return Promise.resolve(null);
  },
  listen: function () { return Promise.resolve(function () { return Promise.resolve(); }); },
  emit: function () { return Promise.resolve(); },
  emitTo: function () { return Promise.resolve(); }
};)JS";

const char* mime_of(const std::string& path) {
  auto ends = [&](const char* s) {
    auto n = std::strlen(s);
    return path.size() >= n && path.compare(path.size() - n, n, s) == 0;
  };
  if (ends(".html")) return "text/html";
  if (ends(".js")) return "text/javascript";
  if (ends(".css")) return "text/css";
  if (ends(".svg")) return "image/svg+xml";
  if (ends(".png")) return "image/png";
  if (ends(".wasm")) return "application/wasm";
  return "application/octet-stream";
}

void serve(WebKitURISchemeRequest* request, gpointer) {
  std::string path = webkit_uri_scheme_request_get_path(request);
  if (path.empty() || path == "/") path = "/index.html";
  auto bytes = tarvels::embedded_assets().get(path);
  if (!bytes) {
    GError* e = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
    webkit_uri_scheme_request_finish_error(request, e);
    g_error_free(e);
    return;
  }
  auto* copy = new std::string(std::move(*bytes));
  GInputStream* stream = g_memory_input_stream_new_from_data(copy->data(), static_cast<gssize>(copy->size()),
                                                             [](gpointer) {});
  g_object_set_data_full(G_OBJECT(stream), "bytes", copy, [](gpointer p) { delete static_cast<std::string*>(p); });
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(copy->size()));
  webkit_uri_scheme_response_set_content_type(response, mime_of(path));
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", "bench://localhost");
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

void on_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  char* text = jsc_value_to_string(value);
  const char* digits = std::strpbrk(text, "0123456789");
  std::printf("first-paint %s\n", digits ? digits : "0");
  std::fflush(stdout);
  g_free(text);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  auto context = tarvels::build_app_context();
  double width = 1200, height = 800;
  for (const auto& w : context.windows)
    if (w.label == "main") width = w.width, height = w.height;

  WebKitWebContext* web = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(web, "bench", serve, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web);
  webkit_security_manager_register_uri_scheme_as_secure(security, "bench");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "bench");

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  WebKitUserScript* script = webkit_user_script_new(kStandIn, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  g_signal_connect(content, "script-message-received::bench", G_CALLBACK(on_message), nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "bench");

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), static_cast<int>(width), static_cast<int>(height));
  GtkWidget* view = webkit_web_view_new_with_user_content_manager(content);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "bench://localhost/index.html");
  gtk_widget_show_all(window);
  if (argc > 1 && std::strcmp(argv[1], "--sync-host") == 0) {
    // Its own content manager (no report), its own settings, never shown.
    WebKitUserContentManager* quiet = webkit_user_content_manager_new();
    WebKitSettings* settings = webkit_settings_new();
    GtkWidget* hidden = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(hidden), 320, 240);
    GtkWidget* second = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", quiet, "settings",
                                                settings, "related-view", view, nullptr));
    g_object_unref(settings);
    gtk_container_add(GTK_CONTAINER(hidden), second);
    gtk_widget_show(second);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(second), "bench://localhost/index.html");
  }
  // The bench ends the program with SIGTERM once it has its figures.
  g_unix_signal_add(SIGTERM, [](gpointer) -> gboolean { gtk_main_quit(); return G_SOURCE_REMOVE; }, nullptr);
  gtk_main();
  return 0;
}
