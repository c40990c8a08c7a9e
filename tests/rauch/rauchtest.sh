#!/bin/sh
# Starts the real program on the single-pupil sample in a folder of its own on the X display
# that xvfb-run provides, clicks the splash screen away, waits for the wizard's window, saves a
# screenshot of it and quits with Ctrl+Q. Fails when no window appears or the program does not
# end.
# Aufruf: rauchtest.sh PROGRAMM FENSTERFOTO BEISPIEL.tvl BILD.png
set -u
programm=$1 foto=$2 beispiel=$3 bild=$4
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cp "$beispiel" "$ordner/ZIRUZurad.tvl"
mkdir -p "$(dirname "$bild")"
cd "$ordner" || exit 1

"$programm" &
pid=$!

# Waits up to about 30 seconds for a visible window whose name matches; prints its id.
warten() {
  for _ in $(seq 60); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.5
  done
  return 1
}

if splash=$(warten '^ZIRUZurad$'); then
  xdotool mousemove --window "$splash" 200 150 click 1
fi
if ! assistent=$(warten 'Wahl-Assistent'); then
  echo "FEHLER: kein Fenster des Programms erschienen"
  kill "$pid" 2>/dev/null
  exit 1
fi
echo "Fenster: $(xdotool getwindowname "$assistent")"
QT_QPA_PLATFORM=xcb "$foto" "$assistent" "$bild" || echo "Hinweis: kein Bildschirmfoto"
xdotool windowfocus --sync "$assistent"
xdotool key ctrl+q
for _ in $(seq 40); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    code=$?
    echo "Programm beendet mit $code"
    exit "$code"
  fi
  sleep 0.25
done
echo "FEHLER: das Programm endet nicht auf Strg+Q"
kill "$pid"
exit 1
