# Puts the texture catalogue's files into OUT, generating them at most once per
# generator: the files depend on the generator program alone (its catalogue is
# compiled in and its output is the same byte for byte on every run), so they
# are kept in CACHE/<SHA-256 of the generator> and hard-linked into OUT (copied
# where the cache sits on another file system). Several build folders of the
# same sources share one set of files; a changed generator gets a new set.
#
#   cmake -DGENERATOR=<tavinor_texturegen> -DOUT=<dir> [-DCACHE=<dir>] -P linktextures.cmake
#
# Without CACHE the generator writes straight into OUT.
foreach(var GENERATOR OUT)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "linktextures.cmake: ${var} is not set")
  endif()
endforeach()

# A failed run into the cache leaves nothing behind (DISCARD names the folder).
function(run_generator dir)
  execute_process(COMMAND ${GENERATOR} --out ${dir} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    if(ARGN)
      file(REMOVE_RECURSE ${ARGN})
    endif()
    message(FATAL_ERROR "tavinor_texturegen failed (${result})")
  endif()
endfunction()

if(NOT CACHE)
  run_generator(${OUT})
  return()
endif()

file(SHA256 ${GENERATOR} key)
set(entry ${CACHE}/${key})
# "complete" is written last inside a private folder that is then renamed into
# place, so an entry either holds every file or does not exist.
if(NOT EXISTS ${entry}/complete)
  string(RANDOM LENGTH 12 suffix)
  set(partial ${CACHE}/partial-${key}-${suffix})
  file(REMOVE_RECURSE ${partial})
  file(MAKE_DIRECTORY ${partial})
  run_generator(${partial} ${partial})
  # Read-only: a hard link shares the file with every build folder.
  file(GLOB written ${partial}/*)
  if(written)
    file(CHMOD ${written} FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
  endif()
  file(TOUCH ${partial}/complete)
  file(RENAME ${partial} ${entry} RESULT renamed)
  if(NOT renamed STREQUAL "0")
    # Another build finished the same entry first; its files are the same.
    file(REMOVE_RECURSE ${partial})
    if(NOT EXISTS ${entry}/complete)
      message(FATAL_ERROR "cannot store the textures in ${entry}: ${renamed}")
    endif()
  endif()
endif()
file(TOUCH ${entry}/complete)

file(MAKE_DIRECTORY ${OUT})
file(GLOB names RELATIVE ${entry} ${entry}/*)
list(REMOVE_ITEM names complete)
foreach(name IN LISTS names)
  # A file in OUT is replaced, never written through: it may be a link into
  # the cache.
  file(REMOVE ${OUT}/${name})
  file(CREATE_LINK ${entry}/${name} ${OUT}/${name} COPY_ON_ERROR)
endforeach()

# The cache keeps the four entries used last; older generators' files go.
file(GLOB entries LIST_DIRECTORIES true ${CACHE}/*)
set(dated)
foreach(dir IN LISTS entries)
  if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/complete)
    file(TIMESTAMP ${dir}/complete stamp "%Y%m%d%H%M%S" UTC)
    list(APPEND dated "${stamp}|${dir}")
  endif()
endforeach()
list(SORT dated ORDER DESCENDING)
list(LENGTH dated count)
if(count GREATER 4)
  list(SUBLIST dated 4 -1 stale)
  foreach(item IN LISTS stale)
    string(REGEX REPLACE "^[0-9]+\\|" "" dir "${item}")
    file(REMOVE_RECURSE ${dir})
  endforeach()
endif()
