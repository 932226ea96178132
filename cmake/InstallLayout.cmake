# Where an install puts things, under any prefix. The data folder follows CMAKE_INSTALL_DATADIR
# (Debian's games layout sets it to share/games and the bin dir to games); the desktop entry,
# metainfo, icons, man page and documents always go under the data root (share).
set(GLYPHWICK_PACKAGE_NAME glyphwick)
set(GLYPHWICK_APP_ID io.github.glyphwick.glyphwick)
set(GLYPHWICK_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/${GLYPHWICK_PACKAGE_NAME})
set(GLYPHWICK_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${GLYPHWICK_PACKAGE_NAME})

# The data folder as seen from the installed executable, so the program finds it wherever the
# tree is installed or moved.
if(APPLE)
  # The app bundle carries its data in Contents/Resources, beside Contents/MacOS.
  set(GLYPHWICK_INSTALL_DATA_DIR glyphwick.app/Contents/Resources)
  set(GLYPHWICK_INSTALL_DOC_DIR ${GLYPHWICK_INSTALL_DATA_DIR})
  set(GLYPHWICK_INSTALLED_DATA_PATH ../Resources)
elseif(IS_ABSOLUTE "${GLYPHWICK_INSTALL_DATA_DIR}")
  set(GLYPHWICK_INSTALLED_DATA_PATH "${GLYPHWICK_INSTALL_DATA_DIR}")
else()
  file(RELATIVE_PATH GLYPHWICK_INSTALLED_DATA_PATH
    "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_PREFIX}/${GLYPHWICK_INSTALL_DATA_DIR}")
endif()

# Programs in a games bin folder have their manual in section 6, the others in section 1.
get_filename_component(glyphwick_bin_leaf "${CMAKE_INSTALL_BINDIR}" NAME)
if(glyphwick_bin_leaf STREQUAL "games")
  set(GLYPHWICK_MAN_SECTION 6)
else()
  set(GLYPHWICK_MAN_SECTION 1)
endif()
