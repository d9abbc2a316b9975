# GM_SKIP_DIRS (repo-relative folders) leaves folders out of a developer build.
set(GM_SKIP_DIRS "" CACHE STRING "Folders to leave out of this build")

# Adds every immediate subfolder of DIR (relative to the current folder; "." for itself) that has
# a CMakeLists.txt, in name order.
function(gm_add_subdirectories dir)
  cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE base)
  file(GLOB children RELATIVE ${base} ${base}/*)
  list(SORT children)
  foreach(child ${children})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${base}/${child})
    if(rel IN_LIST GM_SKIP_DIRS)
      continue()
    endif()
    if(EXISTS ${base}/${child}/CMakeLists.txt)
      add_subdirectory(${base}/${child})
    endif()
  endforeach()
endfunction()

# gm_library(NAME SOURCES ... DEPS ...): a shared library whose headers are included from the repo
# root. Shared, so that the game's code is linked once and not again into every test executable.
function(gm_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# gm_test(NAME SOURCES ... DEPS ...): a GoogleTest executable registered with CTest.
function(gm_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # At least three times the longest test's time on a quiet machine (about a minute, either build),
  # with room for a busy or a smaller one.
  if(GM_SANITIZE)
    set(timeout 600)
  else()
    set(timeout 300)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout})
endfunction()

# Market prices are rounded to hundredths in single precision; a fused multiply-add would change
# the rounding and so the prices, so results must not depend on the compiler contracting a*b+c.
add_compile_options(-ffp-contract=off)
