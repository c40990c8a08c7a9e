# fenster.sh: what the smoke tests share, read with ".": one deadline for every wait of a test,
# an X display of the test's own, finding the program's windows on it and clicking the splash
# screen away.
#
# A crowded machine (other builds running) may take far longer than a quiet one to start the
# program or to paint a window; a test fails for a fault, not for that. So no wait has a time of
# its own: each goes on until the deadline, which is the test's own time limit (RAUCH_FRIST,
# seconds, set by ctest beside the test's TIMEOUT) less the time the test needs to end and report.
# A wait that runs out says what it waited for, after how long, and which windows there were.
# A wait also stops as soon as the program has ended, since nothing it waits for can come then:
# the test fails at once with the program's exit status. What the program printed is shown at
# the end of every test.
#
# The program's end is seen with "kill -0", which holds only in the shell that started it: this
# shell reaps the ended program while it runs its next command, but in a subshell ("$(...)") the
# program is no child, stays a zombie to it and looks alive, and its exit status is out of reach.
# So the waits run in this shell and hand their results over in variables.

frist_reserve=15
frist_beginn=$(date +%s)
frist_ende=$((frist_beginn + ${RAUCH_FRIST:-120} - frist_reserve))

nochZeit() {
  [ "$(date +%s)" -lt "$frist_ende" ]
}

# Runs the command, and again and again until it succeeds, the program has ended or the time
# (seconds since the epoch) has come; whether it succeeded.
wiederholenBis() {
  bis=$1
  shift
  until "$@"; do
    ! programmBeendet || return 1
    [ "$(date +%s)" -lt "$bis" ] || return 1
    sleep 0.25
  done
}

# The same until the deadline.
wiederholen() {
  wiederholenBis "$frist_ende" "$@"
}

# The visible windows with a name, one a line: id and name.
fensterZeigen() {
  echo "Fenster auf der Anzeige:"
  ids=$(xdotool search --onlyvisible --name '.' 2>/dev/null)
  [ -n "$ids" ] || echo "  keine"
  for id in $ids; do
    echo "  $id »$(xdotool getwindowname "$id" 2>/dev/null)«"
  done
}

# FEHLER line for a wait that did not get what it waited for ($1). If the program has ended, that
# is why: the line names its exit status, and the test fails here. Else the wait ran out, and the
# line names the windows there were.
gescheitert() {
  if programmBeendet; then
    wait "$pid"
    status=$?
    pid=''
    echo "FEHLER: das Programm endete nach $(($(date +%s) - frist_beginn)) s mit Status $status: $1"
    exit 1
  fi
  echo "FEHLER: Wartezeit abgelaufen nach $(($(date +%s) - frist_beginn)) s: $1"
  fensterZeigen
}

# A working folder of the test's own with a copy of the sample as its configuration, removed at
# the end together with the program (pid) and the X server (xpid) if they still run.
arbeitsordnerAnlegen() {
  ordner=$(mktemp -d)
  xpid='' pid=''
  trap aufraeumen EXIT
  cp "$1" "$ordner/ZIRUZurad.tvl"
}
aufraeumen() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  ausgabeZeigen
  rm -rf "$ordner"
}

# Starts the program in the working folder; pid is its process. What it prints, on standard
# output and error, goes to programm.log there.
programmStarten() {
  "$1" >"$ordner/programm.log" 2>&1 &
  pid=$!
}

beendet() {
  ! kill -0 "$1" 2>/dev/null
}

# Whether the program was started and has ended.
programmBeendet() {
  [ -n "$pid" ] && beendet "$pid"
}

# What the program printed, if it was started.
ausgabeZeigen() {
  [ -f "$ordner/programm.log" ] || return 0
  if [ -s "$ordner/programm.log" ]; then
    echo "Ausgabe des Programms:"
    cat "$ordner/programm.log"
  else
    echo "Ausgabe des Programms: keine"
  fi
}

# Starts an X server on a display of its own and sets DISPLAY; xpid is its process. The number is
# drawn at random from a wide range rather than the lowest free one: an X server that is just
# ending (another test's, or another build's) may still remove the socket of the number it gives
# up after a new server took that number, and no client could then reach the new server. A number
# that is taken makes the server end at once, and another is drawn. Without -noreset the server
# resets whenever its last client leaves, which every window poll of these scripts does, and a
# program that connects during the reset is refused ("could not connect to display") and ends.
anzeigeStarten() {
  while nochZeit; do
    nummer=$((1000 + $(od -An -N2 -tu2 /dev/urandom) % 30000))
    rm -f anzeige
    Xvfb ":$nummer" -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp \
      3>anzeige 2>xvfb.log &
    xpid=$!
    # The server writes its number to descriptor 3 once clients can connect.
    if wiederholen serverEntschieden && [ -s anzeige ]; then
      DISPLAY=":$nummer"
      export DISPLAY
      return 0
    fi
    kill "$xpid" 2>/dev/null
    wait "$xpid" 2>/dev/null
    xpid=''
  done
  gescheitert "der X-Server startet nicht"
  cat xvfb.log
  return 1
}

# The server started (it wrote its number) or gave up (it ended).
serverEntschieden() {
  [ -s anzeige ] || ! kill -0 "$xpid" 2>/dev/null
}

# The first visible window whose name matches, or nothing.
sichtbar() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# Sets fenster to the first visible window whose name matches; whether there is one.
fensterDa() {
  fenster=$(sichtbar "$1")
  [ -n "$fenster" ]
}

# Waits until the deadline for a visible window whose name matches; sets fenster to its id.
warten() {
  wiederholen fensterDa "$1" && return 0
  gescheitert "kein Fenster »$1«"
  return 1
}

# Sets splash to the splash screen if it shows; whether it or the window that follows it shows.
splashOderFenster() {
  splash=$(sichtbar '^ZIRUZurad$')
  [ -n "$splash" ] || [ -n "$(sichtbar "$1")" ]
}

# Clicks the splash screen away, so that loading begins without its fifteen seconds. Done once
# the splash has been clicked or the window that follows it ($1) shows.
splashWegklicken() {
  if ! wiederholen splashOderFenster "$1"; then
    gescheitert "weder der Startbildschirm noch das Fenster »$1«"
    return 1
  fi
  [ -z "$splash" ] || xdotool mousemove --window "$splash" 200 150 click 1
}

# Gives the window the keyboard focus; whether it has it.
fokussiert() {
  xdotool windowfocus "$1" 2>/dev/null
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Waits until the deadline for the program to end; its exit code, or 1 with a message. It waits
# some seconds of the reserve however late it starts, so that a test whose earlier wait ran out
# still sees whether the program ends. The program's end is what this wait is for, not a reason
# to stop it, so the program is taken out of pid first.
endeAbwarten() {
  ende=$pid
  pid=''
  ende_bis=$(($(date +%s) + frist_reserve - 5))
  [ "$ende_bis" -gt "$frist_ende" ] || ende_bis=$frist_ende
  if wiederholenBis "$ende_bis" beendet "$ende"; then
    wait "$ende"
    return $?
  fi
  gescheitert "das Programm endet nicht"
  kill "$ende" 2>/dev/null
  return 1
}
