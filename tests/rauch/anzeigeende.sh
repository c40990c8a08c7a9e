#!/bin/sh
# Starts the real program on a sample on an X server of its own, waits for the window it works
# in, then ends the X server, as a log-out or a dropped remote session does. The program must
# end by itself, without a signal and without a sanitizer's report: a window destroyed after
# Qt's own state was gone used to crash it.
# Aufruf: anzeigeende.sh PROGRAMM BEISPIEL.tvl FENSTERNAME
set -u
programm=$1 beispiel=$2 name=$3
. "$(dirname "$0")/fenster.sh"
arbeitsordnerAnlegen "$beispiel"
cd "$ordner" || exit 1

anzeigeStarten || exit 1

programmStarten "$programm"
if ! splashWegklicken "$name" || ! warten "$name"; then
  exit 1
fi
echo "Fenster: $(xdotool getwindowname "$fenster")"

kill "$xpid"
wait "$xpid"
xpid=''
endeAbwarten
code=$?
echo "Programm beendet mit $code"
if [ "$code" -ge 128 ] || grep -q 'Sanitizer' programm.log; then
  echo "FEHLER: das Programm ist abgestürzt"
  exit 1
fi
