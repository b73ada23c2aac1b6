# The self-updater's libraries: libcurl (HTTPS), libsodium (minisign
# signatures) and libarchive (the bundle package).
# Included by the root CMakeLists.txt after the native library is defined.
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(UPDATER_LIBS REQUIRED IMPORTED_TARGET GLOBAL libcurl libsodium libarchive)
target_link_libraries(tarvels_desktop_lib PRIVATE PkgConfig::UPDATER_LIBS)
