# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows cross build needs beyond the toolchain file.

# nlohmann-json is header-only, the same for every target; only its own
# folder is handed to the compiler, since /usr/include also holds the build
# machine's C library.
find_path(NUMORA_HOST_JSON_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(NUMORA_JSON_SHIM ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${NUMORA_JSON_SHIM})
if(NOT EXISTS ${NUMORA_JSON_SHIM}/nlohmann)
  file(CREATE_LINK ${NUMORA_HOST_JSON_DIR}/nlohmann ${NUMORA_JSON_SHIM}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${NUMORA_JSON_SHIM})

# g++ 12 reports impossible sizes inside std::string when it inlines a
# concatenation (GCC bugs 105329 and 105651); mingw's libstdc++ sets them off
# where Linux's does not. The code is plain string + string.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
