# What keeps the test loop short: a compiler cache that outlives the build tree, and only as much debug
# information as somebody reads. docs/development.md has the figures these choices rest on.

# ccache (installed by scripts/bootstrap) as the compiler launcher, with a cache of the project's own
# outside the clone: a fresh clone on the same machine (CI) reuses what earlier builds compiled. Every
# setting is passed here, so a personal ccache.conf neither helps nor hurts. BASEDIR and NOHASHDIR make
# the cached objects independent of where the clone lives. A launcher given from outside
# (CMAKE_CXX_COMPILER_LAUNCHER) wins.
option(VENEER_CCACHE "Compile through ccache when it is installed" ON)
if(DEFINED ENV{HOME})
  set(veneer_default_ccache_dir $ENV{HOME}/.cache/veneer-ccache)
else()
  set(veneer_default_ccache_dir /var/tmp/veneer-ccache)
endif()
set(VENEER_CCACHE_DIR ${veneer_default_ccache_dir} CACHE PATH "Where the compiler cache lives (outside the clone)")
if(VENEER_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(VENEER_CCACHE_PROGRAM ccache)
  if(VENEER_CCACHE_PROGRAM)
    set(veneer_launcher ${CMAKE_COMMAND} -E env
      CCACHE_DIR=${VENEER_CCACHE_DIR}
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=1
      CCACHE_MAXSIZE=8G
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${VENEER_CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${veneer_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${veneer_launcher})
  else()
    message(STATUS "ccache not found: every build compiles from scratch (scripts/bootstrap installs it)")
  endif()
endif()

# Debug information: "full" is what the build type gives (-g), "lines" keeps line tables for
# backtraces (-g1), "none" leaves it out (-g0). Full debug information for every object and every
# statically linked test executable made most of a Windows tree's size and much of its link time.
set(VENEER_DEBUG_INFO full CACHE STRING "Debug information: full, lines or none")
set_property(CACHE VENEER_DEBUG_INFO PROPERTY STRINGS full lines none)
if(VENEER_DEBUG_INFO STREQUAL "lines")
  add_compile_options(-g1)
elseif(VENEER_DEBUG_INFO STREQUAL "none")
  add_compile_options(-g0)
elseif(NOT VENEER_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "VENEER_DEBUG_INFO must be full, lines or none, not '${VENEER_DEBUG_INFO}'")
endif()
