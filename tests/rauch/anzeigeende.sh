#!/bin/sh
# Starts the real program on a sample on an X server of its own, waits for the window it works
# in, then ends the X server, as a log-out or a dropped remote session does. The program must
# end by itself, without a signal and without a sanitizer's report: a window destroyed after
# Qt's own state was gone used to crash it.
# Aufruf: anzeigeende.sh PROGRAMM BEISPIEL.tvl FENSTERNAME
set -u
programm=$1 beispiel=$2 name=$3
. "$(dirname "$0")/fenster.sh"
ordner=$(mktemp -d)
xpid='' pid=''
aufraeumen() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$ordner"
}
trap aufraeumen EXIT
cp "$beispiel" "$ordner/ZIRUZurad.tvl"
cd "$ordner" || exit 1

# The server picks a free display and writes its number to descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>anzeige 2>xvfb.log &
xpid=$!
for _ in $(seq 100); do
  [ -s anzeige ] && break
  sleep 0.1
done
if ! [ -s anzeige ]; then
  echo "FEHLER: der X-Server startet nicht"
  cat xvfb.log
  exit 1
fi
DISPLAY=:$(cat anzeige)
export DISPLAY

"$programm" 2>programm.log &
pid=$!
splashWegklicken
if ! fenster=$(warten "$name"); then
  echo "FEHLER: kein Fenster »$name« erschienen"
  exit 1
fi
echo "Fenster: $(xdotool getwindowname "$fenster")"

kill "$xpid"
wait "$xpid"
xpid=''
endeAbwarten "$pid"
code=$?
pid=''
cat programm.log
echo "Programm beendet mit $code"
if [ "$code" -ge 128 ] || grep -q 'Sanitizer' programm.log; then
  echo "FEHLER: das Programm ist abgestürzt"
  exit 1
fi
