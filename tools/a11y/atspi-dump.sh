#!/usr/bin/env bash
# Starts the program in a private X server with a D-Bus session and the AT-SPI bus, and prints
# the accessibility tree that screen readers see. Needs xvfb, dbus-x11, at-spi2-core and
# gir1.2-atspi-2.0 (Debian). Usage: atspi-dump.sh PROGRAM [MAX-CHILDREN]
set -euo pipefail
program=${1:?usage: atspi-dump.sh PROGRAM [MAX-CHILDREN]}
here=$(cd "$(dirname "$0")" && pwd)
for d in $(seq 121 160); do [[ -e /tmp/.X11-unix/X$d || -e /tmp/.X$d-lock ]] || { disp=:$d; break; }; done
Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$disp
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" >/dev/null 2>&1 &
  app=$!
  sleep 2
  /usr/bin/python3 "$2/atspi-dump.py" glyphwick "$3"
  status=$?
  kill $app 2>/dev/null || true
  exit $status
' atspi-dump "$program" "$here" "${2:-4}"
