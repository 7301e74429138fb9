#!/usr/bin/env bash
# Measures how long the painterly program paints its preview as a person sees
# it: a 7360 x 4912 JPEG opened with -e, the view set by its key (Ctrl+0 the
# fitted view, Ctrl+1 the 1:1 view) into the window given the input focus (no
# window manager gives it), the zoom its title shows checked (the run fails
# when the view is not the one asked for), then "High" and "Med" of "Number of
# Strokes" clicked in turn by real X input, each painting timed from its
# "Input Size" log line to the "All done" after it, stamped as the lines
# arrive. Each start has its own Xvfb display and a copy of a home that an
# untimed start has set up (its shader cache warm); the programs and views
# take turns, start by start. Prints every painting and the median per
# program, view and painting.
#
#   scripts/paint-speed.sh [starts] [program ...]
#
# Default: 4 starts per program and view of build/bin/"Zanther Velarte 2",
# four paintings a start.
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
starts=${1:-4}
shift || true
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("$top/build/bin/Zanther Velarte 2")
failed=
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

oiiotool "$top/testdata/photos/astronaut.png" --resize 7360x4912 --ch R,G,B -o "$work/photo.jpg" || exit 2

# The strokes buttons, where a 1024 x 572 window at the screen's corner has them.
declare -A button=([High]="893 445" [Med]="825 445")
canvas="300 300"

fresh_home() {
  mkdir -p "$1/config/Zanther"
  printf '[General]\nUPDATE_BASE_URL=http://127.0.0.1:1\n[Community]\nscheme=http\nbackendBase=127.0.0.1:1/v3/\n[Preference]\nshowWelcome=false\n' \
    >"$1/config/Zanther/Zanther Velarte 2.conf"
}

# Waits until the log has a line matching $2 past line $3; prints its number.
wait_line() {
  local log=$1 pattern=$2 after=$3 n
  for _ in $(seq 3000); do
    n=$(tail -n +"$((after + 1))" "$log" | grep -n -m1 -- "$pattern" | cut -d: -f1)
    [ -n "$n" ] && { echo $((after + n)); return 0; }
    sleep 0.1
  done
  return 1
}

# The zoom in per cent that the title of window $1 shows ("... @ 13.9%").
title_zoom() {
  xdotool getwindowname "$1" | sed -n 's/.* @ \([0-9.]*\)%$/\1/p'
}

# Gives the program's window the input focus, presses the key of view $1 (fit
# or 1:1) and waits until the title shows that view's zoom: 100% at 1:1, less
# when fitted. Prints the zoom; fails after ten seconds.
set_view() {
  local view=$1 window zoom
  window=$(xdotool search --onlyvisible --name '^Zanther Velarte 2 V' | head -n 1)
  [ -n "$window" ] || return 1
  xdotool windowfocus --sync "$window"
  [ "$view" = fit ] && xdotool key ctrl+0 || xdotool key ctrl+1
  for _ in $(seq 100); do
    zoom=$(title_zoom "$window")
    if [ "$view" = fit ]; then
      awk -v z="$zoom" 'BEGIN { exit !(z != "" && z < 100) }' && { echo "$zoom"; return 0; }
    else
      [ "$zoom" = 100 ] && { echo "$zoom"; return 0; }
    fi
    sleep 0.1
  done
  echo "${zoom:-no zoom in the title}"
  return 1
}

# Waits until the log has grown by nothing for two seconds.
wait_quiet() {
  local log=$1 before now
  before=$(wc -l <"$log")
  while sleep 2; do
    now=$(wc -l <"$log")
    [ "$now" = "$before" ] && return 0
    before=$now
  done
}

# one_start <program index> <view: fit or 1:1> [untimed]
one_start() {
  local p=$1 view=$2 untimed=${3:-} display xvfb app log=$work/log at painting start end zoom
  display=$(( 300 + RANDOM % 600 ))
  while [ -e "/tmp/.X11-unix/X$display" ]; do display=$(( 300 + RANDOM % 600 )); done
  Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 500); do DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.01; done
  local home=$work/home-$p
  if [ -z "$untimed" ]; then
    rm -rf "$work/run"
    cp -a "$home" "$work/run"
    home=$work/run
  fi
  : >"$log"
  env -u MESA_SHADER_CACHE_DIR -u MESA_GLSL_CACHE_DIR \
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=xcb_glx LIBGL_ALWAYS_SOFTWARE=1 \
    "${programs[$p]}" -e "$work/photo.jpg" \
    > >(perl -MTime::HiRes=time -ne 'BEGIN { $| = 1 } printf "%.0f %s", time * 1000, $_' >"$log") 2>&1 &
  app=$!
  at=$(wait_line "$log" "All done" 0) && wait_quiet "$log"
  export DISPLAY=":$display"
  if [ -z "$untimed" ]; then
    xdotool mousemove $canvas
    if ! zoom=$(set_view "$view"); then
      echo "program $p: the $view view was not reached (zoom $zoom)" >&2
      failed=1
    fi
    sleep 1
    for painting in High Med High Med; do
      [ -z "$failed" ] || break
      at=$(wc -l <"$log")
      # shellcheck disable=SC2086
      xdotool mousemove ${button[$painting]} click 1
      start=$(wait_line "$log" "Input Size:\*\*\*\*\*\*\*\* QSize(1840" "$at") || break
      end=$(wait_line "$log" "All done" "$start") || break
      start=$(sed -n "${start}p" "$log" | cut -d' ' -f1)
      end=$(sed -n "${end}p" "$log" | cut -d' ' -f1)
      echo "$p $view $painting $((end - start))" >>"$work/times"
      echo "program $p, $view view (zoom $zoom%), $painting: $((end - start)) ms, load $(cut -d' ' -f1 /proc/loadavg)"
      wait_quiet "$log"
    done
    xdotool mousemove $canvas
  fi
  unset DISPLAY
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  [ -z "$failed" ] || exit 3
}

for p in "${!programs[@]}"; do
  fresh_home "$work/home-$p"
  one_start "$p" fit untimed
done

for _ in $(seq "$starts"); do
  for view in fit 1:1; do
    for p in "${!programs[@]}"; do
      one_start "$p" "$view"
    done
  done
done

for p in "${!programs[@]}"; do
  for view in fit 1:1; do
    for painting in High Med; do
      median=$(awk -v p="$p" -v v="$view" -v k="$painting" '$1 == p && $2 == v && $3 == k { print $4 }' "$work/times" |
        sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] " ms of " NR; else print "none" }')
      echo "program $p (${programs[$p]}), $view view, $painting: median $median"
    done
  done
done
