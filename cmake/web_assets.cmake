# The web interface: built by Vite, packed by tarvels-pack-assets into one
# brotli blob, and assembled into the object library tarvels_assets, which
# every executable links (it defines embedded_assets()).
#
# Each build folder builds into its own web/dist, so folders with and
# without TARVELS_TEST_ASSETS do not overwrite each other.
set(TARVELS_WEB_DIR ${CMAKE_SOURCE_DIR}/web)
set(TARVELS_WEB_OUT ${CMAKE_BINARY_DIR}/web)
set(TARVELS_ASSETS_BLOB ${TARVELS_WEB_OUT}/assets.bin)

# A test build, and the demo build of scripts/demo, points the interface at a
# loopback stand-in of the service (e.g. "http://localhost:4517"); empty
# builds the deployed origins in.
set(TARVELS_TEST_SERVICE_ORIGIN "" CACHE STRING
    "Service origin (web and API) built into the interface for tests; empty for the deployed origins")

find_program(TARVELS_NPM npm)
if(NOT TARVELS_NPM)
  message(FATAL_ERROR "npm is needed to build the web interface: run scripts/setup")
endif()

file(GLOB_RECURSE TARVELS_WEB_SOURCES CONFIGURE_DEPENDS
  ${TARVELS_WEB_DIR}/src/* ${TARVELS_WEB_DIR}/public/* ${TARVELS_WEB_DIR}/build/*)
list(APPEND TARVELS_WEB_SOURCES
  ${TARVELS_WEB_DIR}/index.html ${TARVELS_WEB_DIR}/probe.html
  ${TARVELS_WEB_DIR}/package.json ${TARVELS_WEB_DIR}/package-lock.json
  ${TARVELS_WEB_DIR}/vite.config.ts ${TARVELS_WEB_DIR}/tsconfig.json ${TARVELS_WEB_DIR}/tsconfig.node.json)

add_custom_command(
  OUTPUT ${TARVELS_WEB_OUT}/dist.stamp
  COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${TARVELS_WEB_DIR} -DOUT_DIR=${TARVELS_WEB_OUT}/dist
          -DNPM=${TARVELS_NPM} -DPROBE=${TARVELS_TEST_ASSETS}
          -DSERVICE_ORIGIN=${TARVELS_TEST_SERVICE_ORIGIN} -P ${CMAKE_SOURCE_DIR}/cmake/npm_build.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${TARVELS_WEB_OUT}/dist.stamp
  DEPENDS ${TARVELS_WEB_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/npm_build.cmake
  COMMENT "Building the web interface (npm run build)"
  VERBATIM)

# A host tool: it runs during the build and never ships.
add_executable(tarvels-pack-assets
  ${CMAKE_SOURCE_DIR}/tools/pack_assets/main.cpp ${CMAKE_SOURCE_DIR}/src/app_context/asset_pack.cpp)
target_include_directories(tarvels-pack-assets PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(tarvels-pack-assets PRIVATE PkgConfig::BROTLI OpenSSL::Crypto)
set_target_properties(tarvels-pack-assets PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

add_custom_command(
  OUTPUT ${TARVELS_ASSETS_BLOB}
  COMMAND tarvels-pack-assets ${TARVELS_WEB_OUT}/dist ${TARVELS_ASSETS_BLOB}
  DEPENDS ${TARVELS_WEB_OUT}/dist.stamp tarvels-pack-assets
  COMMENT "Packing the web interface"
  VERBATIM)
add_custom_target(tarvels_web_assets DEPENDS ${TARVELS_ASSETS_BLOB})

configure_file(${CMAKE_SOURCE_DIR}/cmake/assets_blob.S.in ${TARVELS_WEB_OUT}/assets_blob.S @ONLY)
set_source_files_properties(${TARVELS_WEB_OUT}/assets_blob.S PROPERTIES OBJECT_DEPENDS ${TARVELS_ASSETS_BLOB})
add_library(tarvels_assets OBJECT ${CMAKE_SOURCE_DIR}/cmake/embedded_assets.cpp ${TARVELS_WEB_OUT}/assets_blob.S)
target_link_libraries(tarvels_assets PRIVATE tarvels_desktop_lib)
add_dependencies(tarvels_assets tarvels_web_assets)
