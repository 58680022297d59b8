# cmake --install for the Windows builds: a relocatable package that a program outside this tree uses with
#   find_package(Veneer REQUIRED)
#   target_link_libraries(app PRIVATE Veneer::veneer)
# The engine's many libraries, which link each other in a web, are merged into one static library,
# libveneer.a, so that a consumer's link order never matters. Objects that nothing names (the resources
# and the skin manager's side of the skin data link) would be dropped from an archive: they are installed
# beside it and linked whole. Install rules live here rather than in each folder's CMakeLists.txt.
#
# Layout under the prefix:
#   include/veneer/veneer.h          the public API for plain Win32 programs
#   include/veneer/veneer_c.h        the flat C interface of veneer.dll
#   include/veneer/engine/{ui,skin}  the component library and the engine, for programs built on them
#   lib/libveneer.a, lib/veneer/   the archive, and the objects linked whole
#   lib/cmake/Veneer/                VeneerConfig.cmake, VeneerConfigVersion.cmake
#   bin/                             skinpack, skinunpack, skinlint, veneer-run and veneer.dll
#   lib/libveneer.dll.a, lib/veneer.def  the DLL's import library for mingw, its exports for other linkers
#   share/veneer/skins/*.skn         the skins of this tree, ready to ship
#   share/veneer/toolchains/         the mingw-w64 toolchain files the package was built with
if(NOT VENEER_WINDOWS OR NOT TARGET veneer_api)
  return()
endif()

include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/VeneerLinkItems.cmake)

# Walks the link interface of `target`: the static libraries to merge, the system libraries a program
# links, and the object libraries whose objects are linked whole ($<TARGET_OBJECTS:...>).
function(veneer_collect_link_closure target)
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  if(target IN_LIST veneer_seen)
    return()
  endif()
  list(APPEND veneer_seen ${target})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    list(APPEND veneer_archives ${target})
  endif()
  veneer_link_items(${target} items)
  foreach(item IN LISTS items)
    if(item MATCHES "^\\$<TARGET_OBJECTS:(.+)>$")
      list(APPEND veneer_whole_objects ${CMAKE_MATCH_1})
    elseif(item MATCHES "^\\$<LINK_ONLY:(.+)>$")
      set(item ${CMAKE_MATCH_1})
    elseif(item MATCHES "^\\$<")
      message(FATAL_ERROR "VeneerInstall: ${target} links '${item}', which the package cannot express")
    endif()
    if(item MATCHES "^\\$<")
      continue()
    elseif(TARGET ${item})
      veneer_collect_link_closure(${item})
    elseif(NOT item IN_LIST veneer_system_libraries)
      list(APPEND veneer_system_libraries ${item})
    endif()
  endforeach()
  foreach(list veneer_seen veneer_archives veneer_whole_objects veneer_system_libraries)
    list(REMOVE_DUPLICATES ${list})
    set(${list} ${${list}} PARENT_SCOPE)
  endforeach()
endfunction()

set(veneer_seen)
set(veneer_archives)
set(veneer_whole_objects)
set(veneer_system_libraries)
# The public API brings the engine; the library's own message boxes are for programs built on it.
foreach(root veneer_api veneer_ui_dialogs)
  if(TARGET ${root})
    veneer_collect_link_closure(${root})
  endif()
endforeach()

# The merged library: ar's MRI script adds every member of every archive.
set(veneer_package_dir ${CMAKE_BINARY_DIR}/package)
set(veneer_merged ${veneer_package_dir}/libveneer.a)
set(mri "CREATE ${veneer_merged}\n")
set(archive_files)
foreach(archive IN LISTS veneer_archives)
  string(APPEND mri "ADDLIB $<TARGET_FILE:${archive}>\n")
  list(APPEND archive_files $<TARGET_FILE:${archive}>)
endforeach()
string(APPEND mri "SAVE\nEND\n")
file(GENERATE OUTPUT ${veneer_package_dir}/libveneer.mri CONTENT "${mri}")
add_custom_command(OUTPUT ${veneer_merged}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${veneer_merged}
  COMMAND ${CMAKE_COMMAND} -DAR=${CMAKE_AR} -DSCRIPT=${veneer_package_dir}/libveneer.mri
    -P ${CMAKE_SOURCE_DIR}/cmake/VeneerMergeArchives.cmake
  DEPENDS ${veneer_archives} ${archive_files} ${CMAKE_SOURCE_DIR}/cmake/VeneerMergeArchives.cmake
  COMMENT "Merging the engine's libraries into libveneer.a"
  VERBATIM)
add_custom_target(veneer_package ALL DEPENDS ${veneer_merged})

# The package config, made relocatable: every path is found from the config file's own place.
list(JOIN veneer_system_libraries ";" VENEER_SYSTEM_LIBRARIES)
configure_file(${CMAKE_SOURCE_DIR}/cmake/VeneerConfig.cmake.in ${veneer_package_dir}/VeneerConfig.cmake @ONLY)
# The version file also refuses a consumer of the other architecture (pointer size).
write_basic_package_version_file(${veneer_package_dir}/VeneerConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)

install(FILES ${veneer_merged} DESTINATION lib)
foreach(object_library IN LISTS veneer_whole_objects)
  install(FILES $<TARGET_OBJECTS:${object_library}> DESTINATION lib/veneer)
endforeach()
install(FILES ${veneer_package_dir}/VeneerConfig.cmake ${veneer_package_dir}/VeneerConfigVersion.cmake
  DESTINATION lib/cmake/Veneer)
install(FILES ${CMAKE_SOURCE_DIR}/include/veneer/veneer.h ${CMAKE_SOURCE_DIR}/include/veneer/veneer_c.h
  DESTINATION include/veneer)
install(TARGETS veneer_dll RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
install(FILES ${CMAKE_SOURCE_DIR}/skin/dll/veneer.def DESTINATION lib)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/ui ${CMAKE_SOURCE_DIR}/skin DESTINATION include/veneer/engine
  FILES_MATCHING PATTERN "*.h")
install(TARGETS skinpack skinunpack skinlint veneer-run RUNTIME DESTINATION bin)
# The packages by name: the folder they are built in also holds the build's own files and folders.
get_directory_property(skin_names DIRECTORY ${CMAKE_SOURCE_DIR}/skins DEFINITION VENEER_SKIN_NAMES)
list(TRANSFORM skin_names REPLACE "(.+)" "${CMAKE_BINARY_DIR}/skins/\\1.skn" OUTPUT_VARIABLE skin_packages)
install(FILES ${skin_packages} DESTINATION share/veneer/skins)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/toolchains/mingw-common.cmake
  ${CMAKE_SOURCE_DIR}/cmake/toolchains/mingw-i686.cmake ${CMAKE_SOURCE_DIR}/cmake/toolchains/mingw-x86_64.cmake
  DESTINATION share/veneer/toolchains)
