#!/usr/bin/env bash
# Measures the time from starting the program with a 12 MP JPEG that carries
# a wide-gamut profile to the first painting on its canvas: a watcher polls
# the window every 10 ms. Each program is run alternately, each run on its own
# Xvfb display; prints every run's time and the median per program.
#
#   scripts/first-paint.sh [runs] [program ...]
#
# Default: 3 runs of build/bin/"Zanther Velarte 2". Every run starts with a
# copy of a home one untimed start has set up (ZV_FIRST_START=1: a fresh home
# each run, so the timed start is a first start).
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-3}
shift || true
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("$top/build/bin/Zanther Velarte 2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tools="$top/scripts/first-paint"
cc -O2 -o "$work/watch-canvas" "$tools/watch-canvas.c" -lX11 || exit 2
c++ -O2 -std=c++17 -o "$work/make-photo" "$tools/make-photo.cpp" \
  $(pkg-config --cflags --libs OpenImageIO opencv4 lcms2) || exit 2
"$work/make-photo" "$top/testdata/photos/rocket.jpg" "$work/photo.jpg" || exit 2

# One start: prints the milliseconds to the first painting, or "none".
# one_start <program> <home> <seconds to watch> [seconds to keep running after]
one_start() {
  local program=$1 home=$2 limit=$3 linger=${4:-0} display xvfb app t0 ms
  display=$(( 300 + RANDOM % 600 ))
  while [ -e "/tmp/.X11-unix/X$display" ]; do display=$(( 300 + RANDOM % 600 )); done
  Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 500); do DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.01; done
  t0=$(date +%s%3N)
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" DISPLAY=":$display" \
    QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=xcb_glx LIBGL_ALWAYS_SOFTWARE=1 \
    "$program" -e "$work/photo.jpg" >"$home/log" 2>&1 &
  app=$!
  ms=$(DISPLAY=":$display" "$work/watch-canvas" "$t0" $((limit * 1000))) || ms=none
  echo "$ms"
  sleep "$linger"
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
}

fresh_home() {
  mkdir -p "$1/config/Zanther"
  printf '[General]\nUPDATE_BASE_URL=http://127.0.0.1:1\n[Community]\nscheme=http\nbackendBase=127.0.0.1:1/v3/\n' \
    >"$1/config/Zanther/Zanther Velarte 2.conf"
}

for p in "${!programs[@]}"; do
  fresh_home "$work/home-$p"
  if [ "${ZV_FIRST_START:-0}" != 1 ]; then
    one_start "${programs[$p]}" "$work/home-$p" 60 5 >/dev/null
  fi
done

for run in $(seq "$runs"); do
  for p in "${!programs[@]}"; do
    rm -rf "$work/run"
    cp -a "$work/home-$p" "$work/run"
    ms=$(one_start "${programs[$p]}" "$work/run" 60)
    echo "$p $ms" >>"$work/times"
    echo "run $run, program $p: $ms ms, load $(cut -d' ' -f1 /proc/loadavg)"
  done
done

for p in "${!programs[@]}"; do
  median=$(awk -v p="$p" '$1 == p && $2 != "none" { print $2 }' "$work/times" | sort -n |
    awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "none" }')
  echo "program $p (${programs[$p]}): median $median ms to the first painting"
done
