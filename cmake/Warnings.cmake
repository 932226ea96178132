# Strict warnings for our own targets; -Werror only when asked (CI asks).
function(glyphwick_warnings target)
  if(MSVC)
    # /W4 with the conversion warnings that -Wconversion gives; sources are UTF-8.
    target_compile_options(${target} PRIVATE
      /W4 /permissive- /utf-8 /w44242 /w44254 /w44263 /w44265 /w44287 /w44296 /w44826)
    if(GLYPHWICK_WERROR)
      target_compile_options(${target} PRIVATE /WX)
    endif()
    return()
  endif()
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
  if(GLYPHWICK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
