# SPDX-License-Identifier: GPL-3.0-or-later
# Folders of the checkout and programs of the build that a target reads at
# run time, written into a small generated file of its own:
#   paths_file(target namespace name value [name value ...])
# gives `extern const char namespace::name[]` for each. A path in a compile's
# own text or flags makes ccache miss in a clone kept in any other folder;
# this way only that small file is compiled again, and the target's other
# compiles (whole unity files of them) come from the cache.
function(paths_file target namespace)
  get_target_property(count ${target} NUMORA_PATHS_FILES)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_target_properties(${target} PROPERTIES NUMORA_PATHS_FILES ${count})
  set(body "// Made by CMake (cmake/BuildPaths.cmake).\nnamespace ${namespace} {\n")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs name value)
    string(APPEND body "extern const char ${name}[] = \"${value}\";\n")
  endwhile()
  string(APPEND body "}  // namespace ${namespace}\n")
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_paths${count}.cpp)
  file(GENERATE OUTPUT ${file} CONTENT "${body}")
  target_sources(${target} PRIVATE ${file})
  set_source_files_properties(${file} PROPERTIES GENERATED ON SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# A test program's paths (tests/support/test_paths.hpp):
#   test_paths(target name value [name value ...])
function(test_paths target)
  paths_file(${target} test_paths ${ARGN})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
endfunction()
