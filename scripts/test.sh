#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build with
# warnings as errors, and an AddressSanitizer + UndefinedBehaviorSanitizer build; builds,
# installs and checks the Release package in between.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh --test
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The code keeps the checked-in format.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHWICK_WERROR=ON
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure --timeout 300 -j "$jobs"

# The Release build a packager makes (no GoogleTest needed), both install layouts, the Debian
# package installed on this machine, run, validated and purged.
scripts/package.sh --install-deb

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLYPHWICK_WERROR=ON -DGLYPHWICK_SANITIZE=ON
cmake --build build/asan -j "$jobs"
# The engines are not ours to sanitize: their runs are the normal build's.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure --timeout 300 -j "$jobs" -LE engines

# The libFuzzer targets build with clang (their corpora already ran above as replay tests).
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGLYPHWICK_WERROR=ON -DGLYPHWICK_SANITIZE=ON -DGLYPHWICK_BUILD_FUZZERS=ON -DGLYPHWICK_BUILD_TOOLS=OFF
cmake --build build/fuzz -j "$jobs" --target charset_load_fuzzer editor_ops_fuzzer name_codec_fuzzer \
  pak_read_fuzzer pk3_read_fuzzer wad2_read_fuzzer pcx_read_fuzzer tga_read_fuzzer

echo "All tests passed."
