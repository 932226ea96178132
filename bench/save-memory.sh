#!/usr/bin/env bash
# Peak memory of Save Name and of the config view (Open Generated Config in Notepad) on
# configs of several sizes, and of Save Name in GameSpy when wine prints 1 GiB; each a whole
# process measured by GNU time.
# Usage: bench/save-memory.sh [MiB ...]  (default: 1 48 64 1024)
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=("$@")
[[ ${#sizes[@]} -eq 0 ]] && sizes=(1 48 64 1024)

scripts/deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLYPHWICK_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build/bench --target save_memory
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/work"

for mib in "${sizes[@]}"; do
  for command in save config; do
    # A config of exactly that size, of ordinary lines.
    { yes 'seta cl_maxpackets "30"' || true; } | head -c "$((mib * 1024 * 1024))" >"$tmp/big.cfg"
    /usr/bin/time -v -o "$tmp/time" build/bench/bin/save_memory "$command" "$tmp/big.cfg" \
      "$tmp/work" >"$tmp/out"
    kib=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/time")
    printf '%5d MiB config, %-6s peak %7.1f MiB  %s\n' "$mib" "$command" \
      "$(awk -v k="$kib" 'BEGIN {print k / 1024}')" "$(head -c 90 "$tmp/out" | tr '\r\n' '  ')"
    rm -f "$tmp/work/config.dat"
  done
done

# A wine that prints 1 GiB without a line break, then a last line, and fails.
mkdir -p "$tmp/bin" "$tmp/prefix"
touch "$tmp/prefix/user.reg"
cat >"$tmp/bin/wine" <<'WINE'
#!/bin/sh
head -c 1073741824 /dev/zero
echo
echo "reg: the last line"
exit 1
WINE
chmod +x "$tmp/bin/wine"
PATH="$tmp/bin:$PATH" WINEPREFIX="$tmp/prefix" /usr/bin/time -v -o "$tmp/time" \
  build/bench/bin/save_memory gamespy >"$tmp/out"
kib=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/time")
printf 'GameSpy, wine printing 1 GiB: peak %7.1f MiB  %s\n' \
  "$(awk -v k="$kib" 'BEGIN {print k / 1024}')" "$(head -c 90 "$tmp/out")"
