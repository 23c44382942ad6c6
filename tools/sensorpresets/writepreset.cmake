# Writes one preset of a sensor-size category: the ladder preset LADDER under
# the category CATEGORY and the display name NAME. Only the two header lines
# change; the operators stay as the ladder file has them, so a new ladder
# carries over at the next build.
#   cmake -DLADDER=<ini> -DOUT=<ini> -DCATEGORY=<key> -DNAME=<display name> -P writepreset.cmake
foreach(var LADDER OUT CATEGORY NAME)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "writepreset.cmake: ${var} is not given")
  endif()
endforeach()
file(READ "${LADDER}" text)
# The header is the [General] section, which ends where the first operator
# group begins.
string(FIND "${text}" "\n[Operator_" end)
if(NOT text MATCHES "^\\[General\\]\n" OR end EQUAL -1)
  message(FATAL_ERROR "${LADDER} does not begin with a [General] section followed by operators")
endif()
string(SUBSTRING "${text}" 0 ${end} header)
string(SUBSTRING "${text}" ${end} -1 operators)
foreach(key Category DisplayName)
  if(NOT header MATCHES "\n${key}=[^\n]*")
    message(FATAL_ERROR "${LADDER} has no ${key} in its [General] section")
  endif()
endforeach()
if(NOT header MATCHES "\nCategory=percent(\n|$)")
  message(FATAL_ERROR "${LADDER} is not a preset of the \"percent\" ladder")
endif()
string(REGEX REPLACE "\nCategory=[^\n]*" "\nCategory=${CATEGORY}" header "${header}")
string(REGEX REPLACE "\nDisplayName=[^\n]*" "\nDisplayName=${NAME}" header "${header}")
# Through a temporary file and a rename, so that no half-written preset is left.
file(WRITE "${OUT}.part" "${header}${operators}")
file(RENAME "${OUT}.part" "${OUT}")
