# GoogleTest from the distribution's source package, built with whichever compiler this tree uses,
# and veneer_add_test(), the one way a test executable is declared.
if(VENEER_FUZZ)
  return()
endif()

set(VENEER_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources (Debian package googletest)")
if(NOT EXISTS ${VENEER_GTEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest sources not found at ${VENEER_GTEST_SOURCE}; run scripts/bootstrap")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${VENEER_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

enable_testing()

if(VENEER_WINDOWS)
  # One X server and one wineserver for the whole run: started by a setup test, stopped by a cleanup test.
  set(VENEER_WINE_SESSION ${CMAKE_SOURCE_DIR}/scripts/wine-session)
  add_test(NAME wine_session_start COMMAND ${VENEER_WINE_SESSION} start ${CMAKE_BINARY_DIR})
  add_test(NAME wine_session_stop COMMAND ${VENEER_WINE_SESSION} stop ${CMAKE_BINARY_DIR})
  set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine_session TIMEOUT 600)
  set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine_session TIMEOUT 60)
endif()

# veneer_add_test(NAME name SOURCES a.cpp ... [LIBS lib ...] [TIMEOUT seconds] [REAL_CURSOR] [ALONE])
# One CTest entry per executable: starting Wine once per test case would be far too slow.
# REAL_CURSOR: the tests move the one mouse cursor of the display, or depend on where it is (hover
# timers ask the system). Nothing runs beside them: another program's window shown under the cursor
# takes the mouse messages, and two such programs would move the same cursor (both seen in parallel runs).
# ALONE: nothing runs beside it. For tests that keep a menu open across steps: the window manager
# gives the activation to whichever program asks, and a menu closes when its program loses it.
# TIMEOUT is ctest's limit. Under Wine, scripts/wine-exec ends the program earlier (a tenth, at least 20 s)
# and says which test case it was in, from the last "[ RUN ]" line GoogleTest wrote: killed by ctest, a
# program would leave nothing but what it had written. The limit is watched from outside the program: a
# watchdog thread inside it made the 32-bit build under qemu-i386 hang where it did not before.
function(veneer_add_test)
  cmake_parse_arguments(ARG "REAL_CURSOR;ALONE" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  # Under Wine a Unix path is reached through drive Z:.
  set(report ${CMAKE_BINARY_DIR}/test-results/${ARG_NAME}.xml)
  if(VENEER_WINDOWS)
    set(report Z:${report})
  endif()
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME} --gtest_output=xml:${report})
  math(EXPR margin "${ARG_TIMEOUT} / 10")
  if(margin LESS 20)
    set(margin 20)
  endif()
  math(EXPR own_limit "${ARG_TIMEOUT} - ${margin}")
  set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  set(environment "VENEER_TEST_TIME_LIMIT=${own_limit}")
  if(ARG_REAL_CURSOR OR ARG_ALONE)
    set_tests_properties(${ARG_NAME} PROPERTIES RUN_SERIAL ON)
  endif()
  if(VENEER_WINDOWS)
    set_tests_properties(${ARG_NAME} PROPERTIES FIXTURES_REQUIRED wine_session)
    list(APPEND environment "VENEER_BUILD_DIR=${CMAKE_BINARY_DIR}")
  endif()
  set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${environment}")
endfunction()
