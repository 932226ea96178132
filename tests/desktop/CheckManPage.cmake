# groff reads the manual page without a warning: -DGROFF=... -DPAGE=... -P CheckManPage.cmake
execute_process(COMMAND ${GROFF} -man -ww -z -Tutf8 ${PAGE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff (${result}):\n${warnings}")
endif()
