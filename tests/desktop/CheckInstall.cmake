# Installs a build into a fresh prefix, checks where every file went, and runs the installed
# program offscreen to show that it finds its data there:
#   cmake -DBUILD_DIR=build -DPREFIX=/tmp/x -DBINDIR=bin -DDATADIR=share -DAPP_ID=...
#         -DMAN_SECTION=1 -P CheckInstall.cmake
foreach(var BUILD_DIR PREFIX BINDIR DATADIR APP_ID MAN_SECTION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(data ${DATADIR}/glyphwick)
set(expected
  ${BINDIR}/glyphwick
  ${data}/HelpMe.html ${data}/LICENSE-fonts.txt
  ${data}/q3a/q3-white.bmp ${data}/q3a/q3-cyan.bmp ${data}/qw/quakeworld.bmp
  ${data}/q2/quake2.bmp ${data}/hex/hexen.bmp ${data}/generic/ascii.bmp
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/doc/glyphwick/copyright share/doc/glyphwick/LICENSE share/doc/glyphwick/changelog.gz)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# The manual names the data folder where this install put it, whatever prefix the build was
# configured for.
set(man ${PREFIX}/share/man/man${MAN_SECTION}/glyphwick.${MAN_SECTION})
if(EXISTS ${man}.gz)
  execute_process(COMMAND gzip -dc ${man}.gz OUTPUT_VARIABLE page RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${man}.gz is not gzip data")
  endif()
elseif(EXISTS ${man})
  file(READ ${man} page)
else()
  message(FATAL_ERROR "no manual page in share/man/man${MAN_SECTION}")
endif()
string(FIND "${page}" "\n.I ${PREFIX}/${data}\n" at)
if(at LESS 0)
  string(REGEX MATCH "\n\\.SH FILES\n\\.TP\n[^\n]*" named "${page}")
  message(FATAL_ERROR "the manual does not name ${PREFIX}/${data}:${named}")
endif()

# Nothing strays: every file lies in one of the layout's folders.
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(file IN LISTS installed)
  if(NOT file MATCHES "^(${BINDIR}/glyphwick|${data}/.+|share/(applications|metainfo|icons/hicolor|man/man${MAN_SECTION}|doc/glyphwick)/.+)$")
    message(FATAL_ERROR "installed outside the layout: ${file}")
  endif()
endforeach()

# The installed program, in a fresh home, finds its data: a missing charset would show as an
# "ERROR - Could not load the charset bitmap" line on stderr.
file(MAKE_DIRECTORY ${PREFIX}/home ${PREFIX}/runtime)
file(CHMOD ${PREFIX}/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{HOME} ${PREFIX}/home)
set(ENV{XDG_RUNTIME_DIR} ${PREFIX}/runtime)
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${PREFIX}/${BINDIR}/glyphwick --version
  RESULT_VARIABLE result OUTPUT_VARIABLE version TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT version MATCHES "^Glyphwick G2 [0-9]")
  message(FATAL_ERROR "--version ended with ${result} and printed: ${version}")
endif()
set(shot ${PREFIX}/screenshot.png)
execute_process(COMMAND ${PREFIX}/${BINDIR}/glyphwick --screenshot ${shot}
  WORKING_DIRECTORY ${PREFIX}/home
  RESULT_VARIABLE result ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 0 OR errors MATCHES "ERROR")
  message(FATAL_ERROR "--screenshot ended with ${result}:\n${errors}")
endif()
file(READ ${shot} signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "--screenshot did not write a PNG")
endif()
message(STATUS "${PREFIX}: ${BINDIR}/glyphwick, data in ${data}, all in place")
