#!/usr/bin/env bash
# Builds Glyphwick as a packager would and checks the result: a Release build with Debian's
# hardening flags and warnings as errors that needs neither GoogleTest nor Google Benchmark;
# installs of Debian's games layout and the default layout under a scratch prefix, each run
# from there; the Debian package (cpack). With --install-deb it also installs that package on
# this machine with apt-get, runs the installed program, validates its desktop entry and
# metainfo, and purges it again (CI does; it needs root or sudo).
set -euo pipefail
cd "$(dirname "$0")/.."

install_deb=false
if [[ "${1:-}" == "--install-deb" ]]; then
  install_deb=true
elif [[ $# -gt 0 ]]; then
  echo "usage: scripts/package.sh [--install-deb]" >&2
  exit 2
fi

scripts/deps.sh --test
build=build/package
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
app_id=io.github.glyphwick.glyphwick
export QT_QPA_PLATFORM=offscreen

# The compiler and linker flags Debian builds its packages with, hardening included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# Both layouts are passed in full each time: the cache would keep the previous one.
configure() {
  cmake -S . -B "$build" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release -DGLYPHWICK_WERROR=ON \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DGLYPHWICK_BUILD_TESTS=OFF -DGLYPHWICK_BUILD_TOOLS=OFF -DGLYPHWICK_BUILD_BENCHMARKS=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_INSTALL_PREFIX=/usr "$@" >/dev/null
  cmake --build "$build" -j "$(nproc)"
}

check_install() {  # BINDIR DATADIR MAN_SECTION
  cmake -DBUILD_DIR="$build" -DPREFIX="$scratch/$1" -DBINDIR="$1" -DDATADIR="$2" \
    -DAPP_ID="$app_id" -DMAN_SECTION="$3" -P tests/desktop/CheckInstall.cmake
}

# Debian's games layout: only the data lookup and the manual change, so this build is cheap
# once the default one exists, and the other way round.
configure -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games
check_install games share/games 6

configure -DCMAKE_INSTALL_BINDIR=bin -DCMAKE_INSTALL_DATADIR=share
check_install bin share 1

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/glyphwick_*.deb)
echo "Built $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
# Debian's checks of the package: an error fails, warnings are shown.
lintian --fail-on error "$deb"

if ! $install_deb; then
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
purge() { "${sudo[@]}" apt-get purge -y -qq glyphwick >/dev/null; }
trap 'purge || true; rm -rf "$scratch"' EXIT

"${sudo[@]}" apt-get install -y -qq --no-install-recommends "./$deb" >/dev/null
# Run the installed program from outside the source tree, in a fresh home.
installed=/usr/bin/glyphwick
[[ "$(command -v glyphwick)" == "$installed" ]]
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
(
  cd "$scratch/home"
  export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
  "$installed" --version | grep -q "^Glyphwick G2 "
  "$installed" --screenshot "$scratch/installed.png" 2>"$scratch/stderr"
  if grep ERROR "$scratch/stderr"; then
    exit 1
  fi
  [[ "$(head -c 4 "$scratch/installed.png" | od -An -tx1 | tr -d ' ')" == "89504e47" ]]
)
# desktop-file-validate ends with 0 on hints and warnings as well: only silence passes.
validation=$(desktop-file-validate "/usr/share/applications/$app_id.desktop")
if [[ -n "$validation" ]]; then
  echo "$validation" >&2
  exit 1
fi
appstreamcli validate --no-net --strict "/usr/share/metainfo/$app_id.metainfo.xml"
[[ -f /usr/share/man/man1/glyphwick.1.gz && -f /usr/share/doc/glyphwick/copyright ]]
[[ -f "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ]]
# No library search path of its own: Qt comes from the system.
if readelf -d "$installed" | grep -E "RPATH|RUNPATH"; then
  exit 1
fi
echo "Installed $deb, ran /usr/bin/glyphwick, validated its desktop entry and metainfo"

purge
trap 'rm -rf "$scratch"' EXIT
if dpkg-query -W -f='${Status}' glyphwick 2>/dev/null | grep -q "ok installed" || [[ -e "$installed" ]]; then
  echo "glyphwick is still installed after the purge" >&2
  exit 1
fi
echo "Purged glyphwick"
