# The packed web interface. Until the web build exists this is an empty table.
add_library(tarvels_assets OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty_assets.cpp)
target_link_libraries(tarvels_assets PRIVATE tarvels_desktop_lib)
