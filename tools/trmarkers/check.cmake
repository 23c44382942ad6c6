# Fails when the checked-in marker file differs from what the data gives now.
#   cmake -DTOOL=<tavinor_trmarkers> -DSOURCE=<project folder> -DOUT=<scratch file> -P check.cmake
execute_process(
  COMMAND ${TOOL}
    --pp ${SOURCE}/data/operators/PPOperators.xml
    --hdr ${SOURCE}/data/operators/HDROperators.xml
    --presets ${SOURCE}/data/settings
    --out ${OUT}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "tavinor_trmarkers failed (${result})")
endif()
set(checked_in ${SOURCE}/data/translations/markers/catalogue_markers.cpp)
file(READ ${OUT} fresh)
if(EXISTS ${checked_in})
  file(READ ${checked_in} kept)
else()
  set(kept "")
endif()
if(NOT fresh STREQUAL kept)
  string(REGEX MATCHALL "QT_TRANSLATE_NOOP[^\n]*" fresh_lines "${fresh}")
  string(REGEX MATCHALL "QT_TRANSLATE_NOOP[^\n]*" kept_lines "${kept}")
  set(missing ${fresh_lines})
  list(REMOVE_ITEM missing ${kept_lines})
  set(stale ${kept_lines})
  list(REMOVE_ITEM stale ${fresh_lines})
  list(JOIN missing "\n  " missing)
  list(JOIN stale "\n  " stale)
  message(FATAL_ERROR "${checked_in} is out of date with the data; build the target "
                      "update_translation_markers and update the catalogues.\n"
                      "Missing:\n  ${missing}\nNo longer in the data:\n  ${stale}")
endif()
