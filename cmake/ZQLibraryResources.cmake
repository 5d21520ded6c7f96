# What a game on the library loads from beside its executable, and how it gets there.

# The fonts that the engine and the library ask for by name, and the installed files that draw them.
set(ZQ_FONT_NAMES system systemBold Helvetica Helvetica-Bold HelveticaNeue-Bold)
set(ZQ_FONT_FILES LiberationSans-Regular.ttf LiberationSans-Bold.ttf LiberationSans-Regular.ttf
                  LiberationSans-Bold.ttf LiberationSans-Bold.ttf)

# zq_add_resources(<target> [ASSETS <folder>] [FONTS <folder>])
#
# Lays out a game's files beside its executable, when it is built and again when it is installed:
#   assets/              the game's own ASSETS folder (by default assets/ beside the calling
#                        CMakeLists.txt, when there is one); a game may have none
#   fonts/<name>.ttf     the fonts of the engine and the library, and each .ttf of the game's FONTS
#                        folder (by default fonts/, when there is one), which may replace them
#   zqlibrary/ZQAssets/  the library's own pictures
# An installed game goes to <libdir>/<target>/, and <bindir>/<target> leads to it.
#
# It may be called in any folder of the project, also where the package's variables are not seen:
# what the package found is kept in global properties.
function(zq_add_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 zq "" "ASSETS;FONTS" "")
    get_property(found GLOBAL PROPERTY ZQLibrary_FONTS SET)
    if(NOT found)
        message(FATAL_ERROR "zq_add_resources: the package ZQLibrary has not been found in this project; "
                            "call find_package(ZQLibrary) before it.")
    endif()
    get_property(assets GLOBAL PROPERTY ZQLibrary_ASSETS_DIR)
    get_property(library GLOBAL PROPERTY ZQLibrary_FONTS)
    if(CMAKE_CURRENT_BINARY_DIR STREQUAL CMAKE_CURRENT_SOURCE_DIR)
        message(FATAL_ERROR "zq_add_resources: build ${target} in a folder of its own (cmake -B build), "
                            "so that the links to its resources do not land among its sources.")
    endif()
    foreach(kind ASSETS FONTS)
        string(TOLOWER ${kind} default)
        if(DEFINED zq_${kind})
            cmake_path(ABSOLUTE_PATH zq_${kind} BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
        else()
            # Looked for at every build, so that a folder made later needs no new configuration.
            file(GLOB zq_${kind} CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/${default})
        endif()
        if(zq_${kind} AND NOT IS_DIRECTORY ${zq_${kind}})
            message(FATAL_ERROR "zq_add_resources: the ${default} of ${target}, ${zq_${kind}}, is not a folder.")
        endif()
    endforeach()

    # The library's fonts as pairs of a file name and a file, less those that the game replaces.
    set(own "")
    if(zq_FONTS)
        file(GLOB own CONFIGURE_DEPENDS ${zq_FONTS}/*.ttf)
    endif()
    set(fonts "")
    while(library)
        list(POP_FRONT library name file)
        if(NOT "${zq_FONTS}/${name}" IN_LIST own)
            list(APPEND fonts ${name} ${file})
        endif()
    endwhile()

    # Built: links to all of it.
    set(folder $<TARGET_FILE_DIR:${target}>)
    set(link ${CMAKE_COMMAND} -E create_symlink)
    set(commands COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/fonts ${folder}/zqlibrary
                 COMMAND ${link} ${assets} ${folder}/zqlibrary/ZQAssets)
    if(zq_ASSETS)
        list(APPEND commands COMMAND ${link} ${zq_ASSETS} ${folder}/assets)
    else()
        list(APPEND commands COMMAND ${CMAKE_COMMAND} -E rm -f ${folder}/assets)
    endif()
    set(links "${fonts}")
    foreach(file IN LISTS own)
        cmake_path(GET file FILENAME name)
        list(APPEND links ${name} ${file})
    endforeach()
    while(links)
        list(POP_FRONT links name file)
        list(APPEND commands COMMAND ${link} ${file} ${folder}/fonts/${name})
    endwhile()
    add_custom_command(TARGET ${target} POST_BUILD ${commands} VERBATIM)

    # Installed: copies of the game's files and the library's pictures. The library's fonts stay
    # where their packages put them.
    include(GNUInstallDirs)
    set(destination ${CMAKE_INSTALL_LIBDIR}/${target})
    install(TARGETS ${target} RUNTIME DESTINATION ${destination})
    if(zq_ASSETS)
        install(DIRECTORY ${zq_ASSETS}/ DESTINATION ${destination}/assets)
    endif()
    install(DIRECTORY ${assets} DESTINATION ${destination}/zqlibrary)
    if(own)
        install(FILES ${own} DESTINATION ${destination}/fonts)
    endif()
    set(root "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}")
    set(code "file(MAKE_DIRECTORY \"${root}/${destination}/fonts\" \"${root}/${CMAKE_INSTALL_BINDIR}\")\n")
    while(fonts)
        list(POP_FRONT fonts name file)
        string(APPEND code "file(CREATE_LINK \"${file}\" \"${root}/${destination}/fonts/${name}\" SYMBOLIC)\n")
    endwhile()
    file(RELATIVE_PATH program /${CMAKE_INSTALL_BINDIR} /${destination}/${target})
    string(APPEND code "file(CREATE_LINK \"${program}\" \"${root}/${CMAKE_INSTALL_BINDIR}/${target}\" SYMBOLIC)\n")
    install(CODE ${code})
endfunction()
