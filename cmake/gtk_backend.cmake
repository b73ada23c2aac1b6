# The GTK/WebKitGTK backend and the application built on it. The backend is
# a library of its own so that the display tests link it without the
# application's entry point.
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
pkg_check_modules(WEBKITGTK REQUIRED IMPORTED_TARGET webkit2gtk-4.1)

file(GLOB TARVELS_GTK_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/shell/gtk/*.cpp)
add_library(tarvels_gtk STATIC ${TARVELS_GTK_SOURCES})
target_link_libraries(tarvels_gtk PUBLIC tarvels_desktop_lib PkgConfig::GTK3 PkgConfig::WEBKITGTK)

add_executable(tarvels-desktop ${CMAKE_SOURCE_DIR}/src/main.cpp)
target_link_libraries(tarvels-desktop PRIVATE tarvels_gtk tarvels_desktop_lib tarvels_assets)
set_target_properties(tarvels-desktop PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TARVELS_MACOS_DIR})
