# SPDX-License-Identifier: GPL-3.0-or-later
# The folders and programs a test program reads (tests/support/test_paths.hpp)
# are written into a small generated file of the program's own:
#   test_paths(target name value [name value ...])
# A path in a compile's own text or flags makes ccache miss in a clone kept
# in any other folder; this way only that small file is compiled again, and
# the test's other compiles (whole unity files of them) come from the cache.
function(test_paths target)
  get_target_property(count ${target} NUMORA_TEST_PATHS)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_target_properties(${target} PROPERTIES NUMORA_TEST_PATHS ${count})
  set(body "// Made by CMake (cmake/TestPaths.cmake).\nnamespace test_paths {\n")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs name value)
    string(APPEND body "extern const char ${name}[] = \"${value}\";\n")
  endwhile()
  string(APPEND body "}\n")
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_paths${count}.cpp)
  file(GENERATE OUTPUT ${file} CONTENT "${body}")
  target_sources(${target} PRIVATE ${file})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  set_source_files_properties(${file} PROPERTIES GENERATED ON SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
endfunction()
