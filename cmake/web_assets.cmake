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

# Relay's artifacts first (written into web/src, so nothing reads them
# while they are written); then the type checks and Vite side by side. The
# packing waits for all of them, so a type error still fails the build.
set(TARVELS_WEB_STEP ${CMAKE_COMMAND} -DWEB_DIR=${TARVELS_WEB_DIR} -DNPM=${TARVELS_NPM})
set(TARVELS_WEB_SCRIPT -P ${CMAKE_SOURCE_DIR}/cmake/npm_build.cmake)
add_custom_command(
  OUTPUT ${TARVELS_WEB_OUT}/relay.stamp
  COMMAND ${TARVELS_WEB_STEP} -DSTEP=relay ${TARVELS_WEB_SCRIPT}
  COMMAND ${CMAKE_COMMAND} -E touch ${TARVELS_WEB_OUT}/relay.stamp
  DEPENDS ${TARVELS_WEB_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/npm_build.cmake
  COMMENT "Compiling the web interface's queries (relay)"
  VERBATIM)
file(GLOB_RECURSE TARVELS_WEB_CHECKED_SOURCES CONFIGURE_DEPENDS
  ${TARVELS_WEB_DIR}/e2e/*.ts ${TARVELS_WEB_DIR}/e2e/*.tsx)
set(TARVELS_WEB_TYPECHECKS)
foreach(project tsconfig tsconfig.node tsconfig.test)
  add_custom_command(
    OUTPUT ${TARVELS_WEB_OUT}/${project}.stamp
    COMMAND ${TARVELS_WEB_STEP} -DSTEP=typecheck -DTSCONFIG=${project}.json ${TARVELS_WEB_SCRIPT}
    COMMAND ${CMAKE_COMMAND} -E touch ${TARVELS_WEB_OUT}/${project}.stamp
    DEPENDS ${TARVELS_WEB_OUT}/relay.stamp ${TARVELS_WEB_CHECKED_SOURCES}
            ${TARVELS_WEB_DIR}/tsconfig.test.json ${TARVELS_WEB_DIR}/vitest.config.ts
            ${TARVELS_WEB_DIR}/vitest.browser.config.ts
    COMMENT "Type-checking the web interface (${project}.json)"
    VERBATIM)
  list(APPEND TARVELS_WEB_TYPECHECKS ${TARVELS_WEB_OUT}/${project}.stamp)
endforeach()
add_custom_command(
  OUTPUT ${TARVELS_WEB_OUT}/dist.stamp
  COMMAND ${TARVELS_WEB_STEP} -DSTEP=vite -DOUT_DIR=${TARVELS_WEB_OUT}/dist
          -DPROBE=${TARVELS_TEST_ASSETS} -DSERVICE_ORIGIN=${TARVELS_TEST_SERVICE_ORIGIN} ${TARVELS_WEB_SCRIPT}
  COMMAND ${CMAKE_COMMAND} -E touch ${TARVELS_WEB_OUT}/dist.stamp
  DEPENDS ${TARVELS_WEB_OUT}/relay.stamp
  COMMENT "Building the web interface (vite build)"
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
  DEPENDS ${TARVELS_WEB_OUT}/dist.stamp ${TARVELS_WEB_TYPECHECKS} tarvels-pack-assets
  COMMENT "Packing the web interface"
  VERBATIM)
# The blob's object is assembled by a step of its own and handed to every
# executable's link as a file: a source or a step that belonged to
# tarvels_assets would make CMake hold back the compiling of every target
# that links it (most of the native build) until the interface is built,
# when only their links need it.
configure_file(${CMAKE_SOURCE_DIR}/cmake/assets_blob.S.in ${TARVELS_WEB_OUT}/assets_blob.S @ONLY)
set(TARVELS_ASSETS_OBJECT ${TARVELS_WEB_OUT}/assets_blob.o)
add_custom_command(
  OUTPUT ${TARVELS_ASSETS_OBJECT}
  COMMAND ${CMAKE_ASM_COMPILER} -c ${TARVELS_WEB_OUT}/assets_blob.S -o ${TARVELS_ASSETS_OBJECT}
  DEPENDS ${TARVELS_ASSETS_BLOB} ${TARVELS_WEB_OUT}/assets_blob.S
  COMMENT "Assembling the packed web interface"
  VERBATIM)
add_custom_target(tarvels_web_assets DEPENDS ${TARVELS_ASSETS_OBJECT})

add_library(tarvels_assets OBJECT ${CMAKE_SOURCE_DIR}/cmake/embedded_assets.cpp)
target_link_libraries(tarvels_assets PRIVATE tarvels_desktop_lib INTERFACE ${TARVELS_ASSETS_OBJECT})
set_property(TARGET tarvels_assets APPEND PROPERTY INTERFACE_LINK_DEPENDS ${TARVELS_ASSETS_OBJECT})
