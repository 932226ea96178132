# The metainfo names the app ID and the desktop entry, and its newest release is the
# project's version: -DMETAINFO=... -DAPP_ID=... -DVERSION=... -P CheckMetainfo.cmake
file(READ ${METAINFO} xml)
if(NOT xml MATCHES "<id>${APP_ID}</id>")
  message(FATAL_ERROR "the component ID is not ${APP_ID}")
endif()
if(NOT xml MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
  message(FATAL_ERROR "the launchable is not ${APP_ID}.desktop")
endif()
if(NOT xml MATCHES "<release version=\"([^\"]+)\"")
  message(FATAL_ERROR "no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the newest release is ${CMAKE_MATCH_1}, the project is ${VERSION}: "
                      "add a release with its notes")
endif()
