#!/usr/bin/env bash
# Installs what is missing, builds Glyphwick and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHWICK_BUILD_TESTS=OFF
cmake --build build/release

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "Glyphwick is built (build/release/bin/glyphwick), but there is no display to show it on:" \
       "set DISPLAY or WAYLAND_DISPLAY, or run it under Xvfb (xvfb-run build/release/bin/glyphwick)." >&2
  exit 1
fi
exec build/release/bin/glyphwick "$@"
