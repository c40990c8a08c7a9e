#!/bin/sh
# Runs a smoke test with a stand-in for the program that prints a line on each of its outputs and
# ends at once with status 1, as the real one does when it cannot reach its X server. The smoke
# test must fail and say why: the program's end with its status and what it printed, not a wait
# that went on until its deadline.
# Aufruf: programmende.sh RAUCHTEST [ARGUMENTE DES RAUCHTESTS NACH DEM PROGRAMM]
set -u
rauchtest=$1
shift
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
ausgabe='Beispiel gelesen'
fehlerausgabe='qt.qpa.xcb: could not connect to display :1234'
printf '#!/bin/sh\necho "%s"\necho "%s" >&2\nexit 1\n' "$ausgabe" "$fehlerausgabe" \
  >"$ordner/programm"
chmod +x "$ordner/programm"

"$rauchtest" "$ordner/programm" "$@" >"$ordner/bericht" 2>&1
code=$?
cat "$ordner/bericht"
echo "Rauchtest beendet mit $code"

fehler=0
# Whether the smoke test's report has a line that matches $1; a FEHLER line ($2) if not.
steht() {
  grep -q -- "$1" "$ordner/bericht" && return 0
  echo "FEHLER: $2"
  fehler=1
}
[ "$code" -ne 0 ] || { echo "FEHLER: der Rauchtest gelingt ohne Programm"; fehler=1; }
steht 'FEHLER: das Programm endete .* mit Status 1:' \
  'der Rauchtest nennt nicht das Ende des Programms mit seinem Status'
steht "$ausgabe" 'der Rauchtest zeigt nicht die Ausgabe des Programms'
steht "$fehlerausgabe" 'der Rauchtest zeigt nicht die Fehlerausgabe des Programms'
if grep -q 'Wartezeit abgelaufen' "$ordner/bericht"; then
  echo "FEHLER: der Rauchtest wartete bis zu seiner Frist statt bis zum Ende des Programms"
  fehler=1
fi
exit "$fehler"
