// Apart from the tests: Xlib's macros (Status, None, Bool) clash with them.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace tarvels::gtk_test {

unsigned long x11_window_id(GtkWidget* widget) {
  GdkWindow* native = widget ? gtk_widget_get_window(widget) : nullptr;
  return native && GDK_IS_X11_WINDOW(native) ? gdk_x11_window_get_xid(native) : 0;
}

}  // namespace tarvels::gtk_test
