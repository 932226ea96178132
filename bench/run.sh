#!/usr/bin/env bash
# Builds the benchmarks in Release and prints each figure with its goal or reference,
# all measured in this one run. Usage: bench/run.sh [RUNS]  (whole-process runs, default 21)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}

scripts/deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLYPHWICK_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build/bench --target glyphwick bare_window model_bench gradient_bench click_bench every_game_bench crowded_home glyphwick_data
bin=build/bench/bin
export QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "== Model: PlaceGlyph + composition (goal 200 ns), name check of 25 glyphs (goal 2 us),"
echo "   encode + decode of a 25-glyph name in ET: Legacy and DarkPlaces (goal 1 us),"
echo "   mode switch (goal 3 ms), Quake III Arena mode with OpenArena's own font and a colour"
echo "   click on it (goal 10 ms); the search for the font in crowded folders (once a run, no"
echo "   goal) and a colour click with the font found there (goal 2 ms)"
"$bin/model_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo "== A gradient over 25 glyphs while a stop is dragged: the fit to the game (goal 100 us),"
echo "   then the name repainted: glyphs redrawn, preview strip rendered (goal 1 ms)"
"$bin/gradient_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo "== Click on a cell until the preview has painted (goal: median 1 ms)"
"$bin/click_bench"
echo "== The same at a display scale of 150 %, where the map and the preview are filtered"
QT_SCALE_FACTOR=1.5 "$bin/click_bench"

echo "== Every game: its rows built for one click, and the window refreshed for one click until"
echo "   its lines have painted (goal 1 ms each); a click on the main window with it open"
echo "   until its lines have painted (the click alone is measured above)"
"$bin/every_game_bench"

# Whole process: start-up to the first frame written by --screenshot, and peak memory,
# alternating the app and the bare Qt window so both see the same machine.
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
measure() {  # prints "<milliseconds> <peak KiB>"
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$tmp/rss" "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(cat "$tmp/rss")"
}
"$bin/glyphwick" --screenshot "$tmp/warm.png" >/dev/null 2>&1  # warm the file cache
# The bare window takes the size of glyphwick's window (from the PNG header of its picture),
# so both draw and write as many pixels.
size=$(od -An -tu1 -j16 -N8 "$tmp/warm.png" |
  awk '{printf "%dx%d", (($1 * 256 + $2) * 256 + $3) * 256 + $4, (($5 * 256 + $6) * 256 + $7) * 256 + $8}')
"$bin/bare_window" --screenshot "$tmp/warm.png" --size "$size" >/dev/null 2>&1
for ((i = 0; i < runs; i++)); do
  measure "$bin/glyphwick" --screenshot "$tmp/app.png" >>"$tmp/app"
  measure "$bin/bare_window" --screenshot "$tmp/bare.png" --size "$size" >>"$tmp/bare"
  measure "$bin/bare_window" --screenshot "$tmp/label.png" --label --size "$size" >>"$tmp/label"
done
# Start-up in a home whose game data makes the font search work hard (bench/CrowdedGameData.h:
# a remembered game folder with a pk3 of 100,000 entries, ~/.q3a/baseq3 with 50,000 files)
# against a clean home, both with Debian's OpenArena data where installed.
mkdir -p "$tmp/clean-home"
"$bin/crowded_home" "$tmp/crowded-home"
for home in clean crowded; do  # warm the file cache and each home's caches
  env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$tmp/$home-home" \
    "$bin/glyphwick" --screenshot "$tmp/warm.png" >/dev/null 2>&1
done
for ((i = 0; i < runs; i++)); do
  for home in clean crowded; do
    measure env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$tmp/$home-home" \
      "$bin/glyphwick" --screenshot "$tmp/$home.png" >>"$tmp/$home"
  done
done
col() { cut -d' ' -f"$1" "$tmp/$2" | median; }
echo "== Whole process, median of $runs runs each (windows of $size pixels)"
report() {  # what, unit divisor, unit, app value, reference value, reference name, goal
  awk -v a="$4" -v b="$5" -v d="$2" -v u="$3" -v w="$1" -v r="$6" -v g="$7" \
    'BEGIN { printf "%s: glyphwick %.1f %s, %s %.1f %s, ratio %.2f%s\n", w, a/d, u, r, b/d, u, a/b, g }'
}
report "start-up to first frame" 1000 ms "$(col 1 app)" "$(col 1 bare)" "bare Qt window" " (goal <= 1.25)"
report "start-up to first frame" 1000 ms "$(col 1 app)" "$(col 1 label)" "bare window with one text label" " (goal <= 1.15)"
report "peak memory" 1024 MiB "$(col 2 app)" "$(col 2 bare)" "bare Qt window" " (goal <= 1.30)"
report "start-up in a crowded home" 1000 ms "$(col 1 crowded)" "$(col 1 clean)" "a clean home" " (goal <= 1.20)"
