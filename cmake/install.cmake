# What `cmake --install` puts under the prefix: the shared module's
# libraries (static, or shared with BUILD_SHARED_LIBS) with their headers
# (include/kzx7/<subsystem>/), the CMake package kzx7
# (kzx7::shared and kzx7::<subsystem>), a pkg-config file, the
# generated artwork (share/kzx7/) and the programs. Subsystems, artwork files
# and programs are found by what the build declared, so none is listed here.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/kzx7)

get_property(subsystems GLOBAL PROPERTY KZX7_SUBSYSTEMS)
set(libraries)
foreach(name ${subsystems})
  list(APPEND libraries kzx7_${name})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/${name}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kzx7/${name}
          FILES_MATCHING PATTERN "*.h" PATTERN "internal" EXCLUDE)
endforeach()
install(TARGETS kzx7shared ${libraries} EXPORT kzx7Targets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT kzx7Targets NAMESPACE kzx7:: DESTINATION ${package_dir})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/kzx7Config.cmake.in
  ${PROJECT_BINARY_DIR}/package/kzx7Config.cmake
  INSTALL_DESTINATION ${package_dir}
  PATH_VARS KZX7_INSTALL_ARTWORK_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/kzx7ConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/kzx7Config.cmake ${PROJECT_BINARY_DIR}/package/kzx7ConfigVersion.cmake
        DESTINATION ${package_dir})

# pkg-config: the prefix is found from the file's own place, so the file
# stays right wherever the tree is installed (cmake --install --prefix).
# The libraries (static or shared) are listed users first: a subsystem
# before the ones it builds on, which were declared before it.
file(RELATIVE_PATH KZX7_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
set(KZX7_PC_LIBS)
foreach(name ${subsystems})
  get_target_property(type kzx7_${name} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    set(KZX7_PC_LIBS "-lkzx7_${name} ${KZX7_PC_LIBS}")
  endif()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/kzx7.pc.in ${PROJECT_BINARY_DIR}/package/kzx7.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/kzx7.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

get_property(artwork_files GLOBAL PROPERTY KZX7_ARTWORK_FILES)
install(FILES ${artwork_files} DESTINATION ${KZX7_INSTALL_ARTWORK_DIR})

# Every program the build defines: the editor and those under programs/.
if(KZX7_PROGRAMS)
  set(programs kzx7lev)
  file(GLOB program_dirs LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/programs/*)
  foreach(dir ${program_dirs})
    if(EXISTS ${dir}/CMakeLists.txt)
      get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
      foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
          list(APPEND programs ${target})
        endif()
      endforeach()
    endif()
  endforeach()
  install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The version macros and the build's export markers, beside the libraries'
# header folders.
install(FILES ${KZX7_GENERATED}/kzx7/kzx7_version.h ${KZX7_GENERATED}/kzx7/kzx7_export.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kzx7)

# The guide, the README and the pictures they show.
file(GLOB doc_pictures ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/shared-module.md
        ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${doc_pictures} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

if(KZX7_PROGRAMS)
  # The programs as desktop programs: manual pages, menu entries and icons.
  get_property(man_pages GLOBAL PROPERTY KZX7_MAN_PAGES)
  install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/kzx7lev.desktop ${PROJECT_SOURCE_DIR}/packaging/kzx7view.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  get_property(icons GLOBAL PROPERTY KZX7_ICON_FILES)
  install(FILES ${icons} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
endif()
