# Runs lupdate over the sources into a copy of the translation file and fails when the copy
# differs from the checked-in file (a text was added, changed or removed without updating the
# translation) or when an entry has no finished translation. LUPDATE_OPTIONS (optional) go to
# lupdate as well, as the update_translations target passes them for this file.
foreach(var LUPDATE SOURCE_DIR TS_FILE WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckTranslation.cmake needs -D${var}=...")
  endif()
endforeach()

get_filename_component(ts_name ${TS_FILE} NAME)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copy ${WORK_DIR}/${ts_name})
file(COPY_FILE ${TS_FILE} ${copy})

execute_process(
  COMMAND ${LUPDATE} ${LUPDATE_OPTIONS} -no-obsolete -locations none ${SOURCE_DIR} -ts ${copy}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${output}")
endif()

file(READ ${TS_FILE} checked_in)
file(READ ${copy} updated)
string(REGEX MATCHALL "<message[ >]" messages "${updated}")
list(LENGTH messages message_count)
string(REGEX MATCHALL "type=\"(unfinished|vanished|obsolete)\"" open_entries "${updated}")
list(LENGTH open_entries open_count)
if(open_count GREATER 0)
  message(FATAL_ERROR "${open_count} of ${message_count} texts in ${ts_name} have no finished "
    "translation; run the update_translations target and translate them:\n${output}")
endif()
if(NOT checked_in STREQUAL updated)
  message(FATAL_ERROR "${ts_name} is not up to date with the sources; run the "
    "update_translations target and translate what it adds:\n${output}")
endif()
if(message_count LESS 1)
  message(FATAL_ERROR "${ts_name} holds no texts")
endif()
message(STATUS "${ts_name}: all ${message_count} texts translated")
