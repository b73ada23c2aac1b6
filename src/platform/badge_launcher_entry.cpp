// The launcher-entry signal that docks and panels on Linux read for a
// count on an application's icon. GDBus connections may be used from any
// thread, so the badge worker sends it directly.
#include <gio/gio.h>

#include <mutex>

#include "platform/launcher_entry.h"

namespace tarvels::platform {
namespace {

constexpr const char* kAppUri = "application://tarvels.desktop";
constexpr const char* kObjectPath = "/app/tarvels/desktop/LauncherEntry";

}  // namespace

Status send_launcher_entry(std::optional<std::uint32_t> value) {
  static std::mutex mutex;
  static GDBusConnection* bus = nullptr;
  std::lock_guard l(mutex);
  GError* error = nullptr;
  if (!bus) {
    bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
      std::string text = error ? error->message : "no session bus";
      if (error) g_error_free(error);
      return err(text);
    }
  }
  GVariantBuilder properties;
  g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&properties, "{sv}", "count", g_variant_new_int64(value ? static_cast<gint64>(*value) : 0));
  g_variant_builder_add(&properties, "{sv}", "count-visible", g_variant_new_boolean(value.has_value()));
  if (!g_dbus_connection_emit_signal(bus, nullptr, kObjectPath, "com.canonical.Unity.LauncherEntry", "Update",
                                     g_variant_new("(sa{sv})", kAppUri, &properties), &error)) {
    std::string text = error ? error->message : "the signal was not sent";
    if (error) g_error_free(error);
    return err(text);
  }
  return {};
}

}  // namespace tarvels::platform
