# Sourced by the scripts that configure a build folder: every build, the
# shipped one included, is made with the compiler the tests are built with.
# A folder an older checkout configured with another compiler starts afresh,
# since CMake fixes a folder's compiler when it first makes it.
use_test_compiler() {
  local dir=$1
  if [[ -f "$dir/CMakeCache.txt" ]] &&
     ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
  export CC=clang CXX=clang++
}
