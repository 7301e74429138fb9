#!/usr/bin/env bash
# Runs the open-and-paint path of the painterly program many times under load
# and counts how the runs ended: the example image painted, each photo opened
# in turn as the open dialog hands it over, painted with its preset
# thumbnails, a preset cell clicked, Exit.
# Each run has its own home and its own X display (Xvfb, GL through Mesa).
#
#   scripts/open-paint-loop.sh [runs] [side by side] [photo...]
#
# Defaults: 100 runs, 4 side by side, testdata/photos/astronaut.png. While the
# runs go, one busy process per core keeps every core loaded (ZV_LOOP_LOAD=N
# starts N instead, 0 none). Logs of runs that did not end well are kept in
# build/artefacts/open-paint-loop/, with the threads' stacks of a run that
# crashed (from its core file, when gdb is there). Exit status 0 only when
# every run ended well.
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-100}
parallel=${2:-4}
shift 2 2>/dev/null || shift $#
photos=("${@:-$top/testdata/photos/astronaut.png}")
program="$top/build/bin/Zanther Velarte 2"
driver="$top/app/tests/e2e/OpenPaintDriver.qml"
keep="$top/build/artefacts/open-paint-loop"
work=$(mktemp -d)
loaders=()

cleanup() {
  for pid in "${loaders[@]}"; do
    kill "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 2; }
mkdir -p "$keep"

for _ in $(seq "${ZV_LOOP_LOAD:-$(nproc)}"); do
  nice -n 19 bash -c 'while :; do :; done' &
  loaders+=($!)
done

# One run: prints "<n> <outcome>" (ok, exit <status>, signal <name>, timeout).
one_run() {
  local n=$1 home="$work/run-$1"
  mkdir -p "$home/Pictures" "$home/config/Zanther"
  local i=1 p
  for p in $photo_list; do
    cp "$p" "$home/Pictures/photo-$i.${p##*.}"
    i=$((i + 1))
  done
  cd "$home" || return
  printf '[General]\nUPDATE_BASE_URL=http://127.0.0.1:1\n[Community]\nscheme=http\nbackendBase=127.0.0.1:1/v3/\n' \
    >"$home/config/Zanther/Zanther Velarte 2.conf"
  ulimit -c unlimited
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" ZV_TEST_MAIN_QML="$driver" \
    QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=xcb_glx LIBGL_ALWAYS_SOFTWARE=1 \
    bash "$top/platform/testsupport/own-display.sh" timeout -s KILL 600 "$program" >"$home/log" 2>&1
  local status=$? outcome
  if [ $status -eq 0 ] && grep -q "e2e: exit" "$home/log"; then
    outcome=ok
  elif [ $status -eq 137 ] && ! grep -q "e2e: exit" "$home/log"; then
    outcome=timeout
  elif [ $status -gt 128 ]; then
    outcome="signal $(kill -l $((status - 128)))"
  else
    outcome="exit $status"
  fi
  [ "$outcome" = ok ] || cp "$home/log" "$keep/run-$n.log"
  core=$(ls "$home"/core* 2>/dev/null | head -n 1)
  if [ -n "$core" ] && command -v gdb >/dev/null; then
    gdb -batch -ex "thread apply all bt" "$program" "$core" >"$keep/run-$n.stacks" 2>&1
  fi
  rm -rf "$home"
  echo "$n $outcome"
}
export -f one_run
photo_list="${photos[*]}"
export work top photo_list program driver keep

start=$(date +%s)
seq "$runs" | xargs -P "$parallel" -I{} bash -c 'one_run {}' >"$work/outcomes"
end=$(date +%s)

sort -n "$work/outcomes" | awk '$2 != "ok"'
ok=$(grep -c ' ok$' "$work/outcomes")
echo "open-and-paint runs: $runs, side by side: $parallel, load: ${#loaders[@]} busy processes, $((end - start)) s"
echo "$ok passed, $((runs - ok)) failed"
[ "$ok" -eq "$runs" ]
