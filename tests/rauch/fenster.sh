# fenster.sh: what the smoke tests share, read with ".": finding the program's windows on the X
# display and clicking the splash screen away.

# Waits up to about 30 seconds for a visible window whose name matches; prints its id.
warten() {
  for _ in $(seq 120); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.25
  done
  return 1
}

# Clicks the splash screen away, so that loading begins without its fifteen seconds.
splashWegklicken() {
  if splash=$(warten '^ZIRUZurad$'); then
    xdotool mousemove --window "$splash" 200 150 click 1
  fi
}

# Waits up to about 10 seconds for the process to end; its exit code, or 1 with a message.
endeAbwarten() {
  for _ in $(seq 40); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1"
      return $?
    fi
    sleep 0.25
  done
  echo "FEHLER: das Programm endet nicht" >&2
  kill "$1"
  return 1
}
