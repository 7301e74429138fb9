#!/usr/bin/env bash
# Runs the open-and-paint path of the painterly program (the end-to-end test
# app_e2e_openpaint: five large photos opened in turn by Ctrl+O and the open
# dialog, each painted and a preset cell clicked) many times under load and
# counts how the runs ended.
# Each run has its own folder and its own X display (Xvfb, GL through Mesa).
#
#   scripts/open-paint-loop.sh [runs] [side by side]
#
# Defaults: 40 runs, 4 side by side. While the runs go, one busy process per
# core keeps every core loaded (ZV_LOOP_LOAD=N starts N instead, 0 none).
# Nothing is written into the build tested: each loop keeps what its runs
# that did not pass left in a folder of its own, ZV_LOOP_KEEP or else
# open-paint-loop-<start time>-<process id> in the temporary folder, one
# run-<n> folder a run: its log, its screenshots and, for a run that crashed,
# the threads' stacks (from the program's core file, when gdb is there).
# Exit status 0 only when every run passed.
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-40}
parallel=${2:-4}
test_program="$top/build/bin/app_e2e_openpaint"
program="$top/build/bin/Zanther Velarte 2"
keep=${ZV_LOOP_KEEP:-${TMPDIR:-/tmp}/open-paint-loop-$(date +%Y%m%d-%H%M%S)-$$}
work=$(mktemp -d)
loaders=()

cleanup() {
  for pid in "${loaders[@]}"; do
    kill "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

[ -x "$test_program" ] || { echo "no test at $test_program: build first" >&2; exit 2; }

for _ in $(seq "${ZV_LOOP_LOAD:-$(nproc)}"); do
  nice -n 19 bash -c 'while :; do :; done' &
  loaders+=($!)
done

# One run in a folder of its own, its screenshots in artefacts/ there: prints
# "<n> <outcome>" (ok, failed, signal <name>).
one_run() {
  local n=$1 dir="$work/run-$1"
  mkdir -p "$dir/artefacts"
  cd "$dir" || return
  ulimit -c unlimited
  LIBGL_ALWAYS_SOFTWARE=1 ZV_E2E_ARTEFACTS="$dir/artefacts" \
    bash "$top/platform/testsupport/own-display.sh" "$test_program" >"$dir/log" 2>&1
  local status=$? outcome=ok
  local signal
  signal=$(grep -m1 -o "ended by signal [0-9]* ([A-Za-z ]*)" "$dir/log")
  if [ -n "$signal" ]; then
    outcome="signal ${signal#ended by signal }"
  elif [ $status -ne 0 ]; then
    outcome=failed
  fi
  local core
  core=$(ls "$dir"/core* 2>/dev/null | head -n 1)
  if [ -n "$core" ] && command -v gdb >/dev/null; then
    gdb -batch -ex "thread apply all bt" "$program" "$core" >"$dir/stacks" 2>&1
  fi
  if [ "$outcome" != ok ]; then
    local kept="$keep/run-$n"
    mkdir -p "$kept"
    cp -r "$dir/log" "$dir/artefacts" "$kept/"
    [ -f "$dir/stacks" ] && cp "$dir/stacks" "$kept/"
  fi
  rm -rf "$dir"
  echo "$n $outcome"
}
export -f one_run
export work top test_program program keep

start=$(date +%s)
seq "$runs" | xargs -P "$parallel" -I{} bash -c 'one_run {}' >"$work/outcomes"
end=$(date +%s)

sort -n "$work/outcomes" | awk '$2 != "ok"'
ok=$(grep -c ' ok$' "$work/outcomes")
echo "open-and-paint runs: $runs, side by side: $parallel, load: ${#loaders[@]} busy processes, $((end - start)) s"
[ "$ok" -eq "$runs" ] || echo "the runs that did not pass are kept in $keep"
echo "$ok passed, $((runs - ok)) failed"
[ "$ok" -eq "$runs" ]
