# Packages of the install tree: a Debian package on Linux (cpack -G DEB in the build folder).
set(CPACK_PACKAGE_NAME ${GLYPHWICK_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "The Glyphwick authors")
set(GLYPHWICK_MAINTAINER "The Glyphwick authors <glyphwick@users.noreply.github.com>"
  CACHE STRING "Who maintains the package, as Debian's Maintainer field and the changelog want it: a name and an address in <>")
set(CPACK_PACKAGE_CONTACT ${GLYPHWICK_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/glyphwick/glyphwick")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "compose a player name out of the special glyphs of a game's charset")
# Lines as the Debian control file wants them, at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Glyphwick builds a player name out of the glyphs of a game's character set"
  "that a keyboard cannot type: coloured letters, accented and decorative"
  "characters, the game's own symbols. It shows the name as the game will draw"
  "it, says what the game will keep of it, and writes it into a game config"
  "file, a name file, a GameSpy 3D profile, the clipboard, a bitmap or a text"
  "editor."
  "."
  "Modes: Quake III Arena, OpenArena, ioquake3, DarkPlaces (Xonotic), Enemy"
  "Territory: Legacy, Urban Terror, Quake, QuakeWorld, Quake II, Hexen II, the"
  "RivCTF and Viking server MODs' hexadecimal names, custom MOD charsets, and a"
  "generic mode for StarCraft, Unreal Tournament and ICQ.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

if(UNIX AND NOT APPLE)
  # The changelog, in Debian's format (a native package keeps it as changelog.gz), signed by
  # the maintainer above; compressed as the manual is, when gzip is there.
  set(changelog ${PROJECT_BINARY_DIR}/changelog)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${changelog} @ONLY)
  find_program(GLYPHWICK_GZIP gzip)
  if(GLYPHWICK_GZIP)
    add_custom_command(OUTPUT ${changelog}.gz
      COMMAND ${GLYPHWICK_GZIP} -9nc ${changelog} > ${changelog}.gz
      DEPENDS ${changelog})
    add_custom_target(glyphwick_changelog ALL DEPENDS ${changelog}.gz)
    # Built with the program, so an install after building only the program is whole.
    add_dependencies(glyphwick_data glyphwick_changelog)
    install(FILES ${changelog}.gz DESTINATION ${GLYPHWICK_INSTALL_DOC_DIR})
  else()
    install(FILES ${changelog} DESTINATION ${GLYPHWICK_INSTALL_DOC_DIR})
  endif()
endif()
set(CPACK_STRIP_FILES ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The libraries it links come from dpkg-shlibdeps; what it starts or loads by name is
  # recommended: the desktop's opener for links and the text editor, a font, Wayland,
  # Qt's own translations for the standard buttons.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-dejavu-core | fonts-freefont-ttf, qt6-wayland, qt6-translations-l10n")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wine")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
elseif(WIN32)
  set(CPACK_GENERATOR ZIP)
elseif(APPLE)
  set(CPACK_GENERATOR DragNDrop)
endif()

include(CPack)
