#!/usr/bin/env bash
# fuzz-laufen.sh BUILD SECONDS [PARALLEL]
# Runs every fuzz target of a build folder for SECONDS each, PARALLEL targets at a time (1 unless
# given), on a seed corpus of valid input that the target writes itself and the files of
# tests/fuzz/saat/<target>/ (every input that ever crashed a target). Prints each target's runs and
# coverage counter; any crash, hang or sanitizer finding fails, with the input left in the
# target's folder under BUILD/korpus/.
set -euo pipefail
build="$1"
sekunden="$2"
parallel="${3:-1}"
saat="$(cd "$(dirname "$0")" && pwd)/saat"

# A library compiled without the coverage counters would leave the fuzzers blind to its code, and
# so would a single file of it: every object of every library that defines code (a function, of
# type T, t or W in nm's list) must carry the counters. An object without code, such as the empty
# one of a library whose first class is still to come or one of constant tables alone, has nothing
# to count; the constructors that AddressSanitizer gives it for its globals ("asan.module_ctor")
# are not its code.
for bibliothek in $(find "$build/src" "$build/tools" -name 'lib*.a' 2>/dev/null); do
  if ! symbole=$(nm -A -P "$bibliothek" 2>&1); then
    echo "Nicht lesbar: $bibliothek" >&2
    exit 1
  fi
  # nm's portable form: "LIB[OBJECT]: NAME TYPE ...".
  blind=$(awk '
    { objekt = $1; sub(/^.*\[/, "", objekt); sub(/\]:$/, "", objekt) }
    $3 ~ /^[TtW]$/ && $2 !~ /^(asan|sancov)\./ { code[objekt] = 1 }
    $2 ~ /^__sanitizer_cov/ { zaehler[objekt] = 1 }
    END { for (o in code) if (!(o in zaehler)) print o }' <<<"$symbole" | sort)
  if [ -n "$blind" ]; then
    for objekt in $blind; do
      echo "Ohne Abdeckungszähler übersetzt: $objekt in $bibliothek" >&2
    done
    exit 1
  fi
done

ziele=("$build"/tests/fuzz/*_fuzz)

# Runs one target; its output goes to BUILD/korpus/<target>.log.
laufen() {
  local ziel="$1" name korpus woerter=()
  name=$(basename "$ziel")
  korpus="$build/korpus/$name"
  rm -rf "$korpus" && mkdir -p "$korpus"
  ZIRU_SAAT="$korpus" "$ziel" -runs=0 "$korpus" >/dev/null 2>&1 || true
  if [ -d "$saat/$name" ]; then cp -R "$saat/$name"/. "$korpus"/; fi
  if [ -f "$saat/../$name.dict" ]; then woerter=(-dict="$saat/../$name.dict"); fi
  "$ziel" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$korpus/" "${woerter[@]}" "$korpus" >"$build/korpus/$name.log" 2>&1
}

# What a finished run tells: its runs and coverage counter, or the finding.
melden() {
  local name="$1" status="$2" log="$build/korpus/$1.log"
  if [ "$status" -eq 0 ]; then
    echo "$name: $(grep -m1 'number_of_executed_units' "$log" | awk '{print $2}') runs," \
      "$(grep 'DONE' "$log" | grep -o 'cov: [0-9]*' | tail -n1)"
  else
    echo "$name: FEHLER (Status $status)"
    tail -n 40 "$log"
  fi
}

mkdir -p "$build/korpus"
echo "Fuzzing ${#ziele[@]} targets for ${sekunden}s each, $parallel at a time"
fehler=0
laufend=()
for ziel in "${ziele[@]}"; do
  laufen "$ziel" &
  laufend+=("$!:$(basename "$ziel")")
  if [ "${#laufend[@]}" -ge "$parallel" ]; then
    eintrag="${laufend[0]}"
    laufend=("${laufend[@]:1}")
    status=0
    wait "${eintrag%%:*}" || status=$?
    melden "${eintrag#*:}" "$status"
    [ "$status" -eq 0 ] || fehler=1
  fi
done
for eintrag in "${laufend[@]}"; do
  status=0
  wait "${eintrag%%:*}" || status=$?
  melden "${eintrag#*:}" "$status"
  [ "$status" -eq 0 ] || fehler=1
done
exit "$fehler"
