#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Glyphwick need.
# Only missing packages are installed; as a normal user it asks sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config git libminizip-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core time
)
if [[ "${1:-}" == "--test" ]]; then
  # clang for the fuzz targets; the engines and free game data for the round trips and the
  # game-font tests (OpenArena's gfx/2d/bigchars.tga); the engine pairs of tests/engines:
  # clients under Xvfb with Mesa's software GL, fteqcc for their QuakeC game, ktx for mvdsv;
  # building and checking the Debian package (and lintian's checks of it), its desktop entry,
  # metainfo and manual; strace to kill a save at each call
  packages+=(clang clang-format libclang-rt-14-dev ioquake3-server openarena-server
    openarena-088-data darkplaces-server
    ioquake3 openarena darkplaces mvdsv ktx quakespasm fteqcc xvfb xauth libgl1-mesa-dri
    dpkg-dev file desktop-file-utils appstream groff-base lintian strace)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
