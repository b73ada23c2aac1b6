# The desktop services of the native library on Linux: notifications
# (libnotify), the launcher badge (GIO's D-Bus) and the idle time (the X
# screen-saver extension, when its library is there).
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET GLOBAL libnotify)
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET GLOBAL gio-2.0)
target_link_libraries(tarvels_desktop_lib PRIVATE PkgConfig::LIBNOTIFY PkgConfig::GIO)
pkg_check_modules(XSS IMPORTED_TARGET GLOBAL xscrnsaver x11)
if(XSS_FOUND)
  target_link_libraries(tarvels_desktop_lib PRIVATE PkgConfig::XSS)
  target_compile_definitions(tarvels_desktop_lib PRIVATE TARVELS_HAVE_XSS=1)
endif()
