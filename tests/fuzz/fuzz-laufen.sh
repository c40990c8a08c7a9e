#!/usr/bin/env bash
# Runs every fuzz target of a build folder for a share of the given seconds, on a seed corpus of
# valid records that the target writes itself and the files of tests/fuzz/saat/<target>/ (every
# input that ever crashed a target). Any crash, hang or sanitizer finding fails.
set -euo pipefail
build="$1"
sekunden="${2:-60}"
saat="$(cd "$(dirname "$0")" && pwd)/saat"
ziele=("$build"/tests/fuzz/*_fuzz)
anteil=$(( sekunden / ${#ziele[@]} ))
[ "$anteil" -ge 5 ] || anteil=5
for ziel in "${ziele[@]}"; do
  name=$(basename "$ziel")
  korpus="$build/korpus/$name"
  rm -rf "$korpus" && mkdir -p "$korpus"
  ZIRU_SAAT="$korpus" "$ziel" -runs=0 "$korpus" >/dev/null 2>&1 || true
  if [ -d "$saat/$name" ]; then cp -R "$saat/$name"/. "$korpus"/; fi
  woerter=()
  if [ -f "$saat/../$name.dict" ]; then woerter=(-dict="$saat/../$name.dict"); fi
  echo "Fuzzing $name for ${anteil}s"
  "$ziel" -max_total_time="$anteil" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "${woerter[@]}" "$korpus" 2>&1 | tail -n 12
done
