#!/usr/bin/env bash
# Runs one test command on an X display of its own (Xvfb; GL through Mesa), so
# that no other test's windows, pointer grabs or focus changes reach its
# windows while it presses, drags or types. With --window-manager first, a
# window manager (openbox) frames the windows, as on a person's desktop.
set -u
here=$(cd "$(dirname "$0")" && pwd)
manager=
if [ "${1:-}" = --window-manager ]; then
  manager=yes
  shift
fi
dir=$(mktemp -d)
xvfb=
wm=
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

# No reset when the last client leaves: a reset while the next one connects
# (the window manager after the first xprop, the program after a helper's
# query) refuses that connection. No key repeat: a typed key held down while
# the typer waits for the processor is one tap, as a person's is.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset -r 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 600); do
  [ -s "$dir/display" ] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "own-display: Xvfb ended before it took a display" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
display=$(head -n 1 "$dir/display")
if [ -z "$display" ]; then
  echo "own-display: Xvfb took no display within 30 s" >&2
  exit 1
fi
export DISPLAY=":$display"
if [ -n "$manager" ]; then
  openbox --config-file "$here/openbox-rc.xml" >"$dir/wm.log" 2>&1 &
  wm=$!
  # Managing once it names itself on the root window.
  for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    if ! kill -0 "$wm" 2>/dev/null; then
      echo "own-display: the window manager ended" >&2
      cat "$dir/wm.log" >&2
      exit 1
    fi
    sleep 0.05
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "own-display: the window manager took no display within 30 s" >&2
    exit 1
  fi
fi
"$@"
