# The credential vault's platform library: the Secret Service keychain.
# Included by the root CMakeLists.txt after the native library is defined.
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET GLOBAL libsecret-1)
target_link_libraries(tarvels_desktop_lib PRIVATE PkgConfig::LIBSECRET)
