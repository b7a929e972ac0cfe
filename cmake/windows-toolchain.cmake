# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the Windows game on Debian with mingw-w64. The posix-threads
# compilers are named explicitly: Debian's default mingw g++ uses win32
# threads, and its C++ library then has no std::mutex or std::thread.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/windows-toolchain.cmake \
#         -DwxWidgets_CONFIG_EXECUTABLE=<wxMSW prefix>/bin/wx-config ...
# (scripts/windows.sh does all of it.)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come from the mingw root and the wxMSW prefix only;
# programs (wx-config among them) are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(wxWidgets_CONFIG_EXECUTABLE)
  get_filename_component(numora_wx_bin "${wxWidgets_CONFIG_EXECUTABLE}" DIRECTORY)
  get_filename_component(numora_wx_prefix "${numora_wx_bin}" DIRECTORY)
  list(APPEND CMAKE_FIND_ROOT_PATH ${numora_wx_prefix})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe that needs nothing beside it but Windows itself.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
