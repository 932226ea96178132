# ASan + UBSan for the whole build; UBSan findings abort so tests fail on them.
if(GLYPHWICK_SANITIZE)
  if(MSVC)
    # MSVC has AddressSanitizer only.
    add_compile_options(/fsanitize=address /Zi)
  else()
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

# Coverage instrumentation for the libFuzzer targets (clang only).
if(GLYPHWICK_BUILD_FUZZERS)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
