#!/bin/sh
# Starts the real program on the single-pupil sample in a folder of its own on an X server of its
# own, clicks the splash screen away, waits for the wizard's window, checks its title and a
# screenshot of what it shows, and quits with Ctrl+Q. Fails when no window appears, when it does
# not show the sample pupil's first page, or when the program ends too early or not at all.
# Aufruf: rauchtest.sh PROGRAMM FENSTERFOTO BEISPIEL.tvl BILD.png
set -u
programm=$1 foto=$2 beispiel=$3 bild=$4
. "$(dirname "$0")/fenster.sh"
arbeitsordnerAnlegen "$beispiel"
mkdir -p "$(dirname "$bild")"
cd "$ordner" || exit 1

anzeigeStarten || exit 1
programmStarten "$programm"

if ! splashWegklicken 'Wahl-Assistent' || ! warten 'Wahl-Assistent'; then
  exit 1
fi
assistent=$fenster
fehler=0
titel=$(xdotool getwindowname "$assistent")
echo "Fenster: $titel"
if [ "$titel" != " Wahl-Assistent für Lena Sommer" ]; then
  echo "FEHLER: der Titel nennt nicht die Schülerin des Beispiels"
  fehler=1
fi
# The first page as the pupil sees it: the menu bar, the page's heading, the empty rows of the
# list of languages and the window's ground. A window that shows may not be painted yet on a busy
# machine, so the screenshot is taken again until it shows the page or the deadline passes.
seiteZuSehen() {
  QT_QPA_PLATFORM=xcb "$foto" "$assistent" "$bild" 847x660 10,2,42,14:schrift \
    236,68,366,22:schrift 200,450=#ffffff 5,640=#efefef 2>"$ordner/foto.log"
}
if ! wiederholen seiteZuSehen; then
  cat "$ordner/foto.log"
  gescheitert "das Bildschirmfoto zeigt nicht die erste Seite"
  fehler=1
fi
# Tried once at least, even when an earlier wait used up the time.
wiederholen fokussiert "$assistent" || gescheitert "der Assistent bekommt den Fokus nicht"
xdotool key ctrl+q
endeAbwarten
code=$?
echo "Programm beendet mit $code"
[ "$code" -eq 0 ] || exit "$code"
exit "$fehler"
