# Strict warnings for our own targets; -Werror only when asked (CI asks).
function(glyphwick_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
  if(GLYPHWICK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
