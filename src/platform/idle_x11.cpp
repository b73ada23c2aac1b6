// The X screen-saver extension's idle time. One connection of our own, used
// only under its lock, so the toolkit's connection is never shared between
// threads.
#include <mutex>

#include "platform/idle.h"

#ifdef TARVELS_HAVE_XSS
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#endif

namespace tarvels::platform {

std::optional<double> x11_idle_seconds() {
#ifdef TARVELS_HAVE_XSS
  static std::mutex mutex;
  static Display* display = nullptr;
  static bool tried = false;
  static bool has_extension = false;
  std::lock_guard l(mutex);
  if (!tried) {
    tried = true;
    display = XOpenDisplay(nullptr);
    int event_base = 0, error_base = 0;
    has_extension = display && XScreenSaverQueryExtension(display, &event_base, &error_base);
  }
  if (!display || !has_extension) return std::nullopt;
  XScreenSaverInfo* info = XScreenSaverAllocInfo();
  if (!info) return std::nullopt;
  std::optional<double> seconds;
  if (XScreenSaverQueryInfo(display, DefaultRootWindow(display), info))
    seconds = static_cast<double>(info->idle) / 1000.0;
  XFree(info);
  return seconds;
#else
  return std::nullopt;
#endif
}

}  // namespace tarvels::platform
