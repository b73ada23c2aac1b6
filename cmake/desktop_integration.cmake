# The application's place on a Linux desktop: its icon, drawn once as SVG and
# rendered to the hicolor theme's sizes, its desktop entry and its AppStream
# metainfo, and what `cmake --install` lays out under the prefix:
#
#   lib/tarvels-desktop/Tarvels.app/   the bundle, as the build lays it out
#   bin/tarvels-desktop                a link to the application in it (the entry's Exec)
#   share/applications/tarvels.desktop
#   share/icons/hicolor/<size>/apps/tarvels.{png,svg}
#   share/metainfo/app.tarvels.desktop.metainfo.xml
#
# The rendered icons also go into the bundle (Contents/Resources/icons, a
# hicolor tree), where the window finds its icon when nothing is installed.

find_program(TARVELS_RSVG_CONVERT rsvg-convert)
if(NOT TARVELS_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert renders the application icon: install Debian's librsvg2-bin (scripts/setup does)")
endif()

set(TARVELS_ICON_NAME tarvels)
set(TARVELS_ICON_SOURCE ${CMAKE_SOURCE_DIR}/packaging/icons/${TARVELS_ICON_NAME}.svg)
set(TARVELS_ICON_THEME_DIR ${TARVELS_BUNDLE}/Resources/icons/hicolor)
set(TARVELS_ICON_FILES)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(dir ${TARVELS_ICON_THEME_DIR}/${size}x${size}/apps)
  add_custom_command(
    OUTPUT ${dir}/${TARVELS_ICON_NAME}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${TARVELS_RSVG_CONVERT} --width=${size} --height=${size} --output=${dir}/${TARVELS_ICON_NAME}.png
            ${TARVELS_ICON_SOURCE}
    DEPENDS ${TARVELS_ICON_SOURCE}
    COMMENT "Rendering the ${size}x${size} application icon"
    VERBATIM)
  list(APPEND TARVELS_ICON_FILES ${dir}/${TARVELS_ICON_NAME}.png)
endforeach()
set(dir ${TARVELS_ICON_THEME_DIR}/scalable/apps)
add_custom_command(
  OUTPUT ${dir}/${TARVELS_ICON_NAME}.svg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${TARVELS_ICON_SOURCE} ${dir}/${TARVELS_ICON_NAME}.svg
  DEPENDS ${TARVELS_ICON_SOURCE}
  VERBATIM)
list(APPEND TARVELS_ICON_FILES ${dir}/${TARVELS_ICON_NAME}.svg)
add_custom_target(application_icons ALL DEPENDS ${TARVELS_ICON_FILES})

set(TARVELS_INSTALL_BUNDLE_DIR lib/tarvels-desktop)
# The headless driver is a test tool; everything else in the bundle is the
# application's.
install(DIRECTORY ${CMAKE_BINARY_DIR}/Tarvels.app
        DESTINATION ${TARVELS_INSTALL_BUNDLE_DIR}
        USE_SOURCE_PERMISSIONS
        PATTERN tarvels-desktop-headless EXCLUDE)
# A relative link, so that the installed tree can move as a whole; the
# application finds its bundle through the link's target.
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  message(STATUS \"Installing: \${bin}/tarvels-desktop\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(REMOVE \"\${bin}/tarvels-desktop\")
  file(CREATE_LINK ../${TARVELS_INSTALL_BUNDLE_DIR}/Tarvels.app/Contents/MacOS/tarvels-desktop
       \"\${bin}/tarvels-desktop\" SYMBOLIC)
")
install(DIRECTORY ${TARVELS_ICON_THEME_DIR} DESTINATION share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tarvels.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/app.tarvels.desktop.metainfo.xml DESTINATION share/metainfo)
