#!/usr/bin/env bash
# Runs one windowed test suite on a virtual X server of its own, so that no other suite's window
# covers what it reads from the screen or takes its window's activation. Xvfb picks a free
# display number itself and reports it once it accepts clients, so suites started side by side
# never race for a number. The suite, and the processes it starts, find the server through
# DISPLAY. The server ends with the suite on every way out: a normal end, a crash, or a signal
# from the test driver at its time-out.
# The screen is 1600x1200 at 24 bits unless ZV_TEST_SCREEN gives another, such as 1100x900x24.
# Usage: with_own_display.sh program [argument ...]
set -u

server=""
suite=""
log=$(mktemp)

finish() {
  if [ -n "$suite" ]; then
    kill -TERM "$suite" 2>/dev/null
    wait "$suite" 2>/dev/null
  fi
  if [ -n "$server" ]; then
    kill -TERM "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -f "$log"
}
trap finish EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The server writes its display number to the pipe once it is ready.
screen=${ZV_TEST_SCREEN:-1600x1200x24}
exec {ready}< <(exec Xvfb -displayfd 1 -screen 0 "$screen" -nolisten tcp 2>"$log")
server=$!
if ! read -r -t 60 number <&"$ready" || [ -z "$number" ]; then
  echo "$(basename "$0"): the virtual X server did not start:" >&2
  cat "$log" >&2
  exit 1
fi
exec {ready}<&-
export DISPLAY=":$number"
# Qt would take a desktop's Wayland display over DISPLAY.
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# In the background, so that a signal to this script is handled at once rather than after the
# suite has ended.
"$@" &
suite=$!
wait "$suite"
status=$?
suite=""
exit "$status"
