# One CTest test per GoogleTest suite (fixture), in place of one per test.
#
# ctest starts a process for every test it runs. A test program of ours loads
# Qt and FreeImage and makes a QApplication before its first test: about a
# third of a second of CPU, while most tests take a few milliseconds. So each
# suite runs in one process; a failing test is still named in the output,
# `ctest -R 'Suite\.'` still selects a suite, and a single test runs with the
# program's --gtest_filter. Suites with a test that skips itself still pass
# (ctest would otherwise report the whole suite as skipped).
#
# tavinor_discover_test_suites(<target> [LABELS ...] [ENVIRONMENT ...]
#                              [FONT_SUITES <regex>] [FONT_CONFIGS <name=file>...])
# works like gtest_discover_tests: after each link the program lists its
# tests (--gtest_list_tests) and this folder's CTest file includes the list.
# Suites whose name matches FONT_SUITES are listed once more for each font
# configuration, as "Suite.*@name" with FONTCONFIG_FILE=file and the label
# "fonts".

set(_tavinor_gtest_suites_script ${CMAKE_CURRENT_LIST_FILE})

function(tavinor_discover_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FONT_SUITES" "LABELS;ENVIRONMENT;FONT_CONFIGS")
  # Lists travel to the script joined by "|".
  string(REPLACE ";" "|" font_configs "${ARG_FONT_CONFIGS}")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
      -D "CTEST_FILE=${base}.cmake"
      -D "LABELS=${ARG_LABELS}"
      -D "ENVIRONMENT=${ARG_ENVIRONMENT}"
      -D "FONT_SUITES=${ARG_FONT_SUITES}"
      -D "FONT_CONFIGS=${font_configs}"
      -P ${_tavinor_gtest_suites_script}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    BYPRODUCTS ${base}.cmake
    VERBATIM)
  file(WRITE "${base}_include.cmake"
    "if(EXISTS \"${base}.cmake\")\n  include(\"${base}.cmake\")\nelse()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()

# Run as a script (-P): list the program's suites and write the CTest file.
if(CMAKE_SCRIPT_MODE_FILE AND TEST_EXECUTABLE)
  execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
    TIMEOUT 60
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    file(REMOVE "${CTEST_FILE}")
    message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${output}\n${errors}")
  endif()
  string(REPLACE "\n" ";" lines "${output}")
  set(content "")
  foreach(line IN LISTS lines)
    # Suite lines start in the first column ("Suite." or "Prefix/Suite.",
    # perhaps followed by a comment on the type parameter); tests are indented.
    if(line MATCHES "^([^ #][^ ]*)\\.")
      set(suite "${CMAKE_MATCH_1}")
      string(APPEND content
        "add_test([==[${suite}.*]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${suite}.*]==] PROPERTIES LABELS [==[${LABELS}]==] ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
      if(FONT_SUITES AND FONT_CONFIGS AND suite MATCHES "${FONT_SUITES}")
        string(REPLACE "|" ";" configs "${FONT_CONFIGS}")
        foreach(config IN LISTS configs)
          string(REGEX REPLACE "=.*" "" font "${config}")
          string(REGEX REPLACE "^[^=]*=" "" file "${config}")
          string(APPEND content
            "add_test([==[${suite}.*@${font}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
            "set_tests_properties([==[${suite}.*@${font}]==] PROPERTIES LABELS [==[${LABELS};fonts]==] "
            "ENVIRONMENT [==[${ENVIRONMENT};FONTCONFIG_FILE=${file}]==])\n")
        endforeach()
      endif()
    endif()
  endforeach()
  file(WRITE "${CTEST_FILE}" "${content}")
endif()
