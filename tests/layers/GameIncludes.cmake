# Fails when a game folder includes engine/, device/ or sdk/: the game sees platform/ and other
# game folders only, so it builds unchanged on every engine and device it is given.
# Run as: cmake -DSOURCE_DIR=<repo>/src -P GameIncludes.cmake
set(game_folders flow character level skins persistence ads services presentation screens account
  scene)
set(offences "")
foreach(folder ${game_folders})
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](engine|device|sdk)/")
    foreach(line ${lines})
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      string(STRIP "${line}" line)
      string(APPEND offences "  ${shown}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(offences)
  message(FATAL_ERROR "game code includes what lies behind platform/:\n${offences}")
endif()
list(LENGTH game_folders count)
message(STATUS "${count} game folders include platform/ and game folders only")
