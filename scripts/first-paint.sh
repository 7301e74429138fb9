#!/usr/bin/env bash
# Measures the time from starting the program with a 12 MP JPEG that carries
# a wide-gamut profile to the first painting on its canvas: a watcher polls
# the window every 10 ms. Each program is run alternately, each run on its own
# Xvfb display; prints every run's time and the median per program.
#
#   scripts/first-paint.sh [runs] [program ...]
#
# Default: 3 runs of build/bin/"Zanther Velarte 2". Each run times two starts
# per program: one with an empty shader cache folder (as on a first start) and
# one with the shader cache an untimed start has filled. Both start with a copy
# of the home that untimed start has set up (ZV_FIRST_START=1: a fresh home).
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
# one_start <program> <home> <cache folder> <seconds to watch> [seconds to keep running after]
one_start() {
  local program=$1 home=$2 cache=$3 limit=$4 linger=${5:-0} display xvfb app t0 ms
  display=$(( 300 + RANDOM % 600 ))
  while [ -e "/tmp/.X11-unix/X$display" ]; do display=$(( 300 + RANDOM % 600 )); done
  Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 500); do DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.01; done
  t0=$(date +%s%3N)
  env -u MESA_SHADER_CACHE_DIR -u MESA_GLSL_CACHE_DIR \
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$cache" \
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=xcb_glx LIBGL_ALWAYS_SOFTWARE=1 \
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
  mkdir -p "$work/cache-$p"
  one_start "${programs[$p]}" "$work/home-$p" "$work/cache-$p" 60 5 >/dev/null
  if [ "${ZV_FIRST_START:-0}" = 1 ]; then
    rm -rf "$work/home-$p"
    fresh_home "$work/home-$p"
  fi
done

# timed_start <program index> <cache: empty or warm>
timed_start() {
  local p=$1 cache=$2 ms
  rm -rf "$work/run" "$work/run-cache"
  cp -a "$work/home-$p" "$work/run"
  if [ "$cache" = warm ]; then cp -a "$work/cache-$p" "$work/run-cache"; else mkdir "$work/run-cache"; fi
  ms=$(one_start "${programs[$p]}" "$work/run" "$work/run-cache" 60)
  echo "$p $cache $ms" >>"$work/times"
  echo "run $run, program $p, $cache shader cache: $ms ms, load $(cut -d' ' -f1 /proc/loadavg)"
}

for run in $(seq "$runs"); do
  for p in "${!programs[@]}"; do
    timed_start "$p" empty
    timed_start "$p" warm
  done
done

for p in "${!programs[@]}"; do
  for cache in empty warm; do
    median=$(awk -v p="$p" -v c="$cache" '$1 == p && $2 == c && $3 != "none" { print $3 }' "$work/times" | sort -n |
      awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "none" }')
    echo "program $p (${programs[$p]}), $cache shader cache: median $median ms to the first painting"
  done
done
