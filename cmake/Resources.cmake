# Programs find their resources beside the executable, so all of them are built into one folder
# and the assets and the installed fonts are linked into it.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

function(link_resource source name)
    cmake_path(GET name PARENT_PATH folder)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${folder})
    file(CREATE_LINK ${source} ${PROJECT_BINARY_DIR}/${name} SYMBOLIC)
endfunction()

function(link_font name file)
    find_file(installed ${file} REQUIRED NO_CACHE PATHS /usr/share/fonts
              PATH_SUFFIXES opentype/bwht opentype/league-spartan truetype/liberation2)
    link_resource(${installed} fonts/${name}.ttf)
endfunction()

link_resource(${PROJECT_SOURCE_DIR}/assets assets)
link_resource(${PROJECT_SOURCE_DIR}/zqlibrary/ZQAssets zqlibrary/ZQAssets)

link_font(hvd LeagueSpartan-Black.otf)
link_font(edo BecauseWeMentor-Regular.otf)
include(${CMAKE_CURRENT_LIST_DIR}/ZQLibraryResources.cmake)
foreach(name file IN ZIP_LISTS ZQ_FONT_NAMES ZQ_FONT_FILES)
    link_font(${name} ${file})
endforeach()
