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
tarvels_hide_symbols(tarvels-desktop)

# A development build of the application: TARVELS_DEV_IDENTIFIER (ending in
# ".dev") replaces the released identifier, so the application keeps its own
# folders, keeps its credentials in its data folder rather than the Secret
# Service, and leaves the command-line link and the login item alone. Only
# the entry point changes; the library is the same as a released build's.
set(TARVELS_DEV_IDENTIFIER "" CACHE STRING
    "Development identifier (ending in .dev) built into tarvels-desktop; empty for the released one")
function(tarvels_use_dev_identifier target identifier)
  if(NOT identifier MATCHES "^[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*\\.dev$")
    message(FATAL_ERROR "A development identifier is reverse-DNS and ends in \".dev\", not ${identifier}")
  endif()
  target_compile_definitions(${target} PRIVATE TARVELS_DEV_IDENTIFIER="${identifier}")
endfunction()
if(TARVELS_DEV_IDENTIFIER)
  tarvels_use_dev_identifier(tarvels-desktop "${TARVELS_DEV_IDENTIFIER}")
endif()

# The web-process extension that hands large bridge answers to the page. The
# engine loads every module of its folder into each web process, so the
# folder holds this one only; the application finds it in its bundle, tests
# and benchmarks are told where it is.
pkg_check_modules(WEBKITGTK_WEB_EXTENSION REQUIRED IMPORTED_TARGET webkit2gtk-web-extension-4.1)
set(TARVELS_WEB_EXTENSIONS_DIR ${TARVELS_BUNDLE}/Frameworks/web-extensions)
add_library(tarvels-answers MODULE ${CMAKE_SOURCE_DIR}/src/shell/gtk/web_process/answer_extension.cpp)
target_link_libraries(tarvels-answers PRIVATE PkgConfig::WEBKITGTK_WEB_EXTENSION)
set_target_properties(tarvels-answers PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TARVELS_WEB_EXTENSIONS_DIR}
                      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_link_options(tarvels-answers PRIVATE "LINKER:--version-script=${CMAKE_SOURCE_DIR}/cmake/web_extension.map")
set_property(TARGET tarvels-answers APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/web_extension.map)
# The web process has no sanitizer runtime to load it with.
if(TARVELS_SANITIZE)
  target_compile_options(tarvels-answers PRIVATE -fno-sanitize=all)
  target_link_options(tarvels-answers PRIVATE -fno-sanitize=all)
endif()
add_dependencies(tarvels_gtk tarvels-answers)
