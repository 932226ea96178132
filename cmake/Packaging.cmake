# Packages of the install tree: a Debian package on Linux (cpack -G DEB in the build folder).
set(CPACK_PACKAGE_NAME ${GLYPHWICK_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "The Glyphwick authors")
set(CPACK_PACKAGE_CONTACT "The Glyphwick authors" CACHE STRING
  "Who maintains the package (Debian Maintainer field)")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/glyphwick/glyphwick")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "compose a player name out of the special glyphs of a game's charset")
# Lines as the Debian control file wants them, at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Glyphwick builds a player name out of the glyphs of a game's character set"
  "that a keyboard cannot type: coloured letters, accented and decorative"
  "characters, the game's own symbols. It shows the name as the game will draw"
  "it and writes it into a game config file, a name file, a GameSpy 3D profile,"
  "the clipboard, a bitmap or a text editor."
  "."
  "Modes: Quake III Arena, Quake, QuakeWorld, Quake II, Hexen II, custom MOD"
  "charsets, and a generic mode for StarCraft, Unreal Tournament and ICQ.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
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
