# Runs at install time (install(SCRIPT)), when the prefix is known: `cmake --install --prefix`
# and cpack choose it after the build. The manual built for the configured prefix gets the data
# folder this install puts the data in, and goes in compressed when gzip was found. Set before:
# GLYPHWICK_MAN_PAGE, GLYPHWICK_MAN_BUILD_DATA_DIR (the folder it names), GLYPHWICK_MAN_DATA_DIR
# (the install's, relative to the prefix or absolute), GLYPHWICK_MAN_DESTINATION (relative to
# the prefix), GLYPHWICK_MAN_STAGE (a folder of the build) and GLYPHWICK_GZIP (may be empty).
set(data_dir "${GLYPHWICK_MAN_DATA_DIR}")
if(NOT IS_ABSOLUTE "${data_dir}")
  set(data_dir "${CMAKE_INSTALL_PREFIX}/${data_dir}")
endif()
file(READ "${GLYPHWICK_MAN_PAGE}" page)
string(REPLACE "${GLYPHWICK_MAN_BUILD_DATA_DIR}" "${data_dir}" page "${page}")
get_filename_component(name "${GLYPHWICK_MAN_PAGE}" NAME)
set(staged "${GLYPHWICK_MAN_STAGE}/${name}")
file(WRITE "${staged}" "${page}")
if(GLYPHWICK_GZIP)
  # -n keeps the compressed file the same for the same page.
  execute_process(COMMAND "${GLYPHWICK_GZIP}" -9nf "${staged}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${staged}")
  endif()
  set(staged "${staged}.gz")
endif()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${GLYPHWICK_MAN_DESTINATION}" TYPE FILE
  FILES "${staged}")
