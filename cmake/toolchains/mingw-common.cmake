# Shared by both mingw toolchain files; expects VENEER_MINGW_TRIPLE.
set(CMAKE_C_COMPILER ${VENEER_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VENEER_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VENEER_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${VENEER_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Packages are also looked for outside the mingw root: an installed Veneer lives wherever it was put.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# Every Windows executable runs under Wine through the session-aware wrapper (in the source tree; the
# copy of this file an installed package carries has no wrapper beside it).
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-exec)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-exec)
endif()
