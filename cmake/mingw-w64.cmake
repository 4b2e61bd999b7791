# Cross-building for 64-bit Windows with Debian's mingw-w64 (the posix thread model, which has
# std::thread), the programs run here under wine:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DVC_CORE_ONLY=ON
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VC_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VC_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VC_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VC_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VC_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own run-time libraries (libstdc++, libgcc, winpthread) are linked in, so a
# program is one .exe that runs without the compiler's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(VC_WINE NAMES wine wine64)
if(VC_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VC_WINE})
endif()
