# `cmake --install` lays the engine, the desktop host and the library out as the CMake package
# ZQLibrary, on which a game outside this tree is built: see zqlibrary/ZQTemplates/README.md.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZQ_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZQLibrary)
set(ZQ_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/ZQLibrary)
set(ZQ_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/ZQLibrary)

# The headers keep their folders, so that "engine/..." includes hold outside the tree too.
foreach(layer engine desktop zqlibrary)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${layer}/*.h)
    list(FILTER headers EXCLUDE REGEX ^${PROJECT_SOURCE_DIR}/zqlibrary/ZQTemplates/)
    target_sources(${layer} PUBLIC FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR} FILES ${headers})
    target_compile_features(${layer} PUBLIC cxx_std_20)
endforeach()
install(TARGETS engine desktop zqlibrary EXPORT ZQLibrary
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}/ZQLibrary
        FILE_SET HEADERS DESTINATION ${ZQ_INSTALL_INCLUDEDIR}
        INCLUDES DESTINATION ${ZQ_INSTALL_INCLUDEDIR})
install(EXPORT ZQLibrary NAMESPACE ZQ:: FILE ZQLibraryTargets.cmake DESTINATION ${ZQ_INSTALL_CMAKEDIR})

configure_package_config_file(cmake/ZQLibraryConfig.cmake.in ${PROJECT_BINARY_DIR}/package/ZQLibraryConfig.cmake
                              INSTALL_DESTINATION ${ZQ_INSTALL_CMAKEDIR} PATH_VARS ZQ_INSTALL_DATADIR)
# The package has the project's version. A game is compiled against the headers and takes the library
# whole into its program, so no binary is shared to be kept compatible: what a version promises is
# that a game written for 1.0 still builds with any later 1.x, while 2.0 may ask it to change.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/ZQLibraryConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/ZQLibraryConfig.cmake
              ${PROJECT_BINARY_DIR}/package/ZQLibraryConfigVersion.cmake cmake/ZQLibraryDependencies.cmake
              cmake/ZQLibraryResources.cmake
        DESTINATION ${ZQ_INSTALL_CMAKEDIR})

# The library's pictures, the starting point of a new game with the smallest one's own files, and
# the form of a services file.
install(DIRECTORY zqlibrary/ZQAssets zqlibrary/ZQTemplates DESTINATION ${ZQ_INSTALL_DATADIR})
install(FILES zqlibrary/services.example.json DESTINATION ${ZQ_INSTALL_DATADIR})
install(FILES tests/mirrowind/Constants.h tests/mirrowind/Screens.h tests/mirrowind/Screens.cpp
        DESTINATION ${ZQ_INSTALL_DATADIR}/mirrowind)
